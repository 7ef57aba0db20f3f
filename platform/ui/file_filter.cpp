// Filter conversion for the file dialogs.
#include "platform/ui/file_filter.h"

namespace ui {

// Splitting on '|' puts descriptions at even indices and their pattern lists at odd ones; a
// description with nothing after it gets "*". For example, "Tekst|*.txt;*.csv" splits into "Tekst"
// and "*.txt;*.csv", which gives "Tekst (*.txt *.csv)".
QStringList qtNameFilters(const QString& windowsFilter)
{
    QStringList result;
    if (windowsFilter.isEmpty())
        return result;
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        QStringList patterns;
        if (i + 1 < parts.size()) {
            for (const QString& pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString p = pattern.trimmed();
                patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
            }
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        const QString shown = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        // The description is kept as it is only when it already ends with exactly the shown list.
        // "Rich Text Format (*.rtf)" ends with "(*.rtf)", but "Obrazy (*.bmp)" does not end with
        // "(*.bmp *.jpg)", so the full list is appended to it.
        if (description.isEmpty())
            result << shown;
        else if (description.endsWith(shown))
            result << description;
        else
            result << description + QLatin1Char(' ') + shown;
    }
    return result;
}

} // namespace ui
