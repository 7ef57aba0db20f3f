// UstawOpcjeEksportu: fills the export option record for a format code, from the values of
// the open export parameters window, else from the defaults. The record is the report run's
// (it copies it into the report's export options); this fills whatever record it is given,
// so the export dialog reaches the run's record only through its caller.
#pragma once
#include <QString>

#include "platform/report/export_options.h"

namespace zz {

// What the export parameters window holds (its controls' values).
struct ExportParameters {
    bool allPages = true;           // obWszystkie chosen
    qint32 firstPage = 1;           // txtOdStrony
    qint32 lastPage = 1;            // txtDostrony
    QString separator = QStringLiteral(",");   // txtSeparator
    QString delimiter = QStringLiteral("\"");  // txtDelimiter
    bool numbersAsInReport = false; // cbFormatLiczbe
    bool datesAsInReport = false;   // cbFormatDate
    bool headings = false;          // cbNaglowki
    bool worksheetFunctions = false; // cbFunkcje
    bool constantWidth = false;     // obSzerStala
    double width = 10;              // txtSzerKolumn
    bool tabular = true;            // obWierszTabular
    bool htmlPages = false;         // cbHLMLStrony
    bool htmlNavigator = false;     // cbHTMLNawigator
};

// Sets FormatType to `code`, then the fields of that code: from `window` when the export
// parameters window is open (non-null), else the defaults. `txtPlik` is the export dialog's
// file (the HTML file name). Fields the code does not fill keep their values; an Excel width
// that is not above 0 keeps the previous one.
void UstawOpcjeEksportu(report::ExportOptions& record, int code, const ExportParameters* window, const QString& txtPlik);

} // namespace zz
