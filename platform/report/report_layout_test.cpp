// The layout of the sample report: pages, repeated page headers, group totals, a sum read in
// a group footer's handler, a suppressed row, a handler's text, members set before the
// layout and the layout repeated.
#include <gtest/gtest.h>

#include "platform/report/report_errors.h"
#include "platform/report/sample_report_test_support.h"
#include "platform/vb/vb_error.h"

namespace report {
namespace {

using testing::SampleData;
using testing::SampleReport;

class ReportLayoutTest : public ::testing::Test {
protected:
    SampleData data;
    SampleReport rep;
    // SetUp hands each fresh report the sample data before every TEST_F, so the fixture's tests
    // lay out a report that already has its rows; the tests declared with plain TEST build their
    // own report and data.
    void SetUp() override { rep.SetDataSource(data.open(), 3); }
};

TEST_F(ReportLayoutTest, SampleGivesThreePagesWithHeadersGroupsAndTotals)
{
    const PageModel& m = rep.layOut();
    ASSERT_EQ(m.pageCount(), 3);
    // The page size is in twips and upright, with the width smaller than the height;
    // LandscapeTurnsThePage checks the swapped pair.
    EXPECT_EQ(m.pageSize, QSizeF(11906, 16838));
    for (int p = 0; p < 3; ++p) {
        const ReportPage& page = m.pages[std::size_t(p)];
        // The page header and footer repeat on every page; the report header only on the first.
        EXPECT_EQ(page.textsOf(QStringLiteral("kolNazwa")), QStringList{QStringLiteral("Nazwa")}) << p;
        // Pages are indexed from 0 but the printed page number counts from 1, hence p + 1.
        EXPECT_EQ(page.textsOf(QStringLiteral("numStrona")), QStringList{QString::number(p + 1)}) << p;
        EXPECT_EQ(page.textsOf(QStringLiteral("rapPakiet")).size(), 1) << p;
        // The report header's title is expected once on page 0 and never on later pages.
        EXPECT_EQ(page.textsOf(QStringLiteral("tytRaport")).size(), p == 0 ? 1 : 0) << p;
    }
    // Rows 1-27 (without the suppressed 7) on page 1, 28-55 on page 2, 56-60 on page 3.
    const QStringList first = m.pages[0].textsOf(QStringLiteral("numLp"));
    // Rows 1 to 27 make 27 instances, and without the suppressed row 7 that leaves 26 placed on
    // page 1.
    ASSERT_EQ(first.size(), 26);
    EXPECT_EQ(first.front(), QStringLiteral("1"));
    EXPECT_EQ(first.back(), QStringLiteral("27"));
    EXPECT_FALSE(first.contains(QStringLiteral("7")));
    EXPECT_EQ(m.pages[1].textsOf(QStringLiteral("numLp")).front(), QStringLiteral("28"));
    EXPECT_EQ(m.pages[1].textsOf(QStringLiteral("numLp")).back(), QStringLiteral("55"));
    EXPECT_EQ(m.pages[2].textsOf(QStringLiteral("numLp")),
              (QStringList{QStringLiteral("56"), QStringLiteral("57"), QStringLiteral("58"), QStringLiteral("59"),
                           QStringLiteral("60")}));

    // The suppressed row and the handler's text.
    QStringList names;
    for (const ReportPage& page : m.pages)
        names << page.textsOf(QStringLiteral("txtNazwa"));
    // 60 rows minus the suppressed row 7 gives 59; row 10 still counts, only its text differs.
    EXPECT_EQ(names.size(), 59);
    EXPECT_FALSE(names.contains(QStringLiteral("Pozycja 07")));
    EXPECT_FALSE(names.contains(QStringLiteral("Pozycja 10")));
    EXPECT_EQ(names.count(QStringLiteral("Zmieniona")), 1);
    // Rows 1 to 6 take indexes 0 to 5, row 8 takes 6 and row 9 takes 7, so row 10 lands at index
    // 8.
    EXPECT_EQ(names.at(8), QStringLiteral("Zmieniona")); // the ninth placed row is row 10
    EXPECT_TRUE(names.contains(QStringLiteral("Pozycja 11")));
    // The value is printed through the field's mask, with a comma as the decimal separator.
    EXPECT_EQ(m.pages[0].textsOf(QStringLiteral("numWartosc")).front(), QStringLiteral("1,25"));

    // Group totals, the caption the footer's handler wrote from its sum, the grand total.
    QStringList sums, captions, groups;
    for (const ReportPage& page : m.pages) {
        sums << page.textsOf(QStringLiteral("sumWartosc"));
        captions << page.textsOf(QStringLiteral("opiSuma"));
        groups << page.textsOf(QStringLiteral("txtGrupa"));
    }
    EXPECT_EQ(groups, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(sums, (QStringList{QStringLiteral("406,25"), QStringLiteral("887,50"), QStringLiteral("993,75")}));
    // Each caption equals the prefix plus the group's own sum, so the footer's handler ran after
    // that instance's sum was computed.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Razem grupa: 406,25"), QStringLiteral("Razem grupa: 887,50"),
                                     QStringLiteral("Razem grupa: 993,75")}));
    // The grand total is the three group sums added, 406,25 + 887,50 + 993,75 = 2287,50, and it
    // prints only on the last page.
    EXPECT_EQ(m.pages[2].textsOf(QStringLiteral("sumRazem")), QStringList{QStringLiteral("2287,50")});
    // Group B's footer and C's header sit on page 2, below row 45.
    EXPECT_EQ(m.pages[1].textsOf(QStringLiteral("sumWartosc")), QStringList{QStringLiteral("887,50")});
}

