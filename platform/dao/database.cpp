// Recordsets, statements and table definitions of an open database.
#include "platform/dao/database.h"

#include <QSet>
#include <sqlite3.h>

#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"
#include "platform/dao/jet_dialect.h"
#include "platform/dao/password_gate.h"
#include "platform/dao/query_shape.h"
#include "platform/dao/value_codec.h"

namespace dao {

using namespace detail;

namespace {

// Binds the statement's placeholders in order; SQLite numbers them from 1, so parameters[0] goes
// to position 1. Fewer values than placeholders raises TooFewParameters naming the shortfall: with
// 3 placeholders and 1 value the message gets "2". Values beyond the placeholder count are left
// unbound.
void bindParameters(sqlite3_stmt* stmt, int expected, const Parameters& parameters, const QString& source)
{
    if (qsizetype(expected) > qsizetype(parameters.size()))
        raise(err::TooFewParameters, source, {QString::number(expected - qsizetype(parameters.size()))});
    for (int i = 0; i < expected; ++i)
        bindVariant(stmt, i + 1, parameters[size_t(i)]);
}

// Reads every row of a statement; computed columns take their type from the first value
// that is not Null. With `shareTexts` equal texts share one copy.
void readRows(DatabaseState& db, sqlite3_stmt* stmt, RecordsetState& rs, const ErrorContext& context, bool shareTexts)
{
    const int n = int(rs.columns.size());
    // One flag per column: a computed column takes its type and size from the first row whose
    // value is not Null. Later rows still read with the type their own value has, but they no
    // longer change the column.
    std::vector<bool> decided(static_cast<size_t>(n), false);
    QSet<QString> texts;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<vb::Variant> values(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            ColumnInfo& c = rs.columns[size_t(i)];
            if (c.computed) {
                const DataType natural = typeOfValue(stmt, i, c.type);
                values[size_t(i)] = readValue(stmt, i, natural);
                // A Null in the first rows decides nothing. If rows 1 and 2 are Null and row 3
                // holds text, the column becomes text at row 3.
                if (!decided[size_t(i)] && sqlite3_column_type(stmt, i) != SQLITE_NULL) {
                    c.type = natural;
                    c.size = sizeOfType(natural, 0);
                    decided[size_t(i)] = true;
                }
            } else {
                values[size_t(i)] = readValue(stmt, i, c.type);
            }
            // QSet::insert returns the stored copy when an equal text is already there, so rows
            // repeating a name hold one shared QString. The set itself is dropped when reading
            // ends.
            if (shareTexts && values[size_t(i)].isString())
                values[size_t(i)] = vb::Variant(*texts.insert(values[size_t(i)].get<QString>()));
        }
        rs.rows.push_back(std::move(values));
    }
    // The loop ends on anything other than a row; only SQLITE_DONE means every row was read, and
    // any other code is reported as a Jet error through the database.
    if (rc != SQLITE_DONE)
        db.fail(rc, context);
}

} // namespace

// Every member except isOpen and isNothing goes through here. A Nothing object raises VB error 91
// before the open state is checked, so a closed database and an unset one fail differently.
DatabaseState& Database::state(const QString& source) const
{
    if (!m_state)
        throw vb::VbError(91, source, QStringLiteral("Object variable or With block variable not set"));
    m_state->requireOpen(source);
    return *m_state;
}

// Unlike the members around it, this never raises: it is false for Nothing and for a closed
// database.
bool Database::isOpen() const { return m_state && m_state->open; }
QString Database::Name() const { return state(DatabaseSource).name; }
bool Database::Updatable() const { return !state(DatabaseSource).readOnly; }
bool Database::isExclusive() const { return state(DatabaseSource).exclusive; }
long Database::RecordsAffected() const { return state(DatabaseSource).recordsAffected; }
int Database::RecordsetsCount() const { return state(DatabaseSource).openRecordsets(); }

void Database::Close()
{
    if (!m_state)
        throw vb::VbError(91, DatabaseSource, QStringLiteral("Object variable or With block variable not set"));
    m_state->requireOpen(DatabaseSource);
    m_state->close();
}

Recordset Database::OpenRecordset(const QString& source, RecordsetType type, int options, const Parameters& parameters)
{
    DatabaseState& db = state(DatabaseSource);
    QString sql = source;
    // A source that, once trimmed, names a table opens as SELECT * on its quoted name; any other
    // text goes through as Jet SQL.
    if (const TableDef* t = db.schema.table(source.trimmed()))
        sql = QStringLiteral("SELECT * FROM ") + quoteIdentifier(t->name);
    auto shape = queryShape(db, sql, RecordsetSource);
    if (statementKind(shape->sqliteSql) != StatementKind::Select)
        raise(err::InvalidOperation, RecordsetSource);

    auto rs = std::make_shared<RecordsetState>();
    rs->database = m_state;
    // Table recordsets are served as dynasets.
    rs->type = type == RecordsetType::Table ? RecordsetType::Dynaset : type;
    rs->shape = shape;
    rs->columns = shape->columns;
    // In keyed mode only the rowids are read now, from the shape's key query, and rows are fetched
    // later. Otherwise every row is read at once. Only keyed recordsets can be updated, and then
    // only when neither the database nor the options are read-only.
    rs->keyedMode = rs->type == RecordsetType::Dynaset && !shape->keySql.isEmpty();
    rs->updatable = rs->keyedMode && !db.readOnly && !(options & dbReadOnly);
    const ErrorContext context{RecordsetSource, StatementKind::Select, shape->baseTable};
    sqlite3_stmt* stmt = db.prepare(rs->keyedMode ? shape->keySql : shape->sqliteSql, context);
    StatementScope scope(stmt);
    bindParameters(stmt, sqlite3_bind_parameter_count(stmt), parameters, RecordsetSource);
    if (rs->keyedMode) {
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            rs->keys.push_back(sqlite3_column_int64(stmt, 0));
        if (rc != SQLITE_DONE)
            db.fail(rc, context);
    } else {
        readRows(db, stmt, *rs, context, options & dbShareTexts);
    }
    rs->pos = 0;
    // Entries for recordsets that were destroyed or closed are pruned before the new one is added,
    // so the list holds only live ones.
    std::erase_if(db.recordsets, [](const std::weak_ptr<RecordsetState>& w) {
        auto r = w.lock();
        return !r || !r->open;
    });
    db.recordsets.push_back(rs);
    return Recordset(rs);
}

