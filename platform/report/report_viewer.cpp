// The viewer paints the page through the same painter as the printer, scaled to the screen.
#include "platform/report/report_viewer.h"

#include <QPainter>
#include <QScrollBar>

#include "platform/report/page_painter.h"
#include "platform/report/report_definition.h"

namespace report {

// The widget that holds the shown page at its zoomed size.
class ReportViewer::PageView : public QWidget {
public:
    explicit PageView(ReportViewer* viewer) : QWidget(viewer), m_viewer(viewer) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // m_page counts from 1, and 0 means nothing has been laid out yet. Page n is therefore
        // painted from index n - 1, stretched over the whole widget rect, whose size carries the
        // zoom.
        if (m_viewer->m_page > 0)
            paintPage(p, m_viewer->m_pages, m_viewer->m_page - 1, QRectF(rect()));
    }

private:
    ReportViewer* m_viewer;
};

namespace {
constexpr int pageGap = 12; // pixels around the page
}

ReportViewer::ReportViewer(QWidget* parent) : QScrollArea(parent), m_view(new PageView(this))
{
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(m_view);
    // Not resizable: the page widget keeps the zoomed size applyZoom gives it, and the scroll area
    // scrolls over it rather than stretching it to the viewport.
    setWidgetResizable(false);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setReportSource(ReportDefinition* report)
{
    m_report = report;
    // A new source drops the old layout and shows no page until ViewReport lays the new report
    // out.
    m_pages = PageModel();
    m_page = 0;
    m_view->update();
}

void ReportViewer::ViewReport()
{
    if (!m_report)
        return;
    m_busy = true;
    // m_busy is cleared on both paths, so IsBusy does not stay true after a failed layout. The
    // failure is rethrown to the caller as it came.
    try {
        m_pages = m_report->layOut();
    } catch (...) {
        m_busy = false;
        throw;
    }
    m_busy = false;
    applyZoom();
    showPage(1);
}

int ReportViewer::fittingPercent() const
{
    if (m_pages.pageSize.isEmpty())
        return 100;
    // Page sizes are in twips, 1440 per inch. Example: an 11906-twip page width at 96 dpi is about
    // 794 px; with 776 px of room, 776 * 100 / 794 gives 97 percent.
    const double pxPerTwip = logicalDpiX() / 1440.0;
    const double width = m_pages.pageSize.width() * pxPerTwip;
    const double height = m_pages.pageSize.height() * pxPerTwip;
    const QSize room = viewport()->size() - QSize(2 * pageGap, 2 * pageGap);
    double percent = room.width() * 100.0 / width;
    // Whole page must also fit the height, so it takes the smaller of the two percentages.
    if (m_mode == zoomWholePage)
        percent = std::min(percent, room.height() * 100.0 / height);
    return std::clamp(int(percent), 10, 400);
}

void ReportViewer::Zoom(int level)
{
    // The two fitting levels are kept as they are before clamping, so they never turn into 10
    // percent. Any other level is clamped, so 500 becomes 400.
    m_mode = level == zoomPageWidth || level == zoomWholePage ? level : std::clamp(level, 10, 400);
    applyZoom();
    Q_EMIT ZoomLevelChanged(m_percent);
}

void ReportViewer::applyZoom()
{
    m_percent = m_mode == zoomPageWidth || m_mode == zoomWholePage ? fittingPercent() : m_mode;
    // With no laid-out page, the fixed default size is used so the widget still gets a size.
    const QSizeF page = m_pages.pageSize.isEmpty() ? QSizeF(11906, 16838) : m_pages.pageSize;
    const double scale = logicalDpiX() / 1440.0 * m_percent / 100.0;
    m_view->resize(int(page.width() * scale), int(page.height() * scale));
    m_view->update();
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Only the fitting modes depend on the viewport size. The signal is raised only when the
    // fitted percentage actually changes.
    if (m_mode == zoomPageWidth || m_mode == zoomWholePage) {
        const int before = m_percent;
        applyZoom();
        if (m_percent != before)
            Q_EMIT ZoomLevelChanged(m_percent);
    }
}

void ReportViewer::showPage(int n)
{
    if (m_pages.pageCount() == 0) {
        m_page = 0;
        return;
    }
    // Clamping makes the moves settle at the ends: 0 or less shows page 1, and anything past the
    // end shows the last page.
    m_page = std::clamp(n, 1, m_pages.pageCount());
    // Each page change scrolls back to the top of the page.
    verticalScrollBar()->setValue(0);
    m_view->update();
}

void ReportViewer::ShowFirstPage() { showPage(1); }
void ReportViewer::ShowPreviousPage() { showPage(m_page - 1); }
void ReportViewer::ShowNextPage() { showPage(m_page + 1); }
void ReportViewer::ShowLastPage() { showPage(m_pages.pageCount()); }
void ReportViewer::ShowNthPage(int n) { showPage(n); }

} // namespace report
