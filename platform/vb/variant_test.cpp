/*
 * Tests the Variant states and their VarType codes, and each coercion's values and VB error
 * numbers as errorOf reports them. It also checks that CStr and the parsing of numeric text follow
 * the regional settings, which are Polish by default.
 */
#include <gtest/gtest.h>

#include "platform/vb/dates.h"
#include "platform/vb/regional.h"
#include "platform/vb/variant.h"
#include "platform/vb/vb_test_util.h"

using namespace vb;
using vb::test::errorOf;

TEST(VbVariant, TypesAndStates)
{
    // Each row gives the expected VarType and numeric flag. A Date is not numeric even though it
    // converts to a number.
    struct Case { Variant v; VarType type; bool numeric; };
    const Case cases[] = {
        {Variant(), VarType::Empty, false},
        {Variant::null(), VarType::Null, false},
        {Variant::missing(), VarType::Error, false},
        {Variant(true), VarType::Boolean, true},
        {Variant(std::uint8_t(1)), VarType::Byte, true},
        {Variant(std::int16_t(1)), VarType::Integer, true},
        {Variant(std::int32_t(1)), VarType::Long, true},
        {Variant(std::int64_t(1)), VarType::LongLong, true},
        {Variant(1.0f), VarType::Single, true},
        {Variant(1.0), VarType::Double, true},
        {Variant(Currency::fromInt(1)), VarType::Currency, true},
        {Variant(Date{1}), VarType::Date, false},
        {Variant("a"), VarType::String, false},
        {Variant(QByteArray("a")), VarType::ByteArray, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.type(), c.type) << int(c.type);
        EXPECT_EQ(c.v.isNumeric(), c.numeric) << int(c.type);
    }
    // Empty, Null and Missing are distinct states under operator==.
    EXPECT_NE(Variant(), Variant::null());
    EXPECT_NE(Variant::null(), Variant::missing());
}

