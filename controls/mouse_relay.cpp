// Qt mouse events turned into VB's arguments.
#include "controls/mouse_relay.h"

#include <QMouseEvent>
#include <QWidget>

#include "controls/key_codes.h"
#include "platform/ui/twips.h"

namespace zan {
namespace {

// Combines the held buttons into VB's bit mask: left 1, right 2, middle 4. Left and right together
// give 3, and any other button gives 0.
qint16 vbButton(Qt::MouseButtons buttons)
{
    qint16 b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

} // namespace

MouseRelay::MouseRelay(QWidget* source) : QObject(source), m_source(source)
{
    source->installEventFilter(this);
}

bool MouseRelay::eventFilter(QObject* watched, QEvent* event)
{
    // Only events of the watched widget are translated; all others pass through untouched.
    if (watched != m_source)
        return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    auto* me = static_cast<QMouseEvent*>(event);
    // A move reports every button held, while press, release and double click report only the
    // button that changed.
    qint16 button = vbButton(type == QEvent::MouseMove ? me->buttons() : Qt::MouseButtons(me->button()));
    qint16 shift = shiftFromQt(me->modifiers());
    // Positions are converted from pixels to twips separately for each axis.
    float x = float(me->position().x() * ui::twipsPerPixelX());
    float y = float(me->position().y() * ui::twipsPerPixelY());
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouseDown)
            mouseDown(button, shift, x, y);
        break;
    case QEvent::MouseMove:
        if (mouseMove)
            mouseMove(button, shift, x, y);
        break;
    case QEvent::MouseButtonRelease:
        if (mouseUp)
            mouseUp(button, shift, x, y);
        // Click needs a left release whose point is still inside the widget's rect. Releasing
        // after dragging off the widget gives MouseUp only.
        if (me->button() == Qt::LeftButton && m_source->rect().contains(me->position().toPoint())
            && click)
            click();
        break;
    case QEvent::MouseButtonDblClick:
        if (dblClick)
            dblClick();
        break;
    default:
        break;
    }
    // The event is never consumed, so the widget still handles it.
    return false;
}

} // namespace zan
