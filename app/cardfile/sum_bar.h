// The sum bar under a warehouse card file's grid: one row of totals (a count and sums),
// each under the grid column it belongs to, formatted like that column and scrolled
// sideways in step with the grid. The routines lay it out, fill it and follow the grid.
#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

class QTableWidget;

namespace zz {

class KarGrid;

// The bar: a borderless box ("picSuma") holding the one-row sum grid "gridSuma", hidden
// until a card file shows it.
class SumBar : public QWidget {
    Q_OBJECT

public:
    explicit SumBar(QWidget* parent = nullptr);
    QTableWidget* sumGrid() const { return m_sum; }

    // From now on keeps the sum grid under `grid` (a sibling in the same window): its first
    // column as wide as the grid's record selectors and its cells ending where the grid's
    // cells end, whether or not the grid shows its vertical scroll bar, so that every total
    // stands under its column and the last one reads whole. Follows the grid's cells as
    // they move or change width.
    void followGrid(KarGrid* grid);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();

    QTableWidget* m_sum;
    QPointer<KarGrid> m_grid;
};

// The bar's heights: everything fits, or room for the sum grid's own horizontal scroll bar;
// either grows to what the sum row (and the scroll bar) need in the font in use.
inline constexpr int SumBarLowTwips = 260;
inline constexpr int SumBarHighTwips = 490;

// Shows and lays out the bar under `grid` (or hides it). The sum grid's left edge is the
// grid's (SumBar::followGrid), so `left`, the designed offset, is not used. An error is
// reported as "GridSumActivate" and leaves the bar hidden.
void GridSumActivate(bool show, KarGrid& grid, SumBar& bar, qint16& left);
// Follows a new width of grid column `col`. Errors: "GridSumResize", the bar hidden.
void GridSumResize(int col, KarGrid& grid, SumBar& bar);
// The bar's height by whether the visible columns fit. Errors: "GridSumHight".
void GridSumHight(KarGrid& grid, SumBar& bar);
// Keeps the sum grid's first visible column in step with arrow keys in the grid.
void GridSumScroll(int& keyCode, KarGrid& grid, SumBar& bar);
// Runs the sums query (one output per grid column) and writes the formatted totals; an
// empty list gives an empty row. Errors: "GridSumExecute", the old totals kept.
void GridSumExecute(const QString& query, KarGrid& grid, SumBar& bar);

} // namespace zz
