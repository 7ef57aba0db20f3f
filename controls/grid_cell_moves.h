// Where the keys of an in-place editor move a grid's current cell: Up and Down to the
// neighbouring row, Ctrl+Left and Ctrl+Right (Shift+Tab and Tab) to the previous or next
// unlocked column, wrapping at the ends of a row, with the grid scrolled by one row or
// column at the edges of what it shows. Plain data in, plain data out, so the rules are
// tested without a window.
#pragma once
#include <functional>
#include <QtGlobal>

namespace zan {

// What a move needs to know of the grid. Row 0 and column 0 are the fixed title row and
// row-header column.
struct GridCellState {
    int row = 1;
    int col = 1;
    int rows = 2;        // title row included
    int cols = 2;        // row-header column included
    int topRow = 1;      // first data row in view
    int leftCol = 1;     // first data column in view
    int visibleRows = 2; // rows of the minimal height that fit, title row included
    std::function<bool(int col)> locked;     // never edited
    std::function<bool(int col)> colVisible; // shown in the grid's view
};

// The grid after a move: the first row and column in view, then the current cell. A key
// that moves nothing gives the state as it was.
struct GridCellMove {
    int topRow = 1;
    int leftCol = 1;
    int row = 1;
    int col = 1;
    friend bool operator==(const GridCellMove&, const GridCellMove&) = default;
};

// The move of `keyCode` (37 Left, 38 Up, 39 Right, 40 Down) with `shift` (1 Shift, 2 Ctrl,
// 4 Alt): Up and Down with no modifier or Ctrl, Left and Right with Ctrl only. A Ctrl+Left
// over only locked columns stops on column 1.
GridCellMove cellMoveByKey(const GridCellState& state, qint16 keyCode, qint16 shift);

} // namespace zan
