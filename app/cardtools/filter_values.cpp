/*
 * Converts condition values between the editor's box text and the stored literal forms, and lists
 * the operators each column type offers. storedFilterValue and shownFilterValue work in opposite
 * directions and share the no-value operator list through operatorTakesNoValue. For example, "abc"
 * stored with LIKE becomes '*abc*' and reads back as abc. WczytajPola splits a record source's
 * select list into its items by position.
 */
#include "app/cardtools/filter_values.h"

#include "platform/dao/sql_quote.h"

namespace zz {

namespace {

// These are the operators that take no value; storedFilterValue stores an empty value for all
// five.
const QString NoValueOperators[] = {QStringLiteral("Is Null"), QStringLiteral("Is Not Null"),
                                    QStringLiteral("> Date()"), QStringLiteral("= Date()"),
                                    QStringLiteral("< Date()")};

bool isPattern(const QString& sqlOperator)
{
    return sqlOperator == QLatin1String("LIKE") || sqlOperator == QLatin1String("NOT LIKE");
}

// The text inside an SQL string literal: the enclosing quotes dropped, doubled quotes single.
QString literalText(const QString& literal)
{
    QString text = literal;
    // The quotes are dropped only when the text has at least two characters and a quote at each
    // end; doubled quotes are made single either way.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
        text = text.mid(1, text.size() - 2);
    return text.replace(QStringLiteral("''"), QStringLiteral("'"));
}

// Item k of the select list: an alias in brackets cut off, trimmed.
QString withoutAlias(QString item)
{
    item = item.trimmed();
    // An alias is cut only when the item holds both a bracket and " as". For example, "sum(x) as
    // [s]" gives "sum(x)", but "a as b" stays whole.
    if (item.contains(QLatin1Char('[')) && item.contains(QLatin1String(" as")))
        item = item.left(item.indexOf(QLatin1String(" as"))).trimmed();
    return item;
}

} // namespace

KarFieldType filterFieldType(int daoTypeCode)
{
    switch (daoTypeCode) {
    case 1: return KarFieldType::Boolean;
    case 8: return KarFieldType::Date;
    case 10:
    case 12:
    case 18: return KarFieldType::Text;
    // Any code not listed, unknown codes included, counts as a number.
    default: return KarFieldType::Number;
    }
}

QList<std::pair<QString, QString>> filterOperators(KarFieldType type)
{
    using Op = std::pair<QString, QString>;
    const Op eq{QStringLiteral("="), QStringLiteral("=")};
    const QList<Op> compare{eq,
                            {QStringLiteral(">"), QStringLiteral(">")},
                            {QStringLiteral(">="), QStringLiteral(">=")},
                            {QStringLiteral("<"), QStringLiteral("<")},
                            {QStringLiteral("<="), QStringLiteral("<=")},
                            {QStringLiteral("<>"), QStringLiteral("<>")}};
    const QList<Op> nulls{{QStringLiteral("Is Null"), QStringLiteral("pusta")},
                          {QStringLiteral("Is Not Null"), QStringLiteral("niepusta")}};
    switch (type) {
    case KarFieldType::Boolean: return {eq};
    case KarFieldType::Text:
        return QList<Op>{eq,
                         {QStringLiteral("LIKE"), QStringLiteral("podobna do")},
                         {QStringLiteral("NOT LIKE"), QStringLiteral("niepodobna do")}}
            + nulls;
    case KarFieldType::Date:
        return compare + nulls
            + QList<Op>{{QStringLiteral("> Date()"), QStringLiteral("> dzisiaj")},
                        {QStringLiteral("= Date()"), QStringLiteral("= dzisiaj")},
                        {QStringLiteral("< Date()"), QStringLiteral("< dzisiaj")}};
    case KarFieldType::Number: break;
    }
    // Numbers leave the switch and get the six comparisons and the two Null tests.
    return compare + nulls;
}

bool operatorTakesNoValue(const QString& sqlOperator)
{
    return std::find(std::begin(NoValueOperators), std::end(NoValueOperators), sqlOperator)
        != std::end(NoValueOperators);
}

QString storedFilterValue(KarFieldType type, const QString& sqlOperator, const QString& shown)
{
    // For these operators `shown` is ignored whatever it holds.
    if (operatorTakesNoValue(sqlOperator))
        return {};
    switch (type) {
    case KarFieldType::Boolean: return shown;
    case KarFieldType::Number: {
        // Example: " 3,5 " becomes "3.5" and "" becomes "0"; the text is not checked to be a
        // number.
        QString number = shown.trimmed().isEmpty() ? QStringLiteral("0") : shown.trimmed();
        return number.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    // The date text is inserted as it stands, without any check or quoting.
    case KarFieldType::Date: return QStringLiteral("DateValue('") + shown + QStringLiteral("')");
    case KarFieldType::Text: break;
    }
    const QString literal = dao::sqlQuote(shown);
    // Only a trailing star is looked at. "abc" becomes '*abc*' and "ab*" stays 'ab*', but "*ab"
    // becomes '**ab*'.
    if (isPattern(sqlOperator) && !literal.endsWith(QLatin1String("*'")))
        return QStringLiteral("'*") + literal.mid(1, literal.size() - 2) + QStringLiteral("*'");
    return literal;
}

QString shownFilterValue(KarFieldType type, const QString& sqlOperator, const QString& wartosc)
{
    switch (type) {
    case KarFieldType::Boolean:
    case KarFieldType::Number: return wartosc;
    case KarFieldType::Date: {
        // The Null tests fall through and strip the stored value, which storedFilterValue left
        // empty.
        if (operatorTakesNoValue(sqlOperator) && sqlOperator.endsWith(QLatin1String("Date()")))
            return {};
        QString text = wartosc;
        // Every ")" and every quote anywhere in the value is removed, not only the closing pair.
        text.remove(QStringLiteral("DateValue('"));
        text.remove(QLatin1Char(')'));
        text.remove(QLatin1Char('\''));
        return text;
    }
    case KarFieldType::Text: break;
    }
    // Only one star is removed at each end, so '**ab*' reads back as "*ab".
    QString text = literalText(wartosc);
    if (text.startsWith(QLatin1Char('*')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char('*')))
        text.chop(1);
    return text;
}

QStringList WczytajPola(const QString& recordSource)
{
    // "FROM" and "SELECT" are found in the upper-cased text, so their letter case does not matter;
    // the items come out in lower case.
    const QString upper = recordSource.toUpper();
    const qsizetype from = upper.indexOf(QLatin1String("FROM"));
    if (from < 0)
        return {};
    const QString list = upper.left(from).remove(QStringLiteral("SELECT")).toLower();
    QStringList pola;
    QString item;
    for (const QString& piece : list.split(QLatin1Char(','))) {
        // Pieces are joined back with their commas until the parentheses balance. For example, "
        // sum(b" and "c) as [t] " become one item, which gives "sum(b,c)".
        item = item.isNull() ? piece : item + QLatin1Char(',') + piece;
        if (item.count(QLatin1Char('(')) != item.count(QLatin1Char(')')))
            continue;
        pola << withoutAlias(item);
        item = QString();
    }
    // A last item whose parentheses never balance is still returned whole.
    if (!item.isNull())
        pola << withoutAlias(item);
    return pola;
}

} // namespace zz
