// Moving through, searching and changing the records of a recordset.
#include "platform/dao/recordset.h"

#include <cstring>
#include <sqlite3.h>

#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"
#include "platform/dao/jet_dialect.h"
#include "platform/dao/value_codec.h"

namespace dao {

using namespace detail;

namespace detail {

// The current record's values (reading a keyed record by its row id). Raises 3021 without
// a current record and 3167 when it has been deleted.
const std::vector<vb::Variant>& currentRow(RecordsetState& rs)
{
    // Checks run in a fixed order: a closed recordset first, then the deleted mark (3167), then
    // the position (3021). Right after Delete, reads therefore report 3167, not 3021.
    rs.requireOpen();
    if (rs.currentDeleted)
        raise(err::RecordDeleted, RecordsetSource);
    if (rs.pos < 0 || rs.pos >= rs.count())
        raise(err::NoCurrentRecord, RecordsetSource);
    if (!rs.keyed())
        return rs.rows[size_t(rs.pos)];
    // A keyed recordset fetches the row lazily and caches it in rs.row until rowLoaded is cleared
    // by moveTo, meets, Edit or Update.
    if (!rs.rowLoaded) {
        DatabaseState& db = *rs.database;
        const ErrorContext context{RecordsetSource, StatementKind::Select, rs.shape->baseTable};
        sqlite3_stmt* stmt = db.prepare(rs.shape->rowSql, context);
        StatementScope scope(stmt);
        // keys is indexed by position, so keys[pos] is the current record's row id.
        sqlite3_bind_int64(stmt, 1, rs.keys[size_t(rs.pos)]);
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            rs.row.resize(rs.columns.size());
            for (int i = 0; i < int(rs.columns.size()); ++i)
                rs.row[size_t(i)] = readValue(stmt, i, rs.columns[size_t(i)].type);
        } else if (rc == SQLITE_DONE) {
            // The empty row is cached, so further reads raise 3167 without querying again until
            // the position changes.
            rs.row.clear(); // deleted by another copy of the program
        } else {
            db.fail(rc, context);
        }
        rs.rowLoaded = true;
    }
    if (rs.row.empty())
        raise(err::RecordDeleted, RecordsetSource);
    return rs.row;
}

} // namespace detail

