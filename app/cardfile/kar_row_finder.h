// Where a row stands in a list sorted by any of its columns, without reading the list page by
// page: the rows ordered before the row (by the list's sort order, ties broken by the columns
// that identify a row, under the list's own conditions) are counted, and the page holding
// the row is read from the row's own place, both ways. Null sort values stand first in an
// ascending order and last in a descending one, and text compares with the collation PL, as
// the list's ORDER BY sorts them. The row's place (its sort values and identity) is read
// first and given to the statements that read on from it, so that each of them can start
// where the row stands: the first sort column bounds the rows it reads, and an index on that
// column takes the reader straight to the row and walks on from there in the list's order,
// never through the rows before it nor through a sort of the whole list. The SQL is built
// here, apart from the data source, from the list's text; a text of a form this does not
// read leaves the finder unusable and the caller reads the list as before.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/dao/database.h"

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

    // The row the finder looks for: the first row, in page order, with the lookup values
    // (its parameters, in the lookup's order); its fields are those of the list.
    QString targetSql() const;
    // That row's place: its sort values, then its identity, as one row; the same parameters.
    QString placeSql() const;

    // One statement with its parameters.
    struct Read {
        QString sql;
        dao::Parameters parameters;
    };
    // The statements below take the place placeSql read. Those that read rows take the row
    // limit as one more parameter, last; their rows, read one statement after the other,
    // are the rows the name says, in that order.
    // The rows before the place, the nearest first.
    std::vector<Read> rowsBefore(const std::vector<vb::Variant>& place) const;
    // The place's row and the rows after it, in page order.
    std::vector<Read> rowsFrom(const std::vector<vb::Variant>& place) const;
    // The same two with only the identity fields of each row: the reads then carry no more
    // than they need, and rowsSql reads the rows themselves by their identity.
    std::vector<Read> keysBefore(const std::vector<vb::Variant>& place) const;
    std::vector<Read> keysFrom(const std::vector<vb::Variant>& place) const;
    // Counts of the rows before the place, and of the place's row and the rows after it,
    // each up to the row limit (their last parameter): the sum of a side's counts.
    std::vector<Read> countBefore(const std::vector<vb::Variant>& place) const;
    std::vector<Read> countFrom(const std::vector<vb::Variant>& place) const;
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
    // One column of a row's place as the conditions compare it.
    struct Compared {
        QString operand; // as a comparison takes it
        bool descending;
    };
    // The sort terms and then the identity's columns, in the place's order.
    std::vector<Compared> comparedTerms() const;
    // True when a row of the list stands before `place`; the values it compares with are
    // appended to `parameters`.
    QString before(const std::vector<vb::Variant>& place, dao::Parameters& parameters) const;
    // The reads of one side of `place` (before it, or from it on) with `columns` and the
    // order of that side: the first sort column bounds each read to the rows that may stand
    // on that side, the side's own test decides among them.
    std::vector<Read> side(const std::vector<vb::Variant>& place, bool beforeSide, const QString& columns,
                           const QString& tailOrder) const;
    // `reads` turned into counts of the rows they read.
    static std::vector<Read> counted(const std::vector<Read>& reads);
    // The list's FROM, its WHERE, and its grouping with `condition` on the groups (or
    // `condition` added to the WHERE when the list does not group).
    QString tailWith(const QString& condition) const;
    // The page order, or its reverse; by the sort expressions themselves where `byExpression`
    // (for a select list that is not the list's own).
    QString orderText(bool reversed, bool byExpression = false) const;
    // Whether the identity's columns run descending (as the last sort column does).
    bool identityDescends() const { return !m_order.empty() && m_order.back().descending; }
    // The identity's condition on `count` identities.
    QString identityIn(int count) const;
    // The identity's fields, as a select list.
    QString identityList() const;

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
