// The data source of a list window: its record source (the list query) and the rows it
// yields, read page by page as the grid needs them, so that a list over a million rows opens
// as fast as one over ten; a bounded cache keeps the pages read last. Rows with equal sort
// values stand in the order of the fields that identify a row, so that every page agrees
// with the others. A row is found by those fields from its place (KarRowFinder): the rows
// read on either side of it from there give its place, or a count from the nearer end when
// it stands far from both ends; the searches that read its page read the page next to it
// too when the row stands near that page's edge, so the screen around the row needs no other
// read. A page next to one held is read by key: the nearest rows after the last row of the
// page above it, or before the first row of the page below it, in the list's order, never a
// sort of every row up to it; only a page with no neighbour held (a jump) is a "LIMIT/OFFSET"
// slice of the record source, and so is every page of a list the finder does not read or
// whose identity fields more than one row has.
#pragma once
#include <list>
#include <optional>
#include <vector>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include "app/cardfile/kar_row_finder.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/vb/variant.h"

namespace zz {

class KarDataSource : public QObject {
    Q_OBJECT

public:
    explicit KarDataSource(QObject* parent = nullptr);

    // The database the rows are read from; without one, the current database BaseDb.
    void setDatabase(const dao::Database& db) { m_db = db; }
    dao::Database database() const;

    // Sets the list query: `selectText` is a SELECT with its WHERE clause (no GROUP BY, no
    // ORDER BY), `orderBy` the ORDER BY text without its keywords, `groupBy` the GROUP BY
    // text without its keywords ("" for none). Nothing is read until Refresh.
    void setRecordSource(const QString& selectText, const QString& orderBy, const QString& groupBy = {});
    // The whole list query: selectText + " ORDER BY " + orderBy; the text reports print from.
    QString RecordSource() const;
    // The SELECT with its WHERE clause and its GROUP BY.
    QString selectText() const;
    QString orderBy() const { return m_order; }
    // The fields of the list query that identify a row ("indkon"; "Inddok" and "Numer"): they
    // break ties of the sort order in every page, and findRow looks rows up by them.
    void setRowIdentity(const QStringList& fields);
    QStringList rowIdentity() const { return m_identity; }

    // Reads the record count and the field list of the current record source again and
    // forgets cached rows. Raises the database error when the query does not run.
    void Refresh();
    // Forgets the rows and the count (the list shows nothing until the next Refresh).
    void clear();
    // While set, Refresh learns the fields and the count without reading the first page,
    // for a reload that goes on to find a row (findRow reads that row's page instead); the
    // first page is read when a row of it is asked for.
    void setFirstPageDeferred(bool deferred) { m_firstPageDeferred = deferred; }

    long RecordCount() const { return m_count; }
    int FieldsCount() const { return int(m_fields.size()); }
    QString fieldName(int index) const { return m_fields.value(index); }
    dao::DataType fieldType(int index) const { return m_types.value(index); }
    // The field's index by name (without case); -1 when missing.
    int fieldIndex(const QString& name) const;

    // Value of field `column` in row `row` (0-based); reads the row's page when it is not
    // cached. Empty for a row out of range.
    vb::Variant value(long row, int column);
    // The first row, in list order, whose identity fields hold `values` (in the identity's
    // order); -1 when the list has no such row. The rows read on either side of it from its
    // place give its place (a count from the nearer end when it stands far from both), and
    // the two searches that read its page (which becomes cached) read the next page too when
    // the row stands within NeighbourReach rows of that page's edge; a list query of a form
    // the finder does not read is read page by page instead.
    long findRow(const QList<vb::Variant>& values);
    // The same for the first row whose field `column` equals `key`.
    long findRow(int column, const vb::Variant& key);

    // Forgets the cached rows of the page holding `row`, so that the row is read again from
    // the record source the next time it is asked for (after the row was written).
    void forgetRow(long row);

