// The rows of the register-access window: one row per register of a register table with
// the access the user has to it, and the way the rows turn back into the two stored lists
// of each table.
#pragma once
#include <vector>
#include <QString>

#include "app/database/register_access.h"

namespace dao {
class Database;
class Workspace;
}

namespace zz {

// One register as the access sheet shows it.
struct AccessRow {
    QString name;   // kind caption + " / " + register name
    QString symbol; // the register key as text
    QString value;  // "e", "p", "x" or empty (the level decides)
    QString table;  // the register table
};

// The sheet value of an access, and back (anything else than "e", "p", "x" is ByRights).
QString accessValue(RegisterAccess access);
RegisterAccess accessFromValue(const QString& value);

// The registers of `table` (key column `keyColumn`) ordered by name, each with the access
// that user `user`'s lists give it. Reading the lists creates missing keys empty
// (BaseParRead). Throws dao::DaoError when the registers cannot be read.
std::vector<AccessRow> readAccessRows(dao::Database& db, const QString& user, const QString& caption,
                                      const QString& table, const QString& keyColumn);

// The lists of each table the rows show, in the order the tables first appear.
struct TableAccessLists {
    QString table;
    AccessLists lists;
};
std::vector<TableAccessLists> collectAccessLists(const std::vector<AccessRow>& rows);

// Stores both lists of every table of `rows` for user `user` (also empty ones). False
// when the current user is no administrator, a list is too long, or storing failed (each
// told or reported); the tables before the failing one stay stored.
bool saveAccessRows(dao::Workspace ws, dao::Database& db, const QString& user, const std::vector<AccessRow>& rows);

} // namespace zz
