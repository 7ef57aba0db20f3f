// The registry of export writers, with the PDF writer in it from the start, and the whole
// model handed to a page-by-page writer.
#include "platform/report/export_writer.h"

#include <map>

#include "platform/report/html_export_writer.h"
#include "platform/report/report_printing.h"
#include "platform/report/rtf_export_writer.h"
#include "platform/report/text_export_writers.h"
#include "platform/report/xls_export_writer.h"

namespace report {

namespace {
// Keeps one static map from format code to writer maker, filled on first use with a writer for
// each dialog format. registerExportWriter overwrites an entry. exportWriter builds a fresh writer
// on every call, or returns nullptr for an unknown code or an empty maker. PageStreamWriter::write
// replays begin, page and finish over a whole model. The PDF writer hands its page range on to
// writePdf.
std::map<int, ExportWriterMaker>& writers()
{
    // The three Excel codes share one XlsExportWriter. RTF and Word differ only in the flag given
    // to RtfExportWriter.
    static std::map<int, ExportWriterMaker> w = {
        {exportFormatPdf, [] { return std::make_unique<PdfExportWriter>(); }},
        {exportFormatCsv, [] { return std::make_unique<DelimitedExportWriter>(exportFormatCsv); }},
        {exportFormatTsv, [] { return std::make_unique<DelimitedExportWriter>(exportFormatTsv); }},
        {exportFormatCharSeparated, [] { return std::make_unique<DelimitedExportWriter>(exportFormatCharSeparated); }},
        {exportFormatTabText, [] { return std::make_unique<DelimitedExportWriter>(exportFormatTabText); }},
        {exportFormatDif, [] { return std::make_unique<DifExportWriter>(); }},
        {exportFormatDosText, [] { return std::make_unique<DosTextExportWriter>(); }},
        {exportFormatHtml32, [] { return std::make_unique<HtmlExportWriter>(exportFormatHtml32); }},
        {exportFormatHtml32Extended, [] { return std::make_unique<HtmlExportWriter>(exportFormatHtml32Extended); }},
        {exportFormatDhtml40, [] { return std::make_unique<HtmlExportWriter>(exportFormatDhtml40); }},
        {exportFormatRtf, [] { return std::make_unique<RtfExportWriter>(false); }},
        {exportFormatWord, [] { return std::make_unique<RtfExportWriter>(true); }},
        {exportFormatExcel50, [] { return std::make_unique<XlsExportWriter>(); }},
        {exportFormatExcel70, [] { return std::make_unique<XlsExportWriter>(); }},
        {exportFormatExcel80, [] { return std::make_unique<XlsExportWriter>(); }},
    };
    // A function-local static is built on its first call. So a registration made from another
    // static initializer still finds a ready map.
    return w;
}
} // namespace

void PageStreamWriter::write(const PageModel& pages, const ExportOptions& options)
{
    begin(options);
    for (const ReportPage& p : pages.pages)
        page(p);
    finish();
}

void registerExportWriter(int formatType, ExportWriterMaker maker)
{
    writers()[formatType] = std::move(maker);
}

std::unique_ptr<ExportWriter> exportWriter(int formatType)
{
    auto it = writers().find(formatType);
    // A maker that is registered but empty counts as no writer.
    if (it == writers().end() || !it->second)
        return nullptr;
    return it->second();
}

void PdfExportWriter::write(const PageModel& pages, const ExportOptions& options)
{
    // Only the lower bounds are clamped here, and page numbers stay 1-based for writePdf. For
    // example, first 0 and last 3 are passed as 1..3.
    if (options.PDFExportAllPages)
        writePdf(pages, options.DiskFileName);
    else
        writePdf(pages, options.DiskFileName, std::max(1, options.PDFFirstPageNumber),
                 std::max(1, options.PDFLastPageNumber));
}

} // namespace report
