// The value of an issue line drawn from one lot.
#include "stock/issue_value.h"

#include "platform/vb/numbers.h"
#include "stock/stock_quantity.h"

namespace stock {

vb::Currency wartoscPozycjiRozchodu(float taken, vb::Currency price)
{
    // The quantity passes through its text as thousandths of a Single, so its binary tail
    // does not tip a half cent.
    const double quantity = normalizeQuantity(double(taken) * 1000.0) / 1000.0;
    return vb::Currency::fromDouble(vb::Round(quantity * price.toDouble(), 2));
}

} // namespace stock
