// VB's dates: parsing and printing under the regional settings, DateSerial, and the ISO
// text in which the database stores every date.
//
// A vb::Date is the OLE serial (days since 1899-12-30, fraction = time of day); VB's range
// is 100-01-01 .. 9999-12-31 (serial -657434 .. 2958465.99999); outside it: error 6.
#pragma once
#include <optional>
#include <QString>

#include "platform/vb/variant.h"

namespace vb {

// DateSerial(year, month, day) as VB: months and days outside their range carry over
// (DateSerial(2024, 13, 1) = 2025-01-01, DateSerial(2024, 3, 0) = 2024-02-29,
// DateSerial(2024, 1, -1) = 2023-12-30); years 0..29 mean 2000..2029 and 30..99 mean
// 1930..1999. Error 5 when the result lies outside VB's range.
Date DateSerial(int year, int month, int day);
// TimeSerial(hour, minute, second): the time of day on day 0, carrying over likewise.
Date TimeSerial(int hour, int minute, int second);

// DateValue / CDate of text. Accepted (blanks around are ignored):
//  - the regional short date, day-month-year: "31.12.2024", "1.2.2024", "31.12.24" (two-digit
//    years as DateSerial), also with "-" or "/" as separator ("31-12-2024");
//  - ISO year-month-day: "2024-12-31", "2024.12.31", "2024/12/31" (a four-digit first part);
//  - either, followed by a time "H:mm" or "H:mm:ss" (a "T" in place of the blank is taken too);
//  - a time alone "12:30[:15]" (day 0, as VB).
// DateValue keeps the date part only; CDate keeps the time. Anything else: error 13.
Date DateValue(const QString& text);
Date CDate(const QString& text);
// The same without raising: nullopt when the text is not a date.
std::optional<Date> parseDateText(const QString& text);

// TimeValue: the time of day of a text date or time.
Date TimeValue(const QString& text);

// CStr of a date under the regional settings: the short date ("31.12.2024") when there is no
// time of day, the time alone ("12:30:00") on day 0, otherwise both ("31.12.2024 12:30:00").
QString dateToString(Date d);

// The stored form: "YYYY-MM-DD", or "YYYY-MM-DD HH:MM:SS" when there is a time of day
// (seconds rounded to the nearest; a time that rounds to 24:00:00 moves to the next day).
QString toIsoText(Date d);
// Reads exactly the stored form back (also "YYYY-MM-DDTHH:MM:SS" and a time without seconds
// "YYYY-MM-DD HH:MM"); nullopt for anything else.
std::optional<Date> fromIsoText(QStringView text);

// Parts of a date: Year, Month (1..12), Day (1..31), Weekday (1 = Sunday .. 7), Hour, Minute,
// Second.
int yearOf(Date d);
int monthOf(Date d);
int dayOf(Date d);
int weekdayOf(Date d);
int hourOf(Date d);
int minuteOf(Date d);
int secondOf(Date d);

// Today at midnight (VB's Date) and the moment now to the second (VB's Now), local time.
Date today();
Date now();

// A date in VB's range? (serial -657434 .. 2958465.99999)
bool isValidSerial(double serial);

} // namespace vb
