// The recomputations of the consistency test. The database picks the rows that may need a
// write; each is decided by the program's own comparison, so a consistent register is read
// without being rewritten or handed over row by row. A value is recomputed by the routine
// that wrote it (a document line's as the issue's save values it, a lot's or sheet line's as
// the engine does), so a sound value is never moved. A pass's writes go in one transaction.
// A read of the whole register names its table NOT INDEXED: the table is walked in its stored
// order, where an index on the register would have each row fetched apart.
#include "stocktaking/consistency_recompute.h"

#include <utility>
#include <vector>

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/vb/functions.h"
#include "platform/vb/numbers.h"
#include "stock/issue_value.h"
#include "stock/lot_table.h"
#include "stock/stock_quantity.h"
#include "stocktaking/consistency_walk.h"

namespace stock {

namespace {

using vb::Variant;

// A lot's key within the register as one hashable text.
QString lotKey(const Variant& kind, const Variant& number, const Variant& position)
{
    return vb::Nz(kind).toString() + QChar(0x1f) + vb::Nz(number).toString() + QChar(0x1f)
        + QString::number(long(vb::Nz(position, 0).toDouble()));
}

// Reads every row of `sql` (parameters bound) as a vector of column values.
std::vector<std::vector<Variant>> readAll(dao::Database& db, const QString& sql, const dao::Parameters& parameters)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
    std::vector<std::vector<Variant>> rows;
    const int columns = rs.FieldsCount();
    for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<Variant> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.push_back(rs.Fields(i).Value());
        rows.push_back(std::move(row));
    }
    rs.Close();
    return rows;
}

// Calls `row` with the recordset on each row of `sql` (the register bound), without copying
// the rows: for the passes that read every row of a table.
template <class Row>
void forEachRow(ConsistencyContext& ctx, const QString& sql, Row&& row)
{
    dao::Recordset rs = ctx.db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, {ctx.registerId});
    for (; !rs.Eof(); rs.MoveNext())
        row(std::as_const(rs));
    rs.Close();
}

bool datesDiffer(const Variant& a, const Variant& b)
{
    return !a.isNull() && !b.isNull() && a.toDate().serial != b.toDate().serial;
}
bool currenciesDiffer(const Variant& a, const Variant& b)
{
    return !a.isNull() && !b.isNull() && a.toCurrency() != b.toCurrency();
}
// Two received quantities differ at their stored three places.
bool receivedDiffers(const Variant& a, const Variant& b)
{
    return !a.isNull() && !b.isNull() && quantitiesDiffer(roundedQuantity(a), roundedQuantity(b));
}

// Whose value a row holds: a document line's (to the grosz) or a lot's or sheet line's (to the
// ten-thousandth).
enum class Valued { DocumentLine, Stock };

vb::Currency valueOf(Valued kind, const Variant& quantity, const Variant& price)
{
    return kind == Valued::DocumentLine ? documentLineValue(quantity.toDouble(), price.toCurrency())
                                        : stockValue(quantity.toDouble(), price.toCurrency());
}

// The stored value against quantity x price as its writer values it; false when any of the
// three is empty.
bool valueDiffers(Valued kind, const Variant& value, const Variant& quantity, const Variant& price)
{
    return !value.isNull() && !quantity.isNull() && !price.isNull()
        && value.toCurrency() != valueOf(kind, quantity, price);
}

// Calls `write` on each row inside one transaction: a pass commits once, not once per row,
// and a pass broken off by an error leaves nothing of itself behind.
template <class Rows, class Write>
void writeAll(ConsistencyContext& ctx, const Rows& rows, Write&& write)
{
    if (rows.empty())
        return;
    dao::Transaction transaction(ctx.ws);
    for (const auto& row : rows)
        write(row);
    transaction.commit();
}

// Advances the progress by `records` walked records at once: the counter, the bar's maximum
// raised to it when below, the bar's value.
void advanceBy(ConsistencyContext& ctx, long records)
{
    if (records <= 0)
        return;
    ctx.Licznik += records - 1;
    ctx.advance();
}

