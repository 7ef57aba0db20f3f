// Quantities as decimals of three places, on the VB number rules of platform/vb.
#include "stock/stock_quantity.h"

#include "platform/vb/numbers.h"

namespace stock {

Quantity Quantity::ofDecimal(double quantity)
{
    return fromThousandths(vb::quantityThousandths(quantity));
}

Quantity Quantity::ofValue(const vb::Variant& value)
{
    return ofDecimal(value.toDouble());
}

QString Quantity::text() const
{
    return vb::doubleToString(toDouble());
}

vb::Currency valueOf(Quantity quantity, vb::Currency price, int places)
{
    return vb::moneyProduct(quantity.thousandths(), price, places);
}

} // namespace stock
