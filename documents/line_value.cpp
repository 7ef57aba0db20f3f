// The line editor's value of a line.
#include "documents/line_value.h"

#include "platform/vb/vb_error.h"
#include "stock/stock_quantity.h"

namespace documents {

vb::Variant wartoscPozycji(double quantity, double price)
{
    try {
        return vb::Variant(stock::valueOf(stock::Quantity::ofDecimal(quantity), vb::Currency::fromDouble(price), 2));
    } catch (const vb::VbError&) {
        return vb::Variant(quantity * price);
    }
}

} // namespace documents
