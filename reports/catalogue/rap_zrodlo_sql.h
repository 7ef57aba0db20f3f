// The record source of every report template: the SQL text whose rows the template's report
// definition prints, the company header lines it shows and the filter line it prints. A
// warehouse document, a card-file list as the list window shows it, or a menu report's own
// query completed from the print dialog's parameter sheet.
#pragma once
#include <QString>
#include <QStringList>

namespace zz {

class RapPrintState;

// RapZrodloSQL: the SQL text of template `name` (designer name, compared exactly) as the
// dialog stands now: its group MasSzab, its caller parameters and the report parameter table.
// For a known template it first fills `headerLines` (RapHeaderRead of the current database),
// then builds the text and sets `description` as the template's family says (some families
// leave it as passed). An unknown template gives "" and touches neither. A card-file family
// reads the list window of its name through the card-file contract; a step that fails leaves
// the text as far as it was built. The one-row families (rapWIPRO1, rapKOKON1, rapWIKON1/2)
// restricted to the indicated row ("Z") give "" when the caller passed no row key.
QString RapZrodloSQL(const RapPrintState& dialog, const QString& name, QStringList& headerLines,
                     QString& description);

// The documents whose counterpart is a contractor, by the kinds the document kinds mark so:
// "mgdok.Inddok In ('PZ', 'WZ')". The other kinds keep a department's or a register's key in
// mgdok.Indkon, keys that start at 1 as the contractors' do, so whatever matches Indkon with
// a contractor (a join with swkon, a contractor's key) takes this condition with it.
QString contractorDocumentsCondition();

} // namespace zz
