// ZanButtonBox: the panel's painting and border, and the layout on every resize.
#include "controls/zan_button_box.h"

#include <algorithm>

#include <QApplication>
#include <QFrame>
#include <QToolButton>

#include "controls/button_box_layout.h"

namespace zan {

// The panel is built here, but the box and the button arrive later through setBoxAndButton, so the
// methods that use them check for null until then.
ZanButtonBox::ZanButtonBox(QWidget* parent, int boxHeightBorders)
    : ZanControl(parent), m_panel(new QFrame(this)), m_boxHeightBorders(boxHeightBorders)
{
    m_panel->setObjectName(QStringLiteral("picBack"));
    m_panel->setFrameShape(QFrame::Box);
    m_panel->setAutoFillBackground(true);
}

void ZanButtonBox::setBoxAndButton(QWidget* box, QToolButton* button)
{
    m_box = box;
    m_button = button;
}

void ZanButtonBox::resizeEvent(QResizeEvent* event)
{
    ZanControl::resizeEvent(event);
    layOut();
}

QSize ZanButtonBox::sizeHint() const
{
    if (!m_box || !m_button)
        return ZanControl::sizeHint();
    // frameWidth is zero when BorderStyle is None, so the hint is then just the box's and the
    // button's own sizes.
    const int border = 2 * m_panel->frameWidth();
    const int height = std::max(m_box->sizeHint().height(), m_button->sizeHint().height()) + border;
    return {m_box->sizeHint().width() + m_button->sizeHint().width() + border, height};
}

QSize ZanButtonBox::minimumSizeHint() const
{
    if (!m_box || !m_button)
        return ZanControl::minimumSizeHint();
    // At least room for two buttons across, and the preferred height.
    return {m_button->sizeHint().width() * 2, sizeHint().height()};
}

void ZanButtonBox::layOut()
{
    // Nothing is placed until the parts are handed over, so resizes before setBoxAndButton are
    // ignored.
    if (m_box && m_button)
        layOutButtonBox({this, m_panel, m_box, m_button, m_boxHeightBorders});
}

void ZanButtonBox::setBackColor(OleColor color)
{
    QPalette palette = m_panel->palette();
    // The panel takes the new BackColor with the current ForeColor over the application palette
    // before the base class stores the colour.
    applyColors(palette, color, ForeColor(), QApplication::palette());
    m_panel->setPalette(palette);
    ZanControl::setBackColor(color);
}

BorderStyleType ZanButtonBox::BorderStyle() const
{
    return m_panel->frameShape() == QFrame::NoFrame ? BorderStyleType::None : BorderStyleType::FixedSingle;
}

void ZanButtonBox::setBorderStyle(BorderStyleType style)
{
    // Switching the frame changes the panel's inner rectangle, so the parts are laid out again.
    m_panel->setFrameShape(style == BorderStyleType::None ? QFrame::NoFrame : QFrame::Box);
    notifyChanged(QStringLiteral("BorderStyle"));
    layOut();
}

} // namespace zan
