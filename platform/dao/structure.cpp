// Structure changes for the database creator: tables, fields, indexes and relations are
// made in SQLite with the constraints that enforce Jet's rules (NOT NULL for Required, named
// CHECKs for the width and zero-length rules, foreign keys for relations), and described in
// the metadata tables that TableDefs read. Changes SQLite cannot make in place rebuild the
// table and copy every row.
#include "platform/dao/database.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QVariant>
#include <sqlite3.h>

#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"
#include "platform/dao/sql_quote.h"
#include "platform/dao/structure_objects.h"

namespace dao {

using namespace detail;

namespace {

// The rebuild makes the new table under this name, drops the old table and renames this one over
// it.
const QString RebuildName = QStringLiteral("zz_rebuild");

QString q(const QString& name) { return quoteIdentifier(name); }

// exec returns a bare SQLITE_CONSTRAINT, so the extended code is fetched to let raiseSqlite tell
// unique, not-null, check and foreign-key failures apart. `table` names the object in those
// errors.
void run(DatabaseState& db, const QString& sql, const QString& table = {})
{
    const int rc = db.connection->exec(sql);
    if (rc != SQLITE_OK)
        db.fail(rc == SQLITE_CONSTRAINT ? sqlite3_extended_errcode(db.connection->handle()) : rc,
                {DatabaseSource, StatementKind::Other, table});
}

// A Jet default expression as an SQLite DEFAULT clause.
QString defaultClause(const FieldDef& f)
{
    // A leading "=", as in "=0", is dropped. After that, only a plain number, a Yes/No word,
    // Date(), Now() or a quoted string is accepted, and anything else raises with the original
    // text.
    QString value = f.defaultValue.trimmed();
    if (value.startsWith(QLatin1Char('=')))
        value = value.mid(1).trimmed();
    if (value.isEmpty())
        return {};
    // Only plain decimals such as "-1" or "0.5" match. "1e3" or ".5" fall through to the other
    // forms and end in the error.
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    if (number.match(value).hasMatch())
        return QStringLiteral(" DEFAULT ") + value;
    const QString upper = value.toUpper();
    if (upper == QLatin1String("TRUE") || upper == QLatin1String("YES") || upper == QLatin1String("ON"))
        return QStringLiteral(" DEFAULT -1");
    if (upper == QLatin1String("FALSE") || upper == QLatin1String("NO") || upper == QLatin1String("OFF"))
        return QStringLiteral(" DEFAULT 0");
    if (upper == QLatin1String("DATE()"))
        return QStringLiteral(" DEFAULT (date('now', 'localtime'))");
    if (upper == QLatin1String("NOW()"))
        return QStringLiteral(" DEFAULT (datetime('now', 'localtime'))");
    // Either quote style is accepted and the inner text is quoted again through sqlQuote: "O'B" in
    // double quotes becomes DEFAULT 'O''B'.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        return QStringLiteral(" DEFAULT ") + sqlQuote(value.mid(1, value.size() - 2));
    raise(err::SyntaxInExpression, DatabaseSource, {f.defaultValue});
}

bool isText(DataType t) { return t == DataType::Text || t == DataType::Memo; }

QString columnDefinition(const FieldDef& f, bool inPrimaryKey)
{
    QString sql = q(f.name) + QLatin1Char(' ');
    // An AutoNumber field becomes SQLite's row id alias. Its Required, default and width settings
    // are not written into the column.
    if (f.autoIncrement)
        return sql + QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    switch (f.type) {
    case DataType::Boolean: case DataType::Byte: case DataType::Integer: case DataType::Long: case DataType::BigInt:
        sql += QStringLiteral("INT"); // not "INTEGER": a key of this type must not become the row id
        break;
    case DataType::Currency: case DataType::Single: case DataType::Double:
        sql += QStringLiteral("REAL");
        break;
    // Dates and GUIDs are kept as text.
    case DataType::Date: case DataType::Guid:
        sql += QStringLiteral("TEXT");
        break;
    case DataType::Text: case DataType::Memo:
        // Text columns compare with the PL collation, which registerJetExtensions must have
        // registered on the connection.
        sql += QStringLiteral("TEXT COLLATE PL");
        break;
    case DataType::Binary: case DataType::LongBinary:
        sql += QStringLiteral("BLOB");
        break;
    }
    // Primary-key fields get NOT NULL even when they are not Required.
    if (f.required || inPrimaryKey)
        sql += QStringLiteral(" NOT NULL");
    sql += defaultClause(f);
    if (f.type == DataType::Text && f.size > 0)
        sql += QStringLiteral(" CONSTRAINT ") + q(QStringLiteral("zz_w_") + f.name) + QStringLiteral(" CHECK (length(")
               + q(f.name) + QStringLiteral(") <= ") + QString::number(f.size) + QLatin1Char(')');
    if (isText(f.type) && !f.allowZeroLength)
        sql += QStringLiteral(" CONSTRAINT ") + q(QStringLiteral("zz_z_") + f.name) + QStringLiteral(" CHECK (length(")
               + q(f.name) + QStringLiteral(") > 0)");
    return sql;
}

// Returns the first AutoNumber field, or nullptr when there is none.
const FieldDef* autoField(const TableDef& t)
{
    for (const FieldDef& f : t.fields)
        if (f.autoIncrement)
            return &f;
    return nullptr;
}

// A leading "-" marks a descending field in the stored index field lists. Key clauses take names
// only, so "-Data" becomes the quoted Data.
QStringList keyNames(const QStringList& fields)
{
    QStringList names;
    for (const QString& f : fields)
        names << q(f.startsWith(QLatin1Char('-')) ? f.mid(1) : f);
    return names;
}

// The primary index is SQLite's primary key unless an AutoNumber field holds that place.
bool primaryIsSqliteKey(const TableDef& t, const IndexDef& ix)
{
    // With an AutoNumber the table's SQLite key is that column. A primary index on exactly that
    // one field coincides with it; any other primary index must be made as a separate unique
    // index.
    const FieldDef* a = autoField(t);
    if (!a)
        return true;
    return ix.fields.size() == 1 && ix.fields.front().compare(a->name, Qt::CaseInsensitive) == 0;
}

QString createTableSql(const TableDef& t, const QString& sqlName, const std::vector<RelationDef>& relations)
{
    const QStringList primary = t.primaryKey();
    QStringList parts;
    for (const FieldDef& f : t.fields)
        parts << columnDefinition(f, primary.contains(f.name, Qt::CaseInsensitive));
    // With an AutoNumber field its column already holds the table's only PRIMARY KEY. A primary
    // index on other fields is then left to createIndexes as a unique index.
    for (const IndexDef& ix : t.indexes)
        if (ix.primary && !autoField(t))
            parts << QStringLiteral("PRIMARY KEY (") + keyNames(ix.fields).join(QStringLiteral(", ")) + QLatin1Char(')');
    // The table gets a FOREIGN KEY for each relation in which it is the referring table. Only
    // deletes can cascade; ON UPDATE is never written.
    for (const RelationDef& r : relations)
        if (r.foreignTable.compare(t.name, Qt::CaseInsensitive) == 0)
            parts << QStringLiteral("FOREIGN KEY (") + keyNames(r.foreignFields).join(QStringLiteral(", "))
                         + QStringLiteral(") REFERENCES ") + q(r.table) + QStringLiteral(" (")
                         + keyNames(r.fields).join(QStringLiteral(", ")) + QLatin1Char(')')
                         + (r.cascadeDelete ? QStringLiteral(" ON DELETE CASCADE") : QString());
    // sqlName differs from t.name only while a rebuild makes the table under RebuildName.
    return QStringLiteral("CREATE TABLE ") + q(sqlName) + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString indexSql(const TableDef& t, const IndexDef& ix)
{
    QStringList columns;
    for (const QString& f : ix.fields)
        columns << (f.startsWith(QLatin1Char('-')) ? q(f.mid(1)) + QStringLiteral(" DESC") : q(f));
    // The name zz_ix_<table>_<index> is the one deleteIndex drops and missingStructureObjects
    // looks for. A primary index is made UNIQUE.
    return QStringLiteral("CREATE ") + (ix.unique || ix.primary ? QStringLiteral("UNIQUE ") : QString())
           + QStringLiteral("INDEX ") + q(QStringLiteral("zz_ix_") + t.name + QLatin1Char('_') + ix.name)
           + QStringLiteral(" ON ") + q(t.name) + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')')
           + (ix.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + ix.where);
}

// Triggers that store what Execute writes as a Jet column would hold it: Yes/No as -1/0,
// Currency rounded to four decimals.
QStringList normalizingTriggers(const TableDef& t)
{
    QStringList conditions, assignments;
    for (const FieldDef& f : t.fields) {
        const QString c = q(f.name);
        if (f.type == DataType::Boolean) {
            // The trigger's WHEN lets it run only when some value is off. The inner UPDATE writes
            // values that make every condition false. Example: 5 in a Yes/No column becomes -1,
            // and 2.34567 in a Currency column becomes 2.3457.
            conditions << QStringLiteral("(NEW.%1 IS NOT NULL AND NEW.%1 NOT IN (0, -1))").arg(c);
            // Any non-zero value becomes -1, and Null stays Null.
            assignments << QStringLiteral("%1 = CASE WHEN %1 IS NULL THEN NULL WHEN %1 = 0 THEN 0 ELSE -1 END").arg(c);
        } else if (f.type == DataType::Currency) {
            conditions << QStringLiteral("(NEW.%1 IS NOT NULL AND NEW.%1 <> round(NEW.%1, 4))").arg(c);
            assignments << QStringLiteral("%1 = round(%1, 4)").arg(c);
        }
    }
    // A table with no Yes/No or Currency field gets no triggers.
    if (conditions.isEmpty())
        return {};
    QStringList sql;
    // The insert trigger comes first, then the update trigger; missingStructureObjects pairs the
    // list with its events in this order.
    for (const QString& event : {QStringLiteral("INSERT"), QStringLiteral("UPDATE")})
        sql << QStringLiteral("CREATE TRIGGER ") + q(QStringLiteral("zz_norm_") + event.toLower() + QLatin1Char('_') + t.name)
                   + QStringLiteral(" AFTER ") + event + QStringLiteral(" ON ") + q(t.name) + QStringLiteral(" WHEN ")
                   + conditions.join(QStringLiteral(" OR ")) + QStringLiteral(" BEGIN UPDATE ") + q(t.name)
                   + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "))
                   + QStringLiteral(" WHERE rowid = NEW.rowid; END");
    return sql;
}

void dropTriggers(DatabaseState& db, const TableDef& t)
{
    // Both names are dropped with IF EXISTS, so a table that had no triggers causes no error.
    for (const QString& event : {QStringLiteral("insert"), QStringLiteral("update")})
        run(db, QStringLiteral("DROP TRIGGER IF EXISTS ") + q(QStringLiteral("zz_norm_") + event + QLatin1Char('_') + t.name), t.name);
}

void ensureMetadataTables(DatabaseState& db)
{
    // The metadata tables are made if absent on each structure change, so an older file gains them
    // at its first change. NOCASE keys match table and field names without case.
    run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS ") + meta::Fields
                + QStringLiteral(" (tbl TEXT NOT NULL COLLATE NOCASE, fld TEXT NOT NULL COLLATE NOCASE, ord INT, type INT, size INT, "
                                 "autoinc INT, required INT, azl INT, vtext TEXT, dflt TEXT, PRIMARY KEY (tbl, fld))"));
    run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS ") + meta::Indexes
                + QStringLiteral(" (tbl TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE, fields TEXT, "
                                 "isprimary INT, isunique INT, cond TEXT, PRIMARY KEY (tbl, name))"));
    // A file from before indexes could hold a condition gets the column.
    if (!indexConditionStored(*db.connection))
        run(db, QStringLiteral("ALTER TABLE ") + meta::Indexes + QStringLiteral(" ADD COLUMN cond TEXT"));
    run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS ") + meta::Relations
                + QStringLiteral(" (name TEXT PRIMARY KEY COLLATE NOCASE, tbl TEXT, fields TEXT, ftbl TEXT, ffields TEXT, cascade INT)"));
}

