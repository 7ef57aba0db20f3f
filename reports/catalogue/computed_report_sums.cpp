// The sum queries of the computing reports. A product's figures are the sums its own query
// would give: the same conditions and sums, grouped by product. The values are Currency sums,
// exact whatever the order the rows come in; a sum of quantities (decimals of three places)
// is taken at its three places (stock::Quantity), which drops the binary tail the doubles
// leave. For every product the document lines are read in their stored order (NOT
// INDEXED): through the product index each line would be fetched apart, many times slower for
// a whole register; for one product through that index.
#include "reports/catalogue/computed_report_sums.h"

#include <vector>

namespace zz {

namespace {

// The first row's columns as doubles (Null as 0).
std::vector<double> firstRow(dao::Database& db, const QString& sql, const dao::Parameters& params, int columns)
{
    std::vector<double> values(std::size_t(columns), 0.0);
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, params);
    if (!rs.Eof())
        for (int i = 0; i < columns; ++i) {
            const vb::Variant v = rs.Fields(i).Value();
            if (!v.isNull() && !v.isEmpty())
                values[std::size_t(i)] = v.toDouble();
        }
    rs.Close();
    return values;
}

// Each row of a grouped query: its first column the product (Null: NoProduct), its `columns`
// sums after it as doubles (Null as 0), by product.
ByProduct<std::vector<double>> rowsByProduct(dao::Database& db, const QString& sql, const dao::Parameters& params,
                                             int columns)
{
    ByProduct<std::vector<double>> rows;
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, params);
    for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<double> values(std::size_t(columns), 0.0);
        for (int i = 0; i < columns; ++i) {
            const vb::Variant v = rs.Fields(i + 1).Value();
            if (!v.isNull() && !v.isEmpty())
                values[std::size_t(i)] = v.toDouble();
        }
        const vb::Variant product = rs.Fields(0).Value();
        rows.insert(product.isNull() ? NoProduct : std::int32_t(product.toLong()), std::move(values));
    }
    rs.Close();
    return rows;
}

vb::Currency money(double v)
{
    return vb::Currency::fromDouble(v);
}

// Three sums from `at` on: quantity, value, rounded value.
LineFigure lineFigure(const std::vector<double>& row, std::size_t at = 0)
{
    return {{stock::Quantity::ofDecimal(row[at]), money(row[at + 1])}, money(row[at + 2])};
}

ByProduct<LineFigure> lineFigures(const ByProduct<std::vector<double>>& rows)
{
    ByProduct<LineFigure> out;
    out.reserve(rows.size());
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        out.insert(it.key(), lineFigure(it.value()));
    return out;
}

const QString ByProductGroup = QStringLiteral(" GROUP BY indpro");

// " FROM <table> WHERE" the lines of the register, of one product (`only`, through the
// product index) or of every product (the document lines in their stored order when
// `storedOrder`), with their parameters appended.
QString registerLines(const QString& table, bool storedOrder, std::int32_t reg, const std::optional<std::int32_t>& only,
                      dao::Parameters& params)
{
    params.push_back(vb::Variant(reg));
    if (!only)
        return QStringLiteral(" FROM ") + table + (storedOrder ? QStringLiteral(" NOT INDEXED") : QString())
               + QStringLiteral(" WHERE indrmg = ?");
    params.push_back(vb::Variant(*only));
    return QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE indrmg = ? And indpro = ?");
}

// The three sums of the lines for which `condition` holds, signed by the line's direction or
// not, as conditional sums of one grouped pass.
QString conditionalSums(const QString& condition, bool signedByDirection)
{
    const QString sign = signedByDirection ? QStringLiteral("rodzaj * ") : QString();
    return QStringLiteral(", Sum(CASE WHEN %1 THEN %2ilosc END), Sum(CASE WHEN %1 THEN %2wartnetto END), "
                          "Sum(CASE WHEN %1 THEN round(%2wartnetto,2) END)")
        .arg(condition, sign);
}

} // namespace

ByProduct<LineFigure> openingSheets(dao::Database& db, std::int32_t reg, const std::optional<std::int32_t>& only)
{
    dao::Parameters params;
    const QString sql = QStringLiteral("SELECT indpro, sum(ilosc), sum(wartnetto), sum(round(wartnetto,2))")
                        + registerLines(QStringLiteral("mgrem"), false, reg, only, params)
                        + QStringLiteral(" And inddok = 'BO'") + ByProductGroup;
    return lineFigures(rowsByProduct(db, sql, params, 3));
}

