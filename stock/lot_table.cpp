// Shared mgkar reads and writes of the engine.
#include "stock/lot_table.h"

#include "platform/dao/recordset.h"
#include "stock/lot_order.h"

namespace stock::detail {

// The order matches the four placeholders of openLot's query and of the other key lookups of mgkar
// and mgpoz; changing it would silently swap columns.
dao::Parameters keyParameters(const LotKey& lot)
{
    return {lot.registerId, lot.kind, lot.number, lot.position};
}

// Opened as a dynaset so that callers can Edit and Update the row it returns, as MagazynPoprawP
// and MagazynWpisz do.
dao::Recordset openLot(dao::Database& db, const LotKey& lot)
{
    return db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgkar WHERE indrmg = ? And inddok = ? And Numer = ? And pozycja = ?"),
        dao::RecordsetType::Dynaset, 0, keyParameters(lot));
}

// Every WartNetto written by these routines comes from here, at insert and at update, so all
// stored values are rounded alike.
vb::Currency lotValue(Quantity quantity, vb::Currency price)
{
    return valueOf(quantity, price, 4);
}

void addLot(dao::Database& db, const NewLot& lot)
{
    // The place of a new delivery is worked out by the insert itself, without a read before.
    static const QString insert = QStringLiteral("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, "
                                                 "Ilosc, Iloscpocz, Cenazak, WartNetto, Uwagi, Kolejnosc) VALUES (?, ?, "
                                                 "?, ?, ?, ?, ?, ?, ?, ?, ?, coalesce(?, %1))")
                                      .arg(nextPlaceSql());
    // Without a place the parameter is Null, so coalesce falls to the nextPlaceSql expression and
    // the lot goes after every lot so far.
    const vb::Variant place = lot.place ? vb::Variant(*lot.place) : vb::Variant::null();
    // The stored value is the lot's current quantity times its price, not the received quantity
    // times the price.
    db.Execute(insert, dao::dbFailOnError,
               {lot.key.registerId, lot.key.kind, lot.key.number, lot.key.position, lot.date, lot.productId,
                lot.quantity.toDouble(), lot.received.toDouble(), lot.price, lotValue(lot.quantity, lot.price),
                lot.remarks, place});
}

QString describeLine(const QString& kind, const QString& number, int position)
{
    // For example, describeLine("BO", "12/03/2025", 3) gives "BO nr 12/03/2025 poz. 3".
    return kind + QStringLiteral(" nr ") + number + QStringLiteral(" poz. ") + QString::number(position);
}

} // namespace stock::detail
