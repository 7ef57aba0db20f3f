// The regional settings that VB's conversions, CStr and Format read: Polish by default
// (decimal comma, a no-break space for grouping, "dd.MM.yyyy"), replaceable for tests.
//
// The settings are a snapshot built from a QLocale with Windows' values where Windows and
// Qt's CLDR data differ (for Polish: short date "dd.MM.yyyy", long date "d MMMM yyyy",
// time "HH:mm:ss"). Every separator is a whole string: a multi-character separator is
// never cut to its first character. Reading them is thread-safe (SQLite functions call in
// from any thread); change them only at start-up or inside a test.
#pragma once
#include <memory>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace vb {

struct RegionalSettings {
    QLocale locale;               // the locale the settings were built from
    QString decimalSeparator;     // "," (Polish)
    QString thousandsSeparator;   // U+00A0 no-break space (Polish)
    QString dateSeparator;        // "."
    QString timeSeparator;        // ":"
    QString shortDateFormat;      // Qt pattern: "dd.MM.yyyy"
    int dateOrder = 1;            // Windows' LOCALE_IDATE: 0 month-day-year, 1 day-month-year, 2 year-month-day
    QString longDateFormat;       // Qt pattern: "d MMMM yyyy"
    QString timeFormat;           // Qt pattern: "HH:mm:ss"
    QString shortTimeFormat;      // Qt pattern: "HH:mm"
    QString amDesignator;         // "" when the locale has a 24-hour clock
    QString pmDesignator;
    QString currencySymbol;       // "zł"
    bool currencySymbolFirst = false; // "1 234,50 zł" (false) or "$1,234.50" (true)
    QString percentSign;          // "%"
    QString negativeSign;         // "-"
    QStringList monthNames;       // 12 stand-alone names, "styczeń" ... "grudzień" (VB "mmmm")
    QStringList monthNamesGenitive; // 12 names as used inside a date, "stycznia" ... (long date)
    QStringList monthAbbrevs;     // 12 abbreviated names (VB "mmm"): "sty" ...
    QStringList dayNames;         // 7 names from Sunday: "niedziela" ... "sobota" (VB "dddd")
    QStringList dayAbbrevs;       // 7 abbreviated names from Sunday (VB "ddd")

    // The settings of a locale as Windows would give them for its language.
    static RegionalSettings fromLocale(const QLocale& locale);
};

// The settings in force (a snapshot; it stays valid after a later change).
std::shared_ptr<const RegionalSettings> regionalSettings();
// Shortcut: *regionalSettings(), copied.
RegionalSettings regional();

// Replaces the settings process-wide (tests, or a start-up option).
void setRegionalLocale(const QLocale& locale);
void setRegionalSettings(const RegionalSettings& settings);
// Back to the default: QLocale(QLocale::Polish, QLocale::Poland).
void resetRegionalSettings();

// Overrides the settings for a scope and restores the previous ones when it ends:
//   vb::ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
class ScopedRegionalLocale {
public:
    explicit ScopedRegionalLocale(const QLocale& locale);
    explicit ScopedRegionalLocale(const RegionalSettings& settings);
    ~ScopedRegionalLocale();
    ScopedRegionalLocale(const ScopedRegionalLocale&) = delete;
    ScopedRegionalLocale& operator=(const ScopedRegionalLocale&) = delete;

private:
    std::shared_ptr<const RegionalSettings> m_previous;
};

} // namespace vb
