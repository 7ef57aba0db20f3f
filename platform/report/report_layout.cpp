// The layout walk: group breaks, section instances, page breaks, and the design put back
// after each instance, so members set in a handler hold for that instance only.
#include "platform/report/report_layout.h"

#include "platform/report/report_errors.h"
#include "platform/vb/currency.h"
#include "platform/vb/vb_error.h"

namespace report {

// Walks the rows once and builds pages, either kept in m_model by run() or passed one at a time to
// a sink by run(sink); both go through layOutPages. saveDesign records every section's suppression
// and object props first. format puts a section's record back before each instance, so a handler's
// changes last one instance, and restoreAll undoes everything at the end or on an exception.
// placeBody breaks pages: a body section crossing m_bodyBottom ends the page with its footer, and
// the next page gets its page header, plus the report header on page 1. Details may run in columns
// tracked by m_column.
PageModel ReportLayout::run()
{
    layOutPages();
    // A ReportLayout serves one run, so m_model is moved out rather than copied.
    return std::move(m_model);
}

void ReportLayout::run(const std::function<void(const ReportPage&)>& sink)
{
    m_sink = sink;
    layOutPages();
}

void ReportLayout::layOutPages()
{
    loadRows();
    saveDesign();
    m_page = m_def.pageSize();
    m_model.pageSize = m_page;
    // Handlers can call fieldValue during the walk because the definition sees the rows from here
    // on.
    m_def.m_rows = m_rows;
    ReportSection* pageFooter = m_def.section(5);
    // The page footer's height is kept free: a 16000-twip page with bottom margin 360 and footer
    // 500 ends the body at 15140.
    m_bodyBottom = m_page.height() - m_def.BottomMargin - (pageFooter ? pageFooter->Height() : 0);
    try {
        const long n = long(m_rows->size());
        const int groups = m_def.groupCount();
        // Indexed by group level 1..groups; slot 0 is unused.
        std::vector<long> starts(std::size_t(groups + 1), 0), ends(std::size_t(groups + 1), 0);
        startPage();
        for (long i = 0; i < n; ++i) {
            // level is the outermost group whose key changed from the previous row; groups + 1
            // means no break. With groups on A then B, rows (x,1) then (x,2) give level 2, so only
            // the inner group closes and reopens.
            int level = groups + 1;
            if (i == 0)
                level = 1;
            else
                for (int k = 1; k <= groups; ++k)
                    if (!sameGroup(k, i, i - 1)) {
                        level = k;
                        break;
                    }
            // Footers close innermost first, each over its group's rows starts..ends, with its
            // last row current.
            if (i > 0)
                for (int k = groups; k >= level; --k)
                    placeBody(m_def.section(5 + 2 * k), ends[std::size_t(k)], starts[std::size_t(k)], ends[std::size_t(k)]);
            // Headers open outermost first; groupEnd is found ahead so a header's sums and counts
            // cover its whole group.
            for (int k = level; k <= groups; ++k) {
                starts[std::size_t(k)] = i;
                ends[std::size_t(k)] = groupEnd(k, i);
                placeBody(m_def.section(4 + 2 * k), i, i, ends[std::size_t(k)]);
            }
            // Kept for RecordNumber in non-detail sections.
            m_detailRow = i;
            placeBody(m_def.section(3), i, i, i);
        }
        if (n > 0)
            for (int k = groups; k >= 1; --k)
                placeBody(m_def.section(5 + 2 * k), ends[std::size_t(k)], starts[std::size_t(k)], ends[std::size_t(k)]);
        // With no rows this gets row -1 and range 0..-1, so a Count there gives 0.
        placeBody(m_def.section(4), n - 1, 0, n - 1);
        finishPage();
        // Hands the last page to the sink; without a sink it stays in m_model.
        handOverPage();
    } catch (...) {
        // The design is put back before the exception goes on, so a failed layout leaves the
        // definition as designed.
        restoreAll();
        throw;
    }
    restoreAll();
}

void ReportLayout::loadRows()
{
    m_rows = &m_copy;
    dao::Recordset rs = m_def.dataSource();
    if (rs.isNothing() || !rs.isOpen())
        throw vb::VbError(errNoData, QStringLiteral("Report"), QStringLiteral("Raport nie ma źródła danych"));
    // A snapshot's rows are read where they lie: a copy would hold them twice.
    if (const std::vector<std::vector<vb::Variant>>* rows = rs.readRows()) {
        m_rows = rows;
        // MoveFirst only when there are rows, leaving an empty recordset untouched.
        if (!rows->empty())
            rs.MoveFirst();
        return;
    }
    // No records leaves m_copy empty: the layout still makes one page with headers and footers.
    if (rs.RecordCount() == 0)
        return;
    const int columns = rs.FieldsCount();
    // The Field objects are taken once; each row then reads their values after MoveNext.
    std::vector<dao::Field> fields;
    for (int c = 0; c < columns; ++c)
        fields.push_back(rs.Fields(c));
    m_copy.reserve(std::size_t(rs.RecordCount()));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        std::vector<vb::Variant> row;
        row.reserve(std::size_t(columns));
        for (const dao::Field& f : fields)
            row.push_back(f.Value());
        m_copy.push_back(std::move(row));
    }
    // Leaves the recordset on its first record again after copying.
    rs.MoveFirst();
}

