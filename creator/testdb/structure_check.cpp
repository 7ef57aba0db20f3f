// Compares a file's TableDefs and Relations with the schema definition.
#include "creator/testdb/structure_check.h"

#include <gtest/gtest.h>

#include "app/schema/schema.h"
#include "platform/dao/db_engine.h"

namespace zz::testing {

namespace {

// Converts to std::string so that gtest prints both texts when a comparison fails.
std::string s(const QString& text)
{
    return text.toStdString();
}

QString describe(const dao::FieldDef& f)
{
    // The type is printed as its integer value, and the field name keeps its case, unlike index
    // and relation names.
    return QStringLiteral("%1 type %2 size %3 auto %4 required %5 zero-length %6 validation '%7' default '%8'")
        .arg(f.name).arg(int(f.type)).arg(f.size).arg(f.autoIncrement).arg(f.required)
        .arg(f.allowZeroLength).arg(f.validationText, f.defaultValue);
}

QString describe(const dao::IndexDef& ix)
{
    // Names and field lists are lowered, so names that differ only in case compare equal.
    return QStringLiteral("%1 (%2) primary %3 unique %4 where '%5'")
        .arg(ix.name.toLower(), ix.fields.join(',').toLower()).arg(ix.primary).arg(ix.unique).arg(ix.where);
}

QString describe(const dao::RelationDef& r)
{
    return QStringLiteral("%1(%2) <- %3(%4) cascade %5")
        .arg(r.table.toLower(), r.fields.join(',').toLower(), r.foreignTable.toLower(),
             r.foreignFields.join(',').toLower())
        .arg(r.cascadeDelete);
}

void compareTable(const dao::TableDef& expected, const dao::TableDef& actual)
{
    // SCOPED_TRACE adds the table name to every failure reported below it.
    SCOPED_TRACE(s(expected.name));
    // by name: a column added to an older file comes last, as in Jet
    QStringList want, have;
    for (const dao::FieldDef& f : expected.fields)
        want << describe(f);
    for (const dao::FieldDef& f : actual.fields)
        have << describe(f);
    want.sort(Qt::CaseInsensitive);
    have.sort(Qt::CaseInsensitive);
    // Joining the sorted lists into one text makes a single failure show every differing column at
    // once.
    EXPECT_EQ(s(have.join(QLatin1Char('\n'))), s(want.join(QLatin1Char('\n'))));
    want.clear();
    have.clear();
    for (const dao::IndexDef& ix : expected.indexes)
        want << describe(ix);
    for (const dao::IndexDef& ix : actual.indexes)
        have << describe(ix);
    // This sort is case-sensitive, but each description already starts with the lowered name.
    want.sort();
    have.sort();
    EXPECT_EQ(s(have.join(QStringLiteral("; "))), s(want.join(QStringLiteral("; "))));
}

} // namespace

void expectSchemaStructure(const QString& path, const QStringList& programs, const QString& password)
{
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
    dao::Database db = ws.OpenDatabase(path, false, true, password);

    QStringList expectedNames, actualNames;
    for (const dao::TableDef& t : schemaTables(programs)) {
        expectedNames << t.name.toLower();
        // A table the file lacks is not compared here; its absence shows in the name comparison
        // below.
        if (db.hasTable(t.name))
            compareTable(t, db.TableDefs(t.name));
    }
    // The file's names are lowered like the expected ones, so only a missing or extra table makes
    // the two lists differ.
    for (const QString& name : db.tableNames())
        actualNames << name.toLower();
    expectedNames.sort();
    actualNames.sort();
    EXPECT_EQ(s(actualNames.join(',')), s(expectedNames.join(',')));

    QStringList want, have;
    for (const dao::RelationDef& r : schemaRelations(programs))
        want << describe(r);
    for (const dao::RelationDef& r : db.Relations())
        have << describe(r);
    want.sort();
    have.sort();
    // Relations are compared as one sorted text, independent of the order the file returns them
    // in.
    EXPECT_EQ(s(have.join(QStringLiteral("; "))), s(want.join(QStringLiteral("; "))));
    ws.Close();
}

} // namespace zz::testing