TEST_F(ReportLayoutTest, PlacesSectionsDownThePageInsideTheMargins)
{
    const PageModel& m = rep.layOut();
    double lastTop = 0;
    for (const PageItem& item : m.pages[1].items) {
        // Section5 items are the page footer's, pinned to the bottom margin: 16838 - 720 = 16118.
        if (item.section == QLatin1String("Section5")) {
            EXPECT_DOUBLE_EQ(item.rect.bottom(), 16838 - 720);
            continue;
        }
        // Items are expected in placing order, so their tops never go back up the page.
        EXPECT_GE(item.rect.top(), lastTop) << item.name.toStdString();
        // Every other item must end above the footer band, at 16838 - 720 - 300 = 15818 twips or
        // higher.
        EXPECT_LE(item.rect.bottom(), 16838 - 720 - 300) << item.name.toStdString();
        EXPECT_GE(item.rect.left(), 720);
        lastTop = item.rect.top();
    }
}

TEST_F(ReportLayoutTest, MembersSetBeforeApplyToEveryInstanceAndHandlerChangesOnlyToTheirs)
{
    // Both changes come before layOut, so they are expected on every page and every instance, not
    // just the first.
    rep.Object(QStringLiteral("kolNazwa")).SetText(QStringLiteral("Towar"));
    rep.Object(QStringLiteral("numWartosc")).setSuppress(true);
    const PageModel& m = rep.layOut();
    for (const ReportPage& page : m.pages) {
        EXPECT_EQ(page.textsOf(QStringLiteral("kolNazwa")), QStringList{QStringLiteral("Towar")});
        EXPECT_TRUE(page.textsOf(QStringLiteral("numWartosc")).isEmpty());
    }
    // After the layout the definition holds what was set before it, not what handlers set.
    EXPECT_EQ(rep.Object(QStringLiteral("kolNazwa")).text(), QStringLiteral("Towar"));
    // The details handler set this field's text for row 10, but the props are put back after each
    // instance, so textSet is false again.
    EXPECT_FALSE(rep.Object(QStringLiteral("txtNazwa")).props().textSet);
    // The row suppressed during the layout leaves the details section unsuppressed afterwards.
    EXPECT_FALSE(rep.section(3)->Suppress());
    // The footer's handler wrote the caption per instance; the definition's text stays empty.
    EXPECT_TRUE(rep.Object(QStringLiteral("opiSuma")).text().isEmpty());
}

