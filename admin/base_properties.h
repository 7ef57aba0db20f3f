// What the database-properties window does to the current database: its read-only mode,
// its password, and the compaction and copy run at once. Each step closes the other windows
// first (asking when there are any), keeping the window that asks, and reopens the database
// as its list entry says.
#pragma once
#include <QString>

class QWidget;

namespace zz {

// The current database's path and name as the main window's picker shows them (empty
// without a picker or a selected row).
QString currentDatabasePath();
QString currentDatabaseName();

// Switches the current database at `path` to read-only (`readOnly` true) or back to
// writing. Nothing happens when the entry already has that mode. Needs an administrator.
// "BaseReadOnly" is stored "1" while the database is still open for writing, and "0" once
// it is open for writing again, also when the switch to read-only failed and the database
// was reopened as before. False keeps the asking window open: the user declined closing the
// other windows, a window refused to close, the user is no administrator, or reopening in
// the new mode failed.
bool changeAccessMode(const QString& path, bool readOnly, QWidget* keep);

// Changes the password of the current database at `path` to `newPassword` (empty removes
// it): closes the other windows (asking first), opens the file alone with the password it
// is open with, changes the password and reopens the database shared in its mode. The list
// entry's password changes only when the file's did. False when nothing was changed (the
// user declined, the file is held by someone else, the change was refused).
bool changeDatabasePassword(const QString& path, const QString& newPassword, QWidget* keep);

// The compaction ("Defragmentuj...") or backup copy ("Kopiuj bazę...") of the current
// database at once, with the schedule values as stored: closes the other windows (asking
// first), closes the database, runs the routine forced and reopens it. False when reopening
// failed (the user has been told to restart); true otherwise, also when nothing ran.
bool defragNow(const QString& path, QWidget* keep);
bool copyNow(const QString& path, QWidget* keep);

} // namespace zz
