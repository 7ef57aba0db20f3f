// The house style's geometry: header frame and logo at the top, columns fitted to the
// printable width, totals and footer line at the bottom.
#include "platform/report/table_report_builder.h"

#include <cmath>

namespace report {

namespace {

// Adds a text object with the given font size and weight, and returns it so callers can set
// alignment or more.
ReportObject& text(ReportSection& s, const QString& name, const QString& value, double left, double top, double width,
                   double height, double size = 8, bool bold = false)
{
    ReportObject& o = s.add(name, ObjectKind::Text, left, top, width, height);
    o.SetText(value);
    o.props().Font.Size = size;
    o.props().Font.bold = bold;
    return o;
}

TextAlign alignOf(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Number: return TextAlign::Right;
    case ColumnKind::Date: return TextAlign::Center;
    default: return TextAlign::Left;
    }
}

} // namespace

TableReportBuilder& TableReportBuilder::title(const QString& t)
{
    m_title = t;
    return *this;
}

TableReportBuilder& TableReportBuilder::landscape(bool on)
{
    // Only the orientation is stored here: 2 for landscape, 1 otherwise.
    m_report.PaperOrientation = on ? 2 : 1;
    return *this;
}

TableReportBuilder& TableReportBuilder::column(const TableColumn& c)
{
    m_columns.push_back(c);
    return *this;
}

// The prefix joins the column name to give the detail field's name. For example, a Number column
// named Kwota gives numKwota, next to the heading kolKwota and the total sumKwota.
QString TableReportBuilder::fieldPrefix(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Number: return QStringLiteral("num");
    case ColumnKind::Date: return QStringLiteral("dat");
    case ColumnKind::Remark: return QStringLiteral("uwa");
    default: return QStringLiteral("txt");
    }
}

void TableReportBuilder::logoStep(ReportDefinition& report)
{
    // The catch takes any exception from looking up picLogo or setting the picture, so the
    // header's format handler always returns normally.
    try {
        if (!report.Logo.isNull())
            report.Object(QStringLiteral("picLogo")).setFormattedPicture(report.Logo);
    } catch (...) {
        // The logo step skips what fails: a report never stops for its logo.
    }
}

void TableReportBuilder::build()
{
    m_report.LeftMargin = m_report.RightMargin = m_report.TopMargin = m_report.BottomMargin = margin;
    // The printable width in twips between the two equal side margins.
    const double width = m_report.pageSize().width() - 2 * margin;
    double total = 0;
    for (const TableColumn& c : m_columns)
        total += c.width;
    // Example: columns totalling 12000 twips on a 9000-twip printable width give shrink 0.75; a
    // set that fits keeps 1.
    const double shrink = total > width ? width / total : 1.0;
    // Columns squeezed to the page print in type squeezed with them (down to the half point),
    // so that a figure that fits its column as designed is not cut: a wide quantity, a sum.
    m_type = shrink < 1.0 ? std::floor(2 * columnType * shrink) / 2 : columnType;
    double left = 0;
    // m_left and m_width hold each column's scaled left edge and width, parallel to m_columns. The
    // header, detail and footer builders index them by column, so they must be filled before those
    // run.
    for (const TableColumn& c : m_columns) {
        m_left.push_back(left);
        m_width.push_back(c.width * shrink);
        left += c.width * shrink;
    }
    buildHeader(width);
    buildColumns(width);
    buildFooters(width);
}

