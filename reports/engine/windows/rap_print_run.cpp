// The print dialog's commands that run its template: the report run as the dialog's method,
// the preview it shows, print, preview and the mail as PDF.
#include <memory>

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QToolButton>

#include "app/shell/error_show.h"
#include "app/shell/guarded_step.h"
#include "app/shell/mail_channels.h"
#include "app/shell/program_settings.h"
#include "app/shell/send_outlook.h"
#include "controls/zan_list.h"
#include "controls/zan_param.h"
#include "controls/zan_up_down.h"
#include "platform/report/export_options.h"
#include "platform/report/report_viewer.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/working_files.h"
#include "reports/engine/export_file_check.h"
#include "reports/engine/rap_export.h"
#include "reports/engine/report_mail_source.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/windows/rap_par_sheet.h"
#include "reports/engine/windows/rap_export.h"
#include "reports/engine/windows/rap_print.h"
#include "reports/engine/windows/rap_view.h"

namespace zz {

namespace {

// Runs per document of one print command, however often the texts ask for another pass.
constexpr int MaxRunsPerDocument = 3;

} // namespace

void rapPrint::setProgress(int value)
{
    barDruk->setValue(value);
}

int rapPrint::copiesBoxValue() const
{
    return upLiczbaKopi->Value();
}

QString rapPrint::currentTemplate() const
{
    const vb::Variant value = lstSzablon->Value();
    return value.isNull() || value.isMissing() ? QString() : value.toString();
}

int rapPrint::currentTemplateIndex() const
{
    return lstSzablon->ListIndex();
}

void rapPrint::showPreview(report::ReportDefinition& report)
{
    rapView view(this);
    view.CRView->setReportSource(&report);
    view.oknoParent = this;
    view.CRView->Zoom(100);
    view.CRView->ViewReport();
    QCoreApplication::processEvents();
    view.exec();
}

bool rapPrint::RepPrint(const QString& opcja, const QString& szablon, bool& powtorz, bool bezlogo, int liczba_kopii,
                        bool sortuj, int od_strony, int do_strony)
{
    return zz::RepPrint(*this, opcja, szablon, powtorz, bezlogo, liczba_kopii, sortuj, od_strony, do_strony);
}

void rapPrint::cmdDrukuj_Click()
{
    QPointer<rapPrint> self(this);
    runIgnoringErrors([this] { setEnabled(false); });
    runIgnoringErrors([this] { RapParRead(*parParam); });
    const ReportCatalogueHooks& hooks = reportCatalogueHooks();
    int count = 1;
    runIgnoringErrors([&] {
        if (hooks.printRunCount)
            count = hooks.printRunCount(*this, QStringLiteral("drukuj"));
    });
    bool again = false;
    for (int i = 1; i <= count && self; ++i) {
        runIgnoringErrors([&] {
            if (hooks.printRunSelect && !hooks.printRunSelect(*this, i))
                return;
            int runs = 0;
            do {
                RepPrint(QStringLiteral("Drukuj"), currentTemplate(), again);
                ++runs;
            } while (again && runs < MaxRunsPerDocument && self);
        });
    }
    if (!self)
        return;
    runIgnoringErrors([this] { setEnabled(true); });
    runIgnoringErrors([this] {
        const vb::Variant keep = ParRap(8);
        if (!(keep.isString() && keep.toString() == QLatin1String("Nie zamykaj okna")))
            close();
    });
}

void rapPrint::cmdPodglad_Click()
{
    runIgnoringErrors([this] { setEnabled(false); });
    runIgnoringErrors([this] { RapParRead(*parParam); });
    runIgnoringErrors([this] {
        if (const auto& count = reportCatalogueHooks().printRunCount)
            count(*this, QStringLiteral("podglad"));
    });
    runIgnoringErrors([this] {
        bool again = false;
        RepPrint(QStringLiteral("Podglad"), currentTemplate(), again);
    });
    runIgnoringErrors([this] { setEnabled(true); });
}

void rapPrint::cmdExport_Click()
{
    runIgnoringErrors([this] { RapParRead(*parParam); });
    // The dialog hides itself while the run works and comes back when the run failed, so it
    // is shown modal rather than run in its own event loop (hiding would end that loop). It
    // fills a copy of the process-wide option record, which its run takes back, so a field
    // one export leaves (an Excel width) holds for the next export of the program run.
    auto options = std::make_shared<report::ExportOptions>(RapExportOptions());
    auto* dialog = new rapExport(
        *options,
        [this, options](bool withoutLogo) {
            RapExportFrom(*options);
            bool again = false;
            return RepPrint(QStringLiteral("Export"), currentTemplate(), again, withoutLogo);
        },
        exportDefaultName(MasSzab(), windowTitle()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->ExpUstawEmail(RapMailTabela(), RapMailKlucz());
    dialog->show();
}

void rapPrint::WyslijPDF()
{
    ui::WaitCursor busy;
    try {
        const QString fileName =
            toolRap[0]->isChecked() ? QStringLiteral("Dokument.pdf") : QStringLiteral("Raport.pdf");
        // A folder of its own per mail: the fixed name meets no other file, and the mail
        // program can still read it after this call returns.
        const QString folder = ui::createWorkingSubfolder(ui::workingFolder(settings().FolderRoboczy));
        const QString path = QDir(folder).filePath(fileName);
        RapExportRecord& options = RapExport();
        options.FormatType = report::exportFormatPdf;
        options.PDFFirstPageNumber = 1;
        options.PDFLastPageNumber = 1;
        options.PDFExportAllPages = true;
        options.DestinationType = report::exportToDisk;
        options.DiskFileName = path;
        // Read back first, so that the mail carries what the sheet shows.
        RapParRead(*parParam);
        bool again = false;
        if (!RepPrint(QStringLiteral("Export"), currentTemplate(), again))
            return;
        const QString body = QStringLiteral("Poczta z załącznikiem");
        switch (MailChannel()) {
        case mail::Channel::Mailto:
            SendMailtoLink(QString(), fileName, QString(), {path});
            break;
        case mail::Channel::Outlook:
            SendOutlookMail(fileName, QString(), body, path);
            break;
        case mail::Channel::Outlook2010:
            SendOutlook2010Mail(fileName, QString(), body, path);
            break;
        case mail::Channel::Mapi:
            SendMapiMail(QString(), fileName, QString(), {path});
            break;
        }
    } catch (...) {
        ErrorShow(QStringLiteral("WyslijPDF"));
    }
}

} // namespace zz
