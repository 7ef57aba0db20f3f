// Closing and checking the shared state behind the DAO handles.
#include "platform/dao/dao_state.h"

#include "platform/dao/jet_dialect.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include "platform/dao/dao_error.h"

namespace dao::detail {

namespace {

// The text without its last ORDER BY clause (a LIMIT after it is kept).
QString withoutOrderBy(const QString& sql)
{
    // The lookahead lets only the last ORDER BY match. The lazy group then stops before an
    // optional LIMIT that runs to the end, so that LIMIT tail is captured on its own.
    static const QRegularExpression orderBy(QStringLiteral("\\bORDER\\s+BY\\b(?!.*\\bORDER\\s+BY\\b)(.*?)(\\bLIMIT\\b.*)?$"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    const auto m = orderBy.match(sql);
    // Text without ORDER BY gives an empty string, which prepare reads as nothing to probe.
    if (!m.hasMatch())
        return {};
    // Example: "SELECT a FROM t ORDER BY x LIMIT 5" gives "SELECT a FROM t LIMIT 5".
    return sql.left(m.capturedStart()) + m.captured(2);
}

} // namespace

void DatabaseState::requireOpen(const QString& source) const
{
    if (!open)
        raise(err::ObjectInvalid, source);
}

void DatabaseState::fail(int rc, const ErrorContext& context) const
{
    raiseSqlite(connection ? connection->handle() : nullptr, rc, context, &schema);
}

sqlite3_stmt* DatabaseState::prepare(const QString& sqliteSql, const ErrorContext& context)
{
    int rc = 0;
    if (sqlite3_stmt* stmt = connection->prepare(sqliteSql, &rc))
        return stmt;
    if (rc == Connection::TrailingText)
        raise(err::TextAfterStatement, context.source);
    // Only a plain SQLITE_ERROR is sorted by its message. Other codes go to fail, which raises
    // them and does not return.
    if ((rc & 0xff) == SQLITE_ERROR) {
        const QString message = connection->lastMessage();
        // An ORDER BY that the engine cannot run is Jet's 3138: the same statement
        // without it prepares.
        const QString bare = withoutOrderBy(sqliteSql);
        if (!bare.isEmpty()) {
            // The probe is prepared outside the cache and finalized at once, because only whether
            // it prepares matters.
            sqlite3_stmt* probe = nullptr;
            const QByteArray utf8 = bare.toUtf8();
            const int probeRc = sqlite3_prepare_v2(connection->handle(), utf8.constData(), int(utf8.size()), &probe, nullptr);
            sqlite3_finalize(probe);
            if (probeRc == SQLITE_OK)
                raise(err::OrderByError, context.source);
        }
        // mid(15) skips the "no such table: " prefix and leaves the table name for |1.
        if (message.startsWith(QLatin1String("no such table: ")))
            raise(err::TableNotFound, context.source, {message.mid(15)});
        // An unknown column is reported as one missing parameter: "Too few parameters. Expected
        // 1."
        if (message.startsWith(QLatin1String("no such column: ")))
            raise(err::TooFewParameters, context.source, {QStringLiteral("1")});
        raise(err::SyntaxInExpression, context.source, {message});
    }
    fail(rc, context);
}

QString DatabaseState::sqliteText(const QString& jetSql)
{
    if (auto it = rewrites.constFind(jetSql); it != rewrites.constEnd())
        return *it;
    // Past 2000 entries the whole cache is dropped at once, not trimmed.
    if (rewrites.size() > 2000)
        rewrites.clear();
    const QString sql = toSqlite(jetSql, schema);
    rewrites.insert(jetSql, sql);
    return sql;
}

void DatabaseState::structureChanged()
{
    // Shapes, rewrites and cached statements were all built against the old structure, so they go
    // before the schema is read again.
    shapes.clear();
    rewrites.clear();
    connection->clearCache();
    schema.load(*connection);
}

int DatabaseState::openRecordsets() const
{
    int n = 0;
    for (const auto& weak : recordsets)
        if (auto rs = weak.lock(); rs && rs->open)
            ++n;
    return n;
}

void DatabaseState::invalidateRows()
{
    for (const auto& weak : recordsets)
        if (auto rs = weak.lock()) {
            rs->rowLoaded = false;
            rs->editMode = EditMode::None;
        }
}

void DatabaseState::close()
{
    if (!open)
        return;
    // Each recordset still alive is closed, so its handles raise 3420. Expired weak pointers are
    // skipped.
    for (const auto& weak : recordsets)
        if (auto rs = weak.lock())
            rs->close();
    recordsets.clear();
    // An open transaction is rolled back before the connection goes, whatever its nesting depth.
    if (transactionLevel > 0 && connection)
        connection->exec(QStringLiteral("ROLLBACK"));
    transactionLevel = 0;
    shapes.clear();
    // The connection closes before the lock file is released.
    connection.reset();
    lock.reset();
    open = false;
    // The database removes itself from its workspace's list, matched by address.
    if (auto ws = workspace.lock())
        std::erase_if(ws->databases, [this](const std::shared_ptr<DatabaseState>& d) { return d.get() == this; });
}

void WorkspaceState::requireOpen() const
{
    if (!open)
        raise(err::ObjectInvalid, WorkspaceSource);
}

void WorkspaceState::close()
{
    if (!open)
        return;
    // A copy is walked because each DatabaseState::close erases itself from databases, which would
    // break iteration over the vector itself.
    const auto copy = databases;
    for (const auto& db : copy)
        db->close();
    databases.clear();
    transactionLevel = 0;
    open = false;
}

void RecordsetState::requireOpen() const
{
    // A recordset also counts as closed once its database is closed.
    if (!open || !database || !database->open)
        raise(err::ObjectInvalid, RecordsetSource);
}

void RecordsetState::close()
{
    open = false;
    rows.clear();
    // shrink_to_fit gives back the rows' memory at once, since the state lives on as long as any
    // handle shares it.
    rows.shrink_to_fit();
    keys.clear();
    keys.shrink_to_fit();
    row.clear();
    buffer.clear();
    dirty.clear();
    editMode = EditMode::None;
}

} // namespace dao::detail