// Runs an internal statement with bound text and integer values.
void runBound(DatabaseState& db, const QString& sql, const QList<QVariant>& values)
{
    int rc = 0;
    sqlite3_stmt* stmt = db.connection->prepare(sql, &rc);
    if (!stmt)
        db.fail(rc, {DatabaseSource, StatementKind::Other, QString()});
    StatementScope scope(stmt);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        // QString values are bound as text and everything else as a 64-bit integer.
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is gone at the end of each
        // pass.
        if (v.typeId() == QMetaType::QString) {
            const QByteArray utf8 = v.toString().toUtf8();
            sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        }
    }
    // Only statements that return no rows are expected here: SQLITE_ROW counts as a failure as
    // well.
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        db.fail(rc, {DatabaseSource, StatementKind::Other, QString()});
}

void writeFieldMetadata(DatabaseState& db, const QString& table, const FieldDef& f, int ordinal)
{
    // OR REPLACE over the key (tbl, fld) lets rewriting a field's row update it in place.
    // `ordinal` records the field's position in the table.
    runBound(db, QStringLiteral("INSERT OR REPLACE INTO ") + meta::Fields
                     + QStringLiteral(" (tbl, fld, ord, type, size, autoinc, required, azl, vtext, dflt) VALUES (?,?,?,?,?,?,?,?,?,?)"),
             {table, f.name, ordinal, int(f.type), f.size, int(f.autoIncrement), int(f.required), int(f.allowZeroLength),
              f.validationText, f.defaultValue});
}

