// The print commands of the main window: "&Drukuj..." prints the active card file through
// the report engine's print dialog with the template groups and parameters of that card
// file, and each item of "&Raport" opens the dialog on its report-template group.
#pragma once
#include <optional>
#include <vector>
#include <QString>

#include "app/shell/report_print.h"

class QWidget;

namespace zz {

// What the print dialog is opened with.
struct PrintRequest {
    QString documentGroup;
    QString reportGroup;
    QString caption;
    ReportParameters parameters = noReportParameters();
};

// The print request for card file `cardFile`, chosen by its caption (compared exactly);
// nothing for another card file or none. Parameters read from the list's current row are
// left out when the list has no current row; a Null field is passed as Null.
std::optional<PrintRequest> cardFilePrintRequest(const QWidget* cardFile);

// Prints `cardFile` (the main window's active child, nullptr for none) through the installed
// print dialog, owned by `owner`; does nothing without a request or a print dialog.
void printCardFile(QWidget* owner, const QWidget* cardFile);

// The "&Raport" items: command name, report-template group, dialog caption.
struct ReportCommand {
    QString command;
    QString reportGroup;
    QString caption;
};
const std::vector<ReportCommand>& reportCommands();

// Opens the print dialog for report command `command` owned by `owner`: no document group,
// no parameters. Does nothing for an unknown command or without a print dialog.
void printReport(QWidget* owner, const QString& command);

} // namespace zz
