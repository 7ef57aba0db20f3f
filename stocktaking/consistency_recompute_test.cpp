// The recomputations of the consistency test on a small register: what they write, that a
// consistent register is not rewritten, the header sums and the value balance, and the
// rounding rules they rest on.
#include "stocktaking/consistency_recompute.h"

#include <gtest/gtest.h>

#include "stocktaking/consistency_test_fixture.h"

namespace stock::testing {
namespace {

class RecomputeTest : public ConsistencyTest {
protected:
    void recompute(ConsistencyContext& ctx)
    {
        AktualDokRoz(ctx);
        WpiszCenyZakupu(ctx);
        PrzeliczDokumenty(ctx);
        BilansWartosci(ctx);
    }
    // A register whose derived values are all off.
    void staleRegister()
    {
        sheetLine(1, 1, 10, 2.5);
        db.Execute("UPDATE mgrem SET WartNetto = 1");
        lot("BO", "0", 1, 1, 7, 9, 2.5);
        lot("PZ", "1", 1, 1, 3, 4, 3);
        lot("PZ", "9", 1, 1, 1, 1, 3); // no line names it
        lot("BO", "0", 5, 2, 1, 1, 3); // an opening-balance lot is never deleted here
        db.Execute("UPDATE mgkar SET WartNetto = 0");
        header("PZ", "1", 1, 0);
        header("WZ", "1", -1, 0);
        header("PZ", "2", 1, 4); // no lines
        docLine("PZ", "1", 1, 1, 1, 5, 3, "PZ", "1", 1);
        docLine("WZ", "1", 1, -1, 1, 2, 9, "PZ", "1", 1, "2023-12-31");
        docLine("WZ", "1", 2, -1, 1, 3, 1, "BO", "0", 1, "2023-12-31");
        docLine("WZ", "1", 3, -1, 1, 1, 3, "PZ", "1", 1, nullptr); // an empty ZData stays empty
        db.Execute("UPDATE mgpoz SET WartNetto = 0 WHERE Pozycja = 1 AND Inddok = 'PZ'");
    }
    // Each row of `sql` as its columns joined by "|" (dates as ISO text).
    QStringList rows(const QString& sql)
    {
        QStringList out;
        dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldsCount(); ++i) {
                const vb::Variant v = rs.Fields(i).Value();
                cells << (v.isDate() ? v.toDate().toQDate().toString(Qt::ISODate) : vb::Nz(v).toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QString line(const char* kind, const char* number, int position, const char* column)
    {
        return vb::Nz(value(QStringLiteral("SELECT %1 FROM mgpoz WHERE Indrmg = 1 AND Inddok = ? AND Numer = ? AND "
                                           "Pozycja = ?")
                                .arg(QLatin1String(column)),
                            {QString::fromLatin1(kind), QString::fromLatin1(number), position}))
            .toString();
    }
};

TEST_F(RecomputeTest, BringsDatesPricesQuantitiesAndValuesInLineAndDropsOrphanLots)
{
    staleRegister();
    ConsistencyContext ctx = context();
    recompute(ctx);
    EXPECT_TRUE(reportedLabels().isEmpty());
    EXPECT_EQ(findings.rowCount(), 0);
    // Dates: from the receipt line; an issue of an opening-balance lot and an empty date stay.
    EXPECT_EQ(value("SELECT ZData FROM mgpoz WHERE Inddok = 'WZ' AND Pozycja = 1").toDate().toQDate(),
              QDate(2024, 2, 1));
    EXPECT_EQ(value("SELECT ZData FROM mgpoz WHERE Inddok = 'WZ' AND Pozycja = 2").toDate().toQDate(),
              QDate(2023, 12, 31));
    EXPECT_TRUE(value("SELECT ZData FROM mgpoz WHERE Inddok = 'WZ' AND Pozycja = 3").isNull());
    // Issue prices from the receipt line, or from the opening-balance line; values follow.
    EXPECT_EQ(number("SELECT Cenazak FROM mgpoz WHERE Inddok = 'WZ' AND Pozycja = 1"), 3);
    EXPECT_EQ(number("SELECT WartNetto FROM mgpoz WHERE Inddok = 'WZ' AND Pozycja = 1"), 6);
    EXPECT_EQ(number("SELECT Cenazak FROM mgpoz WHERE Inddok = 'WZ' AND Pozycja = 2"), 2.5);
    EXPECT_EQ(number("SELECT WartNetto FROM mgpoz WHERE Inddok = 'WZ' AND Pozycja = 2"), 7.5);
    EXPECT_EQ(number("SELECT WartNetto FROM mgpoz WHERE Inddok = 'PZ'"), 15);
    // Received quantities and values of lots and sheet lines.
    EXPECT_EQ(number("SELECT Iloscpocz FROM mgkar WHERE Inddok = 'PZ' AND Numer = '1'"), 5);
    EXPECT_EQ(number("SELECT Iloscpocz FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 1"), 10);
    EXPECT_EQ(number("SELECT WartNetto FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 1"), 17.5);
    EXPECT_EQ(number("SELECT WartNetto FROM mgkar WHERE Inddok = 'PZ' AND Numer = '1'"), 9);
    EXPECT_EQ(number("SELECT WartNetto FROM mgrem"), 25);
    // Orphan lots other than opening-balance ones are deleted.
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Numer = '9'"), 0);
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Inddok = 'BO'"), 2);
    // Header values: the sum of their lines' values; a header without lines gets 0.
    EXPECT_EQ(number("SELECT WartNetto FROM mgdok WHERE Inddok = 'PZ' AND Numer = '1'"), 15);
    EXPECT_EQ(number("SELECT WartNetto FROM mgdok WHERE Inddok = 'WZ'"), 16.5);
    EXPECT_EQ(number("SELECT WartNetto FROM mgdok WHERE Inddok = 'PZ' AND Numer = '2'"), 0);
    // Progress: 1 receipt line; 1 receipt line, 1 sheet line, 2 non-BO lots; 3 headers.
    EXPECT_EQ(ctx.Licznik, 1 + (1 + 1 + 2) + 3);

    // The register is consistent now: read again, nothing is written.
    countWrites();
    ConsistencyContext again = context();
    recompute(again);
    EXPECT_EQ(writes(), 0);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(RecomputeTest, RowsAreMatchedWithinTheRegisterAndComparedAsStored)
{
    // Register 1 agrees in what is stored, though no raw product of quantity and price equals
    // its stored value (0.1 x 3 is 0.30000000000000004 and is stored as 0.3).
    lot("PZ", "1", 1, 1, 0.2, 0.3, 3);
    docLine("PZ", "1", 1, 1, 1, 0.3, 3, "PZ", "1", 1);
    docLine("WZ", "1", 1, -1, 1, 0.1, 3, "PZ", "1", 1);
    header("PZ", "1", 1, 0.9);
    header("WZ", "1", -1, 0.3);
    // Empty prices and values are never compared, never written and raise no error.
    docLine("WZ", "1", 2, -1, 1, 1, 3, "PZ", "1", 1);
    db.Execute("UPDATE mgpoz SET Cenazak = NULL, WartNetto = NULL WHERE Inddok = 'WZ' AND Pozycja = 2");
    lot("PZ", "2", 1, 1, 1, 1, 3);
    db.Execute("UPDATE mgkar SET WartNetto = NULL, Cenazak = NULL WHERE Numer = '2'");
    docLine("PZ", "2", 1, 1, 1, 1, 3, "PZ", "2", 1);
    header("PZ", "2", 1, 3);
    // A lot whose receipt line names it with another product is an orphan.
    lot("PZ", "8", 1, 2, 1, 5, 3);
    docLine("PZ", "8", 1, 1, 1, 1, 3, "PZ", "8", 1);
    header("PZ", "8", 1, 3);
    // A lot without its receipt line that an issue line names with its product is kept.
    lot("PZ", "7", 1, 1, 1, 2, 3);
    docLine("WZ", "7", 1, -1, 1, 1, 3, "PZ", "7", 1);
    header("WZ", "7", -1, 3);
    // Register 2 is stale everywhere and holds the only line naming register 1's lot PZ 9;
    // its receipt PZ 1 has another price and date than register 1's.
    lot("PZ", "9", 1, 1, 1, 1, 3);
    docLine("PZ", "1", 1, 1, 1, 0.3, 7, "PZ", "1", 1, "2024-02-01", 2);
    docLine("WZ", "1", 1, -1, 1, 0.1, 9, "PZ", "9", 1, "2023-01-01", 2);
    lot("PZ", "1", 1, 1, 0.2, 0.7, 7, 2);
    header("PZ", "1", 1, 0, 2);
    db.Execute("UPDATE mgpoz SET WartNetto = 0, ZData = #2020-01-01# WHERE Indrmg = 2");
    db.Execute("UPDATE mgkar SET WartNetto = 0 WHERE Indrmg = 2");
    db.Execute("UPDATE mgpoz SET ZData = #2020-01-01# WHERE Indrmg = 1 AND Inddok = 'WZ' AND Pozycja = 2");

    countWrites();
    ConsistencyContext ctx = context();
    AktualDokRoz(ctx);
    WpiszCenyZakupu(ctx);
    PrzeliczDokumenty(ctx);
    EXPECT_TRUE(reportedLabels().isEmpty());
    EXPECT_EQ(findings.rowCount(), 0);
    // The two orphan lots and the date of the issue line with the empty price: nothing else.
    EXPECT_EQ(writes(), 3);
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Indrmg = 1 AND Numer IN ('8', '9')"), 0);
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Indrmg = 1 AND Numer = '7'"), 1);
    EXPECT_EQ(value("SELECT ZData FROM mgpoz WHERE Indrmg = 1 AND Inddok = 'WZ' AND Pozycja = 2").toDate().toQDate(),
              QDate(2024, 2, 1));
    EXPECT_TRUE(value("SELECT Cenazak FROM mgpoz WHERE Indrmg = 1 AND Inddok = 'WZ' AND Pozycja = 2").isNull());
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Indrmg = 2"), 1);
    EXPECT_EQ(number("SELECT Sum(WartNetto) FROM mgpoz WHERE Indrmg = 2"), 0);
}

TEST_F(RecomputeTest, IssuesFindTheirReceiptLineWhicheverSideIsFewer)
{
    // Register 1: more receipt lines than issues; register 2: more issues than receipt lines.
    // Each stale issue gets its receipt line's date and price; a line of another product
    // keeps its price.
    for (int position = 1; position <= 3; ++position)
        docLine("PZ", "1", position, 1, 1, 1, 5, "PZ", "1", position);
    docLine("WZ", "1", 1, -1, 1, 1, 4, "PZ", "1", 2, "2023-01-01");
    docLine("PZ", "1", 1, 1, 1, 9, 5, "PZ", "1", 1, "2024-02-01", 2);
    for (int position = 1; position <= 3; ++position)
        docLine("WZ", "1", position, -1, position == 3 ? 2 : 1, 1, 4, "PZ", "1", 1, "2023-01-01", 2);
    db.Execute("UPDATE mgpoz SET WartNetto = Ilosc * Cenazak");
    for (int reg : {1, 2}) {
        SCOPED_TRACE(reg);
        ConsistencyContext ctx = context(reg);
        AktualDokRoz(ctx);
        WpiszCenyZakupu(ctx);
        const QStringList expected = reg == 1 ? QStringList{"1|2024-02-01|5"}
                                              : QStringList{"1|2024-02-01|5", "2|2024-02-01|5", "3|2024-02-01|4"};
        EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, ZData, Cenazak FROM mgpoz WHERE Indrmg = %1 AND Inddok = 'WZ' "
                                      "ORDER BY Pozycja")
                           .arg(reg))
                      .join(u' ')
                      .toStdString(),
                  expected.join(u' ').toStdString());
    }
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(RecomputeTest, LineValuesAreTheSavesToTheGroszAndASoundOneIsNotRewritten)
{
    struct Case {
        int direction;
        double quantity, price, stored, expected;
    };
    const Case cases[] = {
        {-1, 0.333, 7.41, 2.47, 2.47},          // 2,46753: the save's 2,47 stays
        {-1, 0.333, 7.41, 2.4675, 2.47},        // an unrounded value is rounded
        {-1, 0.125, 1, 0.12, 0.12},             // half a grosz goes to the even digit
        {-1, 0.125, 1, 0.13, 0.12},
        {-1, 0.375, 1, 0.38, 0.38},
        {-1, 1234.5, 3.3333, 4114.96, 4114.96}, // more than three digits before the point
        {-1, 1234.5, 3.3333, 4114.9588, 4114.96},
        {-1, 0.001, 0.0004, 0, 0},              // a value below half a grosz
        {1, 1.001, 3.33, 3.33, 3.33},           // receipt lines alike
        {1, 8.801, 2.5, 22.0025, 22},
    };
    int position = 0;
    for (const Case& c : cases) {
        ++position;
        docLine(c.direction > 0 ? "PZ" : "WZ", "1", position, c.direction, 1, double(float(c.quantity)), c.price,
                "PZ", "9", position);
        db.Execute("UPDATE mgpoz SET WartNetto = ? WHERE Pozycja = ?", dao::dbFailOnError,
                   {vb::Currency::fromDouble(c.stored), position});
    }
    countWrites();
    ConsistencyContext ctx = context();
    WpiszCenyZakupu(ctx);
    EXPECT_TRUE(reportedLabels().isEmpty());
    position = 0;
    int rewritten = 0;
    for (const Case& c : cases) {
        ++position;
        SCOPED_TRACE(position);
        EXPECT_EQ(value("SELECT WartNetto FROM mgpoz WHERE Pozycja = ?", {position}).toCurrency(),
                  vb::Currency::fromDouble(c.expected));
        rewritten += c.stored != c.expected;
    }
    EXPECT_EQ(writes(), rewritten);
}

TEST_F(RecomputeTest, ReceivedQuantitiesCompareAtTheirThreePlaces)
{
    // The lot's received quantity as the Singles 2,9 and 5,901 add up (8,8010001...) against
    // its receipt line's 8,801: the same at three places, not rewritten; 8,802 is.
    lot("PZ", "1", 1, 1, 0, double(2.9f) + double(5.901f), 2);
    docLine("PZ", "1", 1, 1, 1, double(8.801f), 2, "PZ", "1", 1);
    lot("PZ", "1", 2, 1, 0, 8.802, 2);
    docLine("PZ", "1", 2, 1, 1, double(8.801f), 2, "PZ", "1", 2);
    db.Execute("UPDATE mgpoz SET WartNetto = 17.6");
    countWrites();
    ConsistencyContext ctx = context();
    WpiszCenyZakupu(ctx);
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(number("SELECT Iloscpocz FROM mgkar WHERE Pozycja = 2"), double(8.801f));
}

TEST_F(RecomputeTest, TheRecomputationsIgnoreTheLimitOnFindings)
{
    staleRegister();
    sheetLine(7, 2, 100, 1); // an opening balance its lots fall short of
    ConsistencyContext ctx = context();
    ctx.NumerBledu = LimitBledow;
    recompute(ctx);
    EXPECT_EQ(number("SELECT WartNetto FROM mgdok WHERE Inddok = 'WZ'"), 16.5);
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Numer = '9'"), 0);
    EXPECT_EQ(ctx.Licznik, 1 + (1 + 2 + 2) + 3);
    ASSERT_EQ(findings.rowCount(), 3) << "the value balance is still compared";
    EXPECT_EQ(findings.rows().front().lp, QStringLiteral("200"));
}

TEST_F(RecomputeTest, HeaderSumsRoundEachLineToTwoPlacesAndTheTurnoverIsCompared)
{
    header("PZ", "1", 1, 2.1249); // rounds to the lines' 2.12: not rewritten
    header("PZ", "2", 1, 2.13);   // rewritten to 2.12
    for (const char* numer : {"1", "2"}) {
        docLine("PZ", numer, 1, 1, 1, 1, 1.005, "PZ", numer, 1); // 1.005 -> 1.00
        docLine("PZ", numer, 2, 1, 1, 1, 1.115, "PZ", numer, 2); // 1.115 -> 1.12
    }
    docLine("WZ", "7", 1, -1, 1, 1, 0.5, "PZ", "1", 1); // a line without a header
    countWrites();
    ConsistencyContext ctx = context();
    PrzeliczDokumenty(ctx);
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(number("SELECT WartNetto FROM mgdok WHERE Numer = '1'"), 2.1249);
    EXPECT_EQ(number("SELECT WartNetto FROM mgdok WHERE Numer = '2'"), 2.12);
    ASSERT_EQ(findings.rowCount(), 2);
    EXPECT_EQ(findings.rows()[0].nazwa, QStringLiteral("- wg dokumentów"));
    EXPECT_EQ(findings.rows()[0].ilosc, 4.24);
    EXPECT_EQ(findings.rows()[1].nazwa, QStringLiteral("- wg pozycjidokumentów"));
    EXPECT_EQ(findings.rows()[1].ilosc, 3.74);
    EXPECT_EQ(findings.rows()[1].kartoteka, QStringLiteral("Obroty"));
    EXPECT_EQ(ctx.NumerBledu, 2);
}

// The two turnovers of a firm's size, a grosz apart: each listed whole, not as two equal
// numbers of seven digits.
TEST_F(RecomputeTest, TheTwoTurnoversAreListedToTheGrosz)
{
    header("PZ", "1", 1, 1234567.89);
    docLine("PZ", "1", 1, 1, 1, 1, 1234567.89, "PZ", "1", 1);
    docLine("WZ", "7", 1, -1, 1, 1, 0.01, "PZ", "1", 1); // a line without a header
    ConsistencyContext ctx = context();
    PrzeliczDokumenty(ctx);
    ASSERT_EQ(findings.rowCount(), 2);
    EXPECT_EQ(findings.rows()[0].ilosc, 1234567.89); // by headers
    EXPECT_EQ(findings.rows()[1].ilosc, 1234567.88); // by lines
}

TEST_F(RecomputeTest, EachLineIsRoundedHalfToEvenBeforeItIsAdded)
{
    // Halves of a grosz both ways of zero, and values a whole number of grosze: 2,05 in all.
    const double values[] = {0.125, -1.005, 2.675, -0.375, 3.1, -2.47, 0.0049};
    for (const char* numer : {"1", "2"}) {
        int position = 0;
        for (double value : values) {
            ++position;
            docLine("PZ", numer, position, 1, 1, 1, value, "PZ", numer, position);
        }
    }
    header("PZ", "1", 1, 2.05);  // as it should be: not written
    header("PZ", "2", 1, 2.054); // the same to the grosz: not written
    header("PZ", "3", 1, 1.83);  // no lines: rewritten to 0
    docLine("WZ", "9", 1, -1, 1, 1, 1, "PZ", "1", 1); // a line without a header
    countWrites();
    ConsistencyContext ctx = context();
    PrzeliczDokumenty(ctx);
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(number("SELECT WartNetto FROM mgdok WHERE Numer = '3'"), 0);
    EXPECT_EQ(number("SELECT WartNetto FROM mgdok WHERE Numer = '2'"), 2.054);
    ASSERT_EQ(findings.rowCount(), 2);
    EXPECT_EQ(findings.rows()[0].ilosc, 4.1); // by headers
    EXPECT_EQ(findings.rows()[1].ilosc, 3.1); // by lines
    EXPECT_EQ(ctx.Licznik, 3);
}

TEST_F(RecomputeTest, TheValueBalanceReportsOnlyAShortfallAbove005)
{
    struct Case {
        double sheet, lots;
        bool finding;
        const char* difference;
    };
    const Case cases[] = {
        {10.05, 10, false, ""},          // exactly 0.05
        {10.051, 10, true, "0,051"},     // above
        {10, 11, false, ""},             // a negative difference
        {10.0504, 10, false, ""},        // rounded to 3 places first: 10.050
    };
    sheetLine(1, 1, 1, 0);
    lot("BO", "0", 1, 1, 1, 1, 0);
    for (const Case& c : cases) {
        db.Execute("UPDATE mgrem SET WartNetto = ?", dao::dbFailOnError, {vb::Currency::fromDouble(c.sheet)});
        db.Execute("UPDATE mgkar SET WartNetto = ?", dao::dbFailOnError, {vb::Currency::fromDouble(c.lots)});
        findings.clear();
        ConsistencyContext ctx = context();
        BilansWartosci(ctx);
        ASSERT_EQ(findings.rowCount(), c.finding ? 3 : 0) << c.sheet << " " << c.lots;
        if (c.finding) {
            EXPECT_EQ(findings.rows()[0].kartoteka, QStringLiteral("Remanent"));
            EXPECT_EQ(findings.rows()[2].nazwa, QStringLiteral("- wartość kartoteki (niezbilansowana)"));
            EXPECT_EQ(findings.rows()[2].zrodlo, QStringLiteral("Różnica: ") + QLatin1String(c.difference));
            EXPECT_EQ(findings.rows()[2].ilosc, BrakIlosci);
            EXPECT_EQ(findings.rows()[2].cena, vb::Currency::fromDouble(c.lots));
        }
    }
}

TEST_F(RecomputeTest, RoundingAndValueRules)
{
    struct Round {
        double value;
        int places;
        double expected;
    };
    const Round rounds[] = {{1.005, 2, 1.0},   {1.015, 2, 1.02},  {2.675, 2, 2.68}, {-2.675, 2, -2.68},
                            {1.115, 2, 1.12},  {0.0005, 3, 0.0},  {0.0015, 3, 0.002}, {10.0505, 3, 10.05}};
    for (const Round& r : rounds)
        EXPECT_EQ(roundCurrency(vb::Currency::fromDouble(r.value), r.places), vb::Currency::fromDouble(r.expected))
            << r.value << " to " << r.places;
    struct Value {
        float quantity;
        double price;
        double expected;
    };
    // The quantity as the Single stored; the product to four places, halves to even.
    const Value values[] = {{0.1f, 3, 0.3}, {1.5f, 0.0001, 0.0002}, {2.5f, 0.0001, 0.0002}, {3.333f, 3, 9.999}};
    for (const Value& v : values)
        EXPECT_EQ(stockValue(double(v.quantity), vb::Currency::fromDouble(v.price)), vb::Currency::fromDouble(v.expected))
            << v.quantity << " x " << v.price;
    // A document line's value is the issue's save's, to the grosz.
    const Value lines[] = {{0.333f, 7.41, 2.47}, {0.125f, 1, 0.12}, {0.375f, 1, 0.38}, {3.333f, 3, 10}};
    for (const Value& v : lines)
        EXPECT_EQ(documentLineValue(double(v.quantity), vb::Currency::fromDouble(v.price)),
                  vb::Currency::fromDouble(v.expected))
            << v.quantity << " x " << v.price;
}

TEST_F(RecomputeTest, AnErrorEndsTheProcedureKeepingThePassesDoneAndNothingOfThePassItBroke)
{
    staleRegister();
    // The line values' pass writes the receipt line first, then fails on an issue line.
    db.Execute("CREATE TRIGGER stop_lines BEFORE UPDATE OF WartNetto ON mgpoz WHEN NEW.Inddok = 'WZ' BEGIN SELECT "
               "RAISE(ABORT, 'stop'); END");
    ConsistencyContext ctx = context();
    AktualDokRoz(ctx);
    WpiszCenyZakupu(ctx);
    EXPECT_EQ(reportedLabels(), QStringList{"WpiszCenyZakupu"});
    EXPECT_EQ(number("SELECT Cenazak FROM mgpoz WHERE Inddok = 'WZ' AND Pozycja = 1"), 3) << "pass 1 stays";
    EXPECT_EQ(number("SELECT WartNetto FROM mgpoz WHERE Inddok = 'PZ'"), 0) << "the broken pass is rolled back";
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Numer = '9'"), 1) << "later passes are skipped";
}

TEST_F(RecomputeTest, AHeaderPassBrokenOffInTheMiddleLeavesNoneOfItsWrites)
{
    for (const char* numer : {"1", "2", "3"}) {
        header("PZ", numer, 1, 9); // each rewritten to its line's 2.00
        docLine("PZ", numer, 1, 1, 1, 1, 2, "PZ", numer, 1);
    }
    // The pass writes the first header, then fails on the second.
    db.Execute("CREATE TRIGGER stop_headers BEFORE UPDATE OF WartNetto ON mgdok WHEN NEW.Numer = '2' BEGIN SELECT "
               "RAISE(ABORT, 'stop'); END");
    ConsistencyContext ctx = context();
    PrzeliczDokumenty(ctx);
    EXPECT_EQ(reportedLabels(), QStringList{"PrzeliczDokumenty"});
    EXPECT_EQ(rows("SELECT Numer, WartNetto FROM mgdok ORDER BY Numer").join(u' ').toStdString(), "1|9 2|9 3|9")
        << "the broken pass is rolled back";
    EXPECT_EQ(findings.rowCount(), 0) << "nothing compared after the error";
}

} // namespace
} // namespace stock::testing
