// Marking rows of a list and copying them to the clipboard as tab-separated text: one header
// line and one line per row, every cell followed by a Tab, lines ended by CR LF.
#pragma once
#include <functional>
#include <QString>

#include "platform/vb/variant.h"

namespace zz {

class KarGrid;

// A value as one clipboard cell: its ordinary text with every line break (CR LF, LF CR, a
// lone CR or LF) and Tab replaced by one space, so that no text of the cell is lost and the
// cell stays on its line; Null gives an empty cell.
QString clipboardCell(const vb::Variant& value);
// The clipboard text of `grid`: the header line, then every row when all rows are marked
// (read from the data source), else the marked rows in the order they were marked. Stops
// early when `stop` answers true after a row (rows copied so far are kept).
QString gridCopyText(KarGrid& grid, const std::function<bool(long copied, long total)>& stop = {});

// Marks every row of the active window's list (one state, whatever the row count). A window
// without a grid is reported as "KarMarkAll".
void KarMarkAll();
// Makes the row at viewport position `y` current and marks it.
void GridMarkRow(KarGrid& grid, int y);
// Copies the active window's rows (all when all are marked, else the marked ones; only the
// header without marks) to the clipboard and clears the marks. Escape during a long copy
// asks "Przerwać kopiowanie wierszy?".
void GridCopyRows();

} // namespace zz