long count(ConsistencyContext& ctx, const QString& sql)
{
    dao::Recordset rs = ctx.db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, {ctx.registerId});
    const long n = rs.Eof() ? 0 : long(vb::Nz(rs.Fields(0).Value(), 0).toDouble());
    rs.Close();
    return n;
}

// The register's receipt and issue lines, counted in the index of the lines by lot, which
// holds their direction.
struct LineCounts {
    long receipts = 0, issues = 0;
};
LineCounts lineCounts(ConsistencyContext& ctx)
{
    const auto rows = readAll(ctx.db,
                              QStringLiteral("SELECT Sum(CASE WHEN Rodzaj > 0 THEN 1 ELSE 0 END), Sum(CASE WHEN Rodzaj "
                                             "< 0 THEN 1 ELSE 0 END) FROM mgpoz WHERE Indrmg = ?"),
                              {ctx.registerId});
    return {long(vb::Nz(rows[0][0], 0).toDouble()), long(vb::Nz(rows[0][1], 0).toDouble())};
}

// The statements below let the database pick the rows that may need a write and leave the
// decision to the same comparisons as ever: their conditions keep every row whose stored
// value may differ from the new one (a row whose raw stored value equals its source's does
// not), so a consistent register hands back nothing and is not read row by row. Lots are
// matched to lines by the database's key comparison, then by exactly the same texts here.
bool sameLot(const std::vector<Variant>& row, int a, int b)
{
    return lotKey(row[size_t(a)], row[size_t(a + 1)], row[size_t(a + 2)])
        == lotKey(row[size_t(b)], row[size_t(b + 1)], row[size_t(b + 2)]);
}

// The SQL of a currency column's value in whole grosze where it is a whole number of them, and
// Null where it is not: the database adds only such values, exactly, as integers, and leaves
// every other value to be rounded here (roundCurrency), as a turnover takes it. It is worked
// out in the database's own arithmetic (a division gives a double; a currency times a whole
// number would be the program's exact product, called for every row).
QString wholeGrosze(const QString& column)
{
    const QString grosze = QStringLiteral("CAST(%1 / 0.01 - (CASE WHEN %1 < 0 THEN 0.5 ELSE -0.5 END) AS INTEGER)")
                               .arg(column);
    return QStringLiteral("(CASE WHEN %1 / 0.01 - %2 BETWEEN -0.000001 AND 0.000001 THEN %2 END)").arg(column, grosze);
}

// A sum of whole grosze from the database (Null: none) as a currency amount.
vb::Currency fromGrosze(const Variant& grosze)
{
    return vb::Currency::fromRaw(qint64(vb::Nz(grosze, 0).toDouble()) * 100);
}

