// The keys every master-data editor answers alike: Ctrl+Enter (either Enter key) saves while
// "Zapisz" is enabled, Esc cancels.
#pragma once
#include <functional>

class QPushButton;
class QWidget;

namespace zz {

// Installs the keys on `editor`: `save` runs only while `saveButton` is enabled.
void installEditorKeys(QWidget* editor, QPushButton* saveButton, std::function<void()> save,
                       std::function<void()> cancel);

} // namespace zz
