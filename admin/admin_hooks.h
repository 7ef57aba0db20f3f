// What the administration windows need of the main window, which sits above them: its
// replica commands, the help file, the refresh timer, its size and the card files' grid
// fonts. The main window installs these hooks at start-up; without them (tests) each step
// is passed over. Its database picker is reached through MaintenanceHooks::databasePicker.
#pragma once
#include <functional>
#include <QString>

namespace zz {

struct AdminShellHooks {
    // MenuReplicaEnable of the main window.
    std::function<void()> menuReplicaEnable;
    // HelpFileSet: the help file follows the setting "Folder pomoc".
    std::function<void()> helpFileSet;
    // AutoRefreshSet: the main window's timer runs every minute for `minutes` > 0, else stops.
    std::function<void(qint16 minutes)> autoRefreshSet;
    // MdiSizeSet on the main window: "640x480", "800x600", "1024x768", anything else maximised.
    std::function<void(const QString& size)> mdiSizeSet;
    // GridRefreshAll: every open card file and picker re-applies its grid font.
    std::function<void()> gridRefreshAll;
};

// The installed hooks (all empty until someone installs them).
const AdminShellHooks& adminShellHooks();
// Installs `hooks`, replacing the previous ones; returns the previous ones.
AdminShellHooks setAdminShellHooks(AdminShellHooks hooks);

} // namespace zz
