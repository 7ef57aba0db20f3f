/*
 * Tests the VB and Jet built-in functions declared in functions.h by calling them directly on
 * Variants and comparing each result with the value or the VB error number VB gives. Each TEST
 * groups one family of functions: conversions, the Is tests, numbers, choices, dates and text.
 * Later tests rebuild expressions the program uses and check the registration table the database
 * layer reads. Expected texts use a comma as the decimal separator and day.month.year dates, so
 * the results depend on the regional settings in force during the run.
 */
#include <gtest/gtest.h>

#include "platform/vb/functions.h"
#include "platform/vb/regional.h"
#include "platform/vb/vb_test_util.h"

using namespace vb;
using namespace vb::test;

namespace {
const Variant Missing = Variant::missing();
Variant D(double v) { return Variant(v); }
// Builds a Date Variant with no time part; because this helper is named Day, the tests call the VB
// function as vb::Day.
Variant Day(int y, int m, int d) { return Variant(Date::fromQDate(QDate(y, m, d))); }

// One checked call: a label for failure messages, the result already computed and the value it
// must equal.
struct FunctionCase {
    const char* what;
    Variant result;
    Variant expected;
};

// The whole case list is built before this runs, so a function that throws stops the entire TEST
// rather than failing one case; error cases are therefore checked separately with errorOf.
void checkFunctions(const std::vector<FunctionCase>& cases)
{
    for (const auto& c : cases) {
        // On failure prints the result's type number and its text, or "Null", which shows a wrong
        // type as well as a wrong value.
        EXPECT_EQ(c.result, c.expected) << c.what << " gave " << int(c.result.type()) << " "
                                        << (c.result.isNull() ? std::string("Null") : c.result.toString().toStdString());
    }
}
} // namespace

// CLng("3,5") and CInt(-2.5) show rounding of halves to even: 3.5 goes to 4 and -2.5 to -2. CCur
// keeps four decimals, as the raw value 12346 for 1.23456 shows.
TEST(VbFunctions, Conversions)
{
    checkFunctions({
        {"CStr(1.5)", CStr(D(1.5)), S("1,5")},
        {"CStr(True)", CStr(Variant(true)), S("True")},
        {"CStr(CSng(0.1))", CStr(CSng(D(0.1))), S("0,1")},
        {"CStr(Round(Single 1.1, 3))", CStr(Round(D(double(1.1f)), L(3))), S("1,1")},
        {"CStr(Empty)", CStr(Empty), S("")},
        {"CLng(2.5)", CLng(D(2.5)), L(2)},
        {"CLng(\"3,5\")", CLng(S("3,5")), L(4)},
        {"CInt(-2.5)", CInt(D(-2.5)), I(-2)},
        {"CInt(Currency 2.5)", CInt(Variant(Currency::fromRaw(25000))), I(2)},
        {"CDbl(\"1,25\")", CDbl(S("1,25")), D(1.25)},
        {"CSng(1/3)", CSng(D(1.0 / 3.0)), Variant(1.0f / 3.0f)},
        {"CCur(1.23456)", CCur(D(1.23456)), Variant(Currency::fromRaw(12346))},
        {"CBool(\"True\")", CBool(S("True")), Variant(true)},
        {"CDate(\"31.12.2024\")", CDate(S("31.12.2024")), Day(2024, 12, 31)},
        {"CDate(45000)", CDate(L(45000)), Variant(Date{45000})},
        {"CVar(Null)", CVar(Null), Null},
    });
    // Every conversion, CBool included, must raise 94 on Null rather than pass it through.
    for (auto f : {&CStr, &CLng, &CInt, &CDbl, &CSng, &CCur, &CBool, &CDate})
        EXPECT_EQ(errorOf([&] { f(Null); }), 94);
    EXPECT_EQ(errorOf([] { CLng(S("abc")); }), 13);
    // 40000 lies outside Integer's -32768..32767, and 1e300 lies outside Single's range, so both
    // give overflow.
    EXPECT_EQ(errorOf([] { CInt(D(40000)); }), 6);
    EXPECT_EQ(errorOf([] { CSng(D(1e300)); }), 6);
}

