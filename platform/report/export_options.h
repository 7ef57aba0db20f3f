// The export options of a report, under the names the report run copies into them.
#pragma once
#include <cstdint>
#include <QString>

namespace report {

// Format codes the program uses; 31 is PDF.
constexpr int exportFormatPdf = 31;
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
};

} // namespace report
