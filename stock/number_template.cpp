// Filling a numbering template.
#include "stock/number_template.h"

#include "app/shell/error_show.h"
#include "platform/vb/dates.h"

namespace stock {

QString NumberUtworz(qint64 running, vb::Date date, const QString& numberTemplate)
{
    try {
        QString number = numberTemplate;
        // Numer is replaced first; the running number is all digits, so it cannot form any of the
        // later tokens.
        number.replace(QStringLiteral("Numer"), QString::number(running));
        // Only the "/Miesiąc" test guards this step, but once it passes, every "Miesiąc" is
        // replaced, with or without the slash.
        if (number.contains(QStringLiteral("/Miesiąc")))
            number.replace(QStringLiteral("Miesiąc"), QStringLiteral("%1").arg(vb::monthOf(date), 2, 10, QLatin1Char('0')));
        // The year 2025 gives "2025", and Rok[2] takes its right two characters, "25".
        const QString year = QStringLiteral("%1").arg(vb::yearOf(date), 4, 10, QLatin1Char('0'));
        if (number.contains(QStringLiteral("/Rok[4]")))
            number.replace(QStringLiteral("Rok[4]"), year);
        if (number.contains(QStringLiteral("/Rok[2]")))
            number.replace(QStringLiteral("Rok[2]"), year.right(2));
        return number;
    } catch (...) {
        zz::ErrorShow(QStringLiteral("NumberUtworz"));
        return QStringLiteral("? - błąd");
    }
}

} // namespace stock