// A condition true where `prefix`WartNetto may differ from `prefix`Ilosc x `prefix`Cenazak as
// its writer values it (kind), only where the three values are present. A value is surely
// right when it is a whole number of its writer's units (a non-negative one: the others are
// left to the program) nearer the product than half a unit, by a margin that covers the
// product's binary tail: then it is the product rounded, whichever way its writer takes a
// half. A document line's value may stand in ten-thousandths, from before it was kept to the
// grosz, and its product is taken with the quantity as the column holds it, within a
// ten-millionth of its three-place decimal. A lot's or sheet line's value is in ten-thousandths as the column
// stores it, and its product is taken with a plain three-decimal quantity as that decimal (a
// margin of a ten-millionth would send most lots to the program). Every other row is left to
// the exact comparison. (The condition keeps to the database's own arithmetic: a currency
// times a number would call the program's exact product for every row.)
QString valueMayDiffer(const char* prefix, Valued kind)
{
    const QString quantity = QLatin1String(prefix) + QLatin1String("Ilosc");
    const QString value = QLatin1String(prefix) + QLatin1String("WartNetto");
    const QString price = QLatin1String(prefix) + QLatin1String("Cenazak");
    const QString present = QStringLiteral("%1 IS NULL OR %2 IS NULL OR %3 IS NULL").arg(value, quantity, price);
    if (kind == Valued::DocumentLine) {
        const QString margin = QStringLiteral("(0.005 - 0.000000001 - %1 / 10000000)").arg(value);
        const QString off = QStringLiteral("(%1 - %2 * %3)").arg(value, quantity, price);
        return QStringLiteral("(CASE WHEN %1 THEN 0 WHEN %2 < 0 OR %3 IS NULL THEN 1 WHEN %4 >= %5 OR %4 <= -%5 THEN 1 "
                              "ELSE 0 END = 1)")
            .arg(present, value, wholeGrosze(value), off, margin);
    }
    const QString margin = QStringLiteral("(0.00005 - 0.000000001 - %1 / 1000000000000)").arg(value);
    const QString off = QStringLiteral("(%1 - %2 / 1000 * %3)").arg(value, thousandths(quantity), price);
    return QStringLiteral("(CASE WHEN %1 THEN 0 WHEN %2 < 0 OR %3 THEN 1 WHEN %4 >= %5 OR %4 <= -%5 THEN 1 ELSE 0 END "
                          "= 1)")
        .arg(present, value, notPlainQuantity(quantity), off, margin);
}

// The products of two joined rows are the same, as the program compares them: two empty ones
// are the same too.
QString sameProduct(const char* a, const char* b)
{
    return QStringLiteral("(%1.Indpro = %2.Indpro OR (%1.Indpro IS NULL AND %2.Indpro IS NULL))")
        .arg(QLatin1String(a), QLatin1String(b));
}

// Issue lines (i) joined to the receipt line (r) naming the same lot, the fewer of the two
// walked in their stored order and the others found through an index: the receipt lines find
// their issues through the index of the lines by lot, which holds the issues' dates, products
// and prices (an issue's own row is read only when it needs a write); the issue lines find
// their receipt line by its key, a row fetched apart for each issue.
QString issuesOfReceipts(const LineCounts& lines)
{
    if (lines.receipts <= lines.issues)
        return QStringLiteral("FROM mgpoz AS r NOT INDEXED CROSS JOIN mgpoz AS i ON i.Indrmg = r.Indrmg AND i.ZInddok = "
                              "r.Inddok AND i.ZNumer = r.Numer AND i.ZPozycja = r.Pozycja WHERE r.Indrmg = ? AND "
                              "r.Rodzaj > 0 AND i.Rodzaj < 0 ");
    return QStringLiteral("FROM mgpoz AS i NOT INDEXED CROSS JOIN mgpoz AS r ON r.Indrmg = i.Indrmg AND r.Inddok = "
                          "i.ZInddok AND r.Numer = i.ZNumer AND r.Pozycja = i.ZPozycja WHERE i.Indrmg = ? AND i.Rodzaj "
                          "< 0 AND r.Rodzaj > 0 ");
}

const QString LineKey = QStringLiteral("Indrmg = ? AND Inddok = ? AND Numer = ? AND Pozycja = ?");

// The rows (key first, then Ilosc, Cenazak, WartNetto) of `table` in the register whose value
// may differ, with their key columns named by `key`.
std::vector<std::vector<Variant>> valuesToCheck(ConsistencyContext& ctx, const QString& key, const char* from,
                                                Valued kind)
{
    return readAll(ctx.db,
                   QStringLiteral("SELECT %1, Ilosc, Cenazak, WartNetto FROM %2 WHERE Indrmg = ? AND ")
                           .arg(key, QLatin1String(from))
                       + valueMayDiffer("", kind),
                   {ctx.registerId});
}

