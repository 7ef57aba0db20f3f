// "&Napraw...": the repair of the current database file by the database engine.
#pragma once
#include <QString>

namespace zz {

// Asks whether to repair the file at `path` (nothing happens when it does not exist under
// exactly that name), closes the other windows and the database, repairs the file
// (dao::DBEngine::RepairDatabase; a file that lost table definitions has its structure
// completed by the creator before it is installed), then opens the database again. When
// the file was damaged and only what could be read was salvaged, the original is kept
// beside it as name + " przed naprawą.mdb" and the user is told so, with what was lost per
// table. When its structure cannot be read or made whole, nothing is saved or installed,
// the file stays as it was and the user is told so in words; it is not opened again (it
// cannot be), and the program is left without a database. Other errors are reported with
// the label "BaseReapir". Needs an administrator and a non-replica entry. (The name is
// spelled so.)
void BaseReapir(const QString& path);

// The repair of a file that failed to open as damaged (3049, 3343), which therefore cannot
// be the current database: refused with the menu command's message when a user logged in
// to the session is no administrator, or when the file's list entry is a replica; then the
// same question, repair and report as BaseReapir, without touching the current database.
// True when the file was repaired (the caller may try to open it again). Errors are
// reported with the label "BaseReapir".
bool BaseRepairDamaged(const QString& path);

// Where a salvaging repair keeps the original file: beside it, name + " przed naprawą.mdb".
QString repairKeptOriginal(const QString& path);

} // namespace zz
