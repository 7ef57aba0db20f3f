// The print dialog's runs offscreen over test templates: the print command's repeat loop,
// copies and closing rule, the preview command with the preview window driven (pages, zoom,
// printing through the scripted printer dialog), and the mail as PDF per mail channel.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "app/shell/program_settings.h"
#include "app/shell/report_print.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_number.h"
#include "controls/zan_param.h"
#include "controls/zan_up_down.h"
#include "platform/mail/recording_launcher.h"
#include "platform/mail/recording_mail_client.h"
#include "platform/report/application_printer.h"
#include "platform/report/report_viewer.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/working_files.h"
#include "platform/vb/vb_error.h"
#include "reports/engine/rap_export.h"
#include "reports/engine/rap_par.h"
#include "reports/engine/report_run_test_support.h"
#include "reports/engine/windows/rap_export.h"
#include "reports/engine/windows/rap_exppar.h"
#include "reports/engine/windows/rap_print.h"
#include "reports/engine/windows/rap_view.h"

namespace zz::testing {
namespace {

// Passed to ReportPrint as the dialog's caption in every test.
const QString Caption = QStringLiteral("Drukuj - Test");

// Every test opens the print dialog over a test catalogue with two templates: "rapTEST1" reads the
// sample table and yields three pages, while "rapPUSTY" reads nothing. Print jobs land as PDF
// files in the fixture folder.
class RapPrintRunTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        usePrivateRegistry();
        openDatabase();
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
        createSampleTable();
        catalogue = std::make_unique<TestCatalogue>();
        catalogue->queries[QStringLiteral("rapTEST1")] = SampleQuery;
        // The empty template makes a run fail with the no-data message, which the mail test uses
        // to stop a send.
        catalogue->queries[QStringLiteral("rapPUSTY")] = EmptyQuery;
        catalogue->listed << QStringLiteral("rapTEST1") << QStringLiteral("rapPUSTY");
        printers = std::make_unique<PdfPrinters>(dir.path());
        main = std::make_unique<QWidget>();
        main->setObjectName(QStringLiteral("mdiMenu"));
    }
    void TearDown() override
    {
        if (rapPrint* d = rapPrint::instance())
            d->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        printers.reset();
        catalogue.reset();
        // The export option record is process-wide and the tests change its format, file name and
        // Excel width, so it is reset to keep each test independent.
        RapExport() = RapExportRecord();
        DatabaseTest::TearDown();
    }
    // The eighth parameter is the one the print command compares with "Nie zamykaj okna"; left
    // empty, it makes the print command close the dialog after printing.
    rapPrint* open(const QString& documentGroup, const QString& reportGroup, const QString& eighth = QString())
    {
        ReportParameters p = noReportParameters();
        if (!eighth.isEmpty())
            p[7] = vb::Variant(eighth);
        ReportPrint(main.get(), documentGroup, reportGroup, Caption, p, false);
        return rapPrint::instance();
    }
    void setHooks(const std::function<void(ReportCatalogueHooks&)>& change)
    {
        // The current hooks are copied and changed, not replaced, so each test alters only the
        // hooks it names and the catalogue's others keep working.
        ReportCatalogueHooks hooks = reportCatalogueHooks();
        change(hooks);
        setReportCatalogueHooks(hooks);
    }
    // Runs `drive` on the preview window once it is shown modal, then closes it.
    void whilePreviewed(rapPrint* d, const std::function<void(rapView&)>& drive)
    {
        // The preview runs its own modal loop inside the click, so the test cannot act after the
        // click returns; a timer on the dialog fires inside that loop instead. Being the dialog's
        // child, the timer is deleted with it if no preview ever appears.
        auto* poll = new QTimer(d);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, d, [d, drive, poll, this] {
            // The preview window is created as a child of the dialog, and it may exist before it
            // is shown, so visibility is checked as well.
            rapView* view = d->findChild<rapView*>();
            if (!view || !view->isVisible())
                return;
            // Stopped before drive runs, so a drive that spins events cannot fire the timer again
            // and drive the preview twice.
            poll->stop();
            poll->deleteLater();
            previewShown = true;
            // Read while the preview is modal: the preview command disables the dialog before the
            // run and enables it only after the preview closes.
            dialogEnabledDuringPreview = d->isEnabled();
            drive(*view);
            // Closing the preview ends its modal loop, so the click that opened it returns and the
            // command finishes.
            view->button(QStringLiteral("Zamknij"))->trigger();
        });
        poll->start();
    }

    std::unique_ptr<TestCatalogue> catalogue;
    std::unique_ptr<PdfPrinters> printers;
    std::unique_ptr<QWidget> main;
    // Each test that opens a second preview resets previewShown first, so the check proves the new
    // preview appeared.
    bool previewShown = false;
    bool dialogEnabledDuringPreview = true;
};

