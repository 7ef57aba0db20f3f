/*
 * Tests one grid row for a typed text and chooses the row where a search begins, working only
 * through the grid model's cell values, cell texts and marked rows.
 */
#include "app/cardtools/grid_search.h"

#include "app/cardfile/kar_grid_model.h"

namespace zz {

bool gridRowContains(const KarGridModel& model, int row, int column, const QString& text)
{
    const int first = column < 0 ? 0 : column;
    // For a column past the last one, last falls below first, so the loop does not run and the row
    // does not match.
    const int last = column < 0 ? model.columnCount() - 1 : std::min(column, model.columnCount() - 1);
    for (int c = first; c <= last; ++c) {
        const vb::Variant value = model.cellValue(row, c);
        if (value.isNull() || value.type() == vb::VarType::Empty)
            continue;
        // QString::contains returns true for an empty `text`, so any field with a value matches
        // it.
        if (model.cellText(row, c).contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

int gridSearchStart(const KarGridModel& model, int currentRow)
{
    if (currentRow < 0)
        return 0;
    const QList<int> marked = model.markedRows();
    // When every row is marked, the last marked row says nothing about the previous hit, so the
    // search starts at the current row.
    if (!model.allMarked() && !marked.isEmpty() && marked.last() == currentRow)
        return currentRow + 1;
    return currentRow;
}

} // namespace zz
