// The page picture of the margins window as numbers: the page outline fitted into the frame
// for portrait and landscape pages and entries, the unprintable edges turned with the page,
// the edge lines, the report area of each template width and the right margin left beside it.
#include <gtest/gtest.h>

#include "reports/engine/margins_page.h"

namespace zz {
namespace {

// One frame, 2115 x 1815 at (120, 90), serves every case.
const QRect Frame(120, 90, 2115, 1815);

// Without a printable area the printer has no unprintable edges.
report::PrinterInfo printer(double width, double height, QRectF printable = {})
{
    report::PrinterInfo p;
    p.deviceName = QStringLiteral("Test");
    p.pageSize = QSizeF(width, height);
    p.printableArea = printable;
    return p;
}

TEST(MarginsPage, TheTwoWidthEntries)
{
    ASSERT_EQ(templateWidths().size(), 2u);
    const TemplateWidth& portrait = templateWidths()[0];
    const TemplateWidth& landscape = templateWidths()[1];
    EXPECT_EQ(portrait.code, QStringLiteral("A4"));
    EXPECT_EQ(portrait.caption, QStringLiteral("185 mm - papier A4"));
    EXPECT_EQ(portrait.width, 10490);
    EXPECT_FALSE(portrait.landscape);
    EXPECT_EQ(landscape.code, QStringLiteral("A4<->"));
    EXPECT_EQ(landscape.caption, QStringLiteral("305 mm - papier 15'"));
    // 16838 - 1134 = 15704.
    EXPECT_EQ(landscape.width, 16838 - 2 * 567); // the landscape definitions' printing width
    EXPECT_TRUE(landscape.landscape);
    // The lookup returns the list's own entry, not a copy; "15" is not a code, so it falls back to
    // the portrait entry.
    EXPECT_EQ(&templateWidth(QStringLiteral("A4<->")), &landscape);
    EXPECT_EQ(&templateWidth(QStringLiteral("15")), &portrait);
}

TEST(MarginsPage, OutlineFitsTheFrame)
{
    const struct {
        const char* what;
        double width, height;
        const char* code;
        QRect outline;
    } cases[] = {
        // As high as the frame, centred across: int(1815 * 11906 / 16838) = 1283 wide.
        {"portrait A4, portrait entry", 11906, 16838, "A4", QRect(536, 90, 1283, 1815)},
        // As wide as the frame, centred down: int(2115 * 11906 / 16838) = 1495 high.
        {"landscape page, portrait entry", 16838, 11906, "A4", QRect(120, 250, 2115, 1495)},
        {"portrait A4 turned for the landscape entry", 11906, 16838, "A4<->", QRect(120, 250, 2115, 1495)},
        {"landscape page turned back to portrait", 16838, 11906, "A4<->", QRect(536, 90, 1283, 1815)},
        {"square page", 1000, 1000, "A4", QRect(270, 90, 1815, 1815)},
    };
    for (const auto& c : cases) {
        const MarginsPage page(Frame, printer(c.width, c.height), templateWidth(QString::fromLatin1(c.code)));
        EXPECT_EQ(page.outline(), c.outline) << c.what;
        EXPECT_TRUE(Frame.contains(page.outline())) << c.what;
        EXPECT_EQ(page.shadow(), c.outline.translated(30, 30)) << c.what;
        EXPECT_DOUBLE_EQ(page.sx(), page.page().width() / c.outline.width()) << c.what;
        EXPECT_DOUBLE_EQ(page.sy(), page.page().height() / c.outline.height()) << c.what;
    }
    // A page with no width throws before any fitting.
    EXPECT_THROW(MarginsPage(Frame, printer(0, 16838), templateWidths()[0]), std::invalid_argument);
}

TEST(MarginsPage, EdgesAndLinesFromThePrintableArea)
{
    // 250 left, 200 top, 300 right, 400 bottom of a portrait A4 page.
    const report::PrinterInfo laser = printer(11906, 16838, QRectF(250, 200, 11356, 16238));
    EXPECT_EQ(OdczytMarginesyDrukarki(laser, false), (PageEdges{250, 200, 300, 400}));
    // Turned for landscape, the portrait top edge (200) becomes the left edge and the portrait
    // left edge (250) becomes the bottom edge.
    EXPECT_EQ(OdczytMarginesyDrukarki(laser, true), (PageEdges{200, 300, 400, 250}));
    // Each edge is rounded: 240.4 and 239.6 become 240, and so do the computed right 11906 -
    // 11666.4 = 239.6 and bottom 16838 - 16597.6 = 240.4.
    EXPECT_EQ(OdczytMarginesyDrukarki(printer(11906, 16838, QRectF(240.4, 239.6, 11426, 16358)), false),
              (PageEdges{240, 240, 240, 240}));
    EXPECT_EQ(OdczytMarginesyDrukarki(printer(11906, 16838), false), PageEdges{});

    const MarginsPage portrait(Frame, laser, templateWidths()[0]);
    EXPECT_DOUBLE_EQ(portrait.leftLine(), 250 / portrait.sx());
    // 1283 and 1815 are the width and height of the portrait outline in this frame.
    EXPECT_DOUBLE_EQ(portrait.rightLine(), 1283 - 300 / portrait.sx());
    EXPECT_DOUBLE_EQ(portrait.topLine(), 200 / portrait.sy());
    EXPECT_DOUBLE_EQ(portrait.bottomLine(), 1815 - 400 / portrait.sy());

    const MarginsPage landscape(Frame, laser, templateWidths()[1]);
    // The landscape entry turns the page, so the outline is 2115 x 1495 and the turned edges feed
    // the lines.
    EXPECT_EQ(landscape.page(), QSizeF(16838, 11906));
    EXPECT_DOUBLE_EQ(landscape.leftLine(), 200 / landscape.sx());
    EXPECT_DOUBLE_EQ(landscape.rightLine(), 2115 - 400 / landscape.sx());
    EXPECT_DOUBLE_EQ(landscape.topLine(), 300 / landscape.sy());
    EXPECT_DOUBLE_EQ(landscape.bottomLine(), 1495 - 250 / landscape.sy());
}

TEST(MarginsPage, ReportAreaAndRightMarginPerEntry)
{
    const struct {
        const char* code;
        double templateWidth;
        int top, bottom, left;
        int right;
    } cases[] = {
        {"A4", 10490, 15, 15, 15, 9}, // floor((11906 - 10490) / 56.7 - 15)
        {"A4", 10490, 10, 12, 20, 4},
        {"A4", 10490, 0, 0, 0, 24},
        {"A4<->", 15704, 15, 15, 15, 5}, // floor((16838 - 15704) / 56.7 - 15)
        {"A4<->", 15704, 0, 0, 25, -5},  // the template does not fit beside 25 mm
    };
    for (const auto& c : cases) {
        const MarginsPage page(Frame, printer(11906, 16838), templateWidth(QString::fromLatin1(c.code)));
        const QRectF area = page.reportArea(c.top, c.bottom, c.left);
        EXPECT_DOUBLE_EQ(area.left(), c.left * 56.7 / page.sx()) << c.code << ' ' << c.left;
        EXPECT_DOUBLE_EQ(area.top(), c.top * 56.7 / page.sy()) << c.code << ' ' << c.top;
        EXPECT_DOUBLE_EQ(area.width(), c.templateWidth / page.sx()) << c.code;
        EXPECT_DOUBLE_EQ(area.height(), page.outline().height() - (c.top + c.bottom) * 56.7 / page.sy()) << c.code;
        EXPECT_EQ(page.rightMargin(c.left), c.right) << c.code << ' ' << c.left;
    }
}

} // namespace
} // namespace zz
