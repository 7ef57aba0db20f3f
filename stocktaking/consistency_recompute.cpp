// The recomputations of the consistency test. Each reads the rows it needs once, works out
// what differs in memory and writes only those rows, one statement per row.
#include "stocktaking/consistency_recompute.h"

#include <QHash>
#include <QMultiHash>
#include <QSet>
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

// Pass 1 and 3's lot lookup: lots of the register by key, with their product and received
// quantity.
struct LotFigures {
    Variant indpro, iloscpocz;
};

void setReceived(ConsistencyContext& ctx, const QHash<QString, LotFigures>& lots, const QString& key,
                 const Variant& kind, const Variant& number, const Variant& position, const Variant& product,
                 const Variant& quantity)
{
    const auto lot = lots.constFind(key);
    if (lot == lots.constEnd() || lot->indpro != product || !quantitiesDiffer(lot->iloscpocz, quantity))
        return;
    ctx.db.Execute(QStringLiteral("UPDATE mgkar SET Iloscpocz = ? WHERE Indrmg = ? AND Inddok = ? AND Numer = ? "
                                  "AND Pozycja = ?"),
                   dao::dbFailOnError, {quantity, ctx.registerId, kind, number, position});
}

QHash<QString, LotFigures> lotsByKey(ConsistencyContext& ctx)
{
    QHash<QString, LotFigures> lots;
    for (const auto& r : readAll(ctx.db, QStringLiteral("SELECT Inddok, Numer, Pozycja, Indpro, Iloscpocz FROM mgkar "
                                                        "WHERE Indrmg = ?"),
                                 {ctx.registerId}))
        lots.insert(lotKey(r[0], r[1], r[2]), {r[3], r[4]});
    return lots;
}

void updateLineValue(ConsistencyContext& ctx, const char* table, const QString& where, const dao::Parameters& key,
                     vb::Currency value)
{
    dao::Parameters parameters{value};
    parameters.insert(parameters.end(), key.begin(), key.end());
    ctx.db.Execute(QStringLiteral("UPDATE %1 SET WartNetto = ? WHERE %2").arg(QLatin1String(table), where),
                   dao::dbFailOnError, parameters);
}

const QString LineKey = QStringLiteral("Indrmg = ? AND Inddok = ? AND Numer = ? AND Pozycja = ?");

void receiptPrices(ConsistencyContext& ctx)
{
    const auto receipts = readAll(ctx.db,
                                  QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc, Cenazak, Indpro FROM mgpoz "
                                                 "WHERE Indrmg = ? AND Rodzaj > 0"),
                                  {ctx.registerId});
    QMultiHash<QString, std::vector<Variant>> issues; // by the lot they name
    for (auto& r : readAll(ctx.db,
                           QStringLiteral("SELECT Inddok, Numer, Pozycja, Indpro, Cenazak, ZInddok, ZNumer, ZPozycja "
                                          "FROM mgpoz WHERE Indrmg = ? AND Rodzaj < 0"),
                           {ctx.registerId}))
        issues.insert(lotKey(r[5], r[6], r[7]), std::move(r));
    const QHash<QString, LotFigures> lots = lotsByKey(ctx);
    for (const auto& receipt : receipts) {
        const QString key = lotKey(receipt[0], receipt[1], receipt[2]);
        for (auto it = issues.constFind(key); it != issues.constEnd() && it.key() == key; ++it) {
            const auto& issue = it.value();
            if (issue[3] == receipt[5] && currenciesDiffer(issue[4], receipt[4]))
                ctx.db.Execute(QStringLiteral("UPDATE mgpoz SET Cenazak = ? WHERE ") + LineKey, dao::dbFailOnError,
                               {receipt[4].toCurrency(), ctx.registerId, issue[0], issue[1], issue[2]});
        }
        setReceived(ctx, lots, key, receipt[0], receipt[1], receipt[2], receipt[5], receipt[3]);
        ctx.advance();
    }
}

void lineValues(ConsistencyContext& ctx)
{
    for (const auto& r : readAll(ctx.db,
                                 QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc, Cenazak, WartNetto FROM mgpoz "
                                                "WHERE Indrmg = ?"),
                                 {ctx.registerId}))
        if (valueDiffers(r[5], r[3], r[4]))
            updateLineValue(ctx, "mgpoz", LineKey, {ctx.registerId, r[0], r[1], r[2]},
                            lineValue(r[3].toDouble(), r[4].toCurrency()));
}