void writeIndexMetadata(DatabaseState& db, const QString& table, const IndexDef& ix)
{
    runBound(db, QStringLiteral("INSERT OR REPLACE INTO ") + meta::Indexes
                     + QStringLiteral(" (tbl, name, fields, isprimary, isunique, cond) VALUES (?,?,?,?,?,?)"),
             {table, ix.name, ix.fields.join(QLatin1Char(';')), int(ix.primary), int(ix.unique || ix.primary), ix.where});
}

void createIndexes(DatabaseState& db, const TableDef& t)
{
    // A primary index is skipped only when it already is SQLite's own key.
    for (const IndexDef& ix : t.indexes)
        if (!ix.primary || !primaryIsSqliteKey(t, ix))
            run(db, indexSql(t, ix), t.name);
}

void createTriggers(DatabaseState& db, const TableDef& t)
{
    for (const QString& sql : normalizingTriggers(t))
        run(db, sql, t.name);
}

DatabaseState& structureState(const std::shared_ptr<DatabaseState>& st)
{
    // Error 91 when there is no database object.
    if (!st)
        throw vb::VbError(91, DatabaseSource, QStringLiteral("Object variable or With block variable not set"));
    st->requireOpen(DatabaseSource);
    // A structure change needs the database open, writable and opened exclusively, with no
    // transaction of the caller's pending, because inTransaction starts its own.
    if (st->readOnly)
        raise(err::ReadOnly, DatabaseSource);
    if (!st->exclusive)
        raise(err::ExclusiveNeeded, DatabaseSource, {QFileInfo(st->name).fileName()});
    if (st->transactionLevel > 0)
        raise(err::InvalidOperation, DatabaseSource);
    return *st;
}