TEST_F(RapPrintRunTest, PrintRepeatsWhileTheTextsAskAtMostThreeTimesThenCloses)
{
    QStringList passes;
    // The option argument is the one the command passes to the run, here "Drukuj" on every pass.
    catalogue->texts = [&](RapPrintState&, report::ReportDefinition&, const QString&, const QString& option,
                           bool& again) {
        // "Oryginał+Kopia": the original asks for the copy, the copy clears the flag.
        passes << (again ? QStringLiteral("kopia") : QStringLiteral("oryginał")) + QLatin1Char(' ') + option;
        again = !again;
    };
    rapPrint* d = open(QStringLiteral("TEST"), QString());
    ASSERT_TRUE(d->cmdDrukuj->isEnabled());
    ASSERT_TRUE(d->cmdWyslij->isEnabled());
    // Two copies, not collated, so each job prints pages 1, 1, 2, 2, 3, 3.
    d->upLiczbaKopi->setValue(2);
    d->cmdDrukuj->click();
    EXPECT_EQ(passes, (QStringList{QStringLiteral("oryginał Drukuj"), QStringLiteral("kopia Drukuj")}));
    // Two files: the original pass and the copy pass, each one print job.
    ASSERT_EQ(printers->files.size(), 2);
    const QStringList twoCopies = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"),
                                   QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("3")};
    EXPECT_EQ(printers->pagesOf(0), twoCopies) << "the copies box, not collated, all pages";
    EXPECT_EQ(printers->pagesOf(1), twoCopies);
    // The print command's close takes effect once deferred deletes run, after which no dialog
    // instance remains.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rapPrint::instance(), nullptr) << "the print command closes the dialog";
    EXPECT_TRUE(main->isEnabled());

    // A text step that always asks again: three runs, and the dialog kept open on request.
    passes.clear();
    // A texts step that always sets the flag: the loop still stops after three runs per document.
    catalogue->texts = [&](RapPrintState&, report::ReportDefinition&, const QString&, const QString&, bool& again) {
        passes << QStringLiteral("przebieg");
        again = true;
    };
    // Opened with the string that keeps the dialog open, so the same dialog is checked after
    // printing.
    d = open(QStringLiteral("TEST"), QString(), QStringLiteral("Nie zamykaj okna"));
    d->cmdDrukuj->click();
    EXPECT_EQ(passes.size(), 3);
    // Five files: two from the first opening plus three capped runs.
    EXPECT_EQ(printers->files.size(), 5);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rapPrint::instance(), d);
    EXPECT_TRUE(d->isEnabled());
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(RapPrintRunTest, AFailedRunDoesNotStopThePrintLoop)
{
    int selected = 0;
    setHooks([&](ReportCatalogueHooks& h) {
        // Two documents for printing; the preview's count is asked too but its result is not used.
        h.printRunCount = [](RapPrintState&, const QString& mode) { return mode == QLatin1String("drukuj") ? 2 : 0; };
        // Called once per document before its run; returning true for both means neither is
        // skipped, so the count must reach 2.
        h.printRunSelect = [&](RapPrintState&, int run) {
            ++selected;
            return run >= 1;
        };
    });
    int runs = 0;
    catalogue->texts = [&](RapPrintState&, report::ReportDefinition&, const QString&, const QString&, bool&) {
        if (++runs == 1)
            throw vb::VbError(5, QStringLiteral("Zedezaz"), QStringLiteral("Invalid procedure call"));
    };
    rapPrint* d = open(QStringLiteral("TEST"), QString(), QStringLiteral("Nie zamykaj okna"));
    d->cmdDrukuj->click();
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(runs, 2);
    // The failure is reported once, under the run's label and option, and the loop goes on to the
    // next document.
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("RepPrint:Drukuj")});
    EXPECT_EQ(printers->files.size(), 1) << "the second document still prints";
    // The dialog is re-enabled even though one run failed.
    EXPECT_TRUE(d->isEnabled());
}

