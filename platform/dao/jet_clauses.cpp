// Clause rewrites of the Jet dialect adapter (see jet_rewrites.h): COLLATE PL on ORDER BY
// and GROUP BY terms, the ORDER BY of a UNION, and TOP n.
#include <algorithm>

#include "platform/dao/jet_rewrites.h"

namespace dao::jet {

namespace {

using Kind = Node::Kind;
using Nodes = std::vector<Node>;

bool endsClause(const Node& n)
{
    static const char* const words[] = {"HAVING", "ORDER", "GROUP", "UNION", "LIMIT",
                                        "OFFSET", "WINDOW", "INTERSECT", "EXCEPT", "PIVOT"};
    if (n.isSymbol(QLatin1String(";")))
        return true;
    for (const char* w : words)
        if (n.isWord(QLatin1String(w)))
            return true;
    return false;
}

bool isUnion(const Node& n) { return n.isWord(QLatin1String("UNION")); }

// SELECT ... UNION SELECT ... ORDER BY t -> SELECT * FROM (SELECT ... UNION SELECT ...)
// ORDER BY t. SQLite cannot apply a COLLATE to the ORDER BY of a union whose members
// group ("no such column"), but it can on a plain select over the union.
void wrapCompoundBeforeOrderBy(Nodes& items)
{
    qsizetype lastUnion = -1;
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i)
        if (isUnion(items[size_t(i)]))
            lastUnion = i;
    if (lastUnion < 0)
        return;
    qsizetype order = lastUnion + 1;
    while (order < qsizetype(items.size()) && !items[size_t(order)].isWord(QLatin1String("ORDER"))
           && !items[size_t(order)].isSymbol(QLatin1String(";")))
        ++order;
    if (order >= qsizetype(items.size()) || !items[size_t(order)].isWord(QLatin1String("ORDER")))
        return;
    qsizetype first = 0;
    while (first < lastUnion && !items[size_t(first)].isWord(QLatin1String("SELECT"))
           && !(items[size_t(first)].kind == Kind::Raw
                && items[size_t(first)].text.startsWith(QLatin1String("SELECT"))))
        ++first;
    const qsizetype last = prevNonSpace(items, order);
    const QString compound = render(items, first, last + 1);
    items.erase(items.begin() + first, items.begin() + last + 1);
    items.insert(items.begin() + first, Node::leaf(Kind::Raw, QStringLiteral("SELECT * FROM (") + compound + u')'));
}

// True when [first, last] is a plain column reference (name or table.name). Such a term
// needs no COLLATE: text columns are declared with PL, and a COLLATE on a number or date
// column would only keep SQLite from using an index for the sort.
bool isColumnReference(const Nodes& items, qsizetype first, qsizetype last)
{
    bool expectName = true;
    for (qsizetype i = first; i <= last; ++i) {
        const Node& n = items[size_t(i)];
        if (n.kind == Kind::Space)
            continue;
        if (expectName) {
            if (n.kind != Kind::Word && n.kind != Kind::Name)
                return false;
        } else if (!n.isSymbol(QLatin1String("."))) {
            return false;
        }
        expectName = !expectName;
    }
    return !expectName;
}

} // namespace

// ORDER BY and GROUP BY terms that are expressions get COLLATE PL (placed before ASC/DESC),
// so computed text sorts and groups as column text does.
void addCollations(Nodes& items)
{
    for (Node& n : items)
        if (n.kind == Kind::Group)
            addCollations(n.children);

    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        if (!items[size_t(i)].isWord(QLatin1String("ORDER")) && !items[size_t(i)].isWord(QLatin1String("GROUP")))
            continue;
        const qsizetype by = nextNonSpace(items, i + 1);
        if (by >= qsizetype(items.size()) || !items[size_t(by)].isWord(QLatin1String("BY")))
            continue;
        qsizetype t = by + 1;
        for (;;) {
            // one term: [t, end)
            qsizetype end = t;
            bool hasCollate = false;
            while (end < qsizetype(items.size()) && !items[size_t(end)].isSymbol(QLatin1String(","))
                   && !endsClause(items[size_t(end)])) {
                hasCollate = hasCollate || items[size_t(end)].isWord(QLatin1String("COLLATE"));
                ++end;
            }
            qsizetype last = prevNonSpace(items, end);
            if (last >= t && (items[size_t(last)].isWord(QLatin1String("ASC"))
                              || items[size_t(last)].isWord(QLatin1String("DESC"))))
                last = prevNonSpace(items, last);
            if (last >= t && !hasCollate && !isColumnReference(items, t, last)) {
                items.insert(items.begin() + last + 1, Node::leaf(Kind::Raw, QString(kCollatePl)));
                ++end;
            }
            if (end < qsizetype(items.size()) && items[size_t(end)].isSymbol(QLatin1String(","))) {
                t = end + 1;
                continue;
            }
            i = end - 1;
            break;
        }
    }
    wrapCompoundBeforeOrderBy(items);
}

// SELECT [DISTINCT] TOP n ... -> SELECT [DISTINCT] ... LIMIT n. A member of a UNION becomes
// a subquery, since a LIMIT at its end would limit the whole union. TOP n PERCENT has no
// SQLite form and stays, so that SQLite refuses the statement.
void rewriteTop(Nodes& items)
{
    for (Node& n : items)
        if (n.kind == Kind::Group)
            rewriteTop(n.children);

    const bool compound = std::any_of(items.begin(), items.end(), isUnion);
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        if (!items[size_t(i)].isWord(QLatin1String("SELECT")))
            continue;
        qsizetype top = nextNonSpace(items, i + 1);
        if (top < qsizetype(items.size())
            && (items[size_t(top)].isWord(QLatin1String("DISTINCT")) || items[size_t(top)].isWord(QLatin1String("ALL"))))
            top = nextNonSpace(items, top + 1);
        if (top >= qsizetype(items.size()) || !items[size_t(top)].isWord(QLatin1String("TOP")))
            continue;
        const qsizetype count = nextNonSpace(items, top + 1);
        if (count >= qsizetype(items.size()) || items[size_t(count)].kind != Kind::Number)
            continue;
        const qsizetype after = nextNonSpace(items, count + 1);
        if (after < qsizetype(items.size()) && items[size_t(after)].isWord(QLatin1String("PERCENT")))
            continue;
        const QString countText = items[size_t(count)].text;
        const QString limit = QStringLiteral(" LIMIT ") + countText;
        items.erase(items.begin() + top, items.begin() + after);
        // the end of this SELECT
        qsizetype end = i + 1;
        while (end < qsizetype(items.size()) && !isUnion(items[size_t(end)])
               && !items[size_t(end)].isSymbol(QLatin1String(";"))
               && !(compound && items[size_t(end)].isWord(QLatin1String("ORDER"))))
            ++end;
        const qsizetype last = prevNonSpace(items, end);
        if (!compound) {
            const Nodes tail{Node::leaf(Kind::Space, QStringLiteral(" ")),
                             Node::leaf(Kind::Word, QStringLiteral("LIMIT")),
                             Node::leaf(Kind::Space, QStringLiteral(" ")),
                             Node::leaf(Kind::Number, countText)};
            items.insert(items.begin() + last + 1, tail.begin(), tail.end());
        } else {
            const QString member = render(items, i, last + 1);
            items.erase(items.begin() + i, items.begin() + last + 1);
            items.insert(items.begin() + i,
                         Node::leaf(Kind::Raw, QStringLiteral("SELECT * FROM (") + member + limit + u')'));
        }
    }
}

} // namespace dao::jet
