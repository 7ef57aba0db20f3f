// The windows of the master data that other parts of the program open by name.
#pragma once

namespace zz {

// Registers the makers of the contractor card file "karSWKON" and picker "dajSWKON" (which
// switches on the main window's "&Kontrahenci"). Called once at start-up.
void registerMasterdataWindows();

} // namespace zz
