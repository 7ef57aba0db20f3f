// Records and reading lines drawn from the page model for the exports that do not paint.
#include "platform/report/export_records.h"

#include <algorithm>
#include <map>

namespace report {

namespace {
const QString detailsSection = QStringLiteral("Section3");
const QString pageHeaderSection = QStringLiteral("Section2");

double overlap(const QRectF& a, const QRectF& b)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left());
}
} // namespace

ExportRecords exportRecords(const PageModel& pages)
{
    ExportRecords out;
    std::vector<const PageItem*> firstRecord;
    for (const ReportPage& page : pages.pages) {
        std::vector<const PageItem*> record;
        int instance = -1;
        auto flush = [&] {
            if (record.empty())
                return;
            std::stable_sort(record.begin(), record.end(),
                             [](const PageItem* a, const PageItem* b) { return a->rect.left() < b->rect.left(); });
            std::vector<ExportCell> row;
            row.reserve(record.size());
            for (const PageItem* i : record)
                row.push_back({i->field ? i->value : vb::Variant(i->text), i->text, i->rect.width()});
            if (out.rows.empty())
                firstRecord = record;
            out.rows.push_back(std::move(row));
            record.clear();
        };
        for (const PageItem& item : page.items) {
            if (item.kind != PageItem::Kind::Text || item.section != detailsSection)
                continue;
            if (item.instance != instance)
                flush();
            instance = item.instance;
            record.push_back(&item);
        }
        flush();
    }
    // The column captions are the page header's "kol" objects; a header without them offers
    // all its texts.
    std::vector<const PageItem*> captions, texts;
    if (!pages.pages.empty())
        for (const PageItem& item : pages.pages.front().items)
            if (item.kind == PageItem::Kind::Text && item.section == pageHeaderSection) {
                texts.push_back(&item);
                if (item.name.startsWith(QLatin1String("kol")))
                    captions.push_back(&item);
            }
    const std::vector<const PageItem*>& candidates = captions.empty() ? texts : captions;
    for (const PageItem* cell : firstRecord) {
        out.widths.push_back(cell->rect.width());
        QString heading;
        double best = 0;
        for (const PageItem* item : candidates)
            if (const double o = overlap(item->rect, cell->rect); o > best) {
                best = o;
                heading = item->text;
            }
        out.headings << heading;
    }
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
        to = std::min(pageCount, std::max(from, last));
    }
    std::vector<int> out;
    for (int p = from; p <= to; ++p)
        out.push_back(p - 1);
    return out;
}

} // namespace report
