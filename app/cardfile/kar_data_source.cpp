#include "app/cardfile/kar_data_source.h"

#include <algorithm>

#include "app/database/base_connection.h"

namespace zz {

KarDataSource::KarDataSource(QObject* parent) : QObject(parent) {}

dao::Database KarDataSource::database() const
{
    return m_db.isNothing() ? BaseDb() : m_db;
}

void KarDataSource::setRecordSource(const QString& selectText, const QString& orderBy, const QString& groupBy)
{
    m_select = selectText;
    m_order = orderBy;
    m_groupBy = groupBy;
    makeFinder();
}

void KarDataSource::setRowIdentity(const QStringList& fields)
{
    m_identity = fields;
    makeFinder();
}

void KarDataSource::makeFinder()
{
    m_finder = m_identity.isEmpty() || m_select.isEmpty() ? KarRowFinder()
                                                          : KarRowFinder(m_select, m_groupBy, m_order, m_identity);
}

QString KarDataSource::selectText() const
{
    return m_groupBy.isEmpty() ? m_select : m_select + QStringLiteral(" GROUP BY ") + m_groupBy;
}

QString KarDataSource::RecordSource() const
{
    if (m_order.trimmed().isEmpty())
        return selectText();
    return selectText() + QStringLiteral(" ORDER BY ") + m_order;
}

QString KarDataSource::pagedSource() const
{
    if (!m_finder.usable())
        return RecordSource();
    return selectText() + QStringLiteral(" ORDER BY ") + m_finder.pageOrder();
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
    dao::Recordset first = db.OpenRecordset(pagedSource() + QStringLiteral(" LIMIT ? OFFSET ?"),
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
        dao::Recordset count = db.OpenRecordset(QStringLiteral("SELECT count(*) FROM (") + selectText() + QLatin1Char(')'),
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

namespace {

std::vector<std::vector<vb::Variant>> readRows(dao::Recordset& rs)
{
    std::vector<std::vector<vb::Variant>> rows;
    const int fields = rs.FieldsCount();
    for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<vb::Variant> row;
        row.reserve(std::size_t(fields));
        for (int i = 0; i < fields; ++i)
            row.push_back(rs.Fields(i).Value());
        rows.push_back(std::move(row));
    }
    rs.Close();
    return rows;
}

} // namespace

const std::vector<KarDataSource::Row>& KarDataSource::page(long index)
{
    auto found = m_pages.find(index);
    if (found != m_pages.end()) {
        m_lru.remove(index);
        m_lru.push_front(index);
        return *found;
    }
    dao::Recordset rs = database().OpenRecordset(
        pagedSource() + QStringLiteral(" LIMIT ? OFFSET ?"), dao::RecordsetType::Snapshot, dao::dbReadOnly,
        {vb::Variant(std::int32_t(PageSize)), vb::Variant(std::int32_t(index * PageSize))});
    storePage(index, readRows(rs));
    return *m_pages.find(index);
}

void KarDataSource::storePage(long index, std::vector<Row> rows)
{
    m_pages.remove(index);
    m_lru.remove(index);
    while (int(m_lru.size()) >= CachedPages) {
        m_pages.remove(m_lru.back());
        m_lru.pop_back();
    }
    m_lru.push_front(index);
    m_pages.insert(index, std::move(rows));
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

long KarDataSource::findRow(const QList<vb::Variant>& values)
{
    if (values.size() != m_identity.size())
        return -1;
    if (!m_finder.usable()) {
        QList<int> columns;
        for (const QString& field : m_identity)
            columns << fieldIndex(field);
        return scanRows(columns, values);
    }
    dao::Database db = database();
    const dao::Parameters keys(values.begin(), values.end());
    const auto withLimit = [&keys](long limit) {
        dao::Parameters p = keys;
        p.push_back(vb::Variant(std::int32_t(limit)));
        return p;
    };
    // The row itself; without it nothing is counted.
    dao::Recordset target = db.OpenRecordset(m_finder.targetSql(), dao::RecordsetType::Snapshot, dao::dbReadOnly, keys);
    std::vector<Row> found = readRows(target);
    if (found.empty())
        return -1;
    dao::Recordset counted = db.OpenRecordset(m_finder.positionSql(), dao::RecordsetType::Snapshot, dao::dbReadOnly, keys);
    const long position = long(counted.Fields(0).Value().toDouble());
    counted.Close();
    if (position >= m_count) // the list changed since it was loaded
        return -1;
    // Its page: the rows before it on the page, nearest first, then the row and those after.
    const long index = position / PageSize;
    const long first = index * PageSize;
    std::vector<Row> rows;
    if (position > first) {
        dao::Recordset before = db.OpenRecordset(m_finder.rowsBeforeSql(), dao::RecordsetType::Snapshot,
                                                 dao::dbReadOnly, withLimit(position - first));
        rows = readRows(before);
        std::reverse(rows.begin(), rows.end());
    }
    const long after = std::min(first + PageSize, m_count) - position - 1;
    if (after > 0) {
        dao::Recordset from = db.OpenRecordset(m_finder.rowsFromSql(), dao::RecordsetType::Snapshot, dao::dbReadOnly,
                                               withLimit(after + 1));
        for (Row& row : readRows(from))
            rows.push_back(std::move(row));
    } else {
        rows.push_back(std::move(found.front()));
    }
    storePage(index, std::move(rows));
    return position;
}

long KarDataSource::findRow(int column, const vb::Variant& key)
{
    if (m_identity.size() == 1 && column >= 0 && column == fieldIndex(m_identity.front()))
        return findRow(QList<vb::Variant>{key});
    return scanRows({column}, {key});
}

long KarDataSource::scanRows(const QList<int>& columns, const QList<vb::Variant>& values)
{
    for (int column : columns)
        if (column < 0 || column >= m_fields.size())
            return -1;
    for (long row = 0; row < m_count; ++row) {
        bool equal = true;
        for (int i = 0; i < columns.size() && equal; ++i) {
            const vb::Variant v = value(row, columns[i]);
            equal = !v.isNull() && v.toString() == values[i].toString();
        }
        if (equal)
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
