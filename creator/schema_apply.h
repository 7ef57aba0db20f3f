// Brings an open database up to the schema of some programs of the suite: what is missing
// is added (tables, columns, indexes, relations, dbprg rows), a column added to rows already
// there is filled as the schema says, and an index the schema now makes over other fields is
// made again; no row is removed or rewritten otherwise. Used for new files and for upgrades
// alike.
#pragma once
#include <optional>
#include <utility>
#include <QString>
#include <QStringList>

namespace dao {
class Database;
}

namespace creator {

// Adds what the schema of `programs` has and `db` lacks; `db` is open exclusively and
// writable. Returns one line per change. Throws dao::DaoError when a change is refused.
// planOnly: changes nothing and returns the lines of what would be done.
QStringList applySchema(dao::Database& db, const QStringList& programs, bool planOnly = false);

// Existing columns whose type, width or rules differ from the schema. The database layer
// cannot change an existing column, so an upgrade reports them and leaves them.
QStringList schemaDifferences(dao::Database& db, const QStringList& programs);

// Writes the dbprg row of every program named that the schema knows: a missing row is
// added, an older version is raised to the schema's; a newer one is kept. Returns one line
// per row written (planOnly: to be written, nothing is changed).
QStringList writeVersionRows(dao::Database& db, const QStringList& programs, bool planOnly = false);

// The structure version (major, minor) of the dbprg row of program `code`, a Null number as
// 0; none without that row.
std::optional<std::pair<int, int>> storedVersion(dao::Database& db, const QString& code);

// The program codes of the dbprg rows (as stored). Empty when the table has no rows.
QStringList programsInDatabase(dao::Database& db);

} // namespace creator
