// The flex grid over QTableWidget: the current cell is tracked in Row/Col, which only the
// view's currentChanged updates, so moves by code and by the user raise the same events.
#include "platform/ui/flex_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/ui/twips.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

namespace ui {
namespace {

const QString kSource = QStringLiteral("MSFlexGrid");

[[noreturn]] void fail(long number, const char* text)
{
    throw vb::VbError(number, kSource, QString::fromLatin1(text));
}

Qt::Alignment alignmentOf(int code, const QString& text)
{
    if (code == 9) {
        double value = 0;
        return Qt::AlignVCenter | (vb::parseNumber(text, &value) ? Qt::AlignRight : Qt::AlignLeft);
    }
    if (code < 0 || code > 8)
        code = 1;
    static const Qt::Alignment horizontal[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

// Draws fixed cells on the button face and data cells with their column's alignment.
class FlexDelegate : public QStyledItemDelegate {
public:
    explicit FlexDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = m_grid->cellAlignment(index.row(), index.column());
        if (m_grid->isFixedCell(index.row(), index.column())) {
            option->backgroundBrush = m_grid->palette().button();
            option->palette.setColor(QPalette::Text, m_grid->palette().color(QPalette::ButtonText));
            option->state &= ~QStyle::State_Selected;
        }
    }

private:
    FlexGrid* m_grid;
};

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setItemDelegate(new FlexDelegate(this));
    setRowCount(2);
    setColumnCount(2);
    m_alignment.fill(9, 2);
    setCurrentCell(1, 1);
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::setRows(int rows)
{
    if (rows < m_fixedRows)
        fail(30015, "Cannot remove fixed rows");
    setRowCount(rows);
}

void FlexGrid::setCols(int cols)
{
    if (cols < m_fixedCols)
        fail(30016, "Cannot remove fixed columns");
    const int before = columnCount();
    setColumnCount(cols);
    m_alignment.resize(cols);
    for (int c = before; c < cols; ++c)
        m_alignment[c] = 9;
}

void FlexGrid::setFixedRows(int rows)
{
    if (rows < 0 || rows >= rowCount())
        fail(30013, "Invalid FixedRows value");
    m_fixedRows = rows;
    viewport()->update();
}

void FlexGrid::setFixedCols(int cols)
{
    if (cols < 0 || cols >= columnCount())
        fail(30014, "Invalid FixedCols value");
    m_fixedCols = cols;
    viewport()->update();
}

void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= rowCount())
        fail(30009, "Invalid Row value");
    setCurrentCell(row, qBound(0, m_col, columnCount() - 1));
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= columnCount())
        fail(30010, "Invalid Col value");
    setCurrentCell(qBound(0, m_row, rowCount() - 1), col);
}

void FlexGrid::checkCell(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        fail(381, "Subscript out of range");
}

QTableWidgetItem* FlexGrid::cell(int row, int col)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    return it;
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    cell(row, col)->setText(text);
}

QString FlexGrid::Text() const
{
    return TextMatrix(m_row, m_col);
}

void FlexGrid::setText(const QString& text)
{
    setTextMatrix(m_row, m_col, text);
}

int FlexGrid::ColWidth(int col) const
{
    checkCell(0, col);
    return isColumnHidden(col) ? 0 : pixelsToTwipsX(columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCell(0, col);
    if (twips == 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    setColumnWidth(col, twipsToPixelsX(twips));
}

int FlexGrid::ColAlignment(int col) const
{
    checkCell(0, col);
    return m_alignment.value(col, 9);
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    checkCell(0, col);
    m_alignment[col] = alignment;
    viewport()->update();
}

Qt::Alignment FlexGrid::cellAlignment(int row, int col) const
{
    if (isFixedCell(row, col))
        return Qt::AlignLeft | Qt::AlignVCenter;
    const QTableWidgetItem* it = item(row, col);
    return alignmentOf(m_alignment.value(col, 9), it ? it->text() : QString());
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    const int row = current.isValid() ? current.row() : -1;
    const int col = current.isValid() ? current.column() : -1;
    if (row == m_row && col == m_col)
        return;
    if (m_row >= 0 && m_col >= 0)
        Q_EMIT LeaveCell();
    m_row = row;
    m_col = col;
    if (m_row >= 0 && m_col >= 0)
        Q_EMIT EnterCell();
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    if (!next.isValid() || !isFixedCell(next.row(), next.column()))
        return next;
    // The user does not walk into the captions; stay at the edge of the data cells.
    const int row = qMax(next.row(), qMin(m_fixedRows, rowCount() - 1));
    const int col = qMax(next.column(), qMin(m_fixedCols, columnCount() - 1));
    return model()->index(row, col);
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && isFixedCell(index.row(), index.column())) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && isFixedCell(index.row(), index.column())) {
        event->accept();
        return;
    }
    QTableWidget::mouseMoveEvent(event);
}

} // namespace ui
