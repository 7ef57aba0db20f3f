// Renaming the current database file (from the database-properties window).
#pragma once
#include <QString>

namespace zz {

// Gives the current database file at `path` the name `newName`: the target is the file's
// own folder + "/" + newName + ".mdb" (only the file name changes; `newName` must be a
// plain file name). `oldName` is the database's registered name. True when the file now
// bears the new name, or when the two names are equal (then nothing happens); false when
// the user declined or a step failed. The file is first copied to the working folder as
// oldName + " przed zmianą nazwy.mdb", then renamed in one step under the exclusive locks
// of both names, so the original stays until the new name exists; the registry entry, the
// BaseList entry and the picker follow the new name, and the database is opened again
// (under the new name after a rename). The caller has closed the other windows. Errors are
// reported only through the routine's own messages. Needs an administrator and a
// non-replica entry.
bool BaseRename(const QString& path, const QString& oldName, const QString& newName);

// The target of renaming `path` to `newName`.
QString renameTarget(const QString& path, const QString& newName);
// True when `name` can be a file name on its own: not empty, no "/", no NUL, not "." or "..".
bool isPlainFileName(const QString& name);

} // namespace zz
