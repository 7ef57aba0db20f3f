// The receipts and issues of a period by product: the period's document lines grouped by
// product, each group opened by the product's balance before the period and closed by its
// balance after its lines.
#pragma once

#include "reports/catalogue/computed_report_sums.h"
#include "reports/catalogue/list_report.h"
#include "platform/vb/currency.h"
#include "stock/stock_quantity.h"

namespace zz {

class RapMGPRO1 : public ListReport {
public:
    RapMGPRO1();
    // The layout's table entry (lines: inddok, numer, Pozycja, data, Nazkon, Indpro, Symbol,
    // Nazwa, Ilosc, Indjed, Cenazak, WartNetto (signed), ...).
    static ListReportSpec spec();

private:
    void groupHeader();
    void groupFooter();
    // The opening balance of the product whose lines are printing, from its group header.
    stock::Quantity m_openingQuantity;
    vb::Currency m_openingValue;
    // The products' opening sheets and movements before the period, read once per layout:
    // every product's, or one product's alone.
    struct Figures {
        ByProduct<LineFigure> opening, before;
    };
    LayoutFigures<Figures> m_figures;
};

} // namespace zz
