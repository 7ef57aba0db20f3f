// VB's dates: DateSerial, parsing under the regional settings, CStr, and the ISO text the
// database stores.
#include "platform/vb/dates.h"

#include <cmath>
#include <QRegularExpression>

#include "platform/vb/regional.h"
#include "platform/vb/vb_error.h"

namespace vb {
namespace {

constexpr double MinSerial = -657434.0;      // 0100-01-01
constexpr double MaxSerial = 2958465.99999;  // 9999-12-31 23:59:59

// VB's serial for a day and a time of day: days before the epoch carry their time as a
// positive fraction subtracted from the (negative) day number.
double makeSerial(qint64 days, qint64 secondsOfDay)
{
    const double frac = double(secondsOfDay) / 86400.0;
    // Day -1 with 21600 seconds gives -1 - 0.25 = -1.25, which is 1899-12-29 06:00.
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

// The day and the time of day (to the nearest second, midnight carrying to the next day).
struct Split {
    QDate date;
    int seconds = 0;
};

Split split(Date d)
{
    const double whole = std::trunc(d.serial);
    const double frac = std::fabs(d.serial - whole);
    qint64 days = qint64(whole);
    // Rounds to the nearest second: 23:59:59.6 gives 86400, which the next lines turn into
    // midnight of the following day.
    qint64 seconds = std::llround(frac * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        // The next day in time order: for negative serials the day number moves towards zero.
        days += 1;
    }
    return {Date::epoch().addDays(days), int(seconds)};
}

// Years 0..29 mean 2000..2029, 30..99 mean 1930..1999 (Windows' two-digit year window).
int fullYear(int year)
{
    if (year >= 0 && year <= 29)
        return year + 2000;
    if (year >= 30 && year <= 99)
        return year + 1900;
    return year;
}

enum class Order { DMY, MDY, YMD };

// Maps the regional dateOrder: 0 to month-first, 2 to year-first, and any other value to
// day-first.
Order regionalOrder()
{
    switch (regionalSettings()->dateOrder) {
    case 0: return Order::MDY;
    case 2: return Order::YMD;
    default: return Order::DMY;
    }
}

struct Parsed {
    bool hasDate = false;
    int year = 0, month = 0, day = 0;
    bool hasTime = false;
    int hour = 0, minute = 0, second = 0;
};

std::optional<Parsed> parseParts(const QString& input)
{
    // The second separator must repeat the first (\2), so "1.2-2024" is no date. There is no end
    // anchor, so a time may follow.
    static const QRegularExpression datePattern(QStringLiteral(
        R"(^(\d{1,4})([./-])(\d{1,2})\2(\d{1,4}))"));
    static const QRegularExpression timePattern(QStringLiteral(
        R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?(?:\s*([AaPp])\.?[Mm]?\.?)?$)"));

    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    Parsed p;
    QString rest = text;
    const auto dm = datePattern.match(text);
    if (dm.hasMatch()) {
        const QString a = dm.captured(1), b = dm.captured(3), c = dm.captured(4);
        int year = 0, month = 0, day = 0;
        // Three or four leading digits mean year first whatever the region, as in "2024-3-5"; the
        // day then may have at most two digits.
        if (a.size() >= 3) {
            year = a.toInt();
            month = b.toInt();
            day = c.toInt();
            if (c.size() > 2)
                return std::nullopt;
        } else {
            if (c.size() == 3)
                return std::nullopt;
            switch (regionalOrder()) {
            case Order::MDY: month = a.toInt(); day = b.toInt(); year = c.toInt(); break;
            case Order::YMD: // a short first part under a year-first locale: still y-m-d
                if (c.size() > 2)
                    return std::nullopt;
                year = a.toInt(); month = b.toInt(); day = c.toInt();
                break;
            case Order::DMY: day = a.toInt(); month = b.toInt(); year = c.toInt(); break;
            }
            // Two-digit years go through the window: day-first "5.3.24" gives 2024-03-05. A year
            // written "0024" stays 24 and is refused below.
            if (c.size() <= 2 || regionalOrder() == Order::YMD)
                year = fullYear(year);
        }
        // Years run from 100 to 9999. The day is checked against the real month length, so
        // 29.2.2023 is refused.
        if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1
            || day > QDate(year, month, 1).daysInMonth())
            return std::nullopt;
        p.hasDate = true;
        p.year = year;
        p.month = month;
        p.day = day;
        // After the date there must be nothing, a 'T' as in ISO text, or whitespace before a time;
        // "1.2.2024x" is refused.
        rest = text.mid(dm.capturedLength());
        if (rest.isEmpty())
            return p;
        if (rest.at(0) == QLatin1Char('T') || rest.at(0) == QLatin1Char('t'))
            rest = rest.mid(1);
        else if (!rest.at(0).isSpace())
            return std::nullopt;
        rest = rest.trimmed();
    }
    // Without a date match, the whole text must be a time.
    const auto tm = timePattern.match(rest);
    if (!tm.hasMatch())
        return std::nullopt;
    int hour = tm.captured(1).toInt();
    const int minute = tm.captured(2).toInt();
    const int second = tm.captured(3).isEmpty() ? 0 : tm.captured(3).toInt();
    const QString ampm = tm.captured(4).toUpper();
    // With am/pm the hour must be 1 to 12: 12 AM becomes 0, 12 PM stays 12, and 1 PM becomes 13.
    if (!ampm.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        if (ampm == QLatin1String("A") && hour == 12)
            hour = 0;
        else if (ampm == QLatin1String("P") && hour != 12)
            hour += 12;
    }
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    p.hasTime = true;
    p.hour = hour;
    p.minute = minute;
    p.second = second;
    return p;
}

Date fromParts(const Parsed& p, bool keepDate, bool keepTime)
{
    // Without the date part the day is 0, the epoch, which dateToString shows as a time only;
    // without the time part the result is midnight.
    const qint64 days = keepDate && p.hasDate ? Date::epoch().daysTo(QDate(p.year, p.month, p.day)) : 0;
    const qint64 seconds = keepTime && p.hasTime ? p.hour * 3600 + p.minute * 60 + p.second : 0;
    return Date{makeSerial(days, seconds)};
}

QString timeText(int seconds, const QString& pattern)
{
    return regionalSettings()->locale.toString(QTime::fromMSecsSinceStartOfDay(seconds * 1000), pattern);
}

} // namespace

bool isValidSerial(double serial)
{
    // The upper bound is the start of the day after 9999-12-31 and is exclusive, so any time on
    // that last day passes.
    return serial >= MinSerial && serial < 2958466.0;
}

Date DateSerial(int year, int month, int day)
{
    qint64 y = fullYear(year);
    qint64 m = qint64(month) - 1;
    // Months outside 1 to 12 carry into the year: month 14 of 2023 is February 2024, and month 0
    // gives m = -1, one year back, then m = 11, which is December.
    y += m >= 0 ? m / 12 : -((-m + 11) / 12);
    m = ((m % 12) + 12) % 12;
    if (y < 100 || y > 9999)
        raise(err::InvalidCall);
    const QDate first(int(y), int(m) + 1, 1);
    // The day is added as an offset, so day 0 is the last day of the month before and 32 spills
    // into the next month; DateSerial(2024, 0, 0) gives 2023-11-30.
    const qint64 days = Date::epoch().daysTo(first) + qint64(day) - 1;
    if (!isValidSerial(double(days)))
        raise(err::InvalidCall);
    return Date{double(days)};
}

Date TimeSerial(int hour, int minute, int second)
{
    const qint64 total = qint64(hour) * 3600 + qint64(minute) * 60 + second;
    // Floor division keeps the remainder in 0 to 86399: TimeSerial(-6, 0, 0) has total -21600,
    // days -1, rest 64800, and serial -1.75, which is 18:00 on the day before the epoch.
    qint64 days = total >= 0 ? total / 86400 : -((-total + 86399) / 86400);
    const qint64 rest = total - days * 86400;
    const double serial = makeSerial(days, rest);
    if (!isValidSerial(serial))
        raise(err::InvalidCall);
    return Date{serial};
}

std::optional<Date> parseDateText(const QString& text)
{
    const auto p = parseParts(text);
    if (!p)
        return std::nullopt;
    // Same parse as CDate, but failure comes back empty instead of raising.
    return fromParts(*p, true, true);
}

Date CDate(const QString& text)
{
    const auto p = parseParts(text);
    if (!p)
        raise(err::TypeMismatch);
    return fromParts(*p, true, true);
}

Date DateValue(const QString& text)
{
    const auto p = parseParts(text);
    if (!p)
        raise(err::TypeMismatch);
    return fromParts(*p, true, false);
}

Date TimeValue(const QString& text)
{
    const auto p = parseParts(text);
    if (!p)
        raise(err::TypeMismatch);
    return fromParts(*p, false, true);
}

QString dateToString(Date d)
{
    const auto settings = regionalSettings();
    const Split s = split(d);
    // A day at the epoch shows as a time only and a whole day as a date only; any other value
    // shows the date, a space and the time, in the regional formats.
    const bool dayZero = s.date == Date::epoch();
    if (s.seconds == 0 && !dayZero)
        return settings->locale.toString(s.date, settings->shortDateFormat);
    const QString time = timeText(s.seconds, settings->timeFormat);
    if (dayZero)
        return time;
    return settings->locale.toString(s.date, settings->shortDateFormat) + QLatin1Char(' ') + time;
}

QString toIsoText(Date d)
{
    const Split s = split(d);
    QString text = s.date.toString(QStringLiteral("yyyy-MM-dd"));
    // Midnight leaves the time out: 45352.5 gives "2024-03-01 12:00:00" and 45352 gives
    // "2024-03-01". fromIsoText reads both forms.
    if (s.seconds != 0)
        text += QStringLiteral(" %1:%2:%3")
                    .arg(s.seconds / 3600, 2, 10, QLatin1Char('0'))
                    .arg(s.seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(s.seconds % 60, 2, 10, QLatin1Char('0'));
    return text;
}

std::optional<Date> fromIsoText(QStringView text)
{
    // Takes exactly four year digits and two each for month and day. The time may follow a space
    // or 'T' and may leave out the seconds.
    static const QRegularExpression iso(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2}))?)?$)"));
    const auto m = iso.match(text.toString());
    if (!m.hasMatch())
        return std::nullopt;
    Parsed p;
    p.hasDate = true;
    p.year = m.capturedView(1).toInt();
    p.month = m.capturedView(2).toInt();
    p.day = m.capturedView(3).toInt();
    if (p.year < 100 || p.month < 1 || p.month > 12 || p.day < 1
        || p.day > QDate(p.year, p.month, 1).daysInMonth())
        return std::nullopt;
    if (m.hasCaptured(4)) {
        p.hasTime = true;
        p.hour = m.capturedView(4).toInt();
        p.minute = m.capturedView(5).toInt();
        p.second = m.hasCaptured(6) ? m.capturedView(6).toInt() : 0;
        if (p.hour > 23 || p.minute > 59 || p.second > 59)
            return std::nullopt;
    }
    return fromParts(p, true, true);
}

int yearOf(Date d) { return split(d).date.year(); }
int monthOf(Date d) { return split(d).date.month(); }
int dayOf(Date d) { return split(d).date.day(); }
// Qt numbers Monday 1 to Sunday 7; % 7 + 1 makes Sunday 1, Monday 2 and Saturday 7.
int weekdayOf(Date d) { return split(d).date.dayOfWeek() % 7 + 1; }
// The parts come from split and are rounded to the second, so hourOf(-1.25) is 6.
int hourOf(Date d) { return split(d).seconds / 3600; }
int minuteOf(Date d) { return split(d).seconds / 60 % 60; }
int secondOf(Date d) { return split(d).seconds % 60; }

Date today()
{
    return Date::fromQDate(QDate::currentDate());
}

Date now()
{
    const QDateTime t = QDateTime::currentDateTime();
    // Integer division drops the milliseconds, so now() is always a whole second.
    return Date{makeSerial(Date::epoch().daysTo(t.date()), t.time().msecsSinceStartOfDay() / 1000)};
}

} // namespace vb
