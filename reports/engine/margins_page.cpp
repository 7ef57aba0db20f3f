// The page picture of the margins window, as numbers.
#include "reports/engine/margins_page.h"

#include <cmath>
#include <stdexcept>

#include "platform/report/table_report_builder.h"
#include "reports/engine/report_margins.h"

namespace zz {

namespace {

// The shadow is the outline moved 30 twips right and 30 twips down.
constexpr int ShadowOffset = 30;

// 185 mm at 56.7 twips to the millimetre (10489.5), rounded to the even neighbour.
constexpr int PortraitTemplateWidth = 10490;

// The landscape definitions fill the turned A4 page less the house margin on either side.
int landscapeTemplateWidth()
{
    // The turned A4 width less the margin on both sides gives the template width, 16838 - 2 * 567
    // = 15704 as the test checks.
    return static_cast<int>(std::lround(report::a4PageTwips().transposed().width()
                                        - 2 * report::TableReportBuilder::margin));
}

// Floors rather than truncates, so a negative value moves down: -0.5 gives -1.
int cut(double value)
{
    return static_cast<int>(std::floor(value));
}

} // namespace

const std::vector<TemplateWidth>& templateWidths()
{
    // Built once on the first call. The entries keep their addresses, so the references that
    // templateWidth returns stay valid.
    static const std::vector<TemplateWidth> entries{
        {QStringLiteral("A4"), QStringLiteral("185 mm - papier A4"), PortraitTemplateWidth, false},
        {QStringLiteral("A4<->"), QStringLiteral("305 mm - papier 15'"), landscapeTemplateWidth(), true},
    };
    return entries;
}

const TemplateWidth& templateWidth(const QString& code)
{
    for (const TemplateWidth& entry : templateWidths())
        if (entry.code == code)
            return entry;
    // Any code not in the list, for example "15", falls back to the portrait entry.
    return templateWidths().front();
}

QSizeF turnedPage(const report::PrinterInfo& printer, bool landscape)
{
    return landscape ? printer.pageSize.transposed() : printer.pageSize;
}

PageEdges OdczytMarginesyDrukarki(const report::PrinterInfo& printer, bool landscape)
{
    const QRectF& area = printer.printableArea;
    // An empty printable area means the printer reports no edges, so all four come back as 0.
    if (area.isEmpty())
        return {};
    const auto whole = [](double twips) { return static_cast<int>(std::lround(twips)); };
    // The right and bottom edges are what the page has beyond the printable area's far sides.
    // Example: 11906 - (250 + 11356) = 300.
    const PageEdges portrait{whole(area.left()), whole(area.top()), whole(printer.pageSize.width() - area.right()),
                             whole(printer.pageSize.height() - area.bottom())};
    if (!landscape)
        return portrait;
    // Quarter turn of the portrait edges: {250, 200, 300, 400} becomes {200, 300, 400, 250}.
    return {portrait.top, portrait.right, portrait.bottom, portrait.left};
}

QRect fitPage(const QRect& frame, double pageWidth, double pageHeight)
{
    // The width the page would have at full frame height. For A4 in the 2115 x 1815 frame that is
    // floor(1815 * 11906 / 16838) = 1283, which fits, so left = 120 + 832 / 2 = 536.
    const int w = cut(frame.height() * pageWidth / pageHeight);
    if (w > frame.width()) {
        // When the page is too wide, the frame width sets its size: floor(2115 * 11906 / 16838) =
        // 1495 high, top = 90 + 320 / 2 = 250.
        const int h = cut(frame.width() * pageHeight / pageWidth);
        return QRect(frame.left(), cut(frame.top() + (frame.height() - h) / 2.0), frame.width(), h);
    }
    return QRect(cut(frame.left() + (frame.width() - w) / 2.0), frame.top(), w, frame.height());
}

MarginsPage::MarginsPage(const QRect& frame, const report::PrinterInfo& printer, const TemplateWidth& entry)
    : m_page(turnedPage(printer, entry.landscape)),
      m_edges(OdczytMarginesyDrukarki(printer, entry.landscape)),
      m_templateWidth(entry.width)
{
    // Checked before fitPage, which divides by both page sides.
    if (m_page.isEmpty())
        throw std::invalid_argument("The printer's page has no size");
    m_outline = fitPage(frame, m_page.width(), m_page.height());
    if (m_outline.isEmpty())
        throw std::invalid_argument("The page does not fit the picture");
    // Printer twips per picture twip, e.g. 11906 / 1283. Every line and area below divides page
    // twips by these scales.
    m_sx = m_page.width() / m_outline.width();
    m_sy = m_page.height() / m_outline.height();
}

QRect MarginsPage::shadow() const
{
    return m_outline.translated(ShadowOffset, ShadowOffset);
}

double MarginsPage::leftLine() const
{
    return m_edges.left / m_sx;
}

double MarginsPage::rightLine() const
{
    // The right and bottom lines are measured back from the outline's far side.
    return m_outline.width() - m_edges.right / m_sx;
}

double MarginsPage::topLine() const
{
    return m_edges.top / m_sy;
}

double MarginsPage::bottomLine() const
{
    return m_outline.height() - m_edges.bottom / m_sy;
}

QRectF MarginsPage::reportArea(int top, int bottom, int left) const
{
    // Millimetres become page twips at TwipsPerMm (56.7 in the tests), then picture twips through
    // the scale. The height is the outline less both margins.
    return QRectF(left * TwipsPerMm / m_sx, top * TwipsPerMm / m_sy, m_templateWidth / m_sx,
                  m_outline.height() - (top + bottom) * TwipsPerMm / m_sy);
}

int MarginsPage::rightMargin(int left) const
{
    // Example: floor((11906 - 10490) / 56.7 - 15) = floor(9.97) = 9. The landscape entry on a
    // portrait printer uses the turned page, 16838 wide: (16838 - 15704) / 56.7 - 25 gives -5.
    return cut((m_page.width() - m_templateWidth) / TwipsPerMm - left);
}

} // namespace zz
