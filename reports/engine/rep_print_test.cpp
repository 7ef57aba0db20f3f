// The report run without windows: its three messages, the previous definition kept until data
// is found, style before texts, the progress values, copies and page ranges on PDF printers,
// the export through the option record, the error path, and the option record's copy rules.
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "platform/report/report_definition.h"
#include "platform/report/report_object.h"
#include "platform/ui/prompt_constants.h"
#include "platform/vb/vb_error.h"
#include "reports/engine/rap_export.h"
#include "reports/engine/report_identifiers.h"
#include "reports/engine/report_run_test_support.h"
#include "reports/engine/report_style_step.h"
#include "reports/engine/report_templates.h"

namespace zz::testing {
namespace {

// A host with no window. It records every progress value and every previewed definition. The
// RapPrintState side returns fixed values, and MasSzab "TEST" is what the text hook sees.
class PlainRunHost : public ReportRunHost {
public:
    QString MasSzab() const override { return QStringLiteral("TEST"); }
    vb::Variant ParRap(int) const override { return vb::Variant::missing(); }
    QString caption() const override { return QStringLiteral("Wydruk - test"); }
    void RapSzablonAdd(const QString&, const QString&, const QString&) override {}
    void RapParShow() override {}
    // Appended, not overwritten, so tests can compare the whole sequence of bar values.
    void setProgress(int value) override { progress << value; }
    int copiesBoxValue() const override { return copies; }
    QString currentTemplate() const override { return current; }
    int currentTemplateIndex() const override { return index; }
    void showPreview(report::ReportDefinition& r) override { previewed << &r; }
    // Returns a reference to `last`, so RepPrint's writes through lastReport land in the field the
    // tests read.
    report::ReportDefinition*& lastReport() override { return last; }

    QList<int> progress;
    // The copies box value, used when a run passes zero or fewer copies.
    int copies = 1;
    QString current = QStringLiteral("rapTEST1");
    // Selects the RapOpis and RapPapier entries handed to the style step.
    int index = 0;
    QList<report::ReportDefinition*> previewed;
    report::ReportDefinition* last = nullptr;
};

// Each test gets an opened database with a sample table, a current user and a catalogue of three
// templates. rapTEST1 has rows, rapPUSTY has none, and rapBRAK has rows but no definition.
class RepPrintTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openDatabase();
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
        createSampleTable();
        catalogue = std::make_unique<TestCatalogue>();
        catalogue->queries[QStringLiteral("rapTEST1")] = SampleQuery;
        catalogue->queries[QStringLiteral("rapPUSTY")] = EmptyQuery;
        catalogue->queries[QStringLiteral("rapBRAK")] = SampleQuery;
        catalogue->noDefinition << QStringLiteral("rapBRAK");
    }
    void TearDown() override
    {
        // Clears the style step, catalogue, template arrays and export record before the database
        // goes, so none of this global state carries into the next test.
        setReportStyleStep({});
        catalogue.reset();
        RapSzablonArraysClear();
        RapExport() = RapExportRecord();
        DatabaseTest::TearDown();
    }
    // Runs with the logo shown; the style test calls RepPrint directly to pass true.
    bool run(const QString& option, const QString& name, bool& again, int copies = 0, bool collate = false,
             int first = 0, int last = 0)
    {
        return RepPrint(host, option, name, again, false, copies, collate, first, last);
    }

    std::unique_ptr<TestCatalogue> catalogue;
    PlainRunHost host;
};