void TableReportBuilder::buildHeader(double width)
{
    ReportSection& h = *m_report.section(2);
    ReportObject& box = h.add(QStringLiteral("boxNaglowek"), ObjectKind::Box, 0, 0, width, 1000);
    box.props().LineStyle = lineSingle;
    ReportObject& logo = h.add(QStringLiteral("picLogo"), ObjectKind::Picture, 60, 60, 1500, 880);
    logo.props().Suppress = false;
    for (int i = 1; i <= 3; ++i)
        text(h, QStringLiteral("nagRap%1").arg(i), QString(), 1700, 80 + (i - 1) * 280, width - 4200, 260, 9, i == 1);
    ReportObject& ident = text(h, QStringLiteral("rapIdent"), QString(), width - 2400, 80, 2300, 260, 8);
    ident.props().Align = TextAlign::Right;
    ReportObject& t = text(h, QStringLiteral("tytRaport"), m_title, 0, 1100, width, 360, 13, true);
    t.props().Align = TextAlign::Center;
    text(h, QStringLiteral("ptyRejestr"), QString(), 0, 1480, width / 2, 260, 9);
    ReportObject& date = text(h, QStringLiteral("tytData"), QString(), width / 2, 1480, width / 2, 260, 9);
    date.props().Align = TextAlign::Right;
    text(h, QStringLiteral("rapFiltr"), QString(), 0, 1760, width, 260, 8).props().Font.italic = true;
    // The headings come below the title, register/date and filter rows (tops 1100, 1480 and 1760).
    // The rule lies 300 twips below them, and the section ends 40 twips further, at 2420.
    const double headingsTop = 2080;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        // Each heading is inset 20 twips on both sides of its column, in the squeezed type, and
        // aligned like its column's data.
        ReportObject& k = text(h, QStringLiteral("kol") + m_columns[i].name, m_columns[i].caption, m_left[i] + 20,
                               headingsTop, m_width[i] - 40, 260, m_type, true);
        k.props().Align = alignOf(m_columns[i].kind);
    }
    h.add(QStringLiteral("linKolumny"), ObjectKind::Line, 0, headingsTop + 300, width, 0);
    h.setHeight(headingsTop + 340);
    // The handler keeps a pointer to m_report, a member of this builder, so it works only while
    // the builder is alive.
    h.Format = [report = &m_report] { logoStep(*report); };
}

void TableReportBuilder::buildColumns(double)
{
    ReportSection& d = *m_report.section(3);
    d.setHeight(rowHeight);
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const TableColumn& c = m_columns[i];
        // Detail fields use the same 20-twip inset and the same width as their headings, so values
        // line up under their captions.
        ReportObject& f = d.add(fieldPrefix(c.kind) + c.name, ObjectKind::Field, m_left[i] + 20, 0, m_width[i] - 40,
                                rowHeight);
        f.bindColumn(c.position, c.mask);
        f.props().Font.Size = m_type;
        f.props().Align = alignOf(c.kind);
    }
}

void TableReportBuilder::buildFooters(double width)
{
    ReportSection& r = *m_report.section(4);
    bool sums = false;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const TableColumn& c = m_columns[i];
        // Only columns marked sum get a total field, placed in their own column's slot at top 80.
        if (!c.sum)
            continue;
        sums = true;
        ReportObject& s = r.add(QStringLiteral("sum") + c.name, ObjectKind::Field, m_left[i] + 20, 80, m_width[i] - 40,
                                rowHeight);
        s.bindSum(c.position, c.mask);
        s.props().Font.Size = m_type;
        s.props().Font.bold = true;
        s.props().Align = TextAlign::Right;
    }
    // The rule, the Razem caption and the new height are added only when at least one column sums;
    // otherwise nothing is added to section 4.
    if (sums) {
        r.add(QStringLiteral("linRazem"), ObjectKind::Line, 0, 40, width, 0);
        text(r, QStringLiteral("opiRazem"), QStringLiteral("Razem:"), 20, 80, 1500, rowHeight, 8, true);
        r.setHeight(rowHeight + 120);
    }
    ReportSection& p = *m_report.section(5);
    p.setHeight(360);
    p.add(QStringLiteral("linStopka"), ObjectKind::Line, 0, 40, width, 0);
    text(p, QStringLiteral("rapPakiet"), QString(), 0, 80, width - 2000, 260, 7);
    // The page number takes the right 1900 twips, while the footer text ends 2000 twips from the
    // right edge, leaving a 100-twip gap between them.
    ReportObject& page = p.add(QStringLiteral("numStrona"), ObjectKind::Field, width - 1900, 80, 1900, 260);
    page.bindPageNumber();
    page.props().Font.Size = 7;
    page.props().Align = TextAlign::Right;
}

} // namespace report