void ReportLayout::saveDesign()
{
    for (int i = 1; i <= m_def.sectionCount(); ++i) {
        ReportSection* s = m_def.sectionItem(i);
        SavedSection saved{s, s->Suppress(), {}};
        for (int j = 1; j <= s->Count(); ++j)
            saved.props.push_back(s->Item(j)->props());
        m_saved.push_back(std::move(saved));
    }
}

void ReportLayout::restore(SavedSection& saved)
{
    saved.section->setSuppress(saved.suppress);
    for (int j = 1; j <= saved.section->Count(); ++j)
        saved.section->Item(j)->props() = saved.props[std::size_t(j - 1)];
}

void ReportLayout::restoreSection(ReportSection& s)
{
    for (SavedSection& saved : m_saved)
        if (saved.section == &s)
            restore(saved);
}

void ReportLayout::restoreAll()
{
    for (SavedSection& saved : m_saved) {
        restore(saved);
        // Values are cleared too, so no object keeps the last instance's value after the layout.
        for (int j = 1; j <= saved.section->Count(); ++j)
            saved.section->Item(j)->setValue(vb::Variant());
    }
    // After this, fieldValue raises errNoData again.
    m_def.m_rows = nullptr;
    m_def.m_currentRow = -1;
}

bool ReportLayout::sameGroup(int level, long a, long b) const
{
    // Level k compares key columns 1..k, so an outer break always breaks every inner level too.
    for (int k = 1; k <= level; ++k) {
        const std::size_t c = std::size_t(m_def.groupColumn(k) - 1);
        if (!((*m_rows)[std::size_t(a)].at(c) == (*m_rows)[std::size_t(b)].at(c)))
            return false;
    }
    return true;
}

long ReportLayout::groupEnd(int level, long row) const
{
    // Only adjacent equal rows belong to a group: the scan stops at the first row that differs.
    long j = row;
    while (j + 1 < long(m_rows->size()) && sameGroup(level, row, j + 1))
        ++j;
    return j;
}

namespace {

// The sum of column `position` over rows first..last: exact for money, else a Double; Null
// values are passed over.
vb::Variant sumOf(const std::vector<std::vector<vb::Variant>>& rows, int position, long first, long last)
{
    // money stays true only while every non-null value is Currency; a Currency 1.50 followed by an
    // integer 2 gives the Double 3.5, since total takes every value.
    bool money = true;
    vb::Currency cy;
    double total = 0;
    for (long r = first; r <= last && r >= 0; ++r) {
        const vb::Variant& v = rows[std::size_t(r)].at(std::size_t(position - 1));
        if (v.isNull() || v.isEmpty())
            continue;
        if (money && v.holds<vb::Currency>())
            cy += v.get<vb::Currency>();
        else
            money = false;
        total += v.toDouble();
    }
    if (money)
        return vb::Variant(cy);
    return vb::Variant(total);
}

} // namespace

