// How the change checks read and compare quantities. Stored quantities are single precision
// and count as the decimal they print as (0.1, not 0.100000001); edited quantities are
// decimals; sums and differences are compared without the binary noise of doubles.
#pragma once
#include <QString>

#include "platform/vb/variant.h"

namespace stock::detail {

// A stored quantity (Null: 0) as the decimal it prints as.
double storedDecimal(const vb::Variant& value);

// a > b, for decimals carrying doubles' rounding noise (1.1 - 0.9 is not above 0.2).
bool decimalGreater(double a, double b);

// The quantity as a message shows it: the regional text of the Single (Polish "0,2").
QString quantityText(double quantity);

} // namespace stock::detail
