// VB's and Jet's built-in functions as plain C++ over Variant. The database layer registers
// exactly these as SQLite functions (see builtinFunctions() below); the program's own code
// calls them directly.
//
// Null: as in VB and Jet. These pass Null through (Null in, Null out): Left, Right, Mid, Len,
// Trim, LTrim, RTrim, UCase, LCase, InStr, Year, Month, Day, Int, Fix, Round, DateValue,
// Format. These raise 94 on Null: the conversions (CStr, CLng, CDbl, CCur, CInt, CSng,
// CDate), Val, Chr, Space, DateSerial, Replace. String(n, ch) returns Null when either is
// Null, as VB documents.
// Nz replaces Null; IIf and Switch pass values through untouched. Missing arguments are
// Variant::missing(). Errors are vb::VbError: 5 invalid procedure call or argument, 6
// overflow, 13 type mismatch, 94 invalid use of Null.
//
// Dates come back as Date Variants; the database layer turns them into its ISO text
// (vb::toIsoText). Arguments that should be dates may be Date Variants, numbers (serials) or
// text ("2024-12-31", "31.12.2024", with or without time), which is what SQLite hands over.
#pragma once
#include <span>
#include <vector>
#include <QString>

#include "platform/vb/dates.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/operators.h"
#include "platform/vb/variant.h"

