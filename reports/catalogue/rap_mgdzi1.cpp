// rapMGDZI1: a list report whose product footer (Section9) writes the quantity total as
// text, so that it keeps three decimals with grouped thousands.
#include "reports/catalogue/rap_mgdzi1.h"

#include "platform/vb/format.h"

namespace zz {

ListReportSpec RapMGDZI1::spec()
{
    using report::ColumnKind;
    ListReportSpec s;
    s.name = QStringLiteral("rapMGDZI1");
    s.title = QStringLiteral("Przychody i rozchody wewnętrzne");
    s.columns = {{QStringLiteral("Dokument"), QStringLiteral("Dok."), 1, ColumnKind::Text, 500},
                 {QStringLiteral("Numer"), QStringLiteral("Numer"), 2, ColumnKind::Text, 1300},
                 {QStringLiteral("Data"), QStringLiteral("Data"), 4, ColumnKind::Date, 1000, QStringLiteral("Short Date")},
                 {QStringLiteral("Symbol"), QStringLiteral("Symbol"), 8, ColumnKind::Text, 1400},
                 {QStringLiteral("Ilosc"), QStringLiteral("Ilość"), 10, ColumnKind::Number, 1200, quantityMask},
                 {QStringLiteral("Jm"), QStringLiteral("Jm"), 11, ColumnKind::Text, 500},
                 {QStringLiteral("Wartosc"), QStringLiteral("Wartość netto"), 13, ColumnKind::Number, 1500, moneyMask, true}};
    // Group 1: the department (indkon, named by Nazkon); group 2: the product (Indpro, Nazwa).
    s.groups = {{5, 6, true}, {7, 9, true}};
    return s;
}

RapMGDZI1::RapMGDZI1() : ListReport(spec())
{
    report::ReportSection& footer = *section(9);
    const report::ReportObject& row = *section(3)->object(QStringLiteral("numIlosc"));
    report::ReportObject& total = footer.add(QStringLiteral("sumIloscGrupa2"), report::ObjectKind::Field, row.Left(), 60,
                                             row.Width(), report::TableReportBuilder::rowHeight);
    total.bindSum(10);
    total.setSuppress(true); // only its value is used: the text below prints it
    report::ReportObject& text = footer.add(QStringLiteral("txtIloscGrupa2"), report::ObjectKind::Text, row.Left(), 60,
                                            row.Width(), report::TableReportBuilder::rowHeight);
    text.props().Font.Size = 8;
    text.props().Font.bold = true;
    text.props().Align = report::TextAlign::Right;
    footer.Format = [this] {
        const vb::Variant& v = section(9)->object(QStringLiteral("sumIloscGrupa2"))->Value();
        section(9)->object(QStringLiteral("txtIloscGrupa2"))->SetText(vb::formatText(v, QStringLiteral("#,###,##0.000")));
    };
}

} // namespace zz
