// One SQLite connection of an open database: opened with the settings every copy of the
// program shares (rollback journal, busy timeout, foreign keys, Jet's functions and the PL
// collation) and a cache of prepared statements, so each statement text is prepared once.
// Statements are always stepped to the end or reset before a call returns: no statement
// stays open between calls, so no read lock outlives the call that took it.
#pragma once
#include <list>
#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

class Connection {
public:
    // Opens an existing file (create: makes it when missing). Throws DaoError 3024 when the
    // file is missing, 3343 when it is no database, 3049 when it cannot be opened, 3051 when
    // a read-only open meets the journal of a save that was cut short (it has to be opened
    // once with write access, which rolls that save back).
    Connection(const QString& path, bool readOnly, bool create = false);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return m_db; }
    bool readOnly() const { return m_readOnly; }

    // The prepared statement for `sql` (SQLite text), from the cache when it was prepared
    // before. Returns nullptr with the SQLite result code in *rc when it does not prepare,
    // or with TrailingText when more than one statement follows.
    sqlite3_stmt* prepare(const QString& sql, int* rc);
    static constexpr int TrailingText = -1;
    // Drops every cached statement (after a structure change).
    void clearCache();
    // Runs statements that return no rows (internal text only). Returns the SQLite code.
    int exec(const QString& sql);
    QString lastMessage() const;

private:
    sqlite3* m_db = nullptr;
    bool m_readOnly = false;
    struct Entry { sqlite3_stmt* stmt; std::list<QString>::iterator use; };
    QHash<QString, Entry> m_cache;
    std::list<QString> m_lru; // most recent first
};

// Resets a statement and clears its bindings when the scope ends, whatever happens.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt* stmt) : m_stmt(stmt) {}
    ~StatementScope();
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    sqlite3_stmt* m_stmt;
};

// The text of a result column of the current row; "" for Null.
QString columnText(sqlite3_stmt* stmt, int column);

} // namespace dao
