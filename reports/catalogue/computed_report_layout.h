// What the computing reports share in their layouts: the quantity as the reports hold it
// (single precision), its printed forms, text objects placed under a column of the details
// so that the figures of a footer or a group line up with it, the start of each layout,
// when the figures read for the last one are forgotten, and whether a row's figures are read
// for its product alone or for every product at once.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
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

// A report that lists at least this many rows reads the figures of every product in one pass
// over the register; one that lists fewer reads each product's own through the product index.
inline constexpr long ProductsReadTogether = 500;
// The product whose figures a row of `report` reads alone, or none: every product's at once.
std::optional<std::int32_t> figuresScope(const report::ReportDefinition& report, std::int32_t product);

} // namespace zz
