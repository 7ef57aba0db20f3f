// The designed layouts with handlers of their own: the product list with pictures (a
// picture per row up to a hundred, one warning at row 101, the documents-folder marker) and
// the envelope (its address read from the contractor list's fields and the postage mark on
// every envelope when one is set).
#include <QImage>
#include <gtest/gtest.h>

#include "app/database/database_parameters.h"
#include "app/database/database_test_support.h"
#include "masterdata/contractor_list.h"
#include "platform/report/report_errors.h"
#include "reports/catalogue/rap_swpro3.h"
#include "reports/catalogue/report_definitions.h"
#include "reports/catalogue/report_definitions_test_support.h"
#include "reports/catalogue/report_factory.h"

namespace zz::testing {
namespace {

// Fixture for the designed-layout tests: each test gets a freshly registered report catalogue on
// top of the database fixture, which supplies the temporary `dir`, `settings()` and the `prompts`
// recorder.
class DesignedReportsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The factory is cleared before the definitions are registered, and cleared again in
        // TearDown, so `ReportByName` in one test never sees a definition left over from another.
        resetReportFactory();
        registerReportDefinitions();
    }
    void TearDown() override
    {
        resetReportFactory();
        DatabaseTest::TearDown();
    }
};

// A product row (19 fields) with the picture path `picture`.
FixtureRow productRow(int n, const QString& picture)
{
    // Fields in order: number n, a flag, group and kind names, symbol "S<n>", "K", name "Towar
    // <n>", unit, three amounts, a rate "23", three zero amounts, three empty strings and, last,
    // the picture path; for n = 7 the symbol is "S7" and the name "Towar 7".
    return {vb::Variant(std::int32_t(n)), vb::Variant(true), vb::Variant("Narzędzia"), vb::Variant("Towary"),
            vb::Variant(QStringLiteral("S%1").arg(n)), vb::Variant("K"), vb::Variant(QStringLiteral("Towar %1").arg(n)),
            vb::Variant("szt"), vb::Variant(vb::Currency::fromInt(1)), vb::Variant(vb::Currency::fromInt(2)),
            vb::Variant("23"), vb::Variant(vb::Currency::fromInt(3)), vb::Variant(vb::Currency::fromInt(0)),
            vb::Variant(vb::Currency::fromInt(0)), vb::Variant(vb::Currency::fromInt(0)), vb::Variant(""),
            vb::Variant(""), vb::Variant(""), vb::Variant(picture)};
}

// The pictures the pages show in the objects named picRys...
int rowPictures(const report::PageModel& pages)
{
    int n = 0;
    // Each item adds its bool, one or zero, so only items whose name starts with picRys and that
    // carry a loaded picture are counted.
    for (const report::ReportPage& p : pages.pages)
        for (const report::PageItem& item : p.items)
            n += item.name.startsWith(QLatin1String("picRys")) && !item.picture.isNull();
    return n;
}

TEST_F(DesignedReportsTest, ProductPicturesOnTheFirstHundredRowsAndOneWarning)
{
    // An existing 8×8 image is needed; a path to a missing file yields no picture.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("rys.png"))));
    // Pointing the documents folder at the test directory makes "<Dokumenty>\rys.png" name the
    // image just saved.
    settings().FolderDokumenty = dir.path();
    std::vector<FixtureRow> rows;
    // 150 rows, all naming the same valid picture: 100 within the limit and 50 past it.
    for (int n = 1; n <= 150; ++n)
        rows.push_back(productRow(n, QStringLiteral("<Dokumenty>\\rys.png")));
    // The warning is expected once, with an OK answer; the count at the end checks that rows 102
    // to 150 raise no further prompt.
    prompts.expectMessage(RapSWPRO3::tooManyRows(), ui::vbOK, ui::vbInformation | ui::vbOKOnly);
    report::ReportDefinition* r = ReportByName(QStringLiteral("rapSWPRO3"));
    ASSERT_NE(r, nullptr);
    r->SetDataSource(fixtureRecordset(dir.path(), QStringLiteral("produkty"), rows));
    const report::PageModel& pages = r->layOut();
    EXPECT_EQ(rowPictures(pages), 100);
    // Rows past the hundredth still print; only their pictures are dropped.
    EXPECT_EQ(textsOf(pages, "numLp").size(), 150);
    EXPECT_EQ(prompts.shown().size(), 1u) << "one warning, at row 101";
}

