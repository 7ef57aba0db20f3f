// The regional settings: a snapshot built from a QLocale, Windows' values for Polish.
#include "platform/vb/regional.h"

#include <mutex>

namespace vb {
namespace {

// The single mutex guarding the pointer that current() returns. It is a function-local static, so
// it is constructed on first use, whichever thread calls first.
std::mutex& settingsMutex()
{
    static std::mutex m;
    return m;
}

// Holds the settings in force, initialised once to Polish on first call. Every read or replacement
// of this pointer happens under settingsMutex().
std::shared_ptr<const RegionalSettings>& current()
{
    static std::shared_ptr<const RegionalSettings> s =
        std::make_shared<const RegionalSettings>(
            RegionalSettings::fromLocale(QLocale(QLocale::Polish, QLocale::Poland)));
    return s;
}

// Qt's time patterns carry a time zone ("t") that Windows' do not.
QString withoutTimeZone(QString pattern)
{
    // The space before the zone is removed first so that no gap is left. For example, "HH:mm:ss t"
    // becomes "HH:mm:ss".
    pattern.remove(QLatin1String(" t"));
    pattern.remove(QLatin1Char('t'));
    return pattern.trimmed();
}

// Windows writes four-digit years in the short date of every locale the program meets.
QString withFourDigitYear(const QString& pattern)
{
    // "M/d/yy" becomes "M/d/yyyy". A pattern that already has "yyyy" is returned unchanged so it
    // does not become "yyyyyyyy".
    if (pattern.contains(QLatin1String("yyyy")))
        return pattern;
    QString out = pattern;
    out.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return out;
}

// The first character between date fields of a pattern ("dd.MM.yyyy" -> ".").
QString separatorOf(const QString& pattern, const QString& fields, const QString& fallback)
{
    // Takes the first run of characters that are not fields, even a leading one. A pattern that is
    // empty or made only of field letters gives the fallback.
    for (int i = 0; i < pattern.size(); ++i) {
        if (fields.contains(pattern.at(i)))
            continue;
        QString sep;
        while (i < pattern.size() && !fields.contains(pattern.at(i)))
            sep += pattern.at(i++);
        return sep;
    }
    return fallback;
}

} // namespace

RegionalSettings RegionalSettings::fromLocale(const QLocale& locale)
{
    RegionalSettings s;
    s.locale = locale;
    s.decimalSeparator = locale.decimalPoint();
    s.thousandsSeparator = locale.groupSeparator();
    s.shortDateFormat = withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    s.longDateFormat = locale.dateFormat(QLocale::LongFormat);
    s.timeFormat = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    s.shortTimeFormat = withoutTimeZone(locale.timeFormat(QLocale::ShortFormat));
    s.currencySymbol = locale.currencySymbol();
    const QString money = locale.toCurrencyString(1.0);
    // Formatting one unit shows where the symbol goes; for example, "$1.00" starts with the
    // symbol.
    s.currencySymbolFirst = money.startsWith(s.currencySymbol);
    s.percentSign = locale.percent();
    s.negativeSign = locale.negativeSign();
    // The lists hold January to December at indexes 0 to 11.
    for (int m = 1; m <= 12; ++m) {
        s.monthNames << locale.standaloneMonthName(m, QLocale::LongFormat);
        s.monthNamesGenitive << locale.monthName(m, QLocale::LongFormat);
        s.monthAbbrevs << locale.standaloneMonthName(m, QLocale::ShortFormat);
    }
    for (int d = 0; d < 7; ++d) {
        // d=0 maps to qtDay 7, Sunday; d=3 maps to Wednesday.
        const int qtDay = d == 0 ? 7 : d; // Qt counts from Monday = 1, VB from Sunday = 1
        s.dayNames << locale.standaloneDayName(qtDay, QLocale::LongFormat);
        s.dayAbbrevs << locale.standaloneDayName(qtDay, QLocale::ShortFormat);
    }

    // This runs after the values derived from Qt and before date order and separators, so those
    // are derived from the Windows patterns.
    if (locale.language() == QLocale::Polish) {
        // Windows' Polish settings.
        s.shortDateFormat = QStringLiteral("dd.MM.yyyy");
        s.longDateFormat = QStringLiteral("d MMMM yyyy");
        s.timeFormat = QStringLiteral("HH:mm:ss");
        s.shortTimeFormat = QStringLiteral("HH:mm");
        s.dayAbbrevs = QStringList{QStringLiteral("N"), QStringLiteral("Pn"), QStringLiteral("Wt"),
                                   QStringLiteral("Śr"), QStringLiteral("Cz"), QStringLiteral("Pt"),
                                   QStringLiteral("So")};
    }

    {
        const auto d = s.shortDateFormat.indexOf(QLatin1Char('d'));
        const auto m = s.shortDateFormat.indexOf(QLatin1Char('M'));
        const auto y = s.shortDateFormat.indexOf(QLatin1Char('y'));
        // For "dd.MM.yyyy", d=0, m=3 and y=6, giving 1. For "M/d/yyyy", m=0 is less than d=2,
        // giving 0. If indexOf returns -1 for d, m<d fails and the order is 1.
        s.dateOrder = (y >= 0 && y < d && y < m) ? 2 : (m >= 0 && m < d) ? 0 : 1;
    }
    s.dateSeparator = separatorOf(s.shortDateFormat, QStringLiteral("dMy"), QStringLiteral("/"));
    s.timeSeparator = separatorOf(s.timeFormat, QStringLiteral("hHms"), QStringLiteral(":"));
    // Only a lowercase 'h' marks a 12-hour clock, so Polish "HH:mm:ss" leaves both designators
    // empty.
    const bool twelveHour = s.timeFormat.contains(QLatin1Char('h'));
    s.amDesignator = twelveHour ? locale.amText() : QString();
    s.pmDesignator = twelveHour ? locale.pmText() : QString();
    return s;
}

std::shared_ptr<const RegionalSettings> regionalSettings()
{
    // The copied pointer keeps its snapshot alive after the lock is released, even if the settings
    // change.
    std::lock_guard lock(settingsMutex());
    return current();
}

RegionalSettings regional()
{
    // Copies the whole struct, lists included.
    return *regionalSettings();
}

void setRegionalSettings(const RegionalSettings& settings)
{
    // The settings are copied into the new block before locking, which keeps the locked section to
    // one pointer assignment.
    auto fresh = std::make_shared<const RegionalSettings>(settings);
    std::lock_guard lock(settingsMutex());
    current() = std::move(fresh);
}

void setRegionalLocale(const QLocale& locale)
{
    setRegionalSettings(RegionalSettings::fromLocale(locale));
}

void resetRegionalSettings()
{
    setRegionalLocale(QLocale(QLocale::Polish, QLocale::Poland));
}

ScopedRegionalLocale::ScopedRegionalLocale(const QLocale& locale)
    : m_previous(regionalSettings())
{
    setRegionalLocale(locale);
}

ScopedRegionalLocale::ScopedRegionalLocale(const RegionalSettings& settings)
    : m_previous(regionalSettings())
{
    setRegionalSettings(settings);
}

ScopedRegionalLocale::~ScopedRegionalLocale()
{
    std::lock_guard lock(settingsMutex());
    // Puts the captured pointer itself back, discarding anything set inside the scope, including
    // by setRegionalLocale. Nested scopes restore in reverse order.
    current() = m_previous;
}

} // namespace vb