void ReportLayout::computeValues(ReportSection& s, long row, long first, long last)
{
    for (int j = 1; j <= s.Count(); ++j) {
        ReportObject* o = s.Item(j);
        if (o->Kind() != ObjectKind::Field)
            continue;
        switch (o->source()) {
        case FieldSource::Column:
            // Row -1 or a position outside the row gives Null.
            o->setValue(row >= 0 && o->position() >= 1 && o->position() <= int((*m_rows)[std::size_t(row)].size())
                            ? (*m_rows)[std::size_t(row)][std::size_t(o->position() - 1)]
                            : vb::Variant(vb::NullT{}));
            break;
        case FieldSource::RecordNumber:
            // Details number their own row; other sections number the last detail placed, so a
            // group footer after row index 4 shows 5.
            o->setValue(vb::Variant(std::int32_t(s.kind() == SectionKind::Details ? row + 1 : m_detailRow + 1)));
            break;
        case FieldSource::Sum:
            o->setValue(sumOf(*m_rows, o->position(), first, last));
            break;
        case FieldSource::Count:
            // first 3 and last 7 count 5 rows; an empty range counts 0.
            o->setValue(vb::Variant(std::int32_t(last >= first ? last - first + 1 : 0)));
            break;
        case FieldSource::PageNumber:
            o->setValue(vb::Variant(std::int32_t(m_pageNumber)));
            break;
        }
    }
}

bool ReportLayout::format(ReportSection& s, long row, long first, long last)
{
    // Puts the design back first, so each instance starts from it and not from the previous
    // handler's changes.
    restoreSection(s);
    m_def.m_currentRow = row;
    computeValues(s, row, first, last);
    if (s.Format) {
        try {
            s.Format();
        } catch (...) {
            // Keyed by section number, so a handler failing on every row is reported once; the
            // layout goes on and still places the instance unless Suppress was set.
            if (m_reported.insert(s.number()).second)
                reportCurrentError(s.Name() + QStringLiteral("_Format"));
        }
    }
    return !s.Suppress();
}

void ReportLayout::place(const ReportSection& s, double x, double y)
{
    ReportPage& page = m_model.pages.back();
    // Every item of one section instance shares this number.
    ++m_instance;
    for (int j = 1; j <= s.Count(); ++j) {
        const ReportObject* o = s.Item(j);
        const ReportObject::Props& p = o->props();
        if (p.Suppress)
            continue;
        PageItem item;
        item.name = o->Name();
        item.section = s.Name();
        item.rect = QRectF(x + p.Left, y + p.Top, p.Width, p.Height);
        item.font = p.Font;
        item.align = p.Align;
        item.textColor = p.TextColor;
        item.borderColor = p.BorderColor;
        item.topLine = p.TopLineStyle;
        item.bottomLine = p.BottomLineStyle;
        item.leftLine = p.LeftLineStyle;
        item.rightLine = p.RightLineStyle;
        item.shadow = p.HasDropShadow;
        item.lineStyle = p.LineStyle;
        item.lineColor = p.LineColor;
        item.lineThickness = p.LineThickness;
        item.fillColor = p.FillColor;
        item.instance = m_instance;
        switch (o->Kind()) {
        case ObjectKind::Field:
        case ObjectKind::Text:
            item.kind = PageItem::Kind::Text;
            item.text = o->printedText();
            // A field whose text a handler set prints as plain text, without its value.
            if (o->Kind() == ObjectKind::Field && !p.textSet) {
                item.field = true;
                item.value = o->Value();
            }
            break;
        case ObjectKind::Line:
            item.kind = PageItem::Kind::Line;
            break;
        case ObjectKind::Box:
            item.kind = PageItem::Kind::Box;
            break;
        case ObjectKind::Picture:
            item.kind = PageItem::Kind::Picture;
            item.picture = p.FormattedPicture;
            break;
        }
        page.items.push_back(std::move(item));
    }
}