namespace {

// Every move abandons a pending AddNew or Edit (the buffer is left as it was), clears the deleted
// mark and drops the cached row. pos is clamped to -1..count, where -1 is BOF and count is EOF:
// with 5 records, pos 9 becomes 5.
void moveTo(RecordsetState& rs, qsizetype pos)
{
    rs.editMode = EditMode::None;
    rs.currentDeleted = false;
    rs.rowLoaded = false;
    rs.pos = std::clamp<qsizetype>(pos, -1, rs.count());
}

// A bookmark is the 8 raw bytes of a row id (keyed) or a position. decode rejects any other
// length.
Bookmark encode(qint64 value)
{
    return Bookmark(reinterpret_cast<const char*>(&value), sizeof value);
}

std::optional<qint64> decode(const Bookmark& mark)
{
    if (mark.size() != sizeof(qint64))
        return std::nullopt;
    qint64 value;
    std::memcpy(&value, mark.constData(), sizeof value);
    return value;
}

void requireUpdatable(const RecordsetState& rs)
{
    if (!rs.updatable)
        raise(err::ReadOnly, RecordsetSource);
}

void requireScrollable(const RecordsetState& rs)
{
    if (rs.type == RecordsetType::ForwardOnly)
        raise(err::NotSupported, RecordsetSource);
}

// Whether record `pos` meets a criteria statement prepared over the recordset's columns.
bool meets(RecordsetState& rs, sqlite3_stmt* stmt, qsizetype pos, const std::vector<int>& columns)
{
    const qsizetype saved = rs.pos;
    rs.pos = pos;
    rs.rowLoaded = false;
    bool match = false;
    try {
        const std::vector<vb::Variant>& values = currentRow(rs);
        StatementScope scope(stmt);
        // Parameter i + 1 gets the value of column columns[i], matching the order of the "?" items
        // built in find.
        for (int i = 0; i < int(columns.size()); ++i)
            bindVariant(stmt, i + 1, values[size_t(columns[size_t(i)])]);
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            rs.database->fail(rc, {RecordsetSource, StatementKind::Select, QString()});
        match = rc == SQLITE_ROW;
    } catch (const DaoError& e) {
        if (e.number() != err::RecordDeleted) {
            rs.pos = saved;
            rs.rowLoaded = false;
            throw;
        }
    }
    rs.pos = saved;
    rs.rowLoaded = false;
    return match;
}

// Builds "SELECT 1 FROM (SELECT ? AS Name, ...) AS zz_find_row WHERE criteria". Only the criteria
// pass through toSqlite, and the placeholder table name (11 characters) is swapped for the one-row
// subquery afterwards.
void find(RecordsetState& rs, const QString& criteria, qsizetype from, int step)
{
    requireScrollable(rs);
    // The criteria run over one row of bound values named like the recordset's fields;
    // text fields compare with the PL collation as in the table.
    QStringList items;
    std::vector<int> columns;
    QSet<QString> seen;
    // A name repeated case-insensitively is bound only once, from its first column, so the
    // subquery has no duplicate column names.
    for (int i = 0; i < int(rs.columns.size()); ++i) {
        const ColumnInfo& c = rs.columns[size_t(i)];
        if (seen.contains(c.name.toLower()))
            continue;
        seen.insert(c.name.toLower());
        const bool text = c.type == DataType::Text || c.type == DataType::Memo;
        items << QStringLiteral("?") + (text ? QStringLiteral(" COLLATE PL") : QString()) + QStringLiteral(" AS ")
                     + quoteIdentifier(c.name);
        columns.push_back(i);
    }
    const QString rewritten = toSqlite(QStringLiteral("SELECT 1 FROM zz_find_row WHERE ") + criteria);
    QString sql = rewritten;
    const qsizetype at = sql.indexOf(QLatin1String("zz_find_row"));
    // If the rewrite no longer contains the placeholder, the criteria are reported as a syntax
    // error.
    if (at < 0)
        raise(err::SyntaxInCriteria, RecordsetSource);
    sql.replace(at, 11, QStringLiteral("(SELECT ") + items.join(QStringLiteral(", ")) + QStringLiteral(") AS zz_find_row"));
    int rc = 0;
    sqlite3_stmt* stmt = rs.database->connection->prepare(sql, &rc);
    if (!stmt) {
        const QString message = rs.database->connection->lastMessage();
        // The 16 characters of "no such column: " are cut off, so the error carries only the
        // unknown name.
        if (message.startsWith(QLatin1String("no such column: ")))
            raise(err::UnknownName, RecordsetSource, {message.mid(16)});
        raise(err::SyntaxInCriteria, RecordsetSource);
    }
    // NoMatch is set before the search. When nothing matches, the position stays where it was,
    // because meets restores it. A start of -1 or count makes the loop run zero times.
    rs.noMatch = true;
    for (qsizetype pos = from; pos >= 0 && pos < rs.count(); pos += step) {
        if (meets(rs, stmt, pos, columns)) {
            moveTo(rs, pos);
            rs.noMatch = false;
            return;
        }
    }
}

} // namespace

RecordsetState& Recordset::state() const
{
    // A recordset with no state raises VB error 91. One that has state must also be open.
    if (!m_state)
        throw vb::VbError(91, RecordsetSource, QStringLiteral("Object variable or With block variable not set"));
    m_state->requireOpen();
    return *m_state;
}

// Unlike the other members, this one never raises: it reports false for a null state or a closed
// recordset or database.
bool Recordset::isOpen() const { return m_state && m_state->open && m_state->database->open; }

bool Recordset::Eof() const
{
    const RecordsetState& rs = state();
    // After Delete, neither Eof nor Bof holds, even when the deleted record was the last one.
    return !rs.currentDeleted && rs.pos >= rs.count();
}

bool Recordset::Bof() const
{
    const RecordsetState& rs = state();
    return !rs.currentDeleted && (rs.pos < 0 || rs.count() == 0);
}