    // The count of pages the cache holds, and of the pages read by offset since the source
    // was made (tests).
    int cachedPageCount() const { return int(m_pages.size()); }
    int offsetPageReads() const { return m_offsetReads; }
    // The statements the source read its rows, count and places with since the last
    // Refresh, oldest first, the last StatementsKept of them (tests: how each one runs).
    QStringList statementsRead() const { return m_statements; }
    static constexpr int StatementsKept = 64;

    // A snapshot of the whole record source (for callers that walk every row).
    dao::Recordset OpenRecordset();

    static constexpr long PageSize = 256;
    static constexpr int CachedPages = 64;
    // A found row this close to the edge of its page brings the page beyond that edge with
    // it: the rows of a screen of that many lines around it.
    static constexpr long NeighbourReach = 100;
    // The rows read on either side of a found row: its page and the page beyond that edge.
    static constexpr long NearRows = 2 * PageSize;

Q_SIGNALS:
    // After Refresh and clear: the count and the rows changed.
    void reloaded();

private:
    using Row = std::vector<vb::Variant>;
    void load();
    // Opens a snapshot of `sql` with `parameters`, read-only, noting the statement.
    dao::Recordset query(const QString& sql, const dao::Parameters& parameters = {});
    const std::vector<Row>& page(long index);
    void storePage(long index, std::vector<Row> rows);
    // Stores `rows` as the pages from the one that begins at row `first` on.
    void storeRows(long first, std::vector<Row> rows);
    // Page `index` read by key from a neighbour the cache holds; nothing when no neighbour is
    // held or the identity does not lead to one row (the caller reads by offset then).
    std::optional<std::vector<Row>> pageByKeys(long index);
    // The rows around a found row: `before` rows before it, the row (`target`, standing at
    // `place`) and `after` rows after it. Only the identities are read in the list's order
    // and the rows then read by them; nothing when an identity is not one row's.
    std::optional<std::vector<Row>> pageAround(const KarRowFinder& finder, long before, long after, const Row& place,
                                               const Row& target);
    // The rows of `identities`, in their order; nothing when an identity is not one row's.
    std::optional<std::vector<Row>> rowsOf(const KarRowFinder& finder, const std::vector<Row>& identities);
    // The place of the first row whose lookup fields hold `keys` (KarRowFinder::placeSql);
    // nothing when the list has no such row.
    std::optional<Row> placeOf(const KarRowFinder& finder, const dao::Parameters& keys);
    // The place of the row at `place` in the list (which holds rows on both sides of it
    // beyond what a side's read takes), counted from the nearer end.
    long countedPosition(const KarRowFinder& finder, const Row& place);
    // The rows a side's counts count, up to `bound`.
    long countSide(const std::vector<KarRowFinder::Read>& counts, long bound);
    // The first `limit` rows that a finder's reads of one side read, one read after another.
    std::vector<Row> readSide(const std::vector<KarRowFinder::Read>& reads, long limit);
    // The identity fields' values of `row`.
    Row identityOf(const Row& row) const;
    // `before` rows of `beforeReads` (nearest first, put into page order), then `after` + 1
    // rows of `fromReads` (the row and those after it), or `row` alone when nothing follows it.
    std::vector<Row> readAround(const std::vector<KarRowFinder::Read>& beforeReads,
                                const std::vector<KarRowFinder::Read>& fromReads, long before, long after, Row row);
    // The first row whose `lookup` fields hold `values`.
    long findBy(const QStringList& lookup, const QList<vb::Variant>& values);
    // The record source in page order, ready for " LIMIT ? OFFSET ?".
    QString pagedSource() const;
    void makeFinder();
    long scanRows(const QList<int>& columns, const QList<vb::Variant>& values);

    dao::Database m_db;
    QString m_select;
    QString m_order;
    QString m_groupBy;
    QStringList m_identity;
    KarRowFinder m_finder;
    bool m_firstPageDeferred = false;
    bool m_identityShared = false; // rows read showed an identity more than one row has
    int m_offsetReads = 0;
    QStringList m_statements;
    long m_count = 0;
    QStringList m_fields;
    QList<dao::DataType> m_types;
    QHash<long, std::vector<Row>> m_pages;
    std::list<long> m_lru; // most recent first
};

} // namespace zz
