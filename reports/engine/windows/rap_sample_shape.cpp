/*
 * Paints one sample-page shape, a box or a line, from its border style, width, colour and fill.
 * Each setter stores its value and calls update(), so Qt repaints later in paintEvent rather than
 * at once. paintEvent fills a box first and stops there if the border style is 0. Otherwise it
 * strokes the box outline, or the line through the widget's middle, with a pen built from the
 * style, width and colour.
 */
#include "reports/engine/windows/rap_sample_shape.h"

#include <algorithm>
#include <QPainter>

namespace zz {

namespace {

Qt::PenStyle penStyle(int lineStyle)
{
    switch (lineStyle) {
    case 0: return Qt::NoPen;
    case 3: return Qt::DashLine;
    case 4: return Qt::DotLine;
    // Style 1, and every number other than 0, 3 or 4, gives a solid line.
    default: return Qt::SolidLine;
    }
}

} // namespace

RapSampleShape::RapSampleShape(Form form, const QString& name, QWidget* parent) : QWidget(parent), m_form(form)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RapSampleShape::setBorderStyle(int style)
{
    m_borderStyle = style;
    update();
}

void RapSampleShape::setBorderWidth(int pixels)
{
    // Widths below 1, including 0 and negative values, become 1.
    m_borderWidth = std::max(1, pixels);
    update();
}

void RapSampleShape::setBorderColour(const QColor& colour)
{
    m_borderColour = colour;
    update();
}

void RapSampleShape::setFillColour(const std::optional<QColor>& colour)
{
    m_fill = colour;
    update();
}

void RapSampleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Line shapes ignore the fill.
    if (m_fill && m_form == Form::Box)
        painter.fillRect(rect(), *m_fill);
    if (m_borderStyle == 0)
        return;
    QPen pen(m_borderColour, m_borderWidth, penStyle(m_borderStyle));
    // Flat caps end lines exactly at the widget's edges, and miter joins keep the box corners
    // sharp.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The box outline is inset by half the pen width so that the whole stroke stays inside the
    // widget. For example, a 4-pixel pen is drawn 2 pixels in from each edge.
    const double half = m_borderWidth / 2.0;
    switch (m_form) {
    case Form::Box:
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
        break;
    case Form::HorizontalLine:
        painter.drawLine(QPointF(0, height() / 2.0), QPointF(width(), height() / 2.0));
        break;
    case Form::VerticalLine:
        painter.drawLine(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height()));
        break;
    }
}

} // namespace zz
