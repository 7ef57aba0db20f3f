// Rows of mgkar by their key: the reads and writes that the receipt and issue routines share.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/currency.h"
#include "platform/vb/variant.h"
#include "stock/lot_key.h"

namespace stock::detail {

// The key as statement parameters, in the order Indrmg, Inddok, Numer, Pozycja.
dao::Parameters keyParameters(const LotKey& lot);

// The lot opened for update (a dynaset without a record when there is none).
dao::Recordset openLot(dao::Database& db, const LotKey& lot);

// A lot's value: quantity (at its three places) times price, exactly, kept to the
// ten-thousandth (valueOf to 4 places).
vb::Currency lotValue(double quantity, vb::Currency price);

// What a new lot is made of.
struct NewLot {
    LotKey key;
    vb::Date date;
    int productId = 0;
    double quantity = 0; // normalised, at three places where the engine computed it
    double received = 0; // likewise
    vb::Currency price;
    QString remarks;
};

// Adds the lot; a key already taken fails with the database's duplicate-key error.
void addLot(dao::Database& db, const NewLot& lot);
// Adds again a lot that was used up (or cleared) and is made again by its receipt's
// correction or by a give-back: it takes back its place among the lots of its register,
// product and date, which go by row id (lotOrder). That place is after the lots of its own
// kind whose receipt comes before its own (a lower running number, or the same document and
// a lower position) and before those whose receipt comes after. The lot takes the highest
// free row id below the first lot after it, or, with none after it, the lowest free row id
// above the last lot before it. With neither, or no free row id between them, it is added
// as a new lot, after the others. Lots of other kinds, and numbers typed without a running
// number at their front, do not say where it belongs.
void addLotInItsPlace(dao::Database& db, const NewLot& lot);

// "<kind> nr <number> poz. <position>": how messages name a lot or a document line.
QString describeLine(const QString& kind, const QString& number, int position);

} // namespace stock::detail
