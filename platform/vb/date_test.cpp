/*
 * Checks VB serial dates in both directions. Serial 0 is 1899-12-30 and whole days count from it.
 * A time before that day is a negative day minus a positive fraction. hasTime tests for a
 * fractional part.
 */
#include <gtest/gtest.h>

#include "platform/vb/variant.h"

using vb::Date;

TEST(VbDate, SerialNumbersMatchVb)
{
    struct Case { QDateTime dt; double serial; };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2.0},
        {QDateTime(QDate(2024, 3, 1), QTime(12, 0)), 45352.5},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Date::fromQDateTime(c.dt).serial, c.serial) << c.dt.toString().toStdString();
        EXPECT_EQ(Date{c.serial}.toQDateTime(), c.dt);
    }
    EXPECT_FALSE(Date::fromQDate(QDate(2024, 12, 31)).hasTime());
    EXPECT_TRUE(Date{45352.5}.hasTime());
}
