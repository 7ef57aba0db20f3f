// The stock-on-a-date reports: a list of products whose rows compute each product's stock on
// the date of the report's parameters (opening-balance sheet plus the movements up to the
// date included) and print only the products in stock. Layout 3 prints the quantity;
// layout 1 adds the average net price and the net value with the register's net total;
// layout 4 the same gross, with the product's VAT rate.
#pragma once

#include "reports/catalogue/computed_report_sums.h"
#include "reports/catalogue/list_report.h"

namespace zz {

class RapMGSTA : public ListReport {
public:
    // `layout` 1, 3 or 4 (rapMGSTA1, rapMGSTA3, rapMGSTA4).
    explicit RapMGSTA(int layout);
    // The layout's table entry (products: indpro, Indgpr, Symbol, Numkat, swgpr.Nazwa,
    // swpro.Nazwa, Indjed, Indvat).
    static ListReportSpec spec(int layout);

private:
    void productRow();
    void reportFooter();
    int m_layout;
    // The products' opening balances and movements up to the date, read once per layout:
    // every product's, or `only` this one's.
    struct Figures {
        ByProduct<LineFigure> opening, moves;
    };
    const Figures& figures(std::int32_t reg, vb::Date date, const std::optional<std::int32_t>& only);
    LayoutFigures<Figures> m_figures;
};

} // namespace zz
