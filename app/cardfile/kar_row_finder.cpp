// The finder's SQL (see kar_row_finder.h): the list's text split at its top-level keywords,
// the target row joined to every row of the list as "zt", and the test "stands before zt"
// written term by term as the ORDER BY compares.
#include "app/cardfile/kar_row_finder.h"

#include <QRegularExpression>

namespace zz {

namespace {

// A word of the text outside quotes, brackets and parentheses.
struct TopWord {
    qsizetype at = 0;
    QString upper;
};

bool identifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Calls `visit` with the position of every character of `s` that stands outside quotes,
// brackets and parentheses (the parentheses themselves excluded).
template <class Visit>
void walkTopLevel(const QString& s, Visit visit)
{
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (!quote.isNull())
            quote = c == quote ? QChar() : quote;
        else if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('['))
            quote = QLatin1Char(']');
        else if (c == QLatin1Char('(') || c == QLatin1Char(')'))
            depth += c == QLatin1Char('(') ? 1 : -1;
        else if (depth == 0)
            visit(i);
    }
}

std::vector<TopWord> topLevelWords(const QString& s)
{
    std::vector<TopWord> words;
    qsizetype start = -1;
    walkTopLevel(s, [&](qsizetype i) {
        const bool inWord = identifierChar(s.at(i));
        if (inWord && start < 0 && (i == 0 || !identifierChar(s.at(i - 1))))
            start = i;
        const bool ends = start >= 0 && (!inWord || i + 1 == s.size() || !identifierChar(s.at(i + 1)));
        if (ends) {
            const qsizetype end = inWord ? i + 1 : i;
            words.push_back({start, s.mid(start, end - start).toUpper()});
            start = -1;
        }
    });
    return words;
}

// `s` split at its top-level commas, each part trimmed.
QStringList topLevelParts(const QString& s)
{
    QStringList parts;
    qsizetype start = 0;
    walkTopLevel(s, [&](qsizetype i) {
        if (s.at(i) == QLatin1Char(',')) {
            parts << s.mid(start, i - start).trimmed();
            start = i + 1;
        }
    });
    if (!s.mid(start).trimmed().isEmpty() || !parts.isEmpty())
        parts << s.mid(start).trimmed();
    return parts;
}

// A plain column reference: name or table.name, names possibly in brackets.
bool plainColumn(const QString& expression)
{
    static const QRegularExpression re(QStringLiteral("^(\\[[^\\]]+\\]|\\w+)(\\.(\\[[^\\]]+\\]|\\w+))*$"));
    return re.match(expression).hasMatch();
}

QString unbracketed(QString name)
{
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    return name;
}

