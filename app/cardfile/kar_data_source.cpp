#include "app/cardfile/kar_data_source.h"

#include <algorithm>

#include "app/database/base_connection.h"

namespace zz {

KarDataSource::KarDataSource(QObject* parent) : QObject(parent) {}

dao::Database KarDataSource::database() const
{
    return m_db.isNothing() ? BaseDb() : m_db;
}

void KarDataSource::setRecordSource(const QString& selectText, const QString& orderBy)
{
    m_select = selectText;
    m_order = orderBy;
}

QString KarDataSource::RecordSource() const
{
    if (m_order.trimmed().isEmpty())
        return m_select;
    return m_select + QStringLiteral(" ORDER BY ") + m_order;
}

void KarDataSource::clear()
{
    m_pages.clear();
    m_lru.clear();
    m_count = 0;
    Q_EMIT reloaded();
}

void KarDataSource::Refresh()
{
    try {
        load();
    } catch (...) {
        // The view must not keep rows the source no longer has.
        m_pages.clear();
        m_lru.clear();
        m_count = 0;
        Q_EMIT reloaded();
        throw;
    }
    Q_EMIT reloaded();
}

void KarDataSource::load()
{
    m_pages.clear();
    m_lru.clear();
    m_count = 0;
    dao::Database db = database();
    // The field list from the first page, which also proves that the whole text runs.
    dao::Recordset first = db.OpenRecordset(RecordSource() + QStringLiteral(" LIMIT ? OFFSET ?"),
                                            dao::RecordsetType::Snapshot, dao::dbReadOnly,
                                            {vb::Variant(std::int32_t(PageSize)), vb::Variant(std::int32_t(0))});
    m_fields.clear();
    m_types.clear();
    for (int i = 0; i < first.FieldsCount(); ++i) {
        m_fields << first.Fields(i).Name();
        m_types << first.Fields(i).Type();
    }
    std::vector<Row> rows;
    for (; !first.Eof(); first.MoveNext()) {
        Row row;
        row.reserve(m_fields.size());
        for (int i = 0; i < m_fields.size(); ++i)
            row.push_back(first.Fields(i).Value());
        rows.push_back(std::move(row));
    }
    first.Close();
    if (long(rows.size()) < PageSize) {
        m_count = long(rows.size());
    } else {
        dao::Recordset count = db.OpenRecordset(QStringLiteral("SELECT count(*) FROM (") + m_select + QLatin1Char(')'),
                                                dao::RecordsetType::Snapshot, dao::dbReadOnly);
        m_count = long(count.Fields(0).Value().toDouble());
        count.Close();
    }
    m_pages.insert(0, std::move(rows));
    m_lru.push_front(0);
}

int KarDataSource::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const std::vector<KarDataSource::Row>& KarDataSource::page(long index)
{
    auto found = m_pages.find(index);
    if (found != m_pages.end()) {
        m_lru.remove(index);
        m_lru.push_front(index);
        return *found;
    }
    std::vector<Row> rows;
    dao::Recordset rs = database().OpenRecordset(
        RecordSource() + QStringLiteral(" LIMIT ? OFFSET ?"), dao::RecordsetType::Snapshot, dao::dbReadOnly,
        {vb::Variant(std::int32_t(PageSize)), vb::Variant(std::int32_t(index * PageSize))});
    const int fields = rs.FieldsCount();
    for (; !rs.Eof(); rs.MoveNext()) {
        Row row;
        row.reserve(fields);
        for (int i = 0; i < fields; ++i)
            row.push_back(rs.Fields(i).Value());
        rows.push_back(std::move(row));
    }
    rs.Close();
    while (int(m_lru.size()) >= CachedPages) {
        m_pages.remove(m_lru.back());
        m_lru.pop_back();
    }
    m_lru.push_front(index);
    return *m_pages.insert(index, std::move(rows));
}

vb::Variant KarDataSource::value(long row, int column)
{
    if (row < 0 || row >= m_count || column < 0 || column >= m_fields.size())
        return {};
    const std::vector<Row>& rows = page(row / PageSize);
    const std::size_t at = std::size_t(row % PageSize);
    if (at >= rows.size())
        return {};
    return rows[at][std::size_t(column)];
}

long KarDataSource::findRow(int column, const vb::Variant& key, long from)
{
    if (column < 0 || column >= m_fields.size())
        return -1;
    const QString wanted = key.toString();
    for (long row = std::max(0L, from); row < m_count; ++row) {
        const vb::Variant v = value(row, column);
        if (!v.isNull() && v.toString() == wanted)
            return row;
    }
    return -1;
}

void KarDataSource::forgetRow(long row)
{
    if (row < 0)
        return;
    const long index = row / PageSize;
    m_pages.remove(index);
    m_lru.remove(index);
}

dao::Recordset KarDataSource::OpenRecordset()
{
    return database().OpenRecordset(RecordSource(), dao::RecordsetType::Snapshot, dao::dbReadOnly);
}

} // namespace zz