// Runs `change` in one transaction; on any failure nothing of it stays.
template <class Fn>
void inTransaction(DatabaseState& db, bool foreignKeysOff, Fn change)
{
    if (foreignKeysOff)
        run(db, QStringLiteral("PRAGMA foreign_keys=OFF"));
    // IMMEDIATE takes the write lock at once, so the change cannot stall halfway for another
    // writer.
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        change();
        run(db, QStringLiteral("COMMIT"));
    } catch (...) {
        // The rollback uses exec directly, not run, so a failing rollback does not replace the
        // error being rethrown.
        db.connection->exec(QStringLiteral("ROLLBACK"));
        if (foreignKeysOff)
            db.connection->exec(QStringLiteral("PRAGMA foreign_keys=ON"));
        // structureChanged is called on the failure path too, as after a commit, whether the
        // change stayed or not.
        db.structureChanged();
        throw;
    }
    if (foreignKeysOff)
        run(db, QStringLiteral("PRAGMA foreign_keys=ON"));
    db.structureChanged();
}

// Makes `table` anew from `def` and `relations`, copying every row of the fields both
// have. Rows that a new relation refuses fail the rebuild with 3201.
void rebuild(DatabaseState& db, const TableDef& def, const std::vector<RelationDef>& relations)
{
    // The old definition is looked up before the drop. Only fields both definitions have are
    // copied; a new field gets its default or Null. A new Required field without a default makes
    // the copy fail on any existing row, and the whole change rolls back.
    const TableDef* old = db.schema.table(def.name);
    QStringList common;
    for (const FieldDef& f : def.fields)
        if (old && old->field(f.name))
            common << q(f.name);
    // Every caller has foreign keys off here, so neither the copy nor the drop is stopped by
    // relations. Violations are looked for once, at the end.
    run(db, createTableSql(def, RebuildName, relations), def.name);
    if (!common.isEmpty())
        run(db, QStringLiteral("INSERT INTO ") + q(RebuildName) + QStringLiteral(" (") + common.join(QStringLiteral(", "))
                    + QStringLiteral(") SELECT ") + common.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + q(def.name),
            def.name);
    run(db, QStringLiteral("DROP TABLE ") + q(def.name), def.name);
    run(db, QStringLiteral("ALTER TABLE ") + q(RebuildName) + QStringLiteral(" RENAME TO ") + q(def.name), def.name);
    // The indexes and triggers went with the dropped table and are made again on the renamed one.
    createIndexes(db, def);
    createTriggers(db, def);
    int rc = 0;
    sqlite3_stmt* check = db.connection->prepare(QStringLiteral("SELECT \"parent\" FROM pragma_foreign_key_check(?)"), &rc);
    if (!check)
        db.fail(rc, {DatabaseSource, StatementKind::Other, def.name});
    StatementScope scope(check);
    const QByteArray name = def.name.toUtf8();
    sqlite3_bind_text(check, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(check) == SQLITE_ROW)
        raise(err::RelatedRecordRequired, DatabaseSource,
              {QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)))});
}

} // namespace

