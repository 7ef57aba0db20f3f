// The product list with pictures: products in two columns under their product group, each
// with its running number, symbol, catalogue number, name, price and picture. The details
// hold a hundred picture objects, "picRys1" ... "picRys100", one per row number; a list of
// more products prints the rest without pictures and says so once, at row 101.
#pragma once

#include "platform/report/report_definition.h"

namespace zz {

class RapSWPRO3 : public report::ReportDefinition {
public:
    // Fields: the products' (indpro, Aktywny, swgpr.Nazwa, Rodzaj, Symbol, numkat,
    // swpro.Nazwa, indjed, cenazak, cenanet, indvat, cenabr, cenanet1, cenanet2, cenanet3,
    // Indksp, Symksp, Uwagi, Rysunek).
    RapSWPRO3();

    // The message shown when row 101 is laid out.
    static const QString& tooManyRows();

private:
    void productRow();
};

} // namespace zz
