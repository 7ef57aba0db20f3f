// Focus events of the box and the application's focus changes, filtered down to what the
// user did.
#include "controls/focus_watch.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

#include "controls/zan_control.h"

namespace zan {
namespace {

// A window the user goes to without leaving the box: a modal box the program shows (a
// message, a dialog) or a pop-up menu.
bool passingWindow(const QWidget* w)
{
    if (!w)
        return true;
    const QWidget* window = w->window();
    return window->windowType() == Qt::Popup || window == QApplication::activeModalWidget();
}

} // namespace

FocusWatch::FocusWatch(QWidget* control, QWidget* box)
    : QObject(control), m_control(control), m_box(box)
{
    box->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusWatch::focusChanged);
}

void FocusWatch::stop()
{
    boxIn = nullptr;
    boxOut = nullptr;
    controlExit = nullptr;
    if (m_box)
        m_box->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
}

bool FocusWatch::inside(const QWidget* w) const
{
    return w && m_control && (w == m_control || m_control->isAncestorOf(w));
}

bool FocusWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::FocusIn) {
        m_inside = true;
        if (!m_boxFocused) {
            m_boxFocused = true;
            if (boxIn)
                boxIn();
        }
    } else if (event->type() == QEvent::FocusOut) {
        // The program lost the activation, a modal box or a pop-up menu came up: the box
        // keeps the focus for the user.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!QApplication::activeWindow() || reason == Qt::PopupFocusReason
            || (reason == Qt::ActiveWindowFocusReason && QApplication::activeModalWidget()))
            return false;
        if (m_boxFocused) {
            m_boxFocused = false;
            if (boxOut)
                boxOut();
        }
    }
    return false;
}

void FocusWatch::focusChanged(QWidget* old, QWidget* now)
{
    Q_UNUSED(old);
    if (passingWindow(now))
        return; // the program lost the activation, or a modal box or menu is up
    if (inside(now)) {
        m_inside = true;
        return;
    }
    if (!m_inside)
        return;
    m_inside = false;
    const QPointer<FocusWatch> alive(this);
    if (controlExit)
        controlExit();
    if (!alive)
        return;
    // Then the host's LostFocus, which sees what the control made of its text.
    if (auto* control = qobject_cast<ZanControl*>(m_control.data()))
        Q_EMIT control->LostFocus();
}

} // namespace zan
