/*
 * Tests the VB date layer: DateSerial and TimeSerial carry-over and range errors, DateValue and
 * CDate parsing of regional and ISO text, CStr-style printing, the ISO stored form and its round
 * trip, and the date-part accessors. Expected values are built from QDate through day() or from
 * at(), so most checks do not go through the code under test. errorOf runs a lambda and gives the
 * VB error number it raised, which the tests compare with 5 and 13. Tests that make no
 * ScopedRegionalLocale expect the default regional settings to read and print day.month.year with
 * dots. The ones that need another order build a ScopedRegionalLocale for the rest of their body.
 */
#include <gtest/gtest.h>

#include "platform/vb/dates.h"
#include "platform/vb/regional.h"
#include "platform/vb/vb_test_util.h"

using namespace vb;
using vb::test::at;
using vb::test::errorOf;

namespace {
// Midnight of a calendar date, made through QDate rather than DateSerial, so the expectation does
// not depend on the function under test.
Date day(int y, int m, int d) { return Date::fromQDate(QDate(y, m, d)); }
} // namespace

TEST(VbDateSerial, CarriesMonthsAndDaysOver)
{
    struct Case { int y, m, d; QDate expected; };
    // Month 0 is December of the year before; month -11 is January of the year before; month -12
    // is thirteen months before January 2024, so December 2022. Day 366 of the leap year 2024 is
    // 31 December. Years 24 and 29 fall in 2000..2029, and 30 and 99 in 1930..1999. Years 100 and
    // 9999 are the ends of VB's range.
    const Case cases[] = {
        {2024, 12, 31, QDate(2024, 12, 31)},
        {2024, 13, 1, QDate(2025, 1, 1)},
        {2024, 3, 0, QDate(2024, 2, 29)},
        {2023, 3, 0, QDate(2023, 2, 28)},
        {2024, 1, -1, QDate(2023, 12, 30)},
        {2024, 0, 1, QDate(2023, 12, 1)},
        {2024, -11, 1, QDate(2023, 1, 1)},
        {2024, -12, 1, QDate(2022, 12, 1)},
        {2024, 25, 1, QDate(2026, 1, 1)},
        {2024, 2, 30, QDate(2024, 3, 1)},
        {2024, 1, 366, QDate(2024, 12, 31)},
        {24, 5, 1, QDate(2024, 5, 1)},
        {29, 1, 1, QDate(2029, 1, 1)},
        {30, 1, 1, QDate(1930, 1, 1)},
        {99, 12, 31, QDate(1999, 12, 31)},
        {1899, 12, 30, QDate(1899, 12, 30)},
        {100, 1, 1, QDate(100, 1, 1)},
        {9999, 12, 31, QDate(9999, 12, 31)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateSerial(c.y, c.m, c.d).toQDate(), c.expected) << c.y << "-" << c.m << "-" << c.d;
    // 30 December 1899 is serial 0, the OLE epoch itself.
    EXPECT_EQ(DateSerial(1899, 12, 30).serial, 0.0);
    // Error 5 both for a year past 9999 and for a month that carries 9999 over into year 10000.
    EXPECT_EQ(errorOf([] { DateSerial(10000, 1, 1); }), 5);
    EXPECT_EQ(errorOf([] { DateSerial(9999, 13, 1); }), 5);
}

TEST(VbTimeSerial, CarriesOver)
{
    EXPECT_EQ(TimeSerial(12, 0, 0).serial, 0.5);
    EXPECT_EQ(TimeSerial(6, 0, 0).serial, 0.25);
    // 90 minutes carry into 1.5 hours, that is 1.5/24 of a day.
    EXPECT_EQ(TimeSerial(0, 90, 0).serial, 1.5 / 24);
    EXPECT_EQ(TimeSerial(25, 0, 0).serial, 1.0 + 1.0 / 24);
    // One hour before day 0 lands on 29.12.1899 at 23:00. A negative serial keeps the day in its
    // integer part and adds the time as a further negative fraction: -1 - 23/24. The expected
    // value is not exact in binary, hence the near-equality check.
    EXPECT_DOUBLE_EQ(TimeSerial(-1, 0, 0).serial, -1.0 - 23.0 / 24); // 29.12.1899 23:00
}

TEST(VbDateValue, ReadsPolishAndIsoDates)
{
    struct Case { const char* text; Date expected; };
    const Case cases[] = {
        {"31.12.2024", day(2024, 12, 31)},
        {"1.2.2024", day(2024, 2, 1)},
        {"01.02.2024", day(2024, 2, 1)},
        {"31.12.24", day(2024, 12, 31)},
        {"31-12-2024", day(2024, 12, 31)},
        {"31/12/2024", day(2024, 12, 31)},
        {"2024-12-31", day(2024, 12, 31)},
        {"2024.12.31", day(2024, 12, 31)},
        {"2024/2/9", day(2024, 2, 9)},
        {"  06.09.2000  ", day(2000, 9, 6)},
        {"29.02.2024", day(2024, 2, 29)},
        {"31.12.2024 12:30", day(2024, 12, 31)},
        {"2024-12-31 23:59:59", day(2024, 12, 31)},
        {"2024-12-31T08:00:00", day(2024, 12, 31)},
        {"12:30", Date{0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateValue(QString::fromUtf8(c.text)), c.expected) << c.text;

    // Unlike DateSerial, parsing does not carry over: month 13, day 32 and 29 February 2023 all
    // fail. Partial dates, a bare number, mixed separators, a three-digit year, trailing text and
    // hour 25 fail as well.
    const char* invalid[] = {"", "abc", "31.13.2024", "29.02.2023", "32.01.2024", "2024-12",
                             "31.12", "12.2024", "31.12.2024x", "1.5", "45000", "2024-12-31 25:00",
                             "31.12-2024", "31.12.024"};
    for (const char* text : invalid)
        EXPECT_EQ(errorOf([&] { DateValue(QString::fromUtf8(text)); }), 13) << text;
}

TEST(VbCDate, KeepsTheTimeOfDay)
{
    struct Case { const char* text; Date expected; };
    const Case cases[] = {
        {"31.12.2024 12:30", at(2024, 12, 31, 12, 30, 0)},
        {"31.12.2024 12:30:15", at(2024, 12, 31, 12, 30, 15)},
        {"2024-12-31 23:59:59", at(2024, 12, 31, 23, 59, 59)},
        {"2024-12-31T08:00", at(2024, 12, 31, 8, 0, 0)},
        {"31.12.2024 1:05 PM", at(2024, 12, 31, 13, 5, 0)},
        {"31.12.2024 12:05 am", at(2024, 12, 31, 0, 5, 0)},
        {"06:00", Date{0.25}},
    };
    // A trailing AM/PM in either case is read as a 12-hour clock: 1:05 PM is 13:05, and 12:05 am
    // is 00:05.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CDate(QString::fromUtf8(c.text)).serial, c.expected.serial) << c.text;
    // TimeValue drops the day: 18:00 is three quarters of a day.
    EXPECT_DOUBLE_EQ(TimeValue(QStringLiteral("31.12.2024 18:00")).serial, 0.75);
    EXPECT_FALSE(parseDateText(QStringLiteral("nie data")).has_value());
}

TEST(VbDateValue, FollowsTheRegionalDateOrder)
{
    // Under US English the short date is month/day/year, so "31/12/2024" fails with month 31. ISO
    // text is still read.
    ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DateValue(QStringLiteral("12/31/2024")), day(2024, 12, 31));
    EXPECT_EQ(DateValue(QStringLiteral("2024-12-31")), day(2024, 12, 31));
    EXPECT_EQ(errorOf([] { DateValue(QStringLiteral("31/12/2024")); }), 13);
}

TEST(VbDateText, CStrUnderTheRegionalSettings)
{
    EXPECT_EQ(dateToString(day(2024, 12, 31)), QStringLiteral("31.12.2024"));
    EXPECT_EQ(dateToString(day(2024, 1, 5)), QStringLiteral("05.01.2024"));
    EXPECT_EQ(dateToString(at(2024, 12, 31, 8, 5, 9)), QStringLiteral("31.12.2024 08:05:09"));
    // Day 0 prints the time alone, even at midnight, as "00:00:00".
    EXPECT_EQ(dateToString(Date{0.5}), QStringLiteral("12:00:00"));
    EXPECT_EQ(dateToString(Date{0}), QStringLiteral("00:00:00"));
    // Serial -1.25 is the day -1 with a quarter day of time, so 29.12.1899 at 06:00.
    EXPECT_EQ(dateToString(Date{-1.25}), QStringLiteral("29.12.1899 06:00:00"));
    ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The US settings print the hour without padding and add the AM/PM designator.
    EXPECT_EQ(dateToString(at(2024, 12, 31, 13, 5, 9)), QStringLiteral("12/31/2024 1:05:09 PM"));
}

TEST(VbIsoText, StoredFormAndBack)
{
    struct Case { Date d; const char* text; };
    const Case cases[] = {
        {day(2024, 12, 31), "2024-12-31"},
        {day(1899, 12, 30), "1899-12-30"},
        {day(100, 1, 1), "0100-01-01"},
        {at(2024, 12, 31, 12, 30, 0), "2024-12-31 12:30:00"},
        {at(2024, 1, 2, 0, 0, 1), "2024-01-02 00:00:01"},
        {at(1899, 12, 29, 6, 0, 0), "1899-12-29 06:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toIsoText(c.d), QString::fromUtf8(c.text));
        const auto back = fromIsoText(QString::fromUtf8(c.text));
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(back->serial, c.d.serial) << c.text;
    }
    // Seconds are rounded; a time that rounds to midnight moves to the next day.
    EXPECT_EQ(toIsoText(Date{day(2024, 12, 31).serial + 0.49999}), QStringLiteral("2024-12-31 11:59:59"));
    // 0.9999999 of a day is 86399.99136 s, which rounds to 86400 s. The time becomes 24:00:00,
    // moves to 1 January, and leaves no time of day to print.
    EXPECT_EQ(toIsoText(Date{day(2024, 12, 31).serial + 0.9999999}), QStringLiteral("2025-01-01"));
    // 1e-9 of a day is under a tenth of a millisecond and rounds to 0 s, so only the date is
    // printed.
    EXPECT_EQ(toIsoText(Date{day(2024, 12, 31).serial + 1e-9}), QStringLiteral("2024-12-31"));

    EXPECT_DOUBLE_EQ(fromIsoText(u"2024-12-31T12:00:00")->serial, day(2024, 12, 31).serial + 0.5);
    EXPECT_DOUBLE_EQ(fromIsoText(u"2024-12-31 12:00")->serial, day(2024, 12, 31).serial + 0.5);
    // Only the exact stored form is read back: unpadded months and days, 24:00:00, a trailing
    // blank and leading text are all rejected.
    for (const char16_t* bad : {u"", u"31.12.2024", u"2024-13-01", u"2024-02-30", u"2024-1-1",
                                u"2024-12-31 24:00:00", u"2024-12-31 ", u"x2024-12-31"})
        EXPECT_FALSE(fromIsoText(QStringView(bad)).has_value()) << QString::fromUtf16(bad).toStdString();
}

TEST(VbDateParts, YearMonthDayAndTime)
{
    const Date d = at(2024, 2, 29, 13, 45, 30);
    EXPECT_EQ(yearOf(d), 2024);
    EXPECT_EQ(monthOf(d), 2);
    EXPECT_EQ(dayOf(d), 29);
    EXPECT_EQ(weekdayOf(d), 5); // Thursday, counting from Sunday = 1
    EXPECT_EQ(hourOf(d), 13);
    EXPECT_EQ(minuteOf(d), 45);
    EXPECT_EQ(secondOf(d), 30);
    EXPECT_EQ(weekdayOf(day(2024, 12, 29)), 1); // Sunday
    EXPECT_FALSE(today().hasTime());
    EXPECT_EQ(today().toQDate(), QDate::currentDate());
    // now() is cut to the second, so it is checked to within two seconds of the clock.
    EXPECT_NEAR(now().serial, Date::fromQDateTime(QDateTime::currentDateTime()).serial, 2.0 / 86400);
    EXPECT_TRUE(isValidSerial(2958465.5));
    EXPECT_FALSE(isValidSerial(2958466));
    EXPECT_FALSE(isValidSerial(-657435));
}

TEST(VbDateValue, YearFirstRegionalOrder)
{
    RegionalSettings iso = RegionalSettings::fromLocale(QLocale(QLocale::Polish, QLocale::Poland));
    iso.shortDateFormat = QStringLiteral("yyyy-MM-dd");
    iso.dateSeparator = QStringLiteral("-");
    // This test uses dateOrder 2 for year-first, with a dash as separator.
    iso.dateOrder = 2;
    ScopedRegionalLocale scoped(iso);
    EXPECT_EQ(DateValue(QStringLiteral("2024-12-31")), day(2024, 12, 31));
    // A two-digit first part is still the year under this order, windowed like DateSerial: 24
    // becomes 2024.
    EXPECT_EQ(DateValue(QStringLiteral("24-12-31")), day(2024, 12, 31));
    EXPECT_EQ(dateToString(day(2024, 12, 31)), QStringLiteral("2024-12-31"));
}
