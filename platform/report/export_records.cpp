// Records and reading lines drawn from the page model for the exports that do not paint.
#include "platform/report/export_records.h"

#include <algorithm>
#include <map>

namespace report {

namespace {
// Reads the laid-out pages for the exports that do not paint. ExportRecordReader takes pages in
// order. The first page's page-header texts become heading candidates. Each run of consecutive
// details text items with one instance becomes a record, sorted left to right. The first record
// fixes the headings and widths through the Columns callback, and every record then goes to Row.
// exportRecords gathers all this into one ExportRecords. recordText, readingLines and
// exportPageRange serve the writers on their own.
const QString detailsSection = QStringLiteral("Section3");
const QString pageHeaderSection = QStringLiteral("Section2");

double overlap(const QRectF& a, const QRectF& b)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left());
}
} // namespace

ExportRecordReader::ExportRecordReader(Columns columns, Row row) : m_columns(std::move(columns)), m_row(std::move(row)) {}

void ExportRecordReader::addPage(const ReportPage& page)
{
    if (m_firstPage) {
        m_firstPage = false;
        // The column captions are the page header's "kol" objects; a header without them
        // offers all its texts.
        std::vector<Caption> captions, texts;
        for (const PageItem& item : page.items)
            if (item.kind == PageItem::Kind::Text && item.section == pageHeaderSection) {
                texts.push_back({item.rect, item.text});
                if (item.name.startsWith(QLatin1String("kol")))
                    captions.push_back({item.rect, item.text});
            }
        // When the first page has no header texts at all, the candidates are empty and every
        // heading comes out empty.
        m_captions = captions.empty() ? std::move(texts) : std::move(captions);
    }
    std::vector<const PageItem*> items;
    int instance = -1;
    for (const PageItem& item : page.items) {
        if (item.kind != PageItem::Kind::Text || item.section != detailsSection)
            continue;
        // A change of instance closes the previous record. The first item meets instance -1 and
        // flushes an empty vector, which record ignores. Items of one instance must be contiguous
        // in page.items, or they form two records.
        if (item.instance != instance)
            record(items);
        instance = item.instance;
        items.push_back(&item);
    }
    // This flushes the page's last record, so a record never spans two pages.
    record(items);
}

void ExportRecordReader::record(std::vector<const PageItem*>& items)
{
    if (items.empty())
        return;
    std::stable_sort(items.begin(), items.end(),
                     [](const PageItem* a, const PageItem* b) { return a->rect.left() < b->rect.left(); });
    // Only the first record of the whole export sets headings and widths. Later records may have
    // other cell counts without changing them.
    if (!m_columnsGiven) {
        m_columnsGiven = true;
        QStringList headings;
        std::vector<double> widths;
        for (const PageItem* cell : items) {
            widths.push_back(cell->rect.width());
            QString heading;
            double best = 0;
            for (const Caption& caption : m_captions)
                if (const double o = overlap(caption.rect, cell->rect); o > best) {
                    best = o;
                    heading = caption.text;
                }
            headings << heading;
        }
        m_captions.clear();
        m_columns(headings, widths);
    }
    std::vector<ExportCell> cells;
    cells.reserve(items.size());
    for (const PageItem* i : items)
        cells.push_back({i->field ? i->value : vb::Variant(i->text), i->text, i->rect.width()});
    items.clear();
    m_row(std::move(cells));
}

ExportRecords exportRecords(const PageModel& pages)
{
    ExportRecords out;
    ExportRecordReader reader(
        [&out](const QStringList& headings, const std::vector<double>& widths) {
            out.headings = headings;
            out.widths = widths;
        },
        [&out](std::vector<ExportCell>&& cells) { out.rows.push_back(std::move(cells)); });
    for (const ReportPage& page : pages.pages)
        reader.addPage(page);
    return out;
}

QString recordText(const ExportCell& cell, const ExportOptions& options)
{
    const vb::Variant& v = cell.value;
    if (v.isNull() || v.isEmpty())
        return QString();
    if (v.isString())
        return v.toString();
    if (v.isDate())
        return options.DatesAsInReport ? cell.shown : v.toString();
    // Booleans are kept out here, so they fall through to the shown text.
    if (v.isNumeric() && !v.holds<bool>())
        return options.NumbersAsInReport ? cell.shown : v.toString();
    return cell.shown;
}

std::vector<std::vector<const PageItem*>> readingLines(const ReportPage& page)
{
    std::map<double, std::vector<const PageItem*>> lines;
    for (const PageItem& item : page.items)
        if (item.kind == PageItem::Kind::Text && !item.text.isEmpty())
            lines[item.rect.top()].push_back(&item);
    std::vector<std::vector<const PageItem*>> out;
    for (auto& [top, items] : lines) {
        std::stable_sort(items.begin(), items.end(),
                         [](const PageItem* a, const PageItem* b) { return a->rect.left() < b->rect.left(); });
        out.push_back(std::move(items));
    }
    return out;
}

std::vector<int> exportPageRange(int pageCount, bool allPages, int first, int last)
{
    int from = 1, to = pageCount;
    if (!allPages) {
        from = std::max(1, first);
        // A last below first is raised to first. For example, pageCount 5, first 0 and last 9 give
        // from 1 to 5, which is indexes 0..4. First 7 gives from 7 to 5, which is an empty list.
        to = std::min(pageCount, std::max(from, last));
    }
    std::vector<int> out;
    for (int p = from; p <= to; ++p)
        out.push_back(p - 1);
    return out;
}

} // namespace report
