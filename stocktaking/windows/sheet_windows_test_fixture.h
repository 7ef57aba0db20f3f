// Test fixture of the sheet window and the sheet wizard: a database made by the creator as
// the current one, an administrator, a register "Główny" made current (with its opening
// sheet "0"), two products, and helpers that write sheets, lines, lots and issue lines with
// plain statements, count every write from a point on and read single values back.
#pragma once
#include <QDate>
#include <gtest/gtest.h>

#include "app/database/dao_row_source.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "platform/vb/functions.h"
#include "stock/register_test_fixture.h"
#include "stock/working_context.h"
#include "stocktaking/windows/stocktaking_windows.h"

namespace stock::testing {

class SheetWindowsTest : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        registerPicker.setSQL(stock::RejestryListaSql);
        registerPicker.setDatabase(std::make_shared<zz::DaoRowSource>(db()));
        zz::setContextPickers(&registerPicker, nullptr);
        db().Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')");
        db().Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
        db().Execute("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
        db().Execute("INSERT INTO swpro (Nazwa, Symbol, Numkat, Indgpr, Indjed, Indvat) "
                     "VALUES ('Śruba M8', 'SR8', 'K-1', 1, 'szt', '23')");
        db().Execute("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES ('Gwóźdź', 'GW', 1, 'szt', '23')");
        reg = create(QStringLiteral("Główny"));
        registerPicker.Refresh();
        registerPicker.setValue(qint32(reg));
        zz::OdczytMgRejestr();
        ASSERT_EQ(zz::RejestrId(), reg);
        zz::registerStocktakingWindows();
    }
    void TearDown() override
    {
        zz::setContextPickers(nullptr, nullptr);
        RegisterTest::TearDown();
    }

    // A count sheet's header.
    void sheet(const QString& number, const QString& name, long reg_ = 0)
    {
        db().Execute("INSERT INTO mgrea (Indrmg, Inddok, Numer, Nazwa, sposob) VALUES (?, 'AS', ?, ?, 'Spis z natury')",
                     dao::dbFailOnError, {qint32(reg_ ? reg_ : reg), number, name});
    }
    void dateOpeningSheet(QDate date)
    {
        db().Execute("UPDATE mgrea SET Data = ? WHERE Indrmg = ? And Numer = '0'", dao::dbFailOnError,
                     {vb::Date::fromQDate(date), qint32(reg)});
    }
    // A line of `sheetNumber`; a Null `price` leaves the price empty.
    void line(const QString& sheetNumber, int position, int product, double quantity, vb::Variant price,
              const QString& name = QStringLiteral("Śruba M8"))
    {
        const vb::Variant value = price.isNull() ? vb::Variant::null() : vb::Variant(quantity * price.toDouble());
        db().Execute("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Nazwa, Indjed, Ilosc, Cenazak, "
                     "WartNetto) VALUES (?, ?, ?, ?, ?, ?, 'szt', ?, ?, ?)",
                     dao::dbFailOnError,
                     {qint32(reg), sheetNumber == QLatin1String("0") ? "BO" : "AS", sheetNumber, position, product, name,
                      quantity, price, value});
    }
    void lot(int position, int product, double left, double received, double price, QDate date)
    {
        db().Execute("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, Cenazak, "
                     "WartNetto) VALUES (?, 'BO', '0', ?, ?, ?, ?, ?, ?, ?)",
                     dao::dbFailOnError,
                     {qint32(reg), position, vb::Date::fromQDate(date), product, left, received, price, left * price});
    }
    // An issue line of WZ `number` drawn on the opening-balance lot of line `position`.
    void issue(const QString& number, int position, double quantity, double price, QDate sourceDate)
    {
        db().Execute("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, Cenazak, "
                     "WartNetto, ZInddok, ZNumer, ZPozycja, ZData) VALUES (?, 'WZ', ?, 1, -1, #2025-02-01#, 1, ?, ?, ?, "
                     "'BO', '0', ?, ?)",
                     dao::dbFailOnError,
                     {qint32(reg), number, quantity, price, quantity * price, position,
                      vb::Date::fromQDate(sourceDate)});
    }
    // Counts every row written or deleted from now on in the sheet, lot and document tables.
    void countWrites()
    {
        db().Execute("CREATE TABLE zapisy (n INTEGER)");
        for (const char* table : {"mgpoz", "mgkar", "mgrem", "mgdok", "mgrea"})
            for (const char* event : {"UPDATE", "DELETE", "INSERT"})
                db().Execute(
                    QStringLiteral("CREATE TRIGGER licz_%1_%2 AFTER %2 ON %1 BEGIN INSERT INTO zapisy VALUES (1); END")
                        .arg(QLatin1String(table), QLatin1String(event)));
    }
    long writes() { return long(number("SELECT Count(*) FROM zapisy")); }
    vb::Variant value(const QString& sql, const dao::Parameters& parameters = {})
    {
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
        const vb::Variant v = rs.Eof() ? vb::Variant::null() : rs.Fields(0).Value();
        rs.Close();
        return v;
    }
    double number(const QString& sql, const dao::Parameters& parameters = {})
    {
        return vb::Nz(value(sql, parameters), 0).toDouble();
    }
    // A product's record as the product picker hands it over.
    dao::Recordset product(int id)
    {
        return db().OpenRecordset(QStringLiteral("SELECT * FROM swpro WHERE indpro = ?"),
                                  dao::RecordsetType::Snapshot, dao::dbReadOnly, {id});
    }

    zan::ZanCombo registerPicker;
    long reg = 0;
};

} // namespace stock::testing