TEST_F(RapPrintRunTest, PreviewNavigatesZoomsAndNeverClosesTheDialog)
{
    rapPrint* d = open(QStringLiteral("TEST"), QString());
    struct Step {
        const char* what;
        QString result;
    };
    // Each entry is the page box text after one step, starting with the page shown on opening.
    QStringList pages, zooms;
    bool fitReleased = false;
    int zoomAfterPage = 0, zoomAfterWidth = 0;
    whilePreviewed(d, [&](rapView& v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Podgląd wydruku"));
        EXPECT_TRUE(v.isModal());
        EXPECT_TRUE(v.isEnabled()) << "usable over the disabled print dialog";
        EXPECT_EQ(v.oknoParent.data(), d);
        EXPECT_EQ(v.CRView->pageCount(), 3);
        EXPECT_EQ(v.cmbZoom->currentText(), QStringLiteral("100"));
        pages << v.txtStrona->text();
        // From page 1, three presses of "Next" give 2, 3, 3 since it stops at the last page; then
        // "Prev" gives 2, "Last" 3 and "First" 1.
        for (const char* tag : {"Next", "Next", "Next", "Prev", "Last", "First"}) {
            v.button(QString::fromLatin1(tag))->trigger();
            pages << v.txtStrona->text();
        }
        // The page box: a page beyond the report shows the last one; halves go to even.
        for (const char* typed : {"5", "2,5", "1.5", "0", "-2", "abc"}) {
            v.txtStrona->setText(QString::fromLatin1(typed));
            v.txtStrona_Enter();
            // Entries read as "box text@current page": "5" shows page 3 and corrects the box to
            // "3"; "2,5" and "1.5" both go to 2, the even neighbour; "0", "-2" and "abc" stay on
            // page 2 and leave the typed text in the box.
            pages << v.txtStrona->text() + QLatin1Char('@') + QString::number(v.CRView->GetCurrentPageNumber());
        }
        // The fit zooms depend on the window's size, so their percentages are recorded and only
        // checked against what the zoom box then shows.
        v.button(QStringLiteral("Page"))->trigger();
        zoomAfterPage = v.CRView->zoomPercent();
        zooms << v.cmbZoom->currentText();
        v.button(QStringLiteral("Width"))->trigger();
        zoomAfterWidth = v.CRView->zoomPercent();
        zooms << v.cmbZoom->currentText();
        // The two fit buttons exclude each other: choosing "Width" releases "Page".
        EXPECT_TRUE(v.button(QStringLiteral("Width"))->isChecked());
        EXPECT_FALSE(v.button(QStringLiteral("Page"))->isChecked());
        // A typed zoom takes the whole percent, so both "75,5" and "75.5" give 75; "0" and "x"
        // keep 75, and "150" sets 150. Typing a zoom releases both fit buttons.
        for (const char* typed : {"75,5", "75.5", "0", "x", "150"}) {
            v.cmbZoom->setEditText(QString::fromLatin1(typed));
            v.cmbZoom_Enter();
            zooms << QString::fromLatin1(typed) + QLatin1Char('=') + QString::number(v.CRView->zoomPercent());
        }
        fitReleased = !v.button(QStringLiteral("Page"))->isChecked() && !v.button(QStringLiteral("Width"))->isChecked();
    });
    // The click returns only after whilePreviewed has driven and closed the preview.
    d->cmdPodglad->click();
    ASSERT_TRUE(previewShown);
    EXPECT_FALSE(dialogEnabledDuringPreview);
    EXPECT_EQ(pages, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("3"),
                                  QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("3@3"),
                                  QStringLiteral("2@2"), QStringLiteral("2@2"), QStringLiteral("0@2"),
                                  QStringLiteral("-2@2"), QStringLiteral("abc@2")}));
    EXPECT_EQ(zooms, (QStringList{QString::number(zoomAfterPage), QString::number(zoomAfterWidth),
                                  QStringLiteral("75,5=75"), QStringLiteral("75.5=75"), QStringLiteral("0=75"),
                                  QStringLiteral("x=75"), QStringLiteral("150=150")}));
    EXPECT_TRUE(fitReleased);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rapPrint::instance(), d) << "the preview command never closes the dialog";
    EXPECT_TRUE(d->isEnabled());
    // The progress bar is back at 0 once the preview command ends.
    EXPECT_EQ(d->barDruk->value(), 0);
    // Only previewing: no print job reaches a printer.
    EXPECT_TRUE(printers->files.isEmpty());
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(RapPrintRunTest, PrintingFromThePreviewTakesThePrinterDialogsChoiceInOnePass)
{
    int passes = 0;
    catalogue->texts = [&](RapPrintState&, report::ReportDefinition&, const QString&, const QString& option,
                           bool& again) {
        if (option == QLatin1String("Drukuj")) {
            ++passes;
            again = true; // asks for the copy: not run from the preview
        }
    };
    rapPrint* d = open(QStringLiteral("TEST"), QString());
    // With the first answer, printer "Magazyn" prints pages 2 to 3 three times, collated. The last
    // answer, printer "Biuro", prints all pages once.
    ui::PrintDialogAnswer range{QStringLiteral("Magazyn"), 3, true, true, 2, 3};
    ui::PrintDialogAnswer all{QStringLiteral("Biuro"), 1, false, false, 0, 0};
    // The three printer dialog answers are taken in order by the three presses of the preview's
    // print button; the middle one cancels.
    prompts.expectPrinter(QString(), range).expectPrinter(QString(), std::nullopt).expectPrinter(QString(), all);
    QStringList pagesShown;
    QString printerDuring;
    whilePreviewed(d, [&](rapView& v) {
        v.button(QStringLiteral("Next"))->trigger();
        v.button(QStringLiteral("Print"))->trigger();
        // The printer chosen in the printer dialog becomes the current printer while the preview
        // stays open.
        printerDuring = report::currentPrinter()->deviceName;
        // Printing does not move the preview: the page box still shows page 2, where "Next" left
        // it.
        pagesShown << v.txtStrona->text();
        v.button(QStringLiteral("Print"))->trigger(); // Cancel: nothing printed
        pagesShown << v.txtStrona->text();
        v.button(QStringLiteral("Print"))->trigger();
        // Printing leaves the preview open.
        EXPECT_TRUE(v.isVisible());
    });
    d->cmdPodglad->click();
    ASSERT_TRUE(previewShown);
    // Two passes: one per print that went ahead, none for the cancelled one.
    EXPECT_EQ(passes, 2) << "one pass per print, the asked-for copy not run";
    ASSERT_EQ(printers->files.size(), 2);
    EXPECT_EQ(printers->devices, (QStringList{QStringLiteral("Magazyn"), QStringLiteral("Biuro")}));
    EXPECT_EQ(printerDuring, QStringLiteral("Magazyn"));
    EXPECT_EQ(printers->pagesOf(0), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("2"),
                                                  QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(printers->pagesOf(1), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(pagesShown, (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
    // The first printer dialog was asked for pages 1 to 9999 as a real print, not only as a
    // printer setup.
    const ui::PrintDialogRequest& asked = prompts.shown().front().print;
    EXPECT_EQ(asked.minPage, 1);
    EXPECT_EQ(asked.maxPage, 9999);
    EXPECT_FALSE(asked.setupOnly);

    // Chosen in the preview, "Magazyn" prints until the print dialog closes.
    prompts.expectPrinter(QString(), range);
    previewShown = false;
    whilePreviewed(d, [&](rapView& v) { v.button(QStringLiteral("Print"))->trigger(); });
    d->cmdPodglad->click();
    // The printer chosen in the preview is still current after the preview closes; closing the
    // dialog makes "Biuro" current again.
    EXPECT_EQ(report::currentPrinter()->deviceName, QStringLiteral("Magazyn"));
    d->close();
    EXPECT_EQ(report::currentPrinter()->deviceName, QStringLiteral("Biuro"));
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(RapPrintRunTest, TheExportButtonSavesTheChosenTemplateThroughTheReportRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("raport.csv"));
    rapPrint* d = open(QStringLiteral("TEST"), QString(), QStringLiteral("Nie zamykaj okna"));
    ASSERT_TRUE(d->cmdExport->isEnabled());
    d->cmdExport->click();
    // The export dialog is created as the print dialog's child and shown without a modal loop, so
    // it can be found and driven straight after the click.
    QPointer<rapExport> dialog = d->findChild<rapExport*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Format code 5 with a ".csv" file name; the option record should hold both once the export is
    // done.
    dialog->cmbFormat->setValue(vb::Variant(std::int32_t(5)));
    dialog->txtPlik->setText(path);
    ScriptedPrompts prompts;
    // A finished export answers with this message, once.
    prompts.expectMessage(QStringLiteral("Raport zapisano w pliku: ") + path, ui::vbOK, ui::vbInformation);
    // The export runs the callback set up by the export command: it copies the dialog's options
    // into the process record and runs the report with the "Export" option.
    EXPECT_TRUE(dialog->exportNow());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The export command marks the dialog to delete itself on close, so once deferred deletes run
    // the guarded pointer is null.
    EXPECT_TRUE(dialog.isNull()) << "a done export closes the dialog";
    EXPECT_TRUE(errors.reports().empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().trimmed().isEmpty()) << "the run wrote the report's rows";
    // The run's options were copied back into the process-wide record.
    EXPECT_EQ(RapExport().FormatType, 5);
    EXPECT_EQ(RapExport().DiskFileName, path);
}

// The option record lasts for the program run: a width of 0 keeps the width of the previous
// Excel export, also one made from an earlier opening of the export dialog.
TEST_F(RapPrintRunTest, TheExportOptionRecordLastsForTheProgramRun)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    rapPrint* d = open(QStringLiteral("TEST"), QString(), QStringLiteral("Nie zamykaj okna"));
    ScriptedPrompts prompts;
    const auto exportExcel = [&](const QString& file, double width) {
        d->cmdExport->click();
        QPointer<rapExport> dialog = d->findChild<rapExport*>();
        ASSERT_NE(dialog, nullptr);
        // Format code 22 with an ".xls" name, and a fixed column width set in the parameters
        // window.
        dialog->cmbFormat->setValue(vb::Variant(std::int32_t(22)));
        dialog->txtPlik->setText(out.filePath(file));
        dialog->openParameters(false);
        ASSERT_NE(dialog->parametersWindow(), nullptr);
        dialog->parametersWindow()->obSzerStala->setChecked(true);
        dialog->parametersWindow()->txtSzerKolumn->setValue(vb::Variant(width));
        dialog->parametersWindow()->cmdOK->click();
        prompts.expectMessage(QStringLiteral("Raport zapisano w pliku: ") + out.filePath(file), ui::vbOK);
        EXPECT_TRUE(dialog->exportNow());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    };
    // The first export stores a width of 7 in the process-wide record.
    exportExcel(QStringLiteral("pierwszy.xls"), 7);
    EXPECT_EQ(RapExport().ExcelConstantColumnWidth, 7);
    // Each opening of the export dialog starts from a copy of that record, so a width of 0 in the
    // second export leaves the 7 in place.
    exportExcel(QStringLiteral("drugi.xls"), 0);
    EXPECT_EQ(RapExport().ExcelConstantColumnWidth, 7) << "a width of 0 keeps the previous export's";
    EXPECT_TRUE(RapExport().ExcelUseConstantColumnWidth);
    EXPECT_TRUE(errors.reports().empty());
}

// Without a print queue the dialog offers the PDF file printer: the print command and the
// preview's print button write the report into the file the user names, and a cancelled file
// question prints nothing.
TEST_F(RapPrintRunTest, WithoutAPrinterThePrintCommandWritesAPdfFile)
{
    // No print queues and no default printer, and no printer maker, so the dialog can offer only
    // the PDF file printer.
    report::ListPrinterSource none{{}, QString()};
    report::PrinterSource* before = report::setPrinterSource(&none);
    report::setPrinterMaker({});
    rapPrint* d = open(QStringLiteral("TEST"), QString(), QStringLiteral("Nie zamykaj okna"));
    ASSERT_EQ(d->cmbPrinter->count(), 1);
    EXPECT_EQ(d->cmbPrinter->currentText(), QStringLiteral("Drukuj do pliku (PDF)"));
    EXPECT_TRUE(d->cmdDrukuj->isEnabled());
    EXPECT_TRUE(d->cmdPodglad->isEnabled());
    ScriptedPrompts prompts;
    const QString path = dir.filePath(QStringLiteral("wydruk.pdf"));
    // The file question is answered with this path, and the three-page report is written into it.
    prompts.expectSaveFile(QStringLiteral("Drukuj do pliku"), path);
    d->cmdDrukuj->click();
    EXPECT_EQ(report::testing::pdfPages(path), 3);
    // The file is removed so the cancelled run that follows can be checked by its absence.
    ASSERT_TRUE(QFile::remove(path));
    // A cancelled file question prints nothing, and the command does not fail.
    prompts.expectSaveFile(QStringLiteral("Drukuj do pliku"), std::nullopt);
    d->cmdDrukuj->click();
    EXPECT_FALSE(QFile::exists(path));

    // From the preview the file is asked for once, with no printer dialog before it.
    prompts.expectSaveFile(QStringLiteral("Drukuj do pliku"), path);
    whilePreviewed(d, [&](rapView& v) { v.button(QStringLiteral("Print"))->trigger(); });
    d->cmdPodglad->click();
    ASSERT_TRUE(previewShown);
    EXPECT_EQ(report::testing::pdfPages(path), 3);
    EXPECT_TRUE(errors.reports().empty());
    d->close();
    // The printer source that was in place before this test is put back.
    report::setPrinterSource(before);
}

// Printing into a PDF file from the preview, as the program starts (installReportPrint): the
// file question proposes a folder that exists (the home folder in a home without
// "Documents"); a file that cannot be written is told in Polish and nothing of it is written;
// a missing folder is offered as the export offers it, and made, or left unmade when the user
// declines. No hidden working file stays behind.
TEST_F(RapPrintRunTest, APdfFileFromThePreviewIsWrittenWholeOrTheUserIsToldWhyNot)
{
    QTemporaryDir homeDir;
    ASSERT_TRUE(homeDir.isValid());
    const QString home = QDir(homeDir.path()).absolutePath();
    const QByteArray previousHome = qgetenv("HOME");
    // HOME points at an empty temporary folder, so the folder the file question proposes is known:
    // home, or "Documents" once it exists.
    qputenv("HOME", QFile::encodeName(home));
    report::ListPrinterSource none{{}, QString()};
    report::PrinterSource* before = report::setPrinterSource(&none);
    report::setPrinterMaker({});
    // Clears the report printer before installReportPrint sets it up as it is at program start;
    // the previous one is put back at the end.
    ReportPrinter* previousPrinter = setReportPrinter(nullptr);
    installReportPrint();
    // A folder named like a PDF file stands where a file would be written, for the case that must
    // be refused.
    ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("Katalog.pdf")));
    rapPrint* d = open(QStringLiteral("TEST"), QString(), QStringLiteral("Nie zamykaj okna"));
    ScriptedPrompts prompts;
    // The Polish message expected whenever the chosen file cannot be written.
    const auto cannotWrite = [](const QString& path) -> QString {
        return QStringLiteral("Nie można zapisać wydruku w pliku: ") + path
            + QStringLiteral(". Sprawdź, czy masz prawo zapisu w tym folderze i czy plik nie jest otwarty w innym "
                             "programie, a potem spróbuj ponownie.");
    };
    const struct {
        const char* what;
        QString chosen;
        std::optional<int> folderAnswer; // the missing folder's question, answered so
        bool refused;                    // told that the file cannot be written
        bool written;
    } cases[] = {
        {"a folder that exists", home + QStringLiteral("/Raport.pdf"), std::nullopt, false, true},
        {"a folder that takes no file", QStringLiteral("/proc/Raport.pdf"), std::nullopt, true, false},
        {"a folder where the file would go", home + QStringLiteral("/Katalog.pdf"), std::nullopt, true, false},
        {"a missing folder declined", home + QStringLiteral("/Nowy/Raport.pdf"), ui::vbNo, false, false},
        {"a missing folder made", home + QStringLiteral("/Nowy/Wydruki/Raport.pdf"), ui::vbYes, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder that must exist, or be offered for making, is the chosen file's parent.
        const QString folder = QFileInfo(c.chosen).absolutePath();
        prompts.expectSaveFile(QStringLiteral("Drukuj do pliku"), c.chosen);
        // Prompts are expected in this order: the file question, then the missing folder's
        // question, then the refusal.
        if (c.folderAnswer)
            prompts.expectMessage(QStringLiteral("Folder: ") + folder + QStringLiteral(" nie istnieje. Utworzyć nowy folder?"),
                                  *c.folderAnswer, ui::vbYesNo + ui::vbQuestion);
        if (c.refused)
            prompts.expectMessage(cannotWrite(c.chosen), ui::vbOK, ui::vbExclamation);
        previewShown = false;
        whilePreviewed(d, [&](rapView& v) { v.button(QStringLiteral("Print"))->trigger(); });
        d->cmdPodglad->click();
        ASSERT_TRUE(previewShown);
        EXPECT_TRUE(prompts.pending().isEmpty()) << prompts.pending().join('\n').toStdString();
        // The file question is the last prompt shown minus those that follow it; for a missing
        // folder it is the second to last, and for a refusal also the second to last.
        const ui::FileDialogRequest& asked = prompts.shown().at(prompts.shown().size() - 1 - (c.folderAnswer ? 1 : 0)
                                                                - (c.refused ? 1 : 0))
                                                 .file;
        // Every case proposes the home folder and the name "Raport.pdf" within it.
        EXPECT_EQ(asked.initialFolder.toStdString(), home.toStdString()) << "the home has no Documents folder";
        EXPECT_EQ(asked.fileName.toStdString(), QString(home + QStringLiteral("/Raport.pdf")).toStdString());
        if (c.written) {
            EXPECT_EQ(report::testing::pdfPages(c.chosen), 3);
        } else {
            EXPECT_FALSE(QFileInfo(c.chosen).isFile());
        }
        // The folder exists afterwards in every case but the declined one; the accepted case makes
        // both "Nowy" and "Wydruki".
        EXPECT_EQ(QFileInfo(folder).isDir(), c.folderAnswer != ui::vbNo);
        if (QFileInfo(folder).isDir()) {
            // The folder holds no hidden file matching ".*.zz-*" after the print, whether or not
            // it was written.
            EXPECT_TRUE(QDir(folder).entryList({QStringLiteral(".*.zz-*")}, QDir::Files | QDir::Hidden).isEmpty());
        }
    }
    EXPECT_TRUE(QDir(home + QStringLiteral("/Katalog.pdf")).isEmpty()) << "the folder in the file's place untouched";
    EXPECT_TRUE(errors.reports().empty());

    // With a documents folder, the file question proposes it.
    ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("Documents")));
    // The question is cancelled; only its proposed folder is checked.
    prompts.expectSaveFile(QStringLiteral("Drukuj do pliku"), std::nullopt);
    previewShown = false;
    whilePreviewed(d, [&](rapView& v) { v.button(QStringLiteral("Print"))->trigger(); });
    d->cmdPodglad->click();
    EXPECT_EQ(prompts.shown().back().file.initialFolder.toStdString(),
              QString(home + QStringLiteral("/Documents")).toStdString());
    d->close();
    report::setPrinterSource(before);
    // Clears the missing-folder offer and restores the previous report printer and HOME, undoing
    // what installReportPrint and the test set.
    report::setMissingFolderOffer({});
    setReportPrinter(previousPrinter);
    qputenv("HOME", previousHome);
}

