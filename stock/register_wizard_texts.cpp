// The register wizard's example and summaries.
#include "stock/register_wizard_texts.h"

#include <QDate>

#include "stock/number_template.h"

namespace stock {

// The three part values are concatenated with nothing between them, so any separator has to be
// inside the values themselves. Only the free text gets a "/" before it, and only when it is not
// empty.
QString szablonPrzykladu(const QString& part1, const QString& part2, const QString& part3, const QString& text)
{
    QString t = part1 + part2 + part3;
    if (!text.isEmpty())
        t += QLatin1Char('/') + text;
    return t;
}

QString przykladNumeracji(const QString& numberTemplate, bool monthly, vb::Date today)
{
    // The second pair of numbers is made at a date 28 days after `today`, using the same template.
    const vb::Date later = vb::Date::fromQDate(today.toQDate().addDays(28));
    // Monthly continuity restarts the later pair at 1. Yearly continuity carries on after today's
    // two numbers, so the later pair starts at 3.
    const int first = monthly ? 1 : 3;
    const QStringList numbers = {NumberUtworz(1, today, numberTemplate), NumberUtworz(2, today, numberTemplate),
                                 NumberUtworz(first, later, numberTemplate),
                                 NumberUtworz(first + 1, later, numberTemplate)};
    return QStringLiteral("Przykładowe numery:\n") + numbers.join(QStringLiteral("; "));
}

namespace {
QString yesNo(bool on)
{
    return on ? QStringLiteral("Tak") : QStringLiteral("Nie");
}
} // namespace

QString podsumowanieNowego(const RejestrMg& r, const QString& part2Value, const QString& part3Value,
                           const QString& text, const PodpisyRejestru& captions)
{
    // The form names a part only when its value is set. For example, part2Value "03", an empty
    // part3Value and text "MG", with captions.part2 "Miesiąc", give "Numer/Miesiąc/MG".
    QString form = QStringLiteral("Numer");
    if (!part2Value.isEmpty())
        form += QLatin1Char('/') + captions.part2;
    if (!part3Value.isEmpty())
        form += QLatin1Char('/') + captions.part3;
    if (!text.isEmpty())
        form += QLatin1Char('/') + text;
    const QStringList lines = {
        QStringLiteral("Nazwa magazynu: ") + r.nazwa,
        QStringLiteral("Dokumenty: ") + r.Dokumenty,
        QStringLiteral("Ciągłość numeracji: ") + (r.NumMiesieczna ? QStringLiteral("Miesięczna") : QStringLiteral("Roczna")),
        QStringLiteral("Numeruj automatycznie: ") + yesNo(r.NumAuto),
        QStringLiteral("Edycja numeru: ") + yesNo(r.NumEdycja),
        QStringLiteral("Postać numeru: ") + form,
        QStringLiteral("Sposób wyceny dokumentów rozchodowych: ") + captions.metoda,
    };
    return lines.join(QLatin1Char('\n'));
}

QString podsumowanieUsuwania(const QString& name, long documents)
{
    // The summary has three lines: the register name, its document count and the operation.
    return QStringLiteral("Zedezaz: ") + name + QStringLiteral("\nLiczba dokumentów: ") + QString::number(documents)
        + QStringLiteral("\nOperacja: Usunięcie magazynu.");
}

} // namespace stock
