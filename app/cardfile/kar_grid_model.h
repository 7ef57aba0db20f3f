// The table model behind a list window's grid: columns of the data source with their
// captions and number formats, rows read from the data source only when the view paints
// them, and the rows the user marked. "All rows" is one state, so marking a million rows
// costs nothing.
#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QStringList>

#include "platform/vb/variant.h"

namespace zz {

class KarDataSource;

class KarGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit KarGridModel(KarDataSource* source, QObject* parent = nullptr);

    KarDataSource* dataSource() const { return m_source; }

    // Captions and number formats of the columns in field order; a column without a caption
    // shows the field's name.
    void setCaptions(const QStringList& captions) { m_captions = captions; }
    void setNumberFormats(const QStringList& formats) { m_formats = formats; }
    QString caption(int column) const;
    QString numberFormat(int column) const { return m_formats.value(column); }
    // The value of a cell (CellValue) and its text as the grid shows it.
    vb::Variant cellValue(int row, int column) const;
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Marked rows ("selection bookmarks").
    void markAll();
    void markRow(int row);
    void clearMarks();
    bool isMarked(int row) const;
    bool allMarked() const { return m_allMarked; }
    // The number of marked rows.
    long markedCount() const;
    // The marked rows in the order they were marked (all rows in list order after markAll).
    QList<int> markedRows() const;

private:
    void sourceReloaded();

    KarDataSource* m_source;
    QStringList m_captions;
    QStringList m_formats;
    bool m_allMarked = false;
    QList<int> m_marked;
    QSet<int> m_markedSet;
};

} // namespace zz
