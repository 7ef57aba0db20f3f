// Shared mgkar reads and writes of the engine.
#include "stock/lot_table.h"

#include "platform/dao/recordset.h"
#include "stock/lot_order.h"
#include "stock/stock_quantity.h"

namespace stock::detail {

dao::Parameters keyParameters(const LotKey& lot)
{
    return {lot.registerId, lot.kind, lot.number, lot.position};
}

dao::Recordset openLot(dao::Database& db, const LotKey& lot)
{
    return db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgkar WHERE indrmg = ? And inddok = ? And Numer = ? And pozycja = ?"),
        dao::RecordsetType::Dynaset, 0, keyParameters(lot));
}

vb::Currency lotValue(double quantity, vb::Currency price)
{
    return vb::Currency::fromDouble(quantity * price.toDouble());
}

void addLot(dao::Database& db, const NewLot& lot)
{
    const double place = lot.place ? *lot.place : placeOfLot(db, lot.key, lot.productId, lot.date);
    db.Execute(QStringLiteral("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, "
                              "Cenazak, WartNetto, Uwagi, Kolejnosc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               dao::dbFailOnError,
               {lot.key.registerId, lot.key.kind, lot.key.number, lot.key.position, lot.date, lot.productId,
                storedQuantity(lot.quantity), storedQuantity(lot.received), lot.price, lotValue(lot.quantity, lot.price),
                lot.remarks, place});
}

QString describeLine(const QString& kind, const QString& number, int position)
{
    return kind + QStringLiteral(" nr ") + number + QStringLiteral(" poz. ") + QString::number(position);
}

} // namespace stock::detail
