/*
 * Serves a KarDataSource to a view as a flat table. Counts, cell values and texts are read from
 * the source on each request, and captions and number formats come from lists the owner sets.
 * Marks use three members: m_allMarked stands for every row; otherwise m_marked keeps the marking
 * order and m_markedSet answers lookups. Each mark change emits dataChanged, so marked rows
 * repaint in the highlight colours. A reload of the source resets the model and drops all marks.
 * An edit runs flags, then setData, then the list's check and write, then a re-read and repaint of
 * the row.
 */
#include "app/cardfile/kar_grid_model.h"

#include <QApplication>
#include <QPalette>

#include "app/cardfile/kar_data_source.h"
#include "platform/vb/format.h"

namespace zz {

KarGridModel::KarGridModel(KarDataSource* source, QObject* parent) : QAbstractTableModel(parent), m_source(source)
{
    connect(m_source, &KarDataSource::reloaded, this, &KarGridModel::sourceReloaded);
}

void KarGridModel::sourceReloaded()
{
    // After a reload, old row numbers would point at other records, so the marks are cleared
    // inside the reset, before any view asks again.
    beginResetModel();
    m_allMarked = false;
    m_marked.clear();
    m_markedSet.clear();
    endResetModel();
}

QString KarGridModel::caption(int column) const
{
    // QStringList::value gives an empty string past the end. A captions list shorter than the
    // fields, or an empty caption, therefore falls back to the field name.
    const QString c = m_captions.value(column);
    return c.isEmpty() ? m_source->fieldName(column) : c;
}

vb::Variant KarGridModel::cellValue(int row, int column) const
{
    return m_source->value(row, column);
}

QString KarGridModel::cellText(int row, int column) const
{
    const vb::Variant v = cellValue(row, column);
    // Null and Empty show as a blank cell, and no format is tried on them.
    if (v.isNull() || v.type() == vb::VarType::Empty)
        return {};
    const QString format = numberFormat(column);
    // If formatting throws, the cell shows the plain text of the value instead, so one odd value
    // does not blank the cell.
    try {
        return format.isEmpty() ? v.toString() : vb::formatText(v, format);
    } catch (...) {
        return v.toString();
    }
}

int KarGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_source->RecordCount());
}

int KarGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_source->FieldsCount();
}

QVariant KarGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // Anything the data source throws while a cell is painted leaves that cell empty.
        try {
            return cellText(index.row(), index.column());
        } catch (...) {
            return {};
        }
    case Qt::EditRole:
        // The value as typed back, without the display format's grouping.
        try {
            const vb::Variant v = cellValue(index.row(), index.column());
            // No number format is applied here. Where the display shows 14 as 14,00, this role
            // gives 14.
            return v.isNull() || v.type() == vb::VarType::Empty ? QString() : v.toString();
        } catch (...) {
            return QString();
        }
    case Qt::BackgroundRole:
        // Marked rows take the palette's highlight brushes. For any other row, both colour roles
        // are left to the view's defaults.
        if (isMarked(index.row()))
            return QApplication::palette().brush(QPalette::Highlight);
        return {};
    case Qt::ForegroundRole:
        if (isMarked(index.row()))
            return QApplication::palette().brush(QPalette::HighlightedText);
        return {};
    default:
        return {};
    }
}

void KarGridModel::setEditableColumns(const QList<int>& columns, CellEdit edit)
{
    m_editable = columns;
    m_edit = std::move(edit);
}

Qt::ItemFlags KarGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the column decides, so every row of an opened column is editable. Locking removes the
    // flag but keeps the list of columns.
    if (index.isValid() && isCellEditable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool KarGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !isCellEditable(index.column()))
        return false;
    const int row = index.row();
    const QString text = value.toString();
    bool written = false;
    try {
        // A missing check accepts any text, and a missing write counts as written. A refused check
        // returns before write runs. An exception from either one ends as false, the same as a
        // refusal.
        if (m_edit.check && !m_edit.check(row, index.column(), text))
            return false;
        written = !m_edit.write || m_edit.write(row, index.column(), text);
    } catch (...) {
        written = false;
    }
    if (!written)
        return false;
    // The source forgets its copy of the row, so the repaint triggered by dataChanged reads what
    // the write stored. All columns of the row are repainted.
    m_source->forgetRow(row);
    Q_EMIT dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
    return true;
}

QVariant KarGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return caption(section);
    return {};
}

void KarGridModel::markAll()
{
    // One flag replaces the per-row lists. Marking every row costs the same for ten rows or a
    // million.
    m_allMarked = true;
    m_marked.clear();
    m_markedSet.clear();
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void KarGridModel::markRow(int row)
{
    // Rows out of range, and rows already marked, are ignored, so m_marked never holds a
    // duplicate. After markAll, every row in range counts as marked, so nothing is added.
    if (row < 0 || row >= rowCount() || isMarked(row))
        return;
    m_marked << row;
    m_markedSet.insert(row);
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void KarGridModel::clearMarks()
{
    m_allMarked = false;
    m_marked.clear();
    m_markedSet.clear();
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool KarGridModel::isMarked(int row) const
{
    // With all rows marked, any row from 0 to rowCount()-1 answers true. Otherwise only the rows
    // in the set do.
    return m_allMarked ? row >= 0 && row < rowCount() : m_markedSet.contains(row);
}

long KarGridModel::markedCount() const
{
    // After markAll the count is the source's record count, and no list is built.
    return m_allMarked ? m_source->RecordCount() : long(m_marked.size());
}

QList<int> KarGridModel::markedRows() const
{
    // The full list of rows is built only when asked for. With 3 rows after markAll, it returns 0,
    // 1, 2.
    if (!m_allMarked)
        return m_marked;
    QList<int> all;
    all.reserve(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        all << r;
    return all;
}

} // namespace zz
