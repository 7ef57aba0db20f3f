// The finder's SQL (see kar_row_finder.h): the list's text split at its top-level keywords,
// and the test "stands before the place" written term by term as the ORDER BY compares, with
// the place's values as parameters: a Null value of the place is written as a test for Null,
// so that every test answers true or false, never Null.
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

QString KarRowFinder::placeSql() const
{
    // Each value as it is stored (a unary plus makes it a computed column, which is read as
    // the value it holds): a date or a Yes/No read as its type and bound again could differ
    // from the stored text or number, and the row would not stand at its own place.
    QStringList columns;
    QStringList order;
    int n = 0;
    for (const Term& t : m_order) {
        ++n;
        columns << QStringLiteral("+(") + t.expression + QStringLiteral(") AS zz_s") + QString::number(n);
        order << QString::number(n) + (t.descending ? QStringLiteral(" DESC") : QString());
    }
    int k = 0;
    for (int column : m_identity) {
        ++k;
        columns << QStringLiteral("+(") + m_items[column - 1] + QStringLiteral(") AS zz_i") + QString::number(k);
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

std::vector<KarRowFinder::Compared> KarRowFinder::comparedTerms() const
{
    // A column compares with its own collation, as the ORDER BY sorts it, so that an index
    // on it serves the comparison; any other expression with PL, as the ORDER BY sorts it.
    const auto operand = [](const QString& expression) {
        return plainColumn(expression) ? expression : QLatin1Char('(') + expression + QStringLiteral(") COLLATE PL");
    };
    std::vector<Compared> terms;
    for (const Term& t : m_order)
        terms.push_back({operand(t.expression), t.descending});
    for (int column : m_identity)
        terms.push_back({operand(m_items[column - 1]), identityDescends()});
    return terms;
}

QString KarRowFinder::before(const std::vector<vb::Variant>& place, dao::Parameters& parameters) const
{
    const std::vector<Compared> terms = comparedTerms();
    // Null sorts before every value; "less" is the side the order puts first. Built from the
    // first term on, so that the parameters follow the text: term i stands before when it is
    // less, or equal and the terms after it stand before; the last term only when less.
    QString test;
    int open = 0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const Compared& c = terms[i];
        const bool null = i >= place.size() || place[i].isNull() || place[i].isEmpty();
        const bool last = i + 1 == terms.size();
        QString less;
        if (null) {
            if (c.descending)
                less = c.operand + QStringLiteral(" IS NOT NULL");
        } else {
            less = c.descending ? QStringLiteral("(") + c.operand + QStringLiteral(" IS NOT NULL AND ") + c.operand
                                      + QStringLiteral(" > ?)")
                                : QStringLiteral("(") + c.operand + QStringLiteral(" IS NULL OR ") + c.operand
                                      + QStringLiteral(" < ?)");
            parameters.push_back(place[i]);
        }
        if (last) {
            test += less.isEmpty() ? QStringLiteral("1 = 0") : less;
            break;
        }
        if (!less.isEmpty())
            test += QStringLiteral("(") + less + QStringLiteral(" OR ");
        if (null) {
            test += QStringLiteral("(") + c.operand + QStringLiteral(" IS NULL AND ");
        } else {
            test += QStringLiteral("(") + c.operand + QStringLiteral(" IS NOT NULL AND ") + c.operand
                + QStringLiteral(" = ? AND ");
            parameters.push_back(place[i]);
        }
        open += less.isEmpty() ? 1 : 2;
    }
    return test + QString(open, QLatin1Char(')'));
}

std::vector<KarRowFinder::Read> KarRowFinder::side(const std::vector<vb::Variant>& place, bool beforeSide,
                                                   const QString& columns, const QString& tailOrder) const
{
    // The first sort column splits the list at the place's value: the side that lies at that
    // value and above it, in SQL's ascending order (which puts Null first), is bounded from
    // below by the value, and none of its rows is Null unless the value is; the other side
    // holds every Null of the column (bounded to them when the value is Null) and, when the
    // value is not Null, the rows at it and below it, read first (in that side's order the
    // Nulls come last).
    const Compared lead = comparedTerms().front();
    const bool null = place.empty() || place.front().isNull() || place.front().isEmpty();
    const bool upper = beforeSide == lead.descending;
    struct Bound {
        QString condition; // empty: none
        dao::Parameters parameters;
    };
    std::vector<Bound> bounds;
    if (upper)
        bounds.push_back(null ? Bound{} : Bound{lead.operand + QStringLiteral(" >= ?"), {place.front()}});
    else if (null)
        bounds.push_back({lead.operand + QStringLiteral(" IS NULL"), {}});
    else
        bounds = {{lead.operand + QStringLiteral(" <= ?"), {place.front()}}, {lead.operand + QStringLiteral(" IS NULL"), {}}};
    std::vector<Read> reads;
    for (Bound& bound : bounds) {
        Read read{QString(), std::move(bound.parameters)};
        const QString test = (beforeSide ? QString() : QStringLiteral("NOT ")) + before(place, read.parameters);
        const QString condition = bound.condition.isEmpty() ? test : bound.condition + QStringLiteral(" AND ") + test;
        read.sql = QStringLiteral("SELECT ") + columns + tailWith(condition) + tailOrder;
        reads.push_back(std::move(read));
    }
    return reads;
}

QString KarRowFinder::tailWith(const QString& condition) const
{
    const QString tail = QStringLiteral(" FROM ") + m_from + QStringLiteral(" WHERE (") + m_where + QLatin1Char(')');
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

std::vector<KarRowFinder::Read> KarRowFinder::counted(const std::vector<Read>& reads)
{
    std::vector<Read> counts = reads;
    for (Read& count : counts)
        count.sql = QStringLiteral("SELECT count(*) FROM (") + count.sql + QLatin1Char(')');
    return counts;
}

std::vector<KarRowFinder::Read> KarRowFinder::countBefore(const std::vector<vb::Variant>& place) const
{
    return counted(side(place, true, QStringLiteral("1 AS zz_one"), QStringLiteral(" LIMIT ?")));
}

std::vector<KarRowFinder::Read> KarRowFinder::countFrom(const std::vector<vb::Variant>& place) const
{
    return counted(side(place, false, QStringLiteral("1 AS zz_one"), QStringLiteral(" LIMIT ?")));
}

std::vector<KarRowFinder::Read> KarRowFinder::rowsBefore(const std::vector<vb::Variant>& place) const
{
    return side(place, true, m_selectList, QStringLiteral(" ORDER BY ") + orderText(true) + QStringLiteral(" LIMIT ?"));
}

std::vector<KarRowFinder::Read> KarRowFinder::rowsFrom(const std::vector<vb::Variant>& place) const
{
    return side(place, false, m_selectList, QStringLiteral(" ORDER BY ") + orderText(false) + QStringLiteral(" LIMIT ?"));
}

QString KarRowFinder::identityList() const
{
    QStringList keys;
    for (int column : m_identity)
        keys << m_items[column - 1];
    return keys.join(QStringLiteral(", "));
}

std::vector<KarRowFinder::Read> KarRowFinder::keysBefore(const std::vector<vb::Variant>& place) const
{
    return side(place, true, identityList(),
                QStringLiteral(" ORDER BY ") + orderText(true, true) + QStringLiteral(" LIMIT ?"));
}

std::vector<KarRowFinder::Read> KarRowFinder::keysFrom(const std::vector<vb::Variant>& place) const
{
    return side(place, false, identityList(),
                QStringLiteral(" ORDER BY ") + orderText(false, true) + QStringLiteral(" LIMIT ?"));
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

} // namespace zz
