// The regional values some controls read once when an instance starts: separators, the
// percent sign, the currency symbol and the short date layout. They come from the same
// regional settings that number and date formatting use, so a control agrees with Format.
#pragma once
#include <QString>

namespace zan {

struct RegionalValues {
    QString decimalSeparator;   // "," in Polish
    QString thousandsSeparator; // a no-break space in Polish
    QString percentSign;        // the last character of Format(1, "Percent")
    QString currencySymbol;     // Format(1, "Currency") after the amount "1,00", grouping removed
    QString dateSeparator;      // "."
    QString shortDateFormat;    // "dd.MM.yyyy"
    int dateOrder = 1;          // 0 month-day-year, 1 day-month-year, 2 year-month-day

    // The values of the regional settings in force now.
    static RegionalValues current();
};

} // namespace zan
