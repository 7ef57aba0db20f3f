// The painting of the margins window's page picture.
#include "reports/engine/windows/margins_picture.h"

#include <algorithm>

#include <QPainter>

#include "controls/ole_color.h"
#include "platform/ui/twips.h"

namespace zz {

MarginsPicture::MarginsPicture(QWidget* parent) : QWidget(parent) {}

void MarginsPicture::setEdgeLines(double left, double right, double top, double bottom)
{
    m_left = left;
    m_right = right;
    m_top = top;
    m_bottom = bottom;
    // update() only schedules a repaint, so several setter calls in a row give a single paint.
    update();
}

void MarginsPicture::setReportArea(const QRectF& area)
{
    m_area = area;
    update();
}

void MarginsPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), zan::toQColor(zan::SysWindow, palette()));
    // The stored values are in twips, and dividing by twips per pixel gives widget pixels: 1440
    // twips at 15 twips per pixel is 96 pixels.
    const double px = ui::twipsPerPixelX();
    const double py = ui::twipsPerPixelY();

    // Margins too large for the page leave an empty report area rather than a turned one.
    const QRectF area(m_area.left() / px, m_area.top() / py, std::max(0.0, m_area.width() / px),
                      std::max(0.0, m_area.height() / py));
    const QColor ink = zan::toQColor(zan::SysWindowText, palette());
    // Pen width 0 draws cosmetic one-pixel lines whatever the painter's transform.
    painter.setPen(QPen(ink, 0));
    painter.setBrush(QBrush(ink, Qt::BDiagPattern));
    painter.drawRect(area);

    painter.setPen(QPen(Qt::gray, 0));
    painter.setBrush(Qt::NoBrush);
    // Each edge line spans the whole picture at its offset: left and right run down, top and
    // bottom run across.
    painter.drawLine(QPointF(m_left / px, 0), QPointF(m_left / px, height()));
    painter.drawLine(QPointF(m_right / px, 0), QPointF(m_right / px, height()));
    painter.drawLine(QPointF(0, m_top / py), QPointF(width(), m_top / py));
    painter.drawLine(QPointF(0, m_bottom / py), QPointF(width(), m_bottom / py));
}

} // namespace zz
