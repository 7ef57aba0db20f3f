// Recognition of the two row-source forms and the literal-list parser.
#include "controls/row_source_text.h"

namespace zan {
namespace {

// Removes leading and trailing blanks (spaces only, as the list texts are written).
QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' '))
        ++b;
    while (e > b && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

} // namespace

bool isQueryText(const QString& sql)
{
    return sql.left(6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0;
}

bool isLiteralListText(const QString& sql)
{
    return sql.left(4).compare(QLatin1String("LIST"), Qt::CaseInsensitive) == 0;
}

QList<LiteralItem> parseLiteralList(const QString& sql)
{
    QList<LiteralItem> items;
    QString s = trimBlanks(sql.mid(4));
    if (!s.endsWith(QLatin1Char('|')))
        s += QLatin1Char('|');
    for (qsizetype bar = s.indexOf(QLatin1Char('|')); bar >= 0; bar = s.indexOf(QLatin1Char('|'))) {
        const qsizetype semi = s.indexOf(QLatin1Char(';'));
        if (semi < 0 || semi > bar)
            break;
        items.append({trimBlanks(s.left(semi)), trimBlanks(s.mid(semi + 1, bar - semi - 1))});
        s.remove(0, bar + 1);
    }
    return items;
}

} // namespace zan
