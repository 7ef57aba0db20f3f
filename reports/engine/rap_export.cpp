// The export option record and its copy into a report.
#include "reports/engine/rap_export.h"

#include "platform/report/report_definition.h"

namespace zz {

// One record per process, built on the first call with the member defaults: every field 0, false
// or empty.
RapExportRecord& RapExport()
{
    static RapExportRecord record;
    return record;
}

report::ExportOptions RapExportOptions()
{
    const RapExportRecord& r = RapExport();
    // Fields of ExportOptions not listed below keep their default-constructed values.
    report::ExportOptions o;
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
    o.HTMLEnableSeparatedPages = r.HTMLEnableSeparatedPages;
    o.HTMLFileName = r.HTMLFileName;
    o.HTMLHasPageNavigator = r.HTMLHasPageNavigator;
    o.NumberOfLinesPerPage = r.NumberOfLinesPerPage;
    o.PDFExportAllPages = r.PDFExportAllPages;
    o.PDFFirstPageNumber = r.PDFFirstPageNumber;
    o.PDFLastPageNumber = r.PDFLastPageNumber;
    o.RTFExportAllPages = r.RTFExportAllPages;
    o.RTFFirstPageNumber = r.RTFFirstPageNumber;
    o.RTFLastPageNumber = r.RTFLastPageNumber;
    o.XMLAllowMultipleFiles = r.XMLAllowMultipleFiles;
    o.XMLFileName = r.XMLFileName;
    // The record's NumberFormatAsReport and DateFormatAsReport go to the options'
    // NumbersAsInReport and DatesAsInReport.
    o.NumbersAsInReport = r.NumberFormatAsReport;
    o.DatesAsInReport = r.DateFormatAsReport;
    return o;
}

void UstawExportOpcje(report::ReportDefinition& report)
{
    report::ExportOptions& o = report.ExportOptions;
    // The designed options are kept before the overwrite so the HTML fields can be put back.
    const report::ExportOptions designed = o;
    o = RapExportOptions();
    // The HTML fields only for the HTML formats, and the separated pages not for DHTML.
    const int format = o.FormatType;
    const bool html = format == 24 || format == 25 || format == 32;
    if (!html) {
        o.HTMLFileName = designed.HTMLFileName;
        o.HTMLHasPageNavigator = designed.HTMLHasPageNavigator;
    }
    // The separated-pages setting comes from the record only for 24 and 25. For 31, all three HTML
    // fields keep their designed values; for 32, the file name and navigator come from the record.
    if (!html || format == 32)
        o.HTMLEnableSeparatedPages = designed.HTMLEnableSeparatedPages;
}

void RapExportFrom(const report::ExportOptions& o)
{
    RapExportRecord& r = RapExport();
    r.CharFieldDelimiter = o.CharFieldDelimiter;
    r.CharStringDelimiter = o.CharStringDelimiter;
    // The record holds DestinationType, FormatType and NumberOfLinesPerPage as 16-bit values.
    r.DestinationType = std::int16_t(o.DestinationType);
    r.DiskFileName = o.DiskFileName;
    r.ExcelConstantColumnWidth = o.ExcelConstantColumnWidth;
    r.ExcelTabHasColumnHeadings = o.ExcelTabHasColumnHeadings;
    r.ExcelUseConstantColumnWidth = o.ExcelUseConstantColumnWidth;
    r.ExcelUseTabularFormat = o.ExcelUseTabularFormat;
    r.ExcelUseWorksheetFunctions = o.ExcelUseWorksheetFunctions;
    r.FormatType = std::int16_t(o.FormatType);
    r.HTMLEnableSeparatedPages = o.HTMLEnableSeparatedPages;
    r.HTMLFileName = o.HTMLFileName;
    r.HTMLHasPageNavigator = o.HTMLHasPageNavigator;
    r.NumberOfLinesPerPage = std::int16_t(o.NumberOfLinesPerPage);
    r.PDFExportAllPages = o.PDFExportAllPages;
    r.PDFFirstPageNumber = o.PDFFirstPageNumber;
    r.PDFLastPageNumber = o.PDFLastPageNumber;
    r.RTFExportAllPages = o.RTFExportAllPages;
    r.RTFFirstPageNumber = o.RTFFirstPageNumber;
    r.RTFLastPageNumber = o.RTFLastPageNumber;
    // The names change direction here: DatesAsInReport goes to DateFormatAsReport and
    // NumbersAsInReport to NumberFormatAsReport.
    r.DateFormatAsReport = o.DatesAsInReport;
    r.NumberFormatAsReport = o.NumbersAsInReport;
    r.XMLAllowMultipleFiles = o.XMLAllowMultipleFiles;
    r.XMLFileName = o.XMLFileName;
}

} // namespace zz
