// Consistency of the schema definition: keys, indexes and relations must name columns that
// exist, with matching types, and the rules the writers rely on (required keys, no relation
// where a writer stores 0 for "none" or deletes parents first) must hold.
#include "app/schema/schema.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using dao::DataType;

const dao::FieldDef* findField(const dao::TableDef& t, const QString& name)
{
    for (const dao::FieldDef& f : t.fields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

QString bare(QString field)
{
    return field.startsWith('-') ? field.mid(1) : field;
}

QStringList allCodes()
{
    return {"MG", "FA", "SP", "ZM"};
}

TEST(Schema, TablesColumnsAndIndexesAreWellFormed)
{
    QSet<QString> tableNames;
    for (const dao::TableDef& t : zz::allSchemaTables()) {
        QSet<QString> indexNames;
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_FALSE(tableNames.contains(t.name.toLower())) << "table defined twice";
        tableNames.insert(t.name.toLower());

        QSet<QString> columns;
        for (const dao::FieldDef& f : t.fields) {
            SCOPED_TRACE(f.name.toStdString());
            EXPECT_FALSE(columns.contains(f.name.toLower())) << "column defined twice";
            columns.insert(f.name.toLower());
            if (f.type == DataType::Text) {
                EXPECT_GE(f.size, 1);
                EXPECT_LE(f.size, 255);
            } else {
                EXPECT_EQ(f.size, 0);
            }
            if (f.autoIncrement) {
                EXPECT_EQ(f.type, DataType::Long);
            }
            if (f.required) {
                EXPECT_FALSE(f.allowZeroLength);
            }
        }

        int primaries = 0;
        for (const dao::IndexDef& ix : t.indexes) {
            SCOPED_TRACE(ix.name.toStdString());
            EXPECT_FALSE(indexNames.contains(ix.name.toLower())) << "index name used twice";
            indexNames.insert(ix.name.toLower());
            EXPECT_FALSE(ix.fields.isEmpty());
            for (const QString& field : ix.fields)
                EXPECT_NE(findField(t, bare(field)), nullptr) << field.toStdString();
            if (!ix.primary)
                continue;
            ++primaries;
            EXPECT_TRUE(ix.unique);
            for (const QString& field : ix.fields) {
                const dao::FieldDef* f = findField(t, bare(field));
                ASSERT_NE(f, nullptr);
                if (!f->autoIncrement) {
                    EXPECT_TRUE(f->required) << "key column " << field.toStdString() << " not required";
                }
            }
        }
        EXPECT_EQ(primaries, 1) << "every table has one primary key";
    }
}

TEST(Schema, RelationsJoinExistingKeysOfTheSameType)
{
    const std::vector<dao::RelationDef> relations = zz::schemaRelations(allCodes());
    ASSERT_FALSE(relations.empty());
    QSet<QString> names;
    for (const dao::RelationDef& r : relations) {
        SCOPED_TRACE(r.name.toStdString());
        EXPECT_FALSE(names.contains(r.name.toLower()));
        names.insert(r.name.toLower());
        const dao::TableDef* parent = zz::schemaTable(r.table);
        const dao::TableDef* child = zz::schemaTable(r.foreignTable);
        ASSERT_NE(parent, nullptr);
        ASSERT_NE(child, nullptr);
        ASSERT_EQ(r.fields.size(), r.foreignFields.size());

        // the referenced columns are the parent's whole primary key
        QStringList key;
        for (const dao::IndexDef& ix : parent->indexes) {
            if (ix.primary)
                key = ix.fields;
        }
        EXPECT_EQ(key.join(',').toLower(), r.fields.join(',').toLower());

        for (qsizetype i = 0; i < r.fields.size(); ++i) {
            const dao::FieldDef* pf = findField(*parent, r.fields[i]);
            const dao::FieldDef* cf = findField(*child, r.foreignFields[i]);
            ASSERT_NE(pf, nullptr);
            ASSERT_NE(cf, nullptr);
            EXPECT_EQ(pf->type, cf->type) << cf->name.toStdString();
            EXPECT_EQ(pf->size, cf->size) << cf->name.toStdString();
            EXPECT_FALSE(cf->autoIncrement);
        }
    }
}

// Columns whose writers store 0 or a value of another table for "none", and tables deleted
// in an order that a relation would refuse.
TEST(Schema, NoRelationWhereWritersWouldBeRefused)
{
    const QStringList excludedColumns = {"Indoso", "Indwks", "Indgrb", "Indusk"};
    for (const dao::RelationDef& r : zz::schemaRelations(allCodes())) {
        SCOPED_TRACE(r.name.toStdString());
        const bool parentWarehouse = r.table.startsWith("mg", Qt::CaseInsensitive)
                                     || r.table.compare("swrmg", Qt::CaseInsensitive) == 0;
        EXPECT_FALSE(parentWarehouse && r.foreignTable.startsWith("mg", Qt::CaseInsensitive));
        for (const QString& f : r.foreignFields) {
            for (const QString& excluded : excludedColumns)
                EXPECT_NE(f.compare(excluded, Qt::CaseInsensitive), 0);
            EXPECT_FALSE(r.foreignTable.compare("mgdok", Qt::CaseInsensitive) == 0
                         && f.compare("Indkon", Qt::CaseInsensitive) == 0);
            EXPECT_FALSE(r.foreignTable.compare("mgrem", Qt::CaseInsensitive) == 0
                         && f.compare("Indjed", Qt::CaseInsensitive) == 0);
        }
        EXPECT_NE(r.foreignTable.compare("dbupr", Qt::CaseInsensitive), 0);
        // only contact persons follow their parent
        EXPECT_EQ(r.cascadeDelete, r.foreignTable.compare("swpko", Qt::CaseInsensitive) == 0);
    }
}

TEST(Schema, ProgramsSelectTheirTables)
{
    struct Case {
        QStringList programs;
        QStringList present;
        QStringList absent;
    };
    const std::vector<Case> cases = {
        {{}, {"dbprg", "dboso", "dbfir", "swgrb", "swusk", "swkon", "swpko"}, {"mgdok", "swrmg", "fadok", "zmdok"}},
        {{"MG"}, {"dbprg", "swrmg", "mgdok", "mgpoz", "mgkar", "mgrea", "mgrem"}, {"fadok", "swrsp", "zmdok"}},
        {{"mg", "FA"}, {"mgdok", "fadok", "fapoz", "swrsp"}, {"zmdok", "swrzm"}},
        {{"SP"}, {"fadok", "fapoz", "swrsp", "swgrb"}, {"mgdok", "zmpoz"}},
        {{"ZM"}, {"zmdok", "zmpoz", "swrzm", "swspd", "swstz"}, {"mgkar", "fadok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programs.join(',').toStdString());
        const std::vector<dao::TableDef> tables = zz::schemaTables(c.programs);
        auto has = [&](const QString& name) {
            return std::any_of(tables.begin(), tables.end(),
                               [&](const dao::TableDef& t) { return t.name == name; });
        };
        for (const QString& name : c.present)
            EXPECT_TRUE(has(name)) << name.toStdString();
        for (const QString& name : c.absent)
            EXPECT_FALSE(has(name)) << name.toStdString();
        // relations never point outside the chosen tables
        for (const dao::RelationDef& r : zz::schemaRelations(c.programs)) {
            EXPECT_TRUE(has(r.table));
            EXPECT_TRUE(has(r.foreignTable));
        }
    }
    // "FA" and "SP" share their tables: asked together they come once
    EXPECT_EQ(zz::schemaTables({"FA", "SP"}).size(), zz::schemaTables({"FA"}).size());
}

TEST(Schema, HotPathIndexesExist)
{
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"mgkar", {"Indrmg", "Indpro", "Data", "Kolejnosc"}},
        {"mgpoz", {"Indrmg", "ZInddok", "ZNumer", "ZPozycja"}},
        {"mgpoz", {"Indrmg", "Indpro", "Data"}},
        {"mgdok", {"Indrmg", "Data"}},
        {"mgrem", {"Indrmg", "Indpro"}},
        // the line list of one month, in the order of the lines' key
        {"mgpoz", {"Indrmg", "Rok", "Miesiac", "Inddok", "Numer", "Pozycja"}},
        // the emptied lots a document's removal sweeps away (Ilosc = 0)
        {"mgkar", {"Indrmg"}},
        // the highest place of a lot, in stock or remembered by the issue lines of a lot used up
        {"mgkar", {"Kolejnosc"}},
        {"mgpoz", {"ZKolejnosc"}},
        // the product and contractor lists and pickers by name
        {"swpro", {"Nazwa"}},
        {"swkon", {"Nazwa"}},
    };
    for (const auto& [table, fields] : expected) {
        const dao::TableDef* t = zz::schemaTable(table);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(std::any_of(t->indexes.begin(), t->indexes.end(),
                                [&](const dao::IndexDef& ix) { return ix.fields == fields; }))
            << table.toStdString() << " (" << fields.join(", ").toStdString() << ")";
    }
}

TEST(Schema, TheConsistencyTestReadsItsGroupsOfLinesFromOneIndex)
{
    // The groups of lines by lot, date, product and price, with each line's direction and
    // quantity, are read from the index alone.
    const dao::TableDef* t = zz::schemaTable("mgpoz");
    ASSERT_NE(t, nullptr);
    const QStringList fields = {"Indrmg", "ZInddok", "ZNumer", "ZPozycja", "ZData",
                                "Indpro", "Cenazak", "Rodzaj", "Ilosc"};
    EXPECT_TRUE(std::any_of(t->indexes.begin(), t->indexes.end(),
                            [&](const dao::IndexDef& ix) { return ix.fields == fields; }));
}

TEST(Schema, ProgramRowsCarryTheProgramsVersion)
{
    ASSERT_NE(zz::schemaProgram("mg"), nullptr);
    EXPECT_EQ(zz::schemaProgram("MG")->name, "Zedezaz");
    EXPECT_EQ(zz::schemaProgram("MG")->version.major, 2);
    EXPECT_EQ(zz::schemaProgram("MG")->version.minor, 5);
    EXPECT_EQ(zz::schemaProgram("XX"), nullptr);
    // a users table with fewer than nine columns has no department: ours has them all
    EXPECT_EQ(zz::schemaTable("dboso")->fields.size(), 9u);
}

} // namespace
