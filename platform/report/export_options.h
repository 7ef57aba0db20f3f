// The export options of a report, under the names the report run copies into them.
#pragma once
#include <cstdint>
#include <QString>

namespace report {

// Format codes the program uses; 31 is PDF.
constexpr int exportFormatPdf = 31;
// The other format codes the runtime writes (the export dialog's list).
constexpr int exportFormatDif = 2;
constexpr int exportFormatCsv = 5;
constexpr int exportFormatTsv = 6;
constexpr int exportFormatCharSeparated = 7;
constexpr int exportFormatDosText = 8;
constexpr int exportFormatTabText = 9;
constexpr int exportFormatWord = 14;
constexpr int exportFormatExcel50 = 22;
constexpr int exportFormatHtml32 = 24;
constexpr int exportFormatHtml32Extended = 25;
constexpr int exportFormatExcel70 = 28;
constexpr int exportFormatExcel80 = 30;
constexpr int exportFormatDhtml40 = 32;
constexpr int exportFormatRtf = 35;
// Destination codes; 1 is a file on disk.
constexpr int exportToDisk = 1;

struct ExportOptions {
    QString CharFieldDelimiter;
    QString CharStringDelimiter;
    int DestinationType = exportToDisk;
    QString DiskFileName;
    std::int32_t ExcelConstantColumnWidth = 0;
    bool ExcelTabHasColumnHeadings = false;
    bool ExcelUseConstantColumnWidth = false;
    bool ExcelUseTabularFormat = false;
    bool ExcelUseWorksheetFunctions = false;
    int FormatType = exportFormatPdf;
    bool HTMLEnableSeparatedPages = false;
    QString HTMLFileName;
    bool HTMLHasPageNavigator = false;
    int NumberOfLinesPerPage = 0;
    bool PDFExportAllPages = true;
    std::int32_t PDFFirstPageNumber = 1;
    std::int32_t PDFLastPageNumber = 1;
    bool RTFExportAllPages = true;
    std::int32_t RTFFirstPageNumber = 1;
    std::int32_t RTFLastPageNumber = 1;
    bool XMLAllowMultipleFiles = false;
    QString XMLFileName;
    // The export dialog's two flags for the record formats (CSV, TSV, DIF): numbers and dates
    // written as the report shows them; false writes plain values (decimal comma, no
    // grouping, short dates).
    bool NumbersAsInReport = false;
    bool DatesAsInReport = false;
};

} // namespace report
