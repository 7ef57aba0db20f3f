/*
 * Lays child widgets out in bands over one or more rows, and lets the user widen a band by
 * dragging the grip of the band to its right. place is the one layout routine. relayout,
 * paintEvent and gripAt each call it again at the current width, so child geometry, painted grips
 * and hit testing come from the same rectangles. Widths and heights are stored in twips and become
 * pixels only inside place, rowHeight and sizeHint. Every change to a width or minimum width ends
 * in relayout, which also fixes the bar's height to the row count times the row height.
 */
#include "app/shell/band_bar.h"

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "platform/ui/twips.h"

namespace zz {

namespace {

// Also the width of the hit zone in gripAt. place adds it to every band's width, and relayout
// gives each child only the part to the right of it.
constexpr int GripWidth = 8; // pixels at a band's left edge

} // namespace

BandBar::BandBar(QWidget* parent) : QWidget(parent)
{
    // The height is fixed by relayout through setFixedHeight, so the parent layout must not
    // stretch it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Tracking delivers move events with no button held, so mouseMoveEvent can switch the cursor
    // over a grip.
    setMouseTracking(true);
}

void BandBar::addBand(QWidget* child, int minWidthTwips, int minHeightTwips, int widthTwips)
{
    child->setParent(this);
    child->show();
    m_bands.append(Band{child, minWidthTwips, minHeightTwips, widthTwips});
    relayout();
}

QWidget* BandBar::bandChild(int index) const
{
    return index >= 0 && index < m_bands.size() ? m_bands[index].child : nullptr;
}

int BandBar::bandWidth(int index) const
{
    // A stored width below the minimum reads as the minimum, so layout and drag starts never use
    // less than minWidth. An index out of range reads 0.
    return index >= 0 && index < m_bands.size() ? std::max(m_bands[index].width, m_bands[index].minWidth) : 0;
}

void BandBar::setBandWidth(int index, int twips)
{
    if (index < 0 || index >= m_bands.size())
        return;
    // A negative width is stored as 0; bandWidth still raises it to the minimum when read.
    m_bands[index].width = std::max(twips, 0);
    relayout();
}

int BandBar::bandMinWidth(int index) const
{
    return index >= 0 && index < m_bands.size() ? m_bands[index].minWidth : 0;
}

void BandBar::setBandMinWidth(int index, int twips)
{
    if (index < 0 || index >= m_bands.size())
        return;
    m_bands[index].minWidth = std::max(twips, 0);
    relayout();
}

// Example at barWidth 300 with three bands of 158 pixels each (least 108). Band 0 takes x 0..157.
// Band 1 starts at 158; its least width fits (266 ≤ 300) but its full width does not, so it is cut
// to 142. Band 2 starts at 300, where even 108 does not fit, so it opens row 1 at x 0. As the last
// band of its row, it is then stretched to x 299.
QList<BandBar::Placed> BandBar::place(int barWidth) const
{
    QList<Placed> out;
    const int height = rowHeight();
    int x = 0;
    int row = 0;
    for (int i = 0; i < m_bands.size(); ++i) {
        // A band that does not fit its row with its width is narrowed towards its minimum
        // width; only one that does not fit even so starts a new row.
        int w = ui::twipsToPixelsX(bandWidth(i)) + GripWidth;
        const int least = ui::twipsToPixelsX(bandMinWidth(i)) + GripWidth;
        // The x > 0 test lets a band that is too wide even alone on a row stay on its row rather
        // than wrap again; it then reaches past the bar's edge.
        if (x > 0 && x + least > barWidth) {
            ++row;
            x = 0;
        }
        if (x + w > barWidth)
            w = std::max(least, barWidth - x);
        out.append(Placed{QRect(x, row * height, w, height), row});
        x += w;
    }
    // The last band of each row reaches the bar's right edge.
    for (int i = 0; i < out.size(); ++i) {
        const bool lastOfRow = i + 1 == out.size() || out[i + 1].row != out[i].row;
        if (lastOfRow && out[i].rect.right() < barWidth - 1)
            out[i].rect.setRight(barWidth - 1);
    }
    return out;
}

int BandBar::rowCount(int barWidthPixels) const
{
    if (m_bands.isEmpty())
        return 0;
    // An empty bar needs no rows. Otherwise the count is the last placed band's row plus one.
    const QList<Placed> placed = place(barWidthPixels >= 0 ? barWidthPixels : width());
    return placed.last().row + 1;
}

int BandBar::rowHeight() const
{
    int h = 0;
    for (const Band& b : m_bands)
        h = std::max({h, ui::twipsToPixelsY(b.minHeight), b.child ? b.child->sizeHint().height() : 0});
    return h;
}

QSize BandBar::sizeHint() const
{
    int w = 0;
    for (int i = 0; i < m_bands.size(); ++i)
        w += ui::twipsToPixelsX(bandWidth(i)) + GripWidth;
    // The preferred width puts every band on one row at its own width. The height is at least one
    // row, even when no band yet exists.
    return {w, rowHeight() * std::max(1, rowCount())};
}

QSize BandBar::minimumSizeHint() const
{
    // A minimum width of 0 lets the bar be squeezed, since bands then wrap into more rows.
    return {0, rowHeight() * std::max(1, rowCount())};
}

void BandBar::relayout()
{
    const QList<Placed> placed = place(width());
    for (int i = 0; i < placed.size(); ++i) {
        // Children start right of the grip strip, which is left free for painting and dragging.
        const QRect r = placed[i].rect.adjusted(GripWidth, 0, 0, 0);
        if (m_bands[i].child)
            m_bands[i].child->setGeometry(r);
    }
    const int h = rowHeight() * std::max(1, rowCount());
    // The height is set only when it changes, so a resize that keeps the row count does not set it
    // again.
    if (minimumHeight() != h)
        setFixedHeight(h);
    update();
}

void BandBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width can change which bands wrap, so children and height are placed again.
    relayout();
}

void BandBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QList<Placed> placed = place(width());
    for (const Placed& band : placed) {
        QStyleOption opt;
        opt.initFrom(this);
        // A 3-pixel handle drawn by the current style, 2 pixels in from the band's left and 3
        // pixels short of its top and bottom.
        opt.rect = QRect(band.rect.left() + 2, band.rect.top() + 3, 3, band.rect.height() - 6);
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &opt, &p, this);
        p.setPen(palette().color(QPalette::Mid));
        // The frame is pulled in one pixel at the right and bottom so its outline stays inside the
        // band's rectangle.
        p.drawRect(band.rect.adjusted(0, 0, -1, -1));
    }
}

int BandBar::gripAt(const QPoint& pos) const
{
    const QList<Placed> placed = place(width());
    // Starts at 1 and requires the previous band on the same row. A row's first band has no band
    // to its left to resize, so its strip is not a grip.
    for (int i = 1; i < placed.size(); ++i) {
        const QRect& r = placed[i].rect;
        if (placed[i].row == placed[i - 1].row && r.contains(pos) && pos.x() < r.left() + GripWidth)
            return i;
    }
    return -1;
}

void BandBar::mousePressEvent(QMouseEvent* event)
{
    m_dragBand = event->button() == Qt::LeftButton ? gripAt(event->position().toPoint()) : -1;
    if (m_dragBand > 0) {
        m_dragStartX = event->position().toPoint().x();
        // Dragging band i's grip resizes band i − 1. Its start width is the read width, so a width
        // below the minimum starts from the minimum.
        m_dragStartWidth = bandWidth(m_dragBand - 1);
    }
}

void BandBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_dragBand > 0) {
        // The width follows the pointer's total travel since the press, not the step since the
        // last move, so conversion rounding does not build up. For example, 30 pixels right adds
        // pixelsToTwipsX(30) to the start width.
        const int twips = m_dragStartWidth + ui::pixelsToTwipsX(pos.x() - m_dragStartX);
        setBandWidth(m_dragBand - 1, std::max(twips, bandMinWidth(m_dragBand - 1)));
    } else {
        setCursor(gripAt(pos) > 0 ? Qt::SizeHorCursor : Qt::ArrowCursor);
    }
}

void BandBar::mouseReleaseEvent(QMouseEvent*)
{
    // Ends any drag; later moves only update the cursor.
    m_dragBand = -1;
}

} // namespace zz