// The preview's print button shows a printer, not the style's floppy disk.
TEST_F(RapPrintRunTest, ThePreviewsPrintButtonShowsAPrinter)
{
    rapPrint* d = open(QStringLiteral("TEST"), QString(), QStringLiteral("Nie zamykaj okna"));
    QImage shown, floppy;
    whilePreviewed(d, [&](rapView& v) {
        shown = v.button(QStringLiteral("Print"))->icon().pixmap(QSize(16, 16)).toImage();
        floppy = v.style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(QSize(16, 16)).toImage();
    });
    d->cmdPodglad->click();
    ASSERT_TRUE(previewShown);
    ASSERT_FALSE(shown.isNull());
    EXPECT_NE(shown, floppy);
    // Matched against the bundled icon only when the platform theme has no "document-print" icon,
    // which it would use instead.
    if (!QIcon::hasThemeIcon(QStringLiteral("document-print"))) {
        EXPECT_EQ(shown, QIcon(QStringLiteral(":/icons/print.svg")).pixmap(QSize(16, 16)).toImage());
    }
}

// A recording mail client is installed for each mail test; declared after the client, the scope
// guard is destroyed before it.
class WyslijPdfTest : public RapPrintRunTest {
protected:
    mail::RecordingMailClient client;
    mail::ScopedMailClient installed{&client};
};

