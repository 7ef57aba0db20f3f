// The context menu every list opens when the right mouse button is released over its grid:
// the main window's hidden menu "mnuRSlownik", with items hidden and enabled for the kind of
// list that asks, shown at the pointer, then made whole again.
#pragma once
#include <QStringList>

class QWidget;

namespace zz {

class KarGrid;

// The menu's fifteen items in their order.
const QStringList& contextMenuItems();
// The items list kind `kind` hides ("slownik", "kardok", "pozycje", "daj", "dajusun",
// "dajdok"; any other text hides nothing).
QStringList contextMenuHiddenItems(const QString& kind);

// Makes the row under `y` current, prepares the items for `kind` (edit items enabled by
// `edit`, "&Kopiuj wiersze" by marked rows, "&Sumuj" checked by `sum`), shows the menu at the
// pointer and afterwards makes every item visible again. Nothing for an empty grid or a
// button other than the right one (2). Errors are ignored step by step.
void PokazMenuPodreczne(const QString& kind, int button, int x, int y, QWidget* window, KarGrid* grid, bool sum,
                        bool edit);

} // namespace zz