void updateLineValue(ConsistencyContext& ctx, const char* table, const QString& where, const dao::Parameters& key,
                     vb::Currency value)
{
    dao::Parameters parameters{value};
    parameters.insert(parameters.end(), key.begin(), key.end());
    ctx.db.Execute(QStringLiteral("UPDATE %1 SET WartNetto = ? WHERE %2").arg(QLatin1String(table), where),
                   dao::dbFailOnError, parameters);
}

// Each lot (k) with the line of its own key (r): a row where that line is a receipt line of
// the lot's product whose quantity differs from the lot's received quantity, or where the lot
// is an orphan, which the last column says. A lot other than an opening-balance one is named
// when its own line or any other names it with its product, the texts the same exactly: the
// key comparison finds the line through an index, the binary one keeps the match exact. Most
// lots are named by their own receipt line, so the other lines are looked for only where it
// does not.
const QString Orphan = QStringLiteral(
    "(k.Inddok <> 'BO' AND (CASE WHEN r.ZInddok = k.Inddok COLLATE BINARY AND r.ZNumer = k.Numer COLLATE BINARY "
    "AND r.ZPozycja = k.Pozycja AND r.Indpro = k.Indpro THEN 0 ELSE 1 END) = 1 AND NOT EXISTS (SELECT 1 FROM mgpoz "
    "AS p WHERE p.Indrmg = k.Indrmg AND p.ZInddok = k.Inddok AND p.ZNumer = k.Numer AND p.ZPozycja = k.Pozycja "
    "AND p.Indpro = k.Indpro AND p.ZInddok = k.Inddok COLLATE BINARY AND p.ZNumer = k.Numer COLLATE BINARY))");
const QString LotsWithTheirLine =
    QStringLiteral("SELECT k.Inddok, k.Numer, k.Pozycja, k.Indpro, k.Iloscpocz, r.Inddok, r.Numer, r.Pozycja, "
                   "r.Indpro, r.Ilosc, ")
    + Orphan
    + QStringLiteral(" FROM mgkar AS k NOT INDEXED LEFT JOIN mgpoz AS r ON r.Indrmg = k.Indrmg AND r.Inddok = "
                     "k.Inddok AND r.Numer = k.Numer AND r.Pozycja = k.Pozycja WHERE k.Indrmg = ? AND ((r.Rodzaj > 0 "
                     "AND ")
    + sameProduct("k", "r") + QStringLiteral(" AND k.Iloscpocz <> r.Ilosc) OR ") + Orphan + QLatin1Char(')');

// A lot's received quantity set from its source (a receipt line or an opening-balance sheet
// line): rows of lot key (0-2), product (3), received quantity (4), then the source's key
// (5-7), product (8) and quantity (9).
void setReceived(ConsistencyContext& ctx, const std::vector<std::vector<Variant>>& rows)
{
    writeAll(ctx, rows, [&](const std::vector<Variant>& r) {
        if (sameLot(r, 0, 5) && r[3] == r[8] && receivedDiffers(r[4], r[9]))
            ctx.db.Execute(QStringLiteral("UPDATE mgkar SET Iloscpocz = ? WHERE ") + LineKey, dao::dbFailOnError,
                           {r[9], ctx.registerId, r[5], r[6], r[7]});
    });
}

void receiptPrices(ConsistencyContext& ctx, std::vector<std::vector<Variant>>& orphans)
{
    // Issue prices from the receipt line of their lot and product.
    const LineCounts lines = lineCounts(ctx);
    const auto issues = readAll(ctx.db,
                                QStringLiteral("SELECT i.Inddok, i.Numer, i.Pozycja, i.ZInddok, i.ZNumer, i.ZPozycja, "
                                               "r.Inddok, r.Numer, r.Pozycja, i.Indpro, r.Indpro, i.Cenazak, "
                                               "r.Cenazak ")
                                    + issuesOfReceipts(lines) + QStringLiteral("AND ") + sameProduct("i", "r")
                                    + QStringLiteral(" AND i.Cenazak <> r.Cenazak"),
                                {ctx.registerId});
    writeAll(ctx, issues, [&](const std::vector<Variant>& r) {
        if (sameLot(r, 3, 6) && r[9] == r[10] && currenciesDiffer(r[11], r[12]))
            ctx.db.Execute(QStringLiteral("UPDATE mgpoz SET Cenazak = ? WHERE ") + LineKey, dao::dbFailOnError,
                           {r[12].toCurrency(), ctx.registerId, r[0], r[1], r[2]});
    });
    // The lots' received quantities from their receipt lines; the orphans are kept for the
    // last pass.
    const auto lots = readAll(ctx.db, LotsWithTheirLine, {ctx.registerId});
    for (const auto& r : lots)
        if (vb::Nz(r[10], 0).toDouble() != 0)
            orphans.push_back({r[0], r[1], r[2]});
    setReceived(ctx, lots);
    advanceBy(ctx, lines.receipts);
}

