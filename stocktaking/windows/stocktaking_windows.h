// The windows of stocktaking and of the consistency test that other parts of the program
// open by name.
#pragma once

namespace zz {

// Registers the makers of the stocktaking and consistency-test windows. Called once at
// start-up, before the main window decides which of its commands are available.
void registerStocktakingWindows();

} // namespace zz
