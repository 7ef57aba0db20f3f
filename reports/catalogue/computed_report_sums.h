// The sum queries of the reports that compute stock figures while they print: the products'
// opening balances, their movements up to or before a date or within a period, their lines
// on a stocktaking sheet, and the register's totals. The figures of every product come from
// one grouped query over the whole register, read once per layout (LayoutFigures), so that a
// report of 50,000 products runs a handful of statements rather than a few per product; the
// register's net totals are the sums of the same rows. The register, the dates and the sheet
// enter the SQL as bound parameters; a failing query raises its error.
#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <QHash>

#include "platform/dao/database.h"
#include "platform/vb/currency.h"
#include "platform/vb/variant.h"

namespace zz {

// A quantity and a value.
struct StockFigure {
    double quantity = 0;
    vb::Currency value;
};

// A figure of a product's lines with the value of its lines each rounded to cents first,
// which is what the register's totals add up.
struct LineFigure {
    StockFigure figure;
    vb::Currency rounded;
};

// Figures by product id. A product that has no rows has no entry: its figure is zero, as
// `value(product)` answers it. Rows that name no product are kept under NoProduct: they
// count in the register's totals and in no product's row.
template <class Figure>
using ByProduct = QHash<std::int32_t, Figure>;
inline constexpr std::int32_t NoProduct = std::numeric_limits<std::int32_t>::min();

// The products' lines on the register's opening-balance sheet ('BO').
ByProduct<LineFigure> openingSheets(dao::Database& db, std::int32_t reg);
// The products' signed movements dated up to `date` inclusive (`inclusive`) or strictly
// before it.
ByProduct<LineFigure> movementsTo(dao::Database& db, std::int32_t reg, vb::Date date, bool inclusive);

// A product's lines around a period: its signed movements before `from` (none without a
// start), and its receipts and issues from `from` and up to `to` inclusive (either may be
// absent: open), both unsigned.
struct PeriodFigures {
    LineFigure before, receipts, issues;
};
ByProduct<PeriodFigures> periodFigures(dao::Database& db, std::int32_t reg, const std::optional<vb::Date>& from,
                                       const std::optional<vb::Date>& to);

// The products' lines on a stocktaking sheet, and how many there are.
struct SheetFigure {
    StockFigure figure;
    long lines = 0;
};
ByProduct<SheetFigure> sheetLines(dao::Database& db, std::int32_t reg, const QString& kind, const QString& number);

// The sum of the rounded values of `figures` over every product and the rows without one:
// the register's net total of those lines.
template <class Figure, class Pick>
vb::Currency roundedTotal(const ByProduct<Figure>& figures, Pick pick)
{
    vb::Currency total;
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        total += pick(it.value()).rounded;
    return total;
}

// The figures a report's rows look up, read when the first row asks and kept until `forget`
// (which the report calls as each layout starts: forgetAtLayoutStart), so each layout reads
// the data as it stands then.
template <class Figures>
class LayoutFigures {
public:
    template <class Read>
    const Figures& get(Read&& read)
    {
        if (!m_figures)
            m_figures = read();
        return *m_figures;
    }
    void forget() { m_figures.reset(); }

private:
    std::optional<Figures> m_figures;
};

// The register's gross value on `date`: each line's value with its product's VAT rate,
// rounded to whole hundredths.
vb::Currency registerGrossValue(dao::Database& db, std::int32_t reg, vb::Date date);

} // namespace zz
