// The product shelf label: one boxed label per product with its name, symbol, unit and the
// gross price large, the net price and VAT rate small.
#pragma once

#include "platform/report/report_definition.h"

namespace zz {

class RapWIPRO1 : public report::ReportDefinition {
public:
    // Fields: the products' (indpro, Aktywny, swgpr.Nazwa, Rodzaj, Symbol, numkat,
    // swpro.Nazwa, indjed, cenazak, cenanet, indvat, cenabr, ..., Rysunek).
    RapWIPRO1();
};

} // namespace zz
