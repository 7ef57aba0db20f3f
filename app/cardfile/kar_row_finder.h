// Where a row stands in a list sorted by any of its columns, without reading the list page by
// page: the rows ordered before the row (by the list's sort order, ties broken by the columns
// that identify a row, under the list's own conditions) are counted by one query, and the
// page holding the row is read by the row's own sort values. Null sort values stand first in
// an ascending order and last in a descending one, and text compares with the collation PL,
// as the list's ORDER BY sorts them. The SQL is built here, apart from the data source, from
// the list's text; a text of a form this does not read leaves the finder unusable and the
// caller reads the list as before.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace zz {

class KarRowFinder {
public:
    // `select`: the list query without its GROUP BY and ORDER BY; `groupBy`: its GROUP BY text
    // without the keywords ("" for none); `orderBy`: its ORDER BY text without the keywords
    // (column numbers of the select list or expressions, each with ASC or DESC); `identity`:
    // the field names of the select list that identify a row ("indkon"); `lookup`: the fields
    // the row is looked for by (the identity when empty).
    KarRowFinder(const QString& select, const QString& groupBy, const QString& orderBy, const QStringList& identity,
                 const QStringList& lookup = {});
    // A finder of no list: not usable.
    KarRowFinder() = default;

    // False when the text has a form the finder does not read: no top-level FROM or WHERE, a
    // DISTINCT, TOP or "*" select list, a UNION, a column number outside the select list, an
    // identity field the select list does not name.
    bool usable() const { return m_usable; }

    // The ORDER BY of the list's pages: the list's order followed by the identity's columns,
    // so that rows with equal sort values stand in one order in every page.
    QString pageOrder() const;

    // The statements below take the lookup values as their parameters, in the lookup's
    // order; those that read rows take the row limit as one more parameter, last.
    // The row the finder looks for: the first row, in page order, with the lookup values;
    // its fields are those of the list.
    QString targetSql() const;
    // count(*) of the rows that stand before that row.
    QString positionSql() const;
    // The rows before that row, the nearest first.
    QString rowsBeforeSql() const;
    // That row and the rows after it, in page order.
    QString rowsFromSql() const;
    // The same two with only the identity fields of each row: the sort then carries no more
    // than it needs, and rowsSql reads the rows themselves by their identity.
    QString keysBeforeSql() const;
    QString keysFromSql() const;
    // The list's rows whose identity is one of `count` identities, in no order; its
    // parameters are the identities' values one identity after the other.
    QString rowsSql(int count) const;

    // The expressions of the select list, their aliases dropped (tests).
    QStringList items() const { return m_items; }

private:
    struct Term {
        QString written;    // as the ORDER BY writes it: a column number or an expression
        QString expression; // the expression it sorts by
        bool descending = false;
    };
    // The target's sort values and identity, as one row named zt.
    QString targetRow() const;
    // True when a row of the list stands before zt.
    QString before() const;
    // The list's FROM with zt joined, its WHERE, and its grouping with `condition` on the
    // groups (or `condition` added to the WHERE when the list does not group).
    QString tailWith(const QString& condition) const;
    // The page order, or its reverse; by the sort expressions themselves where `byExpression`
    // (for a select list that is not the list's own).
    QString orderText(bool reversed, bool byExpression = false) const;
    // Whether the identity's columns run descending (as the last sort column does).
    bool identityDescends() const { return !m_order.empty() && m_order.back().descending; }
    // The identity's condition on `count` identities.
    QString identityIn(int count) const;

    bool m_usable = false;
    QString m_selectList;  // as written, aliases kept
    QString m_from;        // between FROM and WHERE
    QString m_where;       // after WHERE
    QString m_groupBy;
    QStringList m_items;   // aliases dropped
    std::vector<Term> m_order;
    std::vector<int> m_identity; // 1-based column numbers
    std::vector<int> m_lookup;
    // The lookup's condition, "column = ?" for each of its columns.
    QString lookupMatch() const;
};

} // namespace zz