// The item's expression without its alias, and the field name it yields.
std::pair<QString, QString> splitItem(const QString& item)
{
    static const QRegularExpression alias(QStringLiteral("^(.*\\S)\\s+AS\\s+(\\[[^\\]]*\\]|\\w+)$"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = alias.match(item);
    if (m.hasMatch())
        return {m.captured(1).trimmed(), unbracketed(m.captured(2))};
    if (plainColumn(item))
        return {item, unbracketed(item.mid(item.lastIndexOf(QLatin1Char('.')) + 1))};
    return {item, QString()};
}

// An operand as a comparison may take it: a column as it stands, any other expression in
// parentheses.
QString comparedOperand(const QString& expression)
{
    return plainColumn(expression) ? expression : QLatin1Char('(') + expression + QLatin1Char(')');
}

} // namespace

KarRowFinder::KarRowFinder(const QString& select, const QString& groupBy, const QString& orderBy,
                           const QStringList& identity, const QStringList& lookup)
    : m_groupBy(groupBy.trimmed())
{
    const QString text = select.trimmed();
    const std::vector<TopWord> words = topLevelWords(text);
    if (words.size() < 3 || words[0].at != 0 || words[0].upper != QLatin1String("SELECT"))
        return;
    const QString first = words[1].upper;
    if (first == QLatin1String("DISTINCT") || first == QLatin1String("DISTINCTROW") || first == QLatin1String("TOP")
        || first == QLatin1String("ALL"))
        return;
    const TopWord* from = nullptr;
    const TopWord* where = nullptr;
    for (const TopWord& w : words) {
        if (!from && w.upper == QLatin1String("FROM")) {
            from = &w;
        } else if (from && !where && w.upper == QLatin1String("WHERE")) {
            where = &w;
        } else if (where) {
            static const QStringList refused{QStringLiteral("GROUP"), QStringLiteral("HAVING"), QStringLiteral("UNION"),
                                             QStringLiteral("ORDER"),  QStringLiteral("LIMIT"),  QStringLiteral("SELECT")};
            if (refused.contains(w.upper))
                return;
        }
    }
    if (!from || !where)
        return;
    m_selectList = text.mid(6, from->at - 6).trimmed();
    m_from = text.mid(from->at + 4, where->at - from->at - 4).trimmed();
    m_where = text.mid(where->at + 5).trimmed();
    QStringList names;
    for (const QString& item : topLevelParts(m_selectList)) {
        if (item.isEmpty() || item == QLatin1String("*") || item.endsWith(QLatin1String(".*")))
            return;
        const auto [expression, name] = splitItem(item);
        m_items << expression;
        names << name;
    }
    if (m_items.isEmpty())
        return;
    for (const QString& part : topLevelParts(orderBy)) {
        static const QRegularExpression direction(QStringLiteral("^(.*\\S)\\s+(ASC|DESC)$"),
                                                  QRegularExpression::CaseInsensitiveOption
                                                      | QRegularExpression::DotMatchesEverythingOption);
        Term t;
        QString written = part;
        const QRegularExpressionMatch m = direction.match(part);
        if (m.hasMatch()) {
            written = m.captured(1).trimmed();
            t.descending = m.captured(2).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        }
        if (written.isEmpty())
            return;
        bool number = false;
        const int column = written.toInt(&number);
        if (number) {
            if (column < 1 || column > m_items.size())
                return;
            t.expression = m_items[column - 1];
        } else {
            t.expression = written;
        }
        t.written = written;
        m_order.push_back(t);
    }
    const auto columnsOf = [&names](const QStringList& fields, std::vector<int>& columns) {
        for (const QString& field : fields) {
            int column = -1;
            for (int i = 0; i < names.size() && column < 0; ++i)
                if (names[i].compare(field, Qt::CaseInsensitive) == 0)
                    column = i + 1;
            if (column < 0)
                return false;
            columns.push_back(column);
        }
        return !columns.empty();
    };
    m_usable = columnsOf(identity, m_identity) && columnsOf(lookup.isEmpty() ? identity : lookup, m_lookup);
}

QString KarRowFinder::orderText(bool reversed, bool byExpression) const
{
    QStringList terms;
    for (const Term& t : m_order)
        terms << (byExpression ? comparedOperand(t.expression) : t.written)
                + ((t.descending != reversed) ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    // A column that identifies a row is named, not numbered, so that it keeps its own
    // collation; it runs the way the last sort column runs, so that an index on the sort
    // column (which holds the row's key) still serves the whole order.
    const bool identityDescending = identityDescends() != reversed;
    for (int column : m_identity) {
        const QString& expression = m_items[column - 1];
        terms << (byExpression || plainColumn(expression) ? comparedOperand(expression) : QString::number(column))
                + (identityDescending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    }
    return terms.join(QStringLiteral(", "));
}

QString KarRowFinder::pageOrder() const
{
    return orderText(false);
}

QString KarRowFinder::targetRow() const
{
    QStringList columns;
    QStringList order;
    QStringList match;
    int n = 0;
    for (const Term& t : m_order) {
        ++n;
        columns << t.expression + QStringLiteral(" AS zz_s") + QString::number(n);
        order << QString::number(n) + (t.descending ? QStringLiteral(" DESC") : QString());
    }
    int k = 0;
    for (int column : m_identity) {
        ++k;
        columns << m_items[column - 1] + QStringLiteral(" AS zz_i") + QString::number(k);
        order << QString::number(n + k) + (identityDescends() ? QStringLiteral(" DESC") : QString());
    }
    QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + m_from
        + QStringLiteral(" WHERE (") + m_where + QLatin1Char(')');
    if (m_groupBy.isEmpty())
        sql += QStringLiteral(" AND ") + lookupMatch();
    else
        sql += QStringLiteral(" GROUP BY ") + m_groupBy + QStringLiteral(" HAVING ") + lookupMatch();
    return sql + QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1");
}

QString KarRowFinder::before() const
{
    struct Compared {
        QString row;
        QString target;
        bool descending;
    };
    std::vector<Compared> terms;
    int n = 0;
    for (const Term& t : m_order)
        terms.push_back({comparedOperand(t.expression), QStringLiteral("zt.zz_s") + QString::number(++n), t.descending});
    int k = 0;
    for (int column : m_identity)
        terms.push_back({comparedOperand(m_items[column - 1]), QStringLiteral("zt.zz_i") + QString::number(++k),
                         identityDescends()});
    // Null sorts before every value; "less" is the side the order puts first.
    const auto less = [](const Compared& c) -> QString {
        if (c.descending)
            return QStringLiteral("(") + c.row + QStringLiteral(" IS NOT NULL AND (") + c.target
                + QStringLiteral(" IS NULL OR ") + c.row + QStringLiteral(" COLLATE PL > ") + c.target + QStringLiteral("))");
        return QStringLiteral("(") + c.target + QStringLiteral(" IS NOT NULL AND (") + c.row + QStringLiteral(" IS NULL OR ")
            + c.row + QStringLiteral(" COLLATE PL < ") + c.target + QStringLiteral("))");
    };
    const auto equal = [](const Compared& c) -> QString {
        return QStringLiteral("((") + c.row + QStringLiteral(" IS NULL AND ") + c.target + QStringLiteral(" IS NULL) OR (")
            + c.row + QStringLiteral(" IS NOT NULL AND ") + c.target + QStringLiteral(" IS NOT NULL AND ") + c.row
            + QStringLiteral(" COLLATE PL = ") + c.target + QStringLiteral("))");
    };
    QString test = less(terms.back());
    for (auto t = terms.rbegin() + 1; t != terms.rend(); ++t)
        test = QStringLiteral("(") + less(*t) + QStringLiteral(" OR (") + equal(*t) + QStringLiteral(" AND ") + test
            + QStringLiteral("))");
    return test;
}

QString KarRowFinder::tailWith(const QString& condition) const
{
    const QString tail = QStringLiteral(" FROM ") + m_from + QStringLiteral(", (") + targetRow()
        + QStringLiteral(") AS zt WHERE (") + m_where + QLatin1Char(')');
    if (m_groupBy.isEmpty())
        return tail + QStringLiteral(" AND ") + condition;
    return tail + QStringLiteral(" GROUP BY ") + m_groupBy + QStringLiteral(" HAVING ") + condition;
}

QString KarRowFinder::lookupMatch() const
{
    QStringList match;
    for (int column : m_lookup)
        match << comparedOperand(m_items[column - 1]) + QStringLiteral(" = ?");
    return match.join(QStringLiteral(" AND "));
}

QString KarRowFinder::targetSql() const
{
    QString sql = QStringLiteral("SELECT ") + m_selectList + QStringLiteral(" FROM ") + m_from + QStringLiteral(" WHERE (")
        + m_where + QLatin1Char(')');
    if (m_groupBy.isEmpty())
        sql += QStringLiteral(" AND ") + lookupMatch();
    else
        sql += QStringLiteral(" GROUP BY ") + m_groupBy + QStringLiteral(" HAVING ") + lookupMatch();
    return sql + QStringLiteral(" ORDER BY ") + pageOrder() + QStringLiteral(" LIMIT 1");
}

QString KarRowFinder::positionSql() const
{
    if (m_groupBy.isEmpty())
        return QStringLiteral("SELECT count(*)") + tailWith(before());
    return QStringLiteral("SELECT count(*) FROM (SELECT 1 AS zz_one") + tailWith(before()) + QLatin1Char(')');
}

QString KarRowFinder::rowsBeforeSql() const
{
    return QStringLiteral("SELECT ") + m_selectList + tailWith(before()) + QStringLiteral(" ORDER BY ") + orderText(true)
        + QStringLiteral(" LIMIT ?");
}

QString KarRowFinder::keysBeforeSql() const
{
    QStringList keys;
    for (int column : m_identity)
        keys << m_items[column - 1];
    return QStringLiteral("SELECT ") + keys.join(QStringLiteral(", ")) + tailWith(before()) + QStringLiteral(" ORDER BY ")
        + orderText(true, true) + QStringLiteral(" LIMIT ?");
}

QString KarRowFinder::keysFromSql() const
{
    QStringList keys;
    for (int column : m_identity)
        keys << m_items[column - 1];
    return QStringLiteral("SELECT ") + keys.join(QStringLiteral(", ")) + tailWith(QStringLiteral("NOT ") + before())
        + QStringLiteral(" ORDER BY ") + orderText(false, true) + QStringLiteral(" LIMIT ?");
}

QString KarRowFinder::identityIn(int count) const
{
    if (m_identity.size() == 1) {
        QStringList marks;
        for (int i = 0; i < count; ++i)
            marks << QStringLiteral("?");
        return comparedOperand(m_items[m_identity.front() - 1]) + QStringLiteral(" IN (")
            + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    QStringList one;
    for (int column : m_identity)
        one << comparedOperand(m_items[column - 1]) + QStringLiteral(" = ?");
    QStringList all;
    for (int i = 0; i < count; ++i)
        all << QLatin1Char('(') + one.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    return QLatin1Char('(') + all.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString KarRowFinder::rowsSql(int count) const
{
    const QString sql = QStringLiteral("SELECT ") + m_selectList + QStringLiteral(" FROM ") + m_from
        + QStringLiteral(" WHERE (") + m_where + QLatin1Char(')');
    if (m_groupBy.isEmpty())
        return sql + QStringLiteral(" AND ") + identityIn(count);
    return sql + QStringLiteral(" GROUP BY ") + m_groupBy + QStringLiteral(" HAVING ") + identityIn(count);
}

QString KarRowFinder::rowsFromSql() const
{
    return QStringLiteral("SELECT ") + m_selectList + tailWith(QStringLiteral("NOT ") + before())
        + QStringLiteral(" ORDER BY ") + orderText(false) + QStringLiteral(" LIMIT ?");
}

} // namespace zz
