// InputText: one line of text from the user, in the program's input window placed where
// the caller asks. An empty answer means the same as a cancel.
#pragma once
#include <QString>

namespace zz {

// Shows `prompt` with `defaultText` under the caption `caption`, the window's top-left
// corner at `left`, `top` (twips, on the screen). Returns the confirmed text, or the empty
// text when the user cancels. When a prompt service other than the desktop's dialogs is
// installed (a test's script), the question goes to it as an input box instead.
QString InputText(const QString& prompt, const QString& caption, const QString& defaultText, int left, int top);

} // namespace zz
