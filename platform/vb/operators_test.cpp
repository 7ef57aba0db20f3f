/*
 * Table-driven tests of VB's comparison, arithmetic and concatenation operators under the default
 * Polish regional settings. Each row checks both the value and the Variant type of the result.
 * errorOf runs a lambda and returns the VB error number it raises, so each error case is checked
 * by that number.
 */
#include <gtest/gtest.h>

#include "platform/vb/operators.h"
#include "platform/vb/regional.h"
#include "platform/vb/vb_test_util.h"

using namespace vb;
using namespace vb::test;

TEST(VbCompare, NullPropagates)
{
    // A Null in either operand, including Null against Null, gives Null from every comparison
    // instead of True or False.
    EXPECT_TRUE(compare(Null, L(1)).isNull());
    EXPECT_TRUE(compare(S("a"), Null).isNull());
    EXPECT_TRUE(equals(Null, Null).isNull());
    EXPECT_TRUE(notEquals(Null, L(1)).isNull());
    EXPECT_TRUE(lessThan(Null, Empty).isNull());
    // Turning the Null result into a truth value raises 94, invalid use of Null.
    EXPECT_EQ(errorOf([] { isTrue(equals(Null, L(1))); }), 94);
}

TEST(VbCompare, VariantRules)
{
    // Each row holds the expected sign of a compared with b as -1, 0 or 1, checked against a Long.
    struct Case { Variant a, b; int expected; };
    // Numbers of different types compare by value: Currency raw 15000 equals 1.5, True equals -1,
    // a Date equals its serial. Strings compare by code unit, so "A" comes before "a" and "10"
    // before "9". A number is always less than a string. Empty acts as 0 against numbers and as ""
    // against strings.
    const Case cases[] = {
        {L(1), L(2), -1}, {L(2), L(2), 0}, {Variant(2.5), L(2), 1},
        {Variant(0.1f), Variant(0.1), 1},                       // the Single's binary value is larger
        {Variant(Currency::fromRaw(15000)), Variant(1.5), 0},
        {Variant(true), L(-1), 0}, {Variant(false), L(0), 0},
        {Variant(Date{45000}), Variant(45000.0), 0},
        {Variant(std::int64_t(1) << 40), L(5), 1},
        {S("a"), S("b"), -1}, {S("b"), S("a"), 1}, {S("a"), S("a"), 0},
        {S("A"), S("a"), -1},                                     // binary: upper case first
        {S("10"), S("9"), -1},                                    // text, not numbers
        {L(100), S("1"), -1},                                     // a number is less than a text
        {S("0"), L(5), 1},
        {Empty, L(0), 0}, {Empty, L(-1), 1}, {Empty, S(""), 0}, {Empty, S("a"), -1},
        {Empty, Empty, 0},
    };
    // The streamed operands identify the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(compare(c.a, c.b), L(c.expected)) << c.a.toString().toStdString() << " vs " << c.b.toString().toStdString();
    // Missing does not propagate the way Null does; it raises 13, type mismatch.
    EXPECT_EQ(errorOf([] { compare(Variant::missing(), L(1)); }), 13);
}

TEST(VbCompare, TextMethodIgnoresCase)
{
    // The Text method folds case for Polish letters as well as ASCII.
    EXPECT_EQ(compare(S("abc"), S("ABC"), CompareMethod::Text), L(0));
    EXPECT_EQ(compare(S("łódź"), S("ŁÓDŹ"), CompareMethod::Text), L(0));
    // Text follows Polish collation, so "ą" sorts between "a" and "b". Binary compares code units,
    // and U+0105 is greater than 'b'.
    EXPECT_EQ(compareText(QStringLiteral("ą"), QStringLiteral("b"), CompareMethod::Text), -1); // Polish order
    EXPECT_EQ(compareText(QStringLiteral("ą"), QStringLiteral("b"), CompareMethod::Binary), 1); // code units
    EXPECT_EQ(compareText(QStringLiteral("a"), QStringLiteral("ą"), CompareMethod::Text), -1);
}

TEST(VbCompare, Relations)
{
    // Relations return Boolean Variants, and equals compares a Long with a Double by value.
    EXPECT_EQ(equals(L(1), Variant(1.0)), Variant(true));
    EXPECT_EQ(notEquals(L(1), L(2)), Variant(true));
    EXPECT_EQ(lessThan(L(1), L(2)), Variant(true));
    EXPECT_EQ(lessOrEqual(L(2), L(2)), Variant(true));
    EXPECT_EQ(greaterThan(L(1), L(2)), Variant(false));
    EXPECT_EQ(greaterOrEqual(S("b"), S("a")), Variant(true));
    // isTrue reads -1 as true and 0 as false.
    EXPECT_TRUE(isTrue(Variant(-1)));
    EXPECT_FALSE(isTrue(Variant(0)));
}

