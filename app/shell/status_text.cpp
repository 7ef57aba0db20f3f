/*
 * Keeps the one StatusTarget in a function-local static and routes every status call through its
 * callbacks, skipping any callback left empty. Until the main window installs a target, each
 * routine does nothing.
 */
#include "app/shell/status_text.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace zz {

namespace {

StatusTarget& target()
{
    static StatusTarget t;
    return t;
}

} // namespace

StatusTarget setStatusTarget(StatusTarget t)
{
    // The swap installs the new target and leaves the old one in t to be returned, so a caller can
    // put it back later.
    std::swap(t, target());
    return t;
}

void StatusMessage(const QString& text)
{
    if (target().message)
        target().message(text);
}

void FilterStatusShow(const QString& condition, const QString& filterName, QWidget* window)
{
    Q_UNUSED(condition);
    const StatusTarget& t = target();
    if (filterName.isEmpty()) {
        if (t.message)
            t.message(QString());
        if (t.filterIndicator)
            t.filterIndicator(false);
    } else {
        // QPointer is used because the widget may be destroyed while processEvents runs; a null
        // guard then skips the calls on it.
        QPointer<QWidget> frozen(window);
        if (frozen)
            frozen->setUpdatesEnabled(false);
        if (t.filterIndicator)
            t.filterIndicator(true);
        if (t.message)
            t.message(QStringLiteral("Filtr: ") + filterName);
        // Pending events, among them the status bar's repaint, run while the window is still
        // frozen.
        QApplication::processEvents();
        if (frozen)
            frozen->setUpdatesEnabled(true);
    }
    if (t.sumMenuSync)
        t.sumMenuSync();
}

} // namespace zz
