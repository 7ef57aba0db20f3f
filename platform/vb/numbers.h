// VB's numeric rules: Single precision, rounding halves to even, Val, and the text of a
// number as CStr prints it.
#pragma once
#include <cstdint>
#include <optional>
#include <QString>

#include "platform/vb/currency.h"

namespace vb {

// CSng: the float VB holds for x (nearest float); error 6 when |x| exceeds the Single range.
float toSingle(double x);
// The double whose 7-significant-digit text equals the Single's CStr text (0.1f -> 0.1),
// for printing or storing a quantity without the float's binary tail.
double singleToDouble(float x);

// Round(x, digits) as VB and Jet do it: the exact binary value of x is rounded to `digits`
// decimal places (0..22; negative -> error 5) and only an exact tie goes to the even digit:
// Round(2.5) = 2, Round(3.5) = 4, Round(-2.5) = -2, Round(0.125, 2) = 0.12 (0.125 is exact),
// Round(0.375, 2) = 0.38, Round(2.675, 2) = 2.67 (2.675 is 2.67499999... in binary).
// Never returns -0.
double Round(double x, int digits = 0);

// Round over the decimal number a double stands for, as Jet rounds a Currency: the decimal
// its first 15 significant digits write (what CStr prints, what a Currency is read as; a
// stored Currency is recovered exactly) is rounded to `digits` places, exact halves to the
// even digit: roundDecimal(161.595, 2) = 161.6 and roundDecimal(2.675, 2) = 2.68, where
// Round, on the binary values just below the halves, gives 161.59 and 2.67;
// roundDecimal(12.245, 2) = 12.24, roundDecimal(2.5) = 2. Places beyond those 15 digits
// (the double is finer there than its text) round the double as Round does. Error 5 for
// negative places. Never returns -0.
double roundDecimal(double x, int digits = 0);

// Rounds to a whole number, halves to even (CLng, CInt, Currency conversions).
double roundHalfEven(double x);

// The decimal that x's first `significant` (1..17) significant digits write, as CStr prints it
// (15 for a Double, 7 for a Single), times 10^places and rounded to a whole number, exact
// halves going to the even digit: scaledDecimal(8.801f, 7, 3) = 8801 (the float is
// 8.80099964...), scaledDecimal(0.0125, 15, 3) = 12. Error 6 beyond a 64-bit whole number.
std::int64_t scaledDecimal(double x, int significant, int places);

// The whole thousandths of the three-place decimal a stored quantity stands for: the decimal
// of x's 15 significant digits rounded to 3 places, halves to even (8.801000118 from adding
// the Singles of 2,9 and 5,901: 8801; 1.0005: 1000), unless x is an earlier version's Single
// (singleQuantityThousandths). One rule for every reader of a quantity and for the upgrade
// that rewrites an earlier version's columns. Error 6 beyond a 64-bit whole number.
std::int64_t quantityThousandths(double x);
// Files of earlier versions kept a Single's value in a quantity column (50000.69921875 for
// 50 000,7): a value below 524 288 in size that is a Single, and the Single of its own
// 7-digit decimal of three places, stands for that decimal, whose thousandths this gives.
// Nothing for any other value.
std::optional<std::int64_t> singleQuantityThousandths(double x);

// Money arithmetic on decimals, the one way a value of goods is computed: `thousandths`
// thousandths of a unit (a quantity at its three stored places) times `price`, multiplied
// exactly and rounded once to `places` decimal places (0..4), exact halves to the even digit.
// To the grosz (2): 1 x 1,015 = 1,02; 38,22 x 13,25 = 506,42; 15,5 x 49,99 = 774,84;
// 1 x 0,125 = 0,12; 1 x 0,375 = 0,38. Error 5 for other places, 6 beyond Currency's range.
Currency moneyProduct(std::int64_t thousandths, Currency price, int places);

// CLng / CInt / CByte of a double: halves to even, error 6 out of range.
std::int32_t toLong(double x);
std::int16_t toInteger(double x);
std::uint8_t toByte(double x);

// Int(x): the largest whole number <= x; Fix(x): x without its fraction.
double Int(double x);
double Fix(double x);

// Val(text): the leading number of the text, read with "." as the decimal point whatever the
// regional settings. Blanks, tabs and line feeds are skipped anywhere ("1 2" -> 12); "&H"
// and "&O" give hexadecimal and octal whole numbers ("&H10" -> 16, "&HFFFF" -> -1 as VB's
// Integer); an exponent "E" or "D" is read ("1.5e2" -> 150); reading stops at the first
// other character ("12abc" -> 12, "1,5" -> 1). No number at all gives 0.
double Val(const QString& text);

// Parses a number written under the regional settings, as CDbl does with text: blanks
// around, a sign ("-" or "+", also a trailing sign or parentheses for a negative), digits
// with optional grouping separators in the whole part (the regional one; with a no-break
// space also an ordinary blank), one regional decimal separator, an exponent, "&H"/"&O".
// Also accepts the currency symbol. Returns false when the text is not a number.
bool parseNumber(const QString& text, double* value);

// The text CStr gives for numbers, under the current regional settings:
//  Double: up to 15 significant digits, no grouping, no trailing zeros, exponent form when
//          the decimal exponent is < -4 or >= 15: "0,5", "1234,5", "1E+15", "1,5E-05", "-3";
//  Single: the same with 7 significant digits: 0.1f -> "0,1", 1/3f -> "0,3333333", 1e7f -> "1E+07";
//  Currency: up to 4 decimals, never an exponent: "1234,5";
//  whole numbers: their digits.
QString doubleToString(double x);
QString singleToString(float x);
QString currencyToString(Currency c);

} // namespace vb
