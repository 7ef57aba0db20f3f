// The house style of the list reports over the sample rows: the names the style and the
// texts address, the columns fitted to the page, the sums and the logo step.
#include <gtest/gtest.h>

#include "platform/report/page_fit_test_support.h"
#include "platform/report/sample_report_test_support.h"
#include "platform/report/table_report_builder.h"

namespace report {
namespace {

// Builds the whole definition in its constructor through one builder chain: four columns read from
// data positions 1 to 4, with only Wartosc summed. The nameWidth argument lets a test widen the
// name column until the columns overflow the page.
class ListReport : public ReportDefinition {
public:
    explicit ListReport(double nameWidth = 4000)
    {
        TableReportBuilder(*this)
            .title(QStringLiteral("Zestawienie pozycji"))
            .column({QStringLiteral("Grupa"), QStringLiteral("Grupa"), 1, ColumnKind::Text, 800})
            .column({QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 2, ColumnKind::Text, nameWidth})
            .column({QStringLiteral("Lp"), QStringLiteral("Lp."), 3, ColumnKind::Number, 600, QStringLiteral("0")})
            .column({QStringLiteral("Wartosc"), QStringLiteral("Wartość"), 4, ColumnKind::Number, 1500,
                     QStringLiteral("# ##0.00"), true})
            .build();
    }
};

// Every name is looked up in Section2 alone, so the company header, title lines and column
// headings must all be built there. Fields and sums are looked up report-wide by their prefix plus
// the column name, and the footer is looked up in Section5.
TEST(TableReportBuilder, NamesTheObjectsTheStyleAndTheTextsAddress)
{
    ListReport rep;
    const ReportSection& header = rep.Section(QStringLiteral("Section2"));
    for (const char* name : {"picLogo", "nagRap1", "nagRap2", "nagRap3", "boxNaglowek", "rapIdent", "rapFiltr",
                             "tytRaport", "ptyRejestr", "tytData", "kolGrupa", "kolNazwa", "kolLp", "kolWartosc"})
        EXPECT_NE(header.object(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(header.object(QStringLiteral("picLogo"))->Kind(), ObjectKind::Picture);
    EXPECT_EQ(header.object(QStringLiteral("boxNaglowek"))->Kind(), ObjectKind::Box);
    EXPECT_EQ(header.object(QStringLiteral("nagRap2"))->Kind(), ObjectKind::Text);
    EXPECT_EQ(rep.Object(QStringLiteral("txtNazwa")).Kind(), ObjectKind::Field);
    EXPECT_EQ(rep.Object(QStringLiteral("numWartosc")).position(), 4);
    EXPECT_EQ(rep.Object(QStringLiteral("sumWartosc")).source(), FieldSource::Sum);
    EXPECT_EQ(rep.Section(QStringLiteral("Section5")).object(QStringLiteral("rapPakiet"))->Kind(), ObjectKind::Text);
    // Grupa is declared without sum, so no sumGrupa object exists and the report-wide lookup
    // returns null.
    EXPECT_EQ(rep.object(QStringLiteral("sumGrupa")), nullptr);
    EXPECT_EQ(TableReportBuilder::fieldPrefix(ColumnKind::Date), QStringLiteral("dat"));
    EXPECT_EQ(TableReportBuilder::fieldPrefix(ColumnKind::Remark), QStringLiteral("uwa"));
}

// Sixty sample rows lay out over two pages. Both pages must repeat the headings and the nagRap1
// text set after build(), while the total and the page number are read from the second page.
TEST(TableReportBuilder, LaysOutTheRowsUnderRepeatedHeadingsWithTheTotal)
{
    testing::SampleData data;
    ListReport rep;
    rep.SetDataSource(data.open(), 3);
    rep.Object(QStringLiteral("nagRap1")).SetText(QStringLiteral("Firma Sp. z o.o."));
    const PageModel& m = rep.layOut();
    ASSERT_EQ(m.pageCount(), 2);
    int rows = 0;
    for (const ReportPage& page : m.pages) {
        EXPECT_EQ(page.textsOf(QStringLiteral("kolWartosc")), QStringList{QStringLiteral("Wartość")});
        EXPECT_EQ(page.textsOf(QStringLiteral("nagRap1")), QStringList{QStringLiteral("Firma Sp. z o.o.")});
        rows += int(page.textsOf(QStringLiteral("txtNazwa")).size());
    }
    EXPECT_EQ(rows, 60);
    EXPECT_EQ(m.pages[1].textsOf(QStringLiteral("sumWartosc")), QStringList{QStringLiteral("2 287,50")});
    // Only the first value on the first page is compared; the leading blank comes from the mask.
    EXPECT_EQ(m.pages[0].textsOf(QStringLiteral("numWartosc")).front(), QStringLiteral(" 1,25")); // the blank is the mask's
    EXPECT_EQ(m.pages[1].textsOf(QStringLiteral("numStrona")), QStringList{QStringLiteral("2")});
}

// A 40000-twip name column overflows the printable width of 11906 twips less both margins. After
// shrinking, the last column must end at most 100 twips short of that width, and Grupa must drop
// below its declared 800.
TEST(TableReportBuilder, ColumnsWiderThanThePageShrinkTogether)
{
    ListReport rep(40000);
    const double width = 11906 - 2 * TableReportBuilder::margin;
    const ReportObject& last = rep.Object(QStringLiteral("numWartosc"));
    EXPECT_LE(last.Right(), width);
    EXPECT_GT(last.Right(), width - 100);
    EXPECT_LT(rep.Object(QStringLiteral("txtGrupa")).Width(), 800);
}

TEST(TableReportBuilder, ColumnsSqueezedToThePagePrintInSmallerTypeAndNothingIsCut)
{
    testing::SampleData data;
    // The name column as wide as the page: 1.3 times too much with the others.
    ListReport rep(11906 - 2 * TableReportBuilder::margin);
    rep.SetDataSource(data.open(), 3);
    const PageModel& m = rep.layOut();
    // An empty result from cutTexts is the condition that no laid-out text was cut.
    EXPECT_EQ(testing::cutTexts(m), "");
    // Headings, fields and sums all drop from columnType's 8 points to 6 when squeezed. A default
    // ListReport, whose columns fit, is built fresh to show that the type stays at 8.
    for (const char* name : {"kolWartosc", "txtNazwa", "numWartosc", "sumWartosc"})
        EXPECT_EQ(rep.Object(QString::fromLatin1(name)).props().Font.Size, 6) << name;
    EXPECT_EQ(ListReport().Object(QStringLiteral("numWartosc")).props().Font.Size, 8) << "columns that fit keep their type";
}

TEST(TableReportBuilder, LogoStepPutsTheLogoIntoItsPictureOnEveryPage)
{
    testing::SampleData data;
    ListReport rep;
    rep.SetDataSource(data.open(), 3);
    // A small solid image is enough, because each page item's picture is compared with it by
    // value.
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    rep.Logo = logo;
    const PageModel& m = rep.layOut();
    for (const ReportPage& page : m.pages)
        for (const PageItem& item : page.items)
            if (item.name == QLatin1String("picLogo")) {
                EXPECT_EQ(item.picture, logo);
            }
    // Layout gives the image to every page's picLogo item, yet the definition's own picLogo object
    // is expected to have no formatted picture afterwards.
    EXPECT_TRUE(rep.Object(QStringLiteral("picLogo")).props().FormattedPicture.isNull());
}

} // namespace
} // namespace report