// IsNumeric("1.5") is false because the decimal separator here is a comma; a Date is not numeric,
// and the number 5 is not a date even though CDate accepts serials.
TEST(VbFunctions, Tests)
{
    EXPECT_TRUE(IsNumeric(S("1,5")));
    EXPECT_TRUE(IsNumeric(S(" 12 ")));
    EXPECT_TRUE(IsNumeric(L(1)));
    EXPECT_TRUE(IsNumeric(Empty));
    EXPECT_FALSE(IsNumeric(S("1.5")));
    EXPECT_FALSE(IsNumeric(S("abc")));
    EXPECT_FALSE(IsNumeric(Null));
    EXPECT_FALSE(IsNumeric(Day(2024, 1, 1)));
    EXPECT_TRUE(IsDate(S("31.12.2024")));
    EXPECT_TRUE(IsDate(Day(2024, 1, 1)));
    EXPECT_FALSE(IsDate(S("31.13.2024")));
    EXPECT_FALSE(IsDate(L(5)));
    EXPECT_TRUE(IsNull(Null));
    EXPECT_FALSE(IsNull(Empty));
    EXPECT_TRUE(IsEmpty(Empty));
}

// Val reads leading digits only, so "12abc" gives 12 and "1,5" stops at the comma. Round halves to
// even: 0.125 to two places gives 0.12 and 0.375 gives 0.38. Currency raw 1250 (0.125) rounds to
// 1200 and 1350 to 1400. Int floors (-2.5 to -3) while Fix truncates (-2.5 to -2).
TEST(VbFunctions, Numbers)
{
    checkFunctions({
        {"Val(\"12abc\")", Val(S("12abc")), D(12)},
        {"Val(\"1,5\")", Val(S("1,5")), D(1)},
        {"Val(\"&H10\")", Val(S("&H10")), D(16)},
        {"Val(\"\")", Val(S("")), D(0)},
        {"Val(2.5)", Val(D(2.5)), D(2.5)},
        {"Val(Empty)", Val(Empty), D(0)},
        {"Round(2.5)", Round(D(2.5)), D(2)},
        {"Round(3.5)", Round(D(3.5)), D(4)},
        {"Round(-2.5)", Round(D(-2.5)), D(-2)},
        {"Round(0.125, 2)", Round(D(0.125), L(2)), D(0.12)},
        {"Round(0.375, 2)", Round(D(0.375), L(2)), D(0.38)},
        {"Round(Null)", Round(Null), Null},
        {"Round(\"2,5\")", Round(S("2,5")), D(2)},
        {"Round(7)", Round(L(7), L(2)), L(7)},
        {"Round(Currency 0.125, 2)", Round(Variant(Currency::fromRaw(1250)), L(2)), Variant(Currency::fromRaw(1200))},
        {"Round(Currency 0.135, 2)", Round(Variant(Currency::fromRaw(1350)), L(2)), Variant(Currency::fromRaw(1400))},
        {"Round(Currency -0.125, 2)", Round(Variant(Currency::fromRaw(-1250)), L(2)), Variant(Currency::fromRaw(-1200))},
        {"Round(Single 2.5)", Round(Variant(2.5f)), Variant(2.0f)},
        {"Int(-2.5)", Int(D(-2.5)), D(-3)},
        {"Fix(-2.5)", Fix(D(-2.5)), D(-2)},
        {"Int(Null)", Int(Null), Null},
        {"Int(Currency -1.5)", Int(Variant(Currency::fromRaw(-15000))), Variant(Currency::fromInt(-2))},
        {"Fix(Currency -1.5)", Fix(Variant(Currency::fromRaw(-15000))), Variant(Currency::fromInt(-1))},
        {"Int(\"2,7\")", Int(S("2,7")), D(2)},
        {"Int(5)", Int(L(5)), L(5)},
        {"Abs(-3)", Abs(L(-3)), L(3)},
        {"Abs(Null)", Abs(Null), Null},
        {"Sgn(-0.5)", Sgn(D(-0.5)), I(-1)},
    });
    // Negative digits for Round are error 5, while a Null digits argument is 94 and not Null.
    EXPECT_EQ(errorOf([] { Val(Null); }), 94);
    EXPECT_EQ(errorOf([] { Round(D(1), L(-1)); }), 5);
    EXPECT_EQ(errorOf([] { Round(D(1), Null); }), 94);
}

