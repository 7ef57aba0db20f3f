// The check and repair runs with the standard steps on a small register: the check run lists
// the opening-balance finding, the repair run fixes it and the re-test lists nothing, and a
// check run on the register then writes nothing.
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

} // namespace
} // namespace stock::testing