// A first preview loads a definition. Three failing runs then follow: an unknown template (no
// query), an empty one (no data) and one with data but no definition. Only the last of these
// unloads the first definition.
TEST_F(RepPrintTest, TheThreeMessagesEndTheRunAndKeepThePreviousDefinition)
{
    bool again = false;
    ASSERT_TRUE(run(QStringLiteral("Podglad"), QStringLiteral("rapTEST1"), again));
    ASSERT_EQ(host.previewed.size(), 1);
    report::ReportDefinition* first = host.last;
    ASSERT_NE(first, nullptr);

    // The expected box is the no-query text followed by the template name, answered OK.
    prompts.expectMessage(NoQueryMessage + QStringLiteral("rapNIEZNANY"), ui::vbOK,
                          ui::vbOKOnly | ui::vbInformation);
    EXPECT_FALSE(run(QStringLiteral("Podglad"), QStringLiteral("rapNIEZNANY"), again));
    EXPECT_EQ(host.progress.back(), 0);

    host.progress.clear();
    bool textsCalled = false;
    catalogue->texts = [&](RapPrintState&, report::ReportDefinition&, const QString&, const QString&, bool&) {
        textsCalled = true;
    };
    prompts.expectMessage(NoDataMessage, ui::vbOK, ui::vbOKOnly | ui::vbInformation);
    EXPECT_FALSE(run(QStringLiteral("Drukuj"), QStringLiteral("rapPUSTY"), again));
    EXPECT_EQ(prompts.shown().back().title, NoDataTitle);
    // The bar reaches 10 at the open and then drops to 0. The identifier read at 20 never happens.
    EXPECT_EQ(host.progress, (QList<int>{1, 5, 10, 0}));
    EXPECT_FALSE(textsCalled);
    EXPECT_EQ(host.last, first) << "no data: the previous definition stays loaded";
    EXPECT_TRUE(catalogue->unloaded.empty());
    // Only the first, successful run made a definition.
    EXPECT_EQ(catalogue->made, 1);

    host.progress.clear();
    prompts.expectMessage(NoDefinitionMessage, ui::vbOK, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_FALSE(run(QStringLiteral("Drukuj"), QStringLiteral("rapBRAK"), again));
    // The bar stays at 30 because this message path does not reset it.
    EXPECT_EQ(host.progress.back(), 30) << "a missing definition leaves the bar where it was";
    EXPECT_EQ(host.last, nullptr);
    EXPECT_EQ(catalogue->unloaded, (std::vector<report::ReportDefinition*>{first}))
        << "data found: the previous definition is unloaded";
    EXPECT_EQ(host.previewed.size(), 1);
    EXPECT_TRUE(errors.reports().empty());
}

// The refusal hook is asked once per run with the template name. rapTEST1 is refused after bar
// values 1 and 5, and no definition is made. rapPUSTY passes the refusal and ends on no data.
TEST_F(RepPrintTest, ParametersARunCannotUseAreRefusedBeforeAnyQuery)
{
    // Copies the installed hooks and replaces only runRefusal, so the test catalogue's other hooks
    // stay.
    ReportCatalogueHooks hooks = reportCatalogueHooks();
    QStringList asked;
    hooks.runRefusal = [&asked](const QString& name) {
        asked << name;
        return name == QLatin1String("rapTEST1") ? QStringLiteral("Wybierz magazyn w parametrach raportu.") : QString();
    };
    setReportCatalogueHooks(hooks);
    bool again = false;
    prompts.expectMessage(QStringLiteral("Wybierz magazyn w parametrach raportu."), ui::vbOK,
                          ui::vbOKOnly | ui::vbExclamation);
    EXPECT_FALSE(run(QStringLiteral("Podglad"), QStringLiteral("rapTEST1"), again));
    EXPECT_EQ(host.progress, (QList<int>{1, 5, 0}));
    EXPECT_EQ(catalogue->made, 0) << "no definition is made for a refused run";
    EXPECT_TRUE(host.previewed.isEmpty());
    prompts.expectMessage(NoDataMessage, ui::vbOK, ui::vbOKOnly | ui::vbInformation);
    EXPECT_FALSE(run(QStringLiteral("Podglad"), QStringLiteral("rapPUSTY"), again)) << "other templates run on";
    EXPECT_EQ(asked, (QStringList{QStringLiteral("rapTEST1"), QStringLiteral("rapPUSTY")}));
}

// Style and texts both write tytRaport; the texts run second and win. rapPakiet is written only by
// the style and keeps its text. With index 1 the style step gets the second stored entry: "Drugi"
// and "A4<->".
TEST_F(RepPrintTest, StyleComesBeforeTheTextsAndTheTextsWin)
{
    RapSzablonStore(0, QStringLiteral("A4"), QStringLiteral("Pierwszy"));
    RapSzablonStore(1, QStringLiteral("A4<->"), QStringLiteral("Drugi"));
    host.index = 1;
    // Saved under rapTEST1, the host's current template, which is the name RapIdentRead is given.
    ASSERT_TRUE(RapIdentSave(QStringLiteral("rapTEST1"), QStringLiteral("ID-7")));
    QStringList order;
    int reads = 0;
    ReportStyleInput given;
    setReportStyleStep({[&] { ++reads; },
                        [&](report::ReportDefinition& r, const ReportStyleInput& in) {
                            order << QStringLiteral("styl");
                            given = in;
                            r.Object(QStringLiteral("tytRaport")).SetText(QStringLiteral("Ze stylu"));
                            r.Object(QStringLiteral("rapPakiet")).SetText(QStringLiteral("Stopka stylu"));
                        }});
    catalogue->texts = [&](RapPrintState& s, report::ReportDefinition& r, const QString& name, const QString& option,
                           bool&) {
        order << QStringLiteral("teksty ") + name + QLatin1Char(' ') + option + QLatin1Char(' ') + s.MasSzab();
        r.Object(QStringLiteral("tytRaport")).SetText(QStringLiteral("Z tekstów"));
    };
    bool again = false;
    ASSERT_TRUE(RepPrint(host, QStringLiteral("Podglad"), QStringLiteral("rapTEST1"), again, true));
    EXPECT_EQ(order, (QStringList{QStringLiteral("styl"), QStringLiteral("teksty rapTEST1 Podglad TEST")}));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(host.last->Object(QStringLiteral("tytRaport")).text(), QStringLiteral("Z tekstów"));
    EXPECT_EQ(host.last->Object(QStringLiteral("rapPakiet")).text(), QStringLiteral("Stopka stylu"));
    EXPECT_EQ(given.headerLines, catalogue->headerLines);
    EXPECT_EQ(given.filterText, catalogue->filterText);
    EXPECT_EQ(given.description, QStringLiteral("Drugi"));
    EXPECT_EQ(given.paper, QStringLiteral("A4<->"));
    EXPECT_EQ(given.identifier, QStringLiteral("ID-7"));
    EXPECT_TRUE(given.withoutLogo);
    // The full sequence for a successful preview, ending with 0 before the window opens.
    EXPECT_EQ(host.progress, (QList<int>{1, 5, 10, 20, 30, 50, 55, 60, 80, 100, 0}));
    EXPECT_FALSE(host.last->dataSource().isOpen()) << "the recordset is closed before the run returns";
}

// The copies box holds 2. Uncollated copies repeat each page in turn (1,1,2,2,3,3), while collated
// copies repeat the whole set (1,2,3,1,2,3). Range 2..3 prints those pages once. Copies -1 falls
// back to the box, so page 3 prints twice.
TEST_F(RepPrintTest, PrintTakesCopiesCollationAndRange)
{
    PdfPrinters printers(dir.path());
    struct Case {
        int copies;
        bool collate;
        int first, last;
        QStringList pages;
    };
    const QString p1 = QStringLiteral("1"), p2 = QStringLiteral("2"), p3 = QStringLiteral("3");
    const std::vector<Case> cases = {
        {0, false, 0, 0, {p1, p1, p2, p2, p3, p3}}, // the copies box: 2, all pages, one page after another
        {2, true, 0, 0, {p1, p2, p3, p1, p2, p3}},
        {1, false, 2, 3, {p2, p3}},
        {-1, false, 3, 3, {p3, p3}},                // 0 or less: the copies box
    };
    host.copies = 2;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        bool again = false;
        ASSERT_TRUE(run(QStringLiteral("Drukuj"), QStringLiteral("rapTEST1"), again, cases[i].copies,
                        cases[i].collate, cases[i].first, cases[i].last));
        // pagesOf(i) gives the pages of the i-th printout, one run per case.
        EXPECT_EQ(printers.pagesOf(int(i)), cases[i].pages) << "case " << i;
        EXPECT_FALSE(host.last->DisplayProgressDialog);
    }
    EXPECT_EQ(host.progress.back(), 0);
    EXPECT_EQ(printers.devices.first(), QStringLiteral("Biuro"));
}