Database::StatementWork Database::statementWork() const
{
    StatementWork work;
    sqlite3* handle = state(DatabaseSource).connection->handle();
    // Walks every statement still prepared on the connection. A reset flag of 0 leaves SQLite's
    // counters running, so two readings can be subtracted.
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(handle, nullptr); stmt; stmt = sqlite3_next_stmt(handle, stmt)) {
        work.runs += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_RUN, 0);
        work.steps += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 0);
    }
    return work;
}

QStringList Database::queryPlan(const QString& sql)
{
    DatabaseState& db = state(DatabaseSource);
    const QString sqliteSql = db.sqliteText(sql);
    // Prepared first only so that text that does not prepare raises the same Jet error the
    // statement itself would.
    db.prepare(sqliteSql, {DatabaseSource, statementKind(sqliteSql), QString()});
    const QByteArray explain = (QStringLiteral("EXPLAIN QUERY PLAN ") + sqliteSql).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    QStringList plan;
    // Column 3 of an EXPLAIN QUERY PLAN row is its detail text. If the EXPLAIN does not prepare,
    // the plan comes back empty; sqlite3_finalize accepts the null statement.
    if (sqlite3_prepare_v2(db.connection->handle(), explain.constData(), int(explain.size()), &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            plan << columnText(stmt, 3);
    sqlite3_finalize(stmt);
    return plan;
}

bool Database::isReadOnlyQuery(const QString& sql)
{
    DatabaseState& db = state(DatabaseSource);
    const QString sqliteSql = db.sqliteText(sql);
    const StatementKind kind = statementKind(sqliteSql);
    const ErrorContext context{DatabaseSource, kind, QString()};
    sqlite3_stmt* stmt = db.prepare(sqliteSql, context);
    // SQLite counts a PRAGMA that changes the connection as read-only: only a query is.
    const bool pragma = sqliteSql.trimmed().startsWith(QLatin1String("PRAGMA"), Qt::CaseInsensitive);
    return kind == StatementKind::Select && !pragma && sqlite3_stmt_readonly(stmt) != 0;
}

long Database::Execute(const QString& sql, int, const Parameters& parameters)
{
    DatabaseState& db = state(DatabaseSource);
    const QString sqliteSql = db.sqliteText(sql);
    const StatementKind kind = statementKind(sqliteSql);
    const ErrorContext context{DatabaseSource, kind, writtenTable(sqliteSql)};
    // A read-only database refuses anything but a Select before it is even prepared.
    if (db.readOnly && kind != StatementKind::Select)
        raise(err::ReadOnly, DatabaseSource);
    sqlite3_stmt* stmt = db.prepare(sqliteSql, context);
    // A statement that returns columns belongs in a recordset, not here.
    if (kind == StatementKind::Select && sqlite3_column_count(stmt) > 0)
        raise(err::SelectNotExecutable, DatabaseSource);
    {
        StatementScope scope(stmt);
        bindParameters(stmt, sqlite3_bind_parameter_count(stmt), parameters, DatabaseSource);
        int rc;
        // Rows are stepped through and discarded; the statement must reach SQLITE_DONE to count as
        // done.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            db.fail(rc, context);
        // sqlite3_changes gives the rows changed by the connection's last INSERT, UPDATE or
        // DELETE.
        db.recordsAffected = sqlite3_changes(db.connection->handle());
    }
    // Statements that are neither queries nor row changes may alter the structure, so the database
    // is told after the statement scope has closed.
    if (kind == StatementKind::Other)
        db.structureChanged();
    return db.recordsAffected;
}

QStringList Database::tableNames() const
{
    return state(DatabaseSource).schema.tableNames();
}

bool Database::hasTable(const QString& name) const
{
    return state(DatabaseSource).schema.table(name) != nullptr;
}

TableDef Database::TableDefs(const QString& name) const
{
    const TableDef* t = state(DatabaseSource).schema.table(name);
    if (!t)
        raise(err::ItemNotFound, DatabaseSource);
    return *t;
}

std::vector<RelationDef> Database::Relations() const
{
    return state(DatabaseSource).schema.relations();
}

void Database::NewPassword(const QString& oldPassword, const QString& newPassword)
{
    DatabaseState& db = state(DatabaseSource);
    // The checks run in a fixed order, read-only first, then exclusive, then the old password, so
    // each case raises its own error before anything is stored.
    if (db.readOnly)
        raise(err::ReadOnly, DatabaseSource);
    if (!db.exclusive)
        raise(err::SharedPasswordChange, DatabaseSource);
    if (!passwordMatches(storedVerifier(*db.connection), oldPassword))
        raise(err::WrongPassword, DatabaseSource);
    storePassword(*db.connection, newPassword, DatabaseSource);
}

} // namespace dao
