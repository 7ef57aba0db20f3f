// The process-wide export option record: the export dialog and the mail as PDF fill it, and
// the report run copies it into the report it exports. A field that one export does not
// fill keeps what an earlier export of the program run left in it.
#pragma once
#include <cstdint>
#include <QString>

#include "platform/report/export_options.h"

namespace report {
class ReportDefinition;
} // namespace report

namespace zz {

struct RapExportRecord {
    QString CharFieldDelimiter;
    QString CharStringDelimiter;
    std::int16_t DestinationType = 0;
    QString DiskFileName;
    std::int32_t ExcelConstantColumnWidth = 0;
    bool ExcelTabHasColumnHeadings = false;
    bool ExcelUseConstantColumnWidth = false;
    bool ExcelUseTabularFormat = false;
    bool ExcelUseWorksheetFunctions = false;
    std::int16_t FormatType = 0;
    bool HTMLEnableSeparatedPages = false;
    QString HTMLFileName;
    bool HTMLHasPageNavigator = false;
    std::int16_t NumberOfLinesPerPage = 0;
    bool PDFExportAllPages = false;
    std::int32_t PDFFirstPageNumber = 0;
    std::int32_t PDFLastPageNumber = 0;
    bool RTFExportAllPages = false;
    std::int32_t RTFFirstPageNumber = 0;
    std::int32_t RTFLastPageNumber = 0;
    // Dates and numbers written as the report formats them (the export dialog's two flags);
    // kept here for the dialog, not copied into the report.
    bool DateFormatAsReport = false;
    bool NumberFormatAsReport = false;
    bool XMLAllowMultipleFiles = false;
    QString XMLFileName;
};

// The record; it starts with every field 0, false or empty.
RapExportRecord& RapExport();

// The whole record as export options, field for field.
report::ExportOptions RapExportOptions();

// Copies the record into `report`'s export options: the HTML fields only for the formats 24,
// 25 and 32, and of them the separated pages not for 32. The two "as in the report" flags go
// to the writers' own options (numbers and dates written as shown or plain).
void UstawExportOpcje(report::ReportDefinition& report);

// The export dialog's choices taken into the record, field for field, before its run. The
// dialog starts from RapExportOptions, so what one export leaves in the record holds for
// the next export of the program run.
void RapExportFrom(const report::ExportOptions& options);

} // namespace zz
