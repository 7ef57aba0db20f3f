// Test support for the database layer: a temporary folder with a small database whose
// tables cover every Jet column type and rule, and the helpers the tests share.
// Included by the *_test.cpp files only.
#pragma once
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/dao/dao_error.h"
#include "platform/dao/db_engine.h"

// Table definitions below name only the members that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace dao::testing {

// Groups (AutoNumber key), contractors referring to groups, units with a text key.
inline std::vector<TableDef> sampleTables()
{
    TableDef groups{QStringLiteral("swgko"),
                    {{QStringLiteral("Indgko"), DataType::Long, 0, true},
                     {QStringLiteral("Nazwa"), DataType::Text, 20, false, true, false}},
                    {{QStringLiteral("PrimaryKey"), {QStringLiteral("Indgko")}, true, true}}};
    FieldDef name{QStringLiteral("Nazwa"), DataType::Text, 40, false, true, false, QStringLiteral("Nazwa kontrahenta")};
    TableDef contractors{QStringLiteral("swkon"),
                         {{QStringLiteral("Indkon"), DataType::Long, 0, true},
                          {QStringLiteral("Symbol"), DataType::Text, 10},
                          name,
                          {QStringLiteral("Aktywny"), DataType::Boolean},
                          {QStringLiteral("Indgko"), DataType::Long},
                          {QStringLiteral("Cena"), DataType::Currency},
                          {QStringLiteral("Ilosc"), DataType::Single},
                          {QStringLiteral("Waga"), DataType::Double},
                          {QStringLiteral("Poziom"), DataType::Byte},
                          {QStringLiteral("Rok"), DataType::Integer},
                          {QStringLiteral("Datazap"), DataType::Date},
                          {QStringLiteral("Uwagi"), DataType::Memo, 0, false, false, true},
                          {QStringLiteral("Logo"), DataType::LongBinary}},
                         {{QStringLiteral("PrimaryKey"), {QStringLiteral("Indkon")}, true, true},
                          {QStringLiteral("Symbol"), {QStringLiteral("Symbol")}, false, true}}};
    TableDef units{QStringLiteral("swjed"),
                   {{QStringLiteral("Indjed"), DataType::Text, 10},
                    {QStringLiteral("Nazwa"), DataType::Text, 30, false, false, true}},
                   {{QStringLiteral("PrimaryKey"), {QStringLiteral("Indjed")}, true, true}}};
    return {groups, contractors, units};
}

inline RelationDef sampleRelation()
{
    return {QStringLiteral("swgkoswkon"), QStringLiteral("swgko"), {QStringLiteral("Indgko")},
            QStringLiteral("swkon"), {QStringLiteral("Indgko")}, false};
}

// Every test gets its own folder and a fresh engine.
class DaoTest : public ::testing::Test {
protected:
    void TearDown() override { dbEngine().reset(); }

    QString path(const QString& name = QStringLiteral("firma.mdb")) const { return m_dir.filePath(name); }

    // Creates the sample database (closed again), protected by `password` when given.
    QString createSample(const QString& name = QStringLiteral("firma.mdb"), const QString& password = {})
    {
        Workspace ws = dbEngine().CreateWorkspace({}, QStringLiteral("admin"));
        Database db = ws.CreateDatabase(path(name), password);
        for (const TableDef& t : sampleTables())
            db.createTable(t);
        db.createRelation(sampleRelation());
        db.Execute(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Hurtownie')"));
        db.Execute(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Sklepy')"));
        db.Execute(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')"));
        db.Execute(QStringLiteral("INSERT INTO swkon (Symbol, Nazwa, Aktywny, Indgko, Cena) VALUES ('ABC', 'Abacus', True, 1, 10.5)"));
        db.Execute(QStringLiteral("INSERT INTO swkon (Symbol, Nazwa, Aktywny, Indgko, Cena) VALUES ('ZET', 'Żurawie', False, 2, 2.25)"));
        db.Close();
        ws.Close();
        return path(name);
    }

    Database openSample(bool exclusive = false, bool readOnly = false, const QString& password = {})
    {
        return dbEngine().defaultWorkspace().OpenDatabase(path(), exclusive, readOnly, password);
    }

    QTemporaryDir m_dir;
};

// The Jet number of the DaoError that `fn` raises, or 0 when it raises nothing.
template <class Fn>
long errorOf(Fn fn)
{
    try {
        fn();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace dao::testing