void Recordset::MoveFirst()
{
    RecordsetState& rs = state();
    if (rs.count() == 0)
        raise(err::NoCurrentRecord, RecordsetSource);
    moveTo(rs, 0);
}

void Recordset::MoveLast()
{
    RecordsetState& rs = state();
    if (rs.count() == 0)
        raise(err::NoCurrentRecord, RecordsetSource);
    moveTo(rs, rs.count() - 1);
}

void Recordset::MoveNext()
{
    RecordsetState& rs = state();
    // Delete erased the key, so the following record has moved into pos. For example, keys [10,
    // 11, 12] with record 11 deleted at pos 1 become [10, 12], and pos 1 now holds 12.
    if (rs.currentDeleted) { // the next record already stands where the deleted one was
        moveTo(rs, rs.pos);
        return;
    }
    // Raises only at EOF. From BOF (pos -1) it goes to record 0.
    if (rs.pos >= rs.count())
        raise(err::NoCurrentRecord, RecordsetSource);
    moveTo(rs, rs.pos + 1);
}

void Recordset::MovePrevious()
{
    RecordsetState& rs = state();
    requireScrollable(rs);
    // Raises at BOF and on an empty recordset, unless the last record was just deleted.
    if (rs.pos < 0 || (rs.count() == 0 && !rs.currentDeleted))
        raise(err::NoCurrentRecord, RecordsetSource);
    moveTo(rs, rs.pos - 1);
}

void Recordset::Move(long rows)
{
    RecordsetState& rs = state();
    if (rows < 0)
        requireScrollable(rs);
    // Needs a current record, but the target is clamped by moveTo, so Move(100) past the end lands
    // on EOF rather than raising.
    if (rs.count() == 0 || rs.pos < 0 || rs.pos >= rs.count())
        raise(err::NoCurrentRecord, RecordsetSource);
    moveTo(rs, rs.pos + rows);
}

long Recordset::RecordCount() const { return long(state().count()); }

const std::vector<std::vector<vb::Variant>>* Recordset::readRows() const
{
    const RecordsetState& rs = state();
    // Direct access to the rows exists only for a non-keyed recordset with no edit pending.
    // Otherwise the caller gets nullptr.
    return rs.keyed() || rs.editMode != EditMode::None ? nullptr : &rs.rows;
}

long Recordset::AbsolutePosition() const
{
    const RecordsetState& rs = state();
    // Returns -1 at BOF, at EOF and after Delete.
    return rs.pos >= 0 && rs.pos < rs.count() && !rs.currentDeleted ? long(rs.pos) : -1;
}

void Recordset::setAbsolutePosition(long position)
{
    RecordsetState& rs = state();
    requireScrollable(rs);
    if (position < 0 || position >= rs.count())
        raise(err::InvalidOperation, RecordsetSource);
    moveTo(rs, position);
}

Bookmark Recordset::bookmark() const
{
    RecordsetState& rs = state();
    requireScrollable(rs);
    if (rs.currentDeleted || rs.pos < 0 || rs.pos >= rs.count())
        raise(err::NoCurrentRecord, RecordsetSource);
    // Keyed recordsets mark the row id, so the bookmark survives deletions that shift positions.
    // Other recordsets mark the position itself.
    return encode(rs.keyed() ? rs.keys[size_t(rs.pos)] : qint64(rs.pos));
}

void Recordset::setBookmark(const Bookmark& mark)
{
    RecordsetState& rs = state();
    requireScrollable(rs);
    const auto value = decode(mark);
    if (!value)
        raise(err::InvalidBookmark, RecordsetSource);
    if (!rs.keyed()) {
        if (*value < 0 || *value >= rs.count())
            raise(err::InvalidBookmark, RecordsetSource);
        moveTo(rs, qsizetype(*value));
        return;
    }
    // Recent records are looked for first: a bookmark usually marks a record just added.
    for (qsizetype i = rs.count() - 1; i >= 0; --i)
        if (rs.keys[size_t(i)] == *value) {
            moveTo(rs, i);
            return;
        }
    raise(err::InvalidBookmark, RecordsetSource);
}

