// The value of an issue line drawn from one lot.
#include "stock/issue_value.h"

#include "stock/stock_quantity.h"

namespace stock {

vb::Currency wartoscPozycjiRozchodu(float taken, vb::Currency price)
{
    return valueOf(Quantity::ofSingle(taken), price, 2);
}

} // namespace stock
