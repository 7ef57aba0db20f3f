// The program's one table of printouts: twenty-three report groups, each with its parameter
// rows (in the order other parts read them by position) and its templates (designer name,
// paper code, description), and the side steps a group runs when the print dialog lists it.
#pragma once
#include <vector>
#include <QString>

#include "reports/engine/rap_par.h"

namespace zz {

class RapPrintState;

// One template of a group.
struct ReportTemplate {
    QString designerName;
    QString paper; // "A4" or "A4<->" (landscape)
    QString description;
};

// The group codes in the order RapGroupLoad compares them.
const QStringList& reportGroupCodes();

// The parameter rows of group `code` with their defaults taken from `dialog` (caller
// parameters) and the working context (register, period, today); none for an unknown code.
std::vector<RapPar> reportGroupRows(const QString& code, const RapPrintState& dialog);

// The templates of group `code` for `dialog` (DOKMG lists rapDOKMG5 only when ParRap8 is
// missing or "WZ"); none for an unknown code.
std::vector<ReportTemplate> reportGroupTemplates(const QString& code, const RapPrintState& dialog);

// Loads the dialog's group MasSzab (compared exactly): appends its rows to RapParList and,
// when it has rows, shows them (RapParShow); appends its templates; runs its side steps:
// DOKMG stores the export file name "rap" + UserId + "ExpPlik" (not for a user who may only
// read) and, for a kind whose counterpart is a contractor (PZ, WZ), names the document's
// contractor as the mail recipient; WIKON names the contractor of ParRap1. Each step stands
// alone: a failing one is skipped silently.
void RapGroupLoad(RapPrintState& dialog);

} // namespace zz
