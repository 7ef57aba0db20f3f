// Quantities of the change checks.
#include "stock/check_quantities.h"

#include "platform/vb/functions.h"
#include "platform/vb/numbers.h"
#include "stock/stock_quantity.h"

namespace stock::detail {

double storedDecimal(const vb::Variant& value)
{
    return normalizeQuantity(vb::Nz(value).toDouble());
}

bool decimalGreater(double a, double b)
{
    // Quantities carry at most 7 significant digits; nine decimals keep every one of them
    // and drop what the double arithmetic added.
    return vb::Round(a - b, 9) > 0;
}

QString quantityText(double quantity)
{
    return vb::singleToString(vb::toSingle(normalizeQuantity(quantity)));
}

} // namespace stock::detail
