// Tells apart the two focus moments the input controls react to: the inner box getting and
// losing the focus, and the focus leaving the control as a whole (to a widget that is not
// part of it). A focus loss because the program's window stopped being the active one
// (another program was chosen), or because a modal box or a pop-up menu came up, is
// neither, as the user has not left the box; the focus coming back is no new entry either.
#pragma once
#include <functional>
#include <QObject>
#include <QPointer>

class QWidget;

namespace zan {

class FocusWatch : public QObject {
    Q_OBJECT

public:
    // Watches `box` inside `control`; owned by `control`.
    FocusWatch(QWidget* control, QWidget* box);

    std::function<void()> boxIn;       // the box got the focus
    std::function<void()> boxOut;      // the box lost it to another widget
    std::function<void()> controlExit; // the focus went outside the control (after boxOut);
                                       // a ZanControl raises its LostFocus after it

    // Stops reporting: the callbacks are dropped and nothing is watched any more. The
    // control calls it when it is destroyed, before its boxes are.
    void stop();

    // Whether the box holds the focus as the control sees it.
    bool boxFocused() const { return m_boxFocused; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    bool inside(const QWidget* w) const;

    QPointer<QWidget> m_control;
    QPointer<QWidget> m_box;
    bool m_boxFocused = false;
    bool m_inside = false;
};

} // namespace zan