TEST(VbFunctions, Choices)
{
    // 0 and Null count as false, so the first true condition is 5 and Switch returns "c"; the
    // later True is never reached.
    const Variant sw[] = {D(0), S("a"), Null, S("b"), L(5), S("c"), Variant(true), S("d")};
    const Variant none[] = {Variant(false), S("a")};
    const Variant odd[] = {Variant(true)};
    // IIf("1") converts the text to 1 and takes the true branch; Nz(Empty, 0) stays Empty because
    // only Null is replaced.
    checkFunctions({
        {"IIf(True)", IIf(Variant(true), S("a"), S("b")), S("a")},
        {"IIf(0)", IIf(L(0), S("a"), S("b")), S("b")},
        {"IIf(Null)", IIf(Null, S("a"), S("b")), S("b")},
        {"IIf(\"1\")", IIf(S("1"), S("a"), Null), S("a")},
        {"Switch", Switch(sw), S("c")},
        {"Switch none", Switch(none), Null},
        {"Nz(Null, 0)", Nz(Null, L(0)), L(0)},
        {"Nz(5, 0)", Nz(L(5), L(0)), L(5)},
        {"Nz(Null)", Nz(Null), Empty},
        {"Nz(Empty, 0)", Nz(Empty, L(0)), Empty},
    });
    EXPECT_EQ(errorOf([&] { Switch(odd); }), 5);
    // Text that is not a number cannot serve as a condition, so IIf raises 13.
    EXPECT_EQ(errorOf([] { IIf(S("abc"), L(1), L(2)); }), 13);
}

TEST(VbFunctions, Dates)
{
    // A leap day at 13:45:30 that exercises every date part; 2024-02-29 is a Thursday, so Weekday
    // gives 5 with Sunday as 1.
    const Variant when = Variant(Date::fromQDateTime(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30))));
    // DateSerial rolls over: month 13 of 2024 is January 2025, and day 0 of March is the last day
    // of February. Adding months clamps to the month's end (Jan 31 plus one month is Feb 29), and
    // 12 hours add 0.5 to the serial because a day is 1.0. DateDiff counts boundaries crossed, not
    // time elapsed: Jan 31 to Feb 1 is one month, Dec 31 to Jan 1 is one year, and Saturday to
    // Sunday is one week. With "w" the 13 days from Dec 1 to Dec 14 hold one whole week.
    checkFunctions({
        {"DateValue(\"31.12.2024\")", DateValue(S("31.12.2024")), Day(2024, 12, 31)},
        {"DateValue(\"2024-12-31 10:00:00\")", DateValue(S("2024-12-31 10:00:00")), Day(2024, 12, 31)},
        {"DateValue(date with time)", DateValue(when), Day(2024, 2, 29)},
        {"DateValue(Null)", DateValue(Null), Null},
        {"TimeValue(date with time)", TimeValue(when), Variant(TimeSerial(13, 45, 30))},
        {"DateSerial(2024, 13, 1)", DateSerial(L(2024), L(13), L(1)), Day(2025, 1, 1)},
        {"DateSerial(2024, 3, 0)", DateSerial(L(2024), L(3), L(0)), Day(2024, 2, 29)},
        {"DateSerial(\"2024\", \"2\", 1)", DateSerial(S("2024"), S("2"), I(1)), Day(2024, 2, 1)},
        {"Year", Year(when), I(2024)},
        {"Month", Month(when), I(2)},
        {"Day", vb::Day(when), I(29)},
        {"Weekday", Weekday(when), I(5)},
        {"Hour", Hour(when), I(13)},
        {"Minute", Minute(when), I(45)},
        {"Second", Second(when), I(30)},
        {"Year(ISO text)", Year(S("2023-05-06")), I(2023)},
        {"Month(Polish text)", Month(S("06.05.2023")), I(5)},
        {"Day(serial)", vb::Day(L(45352)), I(1)},
        {"Year(Null)", Year(Null), Null},
        {"Month(Null)", Month(Null), Null},
        {"Day(Null)", vb::Day(Null), Null},
        {"DateAdd m", DateAdd(S("m"), L(1), Day(2024, 1, 31)), Day(2024, 2, 29)},
        {"DateAdd yyyy", DateAdd(S("yyyy"), L(1), Day(2024, 2, 29)), Day(2025, 2, 28)},
        {"DateAdd d", DateAdd(S("d"), L(-1), Day(2024, 3, 1)), Day(2024, 2, 29)},
        {"DateAdd ww", DateAdd(S("ww"), L(2), Day(2024, 3, 1)), Day(2024, 3, 15)},
        {"DateAdd q", DateAdd(S("q"), L(1), Day(2024, 11, 30)), Day(2025, 2, 28)},
        {"DateAdd h", DateAdd(S("h"), L(12), Day(2024, 3, 1)), Variant(Date{Date::fromQDate(QDate(2024, 3, 1)).serial + 0.5})},
        {"DateAdd Null", DateAdd(S("d"), L(1), Null), Null},
        {"DateDiff d", DateDiff(S("d"), Day(2024, 2, 1), Day(2024, 3, 1)), L(29)},
        {"DateDiff m", DateDiff(S("m"), Day(2024, 1, 31), Day(2024, 2, 1)), L(1)},
        {"DateDiff yyyy", DateDiff(S("yyyy"), Day(2024, 12, 31), Day(2025, 1, 1)), L(1)},
        {"DateDiff ww", DateDiff(S("ww"), Day(2024, 12, 28), Day(2024, 12, 29)), L(1)}, // Saturday -> Sunday
        {"DateDiff w", DateDiff(S("w"), Day(2024, 12, 1), Day(2024, 12, 14)), L(1)},
        {"DateDiff d backwards", DateDiff(S("d"), Day(2024, 3, 1), Day(2024, 2, 1)), L(-29)},
    });
    // Now changes between calls, so only its type is checked.
    EXPECT_EQ(Today(), Variant(today()));
    EXPECT_TRUE(Now().isDate());
    EXPECT_EQ(errorOf([] { DateSerial(Null, L(1), L(1)); }), 94);
    // Text that is not a date raises 13, and an unknown interval raises 5.
    EXPECT_EQ(errorOf([] { DateValue(S("x")); }), 13);
    EXPECT_EQ(errorOf([] { Year(S("x")); }), 13);
    EXPECT_EQ(errorOf([] { DateAdd(S("x"), L(1), Day(2024, 1, 1)); }), 5);
}

