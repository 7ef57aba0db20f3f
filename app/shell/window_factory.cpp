#include "app/shell/window_factory.h"

#include <QHash>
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

void resetWindowMakers()
{
    makers().clear();
}

} // namespace zz
