// The report viewer of the print preview: shows one laid-out page at a time at a zoom level,
// moves between pages and tells when the zoom changes. The preview window drives it through
// its toolbar; the viewer lays the report out when it is asked to view it.
#pragma once
#include <QScrollArea>

#include "platform/report/page_model.h"

namespace report {

class ReportDefinition;

// Zoom levels with a meaning of their own; every other level is a percentage.
constexpr int zoomPageWidth = 1;
constexpr int zoomWholePage = 2;

class ReportViewer : public QScrollArea {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The report shown (not owned; it must outlive the viewer's use of it).
    void setReportSource(ReportDefinition* report);
    ReportDefinition* reportSource() const { return m_report; }
    // Lays the report out and shows its first page. Raises what the layout raises.
    void ViewReport();

    // Zoom: a percentage (10 to 400; smaller or larger levels are brought into that range),
    // zoomPageWidth or zoomWholePage (the percentage that fits, kept while the viewer is
    // resized). Emits ZoomLevelChanged with the percentage in effect.
    void Zoom(int level);
    int zoomPercent() const { return m_percent; }

    // Page moves; each settles on a page of the report (1..pageCount) and stays put at the ends.
    void ShowFirstPage();
    void ShowPreviousPage();
    void ShowNextPage();
    void ShowLastPage();
    // Shows page n, or the nearest page the report has.
    void ShowNthPage(int n);
    // The page shown, from 1; 0 before ViewReport.
    int GetCurrentPageNumber() const { return m_page; }
    int pageCount() const { return m_pages.pageCount(); }
    // True while the viewer lays the report out.
    bool IsBusy() const { return m_busy; }
    const PageModel& pages() const { return m_pages; }

Q_SIGNALS:
    void ZoomLevelChanged(int level);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int n);
    void applyZoom();
    int fittingPercent() const;

    class PageView;
    ReportDefinition* m_report = nullptr;
    PageModel m_pages;
    PageView* m_view;
    int m_page = 0;
    int m_mode = 100; // the level asked for (a percentage, or one of the fitting levels)
    int m_percent = 100;
    bool m_busy = false;
};

} // namespace report