TEST(VbVariant, ToDouble)
{
    struct Case { Variant v; double expected; };
    // A Single is widened exactly, so it is checked against double(0.1f) rather than 0.1. Currency
    // raw 12345 gives 1.2345, and the spaces around " -2 " are accepted.
    const Case cases[] = {
        {Variant(), 0}, {Variant(true), -1}, {Variant(false), 0}, {Variant(std::int16_t(-7)), -7},
        {Variant(0.1f), double(0.1f)}, {Variant(Currency::fromRaw(12345)), 1.2345},
        {Variant(Date{45352.5}), 45352.5}, {Variant("1,5"), 1.5}, {Variant(" -2 "), -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.toDouble(), c.expected);
    EXPECT_EQ(errorOf([] { Variant::null().toDouble(); }), 94);
    EXPECT_EQ(errorOf([] { Variant("abc").toDouble(); }), 13);
    // Under Polish settings only the comma is the decimal separator.
    EXPECT_EQ(errorOf([] { Variant("1.5").toDouble(); }), 13) << "the point is not the Polish decimal separator";
    EXPECT_EQ(errorOf([] { Variant(QByteArray("x")).toDouble(); }), 13);
    EXPECT_EQ(errorOf([] { Variant::missing().toDouble(); }), 13);
}

TEST(VbVariant, ToLongRoundsHalvesToEven)
{
    struct Case { Variant v; std::int32_t expected; };
    // Halves go to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Currency raw 25001 is just above
    // 2.5 and gives 3. The Date 45352.75 rounds to 45353.
    const Case cases[] = {
        {Variant(2.5), 2}, {Variant(3.5), 4}, {Variant(-2.5), -2}, {Variant(2.5f), 2},
        {Variant(Currency::fromRaw(25000)), 2}, {Variant(Currency::fromRaw(35000)), 4},
        {Variant(Currency::fromRaw(-25000)), -2}, {Variant(Currency::fromRaw(25001)), 3},
        {Variant("2,5"), 2}, {Variant(true), -1}, {Variant(), 0}, {Variant(std::int64_t(5)), 5},
        {Variant(Date{45352.75}), 45353},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.toLong(), c.expected);
    // 3e9 is beyond Long's range and raises 6, as does 2^40 held as LongLong.
    EXPECT_EQ(errorOf([] { Variant(3e9).toLong(); }), 6);
    EXPECT_EQ(errorOf([] { Variant(std::int64_t(1) << 40).toLong(); }), 6);
    EXPECT_EQ(errorOf([] { Variant::null().toLong(); }), 94);
    EXPECT_EQ(errorOf([] { Variant("x").toLong(); }), 13);
}

TEST(VbVariant, ToBool)
{
    struct Case { Variant v; bool expected; };
    // Any non-zero number is true. Text is read as a Boolean word first, in English or Polish and
    // in any case, then as a number.
    const Case cases[] = {
        {Variant(), false}, {Variant(0.0), false}, {Variant(0.1), true}, {Variant(-1), true},
        {Variant("True"), true}, {Variant("false"), false}, {Variant("Prawda"), true},
        {Variant("0"), false}, {Variant("2"), true}, {Variant(Currency()), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.toBool(), c.expected);
    EXPECT_EQ(errorOf([] { Variant::null().toBool(); }), 94);
    EXPECT_EQ(errorOf([] { Variant("tak").toBool(); }), 13);
}

TEST(VbVariant, ToCurrency)
{
    // 1.23456 keeps four decimals and rounds up to raw 12346. True gives raw -10000, that is -1.
    EXPECT_EQ(Variant(1.23456).toCurrency().raw(), 12346);
    EXPECT_EQ(Variant(std::int32_t(5)).toCurrency().raw(), 50000);
    EXPECT_EQ(Variant("12,5").toCurrency().raw(), 125000);
    EXPECT_EQ(Variant(true).toCurrency().raw(), -10000);
    EXPECT_EQ(errorOf([] { Variant(1e300).toCurrency(); }), 6);
    EXPECT_EQ(errorOf([] { Variant::null().toCurrency(); }), 94);
}

TEST(VbVariant, ToDate)
{
    EXPECT_EQ(Variant(45352.5).toDate(), Date{45352.5});
    EXPECT_EQ(Variant("31.12.2024").toDate(), Date::fromQDate(QDate(2024, 12, 31)));
    // The time 12:00:00 adds half a day to the date's serial.
    EXPECT_EQ(Variant("2024-12-31 12:00:00").toDate().serial, Date::fromQDate(QDate(2024, 12, 31)).serial + 0.5);
    // Month 13 makes the text unreadable as a date, which raises 13 rather than overflow.
    EXPECT_EQ(errorOf([] { Variant("31.13.2024").toDate(); }), 13);
    EXPECT_EQ(errorOf([] { Variant(1e10).toDate(); }), 6);
    EXPECT_EQ(errorOf([] { Variant::null().toDate(); }), 94);
}

TEST(VbVariant, ToStringIsCStr)
{
    struct Case { Variant v; QString expected; };
    // A Single shows seven significant digits, "0,3333333", and 1e16 switches to E notation.
    // Currency drops trailing zeros: raw 12345000 gives "1234,5". A date with no time shows only
    // the date, and a serial with no whole days, 0.25 or 0, shows only the time.
    const Case cases[] = {
        {Variant(), QString()},
        {Variant(true), QStringLiteral("True")},
        {Variant(false), QStringLiteral("False")},
        {Variant(std::int16_t(-5)), QStringLiteral("-5")},
        {Variant(0.5), QStringLiteral("0,5")},
        {Variant(0.1f), QStringLiteral("0,1")},
        {Variant(1.0f / 3.0f), QStringLiteral("0,3333333")},
        {Variant(1e16), QStringLiteral("1E+16")},
        {Variant(Currency::fromRaw(12345000)), QStringLiteral("1234,5")},
        {Variant(Date::fromQDate(QDate(2024, 3, 1))), QStringLiteral("01.03.2024")},
        {Variant(Date{45352.5}), QStringLiteral("01.03.2024 12:00:00")},
        {Variant(Date{0.25}), QStringLiteral("06:00:00")},
        {Variant(Date{0}), QStringLiteral("00:00:00")},
        {Variant("tekst"), QStringLiteral("tekst")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.toString(), c.expected);
    EXPECT_EQ(errorOf([] { Variant::null().toString(); }), 94);
}

TEST(VbVariant, ToBytes)
{
    EXPECT_EQ(Variant(QByteArray("\x01\x02", 2)).toBytes(), QByteArray("\x01\x02", 2));
    // Each character becomes two bytes, low byte first.
    EXPECT_EQ(Variant("AB").toBytes(), QByteArray("A\0B\0", 4));
    EXPECT_EQ(Variant().toBytes(), QByteArray());
    EXPECT_EQ(errorOf([] { Variant::null().toBytes(); }), 94);
    EXPECT_EQ(errorOf([] { Variant(1.5).toBytes(); }), 13);
    // Round-trips a non-ASCII character through UTF-16LE bytes and back.
    EXPECT_EQ(Variant(Variant("ŁA").toBytes()).toString(), QStringLiteral("ŁA"));
}

TEST(VbVariant, CStrFollowsTheRegionalOverride)
{
    {
        // Under US English, CStr uses the point and "3/1/2024", and "1.5" parses as a number.
        ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(Variant(0.5).toString(), QStringLiteral("0.5"));
        EXPECT_EQ(Variant(Date::fromQDate(QDate(2024, 3, 1))).toString(), QStringLiteral("3/1/2024"));
        EXPECT_EQ(Variant("1.5").toDouble(), 1.5);
    }
    // After the scope the Polish comma is back.
    EXPECT_EQ(Variant(0.5).toString(), QStringLiteral("0,5"));
}
