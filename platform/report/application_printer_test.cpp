// The application printer over a fixed printer list, the PDF file printer of a machine without
// a print queue, and the set-up form choosing it through the scripted printer dialog.
#include <QFile>
#include <gtest/gtest.h>

#include "platform/report/application_printer.h"
#include "platform/report/report_definition.h"
#include "platform/report/printer_setup.h"
#include "platform/report/sample_report_test_support.h"
#include "testing/scripted_prompts.h"

namespace report {
namespace {

// SetUp installs the fixed list and TearDown restores the previous source, so the process-wide
// printer state does not leak into other tests. setPrinterSource also clears any chosen printer in
// both directions. The list has three printers, and "Igłowa" is the default.
class ApplicationPrinterTest : public ::testing::Test {
protected:
    // "Laser" has margins in its printable area, and "Etykiety" has an empty printable area and
    // its own small paper size.
    ListPrinterSource printers{{{QStringLiteral("Laser"), QStringLiteral("lp"), QStringLiteral("usb"), a4PageTwips(),
                                 QRectF(240, 240, 11426, 16358)},
                                {QStringLiteral("Igłowa"), {}, {}, QSizeF(12240, 15840), QRectF(0, 0, 12240, 15840)},
                                {QStringLiteral("Etykiety"), {}, {}, QSizeF(5669, 2835), {}}},
                               QStringLiteral("Igłowa")};
    PrinterSource* previous = nullptr;
    zz::testing::ScriptedPrompts prompts;
    void SetUp() override { previous = setPrinterSource(&printers); }
    void TearDown() override { setPrinterSource(previous); }
};

TEST_F(ApplicationPrinterTest, ListsInSystemOrderAndSetsAndPutsBackTheCurrentOne)
{
    const std::vector<PrinterInfo> all = installedPrinters();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].deviceName, QStringLiteral("Laser"));
    EXPECT_EQ(all[2].deviceName, QStringLiteral("Etykiety"));
    EXPECT_EQ(currentPrinter()->deviceName, QStringLiteral("Igłowa")); // the system's default
    EXPECT_TRUE(setCurrentPrinter(QStringLiteral("Etykiety")));
    EXPECT_EQ(currentPrinter()->pageSize, QSizeF(5669, 2835));
    // The lower-case spelling is rejected, and the previous choice stays.
    EXPECT_FALSE(setCurrentPrinter(QStringLiteral("etykiety"))); // names compare exactly
    EXPECT_EQ(currentPrinter()->deviceName, QStringLiteral("Etykiety"));
    putBackPrinter();
    EXPECT_EQ(currentPrinter()->deviceName, QStringLiteral("Igłowa"));
    EXPECT_EQ(printerInfo(QStringLiteral("Laser"))->printableArea, QRectF(240, 240, 11426, 16358));
    EXPECT_FALSE(printerInfo(QStringLiteral("Brak")).has_value());

    // An empty list with no default name; the PDF printer must appear in place of a missing
    // printer.
    ListPrinterSource none({}, {});
    setPrinterSource(&none);
    ASSERT_TRUE(currentPrinter().has_value());
    EXPECT_TRUE(isPdfFilePrinter(*currentPrinter())) << "without a print queue: the PDF file";
}

// A machine without a print queue prints into a PDF file the user names for each job; a
// cancelled file question prints nothing and is no error.
TEST_F(ApplicationPrinterTest, WithoutAPrintQueueAReportPrintsIntoTheNamedPdfFile)
{
    ListPrinterSource none({}, {});
    setPrinterSource(&none);
    EXPECT_TRUE(installedPrinters().empty());
    EXPECT_EQ(currentPrinter()->deviceName, QStringLiteral("Drukuj do pliku (PDF)"));
    EXPECT_EQ(currentPrinter()->pageSize, a4PageTwips());
    testing::SampleData data;
    testing::SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    const QString path = data.path(QStringLiteral("wydruk.pdf"));
    prompts.expectSaveFile(QStringLiteral("Drukuj do pliku"), path);
    rep.PrintOut(false, 1, false);
    EXPECT_EQ(testing::pdfPages(path), 3);
    EXPECT_TRUE(testing::pdfText(path).contains(QStringLiteral("Pozycja 60")));
    // The file is removed here, so that the final check can show the cancelled job wrote nothing.
    ASSERT_TRUE(QFile::remove(path));
    prompts.expectSaveFile(QStringLiteral("Drukuj do pliku"), std::nullopt);
    rep.PrintOut(false, 1, false);
    EXPECT_FALSE(QFile::exists(path));
}

// Each time, the set-up dialog opens in setup-only mode on the current application printer: first
// the default "Igłowa", then "Laser". A cancel or an unknown name leaves the choice unchanged.
TEST_F(ApplicationPrinterTest, SetUpFormChoosesTheApplicationPrinterAndCancelChangesNothing)
{
    ui::PrintDialogAnswer laser;
    laser.printerName = QStringLiteral("Laser");
    prompts.expectPrinter(printerSetupTitle, laser);
    chooseApplicationPrinter();
    EXPECT_EQ(currentPrinter()->deviceName, QStringLiteral("Laser"));
    const ui::ShownPrompt& shown = prompts.shown().back();
    EXPECT_TRUE(shown.print.setupOnly);
    EXPECT_EQ(shown.print.printerName, QStringLiteral("Igłowa"));

    prompts.expectPrinter(printerSetupTitle, std::nullopt);
    chooseApplicationPrinter();
    EXPECT_EQ(currentPrinter()->deviceName, QStringLiteral("Laser"));
    EXPECT_EQ(prompts.shown().back().print.printerName, QStringLiteral("Laser"));

    // A printer that is no longer installed leaves the choice as it was.
    ui::PrintDialogAnswer gone;
    gone.printerName = QStringLiteral("Odłączona");
    prompts.expectPrinter(printerSetupTitle, gone);
    chooseApplicationPrinter();
    EXPECT_EQ(currentPrinter()->deviceName, QStringLiteral("Laser"));
}

} // namespace
} // namespace report

namespace report {
namespace {

// A report with no printer of its own takes the application printer's paper. After it selects
// "Etykiety", PaperOrientation 2 reports 5669x2835 as 2835x5669. Selecting a missing printer falls
// back to the application printer, "Laser" with A4 paper.
TEST_F(ApplicationPrinterTest, ReportTakesThePaperOfItsPrinter)
{
    ReportDefinition rep;
    EXPECT_EQ(rep.pageSize(), QSizeF(12240, 15840)); // the default printer's paper
    ASSERT_TRUE(setCurrentPrinter(QStringLiteral("Laser")));
    EXPECT_EQ(rep.pageSize(), a4PageTwips());
    rep.SelectPrinter(QString(), QStringLiteral("Etykiety"), QString());
    rep.PaperOrientation = 2;
    EXPECT_EQ(rep.pageSize(), QSizeF(2835, 5669));
    rep.SelectPrinter(QString(), QStringLiteral("Odłączona"), QString()); // gone: the application printer's
    rep.PaperOrientation = 1;
    EXPECT_EQ(rep.pageSize(), a4PageTwips());
}

} // namespace
} // namespace report
