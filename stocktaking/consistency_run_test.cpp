// The consistency test's runs with fake steps: their order, the step contract, the count that
// sizes the bar, and the runs that end before writing anything.
#include "stocktaking/consistency_run.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "stocktaking/consistency_test_fixture.h"

namespace stock::testing {
namespace {

// Runs the real WykonajTest and Napraw on the fixture's database, but with steps that only note
// each call in `calls`, so each test can check the order and mode of the calls.
class ConsistencyRunTest : public ConsistencyTest {
protected:
    // Fake steps that note their name (and mode) in `calls`.
    ConsistencySteps fakes()
    {
        ConsistencySteps s;
        // Each factory returns a lambda that captures `this` and the name, so every fake appends
        // to the same `calls` list; the names are string literals, so the captured pointers stay
        // valid.
        auto step = [this](const char* name) {
            return [this, name](ConsistencyContext&) { calls << QString::fromLatin1(name); };
        };
        auto test = [this](const char* name) {
            // A test step is recorded as "name:mode", for example "WykonajMGKAR:napraw", which is
            // the form the expected lists compare against.
            return [this, name](ConsistencyContext&, const QString& tryb) {
                calls << QString::fromLatin1(name) + QLatin1Char(':') + tryb;
            };
        };
        s.aktualMGREM = step("AktualMGREM");
        s.aktualDokRoz = step("AktualDokRoz");
        s.wpiszCenyZakupu = step("WpiszCenyZakupu");
        s.przeliczDokumenty = step("PrzeliczDokumenty");
        s.bilansWartosci = step("BilansWartosci");
        s.wykonajMGREM = test("WykonajMGREM");
        s.wykonajMGKAR = test("WykonajMGKAR");
        s.wykonajMGPOZ = test("WykonajMGPOZ");
        return s;
    }
    // A finding of three rows written by a fake test step.
    static void listFinding(ConsistencyContext& ctx, const QString& source)
    {
        // Three rows per finding, because Napraw reports its count as data rows divided by 3, so
        // one such finding reads as 1 there.
        for (int i = 0; i < 3; ++i)
            ctx.DodajWiersz(1, QStringLiteral("x"), QStringLiteral("Obroty"), 1.0f, {}, QString(), source);
        // Raised only after the finding's last row, as DodajWiersz expects, so all three rows
        // carry the same "L.p.".
        ++ctx.NumerBledu;
    }
    QStringList calls;
};

TEST_F(ConsistencyRunTest, ObliczLiczRekCountsWhatTheTestsWalkInTheRegisterOnly)
{
    sheetLine(1, 1, 10, 2);
    sheetLine(2, 2, 5, 2);
    sheetLine(1, 1, 10, 2, 2); // another register
    lot("BO", "0", 1, 1, 10, 10, 2);
    lot("PZ", "1", 1, 1, 3, 3, 2);
    lot("PZ", "1", 2, 2, 3, 3, 2);
    header("PZ", "1", 1, 12);
    header("WZ", "1", -1, 4);
    docLine("PZ", "1", 1, 1, 1, 3, 2, "PZ", "1", 1);
    docLine("PZ", "1", 2, 1, 2, 3, 2, "PZ", "1", 2);
    docLine("WZ", "1", 1, -1, 1, 1, 2, "PZ", "1", 1);
    docLine("WZ", "1", 2, -1, 1, 1, 2, "PZ", "1", 1); // same lot, product and price: one group
    docLine("WZ", "1", 3, -1, 1, 1, 2, "BO", "0", 1);
    // Both start at -5 so the assertions prove that ObliczLiczRek overwrites them rather than
    // adding to them.
    long p = -5, q = -5;
    // 2 sheet lines + 3 lots + 3 groups (PZ1/1 with its receipt and its two issues, PZ1/2, BO/1)
    EXPECT_EQ(ObliczLiczRek(db, 1, p, q), 2 + 3 + 3);
    EXPECT_EQ(p, 2);
    // q is p (2 receipt lines), plus 2 headers, plus twice the 2 opening-balance lines, plus 3
    // lots: 2 + 2 + 4 + 3 = 11.
    EXPECT_EQ(q, 2 + 2 + 2 * 2 + 3);
    // An empty register answers 0 and reports nothing; only a failure answers -1.
    EXPECT_EQ(ObliczLiczRek(db, 3, p, q), 0);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(q, 0);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(ConsistencyRunTest, CheckRunCallsTheRecomputationsThenTheTestsAndSizesTheBar)
{
    sheetLine(1, 1, 10, 2);
    lot("BO", "0", 1, 1, 10, 10, 2);
    docLine("PZ", "1", 1, 1, 1, 3, 2, "PZ", "1", 1);
    header("PZ", "1", 1, 6);
    // A row left from an earlier list; the check run must clear it before it marks the grid.
    findings.DodajWiersz({QStringLiteral("7"), 1, QStringLiteral("stary"), {}, 1.0f, {}, {}, {}});
    ConsistencyContext ctx = context();
    ConsistencySteps steps = fakes();
    long maximumAtRecompute = 0;
    // Replacing this fake reads the bar after p + q were added, which is why "AktualDokRoz" is
    // absent from the expected calls: a + 2 + p + q = 3 + 2 + 1 + 5.
    steps.aktualDokRoz = [&](ConsistencyContext& c) { maximumAtRecompute = c.progress.maximum(); };
    EXPECT_EQ(WykonajTest(ctx, steps), RunOutcome::NoFindings);
    EXPECT_EQ(calls, (QStringList{"AktualMGREM", "WpiszCenyZakupu", "PrzeliczDokumenty", "BilansWartosci",
                                  "WykonajMGREM:test", "WykonajMGKAR:test", "WykonajMGPOZ:test"}));
    // a = 1 sheet line + 1 lot + 1 group = 3; p = 1; q = 1 + 1 + 2 + 1 = 5
    EXPECT_EQ(maximumAtRecompute, 3 + 2 + 1 + 5);
    // The single row left is the "nothing found" note, which rowCount does not count as data.
    ASSERT_EQ(findings.rows().size(), 1u) << "the old list is emptied";
    EXPECT_EQ(findings.rows()[0].nazwa, QStringLiteral("Nie znaleziono nieprawidłowości"));
    EXPECT_EQ(findings.rowCount(), 0);
    EXPECT_EQ(progress.action(), QString());
    EXPECT_EQ(progress.value(), 0);
}

TEST_F(ConsistencyRunTest, AFailingStepIsReportedOnceAndTheRunGoesOn)
{
    sheetLine(1, 1, 10, 2);
    ConsistencyContext ctx = context();
    ConsistencySteps steps = fakes();
    // The run catches the throw in callStep, reports the bare step name, and goes on to the next
    // step.
    steps.bilansWartosci = [](ConsistencyContext&) { throw std::runtime_error("broken"); };
    // This step writes a full finding and then throws; its rows stay in the grid, and the label
    // takes callTest's form "name:mode:".
    steps.wykonajMGREM = [](ConsistencyContext& c, const QString&) {
        listFinding(c, QStringLiteral("BO Nr 0 Poz. 1"));
        throw std::runtime_error("broken");
    };
    steps.wykonajMGPOZ = [](ConsistencyContext& c, const QString&) {
        // the turnover-like finding of two rows counts as one listed finding
        c.DodajWiersz(0, QStringLiteral("- wg dokumentów"), QStringLiteral("Obroty"), 1.0f, {}, {}, {});
        c.DodajWiersz(0, QStringLiteral("- wg pozycjidokumentów"), QStringLiteral("Obroty"), 2.0f, {}, {}, {});
        ++c.NumerBledu;
        ++c.NumerBledu; // a lot already listed: a number without rows
    };
    EXPECT_EQ(WykonajTest(ctx, steps), RunOutcome::Findings);
    EXPECT_EQ(reportedLabels(), (QStringList{"BilansWartosci", "WykonajMGREM:test:"}));
    EXPECT_TRUE(calls.contains("WykonajMGKAR:test"));
    // Three rows from WykonajMGREM plus the two turnover rows.
    EXPECT_EQ(findings.rowCount(), 5);
    EXPECT_TRUE(findings.hasSource(QStringLiteral("BO Nr 0 Poz. 1")));
    EXPECT_FALSE(findings.hasSource(QStringLiteral("BO Nr 0 Poz. 2")));
    // Row 3 is the first turnover row; it is numbered 2 because the failing step had already
    // raised NumerBledu.
    EXPECT_EQ(findings.rows()[3].lp, QStringLiteral("2"));
    // Two findings are listed; the number raised without rows does not count.
    EXPECT_EQ(progress.action(), QStringLiteral("Liczba błędów: 2"));
}

TEST_F(ConsistencyRunTest, RepairRunRepairsSheetLinesLotsRecomputesThenRetestsOnAnEmptyGrid)
{
    sheetLine(1, 1, 10, 2);
    ConsistencyContext ctx = context();
    ctx.zmienRem = true;
    ConsistencySteps steps = fakes();
    long numberAtRetest = 0;
    long maximumAtStart = 0;
    // In repair mode this records the bar's maximum, which is 2 * a + q + 4; a single sheet line
    // gives a = 1 and q = 2 * 1 = 2, so 8.
    steps.wykonajMGREM = [&](ConsistencyContext& c, const QString& tryb) {
        calls << "WykonajMGREM:" + tryb;
        if (tryb == "napraw") {
            maximumAtStart = c.progress.maximum();
            // The repair raises NumerBledu so that the re-test can show that Napraw sets it back
            // to 1 before testing.
            ++c.NumerBledu;
        } else {
            numberAtRetest = c.NumerBledu;
            listFinding(c, QStringLiteral("BO Nr 0 Poz. 1"));
        }
    };
    // Napraw does not clear the grid at its start, only before the re-test, so this row must be
    // gone at the end.
    findings.DodajWiersz({QStringLiteral("1"), 1, QStringLiteral("z poprzedniej listy"), {}, 1.0f, {}, {}, {}});
    EXPECT_EQ(Napraw(ctx, steps), RunOutcome::Findings);
    EXPECT_EQ(calls, (QStringList{"WykonajMGREM:napraw", "WykonajMGPOZ:napraw", "WykonajMGKAR:napraw",
                                  "WpiszCenyZakupu", "PrzeliczDokumenty", "WykonajMGREM:test", "WykonajMGKAR:test",
                                  "WykonajMGPOZ:test"}));
    EXPECT_EQ(maximumAtStart, 2 * 1 + 2 + 4); // a = 1, q = 2
    EXPECT_EQ(numberAtRetest, 1);
    EXPECT_EQ(findings.rowCount(), 3) << "only the re-test's list is kept";
    EXPECT_EQ(progress.action(), QStringLiteral("Liczba błędów: 1"));

    calls.clear();
    // Fresh fakes write nothing, so the re-test leaves 0 rows: NoFindings and "0".
    steps = fakes();
    EXPECT_EQ(Napraw(ctx, steps), RunOutcome::NoFindings);
    EXPECT_EQ(findings.rowCount(), 0);
    EXPECT_EQ(progress.action(), QStringLiteral("Liczba błędów: 0"));
}

TEST_F(ConsistencyRunTest, RunsThatEndBeforeWritingAnything)
{
    ConsistencySteps steps = fakes();
    // Nothing to walk (and no register at all): the grid says so, no step runs.
    for (int reg : {1, 0}) {
        ConsistencyContext ctx = context(reg);
        EXPECT_EQ(WykonajTest(ctx, steps), RunOutcome::NothingToCheck);
        EXPECT_EQ(Napraw(ctx, steps), RunOutcome::NothingToCheck);
    }
    EXPECT_TRUE(calls.isEmpty());
    // WykonajTest clears the grid and adds the note; Napraw adds the note without clearing, so row
    // 0 is the note.
    EXPECT_EQ(findings.rows()[0].nazwa, QStringLiteral("Nie znaleziono nieprawidłowości"));

    // A user who may only read the register is told so and nothing runs.
    sheetLine(1, 1, 10, 2);
    findings.clear();
    // With view-only rights, start() shows one refusal per run, hence two expected messages.
    zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, zz::RightsView);
    prompts.expectMessage(QStringLiteral("Nie masz uprawnień do wykonania tej operacji."), ui::vbOK);
    prompts.expectMessage(QStringLiteral("Nie masz uprawnień do wykonania tej operacji."), ui::vbOK);
    ConsistencyContext ctx = context();
    EXPECT_EQ(WykonajTest(ctx, steps), RunOutcome::Refused);
    EXPECT_EQ(Napraw(ctx, steps), RunOutcome::Refused);
    EXPECT_TRUE(calls.isEmpty());

    // A failing count: its error window and nothing else, never "nothing found".
    zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, zz::RightsEdit);
    // Without mgkar the lot count throws inside ObliczLiczRek, which reports its name and answers
    // -1; the grid, cleared above, stays empty.
    db.Execute("DROP TABLE mgkar");
    EXPECT_EQ(WykonajTest(ctx, steps), RunOutcome::Failed);
    EXPECT_EQ(Napraw(ctx, steps), RunOutcome::Failed);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(findings.rows().empty());
    EXPECT_EQ(reportedLabels(), (QStringList{"ObliczLiczRek", "ObliczLiczRek"}));
}

TEST_F(ConsistencyRunTest, TheStepContractRaisesTheBarAndStopsTheWalksAtFinding200)
{
    sheetLine(1, 1, 10, 2);
    ConsistencyContext ctx = context();
    // Default steps leave every slot empty, so only the three tests set below run and the
    // recomputations are skipped.
    ConsistencySteps steps;
    long walkedByFirst = 0, walkedByOthers = 0;
    // Before each record the walk checks limitReached; each record lists a three-row finding and
    // advances the bar once.
    auto walk = [](long& walked, int records) {
        return [&walked, records](ConsistencyContext& c, const QString&) {
            for (int i = 0; i < records && !c.limitReached(); ++i) {
                listFinding(c, QStringLiteral("PZ Nr 1 Poz. ") + QString::number(i));
                c.advance();
                ++walked;
            }
        };
    };
    steps.wykonajMGREM = walk(walkedByFirst, 500);
    steps.wykonajMGKAR = walk(walkedByOthers, 10);
    steps.wykonajMGPOZ = walk(walkedByOthers, 10);
    EXPECT_EQ(WykonajTest(ctx, steps), RunOutcome::Findings);
    // NumerBledu starts at 1 and reaches LimitBledow (200) after 199 findings, so the first walk
    // stops there.
    EXPECT_EQ(walkedByFirst, 199);
    EXPECT_EQ(walkedByOthers, 0) << "the later walks walk nothing once the limit is reached";
    EXPECT_EQ(findings.rows().back().lp, QStringLiteral("199"));
    EXPECT_EQ(progress.action(), QStringLiteral("Liczba błędów: 199"));
    // Licznik is 199, one per record, while the bar started at a + 2 + p + q = 1 + 2 + 0 + 2 = 5;
    // advance raised the maximum along the way.
    EXPECT_EQ(ctx.Licznik, 199);
    EXPECT_GE(progress.maximum(), 199) << "the maximum is raised to the counter, never exceeded";
}

} // namespace
} // namespace stock::testing
