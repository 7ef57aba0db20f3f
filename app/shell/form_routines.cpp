/*
 * Finds, opens, raises, shows, hides, minimises and closes the program's windows by object name,
 * over the window registry's load order and its loader, unloader and minimiser. The MDI area set
 * through setMdiHost is held in a function-local QPointer, so it reads back as null once that area
 * is destroyed; card files then open as top-level windows. Every routine skips the window named
 * MainWindowName. FormShow ends by calling FormsMinimize, so floating dialogs are cleared each
 * time a card file is shown.
 */
#include "app/shell/form_routines.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "app/shell/error_show.h"
#include "app/shell/guarded_step.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"

namespace zz {

namespace {

// One shared slot for the whole program; a QPointer clears itself when the area it points to is
// destroyed.
QPointer<QMdiArea>& host()
{
    static QPointer<QMdiArea> area;
    return area;
}

bool isMainWindow(const QWidget* w)
{
    return w->objectName() == MainWindowName;
}

// Null when `w` is top-level or its parent is not an MDI frame.
QMdiSubWindow* mdiFrame(QWidget* w)
{
    return qobject_cast<QMdiSubWindow*>(w->parentWidget());
}

} // namespace

void setMdiHost(QMdiArea* area)
{
    host() = area;
}

QMdiArea* mdiHost()
{
    return host().data();
}

// `window` is written only on success, so a caller's earlier value survives a miss.
bool FormFind(const QString& name, QWidget*& window)
{
    QWidget* found = findLoadedWindow(name);
    if (!found)
        return false;
    window = found;
    return true;
}

bool FormShow(const QString& name)
{
    // Set before both branches and restored at the end; the steps that can fail run inside
    // runIgnoringErrors and do not throw past it.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    bool shown = false;
    QWidget* window = nullptr;
    if (!FormFind(name, window)) {
        runIgnoringErrors([&] {
            window = loadWindow(name);
            if (!window)
                return;
            if (QMdiArea* area = mdiHost()) {
                QMdiSubWindow* frame = area->addSubWindow(window);
                // The frame is deleted when it is closed.
                frame->setAttribute(Qt::WA_DeleteOnClose);
                // A card file closed by itself (its "Zamknij") takes its frame along, or an
                // empty frame with its caption would stay behind in the main window.
                QObject::connect(window, &QObject::destroyed, frame, &QWidget::close);
                QApplication::processEvents();
                frame->showMaximized();
            } else {
                QApplication::processEvents();
                window->showMaximized();
            }
            QApplication::processEvents();
            shown = true;
        });
    } else {
        runIgnoringErrors([&] {
            // An MDI child is raised through its frame; a top-level window is raised itself.
            QWidget* top = mdiFrame(window) ? static_cast<QWidget*>(mdiFrame(window)) : window;
            // Painting is held off while the window is raised and activated, then turned back on
            // once pending events have run.
            top->setUpdatesEnabled(false);
            top->raise();
            // A minimised MDI child is not made active, so it stays minimised as the header
            // promises.
            if (QMdiArea* area = mdiHost(); area && mdiFrame(window) && !mdiFrame(window)->isMinimized())
                area->setActiveSubWindow(mdiFrame(window));
            QApplication::processEvents();
            top->setUpdatesEnabled(true);
            shown = true;
        });
    }
    // Runs whether the window was found, loaded or failed.
    FormsMinimize();
    QApplication::restoreOverrideCursor();
    return shown;
}

void FormsVisible(const QString& part, bool visible)
{
    for (QWidget* w : loadedWindows()) {
        // A case-sensitive substring test: "kar" matches "karMGKAR" but "Kar" does not.
        if (isMainWindow(w) || !w->objectName().contains(part, Qt::CaseSensitive))
            continue;
        runIgnoringErrors([&] {
            // The frame is toggled rather than the child, so no empty frame is left showing.
            QWidget* top = mdiFrame(w) ? static_cast<QWidget*>(mdiFrame(w)) : w;
            top->setVisible(visible);
        });
    }
}

void FormsMinimize()
{
    runIgnoringErrors([] {
        // The search window is unloaded first, whether or not it sits in an MDI frame.
        if (QWidget* search = findLoadedWindow(QStringLiteral("dlgZnajdz")))
            unloadWindow(search);
    });
    for (QWidget* w : loadedWindows()) {
        // MDI children and the main window are left alone.
        if (isMainWindow(w) || mdiFrame(w))
            continue;
        runIgnoringErrors([&] {
            if (w->objectName().startsWith(QLatin1String("dlgPar")))
                unloadWindow(w);
            else if (w->isWindow() && !(w->windowFlags() & Qt::FramelessWindowHint))
                minimizeWindow(w);
        });
    }
}

bool FormCloseAll(QWidget* keep)
{
    bool all = true;
    try {
        for (QWidget* w : loadedWindows()) {
            // `keep` is matched by object name, so any window sharing its name is also kept.
            if (isMainWindow(w) || (keep && w->objectName() == keep->objectName()))
                continue;
            // A refusal does not stop the loop; the other windows are still asked to close.
            if (!unloadWindow(w))
                all = false;
        }
    } catch (...) {
        ErrorShow(QStringLiteral("FormCloseAll"));
        return false;
    }
    return all;
}

void OdswiezKarMGKAR()
{
    QWidget* list = nullptr;
    if (FormFind(QStringLiteral("karMGKAR"), list))
        callMember(list, "KarRefresh", {true});
}

QWidget* mainWindow()
{
    // Searches the application's top-level widgets, not the registry.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == MainWindowName)
            return w;
    return nullptr;
}

} // namespace zz
