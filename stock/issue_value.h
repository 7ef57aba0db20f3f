// The value an issue line carries: what the save writes for the quantity taken from
// one lot, and what re-pricing writes when that lot's price changes, so the two writers of
// the column never disagree.
#pragma once
#include "platform/vb/currency.h"
#include "stock/stock_quantity.h"

namespace stock {

// The quantity taken times the lot's price, both as
// decimals, exactly, rounded to the grosz halves to even (1 at 0.125 is 0.12, 1 at 1.015 is
// 1.02, 0.333 at 7.41 is 2.47): valueOf to 2 places.
vb::Currency wartoscPozycjiRozchodu(Quantity taken, vb::Currency price);

} // namespace stock
