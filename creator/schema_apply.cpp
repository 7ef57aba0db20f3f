// Compares the structure stored in a file with the schema and adds what is missing.
#include "creator/schema_apply.h"

#include <algorithm>

#include "app/schema/schema.h"
#include "platform/dao/database.h"

namespace creator {

namespace {

// Both lists must have the same length and match name by name in the same order, ignoring case.
// For example, {"A","B"} matches {"a","b"}, but {"B","A"} does not.
bool sameFields(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).compare(b.at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// The index of the table named as `wanted` is, or nullptr.
const dao::IndexDef* namedIndex(const dao::TableDef& table, const dao::IndexDef& wanted)
{
    // Returns the first index whose name matches, ignoring case. The pointer points into
    // table.indexes, so it stays valid only while `table` lives.
    for (const dao::IndexDef& ix : table.indexes) {
        if (ix.name.compare(wanted.name, Qt::CaseInsensitive) == 0)
            return &ix;
    }
    return nullptr;
}

bool hasIndex(const dao::TableDef& table, const dao::IndexDef& wanted)
{
    // An index counts as present when its name matches, ignoring case. It also counts when, under
    // another name, it has the same fields in the same order, the same primary flag and an
    // identical where text.
    return std::any_of(table.indexes.begin(), table.indexes.end(), [&](const dao::IndexDef& ix) {
        return ix.name.compare(wanted.name, Qt::CaseInsensitive) == 0
               || (sameFields(ix.fields, wanted.fields) && ix.primary == wanted.primary && ix.where == wanted.where);
    });
}

bool hasRelation(const std::vector<dao::RelationDef>& relations, const dao::RelationDef& wanted)
{
    // Relation names are never compared. Two relations with the same tables and field lists count
    // as one, whatever each is called.
    return std::any_of(relations.begin(), relations.end(), [&](const dao::RelationDef& r) {
        return r.table.compare(wanted.table, Qt::CaseInsensitive) == 0
               && r.foreignTable.compare(wanted.foreignTable, Qt::CaseInsensitive) == 0
               && sameFields(r.fields, wanted.fields) && sameFields(r.foreignFields, wanted.foreignFields);
    });
}

// Runs the fills of the columns `added` ("table.field", as the schema spells them).
void fillAddedColumns(dao::Database& db, const QStringList& added)
{
    // Fills run in the schema's order, and only for columns listed in `added`. A fill whose column
    // already existed before this run is skipped, so rows of an upgraded file are not refilled.
    for (const zz::ColumnFill& fill : zz::schemaColumnFills()) {
        if (added.contains(fill.table + QLatin1Char('.') + fill.field, Qt::CaseInsensitive))
            db.Execute(fill.statement, dao::dbFailOnError);
    }
}

} // namespace

QStringList applySchema(dao::Database& db, const QStringList& programs, bool planOnly)
{
    QStringList changes;
    const std::vector<dao::TableDef> tables = zz::schemaTables(programs);
    // Tables and columns first, then what fills the columns added to the rows already there,
    // and only then the indexes, so that a fill does not keep an index up to date row by row.
    QStringList created;
    QStringList added;
    for (const dao::TableDef& table : tables) {
        // A table created here goes into `created`, and the index pass below skips it. Only one
        // line, for the table itself, is reported for it, even in planOnly mode.
        if (!db.hasTable(table.name)) {
            if (!planOnly)
                db.createTable(table);
            created << table.name;
            changes << QStringLiteral("Dodano tabelę %1").arg(table.name);
            continue;
        }
        // Fields are matched by name alone. A field that exists with another type or size is left
        // as it is; schemaDifferences reports it.
        const dao::TableDef stored = db.TableDefs(table.name);
        for (const dao::FieldDef& field : table.fields) {
            if (stored.field(field.name))
                continue;
            if (!planOnly)
                db.addField(table.name, field);
            // `added` is also filled in planOnly mode, where it only feeds the plan, because
            // fillAddedColumns is then skipped.
            added << table.name + QLatin1Char('.') + field.name;
            changes << QStringLiteral("Dodano pole %1.%2").arg(table.name, field.name);
        }
    }
    if (!planOnly)
        fillAddedColumns(db, added);
    for (const dao::TableDef& table : tables) {
        if (created.contains(table.name))
            continue;
        // read again: an added AutoNumber field may have become the key
        const dao::TableDef stored = db.TableDefs(table.name);
        for (const dao::IndexDef& index : table.indexes) {
            // An index of the schema's name over other fields (the schema changed it) is made
            // again as the schema has it: an index holds no rows of its own.
            const dao::IndexDef* named = index.primary ? nullptr : namedIndex(stored, index);
            // If the named index has other fields, or another where text, it is deleted and
            // created again. For example, if the schema's IX covers (Nazwa) and the stored IX
            // covers (Symbol), the result is one "Zmieniono indeks" line. The primary flag is not
            // compared here.
            if (named && !(sameFields(named->fields, index.fields) && named->where == index.where)) {
                if (!planOnly) {
                    db.deleteIndex(table.name, named->name);
                    db.createIndex(table.name, index);
                }
                changes << QStringLiteral("Zmieniono indeks %1.%2").arg(table.name, index.name);
                continue;
            }
            // a table keeps the primary key it has; one without gets the schema's
            if (index.primary ? !stored.primaryKey().isEmpty() : hasIndex(stored, index))
                continue;
            if (!planOnly)
                db.createIndex(table.name, index);
            changes << QStringLiteral("Dodano indeks %1.%2").arg(table.name, index.name);
        }
    }
    // The stored relations are read once, before any relation of this loop is created.
    const std::vector<dao::RelationDef> stored = db.Relations();
    for (const dao::RelationDef& relation : zz::schemaRelations(programs)) {
        if (hasRelation(stored, relation))
            continue;
        if (!planOnly)
            db.createRelation(relation);
        changes << QStringLiteral("Dodano relację %1").arg(relation.name);
    }
    // In planOnly mode the lines are the ones a real run would give, but nothing is written.
    return changes;
}

QStringList schemaDifferences(dao::Database& db, const QStringList& programs)
{
    QStringList differences;
    // Only tables and fields present both in the schema and in the file are compared; anything
    // missing is applySchema's to add.
    for (const dao::TableDef& table : zz::schemaTables(programs)) {
        if (!db.hasTable(table.name))
            continue;
        const dao::TableDef stored = db.TableDefs(table.name);
        for (const dao::FieldDef& wanted : table.fields) {
            const dao::FieldDef* have = stored.field(wanted.name);
            if (!have)
                continue;
            // Five properties are compared, but the message shows only the type and the size. A
            // line caused by the autoIncrement, required or allowZeroLength rules can therefore
            // show equal numbers on both sides.
            if (have->type != wanted.type || have->size != wanted.size
                || have->autoIncrement != wanted.autoIncrement || have->required != wanted.required
                || have->allowZeroLength != wanted.allowZeroLength) {
                differences << QStringLiteral("Pole %1.%2 ma inny typ, rozmiar lub właściwości niż we wzorcu "
                                              "(typ %3, rozmiar %4; wzorzec: typ %5, rozmiar %6)")
                                   .arg(table.name, wanted.name)
                                   .arg(int(have->type)).arg(have->size)
                                   .arg(int(wanted.type)).arg(wanted.size);
            }
        }
    }
    return differences;
}

QStringList programsInDatabase(dao::Database& db)
{
    QStringList codes;
    // Null codes are skipped. There is no ORDER BY, so the codes come in whatever order the
    // recordset delivers them.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Indprg FROM dbprg"), dao::RecordsetType::Snapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const vb::Variant code = rs.value(QStringLiteral("Indprg"));
        if (!code.isNull())
            codes << code.toString();
    }
    rs.Close();
    return codes;
}

std::optional<std::pair<int, int>> storedVersion(dao::Database& db, const QString& code)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT VerMajor, VerMinor FROM dbprg WHERE Indprg = ?"),
                                         dao::RecordsetType::Snapshot, 0, {code});
    // Without a matching row the result is nullopt. If several rows match, only the first one read
    // is used.
    if (rs.Eof()) {
        rs.Close();
        return std::nullopt;
    }
    const vb::Variant major = rs.value(QStringLiteral("VerMajor"));
    const vb::Variant minor = rs.value(QStringLiteral("VerMinor"));
    rs.Close();
    // Null numbers become 0, so a row with both numbers empty reads as (0,0). That compares below
    // every version except 0.0 itself.
    return std::pair<int, int>{major.isNull() ? 0 : major.toLong(), minor.isNull() ? 0 : minor.toLong()};
}

