// The stocktaking differences: a list of products whose rows compare each product's book
// quantity on the date of the parameters with its quantity on the chosen stocktaking sheet,
// optionally only the products of the sheet and only its shortages and surpluses.
#pragma once

#include "reports/catalogue/computed_report_sums.h"
#include "reports/catalogue/list_report.h"

namespace zz {

class RapMGRIN1 : public ListReport {
public:
    RapMGRIN1();
    // The layout's table entry (products: indpro, Indgpr, Symbol, Numkat, swgpr.Nazwa,
    // swpro.Nazwa, Indjed).
    static ListReportSpec spec();

private:
    void productRow();
    // The products' opening sheets, movements up to the date and counted lines, read once
    // per layout: every product's, or one product's alone.
    struct Figures {
        ByProduct<SheetFigure> opening, counted;
        ByProduct<LineFigure> moves;
    };
    LayoutFigures<Figures> m_figures;
};

} // namespace zz
