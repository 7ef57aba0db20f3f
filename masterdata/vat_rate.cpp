/*
 * Reads the rate from the code's leading number with one pattern, turning a decimal comma into a
 * point before conversion.
 */
#include "masterdata/vat_rate.h"

#include <QRegularExpression>

namespace zz {

double vatRateOfCode(const QString& code)
{
    // A bare fraction also matches: ",5" gives 0.5.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+))"));
    const QRegularExpressionMatch m = leading.match(code);
    if (!m.hasMatch())
        return 0;
    QString number = m.captured(1);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double rate = number.toDouble(&ok);
    return ok ? rate : 0;
}

} // namespace zz
