// The steps of ZanDate's date reading.
#include "controls/date_text.h"

#include <cmath>

#include "platform/vb/dates.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

namespace zan {
namespace {

QString withoutDigits(QString text)
{
    // Only ASCII digits are dropped; separators and any other characters stay, leaving the text's
    // shape for comparison.
    text.removeIf([](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    return text;
}

QString withSeparators(const QString& text, const QString& separator)
{
    QString t = text;
    // Each of the four accepted separators becomes the regional one, so "1-2/2024" becomes
    // "1.2.2024" when the separator is ".".
    for (const char* s : {".", ",", "/", "-"})
        t.replace(QLatin1String(s), separator);
    return t;
}

// The leading number of a piece of text as a 16-bit integer; -1 when out of range.
int pieceNumber(const QString& piece)
{
    // Val reads the leading number; roundHalfEven turns 2.5 into 2. Values outside 16-bit range
    // give -1, which the range checks in parseDateText refuse.
    const double n = vb::Val(piece);
    const double r = vb::roundHalfEven(n);
    if (r < -32768 || r > 32767)
        return -1;
    return int(r);
}

} // namespace

int getDatePart(QChar letter, const QString& text, const QString& mask, const RegionalValues& regional)
{
    const QString& sep = regional.dateSeparator;
    // A named mask such as "Short Date" has no separator, so the regional picture is read instead.
    const QString m = mask.contains(sep) ? mask : regional.shortDateFormat;
    // p is 1-based and 0 when the letter is absent. A mask without a day therefore gives day 1.
    const qsizetype p = m.indexOf(letter, 0, Qt::CaseSensitive) + 1;
    if (p == 0)
        return 1;
    // q is the 1-based position of the first separator at or after the letter, telling whether the
    // letter's field is first, middle or last.
    const qsizetype q = m.indexOf(sep, p - 1) + 1;
    const qsizetype first = text.indexOf(sep);
    QString piece;
    if (p == 1) {
        if (first < 0)
            return -1;
        piece = text.left(first);
    } else if (q > 0 && q < m.length()) {
        const qsizetype second = first < 0 ? -1 : text.indexOf(sep, first + sep.length());
        if (second < 0)
            return -1;
        piece = text.mid(first + sep.length(), second - first - sep.length());
    } else if (q == 0) {
        const qsizetype last = text.lastIndexOf(sep);
        piece = last < 0 ? text : text.mid(last + sep.length());
    } else {
        return -1; // a separator at the very end of the mask
    }
    return pieceNumber(piece);
}

QString buildDateText(int year, int month, int day, const RegionalValues& regional)
{
    const QString sep = regional.dateSeparator;
    const auto join = [&sep](int a, int b, int c) -> QString {
        return QString::number(a) + sep + QString::number(b) + sep + QString::number(c);
    };
    QString joined;
    // dateOrder 1 is day-month-year and 2 is year-month-day; any other value is month-day-year.
    switch (regional.dateOrder) {
    case 1: joined = join(day, month, year); break;
    case 2: joined = join(year, month, day); break;
    default: joined = join(month, day, year); break;
    }
    const std::optional<vb::Date> d = vb::parseDateText(joined);
    // This is a round-trip check. 29 February 2023 either fails to parse or comes back with
    // different fields, so it gives "". Years are compared mod 100 to allow two-digit year
    // readings.
    if (!d || vb::yearOf(*d) % 100 != year % 100 || vb::monthOf(*d) != month || vb::dayOf(*d) != day)
        return QString();
    return joined;
}

QString dateShownText(const vb::Variant& value, const QString& mask)
{
    if (value.isNull() || value.isEmpty())
        return QString();
    try {
        return vb::formatText(value, mask);
    } catch (const std::exception&) {
        // A value that cannot be formatted is shown as its string, or as "" when it is not a
        // string.
        return value.isString() ? value.get<QString>() : QString();
    }
}

std::optional<ParsedDate> parseDateText(const QString& text, const QString& mask,
                                        const RegionalValues& regional)
{
    if (text.isEmpty())
        return ParsedDate{vb::Variant::null(), text};
    try {
        const QString& sep = regional.dateSeparator;
        QString typed = text;
        QString t = withSeparators(text, sep);
        if (!t.contains(sep)) {
            // Bare digits are grouped 2-2-2 or 2-2-4, so "010224" becomes "01.02.24" with "." as
            // separator.
            if (t.length() == 6)
                t = t.left(2) + sep + t.mid(2, 2) + sep + t.mid(4, 2);
            else if (t.length() == 8)
                t = t.left(2) + sep + t.mid(2, 2) + sep + t.mid(4, 4);
            // The length changes only when separators were inserted. The grouped text then becomes
            // the text to compare and show.
            if (t.length() != text.length())
                typed = t;
        }

        if (const std::optional<vb::Date> d = vb::parseDateText(t)) {
            const vb::Variant value(*d);
            // A date is kept exactly as typed only when the mask reproduces the text. "01.02.2024"
            // passes under "dd.MM.yyyy"; "1.2.24" goes on to the piecewise reading.
            if (vb::formatText(value, mask) == typed)
                return ParsedDate{value, typed};
        }

        const QString todayRest = withoutDigits(vb::formatText(vb::Variant(vb::today()), mask));
        // The text must have as many separators as today's date formatted by the mask has
        // non-digits. Under "dd.MM.yyyy" that is two, so "1.2" (missing its year) is refused.
        if (withoutDigits(t) != sep.repeated(todayRest.length()))
            return std::nullopt;

        t = withSeparators(typed, sep);
        const int day = getDatePart(QLatin1Char('d'), t, mask, regional);
        const int month = getDatePart(QLatin1Char('M'), t, mask, regional);
        int year = getDatePart(QLatin1Char('y'), t, mask, regional);
        // A -1 from getDatePart or a year of 0 fails here.
        if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1)
            return std::nullopt;
        // Two-digit years pivot at 50: 24 becomes 2024 and 87 becomes 1987. Years from 100 up stay
        // unchanged.
        if (year < 50)
            year += 2000;
        else if (year < 100)
            year += 1900;
        // buildDateText returns "" for a day the calendar lacks, such as 31 April.
        if (buildDateText(year, month, day, regional).isEmpty())
            return std::nullopt;
        const vb::Variant value(vb::DateSerial(year, month, day));
        // The shown text is rebuilt from the mask, so "1.2.24" is shown as "01.02.2024" under
        // "dd.MM.yyyy".
        return ParsedDate{value, vb::formatText(value, mask)};
    } catch (const std::exception&) {
        // Any failure while parsing or formatting refuses the text instead of reaching the caller.
        return std::nullopt;
    }
}

QString dateMaskForMessage(const QString& mask, const RegionalValues& regional)
{
    QString m = mask.compare(QLatin1String("Short Date"), Qt::CaseInsensitive) == 0
                    ? regional.shortDateFormat
                    : mask;
    // replace works on the copy m and returns it, so the caller's mask is untouched.
    return m.replace(QLatin1Char('y'), QLatin1Char('r'));
}

} // namespace zan