TEST_F(WyslijPdfTest, ThePdfGoesToTheChannelOfTheSettingFromAPrivateFolder)
{
    // The mail writes its PDF into a new subfolder of this working folder.
    settings().FolderRoboczy = dir.path();
    struct Case {
        const char* mode;
        mail::Channel channel;
        QString body;
    };
    const QString body = QStringLiteral("Poczta z załącznikiem");
    // MailMode chooses the channel: "1" mailto, "2" Outlook, "3" Outlook 2010, "0" and empty MAPI.
    // Only the Outlook channels carry the body text, and every channel takes the file name as the
    // subject.
    const std::vector<Case> cases = {{"1", mail::Channel::Mailto, QString()},
                                     {"2", mail::Channel::Outlook, body},
                                     {"3", mail::Channel::Outlook2010, body},
                                     {"0", mail::Channel::Mapi, QString()},
                                     {"", mail::Channel::Mapi, QString()}};
    rapPrint* d = open(QStringLiteral("TEST"), QStringLiteral("RAP"));
    QStringList folders;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        settings().MailMode = QString::fromLatin1(cases[i].mode);
        d->cmdWyslij->click();
        ASSERT_EQ(client.sent().size(), qsizetype(i + 1)) << cases[i].mode;
        const mail::RecordingMailClient::Sent& sent = client.sent().back();
        EXPECT_EQ(sent.channel, cases[i].channel) << cases[i].mode;
        EXPECT_EQ(sent.message.subject, QStringLiteral("Dokument.pdf")) << cases[i].mode;
        EXPECT_EQ(sent.message.body, cases[i].body) << cases[i].mode;
        ASSERT_EQ(sent.message.attachments.size(), 1);
        const QFileInfo file(sent.message.attachments.front());
        EXPECT_EQ(file.fileName(), QStringLiteral("Dokument.pdf"));
        EXPECT_EQ(QFileInfo(file.absolutePath()).absolutePath(), QFileInfo(dir.path()).absoluteFilePath())
            << "a folder of its own inside the working folder";
        // The mail's own subfolder is unreadable by the group and by others.
        EXPECT_EQ(QFile::permissions(file.absolutePath()) & (QFile::ReadGroup | QFile::ReadOther), 0);
        EXPECT_EQ(report::testing::pdfPages(file.absoluteFilePath()), 3);
        folders << file.absolutePath();
    }
    folders.removeDuplicates();
    // Five mails, five distinct folders, so no mail's file meets another's.
    EXPECT_EQ(folders.size(), qsizetype(cases.size())) << "a new folder per mail";

    // The report group pressed: "Raport.pdf"; the working folder unset: the private one,
    // and the setting stays empty.
    settings().FolderRoboczy.clear();
    settings().MailMode = QStringLiteral("0");
    // With the report group's button pressed instead of the document's, the file is named
    // "Raport.pdf".
    d->toolRap[2]->click();
    ASSERT_TRUE(d->toolRap[2]->isChecked());
    d->cmdWyslij->click();
    ASSERT_EQ(client.sent().size(), qsizetype(cases.size() + 1));
    const QFileInfo file(client.sent().back().message.attachments.front());
    EXPECT_EQ(file.fileName(), QStringLiteral("Raport.pdf"));
    EXPECT_EQ(client.sent().back().message.subject, QStringLiteral("Raport.pdf"));
    // With no working folder set, the subfolder is made in the program's default working folder,
    // and the setting itself stays empty.
    EXPECT_EQ(QFileInfo(file.absolutePath()).absolutePath(), ui::workingFolder());
    EXPECT_TRUE(settings().FolderRoboczy.isEmpty());
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_EQ(rapPrint::instance(), d) << "mailing leaves the dialog open";
}

