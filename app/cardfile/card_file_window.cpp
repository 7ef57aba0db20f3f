/*
 * Builds a card-file list window with five buttons and keeps the main window's card-file menus in
 * step with whether the window is active. Inside an MDI sub-window, activation comes from the
 * frame's windowStateChanged signal, which is connected once on the first Show or ParentChange. A
 * window without such a frame uses its own WindowActivate and WindowDeactivate events instead.
 * Each activation re-enables the menus and re-shows the filter state in the status bar.
 * Deactivating or closing turns the card-file menus off.
 */
#include "app/cardfile/card_file_window.h"

#include <QEvent>
#include <QMdiSubWindow>

#include "app/cardfile/menu_card.h"
#include "app/database/user_rights.h"
#include "app/shell/status_text.h"

namespace zz {

KarCardFile::KarCardFile(const QString& name, const QString& caption, const QString& regSection, QWidget* parent)
    : KarListWindow(name, caption, regSection, parent)
{
    // The "slownik" kind makes the grid's context menu hide its sum item and the separator before
    // it.
    setContextKind(QStringLiteral("slownik"));
    // "Wybierz" reloads the list through KarRefresh(false).
    addButton(QStringLiteral("cmdWybierz"), QStringLiteral("Wybierz"), [this] { KarRefresh(false); });
    addButton(QStringLiteral("cmdNowy"), QStringLiteral("&Nowy"), [this] { cmdNowy_Click(); });
    addButton(QStringLiteral("cmdPopraw"), QStringLiteral("&Popraw"), [this] { cmdPopraw_Click(); });
    addButton(QStringLiteral("cmdUsun"), QStringLiteral("&Usuń"), [this] { cmdUsun_Click(); });
    addButton(QStringLiteral("cmdZamknij"), QStringLiteral("Z&amknij"), [this] { close(); });
}

void KarCardFile::afterRefresh()
{
    FilterStatusShow(QString(), FilterName(), this);
}

void KarCardFile::setActive(bool active)
{
    if (active) {
        // With a sum bar, the sum menu follows sumShown(). Without one, the sum menu is disabled
        // and printing is enabled only when the rights are not read-only.
        if (hasSumBar()) {
            MenuKarEnable(true, sumShown());
        } else {
            MenuKarEnable(true, false);
            MenuSumEnable(false, false);
            MenuPrintEnable(!RightsReadOnly());
        }
        FilterStatusShow(QString(), FilterName(), this);
    } else {
        MenuKarEnable(false, false);
    }
}

void KarCardFile::watchFrame()
{
    // m_frameWatched is set only once a QMdiSubWindow parent is found. A window first shown
    // without a frame is therefore still hooked when it later moves into one.
    if (m_frameWatched)
        return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        m_frameWatched = true;
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    // Reacts only when the Active flag flips, not to other state changes such as
                    // maximising.
                    if (before.testFlag(Qt::WindowActive) != now.testFlag(Qt::WindowActive))
                        setActive(now.testFlag(Qt::WindowActive));
                });
    }
}

bool KarCardFile::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        watchFrame();
        break;
    case QEvent::WindowActivate:
        // Inside a frame, the frame's signal already handles activation, so acting here too would
        // toggle the menus twice.
        if (!qobject_cast<QMdiSubWindow*>(parentWidget()))
            setActive(true);
        break;
    case QEvent::WindowDeactivate:
        if (!qobject_cast<QMdiSubWindow*>(parentWidget()))
            setActive(false);
        break;
    default:
        break;
    }
    return KarListWindow::event(event);
}

void KarCardFile::closeEvent(QCloseEvent* event)
{
    KarListWindow::closeEvent(event);
    // Runs after the base close handling, whether or not that accepted the close.
    setActive(false);
}

} // namespace zz
