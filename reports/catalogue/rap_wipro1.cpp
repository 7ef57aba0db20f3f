// The shelf label's band: two labels across the page, each in its frame.
#include "reports/catalogue/rap_wipro1.h"

#include "platform/report/table_report_builder.h"
#include "reports/catalogue/card_layout.h"
#include "reports/catalogue/list_report.h"

namespace zz {

RapWIPRO1::RapWIPRO1()
{
    ReportComments = QStringLiteral("Wywieszka produktu");
    LeftMargin = RightMargin = TopMargin = BottomMargin = report::TableReportBuilder::margin;
    const double width = pageSize().width() - LeftMargin - RightMargin;
    // Two labels across: each is half the printable width less 120.
    setDetailColumns(2);
    report::ReportSection& page = *section(2);
    page.setHeight(card::companyHeader(page, width, QStringLiteral("Wywieszka produktu")));
    page.Format = [this] { report::TableReportBuilder::logoStep(*this); };

    const double w = width / 2 - 120;
    report::ReportSection& label = *section(3);
    // The frame is 2600 high inside a 2760 band, leaving 160 between label rows.
    label.add(QStringLiteral("boxWywieszka"), report::ObjectKind::Box, 0, 0, w, 2600);
    card::field(label, QStringLiteral("txtNazwa"), 7, 120, 100, w - 240, 620, 12).props().Font.bold = true;
    card::field(label, QStringLiteral("txtSymbol"), 5, 120, 760, w - 240, 280, 9);
    // The price box runs from 120 to w - 1080. "zł /" starts 20 further on at w - 1060 and ends at
    // w - 580, where the unit from field 8 begins.
    report::ReportObject& price = card::field(label, QStringLiteral("numCenaBrutto"), 12, 120, 1100, w - 1200, 720, 24);
    price.props().mask = moneyMask;
    price.props().Font.bold = true;
    price.props().Align = report::TextAlign::Right;
    card::text(label, QStringLiteral("opiZl"), QStringLiteral("zł /"), w - 1060, 1400, 480, 300, 10);
    card::field(label, QStringLiteral("txtJm"), 8, w - 580, 1400, 460, 300, 10);
    card::text(label, QStringLiteral("opiCenaNetto"), QStringLiteral("Cena netto:"), 120, 2000, 1400, 260, 8);
    // Net price, VAT (field 11) and the number from field 6 fill the label's lower lines in
    // smaller type.
    report::ReportObject& net = card::field(label, QStringLiteral("numCenaNetto"), 10, 1520, 2000, 1300, 260, 8);
    net.props().mask = moneyMask;
    card::text(label, QStringLiteral("opiVat"), QStringLiteral("VAT:"), 2900, 2000, 600, 260, 8);
    card::field(label, QStringLiteral("txtVat"), 11, 3500, 2000, 800, 260, 8);
    card::field(label, QStringLiteral("txtNumkat"), 6, 120, 2280, w - 240, 260, 7);
    label.setHeight(2760);
    card::pageFooter(*section(5), width);
}

} // namespace zz