Bookmark Recordset::LastModified() const
{
    const RecordsetState& rs = state();
    if (!rs.lastModified)
        raise(err::NoCurrentRecord, RecordsetSource);
    return encode(*rs.lastModified);
}

RecordsetType Recordset::Type() const { return state().type; }
bool Recordset::Updatable() const { return state().updatable; }
EditMode Recordset::editMode() const { return state().editMode; }
bool Recordset::NoMatch() const { return state().noMatch; }

// FindFirst searches forward from record 0. FindLast searches backward from the last record.
void Recordset::FindFirst(const QString& criteria) { find(state(), criteria, 0, 1); }
void Recordset::FindLast(const QString& criteria) { find(state(), criteria, state().count() - 1, -1); }

void Recordset::FindNext(const QString& criteria)
{
    RecordsetState& rs = state();
    // After Delete, pos already holds the record that followed the deleted one, so the search
    // starts there.
    find(rs, criteria, rs.currentDeleted ? rs.pos : rs.pos + 1, 1);
}

void Recordset::FindPrevious(const QString& criteria)
{
    RecordsetState& rs = state();
    // At BOF this starts from -2, so nothing is searched and NoMatch becomes true.
    find(rs, criteria, rs.pos - 1, -1);
}

void Recordset::AddNew()
{
    RecordsetState& rs = state();
    requireUpdatable(rs);
    // Every field starts as Null with none marked dirty. Update writes only dirty fields, so the
    // rest take the table's defaults. The position does not change.
    rs.buffer.assign(rs.columns.size(), vb::Variant::null());
    rs.dirty.assign(rs.columns.size(), false);
    rs.editMode = EditMode::Add;
}

void Recordset::Edit()
{
    RecordsetState& rs = state();
    requireUpdatable(rs);
    rs.rowLoaded = false; // Edit starts from the record as it is stored now
    // The buffer is a copy, so changes stay out of the current row until Update writes them.
    rs.buffer = currentRow(rs);
    rs.dirty.assign(rs.columns.size(), false);
    rs.editMode = EditMode::InProgress;
}

void Recordset::Update()
{
    RecordsetState& rs = state();
    if (rs.editMode == EditMode::None)
        raise(err::UpdateWithoutEdit, RecordsetSource);
    DatabaseState& db = *rs.database;
    const QString table = quoteIdentifier(rs.shape->baseTable);
    QStringList names;
    std::vector<int> written;
    // Only dirty columns are written, by their origin names. written keeps their indexes so the
    // values bind in the same order.
    for (int i = 0; i < int(rs.columns.size()); ++i)
        if (rs.dirty[size_t(i)]) {
            names << quoteIdentifier(rs.columns[size_t(i)].origin);
            written.push_back(i);
        }
    if (rs.editMode == EditMode::Add) {
        QString sql;
        if (names.isEmpty()) {
            // With no field set, the row is inserted with all defaults.
            sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(QStringLiteral(", "))
                  + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        const ErrorContext context{RecordsetSource, StatementKind::Insert, rs.shape->baseTable};
        sqlite3_stmt* stmt = db.prepare(sql, context);
        StatementScope scope(stmt);
        for (int i = 0; i < int(written.size()); ++i)
            bindVariant(stmt, i + 1, rs.buffer[size_t(written[size_t(i)])]);
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE)
            db.fail(rc, context);
        // The new row id is appended to keys, so the record can be reached by bookmark and
        // LastModified.
        const qint64 key = sqlite3_last_insert_rowid(db.connection->handle());
        // With the recordset at EOF (pos 3 of 3 records), pos moves to the new count 4 and stays
        // at EOF.
        const bool atEnd = rs.pos >= rs.count();
        rs.keys.push_back(key);
        if (atEnd) // the record that was current before AddNew stays current
            rs.pos = rs.count();
        rs.lastModified = key;
    } else {
        // An Edit without a current record would already have failed in currentRow.
        const qint64 key = rs.keys[size_t(rs.pos)];
        if (!names.isEmpty()) {
            const QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ")
                                + names.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? WHERE rowid = ?");
            const ErrorContext context{RecordsetSource, StatementKind::Update, rs.shape->baseTable};
            sqlite3_stmt* stmt = db.prepare(sql, context);
            StatementScope scope(stmt);
            int index = 1;
            for (int column : written)
                bindVariant(stmt, index++, rs.buffer[size_t(column)]);
            sqlite3_bind_int64(stmt, index, key);
            const int rc = sqlite3_step(stmt);
            if (rc != SQLITE_DONE)
                db.fail(rc, context);
            // Zero changed rows means the row was gone, so this raises 3167.
            if (sqlite3_changes(db.connection->handle()) == 0)
                raise(err::RecordDeleted, RecordsetSource);
        }
        // The record counts as modified even when no field was dirty. The cached row is dropped so
        // the next read sees the stored values.
        rs.lastModified = key;
        rs.rowLoaded = false;
    }
    rs.editMode = EditMode::None;
    rs.buffer.clear();
    rs.dirty.clear();
}

