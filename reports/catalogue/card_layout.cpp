// The designed layouts' common pieces, in the house style's fonts and sizes.
#include "reports/catalogue/card_layout.h"

namespace zz::card {

using report::ObjectKind;
using report::ReportObject;
using report::ReportSection;

ReportObject& text(ReportSection& s, const QString& name, const QString& value, double left, double top, double width,
                   double height, double size, bool bold)
{
    // The object is placed at the given position and size; the reference returned lets callers
    // adjust further properties, as `labelled` and `companyHeader` do.
    ReportObject& o = s.add(name, ObjectKind::Text, left, top, width, height);
    o.SetText(value);
    o.props().Font.Size = size;
    o.props().Font.bold = bold;
    return o;
}

ReportObject& field(ReportSection& s, const QString& name, int position, double left, double top, double width,
                    double height, double size)
{
    ReportObject& o = s.add(name, ObjectKind::Field, left, top, width, height);
    // Bound to a result column by position instead of holding literal text.
    o.bindColumn(position);
    o.props().Font.Size = size;
    return o;
}

void labelled(ReportSection& s, const QString& name, const QString& caption, int position, double left, double top,
              double width, double captionWidth)
{
    // An italic 8-point caption fills `captionWidth`, and the field takes the rest, e.g. width
    // 3000 and `captionWidth` 1000 put the field at left+1000 with width 2000.
    text(s, QStringLiteral("opi") + name, caption, left, top, captionWidth, 280, 8, false).props().Font.italic = true;
    field(s, QStringLiteral("txt") + name, position, left + captionWidth, top, width - captionWidth);
}

double companyHeader(ReportSection& s, double width, const QString& title)
{
    s.add(QStringLiteral("boxNaglowek"), ObjectKind::Box, 0, 0, width, 1000);
    s.add(QStringLiteral("picLogo"), ObjectKind::Picture, 60, 60, 1500, 880);
    // Three lines stacked 280 apart at tops 80, 360 and 640, only the first bold. They run from
    // 1700, just past the logo ending at 1560, to width-2500, short of `rapIdent` at width-2400.
    for (int i = 1; i <= 3; ++i)
        text(s, QStringLiteral("nagRap%1").arg(i), QString(), 1700, 80 + (i - 1) * 280, width - 4200, 260, 9, i == 1);
    text(s, QStringLiteral("rapIdent"), QString(), width - 2400, 80, 2300, 260, 8).props().Align = report::TextAlign::Right;
    ReportObject& t = text(s, QStringLiteral("tytRaport"), title, 0, 1100, width, 360, 13, true);
    t.props().Align = report::TextAlign::Center;
    text(s, QStringLiteral("rapFiltr"), QString(), 0, 1480, width, 260, 8).props().Font.italic = true;
    // The filter line ends at 1480+260 = 1740, so 1800 is the height the header occupies.
    return 1800;
}

void pageFooter(ReportSection& s, double width)
{
    // Fixed at 360: the line sits at 40 and the texts at 80 with height 260, so they end at 340.
    s.setHeight(360);
    s.add(QStringLiteral("linStopka"), ObjectKind::Line, 0, 40, width, 0);
    text(s, QStringLiteral("rapPakiet"), QString(), 0, 80, width - 2000, 260, 7);
    // The right-aligned page number takes the last 1900 units, leaving a 100-unit gap after
    // `rapPakiet`, which ends at width-2000.
    ReportObject& page = s.add(QStringLiteral("numStrona"), ObjectKind::Field, width - 1900, 80, 1900, 260);
    page.bindPageNumber();
    page.props().Font.Size = 7;
    page.props().Align = report::TextAlign::Right;
}

} // namespace zz::card
