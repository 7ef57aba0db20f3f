// The sum queries of the reports that compute stock figures while they print: a product's
// opening balance, its movements up to or before a date or within a period, its lines on a
// stocktaking sheet, and the register's totals. The register, the product, the dates and the
// sheet enter the SQL as bound parameters. Each function opens its query on `db`, reads the
// first row (a sum over no rows reads 0) and closes it; a failing query raises its error.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/dao/database.h"
#include "platform/vb/currency.h"
#include "platform/vb/variant.h"

namespace zz {

// A quantity and a value.
struct StockFigure {
    double quantity = 0;
    vb::Currency value;
};

// The product's lines on the register's opening-balance sheet ('BO').
StockFigure openingSheet(dao::Database& db, std::int32_t reg, std::int32_t product);
// The product's signed movements dated up to `date` inclusive (`inclusive`) or strictly
// before it.
StockFigure movementsTo(dao::Database& db, std::int32_t reg, std::int32_t product, vb::Date date, bool inclusive);

// Receipts and issues of a product in a period, both unsigned.
struct PeriodMovements {
    StockFigure receipts, issues;
};
// The product's lines from `from` and up to `to` inclusive (either may be absent: open).
PeriodMovements periodMovements(dao::Database& db, std::int32_t reg, std::int32_t product,
                                const std::optional<vb::Date>& from, const std::optional<vb::Date>& to);

// The product's lines on a stocktaking sheet, and how many there are.
struct SheetFigure {
    StockFigure figure;
    long lines = 0;
};
SheetFigure sheetLines(dao::Database& db, std::int32_t reg, const QString& kind, const QString& number,
                       std::int32_t product);

// The register's net value on `date` (lines rounded to two decimals, the date included).
vb::Currency registerNetValue(dao::Database& db, std::int32_t reg, vb::Date date);
// The register's gross value on `date`: each line's value with its product's VAT rate,
// rounded to whole hundredths.
vb::Currency registerGrossValue(dao::Database& db, std::int32_t reg, vb::Date date);

// The register's totals of a period: the opening value (the sheet and, with a start date,
// the movements before it), the receipts and the issues, lines rounded to two decimals.
struct PeriodTotals {
    vb::Currency opening, receipts, issues;
};
PeriodTotals registerPeriodTotals(dao::Database& db, std::int32_t reg, const std::optional<vb::Date>& from,
                                  const std::optional<vb::Date>& to);

} // namespace zz
