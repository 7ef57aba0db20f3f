// The value of an issue line drawn from one lot.
#include "stock/issue_value.h"

#include "stock/stock_quantity.h"

namespace stock {

vb::Currency wartoscPozycjiRozchodu(Quantity taken, vb::Currency price)
{
    return valueOf(taken, price, 2);
}

} // namespace stock
