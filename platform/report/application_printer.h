// The application's printer: the printer reports go to unless a report selects its own. It
// starts as the system's default printer; the printer set-up command changes it for the rest
// of the program run. A machine without a print queue prints into PDF files. Also makes the
// QPrinter a report prints on, replaceable in tests, and words its failure.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/report/printer_source.h"

class QPrinter;

namespace report {

// Installed printers in the system's order.
std::vector<PrinterInfo> installedPrinters();
// The printer a report prints on when the system has no print queue: its jobs go into a PDF
// file that the user names as each job starts (A4, the whole page printable).
PrinterInfo pdfFilePrinter();
bool isPdfFilePrinter(const PrinterInfo& printer);
// The printer named `deviceName` (exact name), or nothing.
std::optional<PrinterInfo> printerInfo(const QString& deviceName);
// The application printer: the one set last, else the system's default, else the first
// installed; the PDF file printer when no printer is installed.
std::optional<PrinterInfo> currentPrinter();
// Makes the installed printer `deviceName` the application printer; false (and no change)
// when no printer has that name.
bool setCurrentPrinter(const QString& deviceName);
// Puts the system's default printer back as the application printer.
void putBackPrinter();

// Replaces the printer list (nullptr: the system's queues); returns the previous one, nullptr
// for the system's. The application printer is put back.
PrinterSource* setPrinterSource(PrinterSource* source);

// Makes the QPrinter that a report prints on for `printer` (high resolution, that queue).
// For the PDF file printer it first asks for the file ("Drukuj do pliku", proposing
// "Raport.pdf" in printFileFolder()); a file in a missing folder goes to the missing-folder
// offer. nullptr, and nothing is printed, when the user cancels, declines the folder or the
// folder cannot be made (the offer has said so), or, without an offer, after the message
// that the file cannot be written.
std::unique_ptr<QPrinter> makePrinter(const PrinterInfo& printer);
using PrinterMaker = std::function<std::unique_ptr<QPrinter>(const PrinterInfo&)>;
// Replaces makePrinter (empty: the real one); tests print to PDF files this way.
void setPrinterMaker(PrinterMaker maker);

// The folder the PDF file printer proposes: the user's documents folder when it exists,
// else the home folder.
QString printFileFolder();

// What the PDF file printer does with the missing folder of the file the user chose:
// `offer(folder)` answers whether the folder exists afterwards, having told the user why
// not (the program asks and makes it as its export does). Empty: none.
using MissingFolderOffer = std::function<bool(const QString& folder)>;
void setMissingFolderOffer(MissingFolderOffer offer);

// The message of a print job that could not be opened or written: the file of a PDF printer
// (nothing was written, an older file of that name is left as it was) or the printer.
QString printFailureMessage(const QPrinter& printer);

} // namespace report
