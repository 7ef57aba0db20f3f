// Turns SQLite's failures into the Jet errors the program expects, so a statement run with
// Execute and a recordset's Update that break the same rule fail with the same number.
#pragma once
#include <QString>

struct sqlite3;

namespace dao {

class Schema;

enum class StatementKind { Select, Insert, Update, Delete, Other };

struct ErrorContext {
    QString source;               // "DAO.Database", "DAO.Recordset"...
    StatementKind kind = StatementKind::Other;
    QString table;                // the table written, when known
};

// The kind of statement and the table it writes, from its first words.
StatementKind statementKind(const QString& sql);
QString writtenTable(const QString& sql);

// Raises the Jet error for SQLite result `rc` on `db` (extended codes expected).
[[noreturn]] void raiseSqlite(sqlite3* db, int rc, const ErrorContext& context, const Schema* schema);

} // namespace dao
