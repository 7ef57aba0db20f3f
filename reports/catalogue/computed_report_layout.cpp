// The computing reports' shared pieces of layout and number forms.
#include "reports/catalogue/computed_report_layout.h"

#include "platform/report/table_report_builder.h"
#include "platform/vb/format.h"
#include "reports/catalogue/list_report.h"

namespace zz {

QString quantityText(stock::Quantity quantity)
{
    // Prints the quantity through its double value with quantityMask, so the text follows that
    // mask's rules rather than the Quantity's own digits.
    return vb::formatNumber(quantity.toDouble(), quantityMask);
}

QString moneyText(vb::Currency value)
{
    return vb::formatText(vb::Variant(value), moneyMask);
}

report::ReportObject& addTextUnder(report::ReportDefinition& report, report::ReportSection& section,
                                   const QString& name, const QString& column, double top)
{
    const report::ReportObject& under = report.Object(column);
    // Taking the column's left and width makes a footer or group figure sit exactly under the
    // details field it sums; the height is the table builder's row height, not the column's.
    report::ReportObject& t = section.add(name, report::ObjectKind::Text, under.Left(), top, under.Width(),
                                          report::TableReportBuilder::rowHeight);
    // The font size is copied from the column, so the summed figure prints at the same size as the
    // figures above it.
    t.props().Font.Size = under.props().Font.Size;
    t.props().Font.bold = true;
    t.props().Align = report::TextAlign::Right;
    return t;
}

void forgetAtLayoutStart(report::ReportDefinition& report, std::function<void()> forget)
{
    report::ReportSection& header = *report.section(1);
    // The section's previous Format step is captured by value and run after `forget`. Calling this
    // twice chains both, and figures kept from an earlier layout are dropped before any row of the
    // new one asks for them.
    header.Format = [forget = std::move(forget), own = header.Format] {
        forget();
        if (own)
            own();
    };
}

std::optional<std::int32_t> figuresScope(const report::ReportDefinition& report, std::int32_t product)
{
    // With 500 rows or more the answer is nullopt, so every product is read at once; with 499 rows
    // the row's own product is returned and read through the product index.
    if (report.dataSource().RecordCount() >= ProductsReadTogether)
        return std::nullopt;
    return product;
}

} // namespace zz
