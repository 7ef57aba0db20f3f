// The accounting-period test: the period is returned either way, the warning is shown
// only when the month is not defined.
#include <gtest/gtest.h>
#include "app/database/period_check.h"
#include "app/database/routines_test_support.h"
#include "platform/vb/dates.h"
#include "testing/scripted_prompts.h"

namespace zz {
namespace {

const QString Warning = QStringLiteral(
    "Data dokumentu nie należy do zdefiniowanych okresów obliczeniowych bazy. Zmień datę lub zdefiniuj "
    "okres obliczeniowy dla podanej daty. Definicja okresów obliczeniowych - patrz: menu Słownik polecenie "
    "Okresy obliczeniowe.");

class PeriodCheckTest : public testing::RoutinesTest {
protected:
    void SetUp() override { makeDatabase({QStringLiteral("dboko")}); }
    zz::testing::ScriptedPrompts prompts;
};

TEST_F(PeriodCheckTest, DefinedMonthPassesAndAnOtherIsWarnedAbout)
{
    exec(QStringLiteral("INSERT INTO dboko (Rok, Miesiac, Nazwa) VALUES (2024, 3, 'marzec')"));
    exec(QStringLiteral("INSERT INTO dboko (Rok, Miesiac, Nazwa) VALUES (2023, 4, 'kwiecień')"));
    std::int16_t year = 0;
    std::uint8_t month = 0;

    EXPECT_TRUE(PeriodCheck(db, vb::Date::fromQDate(QDate(2024, 3, 15)), year, month));
    EXPECT_EQ(year, 2024);
    EXPECT_EQ(month, 3);
    // A date with a time, and the same date as text, are the same period.
    EXPECT_TRUE(PeriodCheck(db, QStringLiteral("31.03.2024 23:59:59"), year, month));

    prompts.expectMessage(Warning, ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(PeriodCheck(db, vb::Date::fromQDate(QDate(2024, 4, 15)), year, month));
    EXPECT_EQ(year, 2024);
    EXPECT_EQ(month, 4);
    EXPECT_TRUE(prompts.pending().isEmpty());
    EXPECT_EQ(db.RecordsetsCount(), 0);
}

TEST_F(PeriodCheckTest, NoDateOrNoTableGivesTheWarning)
{
    std::int16_t year = 2023;
    std::uint8_t month = 4;
    exec(QStringLiteral("INSERT INTO dboko (Rok, Miesiac) VALUES (2023, 4)"));
    // Not a date: the outputs stay as they were (a defined period) but the answer is no.
    prompts.expectMessage(Warning, ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(PeriodCheck(db, vb::Variant::null(), year, month));
    EXPECT_EQ(year, 2023);
    EXPECT_EQ(month, 4);

    exec(QStringLiteral("DROP TABLE dboko"));
    prompts.expectMessage(Warning, ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(PeriodCheck(db, vb::Date::fromQDate(QDate(2023, 4, 1)), year, month));
    EXPECT_TRUE(errors.reports().empty());
}

} // namespace
} // namespace zz