TEST_F(WyslijPdfTest, TheMailtoLinkCarriesTheFileAndAFailedRunSendsNothing)
{
    settings().FolderRoboczy = dir.path();
    settings().MailMode = QStringLiteral("1");
    mail::RecordingLauncher launcher;
    mail::ScopedLauncher launching(&launcher);
    {
        // With no mail client installed inside this block, the mailto link goes to the recording
        // launcher; leaving the block restores the recording client.
        mail::ScopedMailClient desktop(nullptr);
        rapPrint* d = open(QStringLiteral("TEST"), QString());
        d->cmdWyslij->click();
        ASSERT_EQ(launcher.urls().size(), 1);
        const QUrl link = launcher.urls().front();
        const QUrlQuery query(link);
        EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
        // The link names no recipient because the mail is sent with an empty address.
        EXPECT_TRUE(link.path().isEmpty()) << "no recipient: the user enters one";
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Dokument.pdf"));
        const QString attachment = query.queryItemValue(QStringLiteral("attachment"), QUrl::FullyDecoded);
        EXPECT_TRUE(attachment.startsWith(QStringLiteral("file://") + dir.path() + QLatin1Char('/'))) << attachment.toStdString();
        EXPECT_TRUE(attachment.endsWith(QStringLiteral("/Dokument.pdf"))) << attachment.toStdString();

        // The empty template makes the run fail with the no-data message, so the mail returns
        // before anything is sent.
        d->lstSzablon->setValue(vb::Variant(QStringLiteral("rapPUSTY")));
        prompts.expectMessage(NoDataMessage, ui::vbOK);
        d->cmdWyslij->click();
        EXPECT_EQ(launcher.urls().size(), 1) << "nothing is sent after a failed run";
    }
    // A working folder that does not exist makes the mail fail as a whole: the error is reported
    // under "WyslijPDF" and nothing is sent.
    settings().FolderRoboczy = dir.filePath(QStringLiteral("brak"));
    rapPrint::instance()->lstSzablon->setValue(vb::Variant(QStringLiteral("rapTEST1")));
    rapPrint::instance()->cmdWyslij->click();
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("WyslijPDF")}) << "a working folder that is missing";
    EXPECT_TRUE(client.sent().isEmpty());
}

