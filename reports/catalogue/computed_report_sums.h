// The sum queries of the reports that compute stock figures while they print: the products'
// opening balances, their movements up to or before a date or within a period, their lines
// on a stocktaking sheet, and the register's totals. Each query gives the figures of every
// product, grouped by product, in one pass over the register, or those of one product
// (`only`) through the product index; a report reads them once per layout (LayoutFigures), all
// at once when it lists many products (a report of 50,000 products runs a handful of
// statements rather than a few per product), product by product when it lists few (a
// product's card does not read the whole register). The register's net totals are the sums
// of the same rows. The register, the product, the dates and the sheet enter the SQL as bound
// parameters; a failing query raises its error.
#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <QHash>

#include "platform/dao/database.h"
#include "platform/vb/currency.h"
#include "platform/vb/variant.h"
#include "stock/stock_quantity.h"

namespace zz {

// A quantity and a value.
struct StockFigure {
    stock::Quantity quantity;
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
ByProduct<LineFigure> openingSheets(dao::Database& db, std::int32_t reg, const std::optional<std::int32_t>& only);
// The products' signed movements dated up to `date` inclusive (`inclusive`) or strictly
// before it.
ByProduct<LineFigure> movementsTo(dao::Database& db, std::int32_t reg, vb::Date date, bool inclusive,
                                  const std::optional<std::int32_t>& only);

// A product's lines around a period: its signed movements before `from` (none without a
// start), and its receipts and issues from `from` and up to `to` inclusive (either may be
// absent: open), both unsigned.
struct PeriodFigures {
    LineFigure before, receipts, issues;
};
ByProduct<PeriodFigures> periodFigures(dao::Database& db, std::int32_t reg, const std::optional<vb::Date>& from,
                                       const std::optional<vb::Date>& to, const std::optional<std::int32_t>& only);

// The products' lines on a stocktaking sheet, and how many there are.
struct SheetFigure {
    StockFigure figure;
    long lines = 0;
};
ByProduct<SheetFigure> sheetLines(dao::Database& db, std::int32_t reg, const QString& kind, const QString& number,
                                  const std::optional<std::int32_t>& only);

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

// The figures a report's rows look up, read when first asked for and kept until `forget`
// (which the report calls as each layout starts: forgetAtLayoutStart), so each layout reads
// the data as it stands then: those of every product (`only` absent; they serve every product
// afterwards) or those of one product, each read apart. `read(only)` reads them.
template <class Figures>
class LayoutFigures {
public:
    template <class Read>
    const Figures& get(const std::optional<std::int32_t>& only, Read&& read)
    {
        if (!only || m_all) {
            if (!m_all)
                m_all = read(std::optional<std::int32_t>());
            return *m_all;
        }
        auto it = m_apart.find(*only);
        if (it == m_apart.end())
            it = m_apart.emplace(*only, read(only)).first;
        return it->second;
    }
    void forget()
    {
        m_all.reset();
        m_apart.clear();
    }

private:
    std::optional<Figures> m_all;
    std::map<std::int32_t, Figures> m_apart;
};

// The register's gross value on `date`: each line's value with its product's VAT rate,
// rounded to whole hundredths.
vb::Currency registerGrossValue(dao::Database& db, std::int32_t reg, vb::Date date);

} // namespace zz
