// Shared pieces of the input controls' tests: a shown and active host window with a second
// box to move the focus to, a beep counter, and key presses with held modifiers.
#pragma once
#include <functional>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "controls/control_beep.h"

namespace zan::test {

// Waits until `window` is the application's active window. (QWidget::isActiveWindow also
// answers true for a tool window whose owner is active, before it has the keyboard.)
inline bool waitActive(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// A top-level window holding the control under test and a plain box `other` that takes the
// focus when a test leaves the control.
class HostWindow {
public:
    HostWindow()
    {
        window.resize(600, 400);
        other = new QLineEdit(&window);
        other->setObjectName(QStringLiteral("other"));
        other->setGeometry(10, 360, 100, 24);
    }

    // Parents `control` to the window at (10, 10) in the given size.
    template <class Control>
    Control* place(Control* control, int width = 160, int height = 24)
    {
        control->setParent(&window);
        control->setGeometry(10, 10, width, height);
        control->show();
        return control;
    }

    // Shows the window and waits until it is the active one.
    bool show()
    {
        window.show();
        window.activateWindow();
        return waitActive(&window);
    }

    // Moves the focus out of the control, as a Tab would.
    void leave() { other->setFocus(Qt::TabFocusReason); }

    QWidget window;
    QLineEdit* other;
};

// Counts beeps while it lives.
class BeepCounter {
public:
    BeepCounter() { m_previous = setBeepHandler([this] { ++count; }); }
    ~BeepCounter() { setBeepHandler(m_previous); }
    int count = 0;

private:
    std::function<void()> m_previous;
};

// One key press and release with its modifiers held, without separate modifier presses.
inline void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                  const QString& text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(w, &up);
}

// The literal list of the parameter sheet's permission rows.
inline const QString kPermissions = QStringLiteral("LIST p;Podgląd|e;Edycja|x;Brak");

} // namespace zan::test