// Every document line, both directions, valued as the issue's save values it.
void lineValues(ConsistencyContext& ctx)
{
    writeAll(ctx, valuesToCheck(ctx, QStringLiteral("Inddok, Numer, Pozycja"), "mgpoz NOT INDEXED", Valued::DocumentLine),
             [&](const std::vector<Variant>& r) {
                 if (valueDiffers(Valued::DocumentLine, r[5], r[3], r[4]))
                     updateLineValue(ctx, "mgpoz", LineKey, {ctx.registerId, r[0], r[1], r[2]},
                                     valueOf(Valued::DocumentLine, r[3], r[4]));
             });
}

// The register's opening-balance sheet lines (s).
const QString OpeningBalanceSheet = QStringLiteral("s.Indrmg = ? AND s.Inddok = 'BO' AND s.Numer = '0'");

void openingBalancePrices(ConsistencyContext& ctx)
{
    // Issue prices and values from the sheet line of their position (the product is not compared).
    const auto issues =
        readAll(ctx.db,
                QStringLiteral("SELECT i.Inddok, i.Numer, i.Pozycja, i.ZInddok, i.ZNumer, i.ZPozycja, s.Inddok, "
                               "s.Numer, s.Pozycja, i.Ilosc, i.Cenazak, i.WartNetto, s.Cenazak FROM mgrem AS s INNER "
                               "JOIN mgpoz AS i ON i.Indrmg = s.Indrmg AND i.ZInddok = s.Inddok AND i.ZNumer = "
                               "s.Numer AND i.ZPozycja = s.Pozycja WHERE ")
                    + OpeningBalanceSheet
                    + QStringLiteral(" AND i.Rodzaj < 0 AND s.Cenazak IS NOT NULL AND i.Ilosc IS NOT NULL AND "
                                     "(i.Cenazak <> s.Cenazak OR ")
                    + valueMayDiffer("i.", Valued::DocumentLine) + QLatin1Char(')'),
                {ctx.registerId});
    writeAll(ctx, issues, [&](const std::vector<Variant>& r) {
        if (sameLot(r, 3, 6)
            && (currenciesDiffer(r[10], r[12]) || valueDiffers(Valued::DocumentLine, r[11], r[9], r[10])))
            ctx.db.Execute(QStringLiteral("UPDATE mgpoz SET Cenazak = ?, WartNetto = ? WHERE ") + LineKey,
                           dao::dbFailOnError,
                           {r[12].toCurrency(), valueOf(Valued::DocumentLine, r[9], r[12]), ctx.registerId, r[0],
                            r[1], r[2]});
    });
    // The opening-balance lots' received quantities from their sheet lines.
    setReceived(ctx, readAll(ctx.db,
                             QStringLiteral("SELECT k.Inddok, k.Numer, k.Pozycja, k.Indpro, k.Iloscpocz, s.Inddok, "
                                            "s.Numer, s.Pozycja, s.Indpro, s.Ilosc FROM mgrem AS s INNER JOIN mgkar "
                                            "AS k ON k.Indrmg = s.Indrmg AND k.Inddok = s.Inddok AND k.Numer = "
                                            "s.Numer AND k.Pozycja = s.Pozycja WHERE ")
                                 + OpeningBalanceSheet
                                 + QStringLiteral(" AND ") + sameProduct("k", "s")
                                 + QStringLiteral(" AND k.Iloscpocz <> s.Ilosc"),
                             {ctx.registerId}));
    advanceBy(ctx, count(ctx, QStringLiteral("SELECT Count(*) FROM mgrem AS s WHERE ") + OpeningBalanceSheet));
}

