// VB's mouse events of a widget: MouseDown, MouseMove and MouseUp with the button (1 left,
// 2 right, 4 middle), the shift state and the position in twips, Click after a left button
// is released over the widget and DblClick. The controls relay them from the constituent
// their Part names.
#pragma once
#include <functional>
#include <QObject>

class QWidget;

namespace zan {

class MouseRelay : public QObject {
    Q_OBJECT

public:
    // Watches `source`; owned by it.
    explicit MouseRelay(QWidget* source);

    std::function<void(qint16& button, qint16& shift, float& x, float& y)> mouseDown;
    std::function<void(qint16& button, qint16& shift, float& x, float& y)> mouseMove;
    std::function<void(qint16& button, qint16& shift, float& x, float& y)> mouseUp;
    std::function<void()> click;
    std::function<void()> dblClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_source;
};

// Relays the three button events to `control`'s MouseDown, MouseMove and MouseUp signals.
template <class Control>
void relayMouseButtons(MouseRelay* relay, Control* control)
{
    relay->mouseDown = [control](qint16& b, qint16& s, float& x, float& y) { Q_EMIT control->MouseDown(b, s, x, y); };
    relay->mouseMove = [control](qint16& b, qint16& s, float& x, float& y) { Q_EMIT control->MouseMove(b, s, x, y); };
    relay->mouseUp = [control](qint16& b, qint16& s, float& x, float& y) { Q_EMIT control->MouseUp(b, s, x, y); };
}

} // namespace zan
