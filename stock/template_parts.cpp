// Taking a numbering template apart and joining it again.
#include "stock/template_parts.h"

namespace stock {

namespace {

// Only the three date values of the pickers count as a date part; any other part, such as "/ABC",
// is taken for the text.
bool isDatePart(const QString& head)
{
    return head == QStringLiteral("/Rok[2]") || head == QStringLiteral("/Miesiąc") || head == QStringLiteral("/Rok[4]");
}

QString withoutSlashes(QString text)
{
    return text.remove(QLatin1Char('/'));
}

// The index of the first "/" after the text's first character, -1 when there is none.
qsizetype nextSlash(const QString& text)
{
    // Starting at index 1 passes over the slash that opens the current part: in "/Rok[4]/MG/" it
    // finds 7, the end of "/Rok[4]".
    return text.isEmpty() ? -1 : text.indexOf(QLatin1Char('/'), 1);
}

} // namespace

void SzablonRozbij(const QString& numberTemplate, SzablonCzesci& parts)
{
    if (numberTemplate.isEmpty())
        return;
    // Removing "Numer" and appending "/" makes every part, the last included, end at a slash:
    // "Numer/Miesiąc/Rok[4]/MG" becomes "/Miesiąc/Rok[4]/MG/".
    QString work = QString(numberTemplate).remove(QStringLiteral("Numer")) + QLatin1Char('/');

    qsizetype slash = nextSlash(work);
    if (slash < 0) {
        parts.text = withoutSlashes(work);
        return;
    }
    const QString head = work.left(slash);
    if (!isDatePart(head)) {
        parts.text = withoutSlashes(head);
        return;
    }
    parts.part2 = head;

    work = work.mid(slash);
    slash = nextSlash(work);
    if (slash < 0) {
        parts.text = withoutSlashes(work);
        return;
    }
    const QString second = work.left(slash);
    if (!isDatePart(second)) {
        parts.text = withoutSlashes(second);
        return;
    }
    parts.part3 = second;
    // From "/Miesiąc/Rok[4]/MG/" this leaves "/MG/", so the text becomes "MG"; an empty rest keeps
    // the text as it was.
    const QString rest = withoutSlashes(work.mid(slash));
    if (!rest.isEmpty())
        parts.text = rest;
}

QString SzablonZloz(const SzablonCzesci& parts)
{
    QString joined = parts.part1 + parts.part2 + parts.part3 + QLatin1Char('/') + parts.text;
    joined.replace(QStringLiteral("//"), QStringLiteral("/"));
    // A second pass is needed because one pass turns "///" into "//".
    joined.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    return joined;
}

} // namespace stock
