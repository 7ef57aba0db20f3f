// The texts of a template, set on its report definition after the style and before it is
// shown, printed or exported: the heading, marks, amount in words, issuer and captions of a
// warehouse document; the register, date and filter lines of the list reports; the sums of
// the accounting note; the sections of the contractor card; the whole placing of the
// envelope. And the three readers they use: a document's footer text, its issuer, and the
// accounting note's balances.
#pragma once
#include <QString>

#include "platform/report/report_definition.h"
#include "platform/vb/currency.h"
#include "platform/vb/variant.h"

namespace zz {

class RapPrintState;

// Sets the texts of template `templateName` on `report`, reading the dialog's group and
// caller parameters and the parameter table. `option` is "Podglad", "Drukuj" or "Export".
// `repeat` is the run's repeat flag: with the marks "ory+kop" a print without it shows the
// original mark and sets it, a print with it shows the copy mark and clears it. A missing
// object, a parameter the group lacks or a failing read skips that step.
void RapUstawTeksty(const RapPrintState& dialog, report::ReportDefinition& report, const QString& templateName,
                    const QString& option, bool& repeat);

// The text of footer `key` of the footer dictionary (swsdm), or an empty text.
QString OdczytTrescSDM(std::int32_t key);
// The first name and surname of the user who issued the document (register, kind, number),
// or an empty text when the document or the user is not found.
QString OdczytWystawil(std::int32_t reg, const QString& kind, const QString& number);

// The accounting note's balances of register `reg` for `period` ("month.year"): the opening
// balance (the opening-balance sheet and, with a month, the documents before that month),
// the receipts and issues (of that month, or of all periods without one) and the closing
// balance. A sum over no rows leaves its amount as it was; a failing query is skipped.
void RapSumyNoty(const vb::Variant& reg, const vb::Variant& period, vb::Currency& opening, vb::Currency& receipts,
                 vb::Currency& issues, vb::Currency& closing);

} // namespace zz
