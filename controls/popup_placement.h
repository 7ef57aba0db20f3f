// Where a pop-up window (the month calendar, the multi-line editor) opens next to the
// control that opened it: below the control, or above it when the screen has no room below;
// left-aligned with the control, or right-aligned with it when it would pass the screen's
// right edge, and never left of the screen's left edge.
#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zan {

// The top-left corner for a pop-up of `popup` size opened by a control occupying `control`
// (screen coordinates), on a screen of `screen` size with its origin at 0, 0.
QPoint popupPosition(const QRect& control, const QSize& popup, const QSize& screen);

// The same for a widget: its rectangle on the screen and the size of its screen.
QPoint popupPositionFor(const QWidget* control, const QSize& popup);

} // namespace zan
