// Stock on a date: the product row's figures and the register's total.
#include "reports/catalogue/rap_mgsta.h"

#include "app/database/base_connection.h"
#include "masterdata/vat_rate.h"
#include "reports/catalogue/computed_report_layout.h"
#include "reports/catalogue/computed_report_parameters.h"
#include "reports/catalogue/computed_report_sums.h"

namespace zz {

ListReportSpec RapMGSTA::spec(int layout)
{
    using report::ColumnKind;
    ListReportSpec s;
    s.name = QStringLiteral("rapMGSTA%1").arg(layout);
    s.title = QStringLiteral("Stan magazynowy w dniu:");
    s.columns = {{QStringLiteral("Symbol"), QStringLiteral("Symbol"), 3, ColumnKind::Text, 1600},
                 {QStringLiteral("Nazwa"), QStringLiteral("Nazwa towaru"), 6, ColumnKind::Text, 4200},
                 {QStringLiteral("Ilosc"), QStringLiteral("Ilość"), 0, ColumnKind::Number, 1100},
                 {QStringLiteral("Jm"), QStringLiteral("Jm"), 7, ColumnKind::Text, 500}};
    // Layout 3 is quantity only. The other layouts add the average price and the value, headed net
    // or, in layout 4, gross.
    if (layout != 3) {
        s.columns.push_back({QStringLiteral("Cena"), QStringLiteral("Cena średnia"), 0, ColumnKind::Number, 1300});
        s.columns.push_back({QStringLiteral("Wartosc"),
                             layout == 4 ? QStringLiteral("Wartość brutto") : QStringLiteral("Wartość netto"), 0,
                             ColumnKind::Number, 1500});
    }
    return s;
}

RapMGSTA::RapMGSTA(int layout) : ListReport(spec(layout)), m_layout(layout)
{
    forgetAtLayoutStart(*this, [this] { m_figures.forget(); });
    section(3)->Format = [this] { productRow(); };
    // Layout 3 gets no footer: it has no value to total.
    if (layout == 3)
        return;
    report::ReportSection& footer = *section(4);
    // A rule across the full printable width above the total.
    footer.add(QStringLiteral("linRazem"), report::ObjectKind::Line, 0, 40, pageSize().width() - LeftMargin - RightMargin, 0);
    report::ReportObject& caption = footer.add(QStringLiteral("opiRazem"), report::ObjectKind::Text, 20, 80, 1500,
                                               report::TableReportBuilder::rowHeight);
    caption.SetText(QStringLiteral("Razem:"));
    caption.props().Font.Size = 8;
    caption.props().Font.bold = true;
    addTextUnder(*this, footer, QStringLiteral("sumWartosc"), QStringLiteral("numWartosc"), 80);
    // One row at 80, with 40 spare below it.
    footer.setHeight(report::TableReportBuilder::rowHeight + 120);
    footer.Format = [this] { reportFooter(); };
}

const RapMGSTA::Figures& RapMGSTA::figures(std::int32_t reg, vb::Date date, const std::optional<std::int32_t>& only)
{
    // Cached by `only`: each row's scope, or `std::nullopt` for the footer's read of every
    // product.
    return m_figures.get(only, [&](const std::optional<std::int32_t>& scope) {
        return Figures{openingSheets(BaseDb(), reg, scope), movementsTo(BaseDb(), reg, date, true, scope)};
    });
}

void RapMGSTA::productRow()
{
    const std::optional<std::int32_t> reg = reportRegister(1);
    const std::optional<vb::Date> date = reportDate(2);
    if (!reg || !date)
        return; // the run refuses such parameters first; a row never computes from them
    const std::int32_t product = fieldValue(1).toLong();
    const Figures& all = figures(*reg, *date, figuresScope(*this, product));
    const StockFigure opening = all.opening.value(product).figure;
    const StockFigure moves = all.moves.value(product).figure;
    const stock::Quantity q = opening.quantity + moves.quantity;
    Object(QStringLiteral("numIlosc")).SetText(quantityText(q));
    if (m_layout != 3) {
        // In layout 4 the net value is made gross with the product's VAT rate from field 8; a
        // blank code counts as rate 0. For example, 200.00 at rate 23 gives 200 * 123 / 100 =
        // 246.00.
        vb::Currency v = opening.value + moves.value;
        if (m_layout == 4) {
            const vb::Variant code = fieldValue(8);
            const double rate = code.isNull() || code.isEmpty() ? 0.0 : vatRateOfCode(code.toString());
            v = vb::Currency::fromDouble(v.toDouble() * (100 + rate) / 100);
        }
        Object(QStringLiteral("numWartosc")).SetText(moneyText(v));
        // The average price is value / quantity, skipped at zero quantity to avoid dividing by
        // zero. For example, 246.00 over 4 gives 61.50. In layout 4 this price is gross.
        if (q != stock::Quantity())
            Object(QStringLiteral("numCena")).SetText(moneyText(vb::Currency::fromDouble(v.toDouble() / q.toDouble())));
    }
    // Products not in stock are not printed, but the footer's total still reads every product's
    // figures.
    if (q == stock::Quantity())
        section(3)->setSuppress(true);
}

void RapMGSTA::reportFooter()
{
    const std::optional<std::int32_t> reg = reportRegister(1);
    const std::optional<vb::Date> date = reportDate(2);
    if (!reg || !date)
        return;
    vb::Currency total;
    if (m_layout == 4) {
        // The gross total is read from the register as a whole, not summed from the rows' gross
        // values.
        total = registerGrossValue(BaseDb(), *reg, *date);
    } else {
        const Figures& all = figures(*reg, *date, std::nullopt);
        const auto line = [](const LineFigure& f) { return f; };
        // The net total is the rounded total of opening values plus that of movements, each figure
        // taken as it stands.
        total = roundedTotal(all.opening, line) + roundedTotal(all.moves, line);
    }
    Object(QStringLiteral("sumWartosc")).SetText(moneyText(total));
}

} // namespace zz
