// Tiling and icon arrangement over a QMdiArea's child windows.
#include "program/mdi_arrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace zz {

namespace {

// The windows a tiling shares the room among: visible and not minimised, in the order
// subWindowList gives them.
QList<QMdiSubWindow*> tiled(QMdiArea& area)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area.subWindowList())
        if (w->isVisible() && !w->isMinimized())
            windows << w;
    return windows;
}

void tile(QMdiArea& area, bool across)
{
    const QList<QMdiSubWindow*> windows = tiled(area);
    if (windows.isEmpty())
        return;
    const QRect room = area.viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        // A maximised window is restored first so that the geometry set below applies to a normal
        // frame.
        if (w->isMaximized())
            w->showNormal();
        QRect r;
        if (across) {
            // Each strip ends where the next begins, both taken from the full height: with height
            // 100 and three windows the strips start at 0, 33 and 66 and are 33, 33 and 34 high,
            // so they meet exactly and the last reaches the bottom.
            const int top = room.height() * i / n;
            r = QRect(0, top, room.width(), room.height() * (i + 1) / n - top);
        } else {
            const int left = room.width() * i / n;
            r = QRect(left, 0, room.width() * (i + 1) / n - left, room.height());
        }
        w->setGeometry(r);
    }
}

} // namespace

void tileAcross(QMdiArea& area)
{
    tile(area, true);
}

void tileDown(QMdiArea& area)
{
    tile(area, false);
}

void arrangeIcons(QMdiArea& area)
{
    const QRect room = area.viewport()->rect();
    int x = 0;
    int bottom = room.height();
    for (QMdiSubWindow* w : area.subWindowList()) {
        if (!w->isMinimized())
            continue;
        const QSize size = w->size();
        // A row wraps only when the window would cross the right edge and is not the first in its
        // row, so a window wider than the area is still placed; the new row sits higher by that
        // window's height.
        if (x > 0 && x + size.width() > room.width()) {
            x = 0;
            bottom -= size.height();
        }
        w->move(x, bottom - size.height());
        x += size.width();
    }
}

} // namespace zz
