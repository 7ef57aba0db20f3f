// The windows of warehouse documents that other parts of the program open by name.
#pragma once

namespace zz {

// Registers the makers of the warehouse-document windows. Called once at start-up, before
// the main window decides which of its commands are available.
void registerDocumentWindows();

} // namespace zz