// Length and position count characters, not bytes: Left keeps 30 characters of a Polish name, Len
// gives 6 for a six-letter Polish word, and Len(1.5) is 3 because CStr gives "1,5". InStr with
// start 9 in a three-character text gives 0, and an empty search text returns the start. Codes
// above 127 check the code page 1250 table, and Asc reverses Chr for the same character.
TEST(VbFunctions, Text)
{
    checkFunctions({
        {"Left(\"abcdef\", 3)", Left(S("abcdef"), L(3)), S("abc")},
        {"Left(\"ab\", 5)", Left(S("ab"), L(5)), S("ab")},
        {"Left(Null, 1)", Left(Null, L(1)), Null},
        {"Left(12345, 2)", Left(L(12345), L(2)), S("12")},
        {"Left(Nazwa, 30)", Left(S("Przedsiębiorstwo Handlowo-Usługowe Zedezaz"), L(30)), S("Przedsiębiorstwo Handlowo-Usłu")},
        {"Right(\"abcdef\", 2)", Right(S("abcdef"), L(2)), S("ef")},
        {"Right('0' & 3 & '.' & 2024, 7)", Right(S("03.2024"), L(7)), S("03.2024")},
        {"Right('0' & 12 & '.' & 2024, 7)", Right(S("012.2024"), L(7)), S("12.2024")},
        {"Right(\"00000\" & 12, 5)", Right(S("0000012"), L(5)), S("00012")},
        {"Right(Null, 1)", Right(Null, L(1)), Null},
        {"Mid(\"abcdef\", 2, 3)", Mid(S("abcdef"), L(2), L(3)), S("bcd")},
        {"Mid(\"abcdef\", 4)", Mid(S("abcdef"), L(4)), S("def")},
        {"Mid(\"abc\", 5)", Mid(S("abc"), L(5)), S("")},
        {"Mid(Null, 1)", Mid(Null, L(1)), Null},
        {"Len(\"zażółć\")", Len(S("zażółć")), L(6)},
        {"Len(Null)", Len(Null), Null},
        {"Len(Empty)", Len(Empty), L(0)},
        {"Len(1.5)", Len(D(1.5)), L(3)},
        {"Trim", Trim(S("  a b  ")), S("a b")},
        {"Trim keeps tabs", Trim(S("\ta ")), S("\ta")},
        {"LTrim", LTrim(S("  a  ")), S("a  ")},
        {"RTrim", RTrim(S("  a  ")), S("  a")},
        {"Trim(Null)", Trim(Null), Null},
        {"UCase", UCase(S("zażółć gęślą")), S("ZAŻÓŁĆ GĘŚLĄ")},
        {"LCase", LCase(S("ŁÓDŹ")), S("łódź")},
        {"UCase(Null)", UCase(Null), Null},
        {"InStr", InStr(S("abcabc"), S("c")), L(3)},
        {"InStr start", InStr(L(4), S("abcabc"), S("c")), L(6)},
        {"InStr absent", InStr(S("abc"), S("x")), L(0)},
        {"InStr binary", InStr(S("abc"), S("B")), L(0)},
        {"InStr text", InStr(L(1), S("abc"), S("B"), L(1)), L(2)},
        {"InStr Polish text", InStr(L(1), S("zażółć"), S("ÓŁ"), L(1)), L(4)},
        {"InStr empty", InStr(L(2), S("abc"), S("")), L(2)},
        {"InStr in empty", InStr(S(""), S("a")), L(0)},
        {"InStr past end", InStr(L(9), S("abc"), S("a")), L(0)},
        {"InStr Null", InStr(Null, S("a")), Null},
        {"InStr Null 2", InStr(S("a"), Null), Null},
        {"Chr(9)", Chr(L(9)), S("\t")},
        {"Chr(65)", Chr(L(65)), S("A")},
        {"Chr(149)", Chr(L(149)), S("•")},
        {"Chr(165)", Chr(L(165)), S("Ą")},
        {"Chr(179)", Chr(L(179)), S("ł")},
        {"ChrW(322)", ChrW(L(322)), S("ł")},
        {"Asc(\"ł\")", Asc(S("ł")), I(179)},
        {"Asc(\"A\")", Asc(S("Abc")), I(65)},
        {"Space(3)", Space(L(3)), S("   ")},
        {"String(3, \"ab\")", vb::String(L(3), S("ab")), S("aaa")},
        {"String(2, 48)", vb::String(L(2), L(48)), S("00")},
        {"String(Null, 48)", vb::String(Null, L(48)), Null},
        {"Replace", Replace(S("a.b.c"), S("."), S(",")), S("a,b,c")},
        {"StrReverse", StrReverse(S("abc")), S("cba")},
    });
    // A negative length, a start of 0 and a code of 256 are each error 5, while Null as a length,
    // code or count is 94.
    EXPECT_EQ(errorOf([] { Left(S("a"), L(-1)); }), 5);
    EXPECT_EQ(errorOf([] { Left(S("a"), Null); }), 94);
    EXPECT_EQ(errorOf([] { Mid(S("a"), L(0)); }), 5);
    EXPECT_EQ(errorOf([] { InStr(L(0), S("a"), S("a")); }), 5);
    EXPECT_EQ(errorOf([] { Chr(L(256)); }), 5);
    EXPECT_EQ(errorOf([] { Chr(Null); }), 94);
    EXPECT_EQ(errorOf([] { Space(Null); }), 94);
    EXPECT_EQ(errorOf([] { Space(L(-1)); }), 5);
    EXPECT_EQ(errorOf([] { Asc(S("")); }), 5);
}

