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
