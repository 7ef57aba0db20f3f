// The Excel export (5.0, 7.0 and 8.0 alike): an Excel 97 workbook (BIFF8) of our own in a
// compound file with one "Workbook" stream. One row per details record, the headings row
// first when ExcelTabHasColumnHeadings, the report's column widths (or the constant width in
// characters when ExcelUseConstantColumnWidth and it is above 0). Numbers, Currency and
// dates are numbers with formats ("#,##0.00" for money, "dd.mm.yyyy" for dates, with the time
// when there is one), Singles by their 7 significant digits, texts always strings (in the
// shared-string table, continued past 8,224 bytes). A sheet holds at most 65,536 rows; later
// records go to further sheets, named after the file (at most 31 characters, no ":" or other
// character Excel refuses), the second "<name> (2)" and so on. The export takes the report
// page by page (no page is kept) and writes its sheets to a file beside the export until
// the file is put together.
#pragma once
#include <memory>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/report/export_records.h"
#include "platform/report/export_writer.h"

namespace report {

class XlsExportWriter : public PageStreamWriter {
public:
    XlsExportWriter();
    ~XlsExportWriter() override;
    void begin(const ExportOptions& options) override;
    void page(const ReportPage& page) override;
    void finish() override;

private:
    struct Export;
    std::unique_ptr<Export> m_export;
};

// The Workbook stream of `records` as the options say, sheets named from `sheetName`.
QByteArray xlsWorkbookStream(const ExportRecords& records, const ExportOptions& options, const QString& sheetName);

// The name of sheet `index` (0-based) made from `base`: characters Excel refuses dropped,
// at most 31 characters, "Arkusz" when nothing is left.
QString xlsSheetName(const QString& base, int index);

} // namespace report
