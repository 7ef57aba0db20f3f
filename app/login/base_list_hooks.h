// What the registered-database routines and the database check need of the main window and
// of the maintenance routines, which they do not own. Whoever owns them installs the hooks;
// without one the step is passed over (tests, start-up before the main window).
#pragma once
#include <functional>
#include <QString>

namespace zz {

struct BaseListHooks {
    // Shows a text in the first panel of the status bar (empty: clears it).
    std::function<void(const QString&)> statusMessage{};
    // The scheduled compaction and backup copy of a usable database (force off): each does
    // its work only when the database's settings call for it.
    std::function<void(const QString& path, const QString& password)> scheduledMaintenance{};
    // Switches the main window's database commands on or off.
    std::function<void(bool)> menuBaseEnable{};
    // Offers the repair of a file that failed to open as damaged (3049, 3343); true when it
    // was repaired and may be opened again.
    std::function<bool(const QString& path)> repairDamaged{};
};

// The installed hooks (all empty until someone installs them).
const BaseListHooks& baseListHooks();
// Installs `hooks`, replacing the previous ones; returns the previous ones.
BaseListHooks setBaseListHooks(BaseListHooks hooks);

// Calls the status-bar hook when there is one.
void baseStatusMessage(const QString& text);

} // namespace zz
