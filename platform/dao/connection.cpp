// The shared settings of every connection and the prepared-statement cache.
#include "platform/dao/connection.h"

#include <QFileInfo>
#include <sqlite3.h>

#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"
#include "platform/dao/sql_functions.h"

namespace dao {

namespace {
// How long a call waits on a lock another connection holds before SQLite gives up with
// SQLITE_BUSY.
constexpr int BusyTimeoutMs = 5000;
// The most statements the cache aims to keep. Eviction only removes statements that are not being
// stepped, so the cache can grow past this while many are busy.
constexpr qsizetype CacheSize = 256;
} // namespace

Connection::Connection(const QString& path, bool readOnly, bool create) : m_readOnly(readOnly)
{
    const QFileInfo info(path);
    if (!create && !info.exists())
        raise(err::FileNotFound, detail::WorkspaceSource, {path});
    // SQLITE_OPEN_EXRESCODE makes results extended codes. That is why the checks below mask with
    // 0xff to get the primary code, and compare SQLITE_READONLY_ROLLBACK as a whole. With NOMUTEX,
    // SQLite does no locking of its own on this connection, so only one thread at a time may use
    // it.
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX
                | SQLITE_OPEN_EXRESCODE;
    // A read-only open never creates the file, even when create is set.
    if (create && !readOnly)
        flags |= SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails, so it is closed here and m_db
        // is cleared.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        raise((rc & 0xff) == SQLITE_CANTOPEN ? err::FileNotFound : err::CannotOpen, detail::WorkspaceSource, {path});
    }
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);
    registerJetExtensions(m_db);
    // Reading the schema is the first real access: a file that is no database fails here.
    const int check = exec(QStringLiteral("PRAGMA foreign_keys=ON; SELECT count(*) FROM sqlite_master;"));
    if (check != SQLITE_OK) {
        const int primary = check & 0xff;
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        if (primary == SQLITE_NOTADB)
            raise(err::UnrecognizedFormat, detail::WorkspaceSource, {path});
        if (check == SQLITE_READONLY_ROLLBACK)
            throw DaoError(err::CannotOpenLocked, detail::WorkspaceSource,
                           QStringLiteral("The file '") + path
                               + QStringLiteral("' holds a save that was cut short. It must be opened once with write "
                                                "access, which undoes that save, before it can be opened read-only."));
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            raise(err::TableLocked, detail::WorkspaceSource, {QStringLiteral("MSysObjects")});
        raise(err::CannotOpen, detail::WorkspaceSource, {path});
    }
    if (!readOnly)
        exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
}

Connection::~Connection()
{
    // Statements are finalized before the close, so sqlite3_close_v2 can release the connection at
    // once instead of waiting on open statements.
    clearCache();
    if (m_db)
        sqlite3_close_v2(m_db);
}

sqlite3_stmt* Connection::prepare(const QString& sql, int* rc)
{
    auto it = m_cache.find(sql);
    if (it != m_cache.end()) {
        // A hit moves its text to the front of the recency list. splice moves the node itself, so
        // the iterator stored in the entry stays valid.
        m_lru.splice(m_lru.begin(), m_lru, it->use);
        *rc = SQLITE_OK;
        return it->stmt;
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    *rc = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                             &stmt, &tail);
    if (*rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    // Only blanks, semicolons and comments may follow the one statement.
    while (tail && (*tail == ';' || QChar::isSpace(uchar(*tail))))
        ++tail;
    // Example: "SELECT 1; SELECT 2" leaves tail at "SELECT 2", which prepares to a statement, so
    // the result is TrailingText. "SELECT 1; -- note" prepares to no statement and is accepted.
    if (tail && *tail) {
        sqlite3_stmt* next = nullptr;
        const int nextRc = sqlite3_prepare_v2(m_db, tail, -1, &next, nullptr);
        const bool more = nextRc != SQLITE_OK || next;
        sqlite3_finalize(next);
        if (more) {
            sqlite3_finalize(stmt);
            *rc = TrailingText;
            return nullptr;
        }
    }
    if (!stmt) { // only blanks or a comment
        *rc = SQLITE_MISUSE;
        return nullptr;
    }
    // Evict the least recently used statements that are not being stepped right now.
    for (auto old = m_lru.end(); m_cache.size() >= CacheSize && old != m_lru.begin();) {
        --old;
        auto entry = m_cache.find(*old);
        if (sqlite3_stmt_busy(entry->stmt))
            continue;
        sqlite3_finalize(entry->stmt);
        m_cache.erase(entry);
        old = m_lru.erase(old);
    }
    // The new text goes in front as the most recent. Its entry keeps that list position so a later
    // hit can splice it.
    m_lru.push_front(sql);
    m_cache.insert(sql, Entry{stmt, m_lru.begin()});
    return stmt;
}

void Connection::clearCache()
{
    for (const Entry& e : std::as_const(m_cache))
        sqlite3_finalize(e.stmt);
    m_cache.clear();
    m_lru.clear();
}

int Connection::exec(const QString& sql)
{
    return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

QString Connection::lastMessage() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
}

StatementScope::~StatementScope()
{
    if (m_stmt) {
        // Resetting lets the cached statement run again and ends the read it holds. Clearing the
        // bindings keeps one call's values out of the next use.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}

QString columnText(sqlite3_stmt* stmt, int column)
{
    // The text is fetched before its byte count, which is the order SQLite needs for the count to
    // fit the UTF-8 text. A Null column gives a null pointer, and so a null QString.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)) : QString();
}

} // namespace dao