void sheetValues(ConsistencyContext& ctx)
{
    writeAll(ctx, valuesToCheck(ctx, QStringLiteral("Numer, Pozycja"), "mgrem", Valued::Stock),
             [&](const std::vector<Variant>& r) {
                 if (valueDiffers(Valued::Stock, r[4], r[2], r[3]))
                     updateLineValue(ctx, "mgrem", QStringLiteral("Indrmg = ? AND Numer = ? AND Pozycja = ?"),
                                     {ctx.registerId, r[0], r[1]}, valueOf(Valued::Stock, r[2], r[3]));
             });
}

void lotValues(ConsistencyContext& ctx)
{
    writeAll(ctx, valuesToCheck(ctx, QStringLiteral("Inddok, Numer, Pozycja"), "mgkar NOT INDEXED", Valued::Stock),
             [&](const std::vector<Variant>& r) {
                 if (valueDiffers(Valued::Stock, r[5], r[3], r[4]))
                     updateLineValue(ctx, "mgkar", LineKey, {ctx.registerId, r[0], r[1], r[2]},
                                     valueOf(Valued::Stock, r[3], r[4]));
             });
}

void orphanLots(ConsistencyContext& ctx, const std::vector<std::vector<Variant>>& orphans)
{
    // Every lot but the opening-balance ones is walked, the deleted ones included.
    const long walked =
        count(ctx, QStringLiteral("SELECT Count(*) FROM mgkar NOT INDEXED WHERE Indrmg = ? AND Inddok <> 'BO'"));
    writeAll(ctx, orphans, [&](const std::vector<Variant>& r) {
        ctx.db.Execute(QStringLiteral("DELETE FROM mgkar WHERE ") + LineKey, dao::dbFailOnError,
                       {ctx.registerId, r[0], r[1], r[2]});
    });
    advanceBy(ctx, walked);
}

// A value rounded as the turnover takes it times its direction; nothing without a direction.
vb::Currency times(vb::Currency value, const Variant& direction)
{
    return direction.isNull() ? vb::Currency() : vb::Currency::fromRaw(value.raw() * long(direction.toDouble()));
}

// Sum over the rows of `sql` (direction, value) of direction x value rounded to `places`; Null
// values are left out as a database sum leaves them.
vb::Currency turnover(ConsistencyContext& ctx, const QString& sql, int places)
{
    vb::Currency sum;
    forEachRow(ctx, sql, [&](const dao::Recordset& rs) {
        const Variant value = rs.Fields(1).Value();
        if (!value.isNull())
            sum += times(roundCurrency(value.toCurrency(), places), rs.Fields(0).Value());
    });
    return sum;
}

} // namespace

vb::Currency roundCurrency(vb::Currency value, int places)
{
    return vb::Round(Variant(value), Variant(std::int16_t(places))).toCurrency();
}

vb::Currency documentLineValue(double quantity, vb::Currency price)
{
    return wartoscPozycjiRozchodu(Quantity::ofDecimal(quantity), price);
}

vb::Currency stockValue(double quantity, vb::Currency price)
{
    return detail::lotValue(Quantity::ofDecimal(quantity), price);
}

