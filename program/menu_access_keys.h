// The access keys of the main window's menu bar win over those of the widgets in its child
// windows: Alt+N opens "&Narzędzia" also while a list with a button "&Nowy" is the active
// child. Qt takes two equal access keys in one window for one ambiguous shortcut and only
// moves the focus between their owners; the filter installed here hands such a key to the
// menu bar instead, which opens its menu.
#pragma once

class QMainWindow;

namespace zz {

// Installs the rule for `window` (its menu bar and the widgets of its child windows) for the
// window's lifetime.
void giveMenuBarAccessKeysFirst(QMainWindow* window);

} // namespace zz
