// The RTF export (35) and the Word export (14), which is the same RTF in the ".doc" file:
// each page's lines in reading order (the items of a line separated by tabs, in their fonts),
// pages joined by \page, written by the program's RTF writer (code page 1250 escapes).
// RTF honours RTFExportAllPages and the page range; Word writes every page.
#pragma once
#include <QString>

#include "platform/report/export_writer.h"

namespace report {

class RtfExportWriter : public ExportWriter {
public:
    explicit RtfExportWriter(bool allPagesAlways) : m_allPages(allPagesAlways) {}
    void write(const PageModel& pages, const ExportOptions& options) override;

private:
    bool m_allPages;
};

// The RTF of pages `pageIndexes` (0-based) of `pages`.
QString pagesAsRtf(const PageModel& pages, const std::vector<int>& pageIndexes);

} // namespace report
