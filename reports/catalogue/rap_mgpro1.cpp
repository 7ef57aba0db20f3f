// Receipts and issues in a period: the opening balance of a product is its opening-balance
// sheet and its movements strictly before the start date, so a line dated on the start date
// is counted once, among the lines.
#include "reports/catalogue/rap_mgpro1.h"

#include "app/database/base_connection.h"
#include "platform/vb/format.h"
#include "platform/vb/functions.h"
#include "reports/catalogue/computed_report_layout.h"
#include "reports/catalogue/computed_report_parameters.h"
#include "reports/catalogue/computed_report_sums.h"

namespace zz {

namespace {

// Mask for the group's opening and closing quantities, which always show three decimal places,
// unlike the quantity column's own mask.
const QString quantityTotalMask = QStringLiteral("#,###,##0.000");

// Adds an 8-point italic text object to `s`, 2000 wide and one table row high, so a caption placed
// at `quantityLeft - 2000` ends exactly where the quantity column begins.
report::ReportObject& caption(report::ReportSection& s, const QString& name, const QString& text, double left,
                              double top)
{
    report::ReportObject& o =
        s.add(name, report::ObjectKind::Text, left, top, 2000, report::TableReportBuilder::rowHeight);
    o.SetText(text);
    o.props().Font.Size = 8;
    o.props().Font.italic = true;
    return o;
}

} // namespace

ListReportSpec RapMGPRO1::spec()
{
    using report::ColumnKind;
    ListReportSpec s;
    s.name = QStringLiteral("rapMGPRO1");
    s.title = QStringLiteral("Przychody i rozchody w okresie");
    s.columns = {{QStringLiteral("Dokument"), QStringLiteral("Dok."), 1, ColumnKind::Text, 500},
                 {QStringLiteral("Numer"), QStringLiteral("Numer"), 2, ColumnKind::Text, 1300},
                 {QStringLiteral("Data"), QStringLiteral("Data"), 4, ColumnKind::Date, 1000, QStringLiteral("Short Date")},
                 {QStringLiteral("Kontrahent"), QStringLiteral("Kontrahent"), 5, ColumnKind::Text, 3600},
                 {QStringLiteral("Ilosc"), QStringLiteral("Ilość"), 9, ColumnKind::Number, 1300, quantityMask},
                 {QStringLiteral("Wartosc"), QStringLiteral("Wartość netto"), 12, ColumnKind::Number, 1500, moneyMask, true}};
    // Groups the lines by field 6, which the group header reads back as the product's number.
    s.groups = {{6, 8, true}};
    return s;
}

RapMGPRO1::RapMGPRO1() : ListReport(spec())
{
    const double row = report::TableReportBuilder::rowHeight;
    const double quantityLeft = Object(QStringLiteral("numIlosc")).Left();
    report::ReportSection& header = *section(6);
    // Narrows the group caption to end 100 before the "Stan początkowy:" caption, which spans
    // quantityLeft - 2000 to quantityLeft.
    Object(QStringLiteral("txtGrupa1")).setWidth(quantityLeft - 2100);
    caption(header, QStringLiteral("opiStanPocz"), QStringLiteral("Stan początkowy:"), quantityLeft - 2000, 60);
    addTextUnder(*this, header, QStringLiteral("numIloscPocz"), QStringLiteral("numIlosc"), 60);
    addTextUnder(*this, header, QStringLiteral("numWartPocz"), QStringLiteral("numWartosc"), 60);

    report::ReportSection& footer = *section(7);
    report::ReportObject& quantityTotal =
        footer.add(QStringLiteral("sumIloscGrupa1"), report::ObjectKind::Field, quantityLeft, 60,
                   Object(QStringLiteral("numIlosc")).Width(), row);
    // Sums field 9, the line's quantity, over the group. `groupFooter` adds this total to the
    // opening balance.
    quantityTotal.bindSum(9);
    quantityTotal.props().Font.Size = 8;
    quantityTotal.props().Align = report::TextAlign::Right;
    quantityTotal.props().mask = quantityTotalMask;
    // The closing balance sits one row below the group totals, which are at 60.
    caption(footer, QStringLiteral("opiStanKonc"), QStringLiteral("Stan końcowy:"), quantityLeft - 2000, 60 + row);
    addTextUnder(*this, footer, QStringLiteral("numIloscKonc"), QStringLiteral("numIlosc"), 60 + row);
    addTextUnder(*this, footer, QStringLiteral("numWartKonc"), QStringLiteral("numWartosc"), 60 + row);
    // Two rows at 60 and 60 + row, plus 60 below them: 60 + 2 * row + 60.
    footer.setHeight(2 * row + 120);

    // Drops the figures cached for the previous layout, so each layout reads the database again.
    forgetAtLayoutStart(*this, [this] { m_figures.forget(); });
    header.Format = [this] { groupHeader(); };
    footer.Format = [this] { groupFooter(); };
}

void RapMGPRO1::groupHeader()
{
    // Reset first, so that a missing register leaves no earlier product's balance behind for this
    // group's footer.
    m_openingQuantity = stock::Quantity();
    m_openingValue = vb::Currency();
    const std::optional<std::int32_t> reg = reportRegister(1);
    if (!reg)
        return;
    const std::int32_t product = fieldValue(6).toLong();
    const std::optional<vb::Date> from = reportDate(2);
    // The lambda runs only when the cache has nothing for this scope. Movements are read with the
    // date excluded (`false`), unlike the stock reports, so lines on the start date are counted
    // among the group's lines. With no start date the period is open and every movement is a line.
    const Figures& figures = m_figures.get(figuresScope(*this, product), [&](const std::optional<std::int32_t>& scope) {
        return Figures{openingSheets(BaseDb(), *reg, scope),
                       from ? movementsTo(BaseDb(), *reg, *from, false, scope) : ByProduct<LineFigure>()};
    });
    const StockFigure opening = figures.opening.value(product).figure;
    m_openingQuantity = opening.quantity;
    m_openingValue = opening.value;
    // With no start date there are no earlier movements: the opening balance is the opening sheet
    // alone.
    if (from) {
        const StockFigure before = figures.before.value(product).figure;
        m_openingQuantity += before.quantity;
        m_openingValue += before.value;
    }
    Object(QStringLiteral("numIloscPocz")).SetText(vb::formatNumber(m_openingQuantity.toDouble(), quantityTotalMask));
    Object(QStringLiteral("numWartPocz")).SetText(moneyText(m_openingValue));
}

// Closing balance = opening balance from `groupHeader` + the group's sums. For example, opening 10
// and lines +5 and -3 give 12.000.
void RapMGPRO1::groupFooter()
{
    if (!reportRegister(1))
        return;
    const vb::Variant quantity = Object(QStringLiteral("sumIloscGrupa1")).Value();
    const vb::Variant value = Object(QStringLiteral("sumWartoscGrupa1")).Value();
    // the group's total is a sum of doubles: taken at its three places
    const stock::Quantity q = m_openingQuantity + stock::Quantity::ofValue(vb::Nz(quantity, 0));
    // A group without values counts as zero.
    const vb::Currency v = m_openingValue + (value.isNull() ? vb::Currency() : value.toCurrency());
    Object(QStringLiteral("numIloscKonc")).SetText(vb::formatNumber(q.toDouble(), quantityTotalMask));
    Object(QStringLiteral("numWartKonc")).SetText(moneyText(v));
}

} // namespace zz
