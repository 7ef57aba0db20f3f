// The HTML export writers: HTML 3.2 standard (24) and extended (25), DHTML 4.0 (32). UTF-8
// with a charset declaration, every text escaped. Standard: each page a table, one row per
// line in reading order; extended adds the fonts and alignment; DHTML places every item where
// the report prints it. With HTMLEnableSeparatedPages each page is a file of its own (the
// first under HTMLFileName, page n as "<name>_<n>.<ext>" beside it), else all pages are one
// file; HTMLHasPageNavigator ends each page with links to the first, previous, next and last
// page. Nothing replaces an old file before every page has been written.
#pragma once
#include <QString>

#include "platform/report/export_writer.h"

namespace report {

class HtmlExportWriter : public ExportWriter {
public:
    explicit HtmlExportWriter(int formatType) : m_format(formatType) {}
    void write(const PageModel& pages, const ExportOptions& options) override;

private:
    int m_format;
};

// `text` escaped for HTML: & < > " ' and the tab as character references.
QString htmlEscaped(const QString& text);

// The file of page `page` (0-based) of a split HTML export whose first file is `first`.
QString htmlPageFile(const QString& first, int page);

} // namespace report
