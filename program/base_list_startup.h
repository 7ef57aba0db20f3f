// The database steps of the start-up: reading and testing the registered databases, then
// opening the chosen one and loading the user who logged in to it.
#pragma once
#include "app/login/base_picker.h"
#include "program/startup.h"

namespace zz {

// Fills the database steps of `steps`, working on `picker` (which must outlive the
// start-up): the registered databases read by BaseListOpen (its answer kept in
// BaseConnected), then, with a usable database, BaseConnect on the picker's database
// (shared, with its entry's password and read-only flag) and BaseSetUser with the entry's
// last user. Steps of the main window are added by whoever builds it.
void addDatabaseSteps(StartupSteps& steps, BasePicker& picker);

} // namespace zz
