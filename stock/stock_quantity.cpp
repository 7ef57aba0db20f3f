// Quantities as decimals of three places, on the VB number rules of platform/vb.
#include "stock/stock_quantity.h"

#include <cmath>

#include "platform/vb/numbers.h"

namespace stock {

namespace {

// From 2^19 on a Single's spacing (1/16) lets a three-place decimal written now, such as
// 524 288,125, be the very Single an earlier version stored for another (524 288,1); below
// it, a stored value that is a Single holding the Single of its own 7-digit decimal was
// either written for that decimal or is that decimal exactly.
constexpr double SingleReadLimit = 524288.0;

// The decimal an earlier version wrote `x` (a Single's value) for, when x is one.
bool readAsSingle(double x, std::int64_t& thousandths)
{
    if (!(std::fabs(x) < SingleReadLimit))
        return false;
    const float single = float(x);
    if (double(single) != x)
        return false;
    thousandths = vb::scaledDecimal(x, 7, 3);
    return float(double(thousandths) / 1000.0) == single;
}

} // namespace

Quantity Quantity::ofDecimal(double quantity)
{
    // A whole number of thousandths within a double's exact range needs no decimal text: its
    // 15 digits and its 7 (when it is a Single below the limit) both give that number.
    const double scaled = quantity * 1000.0;
    if (std::fabs(scaled) < 1e15 && scaled == std::nearbyint(scaled))
        return fromThousandths(std::int64_t(scaled));
    std::int64_t written = 0;
    if (readAsSingle(quantity, written))
        return fromThousandths(written);
    return fromThousandths(vb::scaledDecimal(quantity, 15, 3));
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