void AktualDokRoz(ConsistencyContext& ctx)
{
    try {
        const LineCounts lines = lineCounts(ctx);
        const auto issues = readAll(ctx.db,
                                    QStringLiteral("SELECT i.Inddok, i.Numer, i.Pozycja, i.ZInddok, i.ZNumer, "
                                                   "i.ZPozycja, r.Inddok, r.Numer, r.Pozycja, i.ZData, r.Data ")
                                        + issuesOfReceipts(lines) + QStringLiteral("AND i.ZData <> r.Data"),
                                    {ctx.registerId});
        writeAll(ctx, issues, [&](const std::vector<Variant>& r) {
            if (sameLot(r, 3, 6) && datesDiffer(r[9], r[10]))
                ctx.db.Execute(QStringLiteral("UPDATE mgpoz SET ZData = ? WHERE ") + LineKey, dao::dbFailOnError,
                               {r[10], ctx.registerId, r[0], r[1], r[2]});
        });
        advanceBy(ctx, lines.receipts);
    } catch (...) {
        zz::ErrorShow(QStringLiteral("AktualDokRoz"));
    }
}

void WpiszCenyZakupu(ConsistencyContext& ctx)
{
    try {
        // The orphans are found with the lots of the first pass: nothing the passes between
        // write (prices, values, received quantities) decides whether a lot is named.
        std::vector<std::vector<Variant>> orphans;
        receiptPrices(ctx, orphans);
        lineValues(ctx);
        openingBalancePrices(ctx);
        sheetValues(ctx);
        lotValues(ctx);
        orphanLots(ctx, orphans);
    } catch (...) {
        zz::ErrorShow(QStringLiteral("WpiszCenyZakupu"));
    }
}

void PrzeliczDokumenty(ConsistencyContext& ctx)
{
    try {
        const QString lineGrosze = wholeGrosze(QStringLiteral("l.WartNetto"));
        const QString headerGrosze = wholeGrosze(QStringLiteral("h.WartNetto"));
        // The turnover by lines: the lines of whole grosze added by the database, the others
        // rounded here.
        const auto lines = readAll(ctx.db,
                                   QStringLiteral("SELECT Sum(l.Rodzaj * %1), Count(*) - Count(%1) FROM mgpoz AS l NOT "
                                                  "INDEXED WHERE l.Indrmg = ? AND l.WartNetto IS NOT NULL")
                                       .arg(lineGrosze),
                                   {ctx.registerId});
        vb::Currency byLines = fromGrosze(lines[0][0]);
        if (vb::Nz(lines[0][1], 0).toDouble() > 0)
            forEachRow(ctx,
                       QStringLiteral("SELECT l.Rodzaj, l.WartNetto FROM mgpoz AS l NOT INDEXED WHERE l.Indrmg = ? AND "
                                      "l.WartNetto IS NOT NULL AND %1 IS NULL")
                           .arg(lineGrosze),
                       [&](const dao::Recordset& rs) {
                           byLines += times(roundCurrency(rs.Fields(1).Value().toCurrency(), 2), rs.Fields(0).Value());
                       });
        // The turnover by headers as they stand, likewise; the headers written below change it.
        const auto headers = readAll(ctx.db,
                                     QStringLiteral("SELECT Count(*), Sum(h.Rodzaj * %1) FROM mgdok AS h NOT INDEXED "
                                                    "WHERE h.Indrmg = ?")
                                         .arg(headerGrosze),
                                     {ctx.registerId});
        vb::Currency byHeaders = fromGrosze(headers[0][1]);
        // The headers whose value may not be the sum of their lines' values, each rounded to
        // the grosz: where the header or a line is not a whole number of grosze, or the sums of
        // grosze differ (the database matches lines to a header as it compares texts, without
        // case). The sums are worked out once per header: the inner query is not merged.
        const QString linesOfHeader =
            QStringLiteral("(SELECT CASE WHEN Count(*) = Count(%1) THEN coalesce(Sum(%1), 0) END FROM mgpoz AS l "
                           "WHERE l.Indrmg = h.Indrmg AND l.Inddok = h.Inddok AND l.Numer = h.Numer AND l.WartNetto "
                           "IS NOT NULL)")
                .arg(lineGrosze);
        const auto candidates = readAll(
            ctx.db,
            QStringLiteral("SELECT Inddok, Numer, Rodzaj, WartNetto, naglowek FROM (SELECT h.Inddok, h.Numer, h.Rodzaj, "
                           "h.WartNetto, %1 AS naglowek, %2 AS pozycje FROM mgdok AS h NOT INDEXED WHERE h.Indrmg = ? "
                           "AND h.WartNetto IS NOT NULL LIMIT -1 OFFSET 0) WHERE naglowek IS NULL OR pozycje IS NULL OR "
                           "naglowek <> pozycje")
                .arg(headerGrosze, linesOfHeader),
            {ctx.registerId});
        std::vector<dao::Parameters> updates; // new value, then the header's key
        for (const auto& h : candidates) {
            vb::Currency sum;
            for (const auto& line : readAll(ctx.db,
                                            QStringLiteral("SELECT WartNetto FROM mgpoz WHERE Indrmg = ? AND Inddok = ? "
                                                           "AND Numer = ? AND WartNetto IS NOT NULL"),
                                            {ctx.registerId, h[0], h[1]}))
                sum += roundCurrency(line[0].toCurrency(), 2);
            vb::Currency value = roundCurrency(h[3].toCurrency(), 2);
            if (value != sum) {
                updates.push_back({sum, ctx.registerId, h[0], h[1]});
                value = sum;
            }
            byHeaders += times(value - (h[4].isNull() ? vb::Currency() : fromGrosze(h[4])), h[2]);
        }
        writeAll(ctx, updates, [&](const dao::Parameters& update) {
            ctx.db.Execute(QStringLiteral("UPDATE mgdok SET WartNetto = ? WHERE Indrmg = ? AND Inddok = ? AND Numer = ?"),
                           dao::dbFailOnError, update);
        });
        advanceBy(ctx, long(vb::Nz(headers[0][0], 0).toDouble()));
        if (byHeaders != byLines) {
            ctx.DodajWiersz(0, QStringLiteral("- wg dokumentów"), QStringLiteral("Obroty"),
                            byHeaders.toDouble(), {}, QString(), QString());
            ctx.DodajWiersz(0, QStringLiteral("- wg pozycjidokumentów"), QStringLiteral("Obroty"),
                            byLines.toDouble(), {}, QString(), QString());
            ++ctx.NumerBledu;
        }
    } catch (...) {
        zz::ErrorShow(QStringLiteral("PrzeliczDokumenty"));
    }
}

