// Quantity normalisation and rounding, on the VB number rules of platform/vb.
#include "stock/stock_quantity.h"

#include "platform/vb/numbers.h"

namespace stock {

double normalizeQuantity(double x)
{
    return vb::singleToDouble(vb::toSingle(x));
}

double issueQuantity(double x)
{
    return vb::Round(normalizeQuantity(x), 3);
}

float storedQuantity(double normalized)
{
    return vb::toSingle(normalized);
}

Quantity Quantity::ofSingle(float quantity)
{
    return fromThousandths(vb::scaledDecimal(double(quantity), 7, 3));
}

Quantity Quantity::ofDecimal(double quantity)
{
    return fromThousandths(vb::scaledDecimal(quantity, 15, 3));
}

Quantity Quantity::ofValue(const vb::Variant& value)
{
    if (value.type() == vb::VarType::Single)
        return ofSingle(value.get<float>());
    return ofDecimal(value.toDouble());
}

float Quantity::toSingle() const
{
    return vb::toSingle(toDouble());
}

QString Quantity::text() const
{
    return vb::singleToString(toSingle());
}

vb::Currency valueOf(Quantity quantity, vb::Currency price, int places)
{
    return vb::moneyProduct(quantity.thousandths(), price, places);
}

} // namespace stock
