// Rows of mgkar by their key: the reads and writes that the receipt and issue routines share.
#pragma once
#include <optional>
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/currency.h"
#include "platform/vb/variant.h"
#include "stock/lot_key.h"
#include "stock/stock_quantity.h"

namespace stock::detail {

// The key as statement parameters, in the order Indrmg, Inddok, Numer, Pozycja.
dao::Parameters keyParameters(const LotKey& lot);

// The lot opened for update (a dynaset without a record when there is none).
dao::Recordset openLot(dao::Database& db, const LotKey& lot);

// A lot's value: quantity times price, exactly, kept to the ten-thousandth (valueOf to 4
// places).
vb::Currency lotValue(Quantity quantity, vb::Currency price);

// What a new lot is made of.
struct NewLot {
    LotKey key;
    vb::Date date;
    int productId = 0;
    Quantity quantity;
    Quantity received;
    vb::Currency price;
    QString remarks;
    // Its place among the lots of its date (lot_order.h): for a lot made again, the place it
    // had (placeOfLot); nullopt for a new delivery, which comes after every lot so far.
    std::optional<double> place;
};

// Adds the lot; a key already taken fails with the database's duplicate-key error.
void addLot(dao::Database& db, const NewLot& lot);

// "<kind> nr <number> poz. <position>": how messages name a lot or a document line.
QString describeLine(const QString& kind, const QString& number, int position);

} // namespace stock::detail
