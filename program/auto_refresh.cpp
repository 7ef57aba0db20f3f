/*
 * AutoRefresh counts one-minute ticks of its own QTimer against the "Auto Refresh" setting, which
 * is read again at every tick. When the count is reached and a "kar" window is active, it asks
 * every loaded "kar" window to KarRefresh and then gives focus back to the active one. One
 * instance is installed for the program through setProgramAutoRefresh, and the free AutoRefreshSet
 * forwards to it. autoRefreshMinutes turns the setting text into clamped minutes, while
 * GridRefreshAll and MdiSizeSet act on the loaded windows and the main frame directly.
 */
#include "program/auto_refresh.h"

#include <cmath>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>

#include "app/shell/main_window_items.h"
#include "app/shell/program_settings.h"
#include "app/shell/window_registry.h"
#include "platform/vb/numbers.h"

namespace zz {

namespace {

QPointer<AutoRefresh>& installed()
{
    // A QPointer clears itself when the installed AutoRefresh is destroyed, so programAutoRefresh
    // then returns nullptr instead of a dangling pointer.
    static QPointer<AutoRefresh> p;
    return p;
}

double settingValue()
{
    // Read at every tick, so a changed setting takes effect at the next tick without calling
    // AutoRefreshSet again.
    return vb::Val(settings().AutoRefresh);
}

} // namespace

AutoRefresh::AutoRefresh(QWidget* mainWindow, ActiveWindow activeWindow, QObject* parent)
    : QObject(parent), m_main(mainWindow), m_active(activeWindow ? std::move(activeWindow) : OknoKar),
      m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &AutoRefresh::AutoRefreshTick);
}

void AutoRefresh::AutoRefreshSet(qint16 minutes)
{
    if (minutes <= 0) {
        m_timer->stop();
        return;
    }
    // The interval is always one minute whatever `minutes` is; the tick count against the setting
    // sets the real period.
    m_timer->start(60000);
    m_count = 0;
}

void AutoRefresh::AutoRefreshTick()
{
    try {
        const double setting = settingValue();
        if (setting <= 0 || (m_main && m_main->isMinimized())) {
            m_count = 0;
            return;
        }
        // Example with setting 3: ticks one to three raise the count to 1, 2 and 3, and the fourth
        // tick finds 3 > 3 false and refreshes, so a refresh comes every fourth minute.
        if (setting > m_count) {
            ++m_count;
            return;
        }
        QPointer<QWidget> active = m_active();
        // When no "kar" window is active at the due tick, the refresh is skipped and the count
        // restarts, so it waits a whole cycle.
        if (!active || !active->objectName().startsWith(QLatin1String("kar"))) {
            m_count = 0;
            return;
        }
        for (QWidget* w : loadedWindows()) {
            if (!w->objectName().startsWith(QLatin1String("kar")))
                continue;
            // A single false answer stops the timer and leaves the remaining windows unrefreshed;
            // only AutoRefreshSet starts it again.
            if (!askMember(w, "KarRefresh", {true})) {
                m_timer->stop();
                return;
            }
        }
        QApplication::processEvents();
        // `active` is a QPointer, so a window destroyed during the refreshes reads as null and the
        // focus step is skipped.
        if (active) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(active->parentWidget()); frame && frame->mdiArea())
                frame->mdiArea()->setActiveSubWindow(frame);
            active->setFocus();
        }
        m_count = 0;
    } catch (...) {
        m_timer->stop();
    }
}

AutoRefresh* programAutoRefresh()
{
    return installed().data();
}

void setProgramAutoRefresh(AutoRefresh* autoRefresh)
{
    installed() = autoRefresh;
}

void AutoRefreshSet(qint16 minutes)
{
    if (AutoRefresh* a = programAutoRefresh())
        a->AutoRefreshSet(minutes);
}

qint16 autoRefreshMinutes(const QString& setting)
{
    // Example: "2.5" becomes 2 and "3.5" becomes 4; a value such as 100000 is clamped to 32767
    // below.
    const double v = std::nearbyint(vb::Val(setting)); // the default rounding mode: halves to even
    if (v > 32767)
        return 32767;
    if (v < -32768)
        return -32768;
    return qint16(v);
}

void GridRefreshAll()
{
    for (QWidget* w : loadedWindows()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("kar")) || name.startsWith(QLatin1String("daj")))
            callMember(w, "GridRefresh");
    }
    QApplication::processEvents();
}

void MdiSizeSet(QWidget& mainWindow, const QString& size)
{
    static const QStringList Sizes = {QStringLiteral("640x480"), QStringLiteral("800x600"),
                                      QStringLiteral("1024x768")};
    // Any other text, an empty one included, maximises the window and clears a minimised state.
    if (!Sizes.contains(size)) {
        mainWindow.setWindowState((mainWindow.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    }
    const QStringList parts = size.split(QLatin1Char('x'));
    // The normal state is set first, since a maximised window would not take the resize.
    mainWindow.setWindowState(mainWindow.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    // The outer size: the frame's extra width and height are taken off the client size.
    const QSize frameExtra = mainWindow.frameGeometry().size() - mainWindow.geometry().size();
    mainWindow.resize(parts[0].toInt() - frameExtra.width(), parts[1].toInt() - frameExtra.height());
}

} // namespace zz
