// The export option record filled per format code.
#include "reports/engine/export_options_fill.h"

#include <cmath>

namespace zz {

void UstawOpcjeEksportu(report::ExportOptions& record, int code, const ExportParameters* window, const QString& txtPlik)
{
    // FormatType is written before the switch, so any code, including one the switch does not
    // know, replaces it; an unknown code changes nothing else in the record.
    record.FormatType = code;
    // A default-built ExportParameters gives the delimiters to use when no window is open, here
    // "," and "\"". The other window-less values are written as literals in each branch.
    const ExportParameters defaults;
    switch (code) {
    case 2:
    case 5:
    case 6:
        record.CharFieldDelimiter = window ? window->separator : defaults.separator;
        record.CharStringDelimiter = window ? window->delimiter : defaults.delimiter;
        // Without a window both "as in report" flags become false, whatever the record held
        // before.
        record.DatesAsInReport = window && window->datesAsInReport;
        record.NumbersAsInReport = window && window->numbersAsInReport;
        break;
    // Code 7 takes only the two delimiters, so the record's number and date flags keep what an
    // earlier call left there.
    case 7:
        record.CharFieldDelimiter = window ? window->separator : defaults.separator;
        record.CharStringDelimiter = window ? window->delimiter : defaults.delimiter;
        break;
    case 22:
    case 28:
    case 30:
        if (window) {
            // The width is rounded before the check: 14.6 becomes 15. A width that rounds to 0 or
            // below, such as 0.4, leaves the record's earlier ExcelConstantColumnWidth in place.
            const double width = std::round(window->width);
            if (width > 0)
                record.ExcelConstantColumnWidth = std::int32_t(width);
            record.ExcelTabHasColumnHeadings = window->headings;
            record.ExcelUseConstantColumnWidth = window->constantWidth;
            record.ExcelUseTabularFormat = window->tabular;
            record.ExcelUseWorksheetFunctions = window->worksheetFunctions;
        } else {
            // Without a window the width is always set to 10, so the keep-the-previous-width rule
            // applies only to window values.
            record.ExcelConstantColumnWidth = 10;
            record.ExcelTabHasColumnHeadings = false;
            record.ExcelUseConstantColumnWidth = false;
            record.ExcelUseTabularFormat = true;
            record.ExcelUseWorksheetFunctions = false;
        }
        break;
    case 24:
    case 25:
    case 32:
        // The dialog's file name is copied as given, even when it is empty.
        record.HTMLFileName = txtPlik;
        record.HTMLEnableSeparatedPages = window && window->htmlPages;
        record.HTMLHasPageNavigator = window && window->htmlNavigator;
        break;
    case 31:
        record.PDFExportAllPages = window ? window->allPages : true;
        record.PDFFirstPageNumber = window ? window->firstPage : 1;
        // With no window the PDF range ends at page 100, while the RTF range below ends at page 1.
        record.PDFLastPageNumber = window ? window->lastPage : 100;
        break;
    case 35:
        record.RTFExportAllPages = window ? window->allPages : true;
        record.RTFFirstPageNumber = window ? window->firstPage : 1;
        record.RTFLastPageNumber = window ? window->lastPage : 1;
        break;
    default:
        break;
    }
}

} // namespace zz