void Database::createTable(const TableDef& table)
{
    DatabaseState& db = structureState(m_state);
    // The name is looked up in the loaded schema, so a table that exists only in SQLite but has no
    // metadata is not detected here.
    if (db.schema.table(table.name))
        raise(err::TableExists, DatabaseSource, {table.name});
    // Foreign keys stay on: the new table is empty, and SQLite checks the table's FOREIGN KEY
    // clauses only when rows are written.
    inTransaction(db, false, [&] {
        ensureMetadataTables(db);
        run(db, createTableSql(table, table.name, db.schema.relations()), table.name);
        int ordinal = 0;
        for (const FieldDef& f : table.fields)
            writeFieldMetadata(db, table.name, f, ordinal++);
        for (const IndexDef& ix : table.indexes)
            writeIndexMetadata(db, table.name, ix);
        createIndexes(db, table);
        createTriggers(db, table);
    });
}

// Adds one field, in place with ALTER TABLE when SQLite allows it, otherwise by rebuilding the
// table.
void Database::addField(const QString& tableName, const FieldDef& field)
{
    DatabaseState& db = structureState(m_state);
    const TableDef* existing = db.schema.table(tableName);
    if (!existing)
        raise(err::ItemNotFound, DatabaseSource);
    if (existing->field(field.name))
        raise(err::ObjectExists, DatabaseSource);
    TableDef def = *existing;
    def.fields.push_back(field);
    // SQLite's ADD COLUMN cannot add a PRIMARY KEY column or a NOT NULL column without a default.
    // An AutoNumber field, or a Required field with no default, therefore forces a rebuild.
    const bool inPlace = !field.autoIncrement && (!field.required || !field.defaultValue.trimmed().isEmpty());
    inTransaction(db, !inPlace, [&] {
        ensureMetadataTables(db);
        int ordinal = 0;
        for (const FieldDef& f : def.fields)
            writeFieldMetadata(db, def.name, f, ordinal++); // also tables made before the metadata existed
        for (const IndexDef& ix : def.indexes)
            writeIndexMetadata(db, def.name, ix);
        if (inPlace) {
            run(db, QStringLiteral("ALTER TABLE ") + q(def.name) + QStringLiteral(" ADD COLUMN ") + columnDefinition(field, false),
                def.name);
            // The triggers are made again because their condition lists every Yes/No and Currency
            // field, the new one included.
            dropTriggers(db, def);
            createTriggers(db, def);
        } else {
            // rebuild reads the old definition from db.schema, which still lacks the field, so the
            // field counts as new and is not copied.
            rebuild(db, def, db.schema.relations());
        }
    });
}