// Rebuilds expressions from the program's queries with concat standing for "&", so each result
// matches what the SQL dialect produces.
TEST(VbFunctions, ExpressionsOfTheProgram)
{
    // Cstr(mgkar.Indrmg) & '•' & mgkar.Inddok & '•' & mgkar.Numer & '•' & Cstr(mgkar.Pozycja)
    const Variant bullet = S("•");
    Variant key = concat(concat(concat(concat(concat(concat(CStr(Variant(std::int64_t(2))), bullet), S("PZ")), bullet), S("12")), bullet),
                         CStr(Variant(std::int64_t(3))));
    EXPECT_EQ(key, S("2•PZ•12•3"));
    // Cstr(Round(mgkar.Ilosc,3)) & ' ' & swpro.Indjed & ' po ' & Cstr(mgkar.cenazak) & ' zł'
    const Variant quantity = Variant(double(12.345f)); // a Single column read back as REAL
    // The quantity is a Single widened to Double, carrying digits past 12.345; Round to three
    // places keeps CStr from printing those digits.
    Variant text = concat(concat(concat(concat(CStr(Round(quantity, L(3))), S(" ")), S("szt")), S(" po ")),
                          concat(CStr(D(10.5)), S(" zł")));
    EXPECT_EQ(text, S("12,345 szt po 10,5 zł"));
    // Cstr(tablica.Rok) & Right('0' & Cstr(tablica.Miesiac),2) & Right('00000' & Cstr(val(tablica.Numer)),5)
    Variant numberKey = concat(concat(CStr(Variant(std::int64_t(2024))),
                                      Right(concat(S("0"), CStr(Variant(std::int64_t(3)))), L(2))),
                               Right(concat(S("00000"), CStr(Val(S("12")))), L(5)));
    // 2024, then Right("03", 2) = "03", then Right("0000012", 5) = "00012". The checks after this
    // one show that & between two numbers joins their texts, and that 0.3f times 1000
    // (300.0000119...) rounds to 300, so dividing by 1000 gives exactly 0.3.
    EXPECT_EQ(numberKey, S("20240300012"));
    // miesiac & '.' & rok
    EXPECT_EQ(concat(concat(Variant(std::int64_t(3)), S(".")), Variant(std::int64_t(2024))), S("3.2024"));
    // Round(mgkar.Ilosc*1000,0)/1000
    EXPECT_EQ(divide(Round(multiply(D(double(0.3f)), L(1000)), L(0)), L(1000)), D(0.3));
}

