// Taking goods out of stock for one issue line: one lot per call, the oldest ("FIFO") or the
// newest lot first, or the one delivery the user named. The caller calls again, writing one
// issue line per call, until nothing is left to issue. Runs inside the caller's transaction
// and never begins, commits or rolls one back.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/currency.h"
#include "platform/vb/variant.h"
#include "stock/lot_key.h"

namespace stock {

// What one call took and from where.
struct StockDraw {
    float taken = 0;      // the quantity taken from the lot
    vb::Currency price;   // the lot's purchase price
    LotKey lot;           // the lot's key
    vb::Date date;        // the lot's date
};

// Draws from one lot of the product in the register. `remaining` is first normalised and
// rounded to 3 places (the rounded value is written back), then lowered by what was taken
// (to 0 when the lot sufficed). method "FIFO" (exactly) takes the oldest lot, anything
// else the newest; lots of one date go by their key in the same direction. A non-empty
// `sourceText` restricts the choice to the lot it names; when that lot holds too little the
// consistency question is asked (No refuses). Without any lot holding stock the call is
// refused with the shortage text, never asked. A lot whose remainder rounds to 0 is deleted,
// and the quantity taken from it is its stored quantity. False: `refusal` holds the
// message, or an unexpected error was reported through ErrorShow as "MagazynPobierz".
bool MagazynPobierz(dao::Database& db, int registerId, const QString& method, int productId, float& remaining,
                    StockDraw& draw, const QString& sourceText, QString& refusal);

} // namespace stock