void openingBalancePrices(ConsistencyContext& ctx)
{
    const auto sheet = readAll(ctx.db,
                               QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc, Cenazak, Indpro FROM mgrem "
                                              "WHERE Indrmg = ? AND Inddok = 'BO' AND Numer = '0'"),
                               {ctx.registerId});
    QMultiHash<QString, std::vector<Variant>> issues;
    for (auto& r : readAll(ctx.db,
                           QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc, Cenazak, WartNetto, ZInddok, ZNumer, "
                                          "ZPozycja FROM mgpoz WHERE Indrmg = ? AND Rodzaj < 0"),
                           {ctx.registerId}))
        issues.insert(lotKey(r[6], r[7], r[8]), std::move(r));
    const QHash<QString, LotFigures> lots = lotsByKey(ctx);
    for (const auto& line : sheet) {
        const QString key = lotKey(line[0], line[1], line[2]);
        for (auto it = issues.constFind(key); it != issues.constEnd() && it.key() == key; ++it) {
            const auto& issue = it.value();
            if ((currenciesDiffer(issue[4], line[4]) || valueDiffers(issue[5], issue[3], issue[4]))
                && !line[4].isNull() && !issue[3].isNull())
                ctx.db.Execute(QStringLiteral("UPDATE mgpoz SET Cenazak = ?, WartNetto = ? WHERE ") + LineKey,
                               dao::dbFailOnError,
                               {line[4].toCurrency(), lineValue(issue[3].toDouble(), line[4].toCurrency()),
                                ctx.registerId, issue[0], issue[1], issue[2]});
        }
        setReceived(ctx, lots, key, line[0], line[1], line[2], line[5], line[3]);
        ctx.advance();
    }
}

void sheetValues(ConsistencyContext& ctx)
{
    for (const auto& r : readAll(ctx.db,
                                 QStringLiteral("SELECT Numer, Pozycja, Ilosc, Cenazak, WartNetto FROM mgrem "
                                                "WHERE Indrmg = ?"),
                                 {ctx.registerId}))
        if (valueDiffers(r[4], r[2], r[3]))
            updateLineValue(ctx, "mgrem", QStringLiteral("Indrmg = ? AND Numer = ? AND Pozycja = ?"),
                            {ctx.registerId, r[0], r[1]}, lineValue(r[2].toDouble(), r[3].toCurrency()));
}

void lotValues(ConsistencyContext& ctx)
{
    for (const auto& r : readAll(ctx.db,
                                 QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc, Cenazak, WartNetto FROM mgkar "
                                                "WHERE Indrmg = ?"),
                                 {ctx.registerId}))
        if (valueDiffers(r[5], r[3], r[4]))
            updateLineValue(ctx, "mgkar", LineKey, {ctx.registerId, r[0], r[1], r[2]},
                            lineValue(r[3].toDouble(), r[4].toCurrency()));
}

void orphanLots(ConsistencyContext& ctx)
{
    QSet<QString> named; // lot key and product of every document line
    for (const auto& r : readAll(ctx.db,
                                 QStringLiteral("SELECT ZInddok, ZNumer, ZPozycja, Indpro FROM mgpoz WHERE Indrmg = ? "
                                                "AND ZInddok IS NOT NULL AND ZNumer IS NOT NULL AND ZPozycja IS NOT "
                                                "NULL AND Indpro IS NOT NULL"),
                                 {ctx.registerId}))
        named.insert(lotKey(r[0], r[1], r[2]) + QChar(0x1f) + vb::Nz(r[3]).toString());
    for (const auto& r : readAll(ctx.db,
                                 QStringLiteral("SELECT Inddok, Numer, Pozycja, Indpro FROM mgkar WHERE Indrmg = ? "
                                                "AND Inddok <> 'BO'"),
                                 {ctx.registerId})) {
        if (!named.contains(lotKey(r[0], r[1], r[2]) + QChar(0x1f) + vb::Nz(r[3]).toString()))
            ctx.db.Execute(QStringLiteral("DELETE FROM mgkar WHERE ") + LineKey, dao::dbFailOnError,
                           {ctx.registerId, r[0], r[1], r[2]});
        ctx.advance();
    }
}

