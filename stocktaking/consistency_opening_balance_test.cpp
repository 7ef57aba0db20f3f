// The opening-balance step: the findings it lists, each repair followed by the re-test, the
// stop at finding 200, a key held by another product's lot, and a consistent sheet not written.
#include "stocktaking/consistency_opening_balance.h"

#include <gtest/gtest.h>

#include "stocktaking/consistency_test_fixture.h"

namespace stock::testing {
namespace {

class OpeningBalanceStepTest : public ConsistencyTest {
protected:
    void clearRegister()
    {
        for (const char* table : {"mgrem", "mgkar", "mgpoz"})
            db.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        findings.clear();
    }
    // The sheet line at position 1 (product 1, price 2.5), issues from its lot, and the lot.
    void setUpLine(double sheet, std::vector<double> issues, std::optional<std::pair<double, double>> lotFigures)
    {
        sheetLine(1, 1, sheet, 2.5);
        int n = 0;
        for (double q : issues)
            docLine("WZ", "1", ++n, -1, 1, q, 2.5, "BO", "0", 1);
        if (lotFigures)
            lot("BO", "0", 1, 1, lotFigures->first, lotFigures->second, 2.5);
    }
    // Runs the step in `tryb`; answers the finding codes listed.
    QStringList run(const char* tryb, bool zmienRem = false)
    {
        ConsistencyContext ctx = context();
        ctx.zmienRem = zmienRem;
        WykonajMGREM(ctx, QString::fromLatin1(tryb));
        QStringList codes;
        for (const ConsistencyRow& row : findings.rows())
            if (row.kartoteka == QStringLiteral("Zedezaz"))
                codes << row.nazwa;
        return codes;
    }
    double lotColumn(const char* column)
    {
        return number(QStringLiteral("SELECT %1 FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 1").arg(column));
    }
};

TEST_F(OpeningBalanceStepTest, ListsALineWhoseLotDisagrees)
{
    struct Case {
        double sheet;
        std::vector<double> issues;
        std::optional<std::pair<double, double>> lot;
        QStringList codes;
    };
    const std::vector<Case> cases = {
        {10, {}, std::pair{10.0, 10.0}, {}},
        {10, {4}, std::pair{6.0004, 10.0}, {}}, // K rounded to 3 places
        {0.3, {0.1, 0.1}, std::pair{0.1, 0.3}, {}}, // compared as decimals, not as doubles
        {10, {4}, std::nullopt, {"- #R01"}},
        {0, {2}, std::pair{1.0, 5.0}, {"- #R02"}},
    };
    for (const Case& c : cases) {
        clearRegister();
        setUpLine(c.sheet, c.issues, c.lot);
        EXPECT_EQ(run("test"), c.codes) << c.sheet;
    }
    // The rows of the #R01 finding.
    clearRegister();
    setUpLine(10, {4}, std::nullopt);
    run("test");
    ASSERT_EQ(findings.rowCount(), 3);
    const auto& rows = findings.rows();
    EXPECT_EQ(rows[0].kartoteka, QStringLiteral("Stan pocz."));
    EXPECT_EQ(rows[0].ilosc, 10.0f);
    EXPECT_EQ(rows[0].nazwa, QStringLiteral("Śruba"));
    EXPECT_EQ(rows[1].nazwa, QStringLiteral("- niezgony stan kartoteki"));
    EXPECT_EQ(rows[1].ilosc, -4.0f);
    EXPECT_EQ(rows[2].ilosc, 0.0f);
    for (const ConsistencyRow& row : rows) {
        EXPECT_EQ(row.lp, QStringLiteral("1"));
        EXPECT_EQ(row.zrodlo, QStringLiteral("BO Nr 0 Poz. 1"));
        EXPECT_EQ(row.cena, vb::Currency::fromDouble(2.5));
        EXPECT_EQ(row.jm, QStringLiteral("szt"));
    }
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(OpeningBalanceStepTest, EachRepairIsFollowedByTheExpectedRetest)
{
    struct Case {
        const char* what;
        double sheet;
        std::vector<double> issues;
        std::optional<std::pair<double, double>> lot;
        bool zmienRem;
        double sheetAfter;
        std::optional<std::pair<double, double>> lotAfter; // Ilosc, Iloscpocz; nullopt: no lot
        QStringList retest;
    };
    const std::vector<Case> cases = {
        {"missing lot added", 10, {4}, std::nullopt, false, 10, std::pair{6.0, 10.0}, {}},
        {"no limit at zero", 2, {5}, std::pair{1.0, 2.0}, false, 2, std::pair{-3.0, 2.0}, {}},
        {"quantity from the lot", 0, {2}, std::pair{1.0, 5.0}, false, 5, std::pair{3.0, 5.0}, {}},
        {"issued all, allowed", 0, {3}, std::nullopt, true, 3, std::nullopt, {}},
        {"issued all, lot deleted", 0, {3}, std::pair{0.5, 2.0}, true, 3, std::nullopt, {}},
        {"issued all, not allowed", 0, {3}, std::nullopt, false, 0, std::nullopt, {"- #R02"}},
    };
    for (const Case& c : cases) {
        clearRegister();
        setUpLine(c.sheet, c.issues, c.lot);
        run("napraw", c.zmienRem);
        EXPECT_EQ(findings.rowCount(), 0) << c.what;
        EXPECT_EQ(number("SELECT Ilosc FROM mgrem"), c.sheetAfter) << c.what;
        EXPECT_EQ(number("SELECT WartNetto FROM mgrem"), c.sheetAfter * 2.5) << c.what;
        if (c.lotAfter) {
            EXPECT_EQ(lotColumn("Ilosc"), c.lotAfter->first) << c.what;
            EXPECT_EQ(lotColumn("Iloscpocz"), c.lotAfter->second) << c.what;
            EXPECT_EQ(lotColumn("WartNetto"), c.lotAfter->first * 2.5) << c.what;
        } else {
            EXPECT_EQ(number("SELECT Count(*) FROM mgkar"), 0) << c.what;
        }
        EXPECT_EQ(run("test"), c.retest) << c.what;
    }
    // The added lot takes the line's date, price and remark.
    clearRegister();
    setUpLine(10, {4}, std::nullopt);
    run("napraw");
    EXPECT_EQ(vb::Nz(value("SELECT Uwagi FROM mgkar")).toString(), QStringLiteral("bilans"));
    EXPECT_EQ(value("SELECT Data FROM mgkar").toDate().toQDate(), QDate(2024, 1, 1));
    EXPECT_EQ(lotColumn("Cenazak"), 2.5);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(OpeningBalanceStepTest, AKeyHeldByAnotherProductsLotIsRolledBackReportedCountedAndTheWalkGoesOn)
{
    sheetLine(1, 1, 10, 2.5);
    lot("BO", "0", 1, 2, 4, 4, 1); // position 1 held by product 2
    sheetLine(2, 2, 7, 1);          // product 2 without a lot: repaired after the collision
    ConsistencyContext ctx = context();
    WykonajMGREM(ctx, QStringLiteral("napraw"));
    EXPECT_EQ(reportedLabels(), QStringList{"WykonajMGREM:napraw:ER04"});
    EXPECT_EQ(ctx.NumerBledu, 3) << "both failing lines are counted";
    EXPECT_EQ(ctx.Licznik, 2);
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Pozycja = 1"), 4) << "the other product's lot is untouched";
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Pozycja = 2"), 7);
}

TEST_F(OpeningBalanceStepTest, AnEditedLotTakesTheLinesFiguresAndKeepsItsOwn)
{
    // An edited lot takes the line's quantities and price; its date, product and remark stay.
    setUpLine(10, {4}, std::pair{5.0, 9.0});
    db.Execute("UPDATE mgkar SET Cenazak = 1, WartNetto = 5, Uwagi = 'stara', Data = #2023-06-30#");
    run("napraw");
    EXPECT_EQ(lotColumn("Ilosc"), 6);
    EXPECT_EQ(lotColumn("Iloscpocz"), 10);
    EXPECT_EQ(lotColumn("Cenazak"), 2.5);
    EXPECT_EQ(lotColumn("WartNetto"), 15);
    EXPECT_EQ(vb::Nz(value("SELECT Uwagi FROM mgkar")).toString(), QStringLiteral("stara"));
    EXPECT_EQ(value("SELECT Data FROM mgkar").toDate().toQDate(), QDate(2023, 6, 30));
    EXPECT_EQ(run("test"), QStringList{});

    // A line of quantity 0 whose lot already holds what its issues left: the line takes the
    // received quantity and the lot is not written.
    clearRegister();
    setUpLine(0, {2}, std::pair{3.0, 5.0});
    db.Execute("CREATE TRIGGER nie_pisz BEFORE UPDATE ON mgkar BEGIN SELECT RAISE(ABORT, 'written'); END");
    run("napraw");
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem"), 5);
    EXPECT_EQ(lotColumn("Ilosc"), 3);
    EXPECT_EQ(run("test"), QStringList{});
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(OpeningBalanceStepTest, ALineWhoseLotCannotBeDeletedKeepsItsQuantity)
{
    // Issues took all the line held: the line takes the issued quantity and its lot goes, in one
    // transaction; when the lot cannot go, the line keeps its quantity and the walk goes on.
    setUpLine(0, {3}, std::pair{0.5, 2.0});
    sheetLine(2, 2, 7, 1); // product 2 without a lot: repaired after the failure
    db.Execute("CREATE TRIGGER nie_usuwaj BEFORE DELETE ON mgkar BEGIN SELECT RAISE(ABORT, 'held'); END");
    ConsistencyContext ctx = context();
    ctx.zmienRem = true;
    WykonajMGREM(ctx, QStringLiteral("napraw"));
    EXPECT_EQ(reportedLabels(), QStringList{"WykonajMGREM:napraw:ER09"});
    EXPECT_EQ(ctx.NumerBledu, 3);
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 1"), 0) << "rolled back with the lot";
    EXPECT_EQ(number("SELECT WartNetto FROM mgrem WHERE Pozycja = 1"), 0);
    EXPECT_EQ(lotColumn("Ilosc"), 0.5);
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Pozycja = 2"), 7);
}

TEST_F(OpeningBalanceStepTest, StopsAtFinding200AndLeavesAConsistentSheetUnwritten)
{
    sheetLine(1, 1, 10, 2.5);
    ConsistencyContext ctx = context();
    ctx.NumerBledu = LimitBledow;
    WykonajMGREM(ctx, QStringLiteral("napraw"));
    EXPECT_EQ(ctx.Licznik, 0);
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar"), 0);

    lot("BO", "0", 1, 1, 10, 10, 2.5);
    db.Execute("CREATE TRIGGER nie_pisz BEFORE UPDATE ON mgkar BEGIN SELECT RAISE(ABORT, 'written'); END");
    ConsistencyContext again = context();
    WykonajMGREM(again, QStringLiteral("napraw"));
    WykonajMGREM(again, QStringLiteral("test"));
    EXPECT_EQ(again.NumerBledu, 1);
    EXPECT_EQ(again.Licznik, 2);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

} // namespace
} // namespace stock::testing
