// The definition's object model, its data and the entry points that lay it out and hand the
// pages to the printer or an export writer.
#include "platform/report/report_definition.h"

#include <QPrinter>

#include "platform/dao/field.h"
#include "platform/report/application_printer.h"
#include "platform/report/export_writer.h"
#include "platform/report/report_errors.h"
#include "platform/report/report_layout.h"
#include "platform/report/report_printing.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/vb_error.h"

namespace report {

namespace {
// Keeps a report's sections sorted by number, its group columns, data source and selected printer,
// and turns them into pages on demand through ReportLayout, which as a friend sets m_rows and
// m_currentRow while it runs; fieldValue reads from those two. layOut, pages, PrintOut and Export
// all share m_pages. A page-by-page export empties m_pages and sets m_pagesHandedOver, so a later
// pages() lays out again before answering. Lookups by name raise errNoSuchObject through
// noSuchObject; lookups by number or index answer nullptr.
vb::VbError noSuchObject(const QString& name)
{
    return vb::VbError(errNoSuchObject, QStringLiteral("Report"),
                       QStringLiteral("Raport nie ma obiektu o nazwie %1").arg(name));
}
} // namespace

// The layout finds these by number: 1 report header, 2 page header, 3 details, 4 report footer, 5
// page footer; group sections from addGroup take 6 and up, so they sort after these.
ReportDefinition::ReportDefinition() : m_pages(std::make_unique<PageModel>())
{
    addSection(1, SectionKind::ReportHeader);
    addSection(2, SectionKind::PageHeader);
    addSection(3, SectionKind::Details);
    addSection(4, SectionKind::ReportFooter);
    addSection(5, SectionKind::PageFooter);
}

ReportDefinition::~ReportDefinition() = default;

ReportSection& ReportDefinition::addSection(int number, SectionKind kind, int groupLevel)
{
    auto s = std::make_unique<ReportSection>(number, kind, groupLevel);
    // Inserting before the first higher number keeps m_sections sorted; a repeated number goes
    // after the existing one, and section(number) then finds only the first.
    auto at = std::find_if(m_sections.begin(), m_sections.end(),
                           [number](const auto& x) { return x->number() > number; });
    // insert answers an iterator to the unique_ptr; the section it owns keeps its address when the
    // vector grows, so the returned reference stays valid.
    return **m_sections.insert(at, std::move(s));
}

ReportSection* ReportDefinition::sectionItem(int index) const
{
    // Counts from 1; 0 or past the end answers nullptr instead of throwing.
    if (index < 1 || index > sectionCount())
        return nullptr;
    return m_sections[std::size_t(index - 1)].get();
}

ReportSection* ReportDefinition::section(int number) const
{
    for (const auto& s : m_sections)
        if (s->number() == number)
            return s.get();
    return nullptr;
}

ReportSection& ReportDefinition::Section(const QString& name) const
{
    for (const auto& s : m_sections)
        if (s->Name() == name)
            return *s;
    throw noSuchObject(name);
}

ReportObject* ReportDefinition::object(const QString& name) const
{
    for (const auto& s : m_sections)
        if (ReportObject* o = s->object(name))
            return o;
    return nullptr;
}

ReportObject& ReportDefinition::Object(const QString& name) const
{
    if (ReportObject* o = object(name))
        return *o;
    throw noSuchObject(name);
}

int ReportDefinition::addGroup(int position)
{
    m_groupColumns.push_back(position);
    // k is counted after the push: the first group gets Section6 and Section7, the second 8 and 9,
    // which the layout finds again as 4 + 2k and 5 + 2k.
    const int k = groupCount();
    addSection(4 + 2 * k, SectionKind::GroupHeader, k);
    addSection(5 + 2 * k, SectionKind::GroupFooter, k);
    return k;
}

void ReportDefinition::SetDataSource(const dao::Recordset& recordset, int)
{
    m_recordset = recordset;
}

vb::Variant ReportDefinition::fieldValue(int position) const
{
    // m_rows is set only while a layout runs, so outside one this always raises errNoData.
    if (!m_rows || m_currentRow < 0 || m_currentRow >= long(m_rows->size()))
        throw vb::VbError(errNoData, QStringLiteral("Report"), QStringLiteral("Brak bieżącego rekordu raportu"));
    const auto& row = (*m_rows)[std::size_t(m_currentRow)];
    if (position < 1 || position > int(row.size()))
        throw vb::VbError(3265, QStringLiteral("Report"), QStringLiteral("Brak pola numer %1").arg(position));
    return row[std::size_t(position - 1)];
}

vb::Variant ReportDefinition::fieldValue(const QString& name) const
{
    int position = 0;
    try {
        // OrdinalPosition counts from 0 and rows from 1: a field at ordinal 2 is read as position
        // 3. Any exception from the lookup becomes 3265.
        position = m_recordset.Fields(name).OrdinalPosition() + 1;
    } catch (...) {
        throw vb::VbError(3265, QStringLiteral("Report"), QStringLiteral("Brak pola %1").arg(name));
    }
    return fieldValue(position);
}

void ReportDefinition::SelectPrinter(const QString&, const QString& device, const QString&)
{
    m_printer = device;
}

QSizeF ReportDefinition::pageSize() const
{
    // An empty name, or one printerInfo does not know, falls back to the application printer; a
    // missing or invalid paper size falls back to A4.
    std::optional<PrinterInfo> printer = m_printer.isEmpty() ? std::nullopt : printerInfo(m_printer);
    if (!printer)
        printer = currentPrinter();
    QSizeF size = printer && printer->pageSize.isValid() ? printer->pageSize : a4PageTwips();
    // Landscape swaps the sides, so a taller-than-wide paper becomes wider than tall.
    if (PaperOrientation == 2)
        size.transpose();
    return size;
}

const PageModel& ReportDefinition::layOut()
{
    *m_pages = ReportLayout(*this).run();
    // m_pages now holds every page, so pages() can answer it without laying out again.
    m_pagesHandedOver = false;
    return *m_pages;
}

const PageModel& ReportDefinition::pages() const
{
    if (m_pagesHandedOver) {
        // The layout puts back everything it changes: laying out again leaves the definition
        // as it was, and gives the same pages.
        *m_pages = ReportLayout(const_cast<ReportDefinition&>(*this)).run();
        m_pagesHandedOver = false;
    }
    return *m_pages;
}

void ReportDefinition::PrintOut(bool, int copies, bool collate, int firstPage, int lastPage)
{
    // Checked before layOut, so with no printer at all errNoPrinter is raised and no format
    // handler runs.
    std::optional<PrinterInfo> printer = m_printer.isEmpty() ? std::nullopt : printerInfo(m_printer);
    if (!printer)
        printer = currentPrinter();
    if (!printer)
        throw vb::VbError(errNoPrinter, QStringLiteral("Report"), QStringLiteral("Nie zainstalowano drukarki"));
    const PageModel& model = layOut();
    std::unique_ptr<QPrinter> device = makePrinter(*printer);
    if (!device)
        return; // the user cancelled the printer's file question, or was told why not
    // Layout has already run here; a failed print only shows a message and does not raise.
    if (!printPages(model, *device, copies, collate, firstPage, lastPage))
        ui::MsgBox(printFailureMessage(*device), ui::vbExclamation);
}

void ReportDefinition::Export(bool)
{
    std::unique_ptr<ExportWriter> writer = exportWriter(ExportOptions.FormatType);
    if (!writer)
        throw vb::VbError(errNoExportWriter, QStringLiteral("Report"),
                          QStringLiteral("Nieobsługiwany format eksportu %1").arg(ExportOptions.FormatType));
    // A streaming writer never gets the whole PageModel: m_pages is emptied and flagged first,
    // then begin, one page() call per page in order, and finish.
    if (auto* stream = dynamic_cast<PageStreamWriter*>(writer.get())) {
        *m_pages = PageModel();
        m_pagesHandedOver = true;
        stream->begin(ExportOptions);
        ReportLayout(*this).run([stream](const ReportPage& page) { stream->page(page); });
        stream->finish();
        return;
    }
    // Any other writer receives the full pages of a fresh layout.
    writer->write(layOut(), ExportOptions);
}

} // namespace report
