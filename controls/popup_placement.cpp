// The placement rule of the library's pop-ups.
#include "controls/popup_placement.h"

#include <cstdlib>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zan {

QPoint popupPosition(const QRect& control, const QSize& popup, const QSize& screen)
{
    const int left = control.left();
    const int top = control.top();
    const int bottom = control.top() + control.height();
    // Example: top 700, height 20, pop-up height 100, screen height 768; 820 > 768, so y = 600 and
    // the pop-up opens above.
    const int y = (top + control.height() + popup.height() > screen.height()) ? top - popup.height()
                                                                              : bottom;
    // Example: left 950, pop-up 200 wide, control 80, screen 1024; 1150 > 1024, so x = 830 and
    // both right edges are at 1030.
    const int x = (left + popup.width() > screen.width())
                      ? left - std::abs(popup.width() - control.width())
                      : std::max(left, 0);
    return {x, y};
}

QPoint popupPositionFor(const QWidget* control, const QSize& popup)
{
    const QRect rect(control->mapToGlobal(QPoint(0, 0)), control->size());
    const QScreen* screen = control->screen() ? control->screen() : QGuiApplication::primaryScreen();
    // Falls back to 1024×768 when the widget has no screen and there is no primary screen.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    return popupPosition(rect, popup, screenSize);
}

} // namespace zan
