// Writers of report exports, one per format code. Every format of the export dialog has its
// writer registered from the start; a test may register another in its place,
// so Export needs no change when one is added.
#pragma once
#include <functional>
#include <memory>

#include "platform/report/export_options.h"
#include "platform/report/page_model.h"

namespace report {

class ExportWriter {
public:
    virtual ~ExportWriter() = default;
    // Writes `pages` as `options` say (file name, page range). Throws vb::VbError on failure.
    virtual void write(const PageModel& pages, const ExportOptions& options) = 0;
};

// A writer that takes the pages one by one as the layout finishes them (Export hands them
// over so and keeps none), for the formats whose long exports must not hold every page: begin
// before the first page, page for each in order, finish after the last, which puts the file
// in place. `write` runs the same steps over a whole model.
class PageStreamWriter : public ExportWriter {
public:
    virtual void begin(const ExportOptions& options) = 0;
    virtual void page(const ReportPage& page) = 0;
    virtual void finish() = 0;
    void write(const PageModel& pages, const ExportOptions& options) override;
};

using ExportWriterMaker = std::function<std::unique_ptr<ExportWriter>()>;

// Registers the writer of `formatType` (replacing the one registered before).
void registerExportWriter(int formatType, ExportWriterMaker maker);
// The writer of `formatType`, or nullptr when none is registered.
std::unique_ptr<ExportWriter> exportWriter(int formatType);

// The PDF writer: every page, or PDFFirstPageNumber..PDFLastPageNumber when
// PDFExportAllPages is false (clamped to the report's pages).
class PdfExportWriter : public ExportWriter {
public:
    void write(const PageModel& pages, const ExportOptions& options) override;
};

} // namespace report
