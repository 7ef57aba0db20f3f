// The flex grid over QTableWidget. The fixed row and column stay cells of the table but are
// hidden from it and painted by the table's two header bands (and its corner), which Qt
// keeps in place while the data scrolls; the user's keys and clicks therefore never reach
// them. The current cell is tracked in Row/Col, which only the view's currentChanged
// updates, so moves by code and by the user raise the same events.
#include "platform/ui/flex_grid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include "platform/ui/twips.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

namespace ui {
namespace {

// Used as the source of every vb::VbError that fail throws.
const QString kSource = QStringLiteral("MSFlexGrid");
// The item data holding a cell's own alignment code.
constexpr int kCellAlignmentRole = Qt::UserRole + 1;

// Marked noreturn, so the range checks that call it need no return after the call.
[[noreturn]] void fail(long number, const char* text)
{
    throw vb::VbError(number, kSource, QString::fromLatin1(text));
}

// Code 9 is tested before the range check, so it is never reset to 1. It right-aligns text that
// vb::parseNumber accepts and left-aligns anything else. Codes 0-8 pick the horizontal part by
// code / 3 and the vertical part by code % 3. For example, 7 gives horizontal[2] | vertical[1],
// which is AlignRight | AlignVCenter. Codes below 0 or above 9 draw as code 1: left, centred
// vertically.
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

// Draws the data cells with their column's alignment.
class FlexDelegate : public QStyledItemDelegate {
public:
    // The delegate is parented to the grid, so it is deleted with it.
    explicit FlexDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Every data cell is drawn with the alignment that FlexGrid::cellAlignment resolves, so a
        // cell's own code wins over its column's.
        option->displayAlignment = m_grid->cellAlignment(index.row(), index.column());
        // Cells take the grid's background; the viewport's shows beyond the last cells.
        const QBrush cells = m_grid->palette().base();
        // The background is overridden only when the item has no BackgroundRole of its own and the
        // grid's Base differs from the viewport's.
        if (!index.data(Qt::BackgroundRole).isValid() && cells != m_grid->viewport()->palette().base())
            option->backgroundBrush = cells;
    }

private:
    FlexGrid* m_grid;
};

// Paints one header section with a text of the grid.
void paintCaption(QPainter* painter, const QWidget* widget, const QRect& rect, const QString& text,
                  Qt::Orientation orientation)
{
    // initFrom copies the widget's state and palette. The enabled state is then taken from the
    // parent grid, so the switched-off corner button does not draw its caption as disabled.
    QStyleOptionHeader option;
    option.initFrom(widget);
    // The corner button is switched off (it would select everything); its caption is not.
    if (widget->parentWidget() && widget->parentWidget()->isEnabled()) {
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Active);
    }
    option.rect = rect;
    option.orientation = orientation;
    option.text = text;
    // Captions are always left-aligned and centred vertically, the same alignment cellAlignment
    // gives fixed cells.
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::Middle;
    widget->style()->drawControl(QStyle::CE_Header, &option, painter, widget);
}

// A header band showing row 0 (horizontal) or column 0 (vertical) of the grid.
class FixedBand : public QHeaderView {
public:
    // Sections can't be clicked, moved, highlighted or resized. A click on a caption therefore
    // never selects or moves the current cell.
    FixedBand(Qt::Orientation orientation, FlexGrid* grid) : QHeaderView(orientation, grid), m_grid(grid)
    {
        setSectionsClickable(false);
        setSectionsMovable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Fixed);
    }
    // The band's thickness in pixels: the height of row 0 for the horizontal band, the width of
    // column 0 for the vertical one. Only updateBands sets it.
    int bandSize = 0;

    // Only the thickness is replaced; the length comes from QHeaderView.
    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        if (orientation() == Qt::Horizontal)
            s.setHeight(bandSize);
        else
            s.setWidth(bandSize);
        return s;
    }