TEST_F(ReportLayoutTest, TwoRunsGiveTheSameLayout)
{
    const QString first = rep.layOut().describe();
    const QString second = rep.layOut().describe();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, second);
    // A second report built from the same data must give the same description, so layOut keeps no
    // state that would change a later run.
    SampleReport other;
    other.SetDataSource(data.open(), 3);
    EXPECT_EQ(other.layOut().describe(), first);
}

TEST_F(ReportLayoutTest, ThrowingHandlerIsReportedOnceAndLayoutGoesOn)
{
    QStringList reported;
    // The bare throw rethrows the exception being handled, so the hook must be called from inside
    // the runtime's catch; it records the handler's label and the error number.
    ReportErrorHook previous = setReportErrorHook([&](const QString& label) {
        try {
            throw;
        } catch (const vb::VbError& e) {
            reported << label + QLatin1Char(' ') + QString::number(e.number());
        }
    });
    // Odd rows get the new text; even rows throw at fieldValue(99) before SetText is reached.
    rep.section(3)->Format = [this] {
        if (rep.fieldValue(3).toLong() % 2 == 0)
            rep.fieldValue(99); // no such field
        rep.Object(QStringLiteral("txtNazwa")).SetText(QStringLiteral("nieparzysta"));
    };
    const PageModel& m = rep.layOut();
    setReportErrorHook(previous);
    // Thirty even rows throw, yet only one report is expected.
    EXPECT_EQ(reported, QStringList{QStringLiteral("Section3_Format 3265")});
    QStringList names;
    for (const ReportPage& page : m.pages)
        names << page.textsOf(QStringLiteral("txtNazwa"));
    // This handler replaces the sample's own, so no row is suppressed and all 60 rows print.
    ASSERT_EQ(names.size(), 60);
    EXPECT_EQ(names.at(0), QStringLiteral("nieparzysta"));
    // Row 2 threw before SetText, so it prints its column value rather than the odd rows' text.
    EXPECT_EQ(names.at(1), QStringLiteral("Pozycja 02")); // the throwing instance keeps its value
}

TEST_F(ReportLayoutTest, HandlersReadFieldsByNameAsByPosition)
{
    QStringList read;
    long missing = 0;
    rep.section(3)->Format = [&] {
        // The field named "nazwa" and the field at position 2 must read the same value.
        read << rep.fieldValue(QStringLiteral("nazwa")).toString() + QLatin1Char('=') + rep.fieldValue(2).toString();
        try {
            rep.fieldValue(QStringLiteral("Ulica"));
        } catch (const vb::VbError& e) {
            missing = e.number();
        }
    };
    rep.layOut();
    read.removeDuplicates(); // a row moved to the next page is formatted again
    ASSERT_EQ(read.size(), 60);
    EXPECT_EQ(read.front(), QStringLiteral("Pozycja 01=Pozycja 01"));
    EXPECT_EQ(read.back(), QStringLiteral("Pozycja 60=Pozycja 60"));
    EXPECT_EQ(missing, 3265) << "a field the data source lacks";
}

// Two detail columns: a row fills the right column before the next band starts under the left one.
TEST(ReportLayout, TwoColumnDetailsFillAcrossThenDown)
{
    SampleData data;
    SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    // Clearing the handler keeps every row and its own text, so the column positions come from
    // plain rows.
    rep.section(3)->Format = {};
    rep.setDetailColumns(2);
    const PageModel& m = rep.layOut();
    std::vector<QRectF> rects;
    for (const PageItem& item : m.pages[0].items)
        if (item.name == QLatin1String("numLp"))
            rects.push_back(item.rect);
    ASSERT_GE(rects.size(), 4u);
    // The width less both 720 margins, split in two: (11906 - 1440) / 2 = 5233 twips per column.
    const double half = (11906 - 1440) / 2.0;
    EXPECT_DOUBLE_EQ(rects[1].left() - rects[0].left(), half);
    EXPECT_DOUBLE_EQ(rects[1].top(), rects[0].top());
    EXPECT_DOUBLE_EQ(rects[2].left(), rects[0].left());
    // The third row opens a new band one details height (500 twips) below the first.
    EXPECT_DOUBLE_EQ(rects[2].top() - rects[0].top(), 500);
    // With two rows to a band, the 60 rows fit on 2 pages instead of the sample's 3.
    EXPECT_EQ(m.pageCount(), 2);
}