QStringList writeVersionRows(dao::Database& db, const QStringList& programs, bool planOnly)
{
    QStringList changes;
    for (const QString& code : programs) {
        const zz::SchemaProgram* program = zz::schemaProgram(code);
        // A code the schema does not know is skipped and produces no line.
        if (!program)
            continue;
        const auto major = std::int32_t(program->version.major);
        const auto minor = std::int32_t(program->version.minor);
        // The row is looked up by the schema's program->code, not by the spelling passed in
        // `programs`.
        const std::optional<std::pair<int, int>> version = storedVersion(db, program->code);
        if (!version) {
            if (!planOnly)
                db.Execute(QStringLiteral("INSERT INTO dbprg (Indprg, Nazwa, VerMajor, VerMinor) VALUES (?, ?, ?, ?)"),
                       dao::dbFailOnError, {program->code, program->name, major, minor});
            changes << QStringLiteral("Dodano wersję struktury %1 %2.%3").arg(program->code).arg(major).arg(minor);
            continue;
        }
        const std::pair<int, int> stored = *version;
        // Pairs compare major first, then minor. Against 2.5, a stored 1.9 or 2.4 is raised, while
        // 2.5 and 3.0 are kept.
        if (stored >= std::pair<int, int>{major, minor})
            continue; // as new as the schema, or newer: never lowered
        if (!planOnly)
            db.Execute(QStringLiteral("UPDATE dbprg SET VerMajor = ?, VerMinor = ? WHERE Indprg = ?"),
                   dao::dbFailOnError, {major, minor, program->code});
        changes << QStringLiteral("Zmieniono wersję struktury %1 z %2.%3 na %4.%5")
                       .arg(program->code).arg(stored.first).arg(stored.second).arg(major).arg(minor);
    }
    return changes;
}

} // namespace creator
