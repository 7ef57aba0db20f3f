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

} // namespace stock
