/*
 * Picks the window that the filter commands act on: the first visible loaded picker window, or
 * else the active card-file window from OknoKar.
 */
#include "app/cardtools/filter_target.h"

#include <QWidget>

#include "app/shell/main_window_items.h"
#include "app/shell/window_registry.h"

namespace zz {

QWidget* filterTargetWindow()
{
    for (QWidget* w : loadedWindows())
        if (w->objectName().startsWith(QLatin1String("daj")) && w->isVisible())
            return w;
    return OknoKar();
}

} // namespace zz
