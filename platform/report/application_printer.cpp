// The application printer is process-wide state: the set-up command writes it, every
// report that selects no printer of its own reads it. Without a print queue it is the PDF
// file printer.
#include "platform/report/application_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"

namespace report {

namespace {

// A null source means the system's queues, an empty chosen name means the default, and an empty
// maker or folderOffer means makePrinter's built-in behaviour. All of it lives in one
// function-local static, built on first use.
struct PrinterState {
    PrinterSource* source = nullptr;
    QString chosen; // empty: the default
    PrinterMaker maker;
    MissingFolderOffer folderOffer;
};

PrinterState& state()
{
    static PrinterState s;
    return s;
}

const PrinterSource& source()
{
    static SystemPrinterSource system;
    return state().source ? *state().source : system;
}

} // namespace

std::vector<PrinterInfo> installedPrinters()
{
    return source().printers();
}

PrinterInfo pdfFilePrinter()
{
    PrinterInfo p;
    p.deviceName = QStringLiteral("Drukuj do pliku (PDF)");
    p.driverName = QStringLiteral("PDF");
    p.pageSize = a4PageTwips();
    p.printableArea = QRectF(QPointF(0, 0), p.pageSize);
    return p;
}

bool isPdfFilePrinter(const PrinterInfo& printer)
{
    // Only device names are compared, so an installed printer carrying this same name would also
    // count as the PDF file printer.
    return printer.deviceName == pdfFilePrinter().deviceName;
}

std::optional<PrinterInfo> printerInfo(const QString& deviceName)
{
    for (const PrinterInfo& p : installedPrinters())
        if (p.deviceName == deviceName)
            return p;
    return std::nullopt;
}

// The lookup order is the name set last, then the system default, then the first installed
// printer. Empty names are skipped, and a chosen name that is no longer installed falls through to
// the default. With no printers at all, the PDF file printer is returned.
std::optional<PrinterInfo> currentPrinter()
{
    const std::vector<PrinterInfo> all = installedPrinters();
    if (all.empty())
        return pdfFilePrinter();
    for (const QString& name : {state().chosen, source().defaultPrinterName()})
        if (!name.isEmpty())
            for (const PrinterInfo& p : all)
                if (p.deviceName == name)
                    return p;
    return all.front();
}

bool setCurrentPrinter(const QString& deviceName)
{
    if (!printerInfo(deviceName))
        return false;
    state().chosen = deviceName;
    return true;
}

void putBackPrinter()
{
    state().chosen.clear();
}

// The chosen name is cleared because it belonged to the previous printer list.
PrinterSource* setPrinterSource(PrinterSource* newSource)
{
    PrinterSource* previous = state().source;
    state().source = newSource;
    state().chosen.clear();
    return previous;
}

std::unique_ptr<QPrinter> makePrinter(const PrinterInfo& printer)
{
    // An installed maker replaces everything below, including the file question.
    if (state().maker)
        return state().maker(printer);
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!isPdfFilePrinter(printer)) {
        p->setPrinterName(printer.deviceName);
        return p;
    }
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Drukuj do pliku");
    request.initialFolder = printFileFolder();
    request.fileName = QDir(request.initialFolder).filePath(QStringLiteral("Raport.pdf"));
    request.filter = QStringLiteral("Acrobat Portable Document (*.pdf)|*.pdf");
    const std::optional<QString> chosen = ui::ShowSave(request);
    // A cancelled question or an empty file name gives nullptr, so nothing is printed.
    if (!chosen || chosen->isEmpty())
        return nullptr;
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(*chosen);
    const QString folder = QFileInfo(*chosen).absolutePath();
    // The output file name is set before this check, so the failure message shown without an offer
    // can name the file.
    if (!QFileInfo(folder).isDir()) {
        if (!state().folderOffer) {
            ui::MsgBox(printFailureMessage(*p), ui::vbExclamation);
            return nullptr;
        }
        if (!state().folderOffer(folder))
            return nullptr;
    }
    return p;
}

void setPrinterMaker(PrinterMaker maker)
{
    state().maker = std::move(maker);
}

QString printFileFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is used only when the platform reports one and it exists on disk.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void setMissingFolderOffer(MissingFolderOffer offer)
{
    state().folderOffer = std::move(offer);
}

QString printFailureMessage(const QPrinter& printer)
{
    // The PDF output format is what tells a file job apart from a queue job.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("Nie można zapisać wydruku w pliku: ") + printer.outputFileName()
            + QStringLiteral(". Sprawdź, czy masz prawo zapisu w tym folderze i czy plik nie jest otwarty w innym "
                             "programie, a potem spróbuj ponownie.");
    return QStringLiteral("Nie można rozpocząć drukowania na drukarce: ") + printer.printerName()
        + QStringLiteral(". Sprawdź, czy drukarka jest włączona i dostępna, a potem spróbuj ponownie.");
}

} // namespace report
