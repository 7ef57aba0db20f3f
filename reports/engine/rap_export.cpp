// The export option record and its copy into a report.
#include "reports/engine/rap_export.h"

#include "platform/report/report_definition.h"

namespace zz {

RapExportRecord& RapExport()
{
    static RapExportRecord record;
    return record;
}

void UstawExportOpcje(report::ReportDefinition& report)
{
    const RapExportRecord& r = RapExport();
    report::ExportOptions& o = report.ExportOptions;
    o.CharFieldDelimiter = r.CharFieldDelimiter;
    o.CharStringDelimiter = r.CharStringDelimiter;
    o.DestinationType = r.DestinationType;
    o.DiskFileName = r.DiskFileName;
    o.ExcelConstantColumnWidth = r.ExcelConstantColumnWidth;
    o.ExcelTabHasColumnHeadings = r.ExcelTabHasColumnHeadings;
    o.ExcelUseConstantColumnWidth = r.ExcelUseConstantColumnWidth;
    o.ExcelUseTabularFormat = r.ExcelUseTabularFormat;
    o.ExcelUseWorksheetFunctions = r.ExcelUseWorksheetFunctions;
    o.FormatType = r.FormatType;
    if (r.FormatType == 24 || r.FormatType == 25 || r.FormatType == 32) {
        o.HTMLFileName = r.HTMLFileName;
        if (r.FormatType != 32)
            o.HTMLEnableSeparatedPages = r.HTMLEnableSeparatedPages;
        o.HTMLHasPageNavigator = r.HTMLHasPageNavigator;
    }
    o.NumberOfLinesPerPage = r.NumberOfLinesPerPage;
    o.PDFExportAllPages = r.PDFExportAllPages;
    o.PDFFirstPageNumber = r.PDFFirstPageNumber;
    o.PDFLastPageNumber = r.PDFLastPageNumber;
    o.RTFExportAllPages = r.RTFExportAllPages;
    o.RTFFirstPageNumber = r.RTFFirstPageNumber;
    o.RTFLastPageNumber = r.RTFLastPageNumber;
    o.XMLAllowMultipleFiles = r.XMLAllowMultipleFiles;
    o.XMLFileName = r.XMLFileName;
}

} // namespace zz
