// The order of stock lots, and the place a lot takes when it is written.
#include "stock/lot_order.h"

#include <algorithm>
#include <optional>

#include "platform/dao/recordset.h"
#include "stock/numbering_names.h"

namespace stock {

QString lotOrder(MetodaWyceny method, const QString& qualifier)
{
    const QString direction = method == MetodaWyceny::FIFO ? QString() : QStringLiteral(" DESC");
    QStringList terms;
    for (const char* column : {"Data", "Kolejnosc", "rowid"})
        terms << qualifier + QLatin1String(column) + direction;
    return terms.join(QStringLiteral(", "));
}

QString lotsUpTo(const QString& qualifier)
{
    // Null stands first, as it sorts in lotOrder.
    const QString date = QStringLiteral("coalesce(%1Data, '')").arg(qualifier);
    const QString place = QStringLiteral("coalesce(%1Kolejnosc, -1e300)").arg(qualifier);
    return QStringLiteral("(%1 < coalesce(?, '') OR (%1 = coalesce(?, '') AND (%2 < coalesce(?, -1e300) OR (%2 = "
                          "coalesce(?, -1e300) AND %3rowid <= ?))))")
        .arg(date, place, qualifier);
}

dao::Parameters lotsUpToParameters(const vb::Variant& date, const vb::Variant& place, const vb::Variant& rowId)
{
    return {date, date, place, place, rowId};
}

QString nextPlaceSql()
{
    // Places made between two others have a fraction; the next one is a whole number.
    return QStringLiteral("(CAST(max(coalesce((SELECT Max(Kolejnosc) FROM mgkar), 0), coalesce((SELECT "
                          "Max(ZKolejnosc) FROM mgpoz WHERE ZKolejnosc IS NOT NULL), 0)) AS INTEGER) + 1)");
}

namespace {

std::optional<double> numberOrNothing(const vb::Variant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// The first value of `sql`, nullopt when it is Null.
std::optional<double> firstNumber(dao::Database& db, const QString& sql, const dao::Parameters& parameters)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
    const std::optional<double> n = rs.Eof() ? std::nullopt : numberOrNothing(rs.Fields(0).Value());
    rs.Close();
    return n;
}

// What the issue lines naming a lot tell of its place, and the place after every lot so far,
// read in one go.
struct Remembered {
    std::optional<double> place; // the place the lines remember
    bool named = false;          // there are such lines
    double next = 1;             // nextPlaceSql
};

Remembered rememberedPlace(dao::Database& db, const LotKey& lot)
{
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT r.place, r.named, %1 FROM (SELECT Max(ZKolejnosc) AS place, Count(*) AS named FROM "
                       "mgpoz WHERE Indrmg = ? AND ZInddok = ? AND ZNumer = ? AND ZPozycja = ? AND Rodzaj < 0) AS r")
            .arg(nextPlaceSql()),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, {lot.registerId, lot.kind, lot.number, lot.position});
    Remembered r;
    if (!rs.Eof()) {
        r.place = numberOrNothing(rs.Fields(0).Value());
        r.named = rs.Fields(1).Value().toDouble() > 0;
        r.next = rs.Fields(2).Value().toDouble();
    }
    rs.Close();
    return r;
}

// Where the receipt `number`, line `position` stands against the receipt of `lot`: -1 before,
// 1 after, 0 when their numbers do not tell (other texts with the same or no running number).
int receiptOrder(const QString& number, int position, const LotKey& lot)
{
    if (number == lot.number)
        return position < lot.position ? -1 : position > lot.position ? 1 : 0;
    const qint64 theirs = detail::leadingRunningNumber(number);
    const qint64 mine = detail::leadingRunningNumber(lot.number);
    if (theirs == 0 || mine == 0 || theirs == mine)
        return 0;
    return theirs < mine ? -1 : 1;
}

// A place for a lot whose lines remember none, by the receipts of its own kind among the lots
// of its register, product and date: right after the last of them that comes before it, or
// else right before the first that comes after it; nullopt when none of them tells.
std::optional<double> placeAmongItsKind(dao::Database& db, const LotKey& lot, int productId, const vb::Variant& date)
{
    const dao::Parameters day{lot.registerId, productId, date};
    dao::Parameters sameKind = day;
    sameKind.push_back(lot.kind);
    std::optional<double> before; // the place of the last lot before it
    std::optional<double> after;  // the place of the first lot after it
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT Kolejnosc, Numer, Pozycja FROM mgkar WHERE Indrmg = ? AND Indpro = ? AND Data = ? AND "
                       "Inddok = ? AND Kolejnosc IS NOT NULL"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, sameKind);
    for (; !rs.Eof(); rs.MoveNext()) {
        const double place = rs.Fields(0).Value().toDouble();
        const int order = receiptOrder(rs.Fields(1).Value().toString(), int(rs.Fields(2).Value().toLong()), lot);
        if (order < 0)
            before = std::max(before.value_or(place), place);
        else if (order > 0)
            after = std::min(after.value_or(place), place);
    }
    rs.Close();
    // Halfway to the nearest lot of the date on the other side, whatever its kind.
    const QString ofTheDay =
        QStringLiteral(" FROM mgkar WHERE Indrmg = ? AND Indpro = ? AND Data = ? AND Kolejnosc ");
    if (before) {
        dao::Parameters p = day;
        p.push_back(*before);
        const std::optional<double> above = firstNumber(db, QStringLiteral("SELECT Min(Kolejnosc)") + ofTheDay
                                                                + QStringLiteral("> ?"), p);
        return above ? (*before + *above) / 2 : *before + 1;
    }
    if (after) {
        dao::Parameters p = day;
        p.push_back(*after);
        const std::optional<double> below = firstNumber(db, QStringLiteral("SELECT Max(Kolejnosc)") + ofTheDay
                                                                + QStringLiteral("< ?"), p);
        return below ? (*below + *after) / 2 : *after - 1;
    }
    return std::nullopt;
}

} // namespace

double placeOfLot(dao::Database& db, const LotKey& lot, int productId, const vb::Variant& date)
{
    const Remembered remembered = rememberedPlace(db, lot);
    if (remembered.place)
        return *remembered.place;
    if (remembered.named) {
        if (const std::optional<double> place = placeAmongItsKind(db, lot, productId, date))
            return *place;
    }
    return remembered.next;
}

} // namespace stock