void BilansWartosci(ConsistencyContext& ctx)
{
    const vb::Currency a = turnover(
        ctx, QStringLiteral("SELECT 1, WartNetto FROM mgrem WHERE Indrmg = ? AND Inddok = 'BO' AND Numer = '0'"), 3);
    const vb::Currency b =
        turnover(ctx, QStringLiteral("SELECT Rodzaj, WartNetto FROM mgdok NOT INDEXED WHERE Indrmg = ?"), 3);
    const vb::Currency c =
        turnover(ctx, QStringLiteral("SELECT 1, WartNetto FROM mgkar NOT INDEXED WHERE Indrmg = ?"), 3);
    const vb::Currency difference = a + b - c;
    if (difference <= vb::Currency::fromRaw(500)) // 0.05: the test is one-sided
        return;
    ctx.DodajWiersz(0, QStringLiteral("- wartość remanentu"), QStringLiteral("Remanent"), BrakIlosci, a, QString(),
                    QString());
    ctx.DodajWiersz(0, QStringLiteral("- wartość obrotów"), QStringLiteral("Obroty"), BrakIlosci, b, QString(),
                    QString());
    ctx.DodajWiersz(0, QStringLiteral("- wartość kartoteki (niezbilansowana)"), QStringLiteral("Kartoteka"),
                    BrakIlosci, c, QString(), QStringLiteral("Różnica: ") + vb::currencyToString(difference));
    ++ctx.NumerBledu;
}

} // namespace stock
