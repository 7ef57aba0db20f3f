// Pieces the two database windows ("Właściwości bazy danych" and the registered databases)
// build their pages from.
#pragma once

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace zz {

// A box that shows a value the user cannot edit.
QLineEdit* shownOnly(QWidget* parent);

// "[x] <box caption> [days] dni": a schedule's switch with its number of days.
QHBoxLayout* daysRow(QCheckBox* box, QLineEdit* days);

} // namespace zz
