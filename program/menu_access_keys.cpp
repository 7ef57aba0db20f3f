// The application-wide filter of ambiguous access keys in the main window.
#include "program/menu_access_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcutEvent>

namespace zz {
namespace {

class MenuBarAccessKeys : public QObject {
public:
    explicit MenuBarAccessKeys(QMainWindow* window) : QObject(window), m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        auto* owner = qobject_cast<QWidget*>(watched);
        QMenuBar* bar = m_window->menuBar();
        // Only a key that a widget of the window shares with someone else, and never the
        // menu bar's own.
        if (!shortcut->isAmbiguous() || !owner || owner->window() != m_window || owner == bar
            || bar->isAncestorOf(owner))
            return false;
        for (QAction* menu : bar->actions())
            if (menu->isVisible() && menu->isEnabled() && QKeySequence::mnemonic(menu->text()) == shortcut->key()) {
                bar->setActiveAction(menu);
                return true;
            }
        return false;
    }

private:
    QMainWindow* m_window;
};

} // namespace

void giveMenuBarAccessKeysFirst(QMainWindow* window)
{
    if (window)
        new MenuBarAccessKeys(window);
}

} // namespace zz
