// VB's operators on Variants: comparison with Null propagation, arithmetic, and "&".
//
// Comparison of two Variants, as VB does it:
//  - Null on either side gives Null (a Variant that isNull()); it is never True or False.
//  - both numeric (Boolean, Byte, Integer, Long, LongLong, Single, Double, Currency, Date):
//    numeric comparison (a Boolean counts -1/0, a Date its serial);
//  - both String: text comparison, binary (ordinal UTF-16) by default, or Text
//    (case-insensitive under the regional locale) when asked;
//  - one numeric, one String: the numeric one is less than the String (VB's rule for two
//    Variants; VB does not convert the text);
//  - Empty counts as 0 against a number, "" against a String, and equals Empty;
//  - Missing and byte arrays: error 13.
#pragma once
#include "platform/vb/variant.h"

namespace vb {

enum class CompareMethod { Binary = 0, Text = 1 };

// -1, 0 or 1 as a Long Variant; Null when either side is Null.
Variant compare(const Variant& a, const Variant& b, CompareMethod method = CompareMethod::Binary);
// Boolean Variants; Null when either side is Null.
Variant equals(const Variant& a, const Variant& b, CompareMethod method = CompareMethod::Binary);
Variant notEquals(const Variant& a, const Variant& b, CompareMethod method = CompareMethod::Binary);
Variant lessThan(const Variant& a, const Variant& b, CompareMethod method = CompareMethod::Binary);
Variant lessOrEqual(const Variant& a, const Variant& b, CompareMethod method = CompareMethod::Binary);
Variant greaterThan(const Variant& a, const Variant& b, CompareMethod method = CompareMethod::Binary);
Variant greaterOrEqual(const Variant& a, const Variant& b, CompareMethod method = CompareMethod::Binary);

// Text comparison alone: -1, 0 or 1.
int compareText(const QString& a, const QString& b, CompareMethod method = CompareMethod::Binary);

// "If cond Then": Null raises 94, otherwise CBool.
bool isTrue(const Variant& condition);

// Arithmetic with Null propagation (Null op x = Null). Result types as VB gives them:
// integer types widen (Byte -> Integer -> Long -> Double) instead of overflowing; Single op
// Single (or op an integer type) stays Single; Currency op integer or Currency stays Currency
// (error 6 on overflow); Date + number and Date - number give a Date, Date - Date a Double;
// anything else Double. Empty counts as 0. Text operands are converted with CDbl under the
// regional settings (error 13 when they are not numbers), except that String + String
// concatenates as VB does.
Variant add(const Variant& a, const Variant& b);
Variant subtract(const Variant& a, const Variant& b);
Variant multiply(const Variant& a, const Variant& b);
Variant divide(const Variant& a, const Variant& b);     // "/": Double (Currency/Currency too); x/0 raises 11
Variant intDivide(const Variant& a, const Variant& b);  // "\": operands rounded to Long first; raises 11 on 0
Variant modulo(const Variant& a, const Variant& b);     // "Mod": operands rounded to Long first; raises 11 on 0
Variant negate(const Variant& a);

// "&": Null counts as empty text (Null & Null = Null); every other value prints as CStr
// prints it (numbers with the regional decimal separator). Result: a String Variant.
Variant concat(const Variant& a, const Variant& b);

} // namespace vb
