// What the computing reports share in their layouts: the quantity as the reports hold it
// (single precision), its printed forms, text objects placed under a column of the details
// so that the figures of a footer or a group line up with it, and the start of each layout,
// when the figures read for the last one are forgotten.
#pragma once
#include <functional>
#include <QString>

#include "platform/report/report_definition.h"
#include "platform/vb/currency.h"

namespace zz {

// A quantity as single precision, as the stock figures are held.
double asSingle(double quantity);
// The quantity rounded to three decimals (ties to even).
double round3(double quantity);
// "General Number": no grouping, no trailing zeros (2,5; 12; 1,235).
QString quantityText(double quantity);
// "#,###,##0.00".
QString moneyText(vb::Currency value);

// Adds a bold, right-aligned text object `name` to `section`, under the details field
// `column` (same left and width), at `top`.
report::ReportObject& addTextUnder(report::ReportDefinition& report, report::ReportSection& section,
                                   const QString& name, const QString& column, double top);

// Runs `forget` as each layout of `report` starts (before the report header's own format
// step, which every layout runs first).
void forgetAtLayoutStart(report::ReportDefinition& report, std::function<void()> forget);

} // namespace zz
