// The envelope's band: a page per contractor, the recipient's address written from the
// contractor list's fields read by name, and the postage mark read from the database
// parameter "SYGOPLATY". Each step of the band skips only itself when it fails.
#include "reports/catalogue/rap_kokon1.h"

#include <functional>

#include "app/database/base_connection.h"
#include "app/database/database_parameters.h"
#include "platform/report/table_report_builder.h"
#include "reports/catalogue/card_layout.h"

namespace zz {

namespace {

// The text of the data source's field `name`, trimmed; empty for Null.
QString envelopeField(const report::ReportDefinition& r, const QString& name)
{
    const vb::Variant v = r.fieldValue(name);
    return v.isNull() || v.isEmpty() ? QString() : v.toString().trimmed();
}

// Two fields on one line ("Ulica" "NrDomu", "Kod" "Miejscowosc"), either may be empty.
QString envelopePair(const report::ReportDefinition& r, const char* first, const char* second)
{
    return QStringList{envelopeField(r, QString::fromLatin1(first)), envelopeField(r, QString::fromLatin1(second))}
        .join(QLatin1Char(' '))
        .trimmed();
}

} // namespace

RapKOKON1::RapKOKON1()
{
    ReportComments = QStringLiteral("Wizytówka kontrahenta");
    PaperOrientation = 2;
    const double dlWidth = 8.66 * 1440, dlHeight = 4.33 * 1440;
    report::ReportSection& e = *section(3);
    e.add(QStringLiteral("Box1"), report::ObjectKind::Box, 0, 0, dlWidth, dlHeight);
    e.add(QStringLiteral("picLogo"), report::ObjectKind::Picture, 300, 300, 1500, 880);
    for (int i = 1; i <= 3; ++i)
        card::text(e, QStringLiteral("nagRap%1").arg(i), QString(), 1900, 300 + (i - 1) * 280, 5000, 260, 9, i == 1);
    report::ReportObject& address = card::text(e, QStringLiteral("adrAdres"), QString(), dlWidth / 3, dlHeight / 2,
                                               dlWidth * 2 / 3.4, 1600, 12);
    address.props().TextColor = 0;
    report::ReportObject& mark = card::text(e, QStringLiteral("txtOplata"), QString(), dlWidth - 3200, 300, 2900, 700, 8);
    mark.props().Align = report::TextAlign::Center;
    mark.props().TopLineStyle = mark.props().BottomLineStyle = mark.props().LeftLineStyle =
        mark.props().RightLineStyle = report::lineSingle;
    mark.setSuppress(true);
    // One envelope a page: the band is as tall as a landscape page less its margins.
    e.setHeight(pageSize().height() - TopMargin - BottomMargin - 20);
    e.Format = [this] { envelope(); };
}

double RapKOKON1::sectionWidth() const
{
    return pageSize().width() - LeftMargin - RightMargin;
}

void RapKOKON1::envelope()
{
    report::TableReportBuilder::logoStep(*this);
    try {
        const QString mark = BaseParRead(BaseDb(), QStringLiteral("SYGOPLATY"), QString());
        if (!mark.isEmpty()) {
            report::ReportObject& o = Object(QStringLiteral("txtOplata"));
            o.setSuppress(false);
            o.SetText(mark);
        }
    } catch (...) {
        // The postage mark is skipped when it cannot be read.
    }
    // The address lines are read by field name from whatever list printed the envelope; a
    // line whose fields the list lacks is left out, the others still print.
    QStringList lines;
    const std::function<QString()> parts[] = {
        [this] { return envelopeField(*this, QStringLiteral("swkon.Nazwa")); },
        [this] { return envelopePair(*this, "Ulica", "NrDomu"); },
        [this] { return envelopePair(*this, "Kod", "Miejscowosc"); },
    };
    for (const auto& part : parts) {
        try {
            const QString line = part();
            if (!line.isEmpty())
                lines << line;
        } catch (...) {
            // This line is skipped; the envelope keeps the others.
        }
    }
    try {
        Object(QStringLiteral("adrAdres")).SetText(lines.join(QLatin1Char('\n')));
    } catch (...) {
        // A layout without the address field prints the rest of the envelope.
    }
}

} // namespace zz
