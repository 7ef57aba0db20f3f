// Reading a typed date the way ZanDate does: any of ".", ",", "/", "-" as separator, six or
// eight bare digits, a two-digit year, one-digit days and months, checked against the
// display mask and the regional date conventions and completed. These are plain functions
// of the text, the mask and the regional values, so the rules are testable without a box.
#pragma once
#include <optional>
#include <QString>

#include "controls/regional_values.h"
#include "platform/vb/variant.h"

namespace zan {

struct ParsedDate {
    vb::Variant value; // Null for an empty text, else the date
    QString shown;     // the text the box shows (unchanged for an empty text)
};

// ParseDateText: an empty text gives Null; a date that can be understood gives the date and
// the text to show (the typed text when it already matches `mask`, else the date formatted
// by `mask`); anything else nullopt (refused). `mask` is a named format ("Short Date") or a
// picture of d, M and y letters with the regional separator; a mask without a day gives the
// first day of the month; a mask with a day, month and year refuses a date without its year.
std::optional<ParsedDate> parseDateText(const QString& text, const QString& mask,
                                        const RegionalValues& regional);

// GetDatePart: the number standing in `text` where `letter` ("d", "M", "y") stands in `mask`
// (the regional short date format when `mask` has no separator); 1 when the mask lacks the
// letter; -1 when the text cannot give it.
int getDatePart(QChar letter, const QString& text, const QString& mask, const RegionalValues& regional);

// BuildDateText: the three numbers joined in the regional order with the regional separator,
// or "" when they make no date of the calendar (31 April, 29 February of a common year).
QString buildDateText(int year, int month, int day, const RegionalValues& regional);

// The mask named in the date-format message: `mask`, or the short date format for "Short
// Date", with every "y" written "r" (the Polish letter of the year).
QString dateMaskForMessage(const QString& mask, const RegionalValues& regional);

// The text a date box shows for `value` under `mask`: "" for Null, the formatted date, or
// the value's text when it cannot be formatted as a date.
QString dateShownText(const vb::Variant& value, const QString& mask);

} // namespace zan