TEST(VbArithmetic, NullAndTypes)
{
    // Each result is computed while the array is built, so an operator that raises here fails the
    // whole test rather than one row.
    struct Case { Variant result; Variant expected; };
    const Case cases[] = {
        {add(L(1), L(2)), L(3)},
        {add(I(1), I(2)), I(3)},
        {add(I(32767), I(1)), L(32768)},                          // widens instead of overflowing
        {add(L(2147483647), L(1)), Variant(2147483648.0)},
        {add(Variant(std::uint8_t(255)), Variant(std::uint8_t(1))), I(256)},
        {add(Variant(1.5f), I(1)), Variant(2.5f)},
        {add(Variant(1.5f), L(1)), Variant(2.5)},                 // Single with Long gives Double
        {add(Variant(Currency::fromRaw(15000)), L(1)), Variant(Currency::fromRaw(25000))},
        {add(Variant(Currency::fromRaw(15000)), Variant(0.25)), Variant(Currency::fromRaw(17500))},
        {add(Variant(Date{45000}), L(1)), Variant(Date{45001})},
        {subtract(Variant(Date{45001}), Variant(Date{45000})), Variant(1.0)},
        {subtract(Variant(Date{45001}), L(1)), Variant(Date{45000})},
        {add(S("a"), S("b")), S("ab")},
        {add(S("1"), L(1)), Variant(2.0)},
        {add(Empty, L(1)), L(1)},
        {add(Empty, S("x")), S("x")},
        {subtract(S("3"), S("1")), Variant(2.0)},
        {multiply(L(3), Variant(0.5)), Variant(1.5)},
        {multiply(L(100000), L(100000)), Variant(1e10)},
        {multiply(Variant(Currency::fromRaw(15000)), Variant(Currency::fromRaw(15000))), Variant(Currency::fromRaw(22500))},
        {multiply(Variant(Currency::fromRaw(1)), Variant(Currency::fromRaw(5000))), Variant(Currency::fromRaw(0))},
        {divide(L(7), L(2)), Variant(3.5)},
        {divide(Variant(1.0f), Variant(3.0f)), Variant(1.0f / 3.0f)},
        {divide(Variant(Currency::fromRaw(10000)), L(4)), Variant(0.25)},
        {intDivide(L(7), L(2)), L(3)},
        {intDivide(I(7), I(2)), I(3)},
        {intDivide(Variant(7.5), L(2)), L(4)},                    // 7.5 rounds to 8 first
        {intDivide(L(-7), L(2)), L(-3)},
        {modulo(L(7), L(3)), L(1)},
        {modulo(L(-7), L(3)), L(-1)},
        {modulo(Variant(5.5), L(3)), L(0)},                       // 5.5 rounds to 6 first
        {negate(L(5)), L(-5)},
        {negate(I(-32768)), L(32768)},
        {negate(S("2,5")), Variant(-2.5)},
        {negate(Variant(Currency::fromRaw(1))), Variant(Currency::fromRaw(-1))},
    };
    // The index names a failing row by its position in the table.
    int i = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, c.expected) << "case " << i;
        ++i;
    }
    // Null propagates from either position, even ahead of a zero divisor.
    for (const Variant& r : {add(Null, L(1)), subtract(L(1), Null), multiply(Null, Null), divide(Null, L(0)),
                             intDivide(L(1), Null), modulo(Null, L(1)), negate(Null)})
        EXPECT_TRUE(r.isNull());
    // Dividing a non-zero number by zero gives 11, VB's division by zero. Zero divided by zero
    // gives 6, overflow.
    EXPECT_EQ(errorOf([] { divide(L(1), L(0)); }), 11);
    EXPECT_EQ(errorOf([] { divide(L(0), L(0)); }), 6);
    // The divisor 0.4 rounds to 0 before integer division, so the call raises 11.
    EXPECT_EQ(errorOf([] { intDivide(L(1), Variant(0.4)); }), 11);
    EXPECT_EQ(errorOf([] { modulo(L(1), L(0)); }), 11);
    // Text that is not a number raises 13 when added to a number instead of being concatenated.
    EXPECT_EQ(errorOf([] { add(S("abc"), L(1)); }), 13);
    EXPECT_EQ(errorOf([] { multiply(Variant(Currency::fromRaw(INT64_MAX)), L(2)); }), 6);
}

TEST(VbConcat, NullCountsAsEmptyText)
{
    struct Case { Variant a, b; Variant expected; };
    // Null acts as empty text unless both operands are Null. Values are formatted as CStr formats
    // them under Polish settings: 1.5 becomes "1,5", Currency raw 125000 becomes "12,5", and
    // serial 45352 becomes "01.03.2024".
    const Case cases[] = {
        {S("a"), S("b"), S("ab")},
        {S("a"), Null, S("a")},
        {Null, S("b"), S("b")},
        {Null, Null, Null},
        {L(3), S("."), S("3.")},
        {Variant(1.5), S(""), S("1,5")},
        {Variant(0.1f), Empty, S("0,1")},
        {Variant(Currency::fromRaw(125000)), S(" zł"), S("12,5 zł")},
        {Variant(true), S(""), S("True")},
        {Variant(Date{45352}), S(""), S("01.03.2024")},
        {Empty, Empty, S("")},
        {Variant(std::int64_t(2024)), L(3), S("20243")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(concat(c.a, c.b), c.expected);
    // Within this scope the decimal point follows US English. The previous settings return when
    // the test ends.
    ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(concat(Variant(1.5), Null), S("1.5"));
}
