// "&Napraw...": the repair of the current database file by the database engine.
#pragma once
#include <QString>

namespace zz {

// Asks whether to repair the file at `path` (nothing happens when it does not exist under
// exactly that name), closes the other windows and the database, repairs a copy of the
// file beside it under the file's exclusive lock and puts the repaired copy in its place,
// then opens the database again. When the file was damaged and only what could be read
// was salvaged, the original is kept beside it as name + " przed naprawą.mdb" and the
// user is told so. Errors are reported with the label "BaseReapir". Needs an administrator
// and a non-replica entry. (The name is spelled so.)
void BaseReapir(const QString& path);

// Where a salvaging repair keeps the original file: beside it, name + " przed naprawą.mdb".
QString repairKeptOriginal(const QString& path);

} // namespace zz
