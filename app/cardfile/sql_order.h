// A list's sort order (the ORDER BY text without its keywords) and how a click on a column
// header changes it. The order is handled as a list of items, so that column 1 is never
// "found" inside column 11 and a window's compound order stays one item.
#pragma once
#include <QString>

namespace zz {

// Changes `order` for a header click on column `col` (0-based) while the grid's selected
// columns run from `selStart` to `selEnd`; nothing changes unless the clicked column is the
// only selected one. `specialCol` is the column whose sort is the window's compound order
// `specialOrder` (its descending form; -1 and empty for none). Without `ctrl` the whole
// order is replaced: ascending on a first click, then descending, then ascending again;
// with `ctrl` the column is toggled in place or added as a further ascending key. An order
// that cannot be parsed is left as it was.
void SqlOrderToggle(QString& order, int col, int selStart, int selEnd, int specialCol, const QString& specialOrder,
                    bool ctrl);
// As above with the Ctrl key read from the keyboard at this moment.
void SqlOrderToggle(QString& order, int col, int selStart, int selEnd, int specialCol, const QString& specialOrder);

// True when `order` may go into a list's SQL: items of column numbers 1..`columnCount`, each
// with an optional ASC or DESC, or the window's compound order (`specialOrder` or its
// ascending form) exactly. A remembered order is used only when this holds.
bool sqlOrderAccepted(const QString& order, int columnCount, const QString& specialOrder);

} // namespace zz
