// The document record source over the file the creator makes: its select over nested
// INNER and LEFT JOINs delivers the fields by the names the printouts read (Numer, Data),
// and a column two tables give as table.column, whatever SQLite calls them inside the join.
#include <gtest/gtest.h>

#include "creator/testdb/test_database.h"
#include "platform/dao/db_engine.h"

namespace {

TEST(JoinedQueryNames, DocumentRecordSourceDeliversItsFieldsByName)
{
    const QString path = zz::testing::makeTestDatabase();
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), "Admin");
    dao::Database db = ws.OpenDatabase(path);
    const QString sql = QStringLiteral(
        "SELECT mgdok.Indrmg, mgdok.Rodzaj, mgdok.Inddok, mgdok.Numer, mgdok.Data, mgdok.Indkon, mgdok.Nazkon, mgdok.Adrkon, "
        "mgdok.WartNetto, mgdok.Podstawa, mgdok.Uwagi, mgdok.Indsdm, mgdok.Miesiac, mgdok.Rok, mgdok.Indoso, mgdok.Wskzam, "
        "mgpoz.Pozycja, mgpoz.Indpro, swpro.Symbol, swpro.Numkat, swpro.Nazwa, swpro.Indvat, Round(mgpoz.Ilosc*1000,0)/1000 As [Ilosc], "
        "swpro.Indjed, mgpoz.Cenazak, mgpoz.WartNetto, mgpoz.Uwagi, mgpoz.Indwks, mgpoz.ZInddok, mgpoz.ZNumer, mgpoz.ZPozycja, "
        "mgpoz.ZData, swsdm.Tresc, swpro.cenanet, swvat.wartosc FROM swvat INNER JOIN (swpro INNER JOIN ( mgpoz INNER JOIN "
        "( mgdok LEFT JOIN swsdm ON mgdok.Indsdm = swsdm.Indsdm ) ON mgpoz.indrmg = mgdok.indrmg And mgpoz.Inddok = mgdok.Inddok "
        "And mgpoz.numer = mgdok.numer ) ON swpro.Indpro = mgpoz.Indpro ) ON swvat.Indvat = swpro.Indvat "
        "WHERE mgdok.indrmg = 1 And mgdok.Inddok = 'PZ' And mgdok.numer = '1' ORDER BY mgpoz.Pozycja ");
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot);
    EXPECT_EQ(rs.FieldsCount(), 35);
    EXPECT_EQ(rs.Fields(QStringLiteral("Numer")).Name().toStdString(), "Numer");
    EXPECT_EQ(rs.Fields(QStringLiteral("Data")).Type(), dao::DataType::Date);
    EXPECT_EQ(rs.Fields(QStringLiteral("Ilosc")).Name().toStdString(), "Ilosc");
    EXPECT_EQ(rs.Fields(QStringLiteral("mgdok.WartNetto")).SourceTable().toStdString(), "mgdok");
    EXPECT_EQ(rs.Fields(QStringLiteral("mgpoz.WartNetto")).SourceTable().toStdString(), "mgpoz");
    EXPECT_EQ(rs.Fields(QStringLiteral("mgpoz.Uwagi")).Name().toStdString(), "mgpoz.Uwagi");
    EXPECT_EQ(rs.Fields(QStringLiteral("ZData")).Type(), dao::DataType::Date);
    for (int i = 0; i < rs.FieldsCount(); ++i)
        EXPECT_FALSE(rs.Fields(i).Name().contains(u':')) << rs.Fields(i).Name().toStdString();
    ws.Close();
}

} // namespace
