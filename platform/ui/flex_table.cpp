// Caption-keyed access to a flex grid. Every routine swallows errors: a grid in any state
// must leave the calling window working.
#include "platform/ui/flex_table.h"

#include <optional>
#include <QHeaderView>
#include <QStyle>

#include "platform/ui/flex_grid.h"
#include "platform/ui/twips.h"
#include "platform/vb/numbers.h"

namespace zz {
namespace {

// The first column whose caption equals `caption` exactly; -1 when none.
int findColumn(const ui::FlexGrid& grid, const QString& caption)
{
    // Row 0 is scanned from column 0 on, so a caption in the fixed column can match too.
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.TextMatrix(0, c) == caption)
            return c;
    return -1;
}

// A cell as a regional number: empty counts 0, anything else not a number gives nothing.
std::optional<vb::Currency> cellNumber(const ui::FlexGrid& grid, int row, int col)
{
    // Empty text counts as zero, and text that vb::parseNumber rejects gives nothing. A throw from
    // Currency::fromDouble also gives nothing, so callers skip the cell.
    const QString text = grid.TextMatrix(row, col);
    if (text.isEmpty())
        return vb::Currency();
    double value = 0;
    if (!vb::parseNumber(text, &value))
        return std::nullopt;
    try {
        return vb::Currency::fromDouble(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Widens a shown column narrower than `text` in `metrics` with `margins` pixels around it.
void widenToFit(ui::FlexGrid& grid, int col, const QFontMetrics& metrics, const QString& text, int margins)
{
    // Columns only ever widen. A hidden column (width 0) stays hidden, and one already wide enough
    // is left alone. The text width plus margins is measured in pixels and then converted to
    // twips.
    const int twips = grid.ColWidth(col);
    const int needed = ui::pixelsToTwipsX(metrics.horizontalAdvance(text) + margins);
    if (twips > 0 && needed > twips)
        grid.setColWidth(col, needed);
}

} // namespace

// The first column whose caption is empty is reused, column 0 included. A fresh grid of 2 empty
// columns therefore gets its first caption in column 0. A new column is appended only when no
// caption is empty.
void FlexRowSet(ui::FlexGrid* grid, const QString& caption, std::int32_t width, std::int16_t alignment)
{
    if (!grid)
        return;
    try {
        int col = findColumn(*grid, QString());
        if (col < 0) {
            grid->setCols(grid->Cols() + 1);
            col = grid->Cols() - 1;
        }
        grid->setTextMatrix(0, col, caption);
        grid->setColWidth(col, width);
        grid->setColAlignment(col, alignment);
    } catch (const std::exception&) {
    }
}

void FlexWidenToCaptions(ui::FlexGrid* grid)
{
    if (!grid)
        return;
    try {
        const QHeaderView* header = grid->horizontalHeader();
        // The header's text margin counts on both sides, plus the frame's line width.
        const int margins = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + grid->lineWidth();
        for (int col = 0; col < grid->Cols(); ++col)
            widenToFit(*grid, col, header->fontMetrics(), grid->TextMatrix(0, col), margins);
    } catch (const std::exception&) {
    }
}

void FlexWidenToText(ui::FlexGrid* grid, const QString& caption, const QString& text)
{
    if (!grid)
        return;
    try {
        const int col = findColumn(*grid, caption);
        // A cell's text keeps the focus frame's margin and a pixel on either side.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        if (col >= 0)
            widenToFit(*grid, col, grid->fontMetrics(), text, margins);
    } catch (const std::exception&) {
    }
}

// The text goes into the current row. With no current cell, Row is -1, setTextMatrix throws 381,
// and the throw is swallowed.
void FlexRowUpdate(ui::FlexGrid* grid, const QString& caption, const QString& text)
{
    if (!grid)
        return;
    try {
        const int col = findColumn(*grid, caption);
        if (col >= 0)
            grid->setTextMatrix(grid->Row(), col, text);
    } catch (const std::exception&) {
    }
}

QString FlexCellGet(ui::FlexGrid* grid, const QString& caption)
{
    if (!grid)
        return QString();
    try {
        const int col = findColumn(*grid, caption);
        if (col >= 0)
            return grid->TextMatrix(grid->Row(), col);
    } catch (const std::exception&) {
    }
    return QString();
}

vb::Currency FlexRowSum(ui::FlexGrid* grid, const QString& caption)
{
    vb::Currency sum;
    if (!grid)
        return sum;
    try {
        const int col = findColumn(*grid, caption);
        if (col < 0)
            return sum;
        // Row 0 holds the captions and is skipped. Cells "2", "" and "abc" sum to 2: the empty
        // cell counts as 0 and "abc" is skipped.
        for (int row = 1; row < grid->Rows(); ++row)
            if (const auto value = cellNumber(*grid, row, col))
                sum += *value;
    } catch (const std::exception&) {
    }
    return sum;
}

vb::Currency FlexRowMin(ui::FlexGrid* grid, const QString& caption)
{
    vb::Currency least;
    if (!grid)
        return least;
    try {
        const int col = findColumn(*grid, caption);
        if (col < 0)
            return least;
        for (int row = 1; row < grid->Rows(); ++row) {
            const auto value = cellNumber(*grid, row, col);
            if (!value)
                continue;
            // Row 1 seeds the minimum. When row 1 is not a number, the start stays at zero, and
            // only smaller values replace it afterwards. For example, rows "5" and "3" give 5,
            // then 3.
            if (row == 1 || *value < least)
                least = *value;
        }
    } catch (const std::exception&) {
    }
    return least;
}

std::int32_t FlexRowFindValue(ui::FlexGrid* grid, const QString& caption, const QString& text)
{
    if (!grid)
        return -1;
    try {
        const int col = findColumn(*grid, caption);
        if (col < 0)
            return -1;
        // Texts are compared exactly, and the first matching data row wins.
        for (int row = 1; row < grid->Rows(); ++row)
            if (grid->TextMatrix(row, col) == text)
                return row;
    } catch (const std::exception&) {
    }
    return -1;
}

void FlexClear(ui::FlexGrid* grid)
{
    if (!grid)
        return;
    try {
        // Two rows leave the caption row and one empty data row. Captions, column widths and
        // alignments stay, and every cell of row 1, column 0 included, is emptied.
        grid->setRows(2);
        for (int col = 0; col < grid->Cols(); ++col)
            grid->setTextMatrix(1, col, QString());
    } catch (const std::exception&) {
    }
}

} // namespace zz
