// What the record and text exports read from the laid-out pages: the report's details as
// records (one per details instance, its cells left to right), the column headings above
// them, and each page's texts as lines in reading order.
#pragma once
#include <vector>
#include <QString>
#include <QStringList>

#include "platform/report/export_options.h"
#include "platform/report/page_model.h"

namespace report {

struct ExportCell {
    vb::Variant value; // a field's value; a text object's text as a String
    QString shown;     // the text the report prints
    double width = 0;  // twips
};

struct ExportRecords {
    // One heading per column of the first record: the page header's column caption ("kol"
    // object; any text when the header has none) above it on the first page, the one
    // overlapping it most, else empty.
    QStringList headings;
    // The column widths of the first record, twips.
    std::vector<double> widths;
    std::vector<std::vector<ExportCell>> rows;
};

// The details records of `pages`, in placing order.
ExportRecords exportRecords(const PageModel& pages);

// A cell as the record formats write it: with the flag off, numbers and dates as plain
// values (CStr: decimal comma, no grouping, short date); with it on, the shown text. Texts
// always as they are; Null as "".
QString recordText(const ExportCell& cell, const ExportOptions& options);

// The text items of one page grouped into lines by their top edge (top to bottom), each
// line's items left to right.
std::vector<std::vector<const PageItem*>> readingLines(const ReportPage& page);

// The pages an export with a page range writes, 0-based: every page, or first..last clamped
// to the report.
std::vector<int> exportPageRange(int pageCount, bool allPages, int first, int last);

} // namespace report
