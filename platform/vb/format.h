// VB's Format(value, mask) for the masks the program uses, under the regional settings.
//
// Named formats: "General Number", "Currency", "Fixed", "Standard", "Percent", "Scientific",
// "Yes/No", "True/False", "On/Off", "General Date", "Long Date", "Medium Date", "Short Date",
// "Long Time", "Medium Time", "Short Time" (names compare without case).
//
// Number masks (VB's own language, whatever the locale): "0" digit or zero, "#" digit or
// nothing, "." the place of the regional decimal separator, "," between digit placeholders
// groups thousands with the regional separator ("," right before the "." or at the end
// divides by 1000 per comma), "%" multiplies by 100, "E+"/"E-"/"e+"/"e-" exponent, "\x" the
// character x, "..." literal text, other characters (blank, "-", "+", "$", "(", ")") stand as
// they are, wherever they stand (so "# ##0.00" of 5 is " 5,00"); up to four sections
// "positive;negative;zero;null". The value is taken as its 15 significant decimal digits (7 for
// a Single, exact for Currency) and rounded half away from zero to the mask's decimals, as VB's
// Format does ("#0" of 2.5 is "3", "0.00" of 2.675 is "2,68"). A negative value keeps its sign
// when it rounds to zero ("0" of -0.4 is "-0"), as in VB. Extra whole digits go where the
// first digit placeholder stands.
// Examples (Polish): Format(1234.5, "#,##0.00") = "1 234,50" (no-break space),
// Format(1234.5, "# ##0.00") = "1 234,50" (ordinary blank, a literal), Format(0.5, "0.00") =
// "0,50", Format(7, "00") = "07", Format(2.5, "#0") = "3".
//
// Date masks: d dd ddd dddd (day, day with zero, weekday abbreviated/full), ddddd (short date),
// dddddd (long date), w (weekday 1..7), m mm mmm mmmm (month, or minutes right after h/hh or
// right before s/ss), q, y (day of year), yy yyyy, h hh, n nn, s ss, ttttt (long time),
// c (general date), AM/PM am/pm A/P a/p AMPM, "/" the regional date separator, ":" the
// regional time separator, "\x" and "..." literals. Month and day names come from the regional
// settings ("mmmm" of January in Polish: "styczeń"; "dddd" of a Monday: "poniedziałek").
//
// An empty mask gives CStr of the value ("" for Empty). Text values with a number mask are
// converted with CDbl first when they are numbers, and with a date mask with CDate when they
// are dates; otherwise the text comes back as it is. Boolean with a number mask: -1 / 0.
#pragma once
#include <QString>

#include "platform/vb/variant.h"

namespace vb {

// Format(value, mask): Null gives Null (a Null Variant), everything else a String Variant.
Variant Format(const Variant& value, const QString& mask = QString());
// The same as text: Null gives "".
QString formatText(const Variant& value, const QString& mask = QString());

// Number and date alone.
QString formatNumber(double value, const QString& mask);
QString formatDate(Date value, const QString& mask);

} // namespace vb