void Recordset::CancelUpdate()
{
    RecordsetState& rs = state();
    if (rs.editMode == EditMode::None)
        raise(err::UpdateWithoutEdit, RecordsetSource);
    // Only the buffer is dropped. Nothing was written before Update, so storage is untouched.
    rs.editMode = EditMode::None;
    rs.buffer.clear();
    rs.dirty.clear();
}

void Recordset::Delete()
{
    RecordsetState& rs = state();
    requireUpdatable(rs);
    // The result is unused: the call only raises when there is no current or readable record.
    currentRow(rs); // 3021 / 3167 without a record to delete
    DatabaseState& db = *rs.database;
    const ErrorContext context{RecordsetSource, StatementKind::Delete, rs.shape->baseTable};
    sqlite3_stmt* stmt = db.prepare(QStringLiteral("DELETE FROM ") + quoteIdentifier(rs.shape->baseTable)
                                        + QStringLiteral(" WHERE rowid = ?"),
                                    context);
    StatementScope scope(stmt);
    sqlite3_bind_int64(stmt, 1, rs.keys[size_t(rs.pos)]);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        db.fail(rc, context);
    // After the key is erased, pos points at the following record. currentDeleted keeps reads
    // raising 3167 until a move, and lets MoveNext and FindNext start at the same pos.
    rs.keys.erase(rs.keys.begin() + rs.pos);
    rs.editMode = EditMode::None;
    rs.currentDeleted = true;
    rs.rowLoaded = false;
}

void Recordset::Close()
{
    state().close();
}

int Recordset::FieldsCount() const { return int(state().columns.size()); }

Field Recordset::Fields(int index) const
{
    const RecordsetState& rs = state();
    if (index < 0 || index >= int(rs.columns.size()))
        raise(err::ItemNotFound, RecordsetSource);
    return Field(m_state, index);
}

Field Recordset::Fields(const QString& name) const
{
    const RecordsetState& rs = state();
    // the first column of that name; a scan, since hashing a name costs more than comparing
    // the few names of a record (the lengths mostly differ)
    for (int i = 0; i < int(rs.columns.size()); ++i) {
        const QString& column = rs.columns[size_t(i)].name;
        // Comparing lengths first rejects most names before the case-insensitive compare runs.
        if (column.size() == name.size() && column.compare(name, Qt::CaseInsensitive) == 0)
            return Field(m_state, i);
    }
    // "table.field" and "alias.field" name a column by its source.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0)
        for (int i = 0; i < int(rs.columns.size()); ++i) {
            const ColumnInfo& c = rs.columns[size_t(i)];
            const QString owner = name.left(dot);
            if ((c.table.compare(owner, Qt::CaseInsensitive) == 0 || c.qualifier.compare(owner, Qt::CaseInsensitive) == 0)
                && c.origin.compare(name.mid(dot + 1), Qt::CaseInsensitive) == 0)
                return Field(m_state, i);
        }
    raise(err::ItemNotFound, RecordsetSource);
}

} // namespace dao
