// Pieces of the designed (non-table) layouts: the company header of the house style, a
// caption with its field beside it, a plain text, and the page footer line. The card,
// envelope, label and picture list build their pages from them.
#pragma once
#include <QString>

#include "platform/report/report_definition.h"

namespace zz::card {

// Text object `name` with `value`.
report::ReportObject& text(report::ReportSection& s, const QString& name, const QString& value, double left, double top,
                           double width, double height = 280, double size = 9, bool bold = false);
// Field object `name` bound to column `position`.
report::ReportObject& field(report::ReportSection& s, const QString& name, int position, double left, double top,
                            double width, double height = 280, double size = 9);
// The caption "opi" + name and the field "txt" + name beside it (caption `captionWidth` wide).
void labelled(report::ReportSection& s, const QString& name, const QString& caption, int position, double left,
              double top, double width, double captionWidth = 1600);
// The house header in `s` (boxNaglowek, picLogo, nagRap1 ... 3, rapIdent, and the title
// tytRaport) for a printable width `width`; answers the height used.
double companyHeader(report::ReportSection& s, double width, const QString& title);
// The house page footer in `s`: rapPakiet and the page number numStrona.
void pageFooter(report::ReportSection& s, double width);

} // namespace zz::card
