// Applying the report style to a loaded report: printer, orientation, margins, the company
// header and logo, and the own style's lines, boxes and fonts, recognising report objects by
// their names.
#pragma once
#include <QString>
#include <QStringList>

#include "reports/engine/rap_styl.h"

namespace report {
class ReportDefinition;
class ReportObject;
} // namespace report

namespace zz {

// The footer text of every report ("BRV Zedezaz - " and the maker's web address).
QString rapFooterText();

// The packed font setting of `styl` that styles the field or text object named `name`: the
// first three characters compared exactly against "nag", "kol", "txt", "num", "dat", "sum",
// "uwa", "opi", "tyt", "pty" in that order, then the whole names rapFiltr and rapIdent; any
// other name takes ElePoleInne.
const QString& rapElementSetting(const RapStyl& styl, const QString& name);

// Applies one packed setting "bold,italic,underline,colour" to `object`: empty does nothing;
// otherwise the three font flags are always set and the colour unless it is 1.
void RapSetFont(report::ReportObject& object, const QString& setting);

// Moves every field and text named "nag..." to 120 twips. Failures are reported with
// ErrorShow("RapWithoutLogo").
void RapWithoutLogo(report::ReportDefinition& report);

// Applies the own style to every line, box, field and text of `report`. Failures are
// reported with ErrorShow("RapSetElement") and stop the walk.
void RapSetElement(report::ReportDefinition& report, const RapStyl& styl, bool withoutLogo);

// Restyles `report` before it runs (see ReportStyleInput); may set styl.LogoMiejsce to "Lewy"
// under the standard style. A failing step is reported with ErrorShow("RepSetStyle") and ends
// the routine.
void RepSetStyle(report::ReportDefinition& report, RapStyl& styl, const QStringList& headerLines,
                 const QString& filterText, const QString& description, const QString& paper,
                 const QString& identifier, bool withoutLogo);

// Installs RapStyleRead and RepSetStyle, on the shared style record, as the report run's
// style step.
void installReportStyle();

} // namespace zz
