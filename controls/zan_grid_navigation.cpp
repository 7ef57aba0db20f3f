// ZanGrid's keys between cells: the keys an open editor reports move the grid's current
// cell (cellMoveByKey says where); the grid's own cell-leave and cell-enter handling then
// store the old cell and open the editor of the new one.
#include <QHeaderView>

#include "controls/control_error.h"
#include "controls/grid_cell_moves.h"
#include "controls/key_codes.h"
#include "controls/zan_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/vb_error.h"

namespace zan {
void ZanGrid::MoveCellByKey(qint16 KeyCode, qint16 Shift)
{
    m_movingCell = true;
    GridCellState state;
    state.row = m_grid->Row();
    state.col = m_grid->Col();
    state.rows = m_grid->Rows();
    state.cols = m_grid->Cols();
    state.topRow = m_grid->TopRow();
    state.leftCol = m_grid->LeftCol();
    state.visibleRows = m_visibleRows;
    state.locked = [this](int col) { return columnLocked(col); };
    state.colVisible = [this](int col) {
        if (m_grid->isColumnHidden(col))
            return false;
        const int left = m_grid->columnViewportPosition(col);
        return left >= 0 && left + m_grid->columnWidth(col) <= m_grid->viewport()->width();
    };
    const GridCellMove move = cellMoveByKey(state, KeyCode, Shift);
    if (move.topRow != state.topRow)
        goOnAfterError([&] { m_grid->setTopRow(move.topRow); });
    if (move.leftCol != state.leftCol)
        goOnAfterError([&] { m_grid->setLeftCol(move.leftCol); });
    if ((move.row != state.row || move.col != state.col) && move.row >= 0 && move.row < state.rows
        && move.col >= 0 && move.col < state.cols)
        m_grid->setCurrentCell(move.row, move.col);
    m_movingCell = false;
}

void ZanGrid::TabToNextCell(bool shiftDown)
{
    // Tab and Shift+Tab are Ctrl+Right and Ctrl+Left.
    MoveCellByKey(shiftDown ? vbKeyLeft : vbKeyRight, vbCtrlMask);
}

} // namespace zan
