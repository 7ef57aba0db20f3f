// What the computing reports share in their layouts: the printed forms of a quantity (a
// stock::Quantity, as every sum of the reports holds it) and of a value, text objects placed
// under a column of the details so that the figures of a footer or a group line up with it,
// the start of each layout, when the figures read for the last one are forgotten, and whether
// a row's figures are read for its product alone or for every product at once.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <QString>

#include "platform/report/report_definition.h"
#include "platform/vb/currency.h"
#include "stock/stock_quantity.h"

namespace zz {

// "General Number": no grouping, no trailing zeros (2,5; 12; 1,235; 123456,78).
QString quantityText(stock::Quantity quantity);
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