ByProduct<LineFigure> movementsTo(dao::Database& db, std::int32_t reg, vb::Date date, bool inclusive,
                                  const std::optional<std::int32_t>& only)
{
    dao::Parameters params;
    const QString sql = QStringLiteral("SELECT indpro, sum(rodzaj * ilosc), sum(rodzaj * wartnetto), "
                                       "sum(round(rodzaj * wartnetto,2))")
                        + registerLines(QStringLiteral("mgpoz"), true, reg, only, params)
                        + QStringLiteral(" And data %1 ?").arg(inclusive ? QStringLiteral("<=") : QStringLiteral("<"))
                        + ByProductGroup;
    params.push_back(vb::Variant(date));
    return lineFigures(rowsByProduct(db, sql, params, 3));
}

ByProduct<PeriodFigures> periodFigures(dao::Database& db, std::int32_t reg, const std::optional<vb::Date>& from,
                                       const std::optional<vb::Date>& to, const std::optional<std::int32_t>& only)
{
    // The period's condition and its dates, for the receipts and again for the issues.
    QString period;
    dao::Parameters periodDates;
    if (from) {
        period += QStringLiteral(" And data >= ?");
        periodDates.push_back(vb::Variant(*from));
    }
    if (to) {
        period += QStringLiteral(" And data <= ?");
        periodDates.push_back(vb::Variant(*to));
    }
    QString sql = QStringLiteral("SELECT indpro");
    dao::Parameters params;
    if (from) {
        sql += conditionalSums(QStringLiteral("data < ?"), true);
        params.insert(params.end(), 3, vb::Variant(*from));
    }
    for (const QString& direction : {QStringLiteral("rodzaj > 0"), QStringLiteral("rodzaj < 0")}) {
        sql += conditionalSums(direction + period, false);
        for (int i = 0; i < 3; ++i)
            params.insert(params.end(), periodDates.begin(), periodDates.end());
    }
    sql += registerLines(QStringLiteral("mgpoz"), true, reg, only, params) + ByProductGroup;

    ByProduct<PeriodFigures> out;
    const ByProduct<std::vector<double>> rows = rowsByProduct(db, sql, params, from ? 9 : 6);
    out.reserve(rows.size());
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        PeriodFigures f;
        const std::size_t at = from ? 3 : 0;
        if (from)
            f.before = lineFigure(it.value());
        f.receipts = lineFigure(it.value(), at);
        f.issues = lineFigure(it.value(), at + 3);
        out.insert(it.key(), f);
    }
    return out;
}

ByProduct<SheetFigure> sheetLines(dao::Database& db, std::int32_t reg, const QString& kind, const QString& number,
                                  const std::optional<std::int32_t>& only)
{
    dao::Parameters params;
    const QString sql = QStringLiteral("SELECT indpro, sum(ilosc), sum(wartnetto), count(*)")
                        + registerLines(QStringLiteral("mgrem"), false, reg, only, params)
                        + QStringLiteral(" And inddok = ? And numer = ?") + ByProductGroup;
    params.push_back(vb::Variant(kind));
    params.push_back(vb::Variant(number));
    const ByProduct<std::vector<double>> rows = rowsByProduct(db, sql, params, 3);
    ByProduct<SheetFigure> out;
    out.reserve(rows.size());
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        out.insert(it.key(),
                   SheetFigure{{stock::Quantity::ofDecimal(it.value()[0]), money(it.value()[1])}, long(it.value()[2])});
    return out;
}

vb::Currency registerGrossValue(dao::Database& db, std::int32_t reg, vb::Date date)
{
    const double sheet = firstRow(db,
                                  QStringLiteral("SELECT sum(round(mgrem.wartnetto * (100 + swvat.wartosc)) / 100) "
                                                 "FROM mgrem, swpro, swvat WHERE mgrem.indpro = swpro.indpro And "
                                                 "swpro.indvat = swvat.indvat And mgrem.inddok = 'BO' And mgrem.indrmg = ?"),
                                  {vb::Variant(reg)}, 1)[0];
    const double moves =
        firstRow(db,
                 QStringLiteral("SELECT sum(round(mgpoz.rodzaj * mgpoz.wartnetto * (100 + swvat.wartosc)) / 100) "
                                "FROM mgpoz, swpro, swvat WHERE mgpoz.indpro = swpro.indpro And swpro.indvat = swvat.indvat "
                                "And mgpoz.indrmg = ? And mgpoz.data <= ?"),
                 {vb::Variant(reg), vb::Variant(date)}, 1)[0];
    return money(sheet) + money(moves);
}

} // namespace zz
