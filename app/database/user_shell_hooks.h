// What the login and the rights routines need of the main window and of the registered
// database list, which they do not own. The main window installs the hooks when it is
// built; without them (tests, start-up before the main window) each step that needs one is
// passed over, except where the rights must fail closed (see each hook).
#pragma once
#include <functional>
#include <QString>

#include "app/database/user_commands.h"

namespace zz {

struct UserShellHooks {
    // The text shown in the main window's database picker cmbBaza.
    std::function<QString()> databasePickerText;
    // Shows the user's name in panel 2 of the status bar StatusMenu (sized to fit).
    std::function<void(const QString&)> showUserName;
    // Applies the enabled states of the main window's commands.
    std::function<void(const UserCommandStates&)> applyCommandStates;
    // Refills the register picker without the registers hidden from the user, reselects the
    // remembered register and re-reads it into the working context.
    std::function<void()> refreshRegisters;
    // The read-only flag of the current database's list entry; false when no entry is
    // selected. A hook that throws counts as read-only.
    std::function<bool()> listEntryReadOnly;
    // Closes every window but the main window (FormCloseAll); true when all closed. Without
    // the hook nothing needs closing.
    std::function<bool()> closeAllWindows;
};

// The installed hooks (all empty until someone installs them).
const UserShellHooks& userShellHooks();
// Installs `hooks`, replacing the previous ones; returns the previous ones.
UserShellHooks setUserShellHooks(UserShellHooks hooks);

} // namespace zz
