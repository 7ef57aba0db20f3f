// How the engine and the change checks read quantities out of the database: each stored
// quantity as the three-place decimal it stands for (stock::Quantity; an earlier version's
// Single 0.100000001 as 0,1), and sums added line by line as such decimals, so that issues
// summing exactly to a receipt compare equal to it.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/variant.h"
#include "stock/stock_quantity.h"

namespace stock::detail {

// A stored quantity (Null: 0) at its three places.
Quantity storedDecimal(const vb::Variant& value);

// The sum of the first column of every row of `sql` (Null rows count 0), each row's quantity
// taken at its three places before it is added.
Quantity quantitySum(dao::Database& db, const QString& sql, const dao::Parameters& parameters);

} // namespace stock::detail
