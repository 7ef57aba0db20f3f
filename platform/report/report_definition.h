// A report definition: one class per report layout derives from it and builds its sections,
// objects and format handlers in its constructor. The report run hands it a recordset, the
// style and the texts set its members, and only when the report is previewed, printed or
// exported is it laid out into pages (ReportLayout), the same pages every time for the same
// data and members.
#pragma once
#include <memory>
#include <vector>
#include <QImage>
#include <QString>

#include "platform/dao/recordset.h"
#include "platform/report/export_options.h"
#include "platform/report/page_model.h"
#include "platform/report/report_section.h"

namespace report {

class ReportDefinition {
public:
    // Makes the five standard sections (Section1 ... Section5), all of height 0.
    ReportDefinition();
    virtual ~ReportDefinition();
    ReportDefinition(const ReportDefinition&) = delete;
    ReportDefinition& operator=(const ReportDefinition&) = delete;

    // Sections in number order: Count and Item(index from 1); by number or name.
    int sectionCount() const { return int(m_sections.size()); }
    ReportSection* sectionItem(int index) const;
    ReportSection* section(int number) const;                // nullptr when missing
    ReportSection& Section(const QString& name) const;       // raises errNoSuchObject
    // The object named `name` in any section: nullptr, or raising errNoSuchObject.
    ReportObject* object(const QString& name) const;
    ReportObject& Object(const QString& name) const;

    // Adds group level k (k = 1 outermost, then 2, ...) breaking on column `position`;
    // creates its header Section(4 + 2k) and footer Section(5 + 2k). Answers k.
    int addGroup(int position);
    int groupCount() const { return int(m_groupColumns.size()); }
    int groupColumn(int level) const { return m_groupColumns[std::size_t(level - 1)]; }

    // Details printed in `columns` columns across the printable width (filled across, then down).
    void setDetailColumns(int columns) { m_detailColumns = columns < 1 ? 1 : columns; }
    int detailColumns() const { return m_detailColumns; }

    // Database.SetDataSource(recordset, 3): the recordset's rows become the report's data; its
    // columns are bound by position. The rows are read when the layout starts.
    void SetDataSource(const dao::Recordset& recordset, int kind = 3);
    const dao::Recordset& dataSource() const { return m_recordset; }
    // The current row's value of field `position` (from 1) while the layout runs; raises
    // 3265 outside the row's columns and errNoData without a current row.
    vb::Variant fieldValue(int position) const;
    // The same for the data source's field named `name` ("Ulica", or "swkon.Nazwa" by its
    // source table, as the recordset finds it); raises 3265 when the data source has none.
    vb::Variant fieldValue(const QString& name) const;

    // Page set-up: 1 portrait, 2 landscape; margins in twips.
    int PaperOrientation = 1;
    double LeftMargin = 360, RightMargin = 360, TopMargin = 360, BottomMargin = 360;
    QString ReportComments;
    bool DisplayProgressDialog = true;
    // The printer the report prints on; empty device name: the application printer.
    void SelectPrinter(const QString& driver, const QString& device, const QString& port);
    QString selectedPrinter() const { return m_printer; }
    // The page size in twips, turned by the orientation: the selected printer's paper, else
    // the application printer's, else A4.
    QSizeF pageSize() const;

    // The company logo that the logo section puts into its picture object.
    QImage Logo;

    // Lays the report out now (as preview, printing and export do when they start) and
    // answers the pages. Raises errNoData without a data source. A format handler that
    // throws is reported once per section through the runtime's error hook and the layout
    // goes on.
    const PageModel& layOut();
    // The pages of the last layout (empty before the first). After an export that went page
    // by page, which kept none, the same layout is run again to give them.
    const PageModel& pages() const;

    // PrintOut(prompt, copies, collate[, first, last]): lays out and prints on the selected
    // or application printer, copies made by the runtime; first 0 or less prints every page.
    // A printer or a PDF file that cannot be opened or written is told to the user
    // (printFailureMessage) and prints nothing; no PDF file is left half written.
    void PrintOut(bool prompt, int copies, bool collate, int firstPage = 0, int lastPage = 0);

    report::ExportOptions ExportOptions;
    // Export(prompt): lays out and writes the export that ExportOptions describe; a writer
    // that takes pages one by one (PageStreamWriter) gets each as it is laid out.
    void Export(bool prompt = false);

private:
    friend class ReportLayout;
    ReportSection& addSection(int number, SectionKind kind, int groupLevel = 0);

    std::vector<std::unique_ptr<ReportSection>> m_sections;
    std::vector<int> m_groupColumns;
    int m_detailColumns = 1;
    dao::Recordset m_recordset;
    QString m_printer;
    std::unique_ptr<PageModel> m_pages;
    mutable bool m_pagesHandedOver = false; // the last layout went page by page to an export
    // While laying out: the rows and the current one.
    const std::vector<std::vector<vb::Variant>>* m_rows = nullptr;
    long m_currentRow = -1;
};

} // namespace report
