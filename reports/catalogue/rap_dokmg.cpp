// The warehouse document layouts: page header with the company, the document's heading and
// contractor in the first group's header, a row per line, and the totals, amount in words,
// footer and signatures in the first group's footer.
#include "reports/catalogue/rap_dokmg.h"

#include "platform/report/table_report_builder.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "reports/catalogue/list_report.h"

namespace zz {

namespace {

using report::ObjectKind;
using report::ReportObject;
using report::ReportSection;
using report::TextAlign;

// All four margins take this value, and the constructor's printable width is the page width less
// two of them, so every object below is placed from 0 to that width.
constexpr double margin = 567;
// The default height of texts and fields, and the step between the stacked rows of the number,
// date and buyer block and of the footer.
constexpr double RowHeight = 280;

// Adds a text object with a fixed value and returns it, so that a caller can chain setSuppress or
// change further properties, as the original and copy marks do.
ReportObject& text(ReportSection& s, const QString& name, const QString& value, double left, double top, double width,
                   double height = RowHeight, double size = 9, bool bold = false, TextAlign align = TextAlign::Left)
{
    ReportObject& o = s.add(name, ObjectKind::Text, left, top, width, height);
    o.SetText(value);
    o.props().Font.Size = size;
    o.props().Font.bold = bold;
    o.props().Align = align;
    return o;
}

// Adds a field bound to data column `position`, with font size 9; callers that print smaller
// change the size through the returned object, as the lines and the footer notes do.
ReportObject& field(ReportSection& s, const QString& name, int position, double left, double top, double width,
                    double height = RowHeight, const QString& mask = QString(), TextAlign align = TextAlign::Left)
{
    ReportObject& o = s.add(name, ObjectKind::Field, left, top, width, height);
    o.bindColumn(position, mask);
    o.props().Font.Size = 9;
    o.props().Align = align;
    return o;
}

} // namespace

// The column positions must be filled before any build step runs, because the headings, the lines
// and the net total all read m_left and m_width by column index.
RapDOKMG::RapDOKMG(int layout) : m_layout(layout)
{
    ReportComments = QStringLiteral("Faktura VAT");
    // Only layout 5 takes orientation 2, the landscape block layout; every other layout takes 1.
    PaperOrientation = layout == 5 ? 2 : 1;
    LeftMargin = RightMargin = TopMargin = BottomMargin = margin;
    const double width = pageSize().width() - 2 * margin;
    // The document is the first group; the further levels are the layout's empty bands.
    for (int k = 1; k <= 7; ++k)
        addGroup(4);
    // `fixed` sums every width, and the single zero-width column (Nazwa) takes the rest. For
    // example, in layout 1 with a printable width of 10000, fixed is 2000, Nazwa gets 8000, and
    // the lefts are 0, 450, 8450 and 9450.
    double left = 0, fixed = 0;
    const std::vector<Column> cols = columns();
    for (const Column& c : cols)
        fixed += c.width;
    for (const Column& c : cols) {
        const double w = c.width > 0 ? c.width : width - fixed;
        m_left.push_back(left);
        m_width.push_back(w);
        left += w;
    }
    buildPageHeader(width);
    buildDocumentHeader(width);
    buildLines(width);
    buildDocumentFooter(width);
    buildPageFooter(width);
}

// Builds the columns afresh on each call. The constructor, the headings, the lines and the footer
// each call it, and they rely on getting the same order every time, since index i matches
// m_left[i] and m_width[i].
std::vector<RapDOKMG::Column> RapDOKMG::columns() const
{
    // The prefix sets both the alignment (num is right-aligned) and the start of the line field's
    // name, so Ilosc prints as "numIlosc" in every layout.
    const QString txt = QStringLiteral("txt"), num = QStringLiteral("num");
    std::vector<Column> c{{QStringLiteral("Lp"), QStringLiteral("Lp."), txt, 17, 450, {}}};
    if (m_layout == 6)
        c.push_back({QStringLiteral("Symbol"), QStringLiteral("Symbol"), txt, 19, 1500, {}});
    // Width 0 marks the column that fills whatever width is left over.
    c.push_back({QStringLiteral("Nazwa"), QStringLiteral("Nazwa towaru"), txt, 21, 0, {}});
    c.push_back({QStringLiteral("Ilosc"), QStringLiteral("Ilość"), num, 23, 1000, {}});
    c.push_back({QStringLiteral("Jm"), QStringLiteral("Jm"), txt, 24, 550, {}});
    if (m_layout == 2) {
        c.push_back({QStringLiteral("Cena"), QStringLiteral("Cena netto"), num, 25, 1300, moneyMask});
        c.push_back({QStringLiteral("Vat"), QStringLiteral("St. VAT"), txt, 22, 700, {}});
    }
    if (m_layout == 3 || m_layout == 4)
        c.push_back({QStringLiteral("Cena"), QStringLiteral("Cena netto"), num, 25, 1300, moneyMask});
    if (m_layout == 5) {
        c.push_back({QStringLiteral("Cena"), QStringLiteral("Cena zakupu"), num, 25, 1400, moneyMask});
        c.push_back({QStringLiteral("CenaSprz"), QStringLiteral("Cena sprzedaży"), num, 34, 1400, moneyMask});
    }
    // Wartosc is appended last whenever it is present, in layouts 3 to 5; the document footer
    // finds it as the final column.
    if (m_layout >= 3 && m_layout <= 5)
        c.push_back({QStringLiteral("Wartosc"), QStringLiteral("Wartość netto"), num, 26, 1500, moneyMask});
    return c;
}

void RapDOKMG::buildPageHeader(double width)
{
    // The three company lines and the identifier are left empty here; the header's Format runs the
    // shared logo step each time the section prints.
    ReportSection& h = *section(2);
    h.add(QStringLiteral("boxNaglowek"), ObjectKind::Box, 0, 0, width, 1000);
    h.add(QStringLiteral("picLogo"), ObjectKind::Picture, 60, 60, 1500, 880);
    // The lines are stacked at tops 80, 360 and 640, and only the first is bold.
    for (int i = 1; i <= 3; ++i)
        text(h, QStringLiteral("nagRap%1").arg(i), QString(), 1700, 80 + (i - 1) * 280, width - 4200, 260, 9, i == 1);
    text(h, QStringLiteral("rapIdent"), QString(), width - 2400, 80, 2300, 260, 8, false, TextAlign::Right);
    h.setHeight(1100);
    h.Format = [this] { report::TableReportBuilder::logoStep(*this); };
}

void RapDOKMG::buildDocumentHeader(double width)
{
    ReportSection& h = *section(6);
    const double half = width / 2;
    // The original and copy marks and the duplicate title start hidden.
    text(h, QStringLiteral("rapOryginal"), QStringLiteral("ORYGINAŁ"), width - 3200, 0, 1600, 260, 9, true,
         TextAlign::Right)
        .setSuppress(true);
    text(h, QStringLiteral("rapKopia"), QStringLiteral("KOPIA"), width - 1500, 0, 1500, 260, 9, true, TextAlign::Right)
        .setSuppress(true);
    text(h, QStringLiteral("tytDokument"), QString(), 0, 300, width, 420, 14, true, TextAlign::Center);
    text(h, QStringLiteral("tytDuplikat"), QString(), 0, 740, width, 280, 9, true, TextAlign::Center).setSuppress(true);
    // Number and date, boxed in the block layouts.
    const double top = 1080;
    // Only the block layouts (4 and 5) draw the frames around the number and date and around the
    // buyer.
    if (block()) {
        h.add(QStringLiteral("boxDokument"), ObjectKind::Box, half + 100, top - 40, half - 100, 660);
        h.add(QStringLiteral("boxNabywca"), ObjectKind::Box, 0, top - 40, half - 100, 1200);
    }
    text(h, QStringLiteral("opiNumer"), QStringLiteral("Numer:"), half + 200, top, 1300, RowHeight, 9, true);
    field(h, QStringLiteral("txtSymDok2"), 3, half + 1500, top, 600);
    field(h, QStringLiteral("txtNumer"), 4, half + 2100, top, half - 2200);
    text(h, QStringLiteral("opiData"), QStringLiteral("Data:"), half + 200, top + RowHeight, 1300, RowHeight, 9, true);
    field(h, QStringLiteral("datData"), 5, half + 1500, top + RowHeight, half - 1600, RowHeight, QStringLiteral("Short Date"));
    text(h, QStringLiteral("opiPodstawa"), QStringLiteral("Podstawa:"), half + 200, top + 2 * RowHeight, 1300, RowHeight, 9, true);
    field(h, QStringLiteral("txtPodstawa"), 10, half + 1500, top + 2 * RowHeight, half - 1600);
    // The buyer's name takes two rows, so the address starts at top + 3 rows (1920).
    text(h, QStringLiteral("kolNabywca"), QStringLiteral("NABYWCA"), 100, top, half - 300, RowHeight, 9, true);
    field(h, QStringLiteral("txtNazkon"), 7, 100, top + RowHeight, half - 300, 2 * RowHeight);
    field(h, QStringLiteral("txtAdrkon"), 8, 100, top + 3 * RowHeight, half - 300);
    // Column headings of the lines.
    const double headings = top + 1260;
    h.add(QStringLiteral("linKolumnyGora"), ObjectKind::Line, 0, headings - 40, width, 0);
    const std::vector<Column> cols = columns();
    // Each heading is named "kol" plus the column name and sits 20 inside its column on each side.
    // Only layouts 3 to 5 have a "kolWartosc", and only layouts 2 to 5 have a "kolCena".
    for (std::size_t i = 0; i < cols.size(); ++i)
        text(h, QStringLiteral("kol") + cols[i].name, cols[i].caption, m_left[i] + 20, headings, m_width[i] - 40, 260, 8,
             true, cols[i].prefix == QLatin1String("num") ? TextAlign::Right : TextAlign::Left);
    h.add(QStringLiteral("linKolumny"), ObjectKind::Line, 0, headings + 300, width, 0);
    h.setHeight(headings + 340);
    // The column headings live in the document's header, so its captions are set as it is
    // formatted (a change made while another section formats holds for that section only).
    if (m_layout >= 2 && m_layout <= 5)
        h.Format = [this] {
            try {
                // Layout 2 passes an empty price caption, which customerCaptions skips; layouts 3
                // to 5 pass both objects.
                customerCaptions(*this, QStringLiteral("kolWartosc"), m_layout == 2 ? QString() : QStringLiteral("kolCena"));
            } catch (...) {
                // Captions are skipped when they fail.
            }
        };
}

void RapDOKMG::buildLines(double)
{
    ReportSection& d = *section(3);
    const std::vector<Column> cols = columns();
    for (std::size_t i = 0; i < cols.size(); ++i) {
        // One field per column, named from its prefix and name. The size-8 font here overrides the
        // helper's 9.
        ReportObject& f = field(d, cols[i].prefix + cols[i].name, cols[i].position, m_left[i] + 20, 0, m_width[i] - 40,
                                260, cols[i].mask,
                                cols[i].prefix == QLatin1String("num") ? TextAlign::Right : TextAlign::Left);
        f.props().Font.Size = 8;
    }
    d.setHeight(260);
    // The quantity prints rounded to three decimals without trailing zeros.
    d.Format = [this] {
        // Field 23 is the quantity column. Its text replaces the bound value on each line, so
        // 1.23456 prints as 1.235.
        const double q = fieldValue(23).toDouble();
        Object(QStringLiteral("numIlosc")).SetText(vb::formatNumber(vb::Round(q, 3), quantityMask));
    };
}

void RapDOKMG::buildDocumentFooter(double width)
{
    ReportSection& f = *section(7);
    f.add(QStringLiteral("linRazem"), ObjectKind::Line, 0, 40, width, 0);
    double top = 100;
    if (m_layout >= 3 && m_layout <= 5) {
        // The net total is placed under the last column, which is Wartosc in these layouts.
        const std::size_t value = columns().size() - 1;
        text(f, QStringLiteral("opiRazem"), QStringLiteral("Razem netto:"), m_left[value] - 2000, top, 1980, RowHeight, 9, true,
             TextAlign::Right);
        ReportObject& sum = f.add(QStringLiteral("sumWartosc"), ObjectKind::Field, m_left[value] + 20, top,
                                  m_width[value] - 40, RowHeight);
        // The total sums column 26, the same column the line values print from.
        sum.bindSum(26, moneyMask);
        sum.props().Font.Size = 9;
        sum.props().Font.bold = true;
        sum.props().Align = TextAlign::Right;
        top += RowHeight + 60;
    }
    // The amount in words is left empty here. In layouts 3 to 5 it starts at 440, below the total;
    // in the other layouts it starts at 100.
    text(f, QStringLiteral("txtSlownie"), QString(), 0, top, width, RowHeight, 9);
    top += RowHeight + 60;
    text(f, QStringLiteral("opiUwagi"), QStringLiteral("Uwagi:"), 0, top, 1000, RowHeight, 8, true);
    field(f, QStringLiteral("uwaUwagi"), 11, 1000, top, width - 1000, RowHeight).props().Font.Size = 8;
    top += RowHeight + 60;
    field(f, QStringLiteral("uwaStopka"), 33, 0, top, width, 3 * RowHeight).props().Font.Size = 7;
    // The footer text is three rows tall, followed by a 300 gap. In layouts 3 to 5 the signatures
    // start at 2260 and the section is 3160 tall.
    top += 3 * RowHeight + 300;
    const double third = width / 3;
    // The issuer's line spans the left third and the receiver's the right third; the middle third
    // stays empty.
    f.add(QStringLiteral("linWystawil"), ObjectKind::Line, 0, top + 2 * RowHeight, third, 0);
    f.add(QStringLiteral("linOdebral"), ObjectKind::Line, 2 * third, top + 2 * RowHeight, third, 0);
    text(f, QStringLiteral("rapWystawil"), QString(), 0, top + RowHeight, third, RowHeight, 9, false, TextAlign::Center);
    text(f, QStringLiteral("opiWystawil"), QStringLiteral("Wystawił"), 0, top + 2 * RowHeight + 20, third, RowHeight, 7, false,
         TextAlign::Center);
    text(f, QStringLiteral("opiOdebral"), QStringLiteral("Odebrał"), 2 * third, top + 2 * RowHeight + 20, third, RowHeight, 7, false,
         TextAlign::Center);
    f.setHeight(top + 3 * RowHeight + 60);
}

void RapDOKMG::buildPageFooter(double width)
{
    ReportSection& p = *section(5);
    p.setHeight(360);
    p.add(QStringLiteral("linStopka"), ObjectKind::Line, 0, 40, width, 0);
    text(p, QStringLiteral("rapPakiet"), QString(), 0, 80, width - 2000, 260, 7);
    // Page number field, right-aligned against the printable width.
    ReportObject& page = p.add(QStringLiteral("numStrona"), ObjectKind::Field, width - 1900, 80, 1900, 260);
    page.bindPageNumber();
    page.props().Font.Size = 7;
    page.props().Align = TextAlign::Right;
}

} // namespace zz