void ReportLayout::flushColumns()
{
    // A partly filled row of detail columns still takes one detail height before anything else is
    // placed.
    if (m_column > 0) {
        m_y += m_def.section(3)->Height();
        m_column = 0;
    }
}

void ReportLayout::placeBody(ReportSection* s, long row, long first, long last)
{
    if (!s || !format(*s, row, first, last))
        return;
    const double h = s->Height();
    const bool columns = s->kind() == SectionKind::Details && m_def.detailColumns() > 1;
    if (!columns)
        flushColumns();
    // Columns break only at the start of a row. m_bodyOnPage lets a section taller than the body
    // go on a page that has no body yet, instead of breaking forever.
    if ((!columns || m_column == 0) && m_y + h > m_bodyBottom && m_bodyOnPage) {
        finishPage();
        startPage();
        // The instance was formatted for the old page; a page number in it follows the new one.
        format(*s, row, first, last);
    }
    double x = m_def.LeftMargin;
    if (columns) {
        // A 12000-twip page with 360-twip margins in 3 columns gives 3760 each; column 2 (third)
        // starts at 360 + 7520 = 7880.
        const double width = (m_page.width() - m_def.LeftMargin - m_def.RightMargin) / m_def.detailColumns();
        x += width * m_column;
        // Only the last column moves m_y down; earlier columns share the same y.
        if (++m_column == m_def.detailColumns()) {
            place(*s, x, m_y);
            m_y += h;
            m_column = 0;
            m_bodyOnPage = true;
            // The page footer and the next page header see the last row placed.
            m_pageRow = row;
            return;
        }
        place(*s, x, m_y);
    } else {
        place(*s, x, m_y);
        m_y += h;
    }
    m_bodyOnPage = true;
    m_pageRow = row;
}

void ReportLayout::handOverPage()
{
    if (!m_sink || m_model.pages.empty())
        return;
    m_sink(m_model.pages.back());
    // Dropping the page after the sink has it means m_model holds at most one page while
    // streaming.
    m_model.pages.clear();
}

void ReportLayout::startPage()
{
    // The previous page is complete by now, so it goes to the sink before the new one opens.
    handOverPage();
    m_model.pages.emplace_back();
    ++m_pageNumber;
    m_y = m_def.TopMargin;
    m_column = 0;
    m_bodyOnPage = false;
    if (m_pageNumber == 1) {
        ReportSection* header = m_def.section(1);
        // The report header prints on page 1 only, above the page header, with the first row
        // current.
        if (header && format(*header, m_rows->empty() ? -1 : 0, 0, long(m_rows->size()) - 1)) {
            place(*header, m_def.LeftMargin, m_y);
            m_y += header->Height();
        }
    }
    ReportSection* pageHeader = m_def.section(2);
    // On page 1 m_pageRow is still 0; later pages see the last row placed on the page before.
    const long row = m_rows->empty() ? -1 : m_pageRow;
    if (pageHeader && format(*pageHeader, row, 0, long(m_rows->size()) - 1)) {
        place(*pageHeader, m_def.LeftMargin, m_y);
        m_y += pageHeader->Height();
    }
}

void ReportLayout::finishPage()
{
    m_column = 0;
    ReportSection* footer = m_def.section(5);
    const long row = m_rows->empty() ? -1 : m_pageRow;
    if (footer && format(*footer, row, 0, long(m_rows->size()) - 1))
        place(*footer, m_def.LeftMargin, m_page.height() - m_def.BottomMargin - footer->Height());
}

} // namespace report
