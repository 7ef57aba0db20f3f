// Conversions between ZanNumber's text forms.
#include "controls/number_text.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

namespace zan {

QString unformatNumberText(const QString& text, const RegionalValues& regional)
{
    // Thousands separators are removed before the decimal separator is replaced. With "." for
    // thousands and "," for decimals, "1.234,50" becomes "1234,50" and then "1234.50", so the
    // thousands dot is never read as a decimal point.
    QString t = text;
    if (!regional.thousandsSeparator.isEmpty())
        t.remove(regional.thousandsSeparator);
    if (!regional.decimalSeparator.isEmpty())
        t.replace(regional.decimalSeparator, QStringLiteral("."));
    if (!regional.percentSign.isEmpty())
        t.remove(regional.percentSign);
    if (!regional.currencySymbol.isEmpty())
        t.remove(regional.currencySymbol);
    return t;
}

QString plainNumberText(const QString& text, const RegionalValues& regional)
{
    return unformatNumberText(text, regional).replace(QLatin1Char('.'), regional.decimalSeparator);
}

QString formatNumberText(const QString& text, const QString& mask, const RegionalValues& regional)
{
    const QString t = plainNumberText(text, regional);
    // A text already filled with "#" by fitTextToWidth is returned as is instead of being parsed.
    if (t.contains(QLatin1Char('#')))
        return t;
    double value = 0;
    if (!vb::parseNumber(t, &value))
        return QString();
    return vb::formatText(vb::Variant(value), mask);
}

QString fitTextToWidth(QString text, const std::function<bool(const QString&)>& fits)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'P'))
            c = QLatin1Char('#');
    }
    // Characters are taken off the front one at a time, so the rightmost part is kept: "####" that
    // does not fit tries "###", then "##".
    while (!text.isEmpty() && !fits(text))
        text.remove(0, 1);
    return text;
}

double numberOfText(const QString& text, const RegionalValues& regional)
{
    // Val reads the leading number of the text that uses "." as its decimal point.
    return vb::Val(unformatNumberText(text, regional));
}

} // namespace zan
