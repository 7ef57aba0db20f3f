// VB's dates (stub implementations; being filled in).
#include "platform/vb/dates.h"
#include "platform/vb/vb_error.h"

namespace vb {
Date DateSerial(int y, int m, int d) { return Date::fromQDate(QDate(y, m, d)); }
Date TimeSerial(int, int, int) { raise(5); }
Date DateValue(const QString&) { raise(13); }
Date CDate(const QString&) { raise(13); }
std::optional<Date> parseDateText(const QString&) { return std::nullopt; }
Date TimeValue(const QString&) { raise(13); }
QString dateToString(Date d) { return d.toQDate().toString(QStringLiteral("dd.MM.yyyy")); }
QString toIsoText(Date d) { return d.toQDate().toString(Qt::ISODate); }
std::optional<Date> fromIsoText(QStringView) { return std::nullopt; }
int yearOf(Date d) { return d.toQDate().year(); }
int monthOf(Date d) { return d.toQDate().month(); }
int dayOf(Date d) { return d.toQDate().day(); }
int weekdayOf(Date d) { return d.toQDate().dayOfWeek() % 7 + 1; }
int hourOf(Date d) { return d.toQDateTime().time().hour(); }
int minuteOf(Date d) { return d.toQDateTime().time().minute(); }
int secondOf(Date d) { return d.toQDateTime().time().second(); }
Date today() { return Date::fromQDate(QDate::currentDate()); }
Date now() { return Date::fromQDateTime(QDateTime::currentDateTime()); }
bool isValidSerial(double s) { return s >= -657434.0 && s < 2958466.0; }
} // namespace vb