TEST(ReportLayout, NamedAccessAndDataSourceErrors)
{
    SampleReport rep;
    EXPECT_EQ(rep.section(7)->Name(), QStringLiteral("Section7"));
    EXPECT_EQ(rep.Section(QStringLiteral("Section6")).kind(), SectionKind::GroupHeader);
    EXPECT_EQ(rep.section(2)->Count(), 3);
    EXPECT_EQ(rep.section(2)->Item(1)->Name(), QStringLiteral("kolNazwa"));
    // An index past the section's objects gives nullptr rather than raising.
    EXPECT_EQ(rep.section(2)->Item(4), nullptr);
    // Maps a VbError to its number, or 0 when fn raises nothing.
    auto number = [](auto fn) {
        try {
            fn();
        } catch (const vb::VbError& e) {
            return e.number();
        }
        return 0L;
    };
    EXPECT_EQ(number([&] { rep.Object(QStringLiteral("rapfiltr")); }), errNoSuchObject);
    EXPECT_EQ(number([&] { rep.Section(QStringLiteral("Section9")); }), errNoSuchObject);
    // With no data source set, both the layout and reading a field raise errNoData.
    EXPECT_EQ(number([&] { rep.layOut(); }), errNoData);
    EXPECT_EQ(number([&] { rep.fieldValue(1); }), errNoData);
}

// The page footer starts at 16838 - 338 - 500 = 16000 twips: sixteen rows of 1000 twips from
// the top margin 0 end exactly there, so the sixteenth stays on the first page and only the
// seventeenth opens the second.
TEST(ReportLayout, ADetailEndingExactlyAtThePageFooterStaysOnThePage)
{
    SampleData data;
    // A bare definition with only a footer and one details field keeps the page arithmetic free of
    // other sections.
    ReportDefinition rep;
    rep.TopMargin = 0;
    rep.BottomMargin = 338;
    rep.section(5)->setHeight(500);
    rep.section(5)->add(QStringLiteral("txtStopka"), ObjectKind::Text, 0, 0, 3000, 300).SetText(QStringLiteral("Stopka"));
    rep.section(3)->setHeight(1000);
    rep.section(3)->add(QStringLiteral("numLp"), ObjectKind::Field, 0, 0, 1000, 300).bindColumn(3);
    rep.SetDataSource(data.open(), 3);
    const PageModel& m = rep.layOut();
    // 16 rows to a page give 16 + 16 + 16 + 12 for 60 rows, so 4 pages.
    ASSERT_EQ(m.pageCount(), 4);
    const QStringList first = m.pages[0].textsOf(QStringLiteral("numLp"));
    ASSERT_EQ(first.size(), 16);
    EXPECT_EQ(first.back(), QStringLiteral("16"));
    EXPECT_EQ(m.pages[1].textsOf(QStringLiteral("numLp")).front(), QStringLiteral("17"));
    for (const PageItem& item : m.pages[0].items) {
        if (item.name == QLatin1String("numLp")) {
            // Each row's bottom must reach 16000 at most, the footer's top.
            EXPECT_LE(item.rect.top() + 1000, 16000) << item.text.toStdString();
        }
    }
}

TEST(ReportLayout, LandscapeTurnsThePage)
{
    SampleData data;
    SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    rep.PaperOrientation = 2;
    const PageModel& m = rep.layOut();
    EXPECT_EQ(m.pageSize, QSizeF(16838, 11906));
    // The shorter landscape page holds fewer rows, so the sample needs 4 pages instead of 3.
    EXPECT_EQ(m.pageCount(), 4);
}

} // namespace
} // namespace report
