// The internal receipts and issues report: document lines by department and product, with
// the product's quantity total printed with three decimals under its lines.
#pragma once

#include "reports/catalogue/list_report.h"

namespace zz {

class RapMGDZI1 : public ListReport {
public:
    RapMGDZI1();
    // The layout's table entry (lines: inddok, numer, Pozycja, data, indkon, Nazkon, Indpro,
    // Symbol, Nazwa, Ilosc, Indjed, Cenazak, WartNetto, ...).
    static ListReportSpec spec();
};

} // namespace zz
