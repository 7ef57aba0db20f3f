// The recomputations of the consistency test. The database picks the rows that may need a
// write; each is decided by the program's own comparison and written by one statement of its
// own, so a consistent register is read without being rewritten or handed over row by row.
// A read of the whole register names its table NOT INDEXED: the table is walked in its stored
// order, where an index on the register would have each row fetched apart.
#include "stocktaking/consistency_recompute.h"

#include <QHash>
#include <utility>
#include <vector>

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"
#include "platform/vb/numbers.h"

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
bool quantitiesDiffer(const Variant& a, const Variant& b)
{
    return !a.isNull() && !b.isNull() && a.toDouble() != b.toDouble();
}
// The stored value against quantity x price; false when any of the three is empty.
bool valueDiffers(const Variant& value, const Variant& quantity, const Variant& price)
{
    return !value.isNull() && !quantity.isNull() && !price.isNull()
        && value.toCurrency() != lineValue(quantity.toDouble(), price.toCurrency());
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

long receiptLines(ConsistencyContext& ctx)
{
    return count(ctx, QStringLiteral("SELECT Count(*) FROM mgpoz NOT INDEXED WHERE Indrmg = ? AND Rodzaj > 0"));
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

// A condition true where `prefix`WartNetto may differ from `prefix`Ilosc x `prefix`Cenazak as
// the currency column stores them: the conversions are the program's own (CCur), only called
// where the three values are present.
QString valueMayDiffer(const char* prefix)
{
    return QStringLiteral("(CASE WHEN %1WartNetto IS NULL OR %1Ilosc IS NULL OR %1Cenazak IS NULL THEN 0 "
                          "WHEN CCur(%1WartNetto) <> CCur(%1Ilosc * CCur(%1Cenazak)) THEN 1 ELSE 0 END = 1)")
        .arg(QLatin1String(prefix));
}

// The products of two joined rows are the same, as the program compares them: two empty ones
// are the same too.
QString sameProduct(const char* a, const char* b)
{
    return QStringLiteral("(%1.Indpro = %2.Indpro OR (%1.Indpro IS NULL AND %2.Indpro IS NULL))")
        .arg(QLatin1String(a), QLatin1String(b));
}

// Issue lines (i) joined to the receipt line (r) naming the same lot.
const QString IssuesOfReceipts = QStringLiteral(
    "FROM mgpoz AS i NOT INDEXED INNER JOIN mgpoz AS r ON r.Indrmg = i.Indrmg AND r.Inddok = i.ZInddok "
    "AND r.Numer = i.ZNumer AND r.Pozycja = i.ZPozycja WHERE i.Indrmg = ? AND i.Rodzaj < 0 AND r.Rodzaj > 0 ");

const QString LineKey = QStringLiteral("Indrmg = ? AND Inddok = ? AND Numer = ? AND Pozycja = ?");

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
    for (const auto& r : rows)
        if (sameLot(r, 0, 5) && r[3] == r[8] && quantitiesDiffer(r[4], r[9]))
            ctx.db.Execute(QStringLiteral("UPDATE mgkar SET Iloscpocz = ? WHERE ") + LineKey, dao::dbFailOnError,
                           {r[9], ctx.registerId, r[5], r[6], r[7]});
}

void receiptPrices(ConsistencyContext& ctx, std::vector<std::vector<Variant>>& orphans)
{
    // Issue prices from the receipt line of their lot and product.
    for (const auto& r : readAll(ctx.db,
                                 QStringLiteral("SELECT i.Inddok, i.Numer, i.Pozycja, i.ZInddok, i.ZNumer, i.ZPozycja, "
                                                "r.Inddok, r.Numer, r.Pozycja, i.Indpro, r.Indpro, i.Cenazak, "
                                                "r.Cenazak ")
                                     + IssuesOfReceipts + QStringLiteral("AND ") + sameProduct("i", "r")
                                     + QStringLiteral(" AND i.Cenazak <> r.Cenazak"),
                                 {ctx.registerId}))
        if (sameLot(r, 3, 6) && r[9] == r[10] && currenciesDiffer(r[11], r[12]))
            ctx.db.Execute(QStringLiteral("UPDATE mgpoz SET Cenazak = ? WHERE ") + LineKey, dao::dbFailOnError,
                           {r[12].toCurrency(), ctx.registerId, r[0], r[1], r[2]});
    // The lots' received quantities from their receipt lines; the orphans are kept for the
    // last pass.
    const auto lots = readAll(ctx.db, LotsWithTheirLine, {ctx.registerId});
    for (const auto& r : lots)
        if (vb::Nz(r[10], 0).toDouble() != 0)
            orphans.push_back({r[0], r[1], r[2]});
    setReceived(ctx, lots);
    advanceBy(ctx, receiptLines(ctx));
}

void lineValues(ConsistencyContext& ctx)
{
    for (const auto& r : readAll(ctx.db,
                                 QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc, Cenazak, WartNetto FROM mgpoz "
                                                "NOT INDEXED WHERE Indrmg = ? AND ")
                                     + valueMayDiffer(""),
                                 {ctx.registerId}))
        if (valueDiffers(r[5], r[3], r[4]))
            updateLineValue(ctx, "mgpoz", LineKey, {ctx.registerId, r[0], r[1], r[2]},
                            lineValue(r[3].toDouble(), r[4].toCurrency()));
}