void Database::createIndex(const QString& tableName, const IndexDef& index)
{
    DatabaseState& db = structureState(m_state);
    const TableDef* existing = db.schema.table(tableName);
    if (!existing)
        raise(err::ItemNotFound, DatabaseSource);
    // A second primary index is refused when the table already has a primary key.
    if (existing->index(index.name) || (index.primary && !existing->primaryKey().isEmpty()))
        raise(err::ObjectExists, DatabaseSource);
    // Each field, with a leading "-" stripped, must exist in the table.
    for (const QString& f : index.fields)
        if (!existing->field(f.startsWith(QLatin1Char('-')) ? f.mid(1) : f))
            raise(err::ItemNotFound, DatabaseSource);
    TableDef def = *existing;
    def.indexes.push_back(index);
    // A primary index that becomes SQLite's own key needs the table made again with that PRIMARY
    // KEY. Every other index is just a CREATE INDEX.
    const bool inPlace = !index.primary || !primaryIsSqliteKey(def, index);
    inTransaction(db, !inPlace, [&] {
        ensureMetadataTables(db);
        writeIndexMetadata(db, def.name, index);
        if (inPlace) {
            run(db, indexSql(def, index), def.name);
        } else {
            // Field metadata is written again before the rebuild, since the primary key turns its
            // columns NOT NULL in columnDefinition.
            int ordinal = 0;
            for (const FieldDef& f : def.fields)
                writeFieldMetadata(db, def.name, f, ordinal++);
            rebuild(db, def, db.schema.relations());
        }
    });
}

void Database::deleteIndex(const QString& tableName, const QString& indexName)
{
    DatabaseState& db = structureState(m_state);
    const TableDef* existing = db.schema.table(tableName);
    const IndexDef* index = existing ? existing->index(indexName) : nullptr;
    // The primary index cannot be deleted; trying reports it as not found.
    if (!index || index->primary)
        raise(err::ItemNotFound, DatabaseSource);
    const QString table = existing->name;
    const QString name = index->name;
    inTransaction(db, false, [&] {
        ensureMetadataTables(db);
        // IF EXISTS lets the metadata row be removed even when the SQLite index is missing.
        run(db, QStringLiteral("DROP INDEX IF EXISTS ") + q(QStringLiteral("zz_ix_") + table + QLatin1Char('_') + name),
            table);
        runBound(db, QStringLiteral("DELETE FROM ") + meta::Indexes + QStringLiteral(" WHERE tbl = ? AND name = ?"),
                 {table, name});
    });
}

