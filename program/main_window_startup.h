// The main window's part of the start-up: the subsystems' window makers registered and
// mdiMenu loaded, reading and testing the registered databases into its database picker,
// then with a usable database the working context, the user, the print commands, the start
// window and the automatic refresh; without one the database commands switched off.
#pragma once
#include "program/startup.h"

namespace zz {

// Registers the makers of the subsystems' windows and installs the print dialog: what the
// start-up does before the main window decides which of its commands are available.
void registerProgramWindows();

// Fills `steps` with the main window's and the database's steps, in the start-up's order.
void addMainWindowSteps(StartupSteps& steps);

} // namespace zz