// The register's opening-balance sheet lines (s).
const QString OpeningBalanceSheet = QStringLiteral("s.Indrmg = ? AND s.Inddok = 'BO' AND s.Numer = '0'");

void openingBalancePrices(ConsistencyContext& ctx)
{
    // Issue prices and values from the sheet line of their position (the product is not compared).
    for (const auto& r : readAll(ctx.db,
                                 QStringLiteral("SELECT i.Inddok, i.Numer, i.Pozycja, i.ZInddok, i.ZNumer, i.ZPozycja, "
                                                "s.Inddok, s.Numer, s.Pozycja, i.Ilosc, i.Cenazak, i.WartNetto, "
                                                "s.Cenazak FROM mgrem AS s INNER JOIN mgpoz AS i ON i.Indrmg = "
                                                "s.Indrmg AND i.ZInddok = s.Inddok AND i.ZNumer = s.Numer AND "
                                                "i.ZPozycja = s.Pozycja WHERE ")
                                     + OpeningBalanceSheet
                                     + QStringLiteral(" AND i.Rodzaj < 0 AND s.Cenazak IS NOT NULL AND i.Ilosc IS NOT "
                                                      "NULL AND (i.Cenazak <> s.Cenazak OR ")
                                     + valueMayDiffer("i.") + QLatin1Char(')'),
                                 {ctx.registerId}))
        if (sameLot(r, 3, 6) && (currenciesDiffer(r[10], r[12]) || valueDiffers(r[11], r[9], r[10])))
            ctx.db.Execute(QStringLiteral("UPDATE mgpoz SET Cenazak = ?, WartNetto = ? WHERE ") + LineKey,
                           dao::dbFailOnError,
                           {r[12].toCurrency(), lineValue(r[9].toDouble(), r[12].toCurrency()), ctx.registerId, r[0],
                            r[1], r[2]});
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
    for (const auto& r : readAll(ctx.db,
                                 QStringLiteral("SELECT Numer, Pozycja, Ilosc, Cenazak, WartNetto FROM mgrem "
                                                "WHERE Indrmg = ? AND ")
                                     + valueMayDiffer(""),
                                 {ctx.registerId}))
        if (valueDiffers(r[4], r[2], r[3]))
            updateLineValue(ctx, "mgrem", QStringLiteral("Indrmg = ? AND Numer = ? AND Pozycja = ?"),
                            {ctx.registerId, r[0], r[1]}, lineValue(r[2].toDouble(), r[3].toCurrency()));
}

void lotValues(ConsistencyContext& ctx)
{
    for (const auto& r : readAll(ctx.db,
                                 QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc, Cenazak, WartNetto FROM mgkar "
                                                "NOT INDEXED WHERE Indrmg = ? AND ")
                                     + valueMayDiffer(""),
                                 {ctx.registerId}))
        if (valueDiffers(r[5], r[3], r[4]))
            updateLineValue(ctx, "mgkar", LineKey, {ctx.registerId, r[0], r[1], r[2]},
                            lineValue(r[3].toDouble(), r[4].toCurrency()));
}

