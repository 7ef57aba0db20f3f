// What the record and text exports read from the laid-out pages: the report's details as
// records (one per details instance, its cells left to right), the column headings above
// them, and each page's texts as lines in reading order.
#pragma once
#include <functional>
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

// The same records read from the pages one by one, as the layout hands them over: `columns`
// is called once, before the first record, with the headings and widths exportRecords gives;
// `row` with each record. Nothing of a page is kept but the first page's column captions.
class ExportRecordReader {
public:
    using Columns = std::function<void(const QStringList& headings, const std::vector<double>& widths)>;
    using Row = std::function<void(std::vector<ExportCell>&& cells)>;
    ExportRecordReader(Columns columns, Row row);
    void addPage(const ReportPage& page);

private:
    struct Caption {
        QRectF rect;
        QString text;
    };
    void record(std::vector<const PageItem*>& items);

    Columns m_columns;
    Row m_row;
    bool m_firstPage = true;
    bool m_columnsGiven = false;
    std::vector<Caption> m_captions; // the first page's candidates for the headings
};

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