TEST(VbFunctions, RegistrationTable)
{
    // Names the SQL dialect relies on; each must be found in the table.
    const char* names[] = {"CStr", "CLng", "CDbl", "CCur", "CInt", "CSng", "Val", "Round", "IIf", "Switch",
                           "Nz", "DateValue", "DateSerial", "Date", "Now", "Year", "Month", "Day", "Format",
                           "Left", "Right", "Mid", "Len", "Trim", "LTrim", "RTrim", "UCase", "LCase", "InStr",
                           "Chr", "Int", "Fix", "Space", "String"};
    for (const char* n : names)
        EXPECT_NE(findBuiltinFunction(QString::fromLatin1(n)), nullptr) << n;
    // Lookup ignores case, so the lower-case name finds the same function.
    EXPECT_NE(findBuiltinFunction(u"cstr"), nullptr);
    EXPECT_EQ(findBuiltinFunction(u"NoSuchFunction"), nullptr);

    const FunctionInfo* date = findBuiltinFunction(u"Date");
    ASSERT_NE(date, nullptr);
    EXPECT_FALSE(date->deterministic);
    EXPECT_EQ(date->minArgs, 0);
    // Date takes no arguments and is compared with today(), as Today() is above.
    EXPECT_EQ(date->call({}), Variant(today()));

    const FunctionInfo* round = findBuiltinFunction(u"Round");
    const Variant two[] = {D(0.125), L(2)};
    // With the digits argument left off the call rounds to a whole number, so 0.125 gives 0; with
    // 2 it rounds the decimal 0.125 half to even, giving 0.12.
    EXPECT_EQ(round->call(std::span<const Variant>(two, 1)), D(0));
    EXPECT_EQ(round->call(std::span<const Variant>(two)), D(0.12));

    const FunctionInfo* instr = findBuiltinFunction(u"InStr");
    const Variant args2[] = {S("abc"), S("c")};
    const Variant args4[] = {L(1), S("abc"), S("C"), L(1)};
    const Variant args2Text[] = {S("abc"), S("C")};
    const Variant args4Binary[] = {L(1), S("abc"), S("C"), L(0)};
    EXPECT_EQ(instr->call(std::span<const Variant>(args2)), L(3));
    EXPECT_EQ(instr->call(std::span<const Variant>(args4)), L(3));
    // Without a compare argument the table's InStr compares as text, so "C" is found at 3, unlike
    // the C++ InStr, which compares binary.
    EXPECT_EQ(instr->call(std::span<const Variant>(args2Text)), L(3)) << "Jet compares as text";
    // A fourth argument of 0 asks for binary comparison, so "C" is not found in "abc".
    EXPECT_EQ(instr->call(std::span<const Variant>(args4Binary)), L(0));

    const FunctionInfo* format = findBuiltinFunction(u"Format");
    const Variant fargs[] = {D(1234.5), S("#,##0.00")};
    // The thousands separator in the expected text is a no-break space (U+00A0), with a comma
    // before the decimals.
    EXPECT_EQ(format->call(std::span<const Variant>(fargs)), Variant(QStringLiteral("1") + QChar(0x00A0) + QStringLiteral("234,50")));
    const Variant fnull[] = {Null, S("0")};
    EXPECT_TRUE(format->call(std::span<const Variant>(fnull)).isNull());

    const FunctionInfo* sw = findBuiltinFunction(u"Switch");
    EXPECT_EQ(sw->maxArgs, -1);
    for (const FunctionInfo& f : builtinFunctions()) {
        // maxArgs of -1 means any count, so it is treated as 1000 for the minArgs <= maxArgs
        // check.
        EXPECT_LE(f.minArgs, f.maxArgs < 0 ? 1000 : f.maxArgs) << f.name;
        // Looking each entry up by its own name must return that same entry; if two entries shared
        // a name, at least one of them would get the other's address.
        EXPECT_EQ(findBuiltinFunction(QString::fromLatin1(f.name)), &f) << "duplicate " << f.name;
    }
}
