// The data source of a list window: its record source (the list query) and the rows it
// yields, read page by page as the grid needs them, so that a list over a million rows opens
// as fast as one over ten. Pages are "LIMIT/OFFSET" slices of the record source with the
// limits bound as parameters; a bounded cache keeps the pages read last.
#pragma once
#include <list>
#include <vector>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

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

    // Sets the list query: `selectText` is a SELECT with its WHERE clause (no ORDER BY),
    // `orderBy` the ORDER BY text without its keywords. Nothing is read until Refresh.
    void setRecordSource(const QString& selectText, const QString& orderBy);
    // The whole list query: selectText + " ORDER BY " + orderBy; the text reports print from.
    QString RecordSource() const;
    QString selectText() const { return m_select; }
    QString orderBy() const { return m_order; }

    // Reads the record count and the field list of the current record source again and
    // forgets cached rows. Raises the database error when the query does not run.
    void Refresh();
    // Forgets the rows and the count (the list shows nothing until the next Refresh).
    void clear();

    long RecordCount() const { return m_count; }
    int FieldsCount() const { return int(m_fields.size()); }
    QString fieldName(int index) const { return m_fields.value(index); }
    dao::DataType fieldType(int index) const { return m_types.value(index); }
    // The field's index by name (without case); -1 when missing.
    int fieldIndex(const QString& name) const;

    // Value of field `column` in row `row` (0-based); reads the row's page when it is not
    // cached. Empty for a row out of range.
    vb::Variant value(long row, int column);
    // The first row from `from` whose field `column` equals `key`; -1 when none. Reads pages.
    long findRow(int column, const vb::Variant& key, long from = 0);

    // Forgets the cached rows of the page holding `row`, so that the row is read again from
    // the record source the next time it is asked for (after the row was written).
    void forgetRow(long row);

    // A snapshot of the whole record source (for callers that walk every row).
    dao::Recordset OpenRecordset();

    static constexpr long PageSize = 256;
    static constexpr int CachedPages = 64;

Q_SIGNALS:
    // After Refresh and clear: the count and the rows changed.
    void reloaded();

private:
    using Row = std::vector<vb::Variant>;
    void load();
    const std::vector<Row>& page(long index);

    dao::Database m_db;
    QString m_select;
    QString m_order;
    long m_count = 0;
    QStringList m_fields;
    QList<dao::DataType> m_types;
    QHash<long, std::vector<Row>> m_pages;
    std::list<long> m_lru; // most recent first
};

} // namespace zz
