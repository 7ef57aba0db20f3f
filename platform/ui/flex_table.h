// Windows that keep a working table in a flex grid (the lines of an edited document, the
// findings of the consistency test, an import preview) address its columns by caption:
// row 0 holds the captions, rows 1 and below the data, and the grid's current row is the
// one single-cell routines act on. The routines keep no state, report no errors and never
// move the current row; a null grid leaves every result at its starting value.
#pragma once
#include <cstdint>
#include <QString>

#include "platform/vb/currency.h"

namespace ui {
class FlexGrid;
}

namespace zz {

// Defines a column: the first column with an empty caption, or a new last column when
// every column has one, gets `caption`, `width` (twips; 0 hides it) and `alignment`.
void FlexRowSet(ui::FlexGrid* grid, const QString& caption, std::int32_t width, std::int16_t alignment);
// Widens every shown column that is narrower than its caption, so that each caption reads
// whole in the grid's font; hidden columns (width 0) and wider ones keep their width.
void FlexWidenToCaptions(ui::FlexGrid* grid);
// Widens the captioned column, when shown and narrower, so that `text` reads whole in a cell.
void FlexWidenToText(ui::FlexGrid* grid, const QString& caption, const QString& text);
// Writes `text` into the current row's cell of the captioned column; nothing when the
// column is missing.
void FlexRowUpdate(ui::FlexGrid* grid, const QString& caption, const QString& text);
// The current row's text in the captioned column; "" when the column is missing.
QString FlexCellGet(ui::FlexGrid* grid, const QString& caption);
// Sum over the data rows of the captioned column read as regional numbers ("1,50"); an
// empty cell counts 0, a cell that is no number is skipped; 0 when the column is missing.
vb::Currency FlexRowSum(ui::FlexGrid* grid, const QString& caption);
// The smallest value of the column, read as FlexRowSum reads it, starting from the first
// data row; 0 when the column is missing.
vb::Currency FlexRowMin(ui::FlexGrid* grid, const QString& caption);
// The first data row whose cell in the captioned column equals `text` exactly; -1 when
// none does or the column is missing.
std::int32_t FlexRowFindValue(ui::FlexGrid* grid, const QString& caption, const QString& text);
// Cuts the grid to the caption row and one empty data row; captions and widths stay.
void FlexClear(ui::FlexGrid* grid);

} // namespace zz
