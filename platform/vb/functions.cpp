// VB's and Jet's built-in functions over Variant, and the table the SQL dialect registers.
#include "platform/vb/functions.h"

#include <cmath>
#include <limits>

#include "platform/vb/regional.h"
#include "platform/vb/vb_error.h"

namespace vb {
namespace {

// Windows code page 1250 (Polish Windows' ANSI code page), bytes 0x80..0xFF.
constexpr char16_t Cp1250High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The caller must pass a code in 0..255. Codes below 128 map to themselves, and the rest are
// looked up in Cp1250High at code - 128.
QChar ansiChar(int code)
{
    return code < 128 ? QChar(char16_t(code)) : QChar(Cp1250High[code - 128]);
}

// This is the reverse of ansiChar. A character with no byte in the table gives '?' (63), found by
// a linear search of the 128 entries.
int ansiCode(QChar c)
{
    if (c.unicode() < 128)
        return c.unicode();
    for (int i = 0; i < 128; ++i)
        if (Cp1250High[i] == c.unicode())
            return 128 + i;
    return '?';
}

// This raises error InvalidUseOfNull. Functions call it first on arguments that may not be Null,
// before any conversion.
void requireNotNull(const Variant& v)
{
    if (v.isNull())
        raise(err::InvalidUseOfNull);
}

// A text argument: CStr of the value (numbers print as CStr prints them).
QString textOf(const Variant& v)
{
    return v.toString();
}

// A whole-number argument (VB rounds halves to even); Null raises 94.
std::int32_t longOf(const Variant& v)
{
    // A Missing argument raises InvalidCall. All other values are converted by Variant::toLong.
    if (v.isMissing())
        raise(err::InvalidCall);
    return v.toLong();
}

// A date argument: a Date, a number (serial) or text (regional short date or ISO).
Date dateOf(const Variant& v)
{
    return v.toDate();
}

// The argument is narrowed to int16, VB's Integer, the result type of Year, Month, Sgn and others.
// Callers pass values that fit.
Variant integer(int v)
{
    return Variant(std::int16_t(v));
}

// Int (floor = true) / Fix (floor = false) keeping the numeric type.
Variant wholePart(const Variant& v, bool floor)
{
    // The lambda picks floor or truncation once, so each numeric branch below only decides which
    // type to return.
    auto f = [floor](double x) { return floor ? vb::Int(x) : vb::Fix(x); };
    if (v.isNull())
        return v;
    if (v.isEmpty())
        return integer(0);
    // Booleans become Integer -1 or 0, and the whole-number types are already whole, so they come
    // back unchanged.
    if (v.holds<bool>())
        return integer(v.get<bool>() ? -1 : 0);
    if (v.holds<std::uint8_t>() || v.holds<std::int16_t>() || v.holds<std::int32_t>()
        || v.holds<std::int64_t>())
        return v;
    if (v.holds<float>())
        return Variant(float(f(double(v.get<float>()))));
    // Currency is rounded on its raw ten-thousandths so that no Double is involved. Division
    // truncates toward zero, which is already Fix. Int also moves a negative value with a
    // remainder one lower: raw -15000 (-1.5) gives whole -1 and rem -5000, so Int gives -2 and Fix
    // gives -1.
    if (v.holds<Currency>()) {
        const std::int64_t raw = v.get<Currency>().raw();
        const std::int64_t whole = raw / Currency::Scale;
        const std::int64_t rem = raw % Currency::Scale;
        const std::int64_t adjusted = (rem < 0 && floor) ? whole - 1 : whole;
        return Variant(Currency::fromInt(adjusted));
    }
    // A Date stays a Date, with its serial floored or truncated. Every other type goes through
    // Double and returns a Double.
    if (v.isDate())
        return Variant(Date{f(v.get<Date>().serial)});
    return Variant(f(v.toDouble()));
}

// Missing or Empty means comparison 0, and 0..2 are accepted. Only 0 is case-sensitive in InStr; 1
// and 2 both compare without case.
int compareMethodOf(const Variant& v)
{
    if (v.isMissing() || v.isEmpty())
        return 0;
    const int m = v.toLong();
    if (m < 0 || m > 2)
        raise(err::InvalidCall);
    return m;
}

// DateAdd / DateDiff helpers.
QDate addMonthsClamped(const QDate& d, qint64 months)
{
    // Months are counted as one running total from year 0, so any signed offset becomes one
    // addition. The year is then taken with floor division so that negative totals do not round
    // toward zero.
    qint64 total = qint64(d.year()) * 12 + (d.month() - 1) + months;
    const int year = int(total >= 0 ? total / 12 : -((-total + 11) / 12));
    const int month = int(total - qint64(year) * 12) + 1;
    // Only years 100..9999 are accepted. The day is clamped to the target month's length, so day
    // 31 moved into a 30-day month lands on day 30.
    if (year < 100 || year > 9999)
        raise(err::InvalidCall);
    const int day = std::min(d.day(), QDate(year, month, 1).daysInMonth());
    return QDate(year, month, day);
}

// Seconds since the epoch in time order (VB's negative serials count their fraction forward).
qint64 absoluteSeconds(Date d)
{
    // The day is rebuilt from its year, month and day parts, so the time is always added forward.
    // A negative serial such as -1.25 thus counts as day -1 plus 6 hours, -64800 seconds, not
    // -108000.
    const Date day = DateSerial(yearOf(d), monthOf(d), dayOf(d));
    return qint64(day.serial) * 86400 + hourOf(d) * 3600 + minuteOf(d) * 60 + secondOf(d);
}

Date fromAbsoluteSeconds(qint64 s)
{
    // Days are found by floor division, so the remainder `rest` always lies in 0..86399. For
    // negative days the fraction is subtracted, the inverse of absoluteSeconds: -64800 gives days
    // -1, rest 21600, serial -1.25. A serial outside the valid range raises InvalidCall.
    const qint64 days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    const qint64 rest = s - days * 86400;
    const double frac = double(rest) / 86400.0;
    const double serial = days >= 0 ? double(days) + frac : double(days) - frac;
    if (!isValidSerial(serial))
        raise(err::InvalidCall);
    return Date{serial};
}

// This is floor division for a positive divisor b. For example, -1 divided by 86400 gives -1, not
// 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

// ---- conversions ------------------------------------------------------------------------
Variant CStr(const Variant& v) { return Variant(v.toString()); }
Variant CLng(const Variant& v) { return Variant(v.toLong()); }
// Currency is first converted to a Long, then range-checked against Integer, and raises Overflow
// outside it. Every other type is checked for Null and narrowed through toInteger.
Variant CInt(const Variant& v)
{
    if (v.holds<Currency>())
        return Variant(std::int16_t([&] {
            const std::int32_t l = v.toLong();
            if (l < INT16_MIN || l > INT16_MAX)
                raise(err::Overflow);
            return l;
        }()));
    requireNotNull(v);
    return Variant(toInteger(v.toDouble()));
}
Variant CDbl(const Variant& v) { return Variant(v.toDouble()); }
// A Single comes back as it is, without a round trip through Double.
Variant CSng(const Variant& v)
{
    if (v.holds<float>())
        return v;
    return Variant(toSingle(v.toDouble()));
}
Variant CCur(const Variant& v) { return Variant(v.toCurrency()); }
Variant CBool(const Variant& v) { return Variant(v.toBool()); }
Variant CDate(const Variant& v) { return Variant(v.toDate()); }
Variant CVar(const Variant& v) { return v; }

// Empty counts as numeric. Text counts when parseNumber accepts it. Dates, Booleans held as text
// that fails to parse, and other types give false unless isNumeric says otherwise.
bool IsNumeric(const Variant& v)
{
    if (v.isEmpty())
        return true;
    if (v.isNumeric())
        return true;
    if (v.isString()) {
        double d = 0;
        try {
            return parseNumber(v.get<QString>(), &d);
        } catch (const VbError&) {
            return true; // a number too large for a Double is still written as a number
        }
    }
    return false;
}

// Only a Date or text that parseDateText reads counts as a date; a number is never one here, even
// though CDate would accept it.
bool IsDate(const Variant& v)
{
    if (v.isDate())
        return true;
    if (v.isString())
        return parseDateText(v.get<QString>()).has_value();
    return false;
}

bool IsNull(const Variant& v) { return v.isNull(); }
bool IsEmpty(const Variant& v) { return v.isEmpty(); }

// ---- numbers ----------------------------------------------------------------------------
Variant Val(const Variant& v)
{
    // A Null argument raises before any conversion. A Date is read through its CStr text. A type
    // outside the listed branches raises TypeMismatch.
    requireNotNull(v);
    if (v.isString())
        return Variant(Val(v.get<QString>()));
    if (v.isDate())
        return Variant(Val(v.toString()));
    if (v.isEmpty())
        return Variant(0.0);
    if (v.isNumeric())
        return Variant(v.toDouble());
    raise(err::TypeMismatch);
}

namespace {

// Round over a Variant, the Double rounded by `roundDouble` (the binary value, or the decimal).
Variant roundVariant(const Variant& v, const Variant& digits, double (*roundDouble)(double, int))
{
    if (v.isNull())
        return v;
    // Missing digits mean 0 places. Null digits raise, and negative digits raise InvalidCall.
    // These checks come before the Empty and whole-number shortcuts, so a bad digits argument
    // raises even when the value needs no rounding.
    int places = 0;
    if (!digits.isMissing()) {
        requireNotNull(digits);
        places = digits.toLong();
        if (places < 0)
            raise(err::InvalidCall);
    }
    if (v.isEmpty())
        return integer(0);
    if (v.holds<bool>())
        return integer(v.get<bool>() ? -1 : 0);
    if (v.holds<std::uint8_t>() || v.holds<std::int16_t>() || v.holds<std::int32_t>()
        || v.holds<std::int64_t>())
        return v;
    // Currency already holds four decimals, so 4 or more places change nothing. Otherwise `unit`
    // is 10^(4 - places), and halves round to the even quotient. With raw 25000 (2.5) and places
    // 0: q = 2, r = 5000, 2r equals unit, and q is even, so it stays 2. With raw 35000, q = 3 is
    // odd and becomes 4. Negative halves mirror this, since q & 1 is also 1 for odd negatives.
    if (v.holds<Currency>()) {
        if (places >= 4)
            return v;
        std::int64_t unit = 1;
        for (int i = places; i < 4; ++i)
            unit *= 10;
        const std::int64_t raw = v.get<Currency>().raw();
        std::int64_t q = raw / unit;
        const std::int64_t r = raw % unit;
        if (2 * r > unit || (2 * r == unit && (q & 1)))
            ++q;
        else if (2 * r < -unit || (2 * r == -unit && (q & 1)))
            --q;
        return Variant(Currency::fromRaw(q * unit));
    }
    // Single and Date always use the Double overload of Round. Only the Double path honours the
    // `roundDouble` the caller chose.
    if (v.holds<float>())
        return Variant(float(Round(double(v.get<float>()), places)));
    if (v.isDate())
        return Variant(Date{Round(v.get<Date>().serial, places)});
    return Variant(roundDouble(v.toDouble(), places));
}

} // namespace

// The static_cast selects the Round(double, int) overload rather than this Variant one. The query
// table instead passes roundDecimal.
Variant Round(const Variant& v, const Variant& digits)
{
    return roundVariant(v, digits, static_cast<double (*)(double, int)>(Round));
}

Variant Int(const Variant& v) { return wholePart(v, true); }
Variant Fix(const Variant& v) { return wholePart(v, false); }

Variant Abs(const Variant& v)
{
    if (v.isNull())
        return v;
    // Text is converted to Double first. Then a compare against Integer 0 decides whether to
    // negate. A non-negative Boolean or Empty becomes Integer 0, and every other non-negative
    // value comes back with its own type.
    const Variant n = v.isString() ? Variant(v.toDouble()) : v;
    const Variant c = compare(n, Variant(std::int16_t(0)));
    if (c.get<std::int32_t>() < 0)
        return negate(n);
    if (n.holds<bool>())
        return integer(0);
    if (n.isEmpty())
        return integer(0);
    return n;
}

Variant Sgn(const Variant& v)
{
    if (v.isNull())
        return v;
    // Any non-Null value is read as a Double, and the sign comes back as an Integer -1, 0 or 1.
    const double d = v.toDouble();
    return integer(d < 0 ? -1 : d > 0 ? 1 : 0);
}

// ---- choices ----------------------------------------------------------------------------
Variant IIf(const Variant& condition, const Variant& whenTrue, const Variant& whenFalse)
{
    // A Null condition picks the false branch, as a false one would.
    if (condition.isNull())
        return whenFalse;
    return condition.toBool() ? whenTrue : whenFalse;
}

Variant Switch(std::span<const Variant> args)
{
    // An odd number of arguments raises InvalidCall. Pairs are tested in order, a Null condition
    // counts as false, the first true condition's value is returned, and if none holds the result
    // is Null.
    if (args.size() % 2 != 0)
        raise(err::InvalidCall);
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const Variant& c = args[i];
        if (!c.isNull() && c.toBool())
            return args[i + 1];
    }
    return Variant::null();
}

Variant Nz(const Variant& v, const Variant& ifNull)
{
    if (!v.isNull())
        return v;
    // With no replacement given, a Null becomes Empty.
    if (ifNull.isMissing())
        return Variant();
    return ifNull;
}

// ---- dates ------------------------------------------------------------------------------
Variant DateValue(const Variant& v)
{
    if (v.isNull())
        return v;
    if (v.isString())
        return Variant(DateValue(v.get<QString>()));
    // A value that is not text is converted to a date and cut to its day, for DateValue, or to its
    // time, for TimeValue.
    const Date d = dateOf(v);
    return Variant(DateSerial(yearOf(d), monthOf(d), dayOf(d)));
}

Variant TimeValue(const Variant& v)
{
    if (v.isNull())
        return v;
    if (v.isString())
        return Variant(TimeValue(v.get<QString>()));
    const Date d = dateOf(v);
    return Variant(TimeSerial(hourOf(d), minuteOf(d), secondOf(d)));
}

Variant DateSerial(const Variant& year, const Variant& month, const Variant& day)
{
    // Each of the three parts must be non-Null. They are then read as Longs, so fractions round as
    // longOf rounds.
    requireNotNull(year);
    requireNotNull(month);
    requireNotNull(day);
    return Variant(DateSerial(longOf(year), longOf(month), longOf(day)));
}

Variant Today() { return Variant(today()); }
Variant Now() { return Variant(now()); }

Variant Year(const Variant& v) { return v.isNull() ? v : integer(yearOf(dateOf(v))); }
Variant Month(const Variant& v) { return v.isNull() ? v : integer(monthOf(dateOf(v))); }
Variant Day(const Variant& v) { return v.isNull() ? v : integer(dayOf(dateOf(v))); }
Variant Weekday(const Variant& v) { return v.isNull() ? v : integer(weekdayOf(dateOf(v))); }
Variant Hour(const Variant& v) { return v.isNull() ? v : integer(hourOf(dateOf(v))); }
Variant Minute(const Variant& v) { return v.isNull() ? v : integer(minuteOf(dateOf(v))); }
Variant Second(const Variant& v) { return v.isNull() ? v : integer(secondOf(dateOf(v))); }

Variant DateAdd(const Variant& interval, const Variant& number, const Variant& date)
{
    requireNotNull(interval);
    if (date.isNull())
        return date;
    requireNotNull(number);
    // The interval text is compared in lower case, so "YYYY" and "yyyy" both work. A Null interval
    // or number raises, while a Null date gives Null. This is checked before the number, so
    // DateAdd with a Null date and a Null number returns Null.
    const QString unit = textOf(interval).toLower();
    const qint64 n = longOf(number);
    const Date d = dateOf(date);
    const qint64 seconds = absoluteSeconds(d);
    // `timeOfDay` is the floor remainder of the absolute seconds. The month-based units move only
    // the calendar day, with the day clamped to the month's length, and then put the same time
    // back on it.
    const qint64 timeOfDay = seconds - floorDiv(seconds, 86400) * 86400;
    auto withMonths = [&](qint64 months) {
        const QDate day = addMonthsClamped(DateSerial(yearOf(d), monthOf(d), dayOf(d)).toQDate(), months);
        return Variant(fromAbsoluteSeconds(Date::epoch().daysTo(day) * 86400 + timeOfDay));
    };
    if (unit == QLatin1String("yyyy"))
        return withMonths(n * 12);
    if (unit == QLatin1String("q"))
        return withMonths(n * 3);
    if (unit == QLatin1String("m"))
        return withMonths(n);
    // "y" and "w" add whole days like "d", and "ww" adds weeks. The time units add seconds, so
    // they can roll over into other days.
    if (unit == QLatin1String("d") || unit == QLatin1String("y") || unit == QLatin1String("w"))
        return Variant(fromAbsoluteSeconds(seconds + n * 86400));
    if (unit == QLatin1String("ww"))
        return Variant(fromAbsoluteSeconds(seconds + n * 7 * 86400));
    if (unit == QLatin1String("h"))
        return Variant(fromAbsoluteSeconds(seconds + n * 3600));
    if (unit == QLatin1String("n"))
        return Variant(fromAbsoluteSeconds(seconds + n * 60));
    if (unit == QLatin1String("s"))
        return Variant(fromAbsoluteSeconds(seconds + n));
    // Any unit not listed above raises InvalidCall.
    raise(err::InvalidCall);
}

Variant DateDiff(const Variant& interval, const Variant& date1, const Variant& date2)
{
    requireNotNull(interval);
    if (date1.isNull() || date2.isNull())
        return Variant::null();
    const QString unit = textOf(interval).toLower();
    const Date a = dateOf(date1), b = dateOf(date2);
    const qint64 sa = absoluteSeconds(a), sb = absoluteSeconds(b);
    // `da` and `db` are whole-day numbers. In the chain below, years, quarters and months count
    // calendar boundaries crossed, not full periods: from the last day of one year to the first of
    // the next, "yyyy" is 1. "w" divides the day difference by 7 with truncation toward zero,
    // while "h" and "n" count hour and minute boundaries using floor division.
    const qint64 da = floorDiv(sa, 86400), db = floorDiv(sb, 86400);
    qint64 r = 0;
    if (unit == QLatin1String("yyyy"))
        r = yearOf(b) - yearOf(a);
    else if (unit == QLatin1String("q"))
        r = (yearOf(b) * 4 + (monthOf(b) - 1) / 3) - (yearOf(a) * 4 + (monthOf(a) - 1) / 3);
    else if (unit == QLatin1String("m"))
        r = (yearOf(b) * 12 + monthOf(b)) - (yearOf(a) * 12 + monthOf(a));
    else if (unit == QLatin1String("d") || unit == QLatin1String("y"))
        r = db - da;
    else if (unit == QLatin1String("w"))
        r = (db - da) / 7;
    else if (unit == QLatin1String("ww")) // Sundays crossed (serial 1 = a Sunday)
        r = floorDiv(db - 1, 7) - floorDiv(da - 1, 7);
    else if (unit == QLatin1String("h"))
        r = floorDiv(sb, 3600) - floorDiv(sa, 3600);
    else if (unit == QLatin1String("n"))
        r = floorDiv(sb, 60) - floorDiv(sa, 60);
    else if (unit == QLatin1String("s"))
        r = sb - sa;
    else
        raise(err::InvalidCall);
    // Every unit is computed in 64 bits, and a result outside the Long range raises Overflow.
    if (r < INT32_MIN || r > INT32_MAX)
        raise(err::Overflow);
    return Variant(std::int32_t(r));
}

// ---- text -------------------------------------------------------------------------------
Variant Left(const Variant& s, const Variant& length)
{
    // The length is checked before the text, so a Null length raises even when the text is Null,
    // and a negative length raises InvalidCall.
    requireNotNull(length);
    const std::int32_t n = longOf(length);
    if (n < 0)
        raise(err::InvalidCall);
    if (s.isNull())
        return s;
    return Variant(textOf(s).left(n));
}

Variant Right(const Variant& s, const Variant& length)
{
    requireNotNull(length);
    const std::int32_t n = longOf(length);
    if (n < 0)
        raise(err::InvalidCall);
    if (s.isNull())
        return s;
    return Variant(textOf(s).right(n));
}

Variant Mid(const Variant& s, const Variant& start, const Variant& length)
{
    requireNotNull(start);
    const std::int32_t from = longOf(start);
    if (from < 1)
        raise(err::InvalidCall);
    // n = -1 stands for "to the end", which QString::mid takes as the rest of the string. A start
    // past the end of the text gives "".
    std::int32_t n = -1;
    if (!length.isMissing()) {
        requireNotNull(length);
        n = longOf(length);
        if (n < 0)
            raise(err::InvalidCall);
    }
    if (s.isNull())
        return s;
    const QString text = textOf(s);
    if (from > text.size())
        return Variant(QString());
    return Variant(text.mid(from - 1, n));
}

Variant Len(const Variant& v)
{
    if (v.isNull())
        return v;
    // For any other type the length is that of its CStr text.
    if (v.isEmpty())
        return Variant(std::int32_t(0));
    return Variant(std::int32_t(textOf(v).size()));
}

namespace {
QString trimLeft(const QString& s)
{
    int i = 0;
    // Only the blank U+0020 is trimmed; tabs and no-break spaces stay.
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}
QString trimRight(const QString& s)
{
    auto n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}
} // namespace

Variant Trim(const Variant& v) { return v.isNull() ? v : Variant(trimRight(trimLeft(textOf(v)))); }
Variant LTrim(const Variant& v) { return v.isNull() ? v : Variant(trimLeft(textOf(v))); }
Variant RTrim(const Variant& v) { return v.isNull() ? v : Variant(trimRight(textOf(v))); }
Variant UCase(const Variant& v) { return v.isNull() ? v : Variant(textOf(v).toUpper()); }
Variant LCase(const Variant& v) { return v.isNull() ? v : Variant(textOf(v).toLower()); }

// The two-argument form starts at 1 and passes Missing, so it compares case-sensitively. The query
// table passes 1 instead, to compare without case.
Variant InStr(const Variant& s1, const Variant& s2)
{
    return InStr(Variant(std::int32_t(1)), s1, s2, Variant::missing());
}

Variant InStr(const Variant& start, const Variant& s1, const Variant& s2, const Variant& compare)
{
    requireNotNull(start);
    const std::int32_t from = longOf(start);
    if (from < 1)
        raise(err::InvalidCall);
    // The compare method is validated before the Null check, so a bad method raises even for Null
    // strings. An empty search text gives the start position, unless the start lies past the end
    // of the text, which gives 0.
    const int method = compareMethodOf(compare);
    if (s1.isNull() || s2.isNull())
        return Variant::null();
    const QString a = textOf(s1), b = textOf(s2);
    if (from > a.size())
        return Variant(std::int32_t(0));
    if (b.isEmpty())
        return Variant(from);
    // Positions are 1-based: indexOf gives -1 when nothing is found, so the result is 0. Searching
    // "c" in "abcabc" from 1 finds index 2 and returns 3.
    const auto at = a.indexOf(b, from - 1, method == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return Variant(std::int32_t(at + 1));
}

Variant Chr(const Variant& code)
{
    // Codes are limited to 0..255 and mapped through ansiChar.
    const std::int32_t c = longOf(code);
    if (c < 0 || c > 255)
        raise(err::InvalidCall);
    return Variant(QString(ansiChar(c)));
}

Variant ChrW(const Variant& code)
{
    const std::int32_t c = longOf(code);
    // ChrW accepts -32768..65535. A negative code wraps by 65536, so -1 gives U+FFFF.
    if (c < -32768 || c > 65535)
        raise(err::InvalidCall);
    return Variant(QString(QChar(char16_t(c < 0 ? c + 65536 : c))));
}

Variant Asc(const Variant& s)
{
    requireNotNull(s);
    const QString text = textOf(s);
    // An empty string raises InvalidCall. Otherwise only the first character is used, mapped back
    // to its byte by ansiCode.
    if (text.isEmpty())
        raise(err::InvalidCall);
    return integer(ansiCode(text.at(0)));
}

Variant Space(const Variant& n)
{
    const std::int32_t count = longOf(n);
    if (count < 0)
        raise(err::InvalidCall);
    return Variant(QString(count, QLatin1Char(' ')));
}

Variant String(const Variant& n, const Variant& character)
{
    // A Null count or character gives Null. Text supplies its first character, and empty text
    // raises. A numeric code is reduced to 0..255 even when negative: -1 gives 255 and 321 gives
    // 65.
    if (n.isNull() || character.isNull())
        return Variant::null();
    const std::int32_t count = longOf(n);
    if (count < 0)
        raise(err::InvalidCall);
    QChar c;
    if (character.isString()) {
        const QString& t = character.get<QString>();
        if (t.isEmpty())
            raise(err::InvalidCall);
        c = t.at(0);
    } else {
        std::int32_t code = longOf(character);
        code = ((code % 256) + 256) % 256;
        c = ansiChar(code);
    }
    return Variant(QString(count, c));
}

Variant Replace(const Variant& s, const Variant& find, const Variant& with)
{
    requireNotNull(s);
    requireNotNull(find);
    requireNotNull(with);
    QString text = textOf(s);
    const QString f = textOf(find);
    // An empty search text returns the text unchanged rather than being passed to
    // QString::replace. A Null in any argument raises.
    if (f.isEmpty())
        return Variant(text);
    return Variant(text.replace(f, textOf(with)));
}

Variant StrReverse(const Variant& s)
{
    requireNotNull(s);
    QString text = textOf(s);
    // The UTF-16 units are reversed in place on the converted copy.
    std::reverse(text.begin(), text.end());
    return Variant(text);
}

// ---- registration -----------------------------------------------------------------------
namespace {
using Args = std::span<const Variant>;
const Variant& arg(Args a, std::size_t i)
{
    // A static Missing is returned by reference, so reading past the end of the arguments gives
    // Missing without a dangling reference.
    static const Variant missing = Variant::missing();
    return i < a.size() ? a[i] : missing;
}
QString maskArg(Args a, std::size_t i)
{
    const Variant& m = arg(a, i);
    // A Missing, Null or Empty mask becomes the empty string, which Format treats as no mask, so
    // the value comes out as CStr would give it.
    if (m.isMissing() || m.isNull() || m.isEmpty())
        return QString();
    return m.toString();
}
} // namespace

const std::vector<FunctionInfo>& builtinFunctions()
{
    // Each entry holds a name, a minimum and a maximum argument count (-1 means no upper limit,
    // used for Switch), a flag that is false only for Date and Now, and the call. Each lambda
    // reads a[i] directly only up to its minimum count and uses arg past it, so optional arguments
    // arrive as Missing.
    static const std::vector<FunctionInfo> table = {
        {"CStr", 1, 1, true, [](Args a) { return CStr(a[0]); }},
        {"CLng", 1, 1, true, [](Args a) { return CLng(a[0]); }},
        {"CInt", 1, 1, true, [](Args a) { return CInt(a[0]); }},
        {"CDbl", 1, 1, true, [](Args a) { return CDbl(a[0]); }},
        {"CSng", 1, 1, true, [](Args a) { return CSng(a[0]); }},
        {"CCur", 1, 1, true, [](Args a) { return CCur(a[0]); }},
        {"CBool", 1, 1, true, [](Args a) { return CBool(a[0]); }},
        {"CDate", 1, 1, true, [](Args a) { return CDate(a[0]); }},
        {"CVar", 1, 1, true, [](Args a) { return CVar(a[0]); }},
        {"Val", 1, 1, true, [](Args a) { return Val(a[0]); }},
        {"Round", 1, 2, true, [](Args a) { return roundVariant(a[0], arg(a, 1), roundDecimal); }},
        {"Int", 1, 1, true, [](Args a) { return Int(a[0]); }},
        {"Fix", 1, 1, true, [](Args a) { return Fix(a[0]); }},
        {"Abs", 1, 1, true, [](Args a) { return Abs(a[0]); }},
        {"Sgn", 1, 1, true, [](Args a) { return Sgn(a[0]); }},
        {"IIf", 3, 3, true, [](Args a) { return IIf(a[0], a[1], a[2]); }},
        {"Switch", 2, -1, true, [](Args a) { return Switch(a); }},
        {"Nz", 1, 2, true, [](Args a) { return Nz(a[0], arg(a, 1)); }},
        {"IsNull", 1, 1, true, [](Args a) { return Variant(IsNull(a[0])); }},
        {"IsNumeric", 1, 1, true, [](Args a) { return Variant(IsNumeric(a[0])); }},
        {"IsDate", 1, 1, true, [](Args a) { return Variant(IsDate(a[0])); }},
        {"DateValue", 1, 1, true, [](Args a) { return DateValue(a[0]); }},
        {"TimeValue", 1, 1, true, [](Args a) { return TimeValue(a[0]); }},
        {"DateSerial", 3, 3, true, [](Args a) { return DateSerial(a[0], a[1], a[2]); }},
        {"Date", 0, 0, false, [](Args) { return Today(); }},
        {"Now", 0, 0, false, [](Args) { return Now(); }},
        {"Year", 1, 1, true, [](Args a) { return Year(a[0]); }},
        {"Month", 1, 1, true, [](Args a) { return Month(a[0]); }},
        {"Day", 1, 1, true, [](Args a) { return Day(a[0]); }},
        {"Weekday", 1, 1, true, [](Args a) { return Weekday(a[0]); }},
        {"Hour", 1, 1, true, [](Args a) { return Hour(a[0]); }},
        {"Minute", 1, 1, true, [](Args a) { return Minute(a[0]); }},
        {"Second", 1, 1, true, [](Args a) { return Second(a[0]); }},
        {"DateAdd", 3, 3, true, [](Args a) { return DateAdd(a[0], a[1], a[2]); }},
        {"DateDiff", 3, 3, true, [](Args a) { return DateDiff(a[0], a[1], a[2]); }},
        {"Format", 1, 2, true, [](Args a) { return Format(a[0], maskArg(a, 1)); }},
        {"Left", 2, 2, true, [](Args a) { return Left(a[0], a[1]); }},
        {"Right", 2, 2, true, [](Args a) { return Right(a[0], a[1]); }},
        {"Mid", 2, 3, true, [](Args a) { return Mid(a[0], a[1], arg(a, 2)); }},
        {"Len", 1, 1, true, [](Args a) { return Len(a[0]); }},
        {"Trim", 1, 1, true, [](Args a) { return Trim(a[0]); }},
        {"LTrim", 1, 1, true, [](Args a) { return LTrim(a[0]); }},
        {"RTrim", 1, 1, true, [](Args a) { return RTrim(a[0]); }},
        {"UCase", 1, 1, true, [](Args a) { return UCase(a[0]); }},
        {"LCase", 1, 1, true, [](Args a) { return LCase(a[0]); }},
        // In a query InStr compares as text (without case), as Jet does, unless told otherwise.
        {"InStr", 2, 4, true, [](Args a) {
             // `text` is the compare method 1 that the comment above refers to. Only a fourth
             // argument replaces it.
             const Variant text(std::int32_t(1));
             if (a.size() == 2)
                 return InStr(Variant(std::int32_t(1)), a[0], a[1], text);
             return InStr(a[0], a[1], a[2], a.size() > 3 ? a[3] : text);
         }},
        {"Chr", 1, 1, true, [](Args a) { return Chr(a[0]); }},
        {"ChrW", 1, 1, true, [](Args a) { return ChrW(a[0]); }},
        {"Asc", 1, 1, true, [](Args a) { return Asc(a[0]); }},
        {"Space", 1, 1, true, [](Args a) { return Space(a[0]); }},
        {"String", 2, 2, true, [](Args a) { return String(a[0], a[1]); }},
        {"Replace", 3, 3, true, [](Args a) { return Replace(a[0], a[1], a[2]); }},
        {"StrReverse", 1, 1, true, [](Args a) { return StrReverse(a[0]); }},
    };
    return table;
}

const FunctionInfo* findBuiltinFunction(QStringView name)
{
    // The search runs through the table in order, ignores case, and returns the first entry whose
    // name matches. An unknown name gives nullptr.
    for (const auto& f : builtinFunctions())
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

} // namespace vb
