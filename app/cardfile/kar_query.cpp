/*
 * Holds KarQuery's state changes. The quick-search and context texts belong to one reload and are
 * cleared together. The saved filter is kept both as conditions and as rendered SQL. A remembered
 * sort order is checked against the declared columns before it is used.
 */
#include "app/cardfile/kar_query.h"

#include "app/cardfile/sql_order.h"
#include "platform/dao/sql_quote.h"

namespace zz {

void KarQuery::setOrderColumns(int columnCount, const QString& specialOrder)
{
    m_columnCount = columnCount;
    m_specialOrder = specialOrder;
}

void KarQuery::clearSearch()
{
    m_search.clear();
    m_context.clear();
}

void KarQuery::addPrefixSearch(const QString& column, const QString& typed)
{
    m_search += likePrefixCondition(column, typed);
}

void KarQuery::addPrefixSearchAny(const QStringList& columns, const QString& typed)
{
    QStringList parts;
    for (const QString& column : columns)
        parts << likePrefixCondition(column, typed).mid(5).trimmed(); // without its leading " AND "
    m_search += QStringLiteral(" AND (") + parts.join(QStringLiteral(" Or ")) + QStringLiteral(") ");
}

void KarQuery::addKeySearch(const QString& column, const vb::Variant& key)
{
    // The key goes in as a literal of its type, not as a bound parameter.
    m_search += QStringLiteral(" AND ") + column + QStringLiteral(" = ") + dao::sqlLiteral(key) + QLatin1Char(' ');
}

void KarQuery::setFilter(const KarConditions& where)
{
    // Rendered before any member changes, so a throw leaves the old filter and its text together.
    const QString text = renderConditions(where, sectionFields(m_section));
    m_filter = where;
    m_filterText = text;
}

void KarQuery::clearFilter()
{
    m_filter.clear();
    m_filterText.clear();
}

bool KarQuery::setRememberedOrder(const QString& remembered)
{
    const bool accepted = sqlOrderAccepted(remembered, m_columnCount, m_specialOrder);
    // A refused order is replaced rather than kept, so the next reload never runs it.
    m_order = accepted ? remembered : m_defaultOrder;
    return accepted;
}

} // namespace zz
