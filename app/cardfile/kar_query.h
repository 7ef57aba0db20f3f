// The query of a card-file list, assembled apart from its window so that it can be tested
// without one: the list's base record source, then the conditions of the quick search, of
// the working context and of the saved filter, then the sort order. The sums under a list
// come from the same object, so they always cover the list's own conditions.
#pragma once
#include <QString>
#include <QStringList>

#include "app/cardfile/kar_condition.h"
#include "platform/vb/variant.h"

namespace zz {

class KarQuery {
public:
    // ---- what the list declares once ----
    // The list query without ORDER BY. Conditions follow it as " AND ...", so its WHERE
    // clause holds the joins or "WHERE 1 = 1 ".
    void setBaseQuery(const QString& select) { m_base = select; }
    QString baseQuery() const { return m_base; }
    // The registry section whose columns (registerSectionFields) saved filters may name.
    void setSection(const QString& regSection) { m_section = regSection; }
    // What a remembered sort order may name: column numbers 1..`columnCount` and the list's
    // compound order `specialOrder` (its descending text; empty for none).
    void setOrderColumns(int columnCount, const QString& specialOrder);
    // The list's grouping (GROUP BY text without its keywords; empty for none): it follows
    // the conditions and comes before the ORDER BY. The sums stay ungrouped.
    void setGroupBy(const QString& groupBy) { m_groupBy = groupBy; }
    QString groupBy() const { return m_groupBy; }
    // The order a list starts with and falls back to when a remembered one is refused ("1"
    // unless the list declares another).
    void setDefaultOrder(const QString& order) { m_defaultOrder = order; }
    QString defaultOrder() const { return m_defaultOrder; }

    // ---- the conditions of one reload, in the order the list adds them ----
    // Forgets the quick search and the context conditions of the reload before.
    void clearSearch();
    // A text box's prefix search: `column` LIKE 'typed*', the typed text quoted, the user's
    // own Jet wildcards kept. Raises vb::VbError 3075 for a malformed pattern (nothing added).
    void addPrefixSearch(const QString& column, const QString& typed);
    // A text box searching several columns: " AND (a LIKE 'typed*' Or b LIKE 'typed*') ", one
    // condition met by any of `columns`. Raises as addPrefixSearch (nothing added).
    void addPrefixSearchAny(const QStringList& columns, const QString& typed);
    // A list box's key: `column` = the key as a literal of its type (dao::sqlLiteral).
    void addKeySearch(const QString& column, const vb::Variant& key);
    // The working context's conditions (register, month) as the concrete list writes them
    // (" AND ..."), appended after the quick search.
    void setContextConditions(const QString& conditions) { m_context = conditions; }

    // ---- the saved filter ----
    // Makes `where` the saved filter's conditions, turned into SQL here and now against the
    // section's columns: raises as renderConditions (3070, 13, 3075) and then keeps the
    // filter it had.
    void setFilter(const KarConditions& where);
    void clearFilter();
    const KarConditions& filter() const { return m_filter; }

    // ---- the sort order (ORDER BY text without its keywords) ----
    QString order() const { return m_order; }
    // As a header click or the standard order leaves it; not checked again.
    void setOrder(const QString& order) { m_order = order; }
    // A remembered order becomes the order only when sqlOrderAccepted holds for the declared
    // columns; otherwise the order is defaultOrder(). True when `remembered` was taken.
    bool setRememberedOrder(const QString& remembered);

    // ---- the SQL ----
    // The conditions after the base query: quick search, context, saved filter (" And ( ... )"
    // per group).
    QString conditions() const { return m_search + m_context + m_filterText; }
    // The base query with the conditions, without the grouping: the select text the list's
    // data source gets, with groupBy() and order().
    QString conditionedSelect() const { return m_base + conditions(); }
    // The base query with the conditions and the grouping.
    QString selectText() const
    {
        const QString select = conditionedSelect();
        return m_groupBy.isEmpty() ? select : select + QStringLiteral(" GROUP BY ") + m_groupBy;
    }
    // The sums under the list: `sumsSelect` ("SELECT count(*), sum(t.kwota) ... FROM t
    // WHERE 1 = 1 ") with this list's conditions appended.
    QString sumsSql(const QString& sumsSelect) const { return sumsSelect + conditions(); }

private:
    QString m_base;
    QString m_section;
    int m_columnCount = 255;
    QString m_specialOrder;
    QString m_search;
    QString m_context;
    KarConditions m_filter;
    QString m_filterText;
    QString m_groupBy;
    QString m_defaultOrder = QStringLiteral("1");
    QString m_order = QStringLiteral("1");
};

} // namespace zz
