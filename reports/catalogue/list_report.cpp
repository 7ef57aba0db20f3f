// The list reports' common layout: the house table, its group levels, the quantity rounding
// of the rows and the customer captions of the page header.
#include "reports/catalogue/list_report.h"

#include "app/shell/program_settings.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

namespace zz {

namespace {

// Quantities print rounded to three decimals (ties to even) before "General Number" drops
// the trailing zeros: a single's binary tail never reaches the page.
void roundQuantities(report::ReportSection& details)
{
    // Section items are indexed from 1 to Count.
    for (int j = 1; j <= details.Count(); ++j) {
        report::ReportObject* o = details.Item(j);
        // Only fields that use the quantity mask and have no text set yet are rounded; every other
        // object keeps its own formatting.
        if (o->Kind() != report::ObjectKind::Field || o->props().mask != quantityMask || o->props().textSet)
            continue;
        const vb::Variant& v = o->Value();
        // A non-numeric value, such as a null, is left for the mask to print. A single stored as
        // 0.100000001490116 rounds to 0.1.
        if (v.isNumeric())
            o->SetText(vb::formatNumber(vb::Round(v.toDouble(), 3), quantityMask));
    }
}

} // namespace

void customerCaptions(report::ReportDefinition& report, const QString& valueCaption, const QString& priceCaption)
{
    // The captions change only for one install-company value; other installations keep the
    // designed ones.
    if (settings().InstallCompany != QLatin1String("KELMORIN"))
        return;
    // An empty caption name skips the lookup, and a name with no matching object is skipped as
    // well.
    if (report::ReportObject* o = valueCaption.isEmpty() ? nullptr : report.object(valueCaption))
        o->SetText(QStringLiteral("Wartość"));
    if (report::ReportObject* o = priceCaption.isEmpty() ? nullptr : report.object(priceCaption))
        o->SetText(QStringLiteral("Cena"));
}

ListReport::ListReport(const ListReportSpec& spec)
    : m_name(spec.name), m_valueCaption(spec.valueCaption), m_priceCaption(spec.priceCaption)
{
    ReportComments = spec.title;
    report::TableReportBuilder builder(*this);
    builder.title(spec.title).landscape(spec.landscape);
    for (const report::TableColumn& c : spec.columns)
        builder.column(c);
    // The table is built before the groups, because buildGroups reads the detail row's fields from
    // section 3 and places the sums under them.
    builder.build();
    buildGroups(spec);
    // Both handlers capture `this`, so they stay valid only while this report lives.
    section(2)->Format = [this] { pageHeaderStep(); };
    section(3)->Format = [this] { roundQuantities(*section(3)); };
}

void ListReport::pageHeaderStep()
{
    report::TableReportBuilder::logoStep(*this);
    try {
        customerCaptions(*this, m_valueCaption, m_priceCaption);
    } catch (...) {
        // Captions are skipped when they fail: the report prints its designed ones.
    }
}

void ListReport::buildGroups(const ListReportSpec& spec)
{
    const report::ReportSection& details = *section(3);
    // The printable width lies between the margins; group captions and footer lines span it.
    const double width = pageSize().width() - LeftMargin - RightMargin;
    for (const ListGroup& g : spec.groups) {
        // Each group's header and footer sit at 4 + 2·level and 5 + 2·level: level 1 uses sections
        // 6 and 7, level 2 uses 8 and 9.
        const int level = addGroup(g.position);
        report::ReportSection& header = *section(4 + 2 * level);
        report::ReportSection& footer = *section(5 + 2 * level);
        if (g.captionPosition > 0) {
            // Each level below the first is indented 120 more (level 3 starts at 240), and the
            // width shrinks by the same amount so the caption's right edge stays at the margin.
            const double indent = 120.0 * (level - 1);
            report::ReportObject& t = header.add(QStringLiteral("txtGrupa%1").arg(level), report::ObjectKind::Field,
                                                 indent, 60, width - indent, report::TableReportBuilder::rowHeight);
            t.bindColumn(g.captionPosition);
            t.props().Font.Size = 9;
            t.props().Font.bold = true;
            header.setHeight(report::TableReportBuilder::rowHeight + 80);
        }
        if (!g.footerSums)
            continue;
        bool any = false;
        for (const report::TableColumn& c : spec.columns) {
            if (!c.sum)
                continue;
            // A sum is placed only under a summed column that has a detail field, found by the
            // kind prefix plus the column name, and it takes that field's left edge and width.
            const report::ReportObject* row = details.object(report::TableReportBuilder::fieldPrefix(c.kind) + c.name);
            if (!row)
                continue;
            report::ReportObject& s =
                footer.add(QStringLiteral("sum%1Grupa%2").arg(c.name).arg(level), report::ObjectKind::Field,
                           row->Left(), 60, row->Width(), report::TableReportBuilder::rowHeight);
            s.bindSum(c.position, c.mask);
            s.props().Font.Size = 8;
            s.props().Font.bold = true;
            s.props().Align = report::TextAlign::Right;
            any = true;
        }
        // The rule line and the taller footer are added only when at least one sum was placed.
        if (any) {
            footer.add(QStringLiteral("linGrupa%1").arg(level), report::ObjectKind::Line, 0, 30, width, 0);
            footer.setHeight(report::TableReportBuilder::rowHeight + 120);
        }
    }
}

} // namespace zz