protected:
    // The horizontal band shows row 0 of each column, and the vertical band shows column 0 of each
    // row. A cell with no item draws an empty caption.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        const bool horizontal = orientation() == Qt::Horizontal;
        const int row = horizontal ? 0 : logicalIndex;
        const int col = horizontal ? logicalIndex : 0;
        const QTableWidgetItem* item = m_grid->item(row, col);
        paintCaption(painter, this, rect, item ? item->text() : QString(), orientation());
    }

private:
    FlexGrid* m_grid;
};

// The cast relies on both headers being the FixedBand objects installed by the constructor.
FixedBand* band(QHeaderView* header)
{
    return static_cast<FixedBand*>(header);
}

// The per-item scroll value that brings `logicalIndex` to the top (left): the number of
// shown sections before it.
int scrollValueOf(const QHeaderView* header, int logicalIndex)
{
    // The count skips hidden sections. With row 0 hidden, row 10 sits at visual index 10 but has
    // only rows 1-9 shown before it, which gives a value of 9.
    const int visual = header->visualIndex(logicalIndex);
    int value = 0;
    for (int v = 0; v < visual; ++v)
        if (!header->isSectionHidden(header->logicalIndex(v)))
            ++value;
    return value;
}

} // namespace

// Both bands are installed before their default section sizes are read as the starting band
// thickness. m_alignment is filled for the 2 columns created here. setCurrentCell then goes
// through currentChanged, and since m_row is still -1, only EnterCell is raised.
FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    setHorizontalHeader(new FixedBand(Qt::Horizontal, this));
    setVerticalHeader(new FixedBand(Qt::Vertical, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setItemDelegate(new FlexDelegate(this));
    setCornerButtonEnabled(false);
    // The corner button is found as a QAbstractButton child of the table. This grid filters its
    // events so that it paints the text of cell 0,0.
    if (auto* corner = findChild<QAbstractButton*>())
        corner->installEventFilter(this);
    // Any change of either scroll bar raises Scroll, including changes made by setTopRow and
    // setLeftCol.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT Scroll(); });
    m_fixedRowHeight = verticalHeader()->defaultSectionSize();
    m_fixedColWidth = horizontalHeader()->defaultSectionSize();
    setRowCount(2);
    setColumnCount(2);
    m_alignment.fill(9, 2);
    applyFixed();
    setCurrentCell(1, 1);
}

FlexGrid::~FlexGrid() = default;

// While fixed, row 0 is hidden from the table and shown by the horizontal band. Column 0 is also
// hidden when its width was set to 0, and its band is hidden with it. The count checks guard grids
// with no rows or columns.
void FlexGrid::applyFixed()
{
    if (rowCount() > 0)
        setRowHidden(0, m_fixedRows > 0);
    if (columnCount() > 0)
        setColumnHidden(0, m_fixedCols > 0 || m_fixedColHidden);
    horizontalHeader()->setVisible(m_fixedRows > 0);
    verticalHeader()->setVisible(m_fixedCols > 0 && !m_fixedColHidden);
    updateBands();
}

// updateGeometry makes the layout ask the bands' sizeHint again. Updating each viewport repaints
// the captions, and updateGeometries makes the table recompute its viewport margins for the new
// thickness.
void FlexGrid::updateBands()
{
    band(horizontalHeader())->bandSize = m_fixedRowHeight;
    band(verticalHeader())->bandSize = m_fixedColWidth;
    horizontalHeader()->updateGeometry();
    verticalHeader()->updateGeometry();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    updateGeometries();
}

// Returning true after painting cell 0,0's caption keeps the button from painting itself over it.
// All other events pass to QTableWidget.
bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    if (corner && event->type() == QEvent::Paint) {
        QPainter painter(corner);
        const QTableWidgetItem* it = item(0, 0);
        paintCaption(&painter, corner, corner->rect(), it ? it->text() : QString(), Qt::Horizontal);
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

// The check runs before the resize, so a failing call leaves the grid unchanged. New rows take the
// vertical header's default section size, which setRowHeightMin may have set.
void FlexGrid::setRows(int rows)
{
    if (rows < m_fixedRows)
        fail(30015, "Cannot remove fixed rows");
    setRowCount(rows);
    applyFixed();
}

// m_alignment follows the column count. Added columns start at general (9); for example, going
// from 2 to 3 columns appends one 9. Shrinking drops the codes of the removed columns.
void FlexGrid::setCols(int cols)
{
    if (cols < m_fixedCols)
        fail(30016, "Cannot remove fixed columns");
    const int before = columnCount();
    setColumnCount(cols);
    m_alignment.resize(cols);
    for (int c = before; c < cols; ++c)
        m_alignment[c] = 9;
    applyFixed();
}

// Only 0 or 1 is allowed, and at least one row must stay unfixed: a grid of 1 row rejects
// FixedRows 1.
void FlexGrid::setFixedRows(int rows)
{
    if (rows < 0 || rows > 1 || rows >= rowCount())
        fail(30013, "Invalid FixedRows value");
    m_fixedRows = rows;
    applyFixed();
}

void FlexGrid::setFixedCols(int cols)
{
    if (cols < 0 || cols > 1 || cols >= columnCount())
        fail(30014, "Invalid FixedCols value");
    m_fixedCols = cols;
    applyFixed();
}

// The column stays, clamped into range; an m_col of -1, meaning no current cell, becomes 0. Events
// come only from currentChanged, so a move to the same cell raises none.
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

// rowAt(0) is the row at the top of the viewport, and row 0 is hidden while fixed. When no row is
// there, the first non-fixed row, clamped to the last row, is returned instead.
int FlexGrid::TopRow() const
{
    const int row = rowAt(0);
    return row >= 0 ? row : qMin(m_fixedRows, rowCount() - 1);
}

void FlexGrid::setTopRow(int row)
{
    if (row < 0 || row >= rowCount())
        fail(30009, "Invalid Row value");
    // The scroll bar works in shown sections, so hidden rows are not counted; see scrollValueOf.
    verticalScrollBar()->setValue(scrollValueOf(verticalHeader(), row));
}

int FlexGrid::LeftCol() const
{
    const int col = columnAt(0);
    return col >= 0 ? col : qMin(m_fixedCols, columnCount() - 1);
}

void FlexGrid::setLeftCol(int col)
{
    if (col < 0 || col >= columnCount())
        fail(30010, "Invalid Col value");
    horizontalScrollBar()->setValue(scrollValueOf(horizontalHeader(), col));
}

void FlexGrid::checkCell(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        fail(381, "Subscript out of range");
}

// A missing item is created and handed to the table with setItem. The const readers use item()
// instead, so reading never creates items.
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

// A fixed cell's text is painted by a band or the corner button, not by the viewport, so those are
// repainted explicitly.
void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    cell(row, col)->setText(text);
    if (isFixedCell(row, col)) {
        horizontalHeader()->viewport()->update();
        verticalHeader()->viewport()->update();
        if (auto* corner = findChild<QAbstractButton*>())
            corner->update();
    }
}

QString FlexGrid::Text() const
{
    return TextMatrix(m_row, m_col);
}

void FlexGrid::setText(const QString& text)
{
    setTextMatrix(m_row, m_col, text);
}

// Column 0, while fixed, is hidden from the table, so its width comes from the band. Any hidden
// column reports 0. Pixels are converted to twips.
int FlexGrid::ColWidth(int col) const
{
    checkCell(0, col);
    if (col == 0 && m_fixedCols > 0)
        return m_fixedColHidden ? 0 : pixelsToTwipsX(m_fixedColWidth);
    return isColumnHidden(col) ? 0 : pixelsToTwipsX(columnWidth(col));
}

// For column 0, a width of 0 hides the column and its band. A positive width becomes the band
// width, and it becomes the table column's width too when the column is not fixed. For other
// columns, 0 hides the column and keeps its old width for when it is shown again. A negative width
// shows a column without changing its width.
void FlexGrid::setColWidth(int col, int twips)
{
    checkCell(0, col);
    if (col == 0) {
        m_fixedColHidden = twips == 0;
        if (twips > 0)
            m_fixedColWidth = twipsToPixelsX(twips);
        if (twips > 0 && m_fixedCols == 0)
            setColumnWidth(0, m_fixedColWidth);
        applyFixed();
        return;
    }
    setColumnHidden(col, twips == 0);
    if (twips > 0)
        setColumnWidth(col, twipsToPixelsX(twips));
}

// Row 0, while fixed, is hidden, so its height is the horizontal band's thickness.
int FlexGrid::RowHeight(int row) const
{
    checkCell(row, 0);
    if (row == 0 && m_fixedRows > 0)
        return pixelsToTwipsY(m_fixedRowHeight);
    return pixelsToTwipsY(rowHeight(row));
}

// Row 0 always sets the band thickness. The table row is sized too only when row 0 is not fixed.
void FlexGrid::setRowHeightTwips(int row, int twips)
{
    checkCell(row, 0);
    const int pixels = twipsToPixelsY(twips);
    if (row == 0) {
        m_fixedRowHeight = pixels;
        updateBands();
        if (m_fixedRows > 0)
            return;
    }
    QTableWidget::setRowHeight(row, pixels);
}

int FlexGrid::ColAlignment(int col) const
{
    checkCell(0, col);
    return m_alignment.value(col, 9);
}

// The delegate reads the alignment at paint time, so a repaint of the viewport is enough.
void FlexGrid::setColAlignment(int col, int alignment)
{
    checkCell(0, col);
    m_alignment[col] = alignment;
    viewport()->update();
}

// Negative values count as 0, and the pixel height is at least 1. The value becomes the minimum
// and default section size, so rows added later get it. Every existing row and the fixed band are
// then set to it. For example, 315 twips followed by setRows(4) gives all 4 rows about 315.
void FlexGrid::setRowHeightMin(int twips)
{
    m_rowHeightMin = qMax(0, twips);
    const int pixels = qMax(1, twipsToPixelsY(m_rowHeightMin));
    verticalHeader()->setMinimumSectionSize(pixels);
    verticalHeader()->setDefaultSectionSize(pixels);
    for (int r = 0; r < rowCount(); ++r)
        QTableWidget::setRowHeight(r, pixels);
    m_fixedRowHeight = pixels;
    updateBands();
}

// -1 both when the cell has no item and when its item carries no code of its own.
int FlexGrid::CellAlignment() const
{
    checkCell(m_row, m_col);
    const QTableWidgetItem* it = item(m_row, m_col);
    const QVariant code = it ? it->data(kCellAlignmentRole) : QVariant();
    return code.isValid() ? code.toInt() : -1;
}

// A negative code clears the cell's own code, so the cell follows its column again. A non-negative
// code creates the item if there is none.
void FlexGrid::setCellAlignment(int alignment)
{
    checkCell(m_row, m_col);
    cell(m_row, m_col)->setData(kCellAlignmentRole, alignment < 0 ? QVariant() : QVariant(alignment));
    viewport()->update();
}

// Fixed cells always return left and vertically centred. A data cell uses its own code, then its
// column's, then 9. For example, cell 2,2 with its own code 1 in a column of 7 gives 1/3 = 0
// (left) and 1%3 = 1 (VCenter).
Qt::Alignment FlexGrid::cellAlignment(int row, int col) const
{
    if (isFixedCell(row, col))
        return Qt::AlignLeft | Qt::AlignVCenter;
    const QTableWidgetItem* it = item(row, col);
    const QVariant own = it ? it->data(kCellAlignmentRole) : QVariant();
    const int code = own.isValid() ? own.toInt() : m_alignment.value(col, 9);
    return alignmentOf(code, it ? it->text() : QString());
}

// The base is called first, then the new cell is compared with Row/Col, so a move to the same cell
// raises nothing. LeaveCell is emitted before m_row and m_col change, so its handlers still read
// the old cell. It is skipped when there was no current cell, and EnterCell is skipped when the
// new index is invalid.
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

} // namespace ui
