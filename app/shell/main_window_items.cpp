/*
 * Reaches the main window's commands through the window registry: a menu action by object name,
 * toolbar actions by exact tool tip across every toolbar, and the window commands act on, taken
 * from the MDI area when the main window is active.
 */
#include "app/shell/main_window_items.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include "app/shell/form_routines.h"
#include "app/shell/window_registry.h"

namespace zz {

QAction* mainMenuItem(const QString& name)
{
    QWidget* main = findLoadedWindow(MainWindowName);
    return main ? main->findChild<QAction*>(name) : nullptr;
}

QList<QAction*> toolButtons(const QString& toolTip)
{
    QList<QAction*> found;
    QWidget* main = findLoadedWindow(MainWindowName);
    if (!main)
        return found;
    for (QToolBar* bar : main->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->toolTip() == toolTip)
                found << a;
    return found;
}

QWidget* OknoKar()
{
    QWidget* active = QApplication::activeWindow();
    QMdiArea* area = mdiHost();
    if (area && (!active || active == area->window())) {
        QMdiSubWindow* sub = area->activeSubWindow();
        // Without an active child this falls back to the active window itself, which may be null.
        return sub ? sub->widget() : active;
    }
    return active;
}

} // namespace zz
