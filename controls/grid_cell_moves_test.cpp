// The key moves between grid cells, one table row per key and starting cell.
#include <QSet>
#include <gtest/gtest.h>

#include "controls/grid_cell_moves.h"

namespace zan {
namespace {

constexpr qint16 L = 37, U = 38, R = 39, D = 40;
constexpr qint16 None = 0, Shift = 1, Ctrl = 2, Alt = 4;

struct Case {
    const char* name;
    int row, col, topRow, leftCol;
    qint16 key, shift;
    GridCellMove expected; // topRow, leftCol, row, col
};

// A grid of 10 data rows (rows 1-10) and 6 data columns (1-6), 5 rows in view (title row
// included, so 4 data rows), columns 3 and 4 locked, columns 1 to 5 in view.
GridCellState gridAt(const Case& c, QSet<int> locked = {3, 4})
{
    GridCellState s;
    s.row = c.row;
    s.col = c.col;
    s.rows = 11;
    s.cols = 7;
    s.topRow = c.topRow;
    s.leftCol = c.leftCol;
    s.visibleRows = 5;
    s.locked = [locked](int col) { return locked.contains(col); };
    s.colVisible = [&c](int col) { return col >= c.leftCol && col < c.leftCol + 5; };
    return s;
}

TEST(GridCellMoves, KeysBetweenCells)
{
    const Case cases[] = {
        // Up and Down, plain or with Ctrl; other modifiers move nothing.
        {"up", 3, 2, 1, 1, U, None, {1, 1, 2, 2}},
        {"ctrl up", 3, 2, 1, 1, U, Ctrl, {1, 1, 2, 2}},
        {"up on row 1", 1, 2, 1, 1, U, None, {1, 1, 1, 2}},
        {"up on the top row scrolls", 4, 2, 4, 1, U, None, {3, 1, 3, 2}},
        {"down", 2, 2, 1, 1, D, None, {1, 1, 3, 2}},
        {"down on the last row in view scrolls", 4, 2, 1, 1, D, None, {2, 1, 5, 2}},
        {"down on the last row", 10, 2, 7, 1, D, None, {7, 1, 10, 2}},
        {"shift up", 3, 2, 1, 1, U, Shift, {1, 1, 3, 2}},
        {"shift down", 3, 2, 1, 1, D, Shift, {1, 1, 3, 2}},
        {"alt down", 3, 2, 1, 1, D, Alt, {1, 1, 3, 2}},
        // Left and Right need Ctrl.
        {"left", 3, 2, 1, 1, L, None, {1, 1, 3, 2}},
        {"right", 3, 2, 1, 1, R, None, {1, 1, 3, 2}},
        // Ctrl+Right passes over locked columns and wraps at the row's end.
        {"ctrl right over locked", 3, 2, 1, 1, R, Ctrl, {1, 1, 3, 5}},
        {"ctrl right", 3, 1, 1, 1, R, Ctrl, {1, 1, 3, 2}},
        {"ctrl right out of view scrolls", 3, 5, 1, 1, R, Ctrl, {1, 2, 3, 6}},
        {"ctrl right wraps", 3, 6, 1, 2, R, Ctrl, {1, 2, 4, 1}},
        {"ctrl right wraps and scrolls", 4, 6, 1, 2, R, Ctrl, {2, 2, 5, 1}},
        {"ctrl right on the last cell", 10, 6, 7, 2, R, Ctrl, {7, 2, 10, 6}},
        // Ctrl+Left passes back over locked columns and wraps to the previous row.
        {"ctrl left over locked", 3, 5, 1, 1, L, Ctrl, {1, 1, 3, 2}},
        {"ctrl left scrolls back", 3, 3, 3, 3, L, Ctrl, {3, 2, 3, 2}},
        {"ctrl left wraps", 3, 1, 1, 1, L, Ctrl, {1, 1, 2, 6}},
        {"ctrl left wraps and scrolls", 3, 1, 3, 1, L, Ctrl, {2, 1, 2, 6}},
        {"ctrl left on row 1 column 1", 1, 1, 1, 1, L, Ctrl, {1, 1, 1, 1}},
        {"ctrl left with shift", 3, 5, 1, 1, L, Ctrl + Shift, {1, 1, 3, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellMoveByKey(gridAt(c), c.key, c.shift), c.expected) << c.name;
}

TEST(GridCellMoves, LockedEdges)
{
    const Case lastLocked[] = {
        // Columns 5 and 6 locked: Tab on the last unlocked column goes to the next row...
        {"wrap past locked", 3, 4, 1, 1, R, Ctrl, {1, 1, 4, 1}},
        // ...but on the last row it lands on the last column, locked or not.
        {"last row onto the locked end", 10, 4, 7, 1, R, Ctrl, {7, 2, 10, 6}},
        // The previous row's last column is searched from the right, never left of 2.
        {"wrap left skips the locked end", 3, 1, 1, 1, L, Ctrl, {1, 1, 2, 4}},
    };
    for (const Case& c : lastLocked)
        EXPECT_EQ(cellMoveByKey(gridAt(c, {5, 6}), c.key, c.shift), c.expected) << c.name;

    // Everything left of the cell locked: the move stops on column 1.
    const Case allLocked{"left over locked to column 1", 3, 3, 1, 1, L, Ctrl, {1, 1, 3, 1}};
    EXPECT_EQ(cellMoveByKey(gridAt(allLocked, {1, 2}), allLocked.key, allLocked.shift), allLocked.expected);
    // Every column from 2 on locked: the wrap to the previous row stops at column 2.
    const Case never{"wrap stops at 2", 3, 1, 1, 1, L, Ctrl, {1, 1, 2, 2}};
    EXPECT_EQ(cellMoveByKey(gridAt(never, {2, 3, 4, 5, 6}), never.key, never.shift), never.expected);
}

} // namespace
} // namespace zan
