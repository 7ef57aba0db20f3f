// Opening databases, and transactions across the databases of a workspace.
#include "platform/dao/workspace.h"

#include <QFileInfo>
#include <sqlite3.h>

#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"
#include "platform/dao/password_gate.h"

namespace dao {

using namespace detail;

namespace {
// Jet's nesting depth: a BeginTrans at level 5 raises InvalidOperation.
constexpr int MaxTransactionLevels = 5;

std::shared_ptr<DatabaseState> openState(const QString& path, bool exclusive, bool readOnly, bool create)
{
    auto st = std::make_shared<DatabaseState>();
    st->name = path;
    st->exclusive = exclusive;
    st->readOnly = readOnly;
    // When creating, the path need not exist yet; otherwise a missing file is reported before any
    // lock file is made.
    if (!create && !QFileInfo(path).isFile())
        raise(err::FileNotFound, WorkspaceSource, {path});
    // The lock is taken before the connection opens, so another copy of the program sees it while
    // the schema is still being read.
    st->lock = LockFile::acquire(path, exclusive ? LockFile::Mode::Exclusive : LockFile::Mode::Shared, readOnly,
                                 WorkspaceSource);
    try {
        st->connection = std::make_unique<Connection>(path, readOnly, create);
        // A file nobody may write opens read-only even when asked otherwise: say so
        // (Updatable) and refuse changes with 3027 instead of failing them half-way.
        st->readOnly = readOnly || sqlite3_db_readonly(st->connection->handle(), "main") == 1;
        // Loading the schema inside the try block means a file that is no database fails here and
        // undoes the lock.
        st->schema.load(*st->connection);
    } catch (...) {
        // What proved no database keeps no lock file beside it that this open made.
        st->connection.reset();
        st->lock->discardIfMadeHere();
        throw;
    }
    // The state is marked open only once the lock, connection and schema have all succeeded.
    st->open = true;
    return st;
}

} // namespace

WorkspaceState& Workspace::state() const
{
    // A workspace without state raises VB error 91, as using an unset object does; requireOpen
    // then handles a closed one.
    if (!m_state)
        throw vb::VbError(91, WorkspaceSource, QStringLiteral("Object variable or With block variable not set"));
    m_state->requireOpen();
    return *m_state;
}

bool Workspace::isOpen() const { return m_state && m_state->open; }
QString Workspace::Name() const { return state().name; }
QString Workspace::UserName() const { return state().userName; }

Database Workspace::OpenDatabase(const QString& path, bool exclusive, bool readOnly, const QString& password)
{
    WorkspaceState& ws = state();
    auto st = openState(path, exclusive, readOnly, false);
    // The password is checked after the open; on a mismatch the state is closed first, so neither
    // lock nor connection outlives the refusal.
    if (!passwordMatches(storedVerifier(*st->connection), password)) {
        st->close();
        raise(err::WrongPassword, WorkspaceSource);
    }
    // Registration comes last, so a failed open leaves the workspace's database list unchanged.
    st->workspace = m_state;
    ws.databases.push_back(st);
    return Database(st);
}

Database Workspace::CreateDatabase(const QString& path, const QString& password)
{
    WorkspaceState& ws = state();
    // An existing path is refused rather than overwritten.
    if (QFileInfo::exists(path))
        raise(err::DatabaseExists, WorkspaceSource);
    auto st = openState(path, true, false, true);
    // Make it a real file at once (page size and journal mode are written with the first page).
    st->connection->exec(QStringLiteral("PRAGMA user_version = 1"));
    if (!password.isEmpty())
        storePassword(*st->connection, password, WorkspaceSource);
    st->workspace = m_state;
    ws.databases.push_back(st);
    return Database(st);
}

std::vector<Database> Workspace::Databases() const
{
    std::vector<Database> list;
    for (const auto& db : state().databases)
        list.push_back(Database(db));
    return list;
}

void Workspace::BeginTrans()
{
    WorkspaceState& ws = state();
    // The limit is checked before any database is touched.
    if (ws.transactionLevel >= MaxTransactionLevels)
        raise(err::InvalidOperation, WorkspaceSource);
    const int level = ws.transactionLevel + 1;
    // Every open database joins the level: level 1 starts a real transaction (BEGIN IMMEDIATE
    // takes the write lock at once; a read-only file uses BEGIN), and deeper levels are
    // savepoints, so level 3 is "SAVEPOINT zz_level_3".
    for (const auto& db : ws.databases) {
        QString sql = db->transactionLevel == 0
                          ? (db->readOnly ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"))
                          : QStringLiteral("SAVEPOINT zz_level_") + QString::number(level);
        const int rc = db->connection->exec(sql);
        if (rc != SQLITE_OK)
            db->fail(rc, {WorkspaceSource, StatementKind::Other, QString()});
        // Each database keeps its own level, so CommitTrans and Rollback can skip a database
        // opened after the level began.
        db->transactionLevel = level;
    }
    ws.transactionLevel = level;
}

void Workspace::CommitTrans()
{
    WorkspaceState& ws = state();
    if (ws.transactionLevel == 0)
        raise(err::NoTransaction, WorkspaceSource);
    const int level = ws.transactionLevel;
    for (const auto& db : ws.databases) {
        if (db->transactionLevel != level)
            continue;
        // Releasing a savepoint merges its changes into the enclosing level, so an outer rollback
        // still undoes them; only level 1 really commits.
        const QString sql = level == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE zz_level_") + QString::number(level);
        const int rc = db->connection->exec(sql);
        if (rc != SQLITE_OK)
            db->fail(rc, {WorkspaceSource, StatementKind::Other, QString()});
        db->transactionLevel = level - 1;
    }
    ws.transactionLevel = level - 1;
}

void Workspace::Rollback()
{
    WorkspaceState& ws = state();
    if (ws.transactionLevel == 0)
        raise(err::NoTransaction, WorkspaceSource);
    const int level = ws.transactionLevel;
    // The workspace level drops before the loop, so it is lowered even when a database below
    // raises.
    ws.transactionLevel = level - 1;
    for (const auto& db : ws.databases) {
        if (db->transactionLevel != level)
            continue;
        const QString name = QStringLiteral("zz_level_") + QString::number(level);
        const int rc = db->connection->exec(level == 1 ? QStringLiteral("ROLLBACK")
                                                       : QStringLiteral("ROLLBACK TO ") + name + QStringLiteral("; RELEASE ") + name);
        db->transactionLevel = level - 1;
        db->invalidateRows();
        // A failure raises only at level 1 while SQLite still holds the transaction open; failed
        // savepoint rollbacks and a transaction SQLite has already ended pass silently.
        if (rc != SQLITE_OK && level == 1 && sqlite3_get_autocommit(db->connection->handle()) == 0)
            db->fail(rc, {WorkspaceSource, StatementKind::Other, QString()});
    }
}

void Workspace::Close()
{
    // A workspace without state has nothing to close.
    if (m_state)
        m_state->close();
}

} // namespace dao
