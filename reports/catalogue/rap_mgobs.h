// The turnover by product in a period: a list of products whose rows compute each product's
// opening balance, receipts, issues and closing balance of the period between the dates of
// the parameters (either may be open), with the register's totals at the end. Layout 2 is
// portrait, layout 1 the same landscape.
#pragma once

#include "reports/catalogue/computed_report_sums.h"
#include "reports/catalogue/list_report.h"

namespace zz {

class RapMGOBS : public ListReport {
public:
    // `layout` 1 (landscape) or 2 (portrait).
    explicit RapMGOBS(int layout);
    // The layout's table entry (products: indpro, Indgpr, Symbol, Numkat, swgpr.Nazwa,
    // swpro.Nazwa, Indjed).
    static ListReportSpec spec(int layout);

private:
    void productRow();
    void reportFooter();
    // The period of the parameters; false when a date given is not a date or no register.
    bool period(std::int32_t& reg, std::optional<vb::Date>& from, std::optional<vb::Date>& to) const;
    // The products' opening sheets, movements before the period and movements in it, read
    // once per layout: every product's, or `only` this one's.
    struct Figures {
        ByProduct<LineFigure> opening;
        ByProduct<PeriodFigures> period;
    };
    LayoutFigures<Figures> m_figures;
    const Figures& figures(std::int32_t reg, const std::optional<vb::Date>& from, const std::optional<vb::Date>& to,
                           const std::optional<std::int32_t>& only);
};

} // namespace zz
