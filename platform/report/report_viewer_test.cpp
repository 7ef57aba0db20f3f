// The viewer over the sample report: zoom levels, page moves and the page it settles on.
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "platform/report/report_viewer.h"
#include "platform/report/sample_report_test_support.h"

namespace report {
namespace {

TEST(ReportViewer, ZoomAndPageMoves)
{
    testing::SampleData data;
    testing::SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    ReportViewer viewer;
    viewer.resize(800, 600);
    // No page is shown before a report has been viewed.
    EXPECT_EQ(viewer.GetCurrentPageNumber(), 0);
    viewer.setReportSource(&rep);
    // The spy is attached before the first Zoom, so every ZoomLevelChanged from here on is
    // counted, in order.
    QSignalSpy zoomed(&viewer, &ReportViewer::ZoomLevelChanged);
    viewer.Zoom(100);
    viewer.ViewReport();
    EXPECT_FALSE(viewer.IsBusy());
    // The sample report over 60 rows lays out to three pages, and ViewReport leaves the first one
    // shown.
    EXPECT_EQ(viewer.pageCount(), 3);
    EXPECT_EQ(viewer.GetCurrentPageNumber(), 1);

    // Only the explicit Zoom has emitted so far; the applyZoom inside ViewReport emits nothing.
    ASSERT_EQ(zoomed.count(), 1);
    EXPECT_EQ(zoomed.takeFirst().at(0).toInt(), 100);
    const QSize at100 = viewer.widget()->size();
    viewer.Zoom(50);
    EXPECT_EQ(zoomed.takeFirst().at(0).toInt(), 50);
    // The widget width is proportional to the percentage, so half the zoom gives half the width,
    // within a pixel of integer truncation.
    EXPECT_NEAR(viewer.widget()->width(), at100.width() / 2, 1);

    // Page width fits the width; whole page fits both ways and so is no larger.
    viewer.Zoom(zoomPageWidth);
    const int width = zoomed.takeFirst().at(0).toInt();
    EXPECT_LE(viewer.widget()->width(), viewer.viewport()->width());
    // Page width leaves the 12-pixel gap on each side, so the page fills most of the viewport
    // width but never more.
    EXPECT_GT(viewer.widget()->width(), viewer.viewport()->width() * 8 / 10);
    viewer.Zoom(zoomWholePage);
    const int whole = zoomed.takeFirst().at(0).toInt();
    // Whole page must also fit the viewport height, which for this page gives a smaller percentage
    // than page width.
    EXPECT_LT(whole, width);
    EXPECT_LE(viewer.widget()->height(), viewer.viewport()->height());
    EXPECT_EQ(viewer.zoomPercent(), whole);

    viewer.ShowNextPage();
    EXPECT_EQ(viewer.GetCurrentPageNumber(), 2);
    viewer.ShowLastPage();
    EXPECT_EQ(viewer.GetCurrentPageNumber(), 3);
    viewer.ShowNextPage();
    EXPECT_EQ(viewer.GetCurrentPageNumber(), 3);
    viewer.ShowPreviousPage();
    EXPECT_EQ(viewer.GetCurrentPageNumber(), 2);
    viewer.ShowFirstPage();
    // ShowPreviousPage on page 1 stays on page 1.
    viewer.ShowPreviousPage();
    EXPECT_EQ(viewer.GetCurrentPageNumber(), 1);
    // Page 7 of three settles on the last; 0 on the first.
    viewer.ShowNthPage(7);
    EXPECT_EQ(viewer.GetCurrentPageNumber(), 3);
    viewer.ShowNthPage(0);
    EXPECT_EQ(viewer.GetCurrentPageNumber(), 1);
}

TEST(ReportViewer, PaintsTheShownPage)
{
    testing::SampleData data;
    testing::SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    ReportViewer viewer;
    viewer.resize(900, 700);
    viewer.setReportSource(&rep);
    viewer.ViewReport();
    // Zooming after ViewReport makes both grabs the same 75 percent size, so only the page shown
    // differs between them.
    viewer.Zoom(75);
    const QImage first = viewer.widget()->grab().toImage();
    viewer.ShowLastPage();
    const QImage last = viewer.widget()->grab().toImage();
    EXPECT_NE(first, last);
    // Something dark is painted on the white page.
    bool ink = false;
    // Sampling every second pixel is enough to find text; a qGray below 100 counts as ink against
    // the white fill.
    for (int y = 0; y < last.height() && !ink; y += 2)
        for (int x = 0; x < last.width() && !ink; x += 2)
            ink = qGray(last.pixel(x, y)) < 100;
    EXPECT_TRUE(ink);
}

} // namespace
} // namespace report
