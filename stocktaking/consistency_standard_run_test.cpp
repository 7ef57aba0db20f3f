// The check and repair runs with the standard steps on small registers: the check run lists
// the findings, the repair run fixes what it may and the re-test lists the rest, and a check run
// on a repaired register then lists and writes nothing; the steps run in their order.
#include "stocktaking/consistency_run.h"

#include <gtest/gtest.h>

#include "stocktaking/consistency_test_fixture.h"

namespace stock::testing {
namespace {

TEST_F(ConsistencyTest, TheStandardRunsRepairAndThenLeaveAConsistentRegisterUnwritten)
{
    // Derived values off everywhere, and the opening-balance lot short of what its line and its
    // issue leave (10 less 3 is 7).
    sheetLine(1, 1, 10, 2.5);
    db.Execute("UPDATE mgrem SET WartNetto = 1");
    lot("BO", "0", 1, 1, 6, 9, 2.5);
    lot("PZ", "1", 1, 1, 3, 4, 3);
    lot("PZ", "9", 1, 1, 1, 1, 3);
    header("PZ", "1", 1, 0);
    header("WZ", "1", -1, 0);
    docLine("PZ", "1", 1, 1, 1, 5, 3, "PZ", "1", 1);
    docLine("WZ", "1", 1, -1, 1, 2, 9, "PZ", "1", 1, "2023-12-31");
    docLine("WZ", "1", 2, -1, 1, 3, 1, "BO", "0", 1);
    const ConsistencySteps steps = ConsistencySteps::standard();
    ConsistencyContext ctx = context();
    EXPECT_EQ(WykonajTest(ctx, steps), RunOutcome::Findings);
    // The value balance (the lot short by 1 x 2.50) and the opening-balance line.
    EXPECT_EQ(progress.action(), QStringLiteral("Liczba błędów: 2"));
    EXPECT_EQ(findings.rows()[2].zrodlo, QStringLiteral("Różnica: 2,5"));
    EXPECT_EQ(findings.rows().back().nazwa, QStringLiteral("- #R01"));
    EXPECT_LE(ctx.Licznik, progress.maximum());
    EXPECT_EQ(Napraw(ctx, steps), RunOutcome::NoFindings);
    EXPECT_EQ(progress.action(), QStringLiteral("Liczba błędów: 0"));
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 1"), 7);

    countWrites();
    ConsistencyContext again = context();
    EXPECT_EQ(WykonajTest(again, steps), RunOutcome::NoFindings);
    EXPECT_EQ(findings.rows()[0].nazwa, QStringLiteral("Nie znaleziono nieprawidłowości"));
    EXPECT_EQ(writes(), 0);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(ConsistencyTest, EveryStepRunsInItsOrderInBothRuns)
{
    sheetLine(1, 1, 10, 2);
    lot("BO", "0", 1, 1, 10, 10, 2);
    QStringList calls;
    ConsistencySteps steps = ConsistencySteps::standard();
    auto record = [&calls](ConsistencySteps::Step& step, const char* name) {
        step = [&calls, name, inner = step](ConsistencyContext& ctx) {
            calls << QString::fromLatin1(name);
            inner(ctx);
        };
    };
    auto recordTest = [&calls](ConsistencySteps::Test& step, const char* name) {
        step = [&calls, name, inner = step](ConsistencyContext& ctx, const QString& tryb) {
            calls << QString::fromLatin1(name) + QLatin1Char(':') + tryb;
            inner(ctx, tryb);
        };
    };
    record(steps.aktualMGREM, "AktualMGREM");
    record(steps.aktualDokRoz, "AktualDokRoz");
    record(steps.wpiszCenyZakupu, "WpiszCenyZakupu");
    record(steps.przeliczDokumenty, "PrzeliczDokumenty");
    record(steps.bilansWartosci, "BilansWartosci");
    recordTest(steps.wykonajMGREM, "WykonajMGREM");
    recordTest(steps.wykonajMGKAR, "WykonajMGKAR");
    recordTest(steps.wykonajMGPOZ, "WykonajMGPOZ");
    ConsistencyContext ctx = context();
    EXPECT_EQ(WykonajTest(ctx, steps), RunOutcome::NoFindings);
    EXPECT_EQ(calls, (QStringList{"AktualMGREM", "AktualDokRoz", "WpiszCenyZakupu", "PrzeliczDokumenty",
                                  "BilansWartosci", "WykonajMGREM:test", "WykonajMGKAR:test", "WykonajMGPOZ:test"}));
    calls.clear();
    EXPECT_EQ(Napraw(ctx, steps), RunOutcome::NoFindings);
    EXPECT_EQ(calls, (QStringList{"WykonajMGREM:napraw", "WykonajMGPOZ:napraw", "WykonajMGKAR:napraw",
                                  "WpiszCenyZakupu", "PrzeliczDokumenty", "WykonajMGREM:test", "WykonajMGKAR:test",
                                  "WykonajMGPOZ:test"}));
    EXPECT_TRUE(reportedLabels().isEmpty());
}

// The larger cache is set back after each run; the file is never read through a memory map
// (an I/O error on a mapped page would end the program with a signal).
TEST_F(ConsistencyTest, BothRunsReadThroughALargerPageCacheAndSetTheConnectionBackAfter)
{
    sheetLine(1, 1, 10, 2);
    lot("BO", "0", 1, 1, 10, 10, 2);
    auto settings = [this] {
        return QStringLiteral("%1 %2").arg(number("PRAGMA cache_size")).arg(number("PRAGMA mmap_size"));
    };
    const QString before = settings();
    QStringList during;
    ConsistencySteps steps = ConsistencySteps::standard();
    steps.wykonajMGREM = [&](ConsistencyContext&, const QString&) { during << settings(); };
    ConsistencyContext ctx = context();
    EXPECT_EQ(WykonajTest(ctx, steps), RunOutcome::NoFindings);
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(Napraw(ctx, steps), RunOutcome::NoFindings);
    EXPECT_EQ(settings(), before);
    ASSERT_EQ(during.size(), 3);
    EXPECT_TRUE(before.endsWith(QStringLiteral(" 0"))) << before.toStdString();
    EXPECT_EQ(during[0].toStdString(), "-131072 0");
    EXPECT_EQ(during[1], during[0]);
    EXPECT_EQ(during[2], during[0]);
}

TEST_F(ConsistencyTest, ARepairWithTheBoxTickedLeavesARegisterTheCheckRunFindsConsistent)
{
    // An opening-balance lot short of its sheet line less its issue, one without its sheet
    // line, a receipt lot holding too much and a receipt without its lot.
    sheetLine(1, 1, 10, 2);
    lot("BO", "0", 1, 1, 6, 10, 2);
    lot("BO", "0", 2, 2, 5, 6, 2);
    lot("PZ", "1", 1, 1, 8, 10, 3);
    header("PZ", "1", 1, 45);
    header("WZ", "1", -1, 20);
    docLine("PZ", "1", 1, 1, 1, 10, 3, "PZ", "1", 1);
    docLine("PZ", "1", 2, 1, 2, 5, 3, "PZ", "1", 2);
    docLine("WZ", "1", 1, -1, 1, 3, 2, "BO", "0", 1, "2024-01-01");
    docLine("WZ", "1", 2, -1, 2, 1, 2, "BO", "0", 2, "2024-01-01");
    docLine("WZ", "1", 3, -1, 1, 4, 3, "PZ", "1", 1);
    const ConsistencySteps steps = ConsistencySteps::standard();
    ConsistencyContext ctx = context();
    EXPECT_EQ(WykonajTest(ctx, steps), RunOutcome::Findings);
    EXPECT_TRUE(findings.hasSource(QStringLiteral("BO Nr 0 Poz. 2")));
    EXPECT_TRUE(findings.hasSource(QStringLiteral("PZ Nr 1 Poz. 1")));
    EXPECT_TRUE(findings.hasSource(QStringLiteral("PZ Nr 1 Poz. 2")));
    ctx.zmienRem = true;
    EXPECT_EQ(Napraw(ctx, steps), RunOutcome::NoFindings);
    EXPECT_EQ(progress.action(), QStringLiteral("Liczba błędów: 0"));
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Inddok = 'PZ' AND Pozycja = 2"), 5);
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Indpro = 2"), 6);

    ConsistencyContext again = context();
    EXPECT_EQ(WykonajTest(again, steps), RunOutcome::NoFindings);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(ConsistencyTest, AnotherProductsIssueFromALotCountsForTheLineStepOnlyAndComesBackAfterARepair)
{
    lot("PZ", "1", 1, 1, 10, 10, 2);
    header("PZ", "1", 1, 20);
    header("WZ", "1", -1, 6);
    docLine("PZ", "1", 1, 1, 1, 10, 2, "PZ", "1", 1);
    docLine("WZ", "1", 1, -1, 2, 3, 2, "PZ", "1", 1);
    const ConsistencySteps steps = ConsistencySteps::standard();
    ConsistencyContext ctx = context();
    ctx.zmienRem = true;
    EXPECT_EQ(WykonajTest(ctx, steps), RunOutcome::Findings);
    // The lot step sees only its product's issues and passes it; the line step counts every
    // line naming the lot and lists it once for both products' groups.
    ASSERT_EQ(findings.rowCount(), 3);
    EXPECT_EQ(findings.rows()[2].nazwa, QStringLiteral("- #D03"));
    EXPECT_EQ(findings.rows()[1].ilosc, 7.0f);

    EXPECT_EQ(Napraw(ctx, steps), RunOutcome::Findings);
    EXPECT_EQ(findings.rows()[2].nazwa, QStringLiteral("- #D03"));
    EXPECT_EQ(progress.action(), QStringLiteral("Liczba błędów: 1"));
    // The line step set the lot to 7, the lot step back to 10.
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar"), 10);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

} // namespace
} // namespace stock::testing
