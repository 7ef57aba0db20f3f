// Test fixture of the engine's suites: a fresh database made by the creator with two
// products (goods "Śruba M8" and the service "Montaż") in register 1, and the document save's
// part around the engine: receipt lines written with their Z... columns naming themselves,
// and issue lines written one per lot drawn, as the editor stores them.
#pragma once
#include <optional>
#include <vector>
#include <QDate>
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_constants.h"
#include "stock/source_text.h"
#include "stock/stock_issue.h"
#include "stock/stock_receipts.h"

namespace stock {
// A quantity in a test's failure message: its decimal.
inline void PrintTo(Quantity q, std::ostream* os)
{
    *os << q.text().toStdString();
}
} // namespace stock

namespace stock::testing {

inline constexpr int Register = 1;
inline constexpr int Screw = 1;   // goods
inline constexpr int Service = 2; // a service, priced 40

inline vb::Date day(int year, int month, int dayOfMonth)
{
    return vb::Date::fromQDate(QDate(year, month, dayOfMonth));
}

inline vb::Currency money(double value)
{
    return vb::Currency::fromDouble(value);
}

// The end and the style of the engine's questions about a broken ledger.
inline const QString QuestionTail = QString::fromUtf8(
    ". Błąd świadczy o utracie spójności bazy. Sprawdź integralność bazy - menu 'Narzędzia', "
    "polecenie 'Test spójności bazy'. Kontynuować operację?");
inline constexpr int QuestionStyle = ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2;

// A lot as stored.
struct StoredLot {
    double quantity = 0;
    double received = 0;
    vb::Currency price;
    vb::Currency value;
    QDate date;
};

// What drawIssueLine gave for one issue line.
using IssueOutcome = IssueLineDraws;

class StockTest : public zz::testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        db = dao::dbEngine().defaultWorkspace().OpenDatabase(zz::testing::makeTestDatabase());
        db.Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')");
        db.Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Usługi', 'Usługi')");
        db.Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
        db.Execute("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
        db.Execute("INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat) VALUES ('Śruba M8', 1, 'szt', '23')");
        db.Execute("INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat, Cenazak) VALUES ('Montaż', 2, 'szt', '23', 40)");
        db.Execute("INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Magazyn główny', 'FIFO')");
    }
    void TearDown() override
    {
        db.Close();
        DatabaseTest::TearDown();
    }

    // A quantity as typed.
    static Quantity qty(double quantity) { return Quantity::ofDecimal(quantity); }

    // A receipt line as the save writes it, then its lot through MagazynWpisz.
    void receipt(const QString& kind, const QString& number, int position, vb::Date date, int product,
                 double quantity, double price)
    {
        writeLine(kind, number, position, 1, date, product, quantity, money(price),
                  LotKey{Register, kind, number, position}, date);
        QString refusal;
        ASSERT_TRUE(MagazynWpisz(db, line(kind, number, position, date, product, quantity, price), QString(), refusal))
            << refusal.toStdString();
    }

    StockLine line(const QString& kind, const QString& number, int position, vb::Date date, int product,
                   double quantity, double price = 0) const
    {
        return StockLine{Register, kind, number, position, date, product, qty(quantity), money(price), QString()};
    }

    // One issue line of document WZ `number` through drawIssueLine (`method` as stored in the
    // register), then one stored line per lot drawn, as the save does.
    IssueOutcome issue(const QString& number, int product, double quantity, const QString& method = "FIFO",
                       const QString& source = QString())
    {
        IssueOutcome outcome =
            drawIssueLine(db, Register, metodaWycenyZTekstu(method), product, qty(quantity), source);
        int position = 1;
        for (const StockDraw& draw : outcome.draws)
            writeLine("WZ", number, position++, -1, day(2024, 6, 1), product, draw.taken.toDouble(), draw.price, draw.lot,
                      draw.date, draw.place);
        return outcome;
    }

    std::optional<StoredLot> lot(const QString& kind, const QString& number, int position)
    {
        dao::Recordset rs = db.OpenRecordset(
            "SELECT Ilosc, Iloscpocz, Cenazak, WartNetto, Data FROM mgkar WHERE indrmg = ? And inddok = ? "
            "And numer = ? And pozycja = ?",
            dao::RecordsetType::Snapshot, 0, {Register, kind, number, position});
        if (rs.Eof())
            return std::nullopt;
        return StoredLot{rs[0].Value().toDouble(), rs[1].Value().toDouble(), rs[2].Value().toCurrency(),
                         rs[3].Value().toCurrency(), rs[4].Value().toDate().toQDate()};
    }

    // Gives a lot quantities beyond three places, as a lot written by hand or by an older
    // version may hold (the engine's own writes keep three).
    void setLotQuantities(const QString& kind, const QString& number, int position, float left, float received)
    {
        db.Execute("UPDATE mgkar SET Ilosc = ?, Iloscpocz = ? WHERE indrmg = ? And inddok = ? And numer = ? And "
                   "pozycja = ?",
                   dao::dbFailOnError, {left, received, Register, kind, number, position});
    }

    long count(const QString& sql)
    {
        dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot);
        return rs[0].Value().toLong();
    }

    // `sourcePlace`: the place of the lot an issue line drew from (Null on a receipt line).
    void writeLine(const QString& kind, const QString& number, int position, int direction, vb::Date date,
                   int product, double quantity, vb::Currency price, const LotKey& source, vb::Date sourceDate,
                   const vb::Variant& sourcePlace = vb::Variant::null())
    {
        db.Execute("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, Cenazak, "
                   "WartNetto, ZInddok, ZNumer, ZPozycja, ZData, ZKolejnosc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                   "?, ?, ?, ?)",
                   dao::dbFailOnError,
                   {Register, kind, number, position, direction, date, product, quantity, price,
                    vb::Currency::fromDouble(quantity * price.toDouble()), source.kind, source.number,
                    source.position, sourceDate, sourcePlace});
    }

    dao::Database db;
};

} // namespace stock::testing
