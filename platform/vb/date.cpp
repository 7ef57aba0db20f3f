// Conversions between VB's serial dates and Qt's date types.
#include <cmath>

#include "platform/vb/variant.h"

namespace vb {
namespace {
constexpr double MsPerDay = 86400000.0;
}

Date Date::fromQDate(const QDate& d)
{
    return Date{double(Date::epoch().daysTo(d))};
}

Date Date::fromQDateTime(const QDateTime& dt)
{
    const double days = double(Date::epoch().daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / MsPerDay;
    // VB keeps times before the epoch as "negative day, positive fraction".
    return Date{days >= 0 ? days + frac : days - frac};
}

QDate Date::toQDate() const
{
    return Date::epoch().addDays(static_cast<qint64>(std::trunc(serial)));
}

QDateTime Date::toQDateTime() const
{
    const double whole = std::trunc(serial);
    const double frac = std::fabs(serial - whole);
    const int ms = static_cast<int>(std::llround(frac * MsPerDay));
    QDate day = Date::epoch().addDays(static_cast<qint64>(whole));
    if (ms >= int(MsPerDay))
        return QDateTime(day.addDays(1), QTime(0, 0));
    return QDateTime(day, QTime::fromMSecsSinceStartOfDay(ms));
}

bool Date::hasTime() const
{
    return serial != std::trunc(serial);
}

} // namespace vb
