// The sum bar under a warehouse card file's grid: one row of totals (a count and sums),
// each under the grid column it belongs to, formatted like that column and scrolled
// sideways in step with the grid. The routines lay it out, fill it and follow the grid.
#pragma once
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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableWidget* m_sum;
};

// The bar's heights: everything fits, or room for the sum grid's own horizontal scroll bar;
// either grows to what the sum row (and the scroll bar) need in the font in use.
inline constexpr int SumBarLowTwips = 260;
inline constexpr int SumBarHighTwips = 490;

// Shows and lays out the bar under `grid` (or hides it). An error is reported as
// "GridSumActivate" and leaves the bar hidden.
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