namespace vb {

// ---- conversions ------------------------------------------------------------------------
Variant CStr(const Variant& v);   // String; Null -> 94
Variant CLng(const Variant& v);   // Long, halves to even; 6 out of range
Variant CInt(const Variant& v);   // Integer, halves to even; 6 out of range
Variant CDbl(const Variant& v);   // Double
Variant CSng(const Variant& v);   // Single
Variant CCur(const Variant& v);   // Currency, 4 decimals halves to even
Variant CBool(const Variant& v);  // Boolean
Variant CDate(const Variant& v);  // Date (text: regional short date or ISO, with time)
Variant CVar(const Variant& v);   // unchanged

// VB's IsNumeric / IsDate / IsNull / IsEmpty (never raise).
bool IsNumeric(const Variant& v); // numbers, Empty, and text that CDbl would read
bool IsDate(const Variant& v);    // Date values and text that CDate would read
bool IsNull(const Variant& v);
bool IsEmpty(const Variant& v);

// ---- numbers ----------------------------------------------------------------------------
Variant Val(const Variant& v);                                         // Double; Null -> 94; a number is returned as Double unchanged (see numbers.h)
Variant Round(const Variant& v, const Variant& digits = Variant::missing()); // Null -> Null; result keeps Currency/Single/Integer types, text -> Double
Variant Int(const Variant& v);     // Null -> Null; keeps the numeric type, text -> Double
Variant Fix(const Variant& v);
Variant Abs(const Variant& v);
Variant Sgn(const Variant& v);     // Integer -1/0/1

// ---- choices ----------------------------------------------------------------------------
// IIf(cond, a, b): a when cond is True (non-zero), b when False or Null (as in VB and Jet).
Variant IIf(const Variant& condition, const Variant& whenTrue, const Variant& whenFalse);
// Switch(c1, v1, c2, v2, ...): the value after the first true condition, Null when none
// (a Null condition counts as false); an odd count of arguments: error 5.
Variant Switch(std::span<const Variant> conditionsAndValues);
// Nz(v, ifNull): v unless Null; Null gives ifNull, or Empty when it is missing (which prints
// as "" and counts as 0), as Access does.
// (In Access queries Nz(Null) without a second argument gives ""; the SQL dialect turns an
// Empty result into '' accordingly.)
Variant Nz(const Variant& v, const Variant& ifNull = Variant::missing());

// ---- dates ------------------------------------------------------------------------------
Variant DateValue(const Variant& v);                 // Null -> Null; date part only
Variant TimeValue(const Variant& v);                 // Null -> Null
Variant DateSerial(const Variant& year, const Variant& month, const Variant& day); // Null -> 94
Variant Today();                                     // VB's Date: today, no time (named Today because vb::Date is the type)
Variant Now();
Variant Year(const Variant& v);                      // Integer; Null -> Null
Variant Month(const Variant& v);
Variant Day(const Variant& v);
Variant Weekday(const Variant& v);                   // 1 = Sunday
Variant Hour(const Variant& v);
Variant Minute(const Variant& v);
Variant Second(const Variant& v);
// DateAdd("d"|"m"|"yyyy"|"ww"|"q"|"y"|"w"|"h"|"n"|"s", number, date) and DateDiff(interval,
// date1, date2) for the day, week, month, quarter and year intervals as VB counts them.
Variant DateAdd(const Variant& interval, const Variant& number, const Variant& date);
Variant DateDiff(const Variant& interval, const Variant& date1, const Variant& date2);

// ---- text -------------------------------------------------------------------------------
// Format: see format.h (vb::Format(value, mask) -> Null or String).
Variant Left(const Variant& s, const Variant& length);     // length < 0 -> 5; Null -> Null
Variant Right(const Variant& s, const Variant& length);
Variant Mid(const Variant& s, const Variant& start, const Variant& length = Variant::missing()); // start from 1; start < 1 -> 5
Variant Len(const Variant& v);       // Long; Null -> Null; a number counts its CStr text
Variant Trim(const Variant& v);      // blanks (U+0020) only, as VB
Variant LTrim(const Variant& v);
Variant RTrim(const Variant& v);
Variant UCase(const Variant& v);
Variant LCase(const Variant& v);
// InStr([start,] s1, s2[, compare]): the 1-based position of s2 in s1 from start, 0 when
// absent; start past the end -> 0; s2 "" -> start; Null s1 or s2 -> Null; start < 1 -> 5.
Variant InStr(const Variant& s1, const Variant& s2);
Variant InStr(const Variant& start, const Variant& s1, const Variant& s2,
              const Variant& compare = Variant::missing());
// Chr(code): the character of a code; 0..255 in the ANSI code page 1250 (Polish Windows),
// above 255 the Unicode character (ChrW). Outside -32768..65535: error 5.
Variant Chr(const Variant& code);
Variant ChrW(const Variant& code);
Variant Asc(const Variant& s);       // code page 1250 code of the first character; "" -> 5
Variant Space(const Variant& n);
// String(n, ch): n times the character (ch a code or the first character of a text).
Variant String(const Variant& n, const Variant& character);
Variant Replace(const Variant& s, const Variant& find, const Variant& with);
Variant StrReverse(const Variant& s);

// "&" (see operators.h): Null & Null = Null; otherwise Null counts as "".
// Variant concat(const Variant& a, const Variant& b);

// ---- registration -----------------------------------------------------------------------
// One entry per function name the SQL dialect registers, with VB's name as Jet spells it
// ("CStr", "Left", "Date", ...) and its number of arguments. `call` receives exactly the
// arguments given (minArgs <= count <= maxArgs; maxArgs -1 = any number) and may throw
// vb::VbError. "Date" and "Now" are not deterministic; everything else is. As in Jet, the
// table's "InStr" compares as text (without case) unless its fourth argument says 0; the C++
// InStr above keeps VB's binary default. The table's "Round" rounds a Double on its decimal
// value (roundDecimal): a query hands every number over as a Double, a Currency column too,
// and Jet rounds a Currency on its decimal value; the C++ Round above rounds a Double's
// binary value, as VB does.
struct FunctionInfo {
    const char* name;
    int minArgs;
    int maxArgs;
    bool deterministic;
    Variant (*call)(std::span<const Variant> args);
};
const std::vector<FunctionInfo>& builtinFunctions();
// Looks a function up by name, without case; nullptr when unknown.
const FunctionInfo* findBuiltinFunction(QStringView name);

} // namespace vb
