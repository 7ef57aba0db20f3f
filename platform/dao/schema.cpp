// Reading the file's structure: SQLite's table list and declarations, refined by the Jet
// metadata (types, widths, rules, indexes, relations) the layer stores beside them.
#include "platform/dao/schema.h"

#include <sqlite3.h>

#include "platform/dao/connection.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"

namespace dao {

namespace {

// Runs a query and hands each row to `row`; a missing metadata table reads as no rows.
template <class Fn>
void forEachRow(Connection& c, const QString& sql, const QStringList& params, Fn row)
{
    // A failed prepare leaves the reason in rc, and its low byte is the primary result code. Plain
    // SQLITE_ERROR (a missing table, for instance) is taken as no rows. Busy becomes TableLocked
    // and anything else CannotOpen, with the connection's message attached.
    int rc = 0;
    sqlite3_stmt* stmt = c.prepare(sql, &rc);
    if (!stmt) {
        if ((rc & 0xff) == SQLITE_ERROR)
            return; // the metadata table does not exist (a file made elsewhere)
        raise((rc & 0xff) == SQLITE_BUSY ? err::TableLocked : err::CannotOpen, detail::DatabaseSource, {c.lastMessage()});
    }
    StatementScope scope(stmt);
    // Parameters bind as text at 1-based positions. SQLITE_TRANSIENT makes SQLite copy the bytes,
    // so the temporary UTF-8 buffer can be dropped at the end of each iteration.
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray utf8 = params.at(i).toUtf8();
        sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        row(stmt);
    // The loop stops at DONE or at the first failure. A failure during stepping raises the same
    // errors as a failed prepare, after the rows already handed to `row`.
    if (rc != SQLITE_DONE)
        raise((rc & 0xff) == SQLITE_BUSY ? err::TableLocked : err::CannotOpen, detail::DatabaseSource, {c.lastMessage()});
}

// Mirrors SQLite's affinity tests, and the order of the tests decides the type. "BIGINT" gives
// Long, "VARCHAR(50)" gives Text, "DATETIME" gives Date, an empty declaration gives LongBinary,
// and "NUMERIC" falls through to Double.
DataType typeFromDeclaration(const QString& declared)
{
    const QString d = declared.toUpper();
    if (d.contains(QLatin1String("INT")))
        return DataType::Long;
    if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("TEXT")) || d.contains(QLatin1String("CLOB")))
        return DataType::Text;
    if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) || d.contains(QLatin1String("DOUB")))
        return DataType::Double;
    if (d.contains(QLatin1String("DATE")) || d.contains(QLatin1String("TIME")))
        return DataType::Date;
    if (d.isEmpty() || d.contains(QLatin1String("BLOB")))
        return DataType::LongBinary;
    return DataType::Double;
}

} // namespace

