// The table model behind a list window's grid: columns of the data source with their
// captions and number formats, rows read from the data source only when the view paints
// them, and the rows the user marked. "All rows" is one state, so marking a million rows
// costs nothing. A list may open some columns to editing in place: the list checks a typed
// value before it is accepted and writes it after, then the row is read again.
#pragma once
#include <functional>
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

    // ---- editing in place (no column is editable unless the list opts in) ----
    // What the list does with a value typed into an editable cell: `check` decides before
    // the value is accepted (false: the cell keeps its old value, nothing is written);
    // `write` stores the accepted value (false: nothing more happens). After a write the row
    // is read again from the data source. Both get the row, the column and the typed text
    // and report their own errors.
    struct CellEdit {
        std::function<bool(int row, int column, const QString& text)> check;
        std::function<bool(int row, int column, const QString& text)> write;
    };
    void setEditableColumns(const QList<int>& columns, CellEdit edit);
    QList<int> editableColumns() const { return m_editable; }
    // Locked, the editable columns take no input (a user who may only read).
    void setColumnsLocked(bool locked) { m_locked = locked; }
    bool columnsLocked() const { return m_locked; }
    // Whether a value may be typed into `column` now: editable and not locked.
    bool isCellEditable(int column) const { return !m_locked && m_editable.contains(column); }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The edit role runs the list's check, then its write, then reads the row again; true
    // when the value was written. Errors escaping the list's handlers are swallowed: the
    // grid shows no message of its own.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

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
    QList<int> m_editable;
    CellEdit m_edit;
    bool m_locked = false;
    bool m_allMarked = false;
    QList<int> m_marked;
    QSet<int> m_markedSet;
};

} // namespace zz
