/*
 * Keeps a one-row totals grid lined up under a card file's grid. SumBar owns the sum grid, whose
 * column 0 sits under the record selectors and whose column i+1 sits under grid column i.
 * followGrid and the event filter lay it out again whenever the grid's cells move or change width.
 * GridSumActivate sets up columns, colour and scroll policies, and GridSumHight picks the bar
 * height from whether all visible columns fit. GridSumResize and GridSumScroll keep widths and the
 * first column in step, and GridSumExecute fills the row from a query.
 */
#include "app/cardfile/sum_bar.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableWidget>

#include "app/database/base_connection.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/shell/back_color.h"
#include "app/shell/error_show.h"
#include "platform/vb/format.h"

namespace zz {

namespace {

// Integer division by 15; for example, 270 twips give 18 pixels and 30 twips give 2.
int twipsToPixels(int twips)
{
    return twips / 15;
}

// Returns the grid's scroll bars to as-needed, undoing GridSumActivate, which hands horizontal
// scrolling over to the sum grid.
void hideBar(KarGrid& grid, SumBar& bar)
{
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    bar.hide();
}

int visibleWidth(KarGrid& grid, int col)
{
    return grid.isColumnHidden(col) ? 0 : grid.columnWidth(col);
}

// The first visible column of the sum grid (column 0 under the record selectors).
int sumLeftCol(QTableWidget* sum)
{
    return sum->horizontalScrollBar()->value();
}

void setSumLeftCol(QTableWidget* sum, int col)
{
    sum->horizontalScrollBar()->setValue(std::max(0, col));
}

// The bar's height: the design's `twips`, but never less than the sum row needs (and, with
// `scrollBar`, the sum grid's own horizontal scroll bar under the row), so that the totals
// are never hidden under the scroll bar whatever the font.
int sumBarHeight(SumBar& bar, int twips, bool scrollBar)
{
    QTableWidget* sum = bar.sumGrid();
    // The row is at least the font's height plus 4 pixels, and the first row is grown to that
    // height but never shrunk.
    const int row = std::max(sum->rowHeight(0), sum->fontMetrics().height() + 4);
    if (sum->rowCount() > 0 && sum->rowHeight(0) < row)
        sum->setRowHeight(0, row);
    // For example, with a 2-pixel margin, 1-pixel frames and a 20-pixel row, 24 pixels are needed
    // before any scroll bar, so the low design height of 17 pixels gives way to 24.
    int needed = twipsToPixels(30) + 2 * sum->frameWidth() + row;
    if (scrollBar)
        needed += sum->horizontalScrollBar()->sizeHint().height();
    return std::max(twipsToPixels(twips), needed);
}

QColor sumBackground()
{
    const QString setting = KolorTla().trimmed();
    if (setting == QLatin1String("1"))
        return QPalette().color(QPalette::Base);
    return colorFromReference(setting, QPalette());
}

} // namespace

SumBar::SumBar(QWidget* parent) : QWidget(parent), m_sum(new QTableWidget(1, 1, this))
{
    setObjectName(QStringLiteral("picSuma"));
    m_sum->setObjectName(QStringLiteral("gridSuma"));
    m_sum->horizontalHeader()->hide();
    // A hidden grid column has a sum column of width 0, and the record selectors may be
    // narrower than the header's usual smallest section.
    m_sum->horizontalHeader()->setMinimumSectionSize(0);
    m_sum->verticalHeader()->hide();
    m_sum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sum->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_sum->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sum->setFocusPolicy(Qt::NoFocus);
    // Starts at the low height of 17 pixels and hidden; GridSumActivate shows it.
    setFixedHeight(twipsToPixels(SumBarLowTwips));
    hide();
}

void SumBar::resizeEvent(QResizeEvent* event)
{
    // Every resize of the bar lays out the sum grid again, since the sum grid's geometry is
    // derived from the bar's width and height.
    layOut();
    QWidget::resizeEvent(event);
}

void SumBar::followGrid(KarGrid* grid)
{
    // The filter moves from the old grid's viewport to the new one. m_grid is a QPointer, so a
    // destroyed grid reads as null and layOut falls back to the layout without a grid.
    if (m_grid != grid) {
        if (m_grid)
            m_grid->viewport()->removeEventFilter(this);
        m_grid = grid;
        if (m_grid)
            m_grid->viewport()->installEventFilter(this);
    }
    layOut();
}

bool SumBar::eventFilter(QObject* watched, QEvent* event)
{
    // The grid's cells moved (wider record selectors) or changed width (its vertical scroll
    // bar came or went): the sum grid follows, and whether every column fits may change.
    if (m_grid && watched == m_grid->viewport() && isVisible()) {
        // Only a change of width counts, so a viewport that changes only its height causes no new
        // layout.
        const bool widthChanged = event->type() == QEvent::Resize
                                  && static_cast<QResizeEvent*>(event)->oldSize().width()
                                         != static_cast<QResizeEvent*>(event)->size().width();
        if (event->type() == QEvent::Move || widthChanged) {
            layOut();
            GridSumHight(*m_grid, *this);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SumBar::layOut()
{
    // A 30-twip (2-pixel) margin is kept above the sum grid, and the sum grid's height shrinks by
    // the same amount.
    const int margin = twipsToPixels(30);
    const int height = std::max(0, this->height() - margin);
    if (!m_grid) {
        // Without a grid, the sum grid leaves room on the right for the width of a vertical scroll
        // bar.
        const int scrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        m_sum->setGeometry(margin, margin, std::max(0, width() - scrollWidth - margin), height);
        return;
    }
    const QHeaderView* selectors = m_grid->verticalHeader();
    const int selectorWidth = selectors->isVisible() ? selectors->width() : 0;
    m_sum->setColumnWidth(0, selectorWidth);
    // Both stand in one window: the grid's cells in this bar's coordinates.
    const QWidget* cells = m_grid->viewport();
    // Maps the viewport's origin through the shared window into this bar's coordinates. For
    // example, cells at x 40, 20-pixel selectors and a 1-pixel frame put the sum grid at x 19, so
    // its column 1 starts at 40.
    const int cellsLeft = mapFrom(window(), cells->mapTo(window(), QPoint(0, 0))).x();
    const int frame = m_sum->frameWidth();
    m_sum->setGeometry(cellsLeft - selectorWidth - frame, margin, selectorWidth + cells->width() + 2 * frame, height);
}

void GridSumHight(KarGrid& grid, SumBar& bar)
{
    try {
        int total = 0;
        for (int i = 0; i < grid.columnsCount(); ++i)
            total += visibleWidth(grid, i);
        // 270 twips (18 pixels) of slack must be left over: a 600-pixel sum grid fits 570 pixels
        // of visible columns (582 > 570) but not 590.
        if (bar.sumGrid()->width() - twipsToPixels(270) > total) {
            // When everything fits, both grids go back to their first column, since no horizontal
            // scrolling is left.
            grid.setLeftCol(0);
            setSumLeftCol(bar.sumGrid(), 0);
            bar.setFixedHeight(sumBarHeight(bar, SumBarLowTwips, false));
        } else {
            bar.setFixedHeight(sumBarHeight(bar, SumBarHighTwips, true));
        }
    } catch (...) {
        ErrorShow(QStringLiteral("GridSumHight"));
    }
}

void GridSumActivate(bool show, KarGrid& grid, SumBar& bar, qint16& /*left*/)
{
    if (!show) {
        hideBar(grid, bar);
        return;
    }
    try {
        QTableWidget* sum = bar.sumGrid();
        QPalette palette = sum->palette();
        palette.setColor(QPalette::Base, sumBackground());
        sum->setPalette(palette);
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // One more column than the grid has: column 0 for the record selectors.
        sum->setColumnCount(grid.columnsCount() + 1);
        sum->setRowCount(1);
        const int firstCol = grid.LeftCol();
        for (int i = 0; i < grid.columnsCount(); ++i)
            sum->setColumnWidth(i + 1, visibleWidth(grid, i));
        // The bar is shown before it follows the grid and is measured, since the event filter acts
        // only while the bar is visible.
        bar.show();
        bar.followGrid(&grid); // column 0 and the place under the grid's cells
        GridSumHight(grid, bar);
        // At the grid's first column the sum grid starts at 0, so the selector column shows;
        // otherwise grid column L maps to sum column L+1.
        setSumLeftCol(sum, firstCol + 1 > 1 ? firstCol + 1 : 0);
        // The scroll bar clamps its value to its range, so the grid is set back to wherever the
        // sum grid actually stopped.
        grid.setLeftCol(std::max(0, sumLeftCol(sum) - 1));
    } catch (...) {
        ErrorShow(QStringLiteral("GridSumActivate"));
        hideBar(grid, bar);
    }
}

void GridSumResize(int col, KarGrid& grid, SumBar& bar)
{
    if (!bar.isVisible())
        return;
    try {
        // A hidden grid column gets width 0 here.
        bar.sumGrid()->setColumnWidth(col + 1, visibleWidth(grid, col));
        grid.setLeftCol(std::max(0, sumLeftCol(bar.sumGrid()) - 1));
        GridSumHight(grid, bar);
    } catch (...) {
        ErrorShow(QStringLiteral("GridSumResize"));
        hideBar(grid, bar);
    }
}

void GridSumScroll(int& keyCode, KarGrid& grid, SumBar& bar)
{
    try {
        // With the grid's left column L, key 39 moves the sum grid to the column under grid column
        // L+1 (L+2), and key 37, when L is above 0, to the column under L-1 (L). Errors are
        // dropped silently.
        if (keyCode == 39)
            setSumLeftCol(bar.sumGrid(), grid.LeftCol() + 2);
        else if (keyCode == 37 && grid.LeftCol() > 0)
            setSumLeftCol(bar.sumGrid(), grid.LeftCol());
    } catch (...) {
    }
}

void GridSumExecute(const QString& query, KarGrid& grid, SumBar& bar)
{
    QTableWidget* sum = bar.sumGrid();
    try {
        dao::Recordset rs = BaseDb().OpenRecordset(query, dao::RecordsetType::Snapshot, dao::dbReadOnly);
        const int fields = rs.FieldsCount();
        // The sum grid grows to the query's field count plus the selector column, but never
        // shrinks here.
        if (sum->columnCount() < fields + 1)
            sum->setColumnCount(fields + 1);
        // With no rows, or with an empty list, every total is written as empty text rather than
        // kept.
        const bool empty = rs.Eof() || grid.dataSource()->RecordCount() == 0;
        for (int i = 0; i < fields; ++i) {
            QString text;
            if (!empty) {
                const vb::Variant v = rs.Fields(i).Value();
                if (!v.isNull()) {
                    // Each field uses the number format of the grid column at the same index;
                    // without a format the value's plain text is shown.
                    const QString format = grid.gridModel()->numberFormat(i);
                    text = format.isEmpty() ? v.toString() : vb::formatText(v, format);
                }
            }
            // setItem takes ownership of the item and replaces any earlier item in that cell.
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            sum->setItem(0, i + 1, item);
        }
        rs.Close();
    } catch (...) {
        ErrorShow(QStringLiteral("GridSumExecute"));
    }
}

} // namespace zz
