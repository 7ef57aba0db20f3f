#include <gtest/gtest.h>

#include <cmath>

#include "platform/vb/numbers.h"
#include "platform/vb/regional.h"
#include "platform/vb/vb_test_util.h"

using namespace vb;
using vb::test::errorOf;

namespace {
const QString Nbsp(QChar(0x00A0));
}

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
    EXPECT_FALSE(std::signbit(Round(-0.001, 2))) << "no negative zero";
    EXPECT_EQ(errorOf([] { Round(1.5, -1); }), 5);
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

TEST(VbSingle, HoldsTheFloatValue)
{
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(double(toSingle(0.1)), double(0.1f));
    EXPECT_EQ(errorOf([] { toSingle(1e39); }), 6);
    EXPECT_EQ(singleToDouble(0.1f), 0.1);
    EXPECT_EQ(singleToDouble(1.0f / 3.0f), 0.3333333);
    EXPECT_EQ(singleToDouble(123.456f), 123.456);
}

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
        double v = 0;
        EXPECT_EQ(parseNumber(c.text, &v), c.ok) << c.text.toStdString();
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text.toStdString();
        }
    }
    ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    double v = 0;
    EXPECT_TRUE(parseNumber(QStringLiteral("1,234.5"), &v));
    EXPECT_EQ(v, 1234.5);
    EXPECT_TRUE(parseNumber(QStringLiteral("$12.5"), &v));
    EXPECT_EQ(v, 12.5);
}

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
    EXPECT_EQ(currencyToString(Currency::fromRaw(INT64_MAX)), QStringLiteral("922337203685477,5807"));
}

TEST(VbCStrOfNumbers, FollowTheRegionalDecimalSeparator)
{
    ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(doubleToString(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(singleToString(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(currencyToString(Currency::fromRaw(15000)), QStringLiteral("1.5"));
}
