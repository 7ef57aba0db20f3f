// Windows whose title names something (a user, a document) are made wide enough for the
// window manager to show the title whole beside the window's icon and buttons.
#pragma once

class QWidget;

namespace ui {

// The least width, in pixels, at which a window shows `window`'s current title whole.
int titleWidth(const QWidget& window);
// Raises `window`'s minimum width to titleWidth(), never lowering it.
void fitTitle(QWidget& window);

} // namespace ui
