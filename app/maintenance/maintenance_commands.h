// The main window's commands "&Defragmentuj..." and "&Utwórz kopię..." of the menu
// "&Baza": close the other windows, close the current database, run the compaction or the
// backup copy forced, and open the database again.
#pragma once
#include <QString>

namespace zz {

// Runs BaseDefrag forced on the current database at `path` (the picker's value) with its
// entry's password. Asks first to close the other windows (No, or a window that will not
// close, ends the command with the database open). The database is opened again with the
// entry's password and read-only flag also after a No in the routine's question or a
// failure; when that fails the user is told to restart.
void BaseDefragCommand(const QString& path);
// The same with BaseToArchiw.
void BaseToArchiwCommand(const QString& path);

// The start-up's scheduled maintenance of a usable database that is not open: BaseDefrag,
// then BaseToArchiw, both with force off (each works only when its settings call for it).
// Installed as BaseListHooks::scheduledMaintenance.
void BaseScheduledMaintenance(const QString& path, const QString& password);

} // namespace zz