TEST_F(DesignedReportsTest, PicturePathsResolveOnlyTheExactMarker)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("rys.png"))));
    settings().FolderDokumenty = dir.path();
    report::ReportDefinition* r = ReportByName(QStringLiteral("rapSWPRO3"));
    ASSERT_NE(r, nullptr);
    // Row 1 uses the exact marker, row 2 the lower-case marker, row 3 the marker with a missing
    // file, row 4 no path and row 5 a full path to the saved image.
    r->SetDataSource(fixtureRecordset(dir.path(), QStringLiteral("sciezki"),
                                      {productRow(1, QStringLiteral("<Dokumenty>\\rys.png")),
                                       productRow(2, QStringLiteral("<dokumenty>\\rys.png")),
                                       productRow(3, QStringLiteral("<Dokumenty>\\brak.png")),
                                       productRow(4, QString()), productRow(5, dir.filePath(QStringLiteral("rys.png")))}));
    EXPECT_EQ(rowPictures(r->layOut()), 2) << "the marker and a full path; not the lower case, a missing file or none";
}

// The envelope prints from the contractor list's own select (18 columns, no contact
// persons): the address comes from its fields by name.
TEST_F(DesignedReportsTest, EnvelopeAddressAndPostageMark)
{
    openDatabase();
    // One contractor group and two contractors; the second has a doubled quote in the SQL and a
    // NULL house number, so its street line is "Długa" with nothing after it.
    for (const char* sql : {
             "INSERT INTO swgko (Indgko, Nazwa) VALUES (1, 'Odbiorcy')",
             "INSERT INTO swkon (Indkon, Indgko, Symbol, Nazwa, Kod, Miejscowosc, Ulica, NrDomu) "
             "VALUES (1, 1, 'Z', 'Firma Żak', '90-001', 'Łódź', 'Piotrkowska', '5')",
             "INSERT INTO swkon (Indkon, Indgko, Symbol, Nazwa, Kod, Miejscowosc, Ulica, NrDomu) "
             "VALUES (2, 1, 'H', 'O''Hara', '90-001', 'Łódź', 'Długa', NULL)",
         })
        BaseDb().Execute(QString::fromUtf8(sql), dao::dbFailOnError);
    // The empty mark comes first, so the second pass checks that a newly saved mark reaches every
    // envelope.
    for (const char* mark : {"", "OPŁATA POBRANA"}) {
        SCOPED_TRACE(mark);
        ASSERT_TRUE(BaseParSave(BaseDb(), QStringLiteral("SYGOPLATY"), QString::fromUtf8(mark)));
        report::ReportDefinition* r = ReportByName(QStringLiteral("rapKOKON1"));
        ASSERT_NE(r, nullptr);
        // "ORDER BY 1" fixes the order of the two envelopes to match the expected address list.
        dao::Recordset rows =
            BaseDb().OpenRecordset(contractorCardFileSelect() + QStringLiteral(" ORDER BY 1"), dao::RecordsetType::Snapshot);
        r->SetDataSource(rows);
        QStringList failures;
        // The hook collects the label of each field that fails to resolve. It is restored right
        // after layOut, because the lambda holds `failures` by reference and must not outlive this
        // pass.
        const report::ReportErrorHook previous =
            report::setReportErrorHook([&](const QString& label) { failures << label; });
        const report::PageModel& pages = r->layOut();
        report::setReportErrorHook(previous);
        EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char(',')).toStdString();
        ASSERT_EQ(pages.pageCount(), 2) << "an envelope a page";
        EXPECT_EQ(textsOf(pages, "adrAdres"),
                  (QStringList{"Firma Żak\nPiotrkowska 5\n90-001 Łódź", "O'Hara\nDługa\n90-001 Łódź"}));
        // With no mark, no txtOplata text is expected. With a mark, it is expected twice, once per
        // envelope.
        const QStringList marks = *mark ? QStringList{QString::fromUtf8(mark), QString::fromUtf8(mark)} : QStringList();
        EXPECT_EQ(textsOf(pages, "txtOplata"), marks);
        // The report is unloaded at the end of each pass, before the next mark is saved and the
        // report is fetched again.
        ReportUnload(r);
    }
}

} // namespace
} // namespace zz::testing
