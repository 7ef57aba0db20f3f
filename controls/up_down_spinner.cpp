// The spinner's value rules and its two arrow buttons.
#include "controls/up_down_spinner.h"

#include <algorithm>
#include <QToolButton>

#include "controls/control_error.h"

namespace zan {

// Both arrows auto-repeat while held and take no focus; each emitted click runs exactly one step.
UpDownSpinner::UpDownSpinner(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAutoRepeat(true);
    m_down->setAutoRepeat(true);
    m_up->setFocusPolicy(Qt::NoFocus);
    m_down->setFocusPolicy(Qt::NoFocus);
    connect(m_up, &QToolButton::clicked, this, [this] { step(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(false); });
}

void UpDownSpinner::setValue(qint32 value)
{
    // Min may be set above Max, so the allowed range lies between the smaller and the larger; with
    // Min 5 and Max 1, values 1 to 5 are accepted.
    if (value < std::min(m_min, m_max) || value > std::max(m_min, m_max))
        throw ControlError(InvalidPropertyValue);
    // An unchanged value writes nothing to the buddy, so holding an arrow at a limit leaves the
    // buddy's text alone.
    if (value == m_value)
        return;
    m_value = value;
    if (writeBuddy)
        writeBuddy(QString::number(value));
}

void UpDownSpinner::setMin(qint32 min) { m_min = min; }

void UpDownSpinner::setMax(qint32 max) { m_max = max; }

void UpDownSpinner::setIncrement(qint32 step)
{
    if (step < 0)
        throw ControlError(InvalidPropertyValue);
    m_increment = step;
}

void UpDownSpinner::step(bool up)
{
    // Worked in 64 bits so adding the increment cannot overflow qint32 before the clamp; value 9,
    // increment 5, Min 0, Max 10 gives 14, clamped to 10.
    const qint64 low = std::min(m_min, m_max);
    const qint64 high = std::max(m_min, m_max);
    const qint64 next = qint64(m_value) + (up ? m_increment : -qint64(m_increment));
    setValue(qint32(std::clamp(next, low, high)));
}

void UpDownSpinner::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

} // namespace zan
