/*
 * Refreshes the list controls bound to a dictionary across all loaded windows, and shows a
 * dictionary window modally. ComboRefreshBySlownik walks every child widget of each loaded window,
 * compares its Slownik code without regard to case, and calls the refresh that fits the control's
 * type. Afterwards it handles pending events and gives the active window and focus back.
 * SlownikShow closes a loaded copy, loads a fresh window, sets up two named dictionaries through
 * callMember, and blocks in a local event loop until the window is destroyed.
 */
#include "app/database/dictionary_routines.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/zan_grid.h"
#include "controls/zan_list_base.h"
#include "controls/zan_param.h"

namespace zz {

void ComboRefreshBySlownik(const QString& code)
{
    // QPointer makes the saved window and focus widget read as null if a refresh destroyed them,
    // so the restore at the end skips them instead of touching a deleted widget.
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QString wanted = code.toUpper();
    try {
        for (QWidget* window : loadedWindows()) {
            const QList<QWidget*> controls = window->findChildren<QWidget*>();
            for (QWidget* control : controls) {
                if (auto* list = qobject_cast<zan::ZanListBase*>(control)) {
                    if (list->Slownik().toUpper() == wanted)
                        list->Refresh();
                } else if (auto* param = qobject_cast<zan::ZanParam*>(control)) {
                    if (param->Slownik().toUpper() == wanted)
                        param->CmbRefresh();
                } else if (auto* grid = qobject_cast<zan::ZanGrid*>(control)) {
                    if (grid->Slownik().toUpper() == wanted)
                        grid->CmbRefresh();
                }
            }
        }
    } catch (...) {
        ErrorShow(QStringLiteral("ComboRefreshBySlownik"));
        return;
    }
    // Events queued by the refreshes are handled first, so they are not processed after the saved
    // window and focus have been restored.
    QApplication::processEvents();
    if (active)
        active->activateWindow();
    if (focus)
        focus->setFocus();
}

void SlownikShow(const QString& name, QWidget* owner, const QString& programCode)
{
    QWidget* open = nullptr;
    // If the copy is still found after unloadWindow, it refused to close, so nothing new opens.
    if (FormFind(name, open)) {
        unloadWindow(open);
        if (FormFind(name, open))
            return;
    }
    QPointer<QWidget> window = loadWindow(name);
    if (!window)
        return;
    if (name == QLatin1String("sloSWWKS"))
        callMember(window, "UstawProgram", {programCode, QStringLiteral("Wyróżniki księgowe")});
    else if (name == QLatin1String("sloSWGPR"))
        callMember(window, "UstawMagazyn");
    if (owner)
        window->setParent(owner, window->windowFlags() | Qt::Dialog);
    window->setWindowModality(Qt::ApplicationModal);
    window->setWindowState(Qt::WindowNoState);
    QEventLoop loop;
    // The loop quits only on destruction, and WA_DeleteOnClose makes closing the window destroy
    // it.
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // If the window was destroyed during show, quit already ran before exec and would never run
    // again, so the loop would block forever; the check prevents that.
    if (window)
        loop.exec();
}

} // namespace zz
