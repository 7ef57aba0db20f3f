// Turnover by product: the eight figures of a product row and the four totals. A row is left
// out only when the opening, the receipts and the issues are each zero: with negative stock
// they can sum to zero while the product moved.
#include "reports/catalogue/rap_mgobs.h"

#include "app/database/base_connection.h"
#include "reports/catalogue/computed_report_layout.h"
#include "reports/catalogue/computed_report_parameters.h"
#include "reports/catalogue/computed_report_sums.h"

namespace zz {

namespace {

// These suffixes name the four figures in order: opening, receipts, issues, closing. The column
// names ("IloscPocz", "WartPocz"), the row objects and the footer totals ("sumWartPocz") are all
// built from them.
const char* const figureNames[] = {"Pocz", "Przych", "Rozch", "Konc"};

} // namespace

ListReportSpec RapMGOBS::spec(int layout)
{
    using report::ColumnKind;
    ListReportSpec s;
    s.name = QStringLiteral("rapMGOBS%1").arg(layout);
    s.title = QStringLiteral("Obroty wg towarów w okresie:");
    // Layout 1 is landscape and gets wider symbol and name columns.
    s.landscape = layout == 1;
    s.columns = {{QStringLiteral("Symbol"), QStringLiteral("Symbol"), 3, ColumnKind::Text, layout == 1 ? 1300.0 : 1000.0},
                 {QStringLiteral("Nazwa"), QStringLiteral("Nazwa towaru"), 6, ColumnKind::Text, layout == 1 ? 3600.0 : 1800.0},
                 {QStringLiteral("Jm"), QStringLiteral("Jm"), 7, ColumnKind::Text, 450}};
    // Short captions, quantity and value of each of the four figures side by side.
    const QString captions[] = {QStringLiteral("pocz."), QStringLiteral("przych."), QStringLiteral("rozch."),
                                QStringLiteral("końc.")};
    // Adds eight figure columns, a quantity and a value for each figure, for eleven columns in
    // all. productRow writes each of their texts for every row.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::fromLatin1(figureNames[i]);
        s.columns.push_back({QStringLiteral("Ilosc") + n, QStringLiteral("Il. ") + captions[i], 0, ColumnKind::Number, 1050});
        s.columns.push_back({QStringLiteral("Wart") + n, QStringLiteral("Wart. ") + captions[i], 0, ColumnKind::Number, 1300});
    }
    return s;
}

RapMGOBS::RapMGOBS(int layout) : ListReport(spec(layout))
{
    // The cache is cleared at each layout start, so a new run computes its figures again.
    forgetAtLayoutStart(*this, [this] { m_figures.forget(); });
    section(3)->Format = [this] { productRow(); };
    report::ReportSection& footer = *section(4);
    footer.add(QStringLiteral("linRazem"), report::ObjectKind::Line, 0, 40, pageSize().width() - LeftMargin - RightMargin, 0);
    report::ReportObject& caption = footer.add(QStringLiteral("opiRazem"), report::ObjectKind::Text, 20, 80, 1500,
                                               report::TableReportBuilder::rowHeight);
    caption.SetText(QStringLiteral("Razem:"));
    caption.props().Font.Size = 8;
    caption.props().Font.bold = true;
    // Only the four value figures get a footer total, each placed under its value column.
    for (const char* n : figureNames)
        addTextUnder(*this, footer, QStringLiteral("sumWart") + QString::fromLatin1(n),
                     QStringLiteral("numWart") + QString::fromLatin1(n), 80);
    footer.setHeight(report::TableReportBuilder::rowHeight + 120);
    footer.Format = [this] { reportFooter(); };
}

// Fails without a register in parameter 1. A date parameter is accepted either as a date or as
// empty text. For example, an empty "from" with a "to" of "31.12x" that is not a date returns
// false, and the caller leaves its texts as they are.
bool RapMGOBS::period(std::int32_t& reg, std::optional<vb::Date>& from, std::optional<vb::Date>& to) const
{
    const std::optional<std::int32_t> r = reportRegister(1);
    if (!r)
        return false;
    reg = *r;
    from = reportDate(2);
    to = reportDate(3);
    // A date left empty opens the period; one that is not a date stops the figures.
    return (from || reportParameterText(2).trimmed().isEmpty()) && (to || reportParameterText(3).trimmed().isEmpty());
}

