/*
 * Pins the numeric rules declared in numbers.h: rounding on the binary value against rounding on
 * the printed decimal, whole-number and Currency conversions, exact money products, digit-based
 * scaling, Single handling, Val, and regional parsing and printing. Unless a test installs
 * ScopedRegionalLocale, the expectations assume regional settings with "," as the decimal
 * separator and a blank for grouping. errorOf runs a lambda and yields the VB error number it
 * raised, so out-of-range and bad-argument cases are checked as numbers 5 and 6.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vb/numbers.h"
#include "platform/vb/regional.h"
#include "platform/vb/vb_test_util.h"

using namespace vb;
using vb::test::errorOf;

namespace {
// A no-break space, used to check that a grouping separator of that kind is accepted.
const QString Nbsp(QChar(0x00A0));
}

// Round works on the exact binary value: 2.675 is stored just below the half, so it gives 2.67.
// Only values that are exact in binary, such as 0.125, are true ties that go to the even digit.
TEST(VbRound, HalvesGoToEvenOnTheBinaryValue)
{
    struct Case { double x; int digits; double expected; };
    const Case cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {-3.5, 0, -4}, {0.5, 0, 0}, {1.5, 0, 2},
        {2.4999999, 0, 2}, {2.5000001, 0, 3},
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {0.625, 2, 0.62}, {-0.125, 2, -0.12},
        {2.675, 2, 2.67},   // 2.675 is 2.67499999999999982236431605997495353221893310546875
        {1.005, 2, 1.0},    // 1.00499999999999989341858963598497211933135986328125
        {0.285, 2, 0.28},   // 0.284999999999999975575093458246556110680103302001953125
        {1.0005, 3, 1.0},   // 1.000499999999999944932605...
        {123.456, 1, 123.5}, {123.456, 3, 123.456}, {1234.5678, 0, 1235},
        {1e20, 2, 1e20}, {0, 2, 0}, {-0.001, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.x, c.digits), c.expected) << c.x << " to " << c.digits;
    // EXPECT_EQ treats -0.0 as equal to 0, so only signbit can show that -0.001 rounded to 2
    // places comes back as +0.
    EXPECT_FALSE(std::signbit(Round(-0.001, 2))) << "no negative zero";
    // Negative places are an invalid argument, error 5, not an overflow.
    EXPECT_EQ(errorOf([] { Round(1.5, -1); }), 5);
}

// roundDecimal rounds the 15-digit decimal that CStr would print, not the binary value. 161.595 is
// a half there and goes to 161.6, where Round gives 161.59. The last cases ask for more places
// than 15 digits cover, so the double's own value is rounded.
TEST(VbRound, TheDecimalRoundingRoundsTheDecimalTheDoubleShows)
{
    struct Case { double x; int digits; double expected; };
    const Case cases[] = {
        // money stored as a double just below or above its decimal half
        {161.595, 2, 161.6}, {12.245, 2, 12.24}, {-161.595, 2, -161.6}, {2.675, 2, 2.68}, {1.005, 2, 1.0},
        {1.015, 2, 1.02}, {0.285, 2, 0.28}, {10.0505, 3, 10.05}, {0.0005, 3, 0}, {0.0015, 3, 0.002},
        {922337203685.4775, 3, 922337203685.478}, {99999999999.9995, 3, 100000000000.0},
        // exact halves and plain values as Round gives them
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.5, 0, 0}, {0.125, 2, 0.12}, {0.375, 2, 0.38},
        {2.4999999, 0, 2}, {2.5000001, 0, 3}, {123.456, 1, 123.5}, {1234.5678, 0, 1235},
        {0.1 + 0.2, 1, 0.3}, {1.0 / 3, 4, 0.3333}, {2.0 / 3, 15, 0.666666666666667},
        {0, 2, 0}, {-0.001, 2, 0}, {1e20, 2, 1e20}, {1e-300, 2, 0},
        // places beyond the 15 digits shown: the double's own value
        {0.1 + 0.2, 17, 0.30000000000000004}, {123456789012.34567, 4, 123456789012.3457},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundDecimal(c.x, c.digits), c.expected) << c.x << " to " << c.digits;
    EXPECT_FALSE(std::signbit(roundDecimal(-0.001, 2))) << "no negative zero";
    // -0.005 is an exact decimal half and goes to the even digit 0, so the result must be +0, not
    // -0.
    EXPECT_FALSE(std::signbit(roundDecimal(-0.005, 2)));
    EXPECT_EQ(errorOf([] { roundDecimal(1.5, -1); }), 5);
    // Infinity passes through unchanged instead of raising an error.
    EXPECT_TRUE(std::isinf(roundDecimal(INFINITY, 2)));
}

TEST(VbRound, WholeNumberConversions)
{
    struct Case { double x; std::int32_t expected; };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.51, 3},
                          {2147483647.4, 2147483647}, {-2147483648.0, INT32_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(toLong(c.x), c.expected) << c.x;
    EXPECT_EQ(errorOf([] { toLong(2147483647.5); }), 6);
    EXPECT_EQ(errorOf([] { toLong(-2147483649.0); }), 6);
    EXPECT_EQ(toInteger(32767.4), 32767);
    EXPECT_EQ(errorOf([] { toInteger(32767.5); }), 6);
    EXPECT_EQ(toByte(254.5), 254);
    EXPECT_EQ(errorOf([] { toByte(-1); }), 6);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.9), 2);
    EXPECT_EQ(Fix(2.9), 2);
}

// raw() counts ten-thousandths, so 1.5 is 15000. 0.00005 is half a unit and goes to the even 0,
// while 0.00015 goes to 2. 12.34565 scales to 123456.5 and goes to the even 123456. 1e15 is beyond
// Currency's range and raises 6.
TEST(VbCurrency, FromDoubleRoundsHalvesToEven)
{
    struct Case { double x; std::int64_t raw; };
    const Case cases[] = {
        {1.5, 15000}, {0.00005, 0}, {0.00015, 2}, {-0.00015, -2}, {12.34565, 123456},
        {0.1 + 0.2, 3000}, {1234567.891, 12345678910}, {-1.23456, -12346}, {0, 0},
        {922337203685477.0, 9223372036854770000}, {1.00005, 10000}, {2.00015, 20002},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromDouble(c.x).raw(), c.raw) << c.x;
    EXPECT_EQ(errorOf([] { Currency::fromDouble(1e15); }), 6);
    EXPECT_EQ(errorOf([] { Currency::fromDouble(-1e16); }), 6);
}

// The price and the result are both raw ten-thousandths. For example, 38220 × 132500 means 38,22 ×
// 13,25 = 506,415. At 2 places that is a tie; the odd digit 1 goes to 2, so the result is 506,42,
// raw 5064200.
TEST(VbMoney, ProductIsRoundedOnItsDecimalValueHalvesToEven)
{
    // Quantity in thousandths, price in ten-thousandths. The binary double product of each
    // half lies on one side of it or the other; only the decimal product says it is a half.
    struct Case { std::int64_t thousandths; std::int64_t price; int places; std::int64_t raw; const char* note; };
    // The last case's exact product, 9e12 × 1e8 = 9e20 before scaling, does not fit in 64 bits. It
    // still succeeds, so the multiplication must be done wider than int64.
    const Case cases[] = {
        {1000, 10150, 2, 10200, "1 x 1,015: the double 1.015 lies below the half"},
        {38220, 132500, 2, 5064200, "38,22 x 13,25 = 506,415: double product below"},
        {18500, 269100, 2, 4978400, "18,5 x 26,91 = 497,835: double product above"},
        {15500, 499900, 2, 7748400, "15,5 x 49,99 = 774,845: double product above, even digit 4 stays"},
        {1000, 26750, 2, 26800, "1 x 2,675: the double 2.675 lies below the half"},
        {1000, 2850, 2, 2800, "1 x 0,285: half, even digit 8 stays"},
        {1000, 1250, 2, 1200, "1 x 0,125 (exact in binary) = 0,12"},
        {1000, 3750, 2, 3800, "1 x 0,375 (exact in binary) = 0,38"},
        {3000, 1250, 2, 3800, "3 x 0,125 = 0,375 -> 0,38"},
        {333, 74100, 2, 24700, "0,333 x 7,41 = 2,46753"},
        {125, 10000, 2, 1200, "0,125 x 1"},
        {1, 50000, 2, 0, "0,001 x 5 = 0,005 -> 0,00"},
        {3, 50000, 2, 200, "0,003 x 5 = 0,015 -> 0,02"},
        {-1000, 10150, 2, -10200, "a negative half goes to the even digit too"},
        {1000, -1250, 2, -1200, "-0,125 -> -0,12"},
        {-3000, 1250, 2, -3800, "-0,375 -> -0,38"},
        {-1, 50000, 2, 0, "-0,005 -> 0"},
        {1500, 1, 4, 2, "1,5 x 0,0001 = 0,00015 -> 0,0002 (four places: a lot's value)"},
        {2500, 1, 4, 2, "2,5 x 0,0001 = 0,00025 -> 0,0002"},
        {1, 500, 4, 0, "0,001 x 0,05 = 0,00005 -> 0,0000"},
        {3, 500, 4, 2, "0,003 x 0,05 = 0,00015 -> 0,0002"},
        {8801, 12345, 4, 108648, "8,801 x 1,2345 = 10,8648345"},
        {2500, 10000, 0, 20000, "2,5 -> 2"},
        {3500, 10000, 0, 40000, "3,5 -> 4"},
        {1000, 12345, 4, 12345, "exact products stay"},
        {999999999, 99999999, 2, 99999998900000, "999 999,999 x 9 999,9999 = 9 999 999 890,0000001"},
        {9000000000000, 100000000, 2, 900000000000000000, "9e9 x 10 000: the exact product needs 128 bits"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moneyProduct(c.thousandths, Currency::fromRaw(c.price), c.places).raw(), c.raw) << c.note;
    // 9e15 thousandths × 10000 units comes to 9e16, past Currency's range, so it raises 6. Places
    // above 4 raise 5.
    EXPECT_EQ(errorOf([] { moneyProduct(9000000000000000, Currency::fromInt(10000), 2); }), 6);
    EXPECT_EQ(errorOf([] { moneyProduct(1000, Currency::fromInt(1), 5); }), 5);
}

// scaledDecimal reads the digits the value prints at the given significance, not its binary value.
// 8.801f is 8.80099964..., but at 7 digits it prints 8.801, so it scales to 8801. 0.0005f prints
// "0.0005", which at 3 places is exactly half, so it goes to the even 0.
TEST(VbMoney, ScaledDecimalReadsTheDigitsThatPrint)
{
    struct Case { double x; int significant; int places; std::int64_t scaled; };
    const Case cases[] = {
        {double(8.801f), 7, 3, 8801},    // 8.80099964141845703125
        {double(2.9f) + double(5.901f), 15, 3, 8801}, // 8.8010001182556152
        {double(0.1f), 7, 3, 100},
        {0.0125, 15, 3, 12},             // a half: the even digit 2 stays
        {0.0135, 15, 3, 14},
        {-0.0125, 15, 3, -12},
        {double(0.0005f), 7, 3, 0},      // "0.0005" is a half although the float lies above it
        {double(12345.678f), 7, 3, 12345680}, // the Single prints 12345.68
        {12345.678, 15, 3, 12345678},
        {1e-9, 15, 3, 0},
        {0, 7, 3, 0},
        {2.5, 15, 0, 2},
        {1.00005, 15, 4, 10000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaledDecimal(c.x, c.significant, c.places), c.scaled) << c.x;
    // 1e17 × 10^3 = 1e20 is past int64's limit of about 9.22e18, so error 6.
    EXPECT_EQ(errorOf([] { scaledDecimal(1e17, 15, 3); }), 6);
}

// toSingle must match the compiler's nearest float. 1e39 is above the largest float (about
// 3.4e38), so it raises 6. singleToDouble returns the double of the 7-digit text, so 1/3f gives
// 0.3333333 exactly, not the float's longer tail.
TEST(VbSingle, HoldsTheFloatValue)
{
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(double(toSingle(0.1)), double(0.1f));
    EXPECT_EQ(errorOf([] { toSingle(1e39); }), 6);
    EXPECT_EQ(singleToDouble(0.1f), 0.1);
    EXPECT_EQ(singleToDouble(1.0f / 3.0f), 0.3333333);
    EXPECT_EQ(singleToDouble(123.456f), 123.456);
}

// Val always uses "." and ignores the regional settings. "1,5" stops at the comma and gives 1. "1
// 234,50 zł" skips the blank, then stops at ",", giving 1234. "&HFFFF" is read as an Integer, -1,
// while "&H10000" does not fit one and stays 65536. "1e" drops the exponent that has no digits,
// and "12.34.56" stops at the second point.
TEST(VbVal, ReadsTheLeadingNumberWithAPoint)
{
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"12abc", 12}, {" 1 2", 12}, {"&H10", 16}, {"&h1f", 31}, {"&HFFFF", -1}, {"&H10000", 65536},
        {"&O17", 15}, {"1.5e2", 150}, {"1.5E+2x", 150}, {"2d3", 2000}, {"", 0}, {"abc", 0},
        {"1,5", 1}, {"-3.25", -3.25}, {"+7", 7}, {".5", 0.5}, {"1e", 1}, {"12.34.56", 12.34},
        {"\t42\n", 42}, {"- 5", -5}, {"0001234", 1234}, {"1 234,50 zł", 1234}, {"&", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Under the default settings "," is the decimal point, so "1.5" is rejected. A lone separator, two
// decimal separators, or an exponent with no digits also fail. A trailing "-" and parentheses both
// mean a negative, and a currency symbol is allowed.
TEST(VbParseNumber, ReadsTextUnderTheRegionalSettings)
{
    struct Case { QString text; bool ok; double value; };
    const Case cases[] = {
        {QStringLiteral("1,5"), true, 1.5},
        {QStringLiteral(" -2,25 "), true, -2.25},
        {QStringLiteral("1") + Nbsp + QStringLiteral("234,5"), true, 1234.5},
        {QStringLiteral("1 234,5"), true, 1234.5},
        {QStringLiteral("1,5E3"), true, 1500},
        {QStringLiteral("12-"), true, -12},
        {QStringLiteral("(12)"), true, -12},
        {QStringLiteral("12 zł"), true, 12},
        {QStringLiteral("&H10"), true, 16},
        {QStringLiteral("1.5"), false, 0},
        {QStringLiteral("abc"), false, 0},
        {QStringLiteral(""), false, 0},
        {QStringLiteral(","), false, 0},
        {QStringLiteral("1,2,3"), false, 0},
        {QStringLiteral("1E"), false, 0},
    };
    for (const auto& c : cases) {
        // v is reset on every case. It is compared only when parsing succeeds, because nothing is
        // expected of it on failure.
        double v = 0;
        EXPECT_EQ(parseNumber(c.text, &v), c.ok) << c.text.toStdString();
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text.toStdString();
        }
    }
    // Switches the regional settings to US English for the rest of this test body. Now "," is the
    // grouping separator, "." the decimal one, and "$" the currency symbol.
    ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    double v = 0;
    EXPECT_TRUE(parseNumber(QStringLiteral("1,234.5"), &v));
    EXPECT_EQ(v, 1234.5);
    EXPECT_TRUE(parseNumber(QStringLiteral("$12.5"), &v));
    EXPECT_EQ(v, 12.5);
}

// A Double prints plainly up to a decimal exponent of 14, so 123456789012345 has no exponent while
// 1e15 does. 0.1+0.2 prints "0,3" because only 15 digits are shown. -0.0 prints without a sign. A
// Single switches to exponent form once its exponent reaches 7, so 1e7f prints "1E+07".
TEST(VbCStrOfNumbers, DoubleSingleAndCurrency)
{
    struct DoubleCase { double x; const char* text; };
    const DoubleCase doubles[] = {
        {0.5, "0,5"}, {1234.5, "1234,5"}, {-3, "-3"}, {0, "0"}, {1.0 / 3.0, "0,333333333333333"},
        {0.1 + 0.2, "0,3"}, {123456789012345.0, "123456789012345"}, {1e15, "1E+15"},
        {1e16, "1E+16"}, {1.5e-5, "1,5E-05"}, {0.0001, "0,0001"}, {-1.25e100, "-1,25E+100"},
        {2.0 / 3.0, "0,666666666666667"}, {100, "100"}, {-0.0, "0"},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(doubleToString(c.x), QString::fromUtf8(c.text)) << c.x;

    struct SingleCase { float x; const char* text; };
    const SingleCase singles[] = {
        {0.1f, "0,1"}, {1.0f / 3.0f, "0,3333333"}, {123.456f, "123,456"}, {1e7f, "1E+07"},
        {1234567.0f, "1234567"}, {2.5f, "2,5"}, {-0.75f, "-0,75"},
    };
    for (const auto& c : singles)
        EXPECT_EQ(singleToString(c.x), QString::fromUtf8(c.text)) << c.x;

    EXPECT_EQ(currencyToString(Currency::fromRaw(12345000)), QStringLiteral("1234,5"));
    EXPECT_EQ(currencyToString(Currency::fromRaw(-1)), QStringLiteral("-0,0001"));
    EXPECT_EQ(currencyToString(Currency::fromInt(7)), QStringLiteral("7"));
    // The largest raw Currency prints all four decimals and never switches to exponent form.
    EXPECT_EQ(currencyToString(Currency::fromRaw(INT64_MAX)), QStringLiteral("922337203685477,5807"));
}

// The decimal separator of all three kinds follows the installed regional locale.
TEST(VbCStrOfNumbers, FollowTheRegionalDecimalSeparator)
{
    ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(doubleToString(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(singleToString(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(currencyToString(Currency::fromRaw(15000)), QStringLiteral("1.5"));
}