TEST_F(WyslijPdfTest, TheSheetIsReadBackBeforeTheMail)
{
    settings().FolderRoboczy = dir.path();
    QStringList seen;
    setHooks([&](ReportCatalogueHooks& h) {
        // The catalogue's own group load runs first; then a text parameter "Opis" is added and the
        // sheet shown again, so the dialog has a row to edit.
        const auto load = h.groupLoad;
        h.groupLoad = [load](RapPrintState& dialog) {
            load(dialog);
            RapPar row;
            row.nazwa = QStringLiteral("Opis");
            row.ControlType = QStringLiteral("TEXT");
            row.ValueType = QStringLiteral("TEXT");
            RapParAdd(row);
            dialog.RapParShow();
        };
        const auto source = h.recordSource;
        // The record source records the parameter's value at the moment the run reads it, then
        // defers to the catalogue's own source.
        h.recordSource = [&seen, source](const RapPrintState& d, const QString& n, QStringList& header,
                                         QString& filter) {
            const vb::Variant v = RapParList().at(1).Value;
            seen << (v.isString() ? v.toString() : QStringLiteral("(brak)"));
            return source(d, n, header, filter);
        };
    });
    rapPrint* d = open(QStringLiteral("TEST"), QString());
    ASSERT_EQ(RapParCount(), 1);
    d->parParam->setRow(1);
    // The value is changed only in the sheet. The mail reads the sheet back before its run, so the
    // record source must see "zmieniony".
    d->parParam->setParValue(vb::Variant(QStringLiteral("zmieniony")));
    d->cmdWyslij->click();
    EXPECT_EQ(seen, QStringList{QStringLiteral("zmieniony")}) << "the mail carries what the sheet shows";
    EXPECT_EQ(client.sent().size(), 1);
}

} // namespace
} // namespace zz::testing
