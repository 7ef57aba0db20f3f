// The key moves between a grid's cells, step by step as the grid is scrolled and moved:
// the scroll comes first, so the cell reached is in view when its editor opens.
#include "controls/grid_cell_moves.h"

#include "controls/key_codes.h"

namespace zan {
namespace {

class Mover {
public:
    explicit Mover(const GridCellState& s) : s(s), m{s.topRow, s.leftCol, s.row, s.col} {}

    bool locked(int col) const { return s.locked && s.locked(col); }
    bool visible(int col) const { return !s.colVisible || s.colVisible(col); }

    void up()
    {
        if (m.row <= 1)
            return;
        if (m.row == m.topRow)
            --m.topRow;
        --m.row;
    }

    void down()
    {
        if (m.row >= s.rows - 1)
            return;
        // The last row the grid shows whole gets its successor into view first.
        if (m.row >= m.topRow + s.visibleRows - 2)
            ++m.topRow;
        ++m.row;
    }

    void left()
    {
        if (m.col > 1) {
            // Locked columns open no editor: pass over them.
            while (m.col > 1 && locked(m.col - 1))
                --m.col;
            if (m.col == m.leftCol && m.leftCol > 1)
                --m.leftCol;
            if (m.col > 1)
                --m.col; // over only locked columns the move stops on column 1
        } else if (m.row > 1) {
            up();
            int c = s.cols - 1;
            while (c > 2 && locked(c))
                --c;
            m.col = c;
        }
    }

    void right()
    {
        int c = s.col;
        if (c < s.cols - 1) {
            while (locked(c + 1) && c < s.cols - 2)
                ++c;
            if (!locked(c + 1)) {
                toColumn(c + 1);
                return;
            }
        }
        // Wrap to column 1 of the next row; the last row has no next one.
        if (m.row < s.rows - 1) {
            m.col = 1;
            down();
        } else if (s.col < s.cols - 1) {
            toColumn(c + 1);
        }
    }

    void toColumn(int col)
    {
        if (!visible(col) && m.leftCol < s.cols - 1)
            ++m.leftCol;
        m.col = col;
    }

    const GridCellState& s;
    GridCellMove m;
};

} // namespace

GridCellMove cellMoveByKey(const GridCellState& state, qint16 keyCode, qint16 shift)
{
    Mover mover(state);
    const bool plainOrCtrl = shift == 0 || shift == vbCtrlMask;
    if (keyCode == vbKeyUp && plainOrCtrl)
        mover.up();
    else if (keyCode == vbKeyDown && plainOrCtrl)
        mover.down();
    else if (keyCode == vbKeyLeft && shift == vbCtrlMask)
        mover.left();
    else if (keyCode == vbKeyRight && shift == vbCtrlMask)
        mover.right();
    return mover.m;
}

} // namespace zan
