// Stocktaking differences: book quantity, sheet quantity and their difference per product.
// A product is on the sheet when the sheet has a line for it, so a product counted 0 (or at
// a zero price) is on the sheet and shows its shortage.
#include "reports/catalogue/rap_mgrin1.h"

#include "app/database/base_connection.h"
#include "reports/catalogue/computed_report_layout.h"
#include "reports/catalogue/computed_report_parameters.h"
#include "reports/catalogue/computed_report_sums.h"

namespace zz {

ListReportSpec RapMGRIN1::spec()
{
    using report::ColumnKind;
    ListReportSpec s;
    s.name = QStringLiteral("rapMGRIN1");
    s.title = QStringLiteral("Róznice inwentaryzacyjne");
    // Columns with field 0 have no bound field; `productRow` fills their number objects.
    s.columns = {{QStringLiteral("Symbol"), QStringLiteral("Symbol"), 3, ColumnKind::Text, 1600},
                 {QStringLiteral("Nazwa"), QStringLiteral("Nazwa towaru"), 6, ColumnKind::Text, 3800},
                 {QStringLiteral("Jm"), QStringLiteral("Jm"), 7, ColumnKind::Text, 500},
                 {QStringLiteral("IloscMag"), QStringLiteral("Ilość w mag."), 0, ColumnKind::Number, 1300},
                 {QStringLiteral("IloscArk"), QStringLiteral("Ilość wg. ark"), 0, ColumnKind::Number, 1300},
                 {QStringLiteral("Roznica"), QStringLiteral("Różnica"), 0, ColumnKind::Number, 1300}};
    return s;
}

RapMGRIN1::RapMGRIN1() : ListReport(spec())
{
    // Clears the cached figures at each layout's start, so one layout's sheets are never reused by
    // the next.
    forgetAtLayoutStart(*this, [this] { m_figures.forget(); });
    section(3)->Format = [this] { productRow(); };
}

void RapMGRIN1::productRow()
{
    // Parameter 1 names the sheet as "register#number". For example, "12#7" gives register 12 and
    // sheet number "7". Spaces around the register are trimmed; the number is taken as written.
    const vb::Variant key = reportParameterValue(1);
    if (key.isNull() || key.isEmpty() || key.isMissing())
        return; // no sheet chosen: the row prints without figures
    const QString text = key.toString();
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return;
    bool ok = false;
    const std::int32_t reg = text.left(hash).trimmed().toInt(&ok);
    const std::optional<vb::Date> date = reportDate(2);
    if (!ok || !date)
        return;
    const QString number = text.mid(hash + 1);
    const std::int32_t product = fieldValue(1).toLong();

    // Reads three things once per scope: the opening sheet ("BO", number "0"), the chosen counting
    // sheet ("AS"), and movements up to the date included (`true`).
    const Figures& figures = m_figures.get(figuresScope(*this, product), [&](const std::optional<std::int32_t>& scope) {
        return Figures{sheetLines(BaseDb(), reg, QStringLiteral("BO"), QStringLiteral("0"), scope),
                       sheetLines(BaseDb(), reg, QStringLiteral("AS"), number, scope),
                       movementsTo(BaseDb(), reg, *date, true, scope)};
    });
    const SheetFigure opening = figures.opening.value(product);
    const StockFigure moves = figures.moves.value(product).figure;
    // Book quantity = opening sheet + movements. For example, 10 on the sheet and -3 moved gives
    // 7.
    const stock::Quantity book = opening.figure.quantity + moves.quantity;
    Object(QStringLiteral("numIloscMag")).SetText(quantityText(book));

    const SheetFigure counted = figures.counted.value(product);
    // Presence is decided by the count of lines, not the quantity, so a line counted at 0 still
    // shows its full shortage.
    const bool present = counted.lines > 0;
    QString difference;
    if (present) {
        const stock::Quantity s = counted.figure.quantity;
        Object(QStringLiteral("numIloscArk")).SetText(quantityText(s));
        // Counted minus book: counting 5 against a book of 7 prints -2.
        difference = quantityText(s - book);
        Object(QStringLiteral("numRoznica")).SetText(difference);
    }
    // Parameter 3 "Tak" keeps only the products the sheet lists.
    if (!present && reportParameterText(3) == QLatin1String("Tak"))
        section(3)->setSuppress(true);
    // Parameter 4 "Tak" also drops products whose difference text reads "0", leaving only
    // shortages and surpluses.
    if (present && reportParameterText(4) == QLatin1String("Tak") && difference == QLatin1String("0"))
        section(3)->setSuppress(true);
}

} // namespace zz
