/*
 * Reads a list query's rows page by page and caches the pages read last. The cache is a hash of
 * pages plus a most-recent-first index list, and the two are always changed together. load runs
 * the first page's query, which gives the field list, and then finds the count. page serves a row
 * from the cache if it can; if not, it reads the page by key from a cached neighbouring page, and
 * as a last resort by LIMIT/OFFSET. findBy finds a row's place through a KarRowFinder and stores
 * the pages around it. setRecordSource and setRowIdentity only rebuild the finder, so a Refresh
 * has to follow them.
 */
#include "app/cardfile/kar_data_source.h"

#include <algorithm>

#include "app/database/base_connection.h"

namespace zz {

KarDataSource::KarDataSource(QObject* parent) : QObject(parent) {}

dao::Database KarDataSource::database() const
{
    // The fallback is evaluated on every call, so a source with no database of its own follows
    // BaseDb whenever that changes.
    return m_db.isNothing() ? BaseDb() : m_db;
}

void KarDataSource::setRecordSource(const QString& selectText, const QString& orderBy, const QString& groupBy)
{
    m_select = selectText;
    m_order = orderBy;
    m_groupBy = groupBy;
    // Cached pages and the count are left as they are, still describing the old query, until the
    // next Refresh.
    makeFinder();
}

void KarDataSource::setRowIdentity(const QStringList& fields)
{
    m_identity = fields;
    makeFinder();
}

void KarDataSource::makeFinder()
{
    // A new finder turns key reads back on; a shared identity seen under the old query says
    // nothing about the new one.
    m_identityShared = false;
    // A default finder is not usable, so without identity fields or select text every page is read
    // by offset.
    m_finder = m_identity.isEmpty() || m_select.isEmpty() ? KarRowFinder()
                                                          : KarRowFinder(m_select, m_groupBy, m_order, m_identity);
}

QString KarDataSource::selectText() const
{
    // GROUP BY must come before any ORDER BY, and the count subquery and the paged text both build
    // on this text.
    return m_groupBy.isEmpty() ? m_select : m_select + QStringLiteral(" GROUP BY ") + m_groupBy;
}

QString KarDataSource::RecordSource() const
{
    // An order made only of spaces gives no ORDER BY at all.
    if (m_order.trimmed().isEmpty())
        return selectText();
    return selectText() + QStringLiteral(" ORDER BY ") + m_order;
}

QString KarDataSource::pagedSource() const
{
    // Offset pages use the finder's order, so that they line up with the pages read by key.
    if (!m_finder.usable())
        return RecordSource();
    return selectText() + QStringLiteral(" ORDER BY ") + m_finder.pageOrder();
}

void KarDataSource::clear()
{
    // The field list is kept; only rows and count go, and the grid learns of it through reloaded.
    m_pages.clear();
    m_lru.clear();
    m_count = 0;
    Q_EMIT reloaded();
}

void KarDataSource::Refresh()
{
    // Observers get reloaded whether load succeeds or fails; on failure the database error reaches
    // the caller after the rows are dropped.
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

dao::Recordset KarDataSource::query(const QString& sql, const dao::Parameters& parameters)
{
    // Keeps the last 64 texts; the 65th statement pushes out the oldest.
    if (m_statements.size() >= StatementsKept)
        m_statements.removeFirst();
    m_statements << sql;
    return database().OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
}

void KarDataSource::load()
{
    m_pages.clear();
    m_lru.clear();
    m_count = 0;
    m_identityShared = false;
    m_statements.clear();
    // The field list from the first page, which also proves that the whole text runs.
    const long firstRows = m_firstPageDeferred ? 0 : PageSize;
    dao::Recordset first = query(pagedSource() + QStringLiteral(" LIMIT ? OFFSET ?"),
                                 {vb::Variant(std::int32_t(firstRows)), vb::Variant(std::int32_t(0))});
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
    // A short first page holds the whole list: 100 rows against 256 give a count of 100 with no
    // count query. When deferred, 0 < 0 is false, so the count query always runs.
    if (long(rows.size()) < firstRows) {
        m_count = long(rows.size());
    } else {
        // Counted over the grouped text without ORDER BY, so a grouped list counts its groups.
        dao::Recordset count = query(QStringLiteral("SELECT count(*) FROM (") + selectText() + QLatin1Char(')'));
        m_count = long(count.Fields(0).Value().toDouble());
        count.Close();
    }
    // A deferred load stores no page 0; page reads it when a row of it is asked for.
    if (firstRows > 0) {
        m_pages.insert(0, std::move(rows));
        m_lru.push_front(0);
    }
}

int KarDataSource::fieldIndex(const QString& name) const
{
    // Linear scan; with duplicate names the first one wins.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

std::vector<std::vector<vb::Variant>> readRows(dao::Recordset& rs)
{
    // The recordset is closed before returning, so callers must not use it afterwards.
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

// `keys` and then a row limit: the parameters of the finder's statements that read rows.
dao::Parameters limited(const dao::Parameters& keys, long limit)
{
    dao::Parameters p = keys;
    p.push_back(vb::Variant(std::int32_t(limit)));
    return p;
}

// One text for the values of a row's identity (or of a whole row).
QString identityText(const std::vector<vb::Variant>& values)
{
    QStringList parts;
    for (const vb::Variant& v : values)
        parts << (v.isNull() ? QStringLiteral("\x01") : v.toString());
    return parts.join(QLatin1Char('\x02'));
}

// The most identities one statement looks rows up by.
constexpr long IdentitiesPerRead = 256;

} // namespace

const std::vector<KarDataSource::Row>& KarDataSource::page(long index)
{
    auto found = m_pages.find(index);
    if (found != m_pages.end()) {
        // A cache hit moves the page to the front of the recency list, so it is the last to be
        // evicted.
        m_lru.remove(index);
        m_lru.push_front(index);
        return *found;
    }
    // A key read is tried first; only its failure costs an offset read, and m_offsetReads counts
    // those.
    if (std::optional<std::vector<Row>> rows = pageByKeys(index)) {
        storePage(index, std::move(*rows));
        return *m_pages.find(index);
    }
    ++m_offsetReads;
    dao::Recordset rs = query(pagedSource() + QStringLiteral(" LIMIT ? OFFSET ?"),
                              {vb::Variant(std::int32_t(PageSize)), vb::Variant(std::int32_t(index * PageSize))});
    storePage(index, readRows(rs));
    return *m_pages.find(index);
}

std::optional<std::vector<KarDataSource::Row>> KarDataSource::pageByKeys(long index)
{
    // The last page can be short: with a count of 600, page 2 gets min(256, 88) = 88 rows. A page
    // past the end gives 0 or less.
    const long size = std::min(PageSize, m_count - index * PageSize);
    if (!m_finder.usable() || m_identityShared || size <= 0)
        return std::nullopt;
    const auto above = m_pages.constFind(index - 1);
    const auto below = m_pages.constFind(index + 1);
    // Only a full page above can be continued downwards, because a short one means the list ended
    // there.
    const bool downwards = above != m_pages.cend() && long(above->size()) == PageSize;
    if (!downwards && (below == m_pages.cend() || below->empty()))
        return std::nullopt;
    // The row at the page's edge, as its identity finds it again: another row found first,
    // or the row changed since it was read, and the rows beyond it are not this page's.
    const Row edge = downwards ? above->back() : below->front();
    const Row identity = identityOf(edge);
    const dao::Parameters keys(identity.begin(), identity.end());
    dao::Recordset target = query(m_finder.targetSql(), keys);
    const std::vector<Row> found = readRows(target);
    // The lookup must return exactly the one edge row, unchanged, or the neighbour cannot anchor
    // this page.
    if (found.size() != 1 || identityText(found.front()) != identityText(edge))
        return std::nullopt;
    const std::optional<Row> place = placeOf(m_finder, keys);
    if (!place)
        return std::nullopt;
    // The edge row is read along with the page: downwards that is 257 rows starting at the edge,
    // upwards `size` rows before it with the edge last. The edge is then dropped below.
    std::optional<std::vector<Row>> rows =
        pageAround(m_finder, downwards ? 0 : size, downwards ? size : 0, *place, edge);
    if (!rows || rows->empty())
        return std::nullopt;
    if (downwards)
        rows->erase(rows->begin());
    else
        rows->pop_back();
    return rows;
}

void KarDataSource::storePage(long index, std::vector<Row> rows)
{
    // Any old copy is removed first, so the eviction loop does not count it; after the insert the
    // cache holds at most CachedPages pages.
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
    // Row 600 falls in page 2, at position 88.
    const std::vector<Row>& rows = page(row / PageSize);
    const std::size_t at = std::size_t(row % PageSize);
    // The page can be shorter than the count suggests when the list has shrunk since it was
    // loaded.
    if (at >= rows.size())
        return {};
    return rows[at][std::size_t(column)];
}

long KarDataSource::findRow(const QList<vb::Variant>& values)
{
    return findBy(m_identity, values);
}

long KarDataSource::findRow(int column, const vb::Variant& key)
{
    if (column < 0 || column >= m_fields.size())
        return -1;
    // Looks up a single column by its field name.
    return findBy({m_fields[column]}, {key});
}

long KarDataSource::findBy(const QStringList& lookup, const QList<vb::Variant>& values)
{
    if (values.size() != lookup.size() || lookup.isEmpty())
        return -1;
    QList<int> columns;
    for (const QString& field : lookup)
        columns << fieldIndex(field);
    // If an identity field is missing from the query's fields, rows cannot be read back by
    // identity, so every row is scanned instead.
    for (const QString& field : m_identity)
        if (fieldIndex(field) < 0)
            return scanRows(columns, values);
    // A finder of its own, built with the lookup fields, which m_finder does not have.
    const KarRowFinder finder(m_select, m_groupBy, m_order, m_identity, lookup);
    if (!finder.usable())
        return scanRows(columns, values);
    const dao::Parameters keys(values.begin(), values.end());
    // The row itself; without it nothing is counted.
    dao::Recordset target = query(finder.targetSql(), keys);
    std::vector<Row> found = readRows(target);
    const std::optional<Row> place = found.empty() ? std::nullopt : placeOf(finder, keys);
    if (!place)
        return -1;
    // The identities of the rows nearest to it on either side, as many as its page and the
    // page beyond either edge can take (the row itself first among those from it). A side
    // that ends among them gives the row's place; only a row far from both ends of the list
    // is counted.
    const std::vector<Row> above = readSide(finder.keysBefore(*place), NearRows);
    const std::vector<Row> below = readSide(finder.keysFrom(*place), NearRows);
    // With 100 rows above (fewer than 512), the position is 100. With 40 rows below, the row
    // itself among them, it is count − 40.
    long position = 0;
    if (long(above.size()) < NearRows)
        position = long(above.size());
    else if (long(below.size()) < NearRows)
        position = m_count - long(below.size());
    else
        position = countedPosition(finder, *place);
    // An empty below side means the row was not found again from its place.
    if (below.empty() || position < 0 || position >= m_count) // the list changed since it was loaded
        return -1;
    // The row's page, and the page beyond the nearer edge when the screen around the row
    // reaches into it.
    long from = position / PageSize * PageSize;
    long to = std::min(from + PageSize, m_count);
    if (position - from < NeighbourReach && from > 0)
        from -= PageSize;
    if (to - position <= NeighbourReach && to < m_count)
        to = std::min(to + PageSize, m_count);
    // `before` always leaves position − before equal to `from`, a page start, because above is
    // short only when the position is its size. `after` excludes the row itself.
    const long before = std::min(position - from, long(above.size()));
    const long after = std::min(to - position, long(below.size())) - 1;
    // above comes nearest first, so its reversed tail is in list order.
    std::vector<Row> identities(above.rend() - before, above.rend());
    identities.insert(identities.end(), below.begin(), below.begin() + after + 1);
    std::optional<std::vector<Row>> rows = rowsOf(finder, identities);
    storeRows(position - before, rows ? std::move(*rows)
                                      : readAround(finder.rowsBefore(*place), finder.rowsFrom(*place), before, after,
                                                   std::move(found.front())));
    return position;
}

long KarDataSource::countedPosition(const KarRowFinder& finder, const Row& place)
{
    // Both sides are counted up to a bound that grows fourfold until one of them ends within
    // it: the count walks the rows between the row and the nearer end of the list (and as
    // many of the other side), never all the rows before a row near the end.
    const std::vector<KarRowFinder::Read> before = finder.countBefore(place);
    const std::vector<KarRowFinder::Read> from = finder.countFrom(place);
    // Bounds of 2048, 8192 and so on. A row 3000 from the top reaches 2048 on both sides, then at
    // 8192 the upper side ends at 3000.
    for (long bound = 4 * NearRows;; bound *= 4) {
        const long above = countSide(before, bound);
        if (above < bound)
            return above;
        const long below = countSide(from, bound);
        if (below < bound)
            return m_count - below;
    }
}

long KarDataSource::countSide(const std::vector<KarRowFinder::Read>& counts, long bound)
{
    long counted = 0;
    for (const KarRowFinder::Read& count : counts) {
        if (counted >= bound)
            break;
        // Each count is limited to what is still missing, so the total never exceeds the bound.
        dao::Recordset rs = query(count.sql, limited(count.parameters, bound - counted));
        counted += long(rs.Fields(0).Value().toDouble());
        rs.Close();
    }
    return counted;
}

std::optional<KarDataSource::Row> KarDataSource::placeOf(const KarRowFinder& finder, const dao::Parameters& keys)
{
    dao::Recordset rs = query(finder.placeSql(), keys);
    std::vector<Row> rows = readRows(rs);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

std::vector<KarDataSource::Row> KarDataSource::readSide(const std::vector<KarRowFinder::Read>& reads, long limit)
{
    std::vector<Row> rows;
    for (const KarRowFinder::Read& read : reads) {
        // What is wanted shrinks as earlier reads add rows, so the reads together return at most
        // `limit` rows.
        const long wanted = limit - long(rows.size());
        if (wanted <= 0)
            break;
        dao::Recordset rs = query(read.sql, limited(read.parameters, wanted));
        for (Row& row : readRows(rs))
            rows.push_back(std::move(row));
    }
    return rows;
}

void KarDataSource::storeRows(long first, std::vector<Row> rows)
{
    // `first` must be a page start, because each chunk of PageSize rows becomes the next whole
    // page.
    for (std::size_t at = 0; at < rows.size(); at += std::size_t(PageSize)) {
        const auto begin = rows.begin() + std::ptrdiff_t(at);
        const auto end = rows.begin() + std::ptrdiff_t(std::min(rows.size(), at + std::size_t(PageSize)));
        storePage(first / PageSize + long(at) / PageSize,
                  std::vector<Row>(std::make_move_iterator(begin), std::make_move_iterator(end)));
    }
}

KarDataSource::Row KarDataSource::identityOf(const Row& row) const
{
    Row identity;
    for (const QString& field : m_identity) {
        const int column = fieldIndex(field);
        // A missing field, or a row too short for it, puts a null in that identity position.
        identity.push_back(column >= 0 && column < int(row.size()) ? row[std::size_t(column)] : vb::Variant());
    }
    return identity;
}

std::vector<KarDataSource::Row> KarDataSource::readAround(const std::vector<KarRowFinder::Read>& beforeReads,
                                                          const std::vector<KarRowFinder::Read>& fromReads, long before,
                                                          long after, Row row)
{
    std::vector<Row> rows;
    if (before > 0) {
        rows = readSide(beforeReads, before);
        // Rows before come nearest first, so they are reversed into list order.
        std::reverse(rows.begin(), rows.end());
    }
    if (after > 0) {
        // after + 1 because the from side begins with the row itself.
        for (Row& read : readSide(fromReads, after + 1))
            rows.push_back(std::move(read));
    } else {
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::vector<KarDataSource::Row>> KarDataSource::pageAround(const KarRowFinder& finder, long before,
                                                                         long after, const Row& place,
                                                                         const Row& target)
{
    // The identities of the rows in list order; only they are read in order.
    return rowsOf(finder, readAround(finder.keysBefore(place), finder.keysFrom(place), before, after, identityOf(target)));
}

std::optional<std::vector<KarDataSource::Row>> KarDataSource::rowsOf(const KarRowFinder& finder,
                                                                     const std::vector<Row>& identities)
{
    // The rows by their identity, a bounded number of identities a statement. An identity that
    // more than one row has, or that no row has any more, reads nothing here.
    QHash<QString, Row> byIdentity;
    // For example, 600 identities are read as statements of 256, 256 and 88.
    for (std::size_t at = 0; at < identities.size(); at += std::size_t(IdentitiesPerRead)) {
        const std::size_t count = std::min(identities.size() - at, std::size_t(IdentitiesPerRead));
        dao::Parameters wanted;
        for (std::size_t i = at; i < at + count; ++i)
            wanted.insert(wanted.end(), identities[i].begin(), identities[i].end());
        dao::Recordset rs = query(finder.rowsSql(int(count)), wanted);
        for (Row& row : readRows(rs)) {
            const QString text = identityText(identityOf(row));
            if (byIdentity.contains(text)) {
                // The flag turns off pageByKeys until makeFinder or load clears it, so later pages
                // are read by offset.
                m_identityShared = true;
                return std::nullopt;
            }
            byIdentity.insert(text, std::move(row));
        }
    }
    std::vector<Row> rows;
    rows.reserve(identities.size());
    for (const Row& identity : identities) {
        auto it = byIdentity.find(identityText(identity));
        if (it == byIdentity.end())
            return std::nullopt;
        rows.push_back(std::move(*it));
    }
    return rows;
}

long KarDataSource::scanRows(const QList<int>& columns, const QList<vb::Variant>& values)
{
    for (int column : columns)
        if (column < 0 || column >= m_fields.size())
            return -1;
    // Walks rows through value, which reads and caches pages on the way. Values are compared as
    // text, and a null never matches.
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
    // Only that page is forgotten; the count stays, so a removed row still counts until Refresh.
    if (row < 0)
        return;
    const long index = row / PageSize;
    m_pages.remove(index);
    m_lru.remove(index);
}

dao::Recordset KarDataSource::OpenRecordset()
{
    // The whole query, neither paged nor limited, read from the database current at the time of
    // the call.
    return database().OpenRecordset(RecordSource(), dao::RecordsetType::Snapshot, dao::dbReadOnly);
}

} // namespace zz
