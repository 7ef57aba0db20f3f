// One line of a document as the document editor holds it before saving: what the change
// checks read of each grid row (product, name, unit, quantity and the delivery named).
#pragma once
#include <QString>

namespace stock {

struct EditedLine {
    int productId = 0;     // "Indpro"
    QString productName;   // "Nazwa towaru"
    QString unit;          // "J.m."
    double quantity = 0;   // "Ilość", read as a decimal number
    QString source;        // "Źródło": the delivery named, as a source text; empty: none
};

} // namespace stock