// The export follows the option record, file name and page range included. Pages 2..3 leave a file
// of two pages, and no preview opens.
TEST_F(RepPrintTest, ExportWritesWhatTheOptionRecordSays)
{
    const QString path = dir.filePath(QStringLiteral("raport.pdf"));
    RapExport().FormatType = 31;
    RapExport().DestinationType = 0;
    RapExport().DiskFileName = path;
    RapExport().PDFExportAllPages = false;
    RapExport().PDFFirstPageNumber = 2;
    RapExport().PDFLastPageNumber = 3;
    bool again = false;
    ASSERT_TRUE(run(QStringLiteral("Export"), QStringLiteral("rapTEST1"), again));
    EXPECT_EQ(report::testing::pdfPages(path), 2);
    EXPECT_FALSE(host.last->DisplayProgressDialog);
    EXPECT_EQ(host.last->ExportOptions.DiskFileName, path);
    EXPECT_TRUE(host.previewed.empty());
}

// A text hook that throws makes the run report one error labelled "RepPrint:Podglad". The
// definition is unloaded exactly once, the bar returns to 0 and nothing is previewed.
TEST_F(RepPrintTest, AnErrorIsReportedOnceAndUnloadsTheDefinition)
{
    catalogue->texts = [](RapPrintState&, report::ReportDefinition&, const QString&, const QString&, bool&) {
        throw vb::VbError(5, QStringLiteral("Zedezaz"), QStringLiteral("Invalid procedure call"));
    };
    bool again = false;
    EXPECT_FALSE(run(QStringLiteral("Podglad"), QStringLiteral("rapTEST1"), again));
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("RepPrint:Podglad")});
    EXPECT_EQ(host.last, nullptr);
    EXPECT_EQ(catalogue->unloaded.size(), 1u);
    EXPECT_EQ(host.progress.back(), 0);
    EXPECT_TRUE(host.previewed.empty());
}

