// What the maintenance routines need of the main window, which they do not own: whether
// windows besides it are loaded, its database picker, the rebuilding of the working context
// and the user after the database was opened again, and the state without a database after
// it could not be. Closing the other windows is FormCloseAll
// (UserShellHooks::closeAllWindows). The main window installs these hooks; without them
// (tests, start-up) no other window is loaded, there is no picker, and the rebuilding is
// passed over.
#pragma once
#include <functional>

#include "app/login/base_picker.h"

namespace zz {

struct MaintenanceHooks {
    // True when any window besides the main window is loaded (hidden ones count).
    std::function<bool()> otherWindowsLoaded;
    // The main window's database picker cmbBaza (its value is the current database's path,
    // its ListIndex the current entry of BaseList).
    std::function<BasePicker*()> databasePicker;
    // After the current database was opened again: rebuild the working context and load
    // the user as the database switch does.
    std::function<void()> afterReopen;
    // After the current database could not be opened again: the program's state without a
    // database, as after a failed open at start-up (the working context emptied, the
    // database commands, the toolbar and the pickers switched off).
    std::function<void()> withoutDatabase;
};

// The installed hooks (all empty until someone installs them).
const MaintenanceHooks& maintenanceHooks();
// Installs `hooks`, replacing the previous ones; returns the previous ones.
MaintenanceHooks setMaintenanceHooks(MaintenanceHooks hooks);

} // namespace zz
