/*
 * Shows a KarDataSource through a KarGridModel as a read-only table with single-row selection,
 * turning clicks and scrolling into the grid's own signals and row terms. Both scroll modes step
 * by whole items, so the vertical scroll bar's value is the first visible row and the horizontal
 * one's is the leftmost column. A click on a column header extends or resets a remembered column
 * range and emits headClick. A left click with Shift, Ctrl or Alt emits markPressed with its
 * height instead of changing the selection.
 */
#include "app/cardfile/kar_grid.h"

#include <algorithm>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid_model.h"

namespace zz {

KarGrid::KarGrid(KarDataSource* source, QWidget* parent)
    : QTableView(parent), m_source(source), m_model(new KarGridModel(source, this))
{
    setObjectName(QStringLiteral("grid"));
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // Per-item scrolling is what lets firstVisibleRow, setFirstVisibleRow and LeftCol read and
    // write the scroll bars as row and column indexes.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setFixedWidth(16);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &KarGrid::headerPressed);
    // A reload lays the columns out afresh; each then starts wide enough for its caption
    // (remembered widths are applied after the reload).
    connect(m_model, &QAbstractItemModel::modelReset, this, &KarGrid::fitColumnsToCaptions);
}

void KarGrid::fitColumnsToCaptions()
{
    QHeaderView* header = horizontalHeader();
    for (int i = 0; i < header->count(); ++i)
        header->resizeSection(i, std::max(header->sectionSize(i), header->sectionSizeHint(i)));
}

void KarGrid::headerPressed(int column)
{
    const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    // Shift only widens a range that already exists (m_selStart >= 0). For example, with columns
    // 2..3 chosen, a Shift-click on 5 gives 2..5 and one on 1 gives 1..3.
    if (shift && m_selStart >= 0) {
        m_selStart = std::min(m_selStart, column);
        m_selEnd = std::max(m_selEnd, column);
    } else {
        m_selStart = m_selEnd = column;
    }
    Q_EMIT headClick(column);
}

void KarGrid::setEditableColumns(const QList<int>& columns, std::function<bool(int, int, const QString&)> check,
                                  std::function<bool(int, int, const QString&)> write)
{
    m_model->setEditableColumns(columns, KarGridModel::CellEdit{std::move(check), std::move(write)});
    // An empty column list turns editing off again.
    setEditTriggers(columns.isEmpty() ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                            | QAbstractItemView::DoubleClicked);
}

void KarGrid::setColumnsLocked(bool locked)
{
    m_model->setColumnsLocked(locked);
}

int KarGrid::columnsCount() const
{
    return m_model->columnCount();
}

QString KarGrid::columnCaption(int column) const
{
    return m_model->caption(column);
}

vb::Variant KarGrid::cellValue(int row, int column) const
{
    return m_model->cellValue(row, column);
}

int KarGrid::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void KarGrid::setCurrentRow(int row)
{
    // A row outside the model is ignored without a signal.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Asking for the current row again changes no index, so currentChanged would not fire;
    // currentRowSetAgain lets listeners react anyway.
    if (row == currentRow()) {
        Q_EMIT currentRowSetAgain();
        return;
    }
    // Keeps the current column, or else starts at the leftmost visible one.
    const int column = std::max(0, currentIndex().isValid() ? currentIndex().column() : LeftCol());
    setCurrentIndex(m_model->index(row, column));
}

int KarGrid::firstVisibleRow() const
{
    return m_model->rowCount() > 0 ? verticalScrollBar()->value() : -1;
}

void KarGrid::setFirstVisibleRow(int row)
{
    verticalScrollBar()->setValue(std::max(0, row));
}

int KarGrid::currentScreenLine() const
{
    const int row = currentRow();
    return row < 0 ? 0 : row - firstVisibleRow();
}

void KarGrid::putCurrentRowOnScreenLine(int line)
{
    const int row = currentRow();
    if (row < 0)
        return;
    setFirstVisibleRow(row - std::max(0, line));
}

int KarGrid::rowAtY(int y) const
{
    return rowAt(y);
}

int KarGrid::visibleRowsCount() const
{
    return m_model->rowCount();
}

int KarGrid::LeftCol() const
{
    return m_model->columnCount() > 0 ? horizontalScrollBar()->value() : 0;
}

void KarGrid::setLeftCol(int column)
{
    horizontalScrollBar()->setValue(std::max(0, column));
}

void KarGrid::mousePressEvent(QMouseEvent* event)
{
    // These clicks never reach QTableView, so the current row and the selection stay as they were.
    if (event->button() == Qt::LeftButton
        && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        Q_EMIT markPressed(int(event->position().y()));
        return;
    }
    QTableView::mousePressEvent(event);
}

void KarGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        Q_EMIT rightButtonReleased(event->position().toPoint());
}

} // namespace zz
