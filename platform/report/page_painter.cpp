// One painter for every output: twips are scaled to the device, fonts sized for its
// resolution, and colours read as the definitions hold them.
#include "platform/report/page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <optional>
#include <QPaintDevice>
#include <QPainter>

#include "platform/report/report_colors.h"

namespace report {

namespace {

// Any style other than none, dashed or dotted draws solid, the single style included.
Qt::PenStyle penStyle(int lineStyle)
{
    switch (lineStyle) {
    case lineNone: return Qt::NoPen;
    case lineDashed: return Qt::DashLine;
    case lineDotted: return Qt::DotLine;
    default: return Qt::SolidLine;
    }
}

// One factor, target width over page width, serves both axes, so the page keeps its proportions;
// A4 (11906 twips wide) in a target 595.3 wide gives 0.05, so a 1000-twip object becomes 50 units
// wide.
class PageScale {
public:
    PageScale(const QRectF& target, double pageWidth) : m_origin(target.topLeft()), m_scale(target.width() / pageWidth) {}
    QRectF rect(const QRectF& r) const
    {
        return QRectF(m_origin.x() + r.x() * m_scale, m_origin.y() + r.y() * m_scale, r.width() * m_scale,
                      r.height() * m_scale);
    }
    double length(double twips) const { return twips * m_scale; }

private:
    QPointF m_origin;
    double m_scale;
};

// Width 0 is Qt's cosmetic pen, one device pixel at any scale, so dashed and dotted lines get it
// whatever their thickness.
QPen linePen(const PageScale& scale, int style, std::int32_t colour, int thickness)
{
    QPen pen(paintColour(colour));
    pen.setStyle(penStyle(style));
    // Thickness applies to single lines; a hairline is the thinnest line the device draws.
    pen.setWidthF(style == lineSingle && thickness > 0 ? scale.length(thickness) : 0);
    return pen;
}

// A grey copy of the rectangle shifted 40 twips right and down; callers paint it first, so the
// item covers all of it but the offset edge.
void paintShadow(QPainter& p, const PageScale& scale, const QRectF& r)
{
    const double d = scale.length(40);
    p.fillRect(r.translated(d, d), QColor(128, 128, 128));
}

// Each side has its own style and is skipped when none; all sides share the border colour and a
// hairline width.
void paintBorders(QPainter& p, const PageScale& scale, const PageItem& item, const QRectF& r)
{
    auto side = [&](int style, QPointF a, QPointF b) {
        if (style == lineNone)
            return;
        p.setPen(linePen(scale, style, item.borderColor, 0));
        p.drawLine(a, b);
    };
    side(item.topLine, r.topLeft(), r.topRight());
    side(item.bottomLine, r.bottomLeft(), r.bottomRight());
    side(item.leftLine, r.topLeft(), r.bottomLeft());
    side(item.rightLine, r.topRight(), r.bottomRight());
}

// Fonts and pens are set only when they change: a page of a list holds hundreds of texts in
// two or three fonts, and every change costs the PDF engine a font switch.
class TextState {
public:
    // Size is in points: times 20 gives twips, scaled to device pixels, then back to points at the
    // device's resolution. For 10 points on a 96-dpi device at 96/1440 pixels per twip, 200 twips
    // give 13.33 pixels, and 13.33 × 72 / 96 = 10 points.
    void apply(QPainter& p, const PageScale& scale, const PageItem& item)
    {
        const double pixels = scale.length(item.font.Size * 20);
        if (!m_set || !(item.font == m_font) || pixels != m_pixels) {
            // With no device 96 dpi is assumed; the floor of 0.1 keeps the point size positive,
            // which Qt requires.
            const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
            const QFont font = printFont(item.font, std::max(0.1, pixels * 72.0 / dpi));
            p.setFont(font);
            m_metrics.emplace(font, p.device());
            m_font = item.font;
            m_pixels = pixels;
        }
        // The pen is also reset when the painter's pen is not a solid hairline, left there by
        // something drawn since.
        if (!m_set || item.textColor != m_colour || p.pen().style() != Qt::SolidLine || p.pen().widthF() != 0) {
            p.setPen(QPen(paintColour(item.textColor), 0));
            m_colour = item.textColor;
        }
        m_set = true;
    }
    // Called after anything else sets a pen: the remembered colour goes stale, so the next apply
    // sets the text pen again.
    void penChanged() { m_colour = -2; }
    const QFontMetricsF& metrics() const { return *m_metrics; }

private:
    std::optional<QFontMetricsF> m_metrics;
    bool m_set = false;
    ReportFont m_font;
    double m_pixels = 0;
    std::int32_t m_colour = 0;
};

bool hasBorders(const PageItem& item)
{
    return item.topLine != lineNone || item.bottomLine != lineNone || item.leftLine != lineNone ||
           item.rightLine != lineNone;
}

// Shadow, then text, then borders: borders draw over the text and the shadow stays underneath.
void paintText(QPainter& p, const PageScale& scale, TextState& state, const PageItem& item, const QRectF& r)
{
    if (item.shadow) {
        paintShadow(p, scale, r);
    }
    if (!item.text.isEmpty()) {
        state.apply(p, scale, item);
        const QFontMetricsF& m = state.metrics();
        const int horizontal = item.align == TextAlign::Right    ? Qt::AlignRight
                               : item.align == TextAlign::Center ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
        if (item.text.contains(QLatin1Char('\n'))) {
            // A text of several lines (an address) prints line under line from the object's top.
            p.drawText(r, horizontal | Qt::AlignTop, item.text);
        } else if (const double advance = m.horizontalAdvance(item.text); advance <= r.width()) {
            // The common case, placed directly: the baseline centred in the object's height.
            double x = r.left();
            if (item.align == TextAlign::Right)
                x = r.right() - advance;
            else if (item.align == TextAlign::Center)
                x = r.left() + (r.width() - advance) / 2;
            // The box between ascent and descent is centred: centre 50, ascent 10 and descent 3
            // give a baseline at 53.5, so the box spans 43.5 to 56.5.
            p.drawText(QPointF(x, r.center().y() + (m.ascent() - m.descent()) / 2), item.text);
        } else {
            // drawText keeps a text that is too long inside its object's rectangle.
            p.drawText(r, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, item.text);
        }
    }
    if (hasBorders(item)) {
        paintBorders(p, scale, item, r);
        state.penChanged();
    }
}

void paintBox(QPainter& p, const PageScale& scale, const PageItem& item, const QRectF& r)
{
    if (item.shadow)
        paintShadow(p, scale, r);
    // -1 means no fill; every other value, negative ones included, goes through paintColour and
    // fills.
    if (item.fillColor >= 0 || item.fillColor < -1)
        p.fillRect(r, paintColour(item.fillColor));
    if (item.lineStyle == lineNone)
        return;
    p.setPen(linePen(scale, item.lineStyle, item.lineColor, item.lineThickness));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

} // namespace

// With kerning off, a text's advance is the sum of its glyph advances, both where it is measured
// and where it is painted.
QFont printFont(const ReportFont& font, double pointSize)
{
    QFont f(font.family);
    f.setPointSizeF(pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setKerning(false);
    return f;
}

void paintPage(QPainter& painter, const PageModel& model, int index, const QRectF& target)
{
    // The width check also keeps the scale from dividing by zero.
    if (index < 0 || index >= model.pageCount() || model.pageSize.width() <= 0)
        return;
    const PageScale scale(target, model.pageSize.width());
    // A fresh state per page, so the first text always sets its font and pen.
    TextState text;
    painter.save();
    for (const PageItem& item : model.pages[std::size_t(index)].items) {
        const QRectF r = scale.rect(item.rect);
        switch (item.kind) {
        case PageItem::Kind::Text:
            paintText(painter, scale, text, item, r);
            break;
        case PageItem::Kind::Box:
            paintBox(painter, scale, item, r);
            text.penChanged();
            break;
        case PageItem::Kind::Line:
            if (item.lineStyle != lineNone) {
                painter.setPen(linePen(scale, item.lineStyle, item.lineColor, item.lineThickness));
                painter.drawLine(r.topLeft(), r.bottomRight());
                text.penChanged();
            }
            break;
        case PageItem::Kind::Picture:
            if (item.shadow)
                paintShadow(painter, scale, r);
            if (!item.picture.isNull()) {
                // Fitted keeping the aspect ratio and anchored top left: a 200×100 image in a
                // 100×100 rectangle draws 100×50 at its top.
                const QSizeF fitted = QSizeF(item.picture.size()).scaled(r.size(), Qt::KeepAspectRatio);
                painter.drawImage(QRectF(r.topLeft(), fitted), item.picture);
            }
            // Called for every picture; sides set to none are skipped inside.
            paintBorders(painter, scale, item, r);
            text.penChanged();
            break;
        }
    }
    painter.restore();
}

} // namespace report