// Sum over the rows of `sql` (direction, value) of direction x value rounded to `places`; Null
// values are left out as a database sum leaves them.
vb::Currency turnover(ConsistencyContext& ctx, const QString& sql, int places)
{
    vb::Currency sum;
    for (const auto& r : readAll(ctx.db, sql, {ctx.registerId})) {
        if (r[1].isNull() || r[0].isNull())
            continue;
        const vb::Currency v = roundCurrency(r[1].toCurrency(), places);
        sum += vb::Currency::fromRaw(v.raw() * long(r[0].toDouble()));
    }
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
        const auto receipts = readAll(ctx.db,
                                      QStringLiteral("SELECT Inddok, Numer, Pozycja, Data FROM mgpoz "
                                                     "WHERE Indrmg = ? AND Rodzaj > 0"),
                                      {ctx.registerId});
        QMultiHash<QString, std::vector<Variant>> issues;
        for (auto& r : readAll(ctx.db,
                               QStringLiteral("SELECT Inddok, Numer, Pozycja, ZData, ZInddok, ZNumer, ZPozycja "
                                              "FROM mgpoz WHERE Indrmg = ? AND Rodzaj < 0"),
                               {ctx.registerId}))
            issues.insert(lotKey(r[4], r[5], r[6]), std::move(r));
        for (const auto& receipt : receipts) {
            const QString key = lotKey(receipt[0], receipt[1], receipt[2]);
            for (auto it = issues.constFind(key); it != issues.constEnd() && it.key() == key; ++it)
                if (datesDiffer(it.value()[3], receipt[3]))
                    ctx.db.Execute(QStringLiteral("UPDATE mgpoz SET ZData = ? WHERE ") + LineKey, dao::dbFailOnError,
                                   {receipt[3], ctx.registerId, it.value()[0], it.value()[1], it.value()[2]});
            ctx.advance();
        }
    } catch (...) {
        zz::ErrorShow(QStringLiteral("AktualDokRoz"));
    }
}

void WpiszCenyZakupu(ConsistencyContext& ctx)
{
    try {
        receiptPrices(ctx);
        lineValues(ctx);
        openingBalancePrices(ctx);
        sheetValues(ctx);
        lotValues(ctx);
        orphanLots(ctx);
    } catch (...) {
        zz::ErrorShow(QStringLiteral("WpiszCenyZakupu"));
    }
}

void PrzeliczDokumenty(ConsistencyContext& ctx)
{
    try {
        QHash<QString, vb::Currency> sums;
        for (const auto& r : readAll(ctx.db,
                                     QStringLiteral("SELECT Inddok, Numer, WartNetto FROM mgpoz WHERE Indrmg = ?"),
                                     {ctx.registerId}))
            if (!r[2].isNull())
                sums[lotKey(r[0], r[1], 0)] += roundCurrency(r[2].toCurrency(), 2);
        for (const auto& h : readAll(ctx.db,
                                     QStringLiteral("SELECT Inddok, Numer, WartNetto FROM mgdok WHERE Indrmg = ?"),
                                     {ctx.registerId})) {
            const vb::Currency sum = sums.value(lotKey(h[0], h[1], 0));
            if (!h[2].isNull() && roundCurrency(h[2].toCurrency(), 2) != sum)
                ctx.db.Execute(QStringLiteral("UPDATE mgdok SET WartNetto = ? WHERE Indrmg = ? AND Inddok = ? "
                                              "AND Numer = ?"),
                               dao::dbFailOnError, {sum, ctx.registerId, h[0], h[1]});
            ctx.advance();
        }
        const vb::Currency byHeaders =
            turnover(ctx, QStringLiteral("SELECT Rodzaj, WartNetto FROM mgdok WHERE Indrmg = ?"), 2);
        const vb::Currency byLines =
            turnover(ctx, QStringLiteral("SELECT Rodzaj, WartNetto FROM mgpoz WHERE Indrmg = ?"), 2);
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
    const vb::Currency b = turnover(ctx, QStringLiteral("SELECT Rodzaj, WartNetto FROM mgdok WHERE Indrmg = ?"), 3);
    const vb::Currency c = turnover(ctx, QStringLiteral("SELECT 1, WartNetto FROM mgkar WHERE Indrmg = ?"), 3);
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
