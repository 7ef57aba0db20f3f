// The record test and the starting row of the grid search, apart from its window: a record
// is a hit when the shown text of one of the compared fields (the grid's Polish form, hidden
// columns included) contains the typed text, without regard to letter case.
#pragma once
#include <QString>

namespace zz {

class KarGridModel;

// True when row `row` holds `text`: in field `column` only, or in any field when `column` is
// negative. A Null field, and a field the row does not have, never matches; an empty `text`
// matches any other field.
bool gridRowContains(const KarGridModel& model, int row, int column, const QString& text);

// The row a search starts at: the row after the current one when the current row is the
// row marked last (the previous hit), else the current row (the first row when there is
// none). May be the row count: past the last row.
int gridSearchStart(const KarGridModel& model, int currentRow);

} // namespace zz
