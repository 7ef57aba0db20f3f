// The text box of a list's quick search: named, with its caption shown inside it as a
// placeholder and as its tooltip.
#pragma once
#include <QString>

class QLineEdit;
class QWidget;

namespace zz {

// A quick-search box of `parent` named `name`. `label` may carry a "&" access-key marker,
// which a placeholder cannot show, so it is dropped there ("&&" stays one "&").
QLineEdit* quickSearchBox(QWidget* parent, const char* name, const QString& label);

} // namespace zz
