// Derives the controls' regional values from platform/vb's settings and formatting.
#include "controls/regional_values.h"

#include "platform/vb/format.h"
#include "platform/vb/regional.h"

namespace zan {
namespace {

// Order of day, month and year in a short date pattern.
int dateOrderOf(const QString& pattern)
{
    const qsizetype d = pattern.indexOf(QLatin1Char('d'), 0, Qt::CaseInsensitive);
    const qsizetype m = pattern.indexOf(QLatin1Char('M'));
    const qsizetype y = pattern.indexOf(QLatin1Char('y'), 0, Qt::CaseInsensitive);
    if (y >= 0 && (d < 0 || y < d) && (m < 0 || y < m))
        return 2;
    if (m >= 0 && d >= 0 && m < d)
        return 0;
    return 1;
}

} // namespace

RegionalValues RegionalValues::current()
{
    const auto settings = vb::regionalSettings();
    RegionalValues v;
    v.decimalSeparator = settings->decimalSeparator;
    v.thousandsSeparator = settings->thousandsSeparator;
    const QString percent = vb::formatText(vb::Variant(1.0), QStringLiteral("Percent"));
    v.percentSign = percent.isEmpty() ? QString() : percent.right(1);
    // The symbol is what the money format of 1 shows besides the amount "1,00", grouping
    // separators taken out; where the symbol follows the amount this is the text after
    // the amount's four characters, blank included (" zł").
    QString currency = vb::formatText(vb::Variant(1.0), QStringLiteral("Currency"));
    currency.remove(QStringLiteral("1") + v.decimalSeparator + QStringLiteral("00"));
    if (!v.thousandsSeparator.isEmpty())
        currency.remove(v.thousandsSeparator);
    v.currencySymbol = currency;
    v.dateSeparator = settings->dateSeparator;
    v.shortDateFormat = settings->shortDateFormat;
    v.dateOrder = dateOrderOf(settings->shortDateFormat);
    return v;
}

} // namespace zan