void Database::createRelation(const RelationDef& relation)
{
    DatabaseState& db = structureState(m_state);
    // Relation names are compared without case.
    for (const RelationDef& r : db.schema.relations())
        if (r.name.compare(relation.name, Qt::CaseInsensitive) == 0)
            raise(err::ObjectExists, DatabaseSource);
    const TableDef* parent = db.schema.table(relation.table);
    const TableDef* child = db.schema.table(relation.foreignTable);
    // Both tables must exist, and the two field lists must be non-empty and the same length.
    // Fields are paired by position.
    if (!parent || !child || relation.fields.isEmpty() || relation.fields.size() != relation.foreignFields.size())
        raise(err::ItemNotFound, DatabaseSource);
    for (const QString& f : relation.foreignFields)
        if (!child->field(f))
            raise(err::ItemNotFound, DatabaseSource);
    // The referenced fields must carry a unique index, as Jet requires (and SQLite needs).
    auto sameFields = [&](const QStringList& fields) {
        if (fields.size() != relation.fields.size())
            return false;
        for (const QString& f : fields)
            if (!relation.fields.contains(f.startsWith(QLatin1Char('-')) ? f.mid(1) : f, Qt::CaseInsensitive))
                return false;
        return true;
    };
    bool unique = false;
    // Any primary or unique index of the parent on exactly those fields satisfies the check.
    for (const IndexDef& ix : parent->indexes)
        unique = unique || ((ix.primary || ix.unique) && sameFields(ix.fields));
    if (!unique)
        raise(err::RelationWithoutIndex, DatabaseSource);
    TableDef def = *child;
    // Foreign keys are off because the child table is rebuilt. Rows the new relation refuses are
    // caught by rebuild's foreign_key_check.
    inTransaction(db, true, [&] {
        ensureMetadataTables(db);
        // Plain INSERT: a relation name already stored fails with a unique-key error, in addition
        // to the earlier name check.
        runBound(db, QStringLiteral("INSERT INTO ") + meta::Relations
                         + QStringLiteral(" (name, tbl, fields, ftbl, ffields, cascade) VALUES (?,?,?,?,?,?)"),
                 {relation.name, parent->name, relation.fields.join(QLatin1Char(';')), child->name,
                  relation.foreignFields.join(QLatin1Char(';')), int(relation.cascadeDelete)});
        int ordinal = 0;
        for (const FieldDef& f : def.fields)
            writeFieldMetadata(db, def.name, f, ordinal++);
        for (const IndexDef& ix : def.indexes)
            writeIndexMetadata(db, def.name, ix);
        // The in-memory schema does not yet hold the new relation, so it is added to the list the
        // child is rebuilt with.
        std::vector<RelationDef> relations = db.schema.relations();
        relations.push_back(relation);
        rebuild(db, def, relations);
    });
}

} // namespace dao

namespace dao {

// Returns, without running it, the SQL for each index and normalizing trigger that the metadata
// calls for but sqlite_master lacks. Tables that are missing entirely are skipped.
QStringList missingStructureObjects(Connection& c)
{
    Schema schema;
    schema.load(c);
    QStringList present;
    int rc = 0;
    // Names are lowercased on both sides, so the comparison ignores case. A failed prepare leaves
    // the list empty and every object counts as missing.
    if (sqlite3_stmt* stmt = c.prepare(QStringLiteral("SELECT lower(name) FROM sqlite_master"), &rc)) {
        StatementScope scope(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            present << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    const auto missing = [&](const QString& name) { return !present.contains(name.toLower()); };
    QStringList sql;
    for (const QString& name : schema.tableNames()) {
        const TableDef& t = *schema.table(name);
        if (missing(t.name))
            continue; // the table itself is gone: the creator makes it whole
        for (const IndexDef& ix : t.indexes)
            if ((!ix.primary || !primaryIsSqliteKey(t, ix))
                && missing(QStringLiteral("zz_ix_") + t.name + QLatin1Char('_') + ix.name))
                sql << indexSql(t, ix);
        const QStringList triggers = normalizingTriggers(t); // on insert, then on update
        const QStringList events{QStringLiteral("insert"), QStringLiteral("update")};
        // The bound on both lists covers a table with no triggers, whose empty list adds nothing.
        for (qsizetype i = 0; i < triggers.size() && i < events.size(); ++i)
            if (missing(QStringLiteral("zz_norm_") + events.at(i) + QLatin1Char('_') + t.name))
                sql << triggers.at(i);
    }
    // Statements are in table order, each table's indexes before its triggers.
    return sql;
}

} // namespace dao
