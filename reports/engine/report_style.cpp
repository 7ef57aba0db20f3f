// The report style applied to a report definition.
#include "reports/engine/report_style.h"

#include <optional>

#include <QImage>

#include "app/database/base_connection.h"
#include "app/database/logo_file.h"
#include "app/shell/error_show.h"
#include "app/shell/program_info.h"
#include "app/shell/registry_routines.h"
#include "platform/report/application_printer.h"
#include "platform/report/report_definition.h"
#include "platform/report/report_object.h"
#include "platform/report/report_section.h"
#include "reports/engine/packed_font.h"
#include "reports/engine/report_margins.h"
#include "reports/engine/report_style_step.h"

namespace zz {

namespace {

// Left position in twips that header texts take when the logo does not hold the left side of the
// header.
constexpr double HeaderLeftWithoutLogo = 120;
// Gap in twips between a right-placed logo's right edge and the right end of the footer line.
constexpr double LogoInsideFooter = 115;
// Appended to the footer text by rapFooterText.
const QString MakerAddress = QStringLiteral("www.zedezaz.pl");

// True only for field and text objects; lines, boxes and pictures never take fonts or header
// moves.
bool isTextOrField(const report::ReportObject& o)
{
    return o.Kind() == report::ObjectKind::Field || o.Kind() == report::ObjectKind::Text;
}

// The "nag" prefix is compared case-sensitively, so "nagInny" counts as header text but "Nag1"
// does not.
bool isHeaderText(const report::ReportObject& o)
{
    return isTextOrField(o) && o.Name().startsWith(QLatin1String("nag"), Qt::CaseSensitive);
}

// Sections and objects are counted from 1; a null section is skipped rather than dereferenced, and
// its objects are not visited.
template <typename Visit>
void forEachObject(report::ReportDefinition& report, Visit visit)
{
    for (int s = 1; s <= report.sectionCount(); ++s) {
        report::ReportSection* section = report.sectionItem(s);
        for (int i = 1; section && i <= section->Count(); ++i)
            visit(*section->Item(i));
    }
}

} // namespace

QString rapFooterText()
{
    // With the program title "Zedezaz" the text starts "BRV Zedezaz - ", as the style test checks.
    return QStringLiteral("BRV ") + programTitle() + QStringLiteral(" - ") + MakerAddress;
}

// Because the three-character prefix is tried before the whole names, "nagkolumna" takes
// EleNaglowek. The whole names are compared case-sensitively, so "rapfiltr" falls to ElePoleInne.
// The result refers to a member of `styl` and is valid only while `styl` lives.
const QString& rapElementSetting(const RapStyl& styl, const QString& name)
{
    static const struct {
        const char* prefix;
        QString RapStyl::*setting;
    } prefixes[] = {
        {"nag", &RapStyl::EleNaglowek}, {"kol", &RapStyl::EleNagKolum}, {"txt", &RapStyl::ElePoleText},
        {"num", &RapStyl::ElePoleNume}, {"dat", &RapStyl::ElePoleData}, {"sum", &RapStyl::ElePoleSuma},
        {"uwa", &RapStyl::ElePoleUwag}, {"opi", &RapStyl::ElePoleOpis}, {"tyt", &RapStyl::EleTytulRap},
        {"pty", &RapStyl::ElePodtytul},
    };
    // For a name shorter than three characters left(3) is the whole name, so "" or "ab" matches no
    // prefix and ends with ElePoleInne.
    const QString head = name.left(3);
    for (const auto& p : prefixes)
        if (head == QLatin1String(p.prefix))
            return styl.*(p.setting);
    if (name == QLatin1String("rapFiltr"))
        return styl.EleFiltrRap;
    if (name == QLatin1String("rapIdent"))
        return styl.EleIdentRap;
    return styl.ElePoleInne;
}

void RapSetFont(report::ReportObject& object, const QString& setting)
{
    // A setting that parsePackedFont cannot use, such as the empty string, leaves the object
    // exactly as designed.
    const std::optional<PackedFont> font = parsePackedFont(setting);
    if (!font)
        return;
    // Only the value RapKeepColour leaves the design colour; 0 is a real colour and turns the text
    // black.
    if (font->colour != RapKeepColour)
        object.props().TextColor = font->colour;
    // The flags are always written, so "0,0,0,1" clears bold and italic that the design had set.
    object.props().Font.bold = font->bold;
    object.props().Font.italic = font->italic;
    object.props().Font.underline = font->underline;
}

void RapWithoutLogo(report::ReportDefinition& report)
{
    // A failure anywhere in the walk is caught here and reported under "RapWithoutLogo" instead of
    // reaching RepSetStyle's own handler.
    try {
        forEachObject(report, [](report::ReportObject& o) {
            if (isHeaderText(o))
                o.setLeft(HeaderLeftWithoutLogo);
        });
    } catch (...) {
        ErrorShow(QStringLiteral("RapWithoutLogo"));
    }
}

void RapSetElement(report::ReportDefinition& report, const RapStyl& styl, bool withoutLogo)
{
    try {
        // The header texts move left whenever the left side is free of the logo: logo on the
        // right, no logo place, or no logo at all.
        const bool headerMoves = styl.LogoMiejsce == QLatin1String("Prawy") || styl.LogoMiejsce.isEmpty() || withoutLogo;
        forEachObject(report, [&](report::ReportObject& o) {
            auto& p = o.props();
            switch (o.Kind()) {
            case report::ObjectKind::Line:
            case report::ObjectKind::Box:
                // Only the box named boxNaglowek takes the frame settings; every other line or box
                // takes the general line settings.
                if (o.Name() == QLatin1String("boxNaglowek")) {
                    p.LineStyle = styl.RamStyl;
                    p.HasDropShadow = styl.RamCien != 0;
                    if (styl.RamKolLini != RapKeepColour)
                        p.LineColor = styl.RamKolLini;
                    // The thickness applies only to a single line, so RamStyl 3 with RamGrub 40
                    // leaves LineThickness as it was.
                    if (p.LineStyle == report::lineSingle)
                        p.LineThickness = styl.RamGrub;
                    if (styl.RamKolTla != RapKeepColour)
                        p.FillColor = styl.RamKolTla;
                } else {
                    if (styl.LinieKolor != RapKeepColour)
                        p.LineColor = styl.LinieKolor;
                    // A LinieStyl of 0 or less does not set a style; it hides the line or box
                    // instead.
                    if (styl.LinieStyl > 0)
                        p.LineStyle = styl.LinieStyl;
                    else
                        p.Suppress = true;
                }
                break;
            case report::ObjectKind::Field:
            case report::ObjectKind::Text: {
                RapSetFont(o, rapElementSetting(styl, o.Name()));
                if (headerMoves && isHeaderText(o))
                    o.setLeft(HeaderLeftWithoutLogo);
                if (styl.LinieKolor != RapKeepColour)
                    p.BorderColor = styl.LinieKolor;
                // Only borders already present take LinieStyl, so absent borders stay absent and
                // LinieStyl 0 removes the existing ones.
                for (int* border : {&p.BottomLineStyle, &p.TopLineStyle, &p.LeftLineStyle, &p.RightLineStyle})
                    if (*border != report::lineNone)
                        *border = styl.LinieStyl;
                break;
            }
            default:
                break;
            }
        });
    } catch (...) {
        ErrorShow(QStringLiteral("RapSetElement"));
    }
}

void RepSetStyle(report::ReportDefinition& report, RapStyl& styl, const QStringList& headerLines,
                 const QString& filterText, const QString& description, const QString& paper,
                 const QString& identifier, bool withoutLogo)
{
    // The steps run in a fixed order; an exception at any of them skips every later step,
    // including ReportComments, the filter and the identifier.
    try {
        // Without an installed printer the report stays on the application printer and
        // keeps the margins of its definition.
        const std::optional<report::PrinterInfo> printer = report::currentPrinter();
        if (printer)
            report.SelectPrinter(printer->driverName, printer->deviceName, printer->port);

        // A paper code containing "<->" marks landscape (2); any other code means portrait (1).
        report.PaperOrientation = paper.contains(QLatin1String("<->")) ? 2 : 1;

        if (printer) {
            // These defaults stand when nothing is stored; standard 1 means the stored margins are
            // not applied.
            qint16 standard = 1, top = 15, bottom = 15, left = 20;
            RegPrintKeyRead(printer->deviceName, paper, standard, top, bottom, left);
            // Stored margins serve only when the left one leaves the right one 0 or more and
            // the top and bottom leave room on the page.
            if (standard == 0 && marginsUsable(top, bottom, left, report.pageSize().height())) {
                // Left and right always add up to MarginWidthMm: left 20 mm gives 1134 twips and
                // right 5 mm gives 283.5.
                report.LeftMargin = left * TwipsPerMm;
                report.RightMargin = (MarginWidthMm - left) * TwipsPerMm;
                report.TopMargin = top * TwipsPerMm;
                report.BottomMargin = bottom * TwipsPerMm;
            }
        }

        // The envelope has no footer line by design: a definition without it keeps printing
        // its header and logo instead of ending the styling with an error on every print.
        report::ReportObject* footer = report.object(QStringLiteral("rapPakiet"));
        if (footer)
            footer->SetText(rapFooterText());

        // headerLines.value gives an empty string past the end, so a shorter list clears the
        // remaining lines. Object fails on a missing name, which the catch reports as
        // "RepSetStyle"; object below returns null instead.
        for (int i = 0; i < 3; ++i)
            report.Object(QStringLiteral("nagRap%1").arg(i + 1)).SetText(headerLines.value(i));

        // Without company header lines neither the header nor the logo is printed. Only their
        // objects are hidden: the page header also holds the report's title, its filter line
        // and the column headings, which must still print.
        const bool noHeader = headerLines.join(QString()).isEmpty();
        if (noHeader) {
            for (const QString& name : {QStringLiteral("nagRap1"), QStringLiteral("nagRap2"), QStringLiteral("nagRap3"),
                                        QStringLiteral("boxNaglowek")})
                if (report::ReportObject* o = report.object(name))
                    o->setSuppress(true);
        }

        // Only "0" selects the own style. Any other value keeps the design and sets LogoMiejsce to
        // "Lewy" in the caller's record, so the logo is not hidden for an empty place.
        if (styl.Standard == QLatin1String("0")) {
            RapSetElement(report, styl, withoutLogo);
        } else {
            styl.LogoMiejsce = QStringLiteral("Lewy");
            if (withoutLogo)
                RapWithoutLogo(report);
        }

        report::ReportObject& logo = report.Object(QStringLiteral("picLogo"));
        // The logo is hidden when the header is hidden, when there is no logo place, or when the
        // report is made without it.
        if (noHeader || styl.LogoMiejsce.isEmpty() || withoutLogo) {
            logo.setSuppress(true);
        } else {
            QString path;
            LogoRead(BaseDb(), path);
            report.Logo = path.isEmpty() ? QImage() : QImage(path);
            // No stored logo path: the header texts move left and the logo is hidden, but its
            // frame properties below are still set.
            if (path.isEmpty()) {
                RapWithoutLogo(report);
                logo.setSuppress(true);
            }
            auto& p = logo.props();
            if (styl.LogoKolRamki != RapKeepColour)
                p.BorderColor = styl.LogoKolRamki;
            p.HasDropShadow = styl.LogoCien != 0;
            // All four borders take LogoRamka, replacing whatever borders the design gave the
            // picture.
            p.BottomLineStyle = p.TopLineStyle = p.LeftLineStyle = p.RightLineStyle = styl.LogoRamka;
            // The logo's right edge is placed 115 twips inside the footer's right end: 500 + 10000
            // − 1500 − 115 = 8885. Without a footer line the logo keeps its design position.
            if (styl.LogoMiejsce == QLatin1String("Prawy") && footer)
                logo.setLeft(footer->Left() + footer->Width() - logo.Width() - LogoInsideFooter);
        }

        report.ReportComments = description;
        // An empty filter text or identifier leaves the design's own text, such as "PROJ" in the
        // test sample.
        if (!filterText.isEmpty())
            report.Object(QStringLiteral("rapFiltr")).SetText(filterText);
        if (!identifier.isEmpty())
            report.Object(QStringLiteral("rapIdent")).SetText(identifier);
    } catch (...) {
        ErrorShow(QStringLiteral("RepSetStyle"));
    }
}

void installReportStyle()
{
    // Both callbacks work on the shared rapStyl record; the first reads it, the second restyles
    // each report with it.
    setReportStyleStep({[] {
                            // The record is read again when the current database changed,
                            // so that no database prints with another one's style.
                            static QString readFrom;
                            const QString current = BaseDb().Name();
                            // An empty Standard marks a record not yet read. The static readFrom
                            // lasts for the process, so the record is read once per database name.
                            if (rapStyl().Standard.isEmpty() || readFrom != current) {
                                RapStyleRead(rapStyl());
                                readFrom = current;
                            }
                        },
                        [](report::ReportDefinition& report, const ReportStyleInput& in) {
                            RepSetStyle(report, rapStyl(), in.headerLines, in.filterText, in.description,
                                        in.paper, in.identifier, in.withoutLogo);
                        }});
}

} // namespace zz
