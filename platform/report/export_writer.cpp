// The registry of export writers, with the PDF writer in it from the start.
#include "platform/report/export_writer.h"

#include <map>

#include "platform/report/report_printing.h"

namespace report {

namespace {
std::map<int, ExportWriterMaker>& writers()
{
    static std::map<int, ExportWriterMaker> w = {
        {exportFormatPdf, [] { return std::make_unique<PdfExportWriter>(); }},
    };
    return w;
}
} // namespace

void registerExportWriter(int formatType, ExportWriterMaker maker)
{
    writers()[formatType] = std::move(maker);
}

std::unique_ptr<ExportWriter> exportWriter(int formatType)
{
    auto it = writers().find(formatType);
    if (it == writers().end() || !it->second)
        return nullptr;
    return it->second();
}

void PdfExportWriter::write(const PageModel& pages, const ExportOptions& options)
{
    if (options.PDFExportAllPages)
        writePdf(pages, options.DiskFileName);
    else
        writePdf(pages, options.DiskFileName, std::max(1, options.PDFFirstPageNumber),
                 std::max(1, options.PDFLastPageNumber));
}

} // namespace report