const RapMGOBS::Figures& RapMGOBS::figures(std::int32_t reg, const std::optional<vb::Date>& from,
                                            const std::optional<vb::Date>& to, const std::optional<std::int32_t>& only)
{
    // The cache is keyed by scope only, so the register and dates come from the first call after
    // each clear; a later scope computes its sheets and period figures once.
    return m_figures.get(only, [&](const std::optional<std::int32_t>& scope) {
        return Figures{openingSheets(BaseDb(), reg, scope), periodFigures(BaseDb(), reg, from, to, scope)};
    });
}

void RapMGOBS::productRow()
{
    std::int32_t reg = 0;
    std::optional<vb::Date> from, to;
    if (!period(reg, from, to))
        return;
    // Field 1 is the product key used to look up both the opening sheet and the period figures.
    const std::int32_t product = fieldValue(1).toLong();
    const Figures& all = figures(reg, from, to, figuresScope(*this, product));
    const PeriodFigures m = all.period.value(product);
    StockFigure opening = all.opening.value(product).figure;
    // When the period has a start, the movement before it is added to the opening. For example, an
    // opening of 10 with +5 before gives 15; then receipts of 4 and issues of 6 give a closing of
    // 13.
    if (from) {
        const StockFigure before = m.before.figure;
        opening.quantity += before.quantity;
        opening.value += before.value;
    }
    const stock::Quantity qo = opening.quantity;
    const StockFigure receipts = m.receipts.figure, issues = m.issues.figure;
    const stock::Quantity qr = receipts.quantity, qi = issues.quantity;
    Object(QStringLiteral("numIloscPocz")).SetText(quantityText(qo));
    Object(QStringLiteral("numWartPocz")).SetText(moneyText(opening.value));
    Object(QStringLiteral("numIloscPrzych")).SetText(quantityText(qr));
    Object(QStringLiteral("numWartPrzych")).SetText(moneyText(receipts.value));
    Object(QStringLiteral("numIloscRozch")).SetText(quantityText(qi));
    Object(QStringLiteral("numWartRozch")).SetText(moneyText(issues.value));
    Object(QStringLiteral("numIloscKonc")).SetText(quantityText(qo + qr - qi));
    Object(QStringLiteral("numWartKonc")).SetText(moneyText(opening.value + receipts.value - issues.value));
    // Only the three quantities decide whether the row is suppressed; the values are ignored.
    if (qo == stock::Quantity() && qr == stock::Quantity() && qi == stock::Quantity())
        section(3)->setSuppress(true);
}

void RapMGOBS::reportFooter()
{
    std::int32_t reg = 0;
    std::optional<vb::Date> from, to;
    if (!period(reg, from, to))
        return;
    // The register's totals, its lines each rounded to cents: every product's and the lines
    // of none.
    const Figures& all = figures(reg, from, to, std::nullopt);
    // The opening total always adds the movement before the period, whether or not a start date is
    // set.
    const vb::Currency opening = roundedTotal(all.opening, [](const LineFigure& f) { return f; })
                                 + roundedTotal(all.period, [](const PeriodFigures& f) { return f.before; });
    const vb::Currency receipts = roundedTotal(all.period, [](const PeriodFigures& f) { return f.receipts; });
    const vb::Currency issues = roundedTotal(all.period, [](const PeriodFigures& f) { return f.issues; });
    Object(QStringLiteral("sumWartPocz")).SetText(moneyText(opening));
    Object(QStringLiteral("sumWartPrzych")).SetText(moneyText(receipts));
    Object(QStringLiteral("sumWartRozch")).SetText(moneyText(issues));
    Object(QStringLiteral("sumWartKonc")).SetText(moneyText(opening + receipts - issues));
}

} // namespace zz