// UstawExportOpcje copies the HTML file name and navigator only for formats 24, 25 and 32, and
// separated pages only for 24 and 25. The delimiter and the PDF, RTF and XML fields are copied for
// every format.
TEST_F(RepPrintTest, ExportOptionsCopyTheHtmlFieldsOnlyForTheirFormats)
{
    struct Case {
        int format;
        bool html, separated;
    };
    for (const Case& c : {Case{24, true, true}, Case{25, true, true}, Case{32, true, false}, Case{31, false, false},
                          Case{14, false, false}}) {
        // Each case starts from an empty record, so no field is left over from the previous
        // format.
        RapExport() = RapExportRecord();
        RapExport().FormatType = std::int16_t(c.format);
        RapExport().HTMLFileName = QStringLiteral("strona.htm");
        RapExport().HTMLEnableSeparatedPages = true;
        RapExport().HTMLHasPageNavigator = true;
        RapExport().CharFieldDelimiter = QStringLiteral(";");
        RapExport().PDFFirstPageNumber = 4;
        RapExport().RTFLastPageNumber = 9;
        RapExport().XMLFileName = QStringLiteral("x.xml");
        report::ReportDefinition r;
        UstawExportOpcje(r);
        EXPECT_EQ(r.ExportOptions.FormatType, c.format);
        EXPECT_EQ(r.ExportOptions.HTMLFileName, c.html ? QStringLiteral("strona.htm") : QString()) << c.format;
        EXPECT_EQ(r.ExportOptions.HTMLHasPageNavigator, c.html) << c.format;
        EXPECT_EQ(r.ExportOptions.HTMLEnableSeparatedPages, c.separated) << c.format;
        EXPECT_EQ(r.ExportOptions.CharFieldDelimiter, QStringLiteral(";"));
        EXPECT_EQ(r.ExportOptions.PDFFirstPageNumber, 4);
        EXPECT_EQ(r.ExportOptions.RTFLastPageNumber, 9);
        EXPECT_EQ(r.ExportOptions.XMLFileName, QStringLiteral("x.xml"));
        EXPECT_EQ(r.ExportOptions.DestinationType, 0);
    }
}

} // namespace
} // namespace zz::testing