void Schema::load(Connection& c)
{
    // Clearing first lets load run again on the same Schema without keeping or duplicating earlier
    // tables and relations.
    m_tables.clear();
    m_byName.clear();
    m_relations.clear();
    // ESCAPE '!' makes the underscore literal, so only names starting "sqlite_" or "zz_meta_" are
    // skipped, not names like "sqliteX". Sorting by name fixes the order of tableNames().
    forEachRow(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                                 "AND name NOT LIKE 'zz!_meta!_%' ESCAPE '!' ORDER BY name"),
               {}, [&](sqlite3_stmt* s) {
                   TableDef t;
                   t.name = columnText(s, 0);
                   // The index is taken before push_back, so it is the new table's position. The
                   // lower-case key lets every lookup ignore case.
                   m_byName.insert(t.name.toLower(), qsizetype(m_tables.size()));
                   m_tables.push_back(std::move(t));
               });
    for (TableDef& t : m_tables) {
        QStringList sqlitePk;
        forEachRow(c, QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?) ORDER BY cid"), {t.name},
                   [&](sqlite3_stmt* s) {
                       FieldDef f;
                       f.name = columnText(s, 0);
                       f.type = typeFromDeclaration(columnText(s, 1));
                       // These are defaults for a table without metadata: Text gets width 255, and
                       // other types get 0.
                       f.size = f.type == DataType::Text ? 255 : 0;
                       f.required = sqlite3_column_int(s, 2) != 0;
                       f.allowZeroLength = f.type == DataType::Text;
                       if (sqlite3_column_int(s, 3) > 0)
                           sqlitePk << f.name;
                       t.fields.push_back(f);
                   });
        // A key declared in SQLite becomes a primary, unique index named PrimaryKey. The stored
        // metadata may replace it below.
        if (!sqlitePk.isEmpty())
            t.indexes.push_back(IndexDef{QStringLiteral("PrimaryKey"), sqlitePk, true, true});
    }
    forEachRow(c, QStringLiteral("SELECT tbl, fld, type, size, autoinc, required, azl, vtext, dflt FROM ") + meta::Fields, {},
               [&](sqlite3_stmt* s) {
                   auto it = m_byName.constFind(columnText(s, 0).toLower());
                   if (it == m_byName.constEnd())
                       return;
                   TableDef& t = m_tables[*it];
                   for (FieldDef& f : t.fields) {
                       if (f.name.compare(columnText(s, 1), Qt::CaseInsensitive) != 0)
                           continue;
                       f.type = DataType(sqlite3_column_int(s, 2));
                       f.size = sqlite3_column_int(s, 3);
                       f.autoIncrement = sqlite3_column_int(s, 4) != 0;
                       f.required = sqlite3_column_int(s, 5) != 0;
                       f.allowZeroLength = sqlite3_column_int(s, 6) != 0;
                       f.validationText = columnText(s, 7);
                       f.defaultValue = columnText(s, 8);
                   }
               });
    forEachRow(c, QStringLiteral("SELECT tbl, name, fields, isprimary, isunique FROM ") + meta::Indexes, {},
               [&](sqlite3_stmt* s) {
                   auto it = m_byName.constFind(columnText(s, 0).toLower());
                   if (it == m_byName.constEnd())
                       return;
                   TableDef& t = m_tables[*it];
                   // Field lists are stored ';'-separated, and empty parts are dropped, so "a;;b"
                   // gives [a, b].
                   IndexDef ix{columnText(s, 1), columnText(s, 2).split(QLatin1Char(';'), Qt::SkipEmptyParts),
                               sqlite3_column_int(s, 3) != 0, sqlite3_column_int(s, 4) != 0};
                   // The primary key read from SQLite is replaced by the stored one.
                   if (ix.primary)
                       std::erase_if(t.indexes, [](const IndexDef& i) { return i.primary; });
                   t.indexes.push_back(ix);
               });
    forEachRow(c, QStringLiteral("SELECT name, tbl, fields, ftbl, ffields, cascade FROM ") + meta::Relations, {},
               [&](sqlite3_stmt* s) {
                   // Relations are kept as stored, without checking that their tables exist.
                   m_relations.push_back(RelationDef{columnText(s, 0), columnText(s, 1),
                                                     columnText(s, 2).split(QLatin1Char(';'), Qt::SkipEmptyParts),
                                                     columnText(s, 3),
                                                     columnText(s, 4).split(QLatin1Char(';'), Qt::SkipEmptyParts),
                                                     sqlite3_column_int(s, 5) != 0});
               });
}

QStringList Schema::tableNames() const
{
    QStringList names;
    for (const TableDef& t : m_tables)
        names << t.name;
    return names;
}

const TableDef* Schema::table(const QString& name) const
{
    auto it = m_byName.constFind(name.toLower());
    // The pointer stays valid until the next load clears m_tables.
    return it == m_byName.constEnd() ? nullptr : &m_tables[*it];
}

const FieldDef* Schema::field(const QString& tableName, const QString& fieldName) const
{
    const TableDef* t = table(tableName);
    return t ? t->field(fieldName) : nullptr;
}

bool Schema::isKeyField(const QString& tableName, const QString& fieldName) const
{
    const TableDef* t = table(tableName);
    // The comparison ignores case, so "ID" matches a key field named "Id". A missing table gives
    // false.
    return t && t->primaryKey().contains(fieldName, Qt::CaseInsensitive);
}

QString quoteIdentifier(const QString& name)
{
    // Embedded quotes are doubled: a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace dao
