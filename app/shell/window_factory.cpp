#include "app/shell/window_factory.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "app/shell/window_registry.h"

namespace zz {

namespace {

QHash<QString, WindowMaker>& makers()
{
    static QHash<QString, WindowMaker> map;
    return map;
}

} // namespace

void registerWindowMaker(const QString& name, WindowMaker maker)
{
    if (maker)
        makers().insert(name, std::move(maker));
    else
        makers().remove(name);
}

bool hasWindowMaker(const QString& name)
{
    return makers().contains(name);
}

QStringList windowMakerNames()
{
    QStringList names = makers().keys();
    names.sort();
    return names;
}

QWidget* loadWindow(const QString& name)
{
    const auto it = makers().constFind(name);
    if (it == makers().constEnd())
        return nullptr;
    QWidget* w = nullptr;
    try {
        w = (*it)();
    } catch (...) {
        return nullptr;
    }
    if (!w)
        return nullptr;
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose);
    registerWindow(w);
    return w;
}

namespace {

// The window type an owned window keeps while it is owned (see minimizeWindow).
const char* const OwnedTypeProperty = "zzOwnedWindowType";

} // namespace

void setWindowOwner(QWidget* window, QWidget* owner)
{
    if (!window || !owner)
        return;
    // Only a transient window type (a dialog, or the tool window a view may be) is kept over
    // its owner by the window manager; a plain window with a parent is not.
    const int known = window->property(OwnedTypeProperty).toInt();
    const Qt::WindowType type = known ? Qt::WindowType(known)
                                      : window->windowType() == Qt::Tool ? Qt::Tool : Qt::Dialog;
    window->setProperty(OwnedTypeProperty, int(type));
    if (window->parentWidget() == owner && window->windowType() == type)
        return;
    window->setParent(owner, (window->windowFlags() & ~Qt::WindowType_Mask) | type);
}

void minimizeWindow(QWidget* window)
{
    if (!window)
        return;
    const bool owned = window->property(OwnedTypeProperty).toInt() != 0 && window->windowType() != Qt::Window;
    if (owned && window->isVisible()) {
        // Window managers minimise an owned window together with its owner, and so the whole
        // program with an editor; let go of the owner while the window is minimised.
        window->setParent(window->parentWidget(), (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        window->show();
        return;
    }
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
}

void showInFront(QWidget* window)
{
    if (!window)
        return;
    // A window let go of by minimizeWindow is owned again.
    if (window->property(OwnedTypeProperty).toInt() != 0 && window->windowType() == Qt::Window)
        setWindowOwner(window, window->parentWidget());
    window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window->show();
    window->raise();
    window->activateWindow();
}

void showWindowModal(QWidget* window, QWidget* owner)
{
    if (owner && window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags() | Qt::Dialog);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        QPointer<QDialog> guard(dialog);
        dialog->exec();
        if (guard)
            unloadWindow(guard);
    } else {
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
    }
}

bool openWindowModal(const QString& name, QWidget* owner)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget* window = loadWindow(name);
    QApplication::restoreOverrideCursor();
    if (!window)
        return false;
    showWindowModal(window, owner);
    return true;
}

void resetWindowMakers()
{
    makers().clear();
}

} // namespace zz