void orphanLots(ConsistencyContext& ctx, const std::vector<std::vector<Variant>>& orphans)
{
    // Every lot but the opening-balance ones is walked, the deleted ones included.
    const long walked =
        count(ctx, QStringLiteral("SELECT Count(*) FROM mgkar NOT INDEXED WHERE Indrmg = ? AND Inddok <> 'BO'"));
    for (const auto& r : orphans)
        ctx.db.Execute(QStringLiteral("DELETE FROM mgkar WHERE ") + LineKey, dao::dbFailOnError,
                       {ctx.registerId, r[0], r[1], r[2]});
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

vb::Currency lineValue(double quantity, vb::Currency price)
{
    return vb::Currency::fromDouble(quantity * price.toDouble());
}

void AktualDokRoz(ConsistencyContext& ctx)
{
    try {
        for (const auto& r : readAll(ctx.db,
                                     QStringLiteral("SELECT i.Inddok, i.Numer, i.Pozycja, i.ZInddok, i.ZNumer, "
                                                    "i.ZPozycja, r.Inddok, r.Numer, r.Pozycja, i.ZData, r.Data ")
                                         + IssuesOfReceipts + QStringLiteral("AND i.ZData <> r.Data"),
                                     {ctx.registerId}))
            if (sameLot(r, 3, 6) && datesDiffer(r[9], r[10]))
                ctx.db.Execute(QStringLiteral("UPDATE mgpoz SET ZData = ? WHERE ") + LineKey, dao::dbFailOnError,
                               {r[10], ctx.registerId, r[0], r[1], r[2]});
        advanceBy(ctx, receiptLines(ctx));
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
        // One read of the lines gives the headers' sums and the turnover by lines.
        QHash<std::pair<QString, QString>, vb::Currency> sums;
        vb::Currency byLines;
        forEachRow(ctx, QStringLiteral("SELECT Inddok, Numer, Rodzaj, WartNetto FROM mgpoz NOT INDEXED WHERE "
                                       "Indrmg = ? AND WartNetto IS NOT NULL"),
                   [&](const dao::Recordset& rs) {
                       const vb::Currency value = roundCurrency(rs.Fields(3).Value().toCurrency(), 2);
                       const std::pair<QString, QString> header{vb::Nz(rs.Fields(0).Value()).toString(),
                                                                vb::Nz(rs.Fields(1).Value()).toString()};
                       sums[header] += value;
                       byLines += times(value, rs.Fields(2).Value());
                   });
        // The turnover by headers takes each header's value as it stands after its update.
        vb::Currency byHeaders;
        for (const auto& h : readAll(ctx.db,
                                     QStringLiteral("SELECT Inddok, Numer, Rodzaj, WartNetto FROM mgdok NOT INDEXED "
                                                    "WHERE Indrmg = ?"),
                                     {ctx.registerId})) {
            if (h[3].isNull()) {
                ctx.advance();
                continue;
            }
            vb::Currency value = roundCurrency(h[3].toCurrency(), 2);
            const vb::Currency sum = sums.value({vb::Nz(h[0]).toString(), vb::Nz(h[1]).toString()});
            if (value != sum) {
                ctx.db.Execute(QStringLiteral("UPDATE mgdok SET WartNetto = ? WHERE Indrmg = ? AND Inddok = ? "
                                              "AND Numer = ?"),
                               dao::dbFailOnError, {sum, ctx.registerId, h[0], h[1]});
                value = sum;
            }
            ctx.advance();
            byHeaders += times(value, h[2]);
        }
        if (byHeaders != byLines) {
            ctx.DodajWiersz(0, QStringLiteral("- wg dokumentów"), QStringLiteral("Obroty"),
                            vb::toSingle(byHeaders.toDouble()), {}, QString(), QString());
            ctx.DodajWiersz(0, QStringLiteral("- wg pozycjidokumentów"), QStringLiteral("Obroty"),
                            vb::toSingle(byLines.toDouble()), {}, QString(), QString());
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
