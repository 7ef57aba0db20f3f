// The sum queries of the computing reports, each a short aggregate over one register (and
// one product) that the "Produkt" indexes of mgpoz and mgrem serve.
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

vb::Currency money(double v)
{
    return vb::Currency::fromDouble(v);
}

StockFigure figure(const std::vector<double>& row)
{
    return {row[0], money(row[1])};
}

// The period condition and its parameters, appended after the register's.
QString periodCondition(const std::optional<vb::Date>& from, const std::optional<vb::Date>& to, dao::Parameters& params)
{
    QString c;
    if (from) {
        c += QStringLiteral(" And data >= ?");
        params.push_back(vb::Variant(*from));
    }
    if (to) {
        c += QStringLiteral(" And data <= ?");
        params.push_back(vb::Variant(*to));
    }
    return c;
}

} // namespace

StockFigure openingSheet(dao::Database& db, std::int32_t reg, std::int32_t product)
{
    return figure(firstRow(db,
                           QStringLiteral("SELECT sum(ilosc), sum(wartnetto) FROM mgrem WHERE inddok = 'BO' And indrmg = ? "
                                          "And indpro = ?"),
                           {vb::Variant(reg), vb::Variant(product)}, 2));
}

StockFigure movementsTo(dao::Database& db, std::int32_t reg, std::int32_t product, vb::Date date, bool inclusive)
{
    const QString sql = QStringLiteral("SELECT sum(rodzaj * ilosc), sum(rodzaj * wartnetto) FROM mgpoz WHERE indrmg = ? "
                                       "And indpro = ? And data %1 ?")
                            .arg(inclusive ? QStringLiteral("<=") : QStringLiteral("<"));
    return figure(firstRow(db, sql, {vb::Variant(reg), vb::Variant(product), vb::Variant(date)}, 2));
}

PeriodMovements periodMovements(dao::Database& db, std::int32_t reg, std::int32_t product,
                                const std::optional<vb::Date>& from, const std::optional<vb::Date>& to)
{
    PeriodMovements m;
    for (const bool receipts : {true, false}) {
        dao::Parameters params{vb::Variant(reg), vb::Variant(product)};
        const QString c = periodCondition(from, to, params);
        const QString sql = QStringLiteral("SELECT sum(ilosc), sum(wartnetto) FROM mgpoz WHERE rodzaj %1 0 And indrmg = ? "
                                           "And indpro = ?")
                                .arg(receipts ? QLatin1Char('>') : QLatin1Char('<')) +
                            c;
        (receipts ? m.receipts : m.issues) = figure(firstRow(db, sql, params, 2));
    }
    return m;
}

SheetFigure sheetLines(dao::Database& db, std::int32_t reg, const QString& kind, const QString& number,
                       std::int32_t product)
{
    const std::vector<double> row =
        firstRow(db,
                 QStringLiteral("SELECT sum(ilosc), sum(wartnetto), count(*) FROM mgrem WHERE indrmg = ? And inddok = ? "
                                "And numer = ? And indpro = ?"),
                 {vb::Variant(reg), vb::Variant(kind), vb::Variant(number), vb::Variant(product)}, 3);
    return {figure(row), long(row[2])};
}

vb::Currency registerNetValue(dao::Database& db, std::int32_t reg, vb::Date date)
{
    const double sheet =
        firstRow(db, QStringLiteral("SELECT sum(round(wartnetto,2)) FROM mgrem WHERE inddok = 'BO' And indrmg = ?"),
                 {vb::Variant(reg)}, 1)[0];
    const double moves = firstRow(db,
                                  QStringLiteral("SELECT sum(round(rodzaj * wartnetto,2)) FROM mgpoz WHERE indrmg = ? "
                                                 "And data <= ?"),
                                  {vb::Variant(reg), vb::Variant(date)}, 1)[0];
    return money(sheet) + money(moves);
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

PeriodTotals registerPeriodTotals(dao::Database& db, std::int32_t reg, const std::optional<vb::Date>& from,
                                  const std::optional<vb::Date>& to)
{
    PeriodTotals t;
    t.opening = money(
        firstRow(db, QStringLiteral("SELECT sum(round(wartnetto,2)) FROM mgrem WHERE inddok = 'BO' And indrmg = ?"),
                 {vb::Variant(reg)}, 1)[0]);
    if (from)
        t.opening += money(firstRow(db,
                                    QStringLiteral("SELECT sum(round(rodzaj * wartnetto,2)) FROM mgpoz WHERE indrmg = ? "
                                                   "And data < ?"),
                                    {vb::Variant(reg), vb::Variant(*from)}, 1)[0]);
    for (const bool receipts : {true, false}) {
        dao::Parameters params{vb::Variant(reg)};
        const QString c = periodCondition(from, to, params);
        const QString sql =
            QStringLiteral("SELECT sum(round(wartnetto,2)) FROM mgpoz WHERE rodzaj %1 0 And indrmg = ?")
                .arg(receipts ? QLatin1Char('>') : QLatin1Char('<')) +
            c;
        (receipts ? t.receipts : t.issues) = money(firstRow(db, sql, params, 1)[0]);
    }
    return t;
}

} // namespace zz
