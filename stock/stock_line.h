// One receipt line as the engine is told about it: where its lot lives and what it brings.
#pragma once
#include <QString>

#include "platform/vb/currency.h"
#include "platform/vb/variant.h"
#include "stock/stock_quantity.h"

namespace stock {

struct StockLine {
    int registerId = 0;   // warehouse register (Indrmg)
    QString kind;         // document kind code
    QString number;       // document number
    int position = 0;     // line position
    vb::Date date;        // document date
    int productId = 0;    // Indpro
    Quantity quantity;    // quantity (negative: taken back)
    vb::Currency price;   // purchase price per unit
    QString remarks;      // Uwagi
};

} // namespace stock
