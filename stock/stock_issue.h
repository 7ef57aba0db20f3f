// Taking goods out of stock for one issue line: one lot per call of MagazynPobierz, the
// oldest ("FIFO") or the newest lot first, or the one delivery the user named, and
// drawIssueLine, which calls it until the line's quantity is drawn. Both run inside the
// caller's transaction and never begin, commit or roll one back. Questions are asked through
// the prompt service (ui::MsgBox) and unexpected errors reported through zz::ErrorShow, so a
// caller without windows installs both first (ui::setPrompt, zz::setErrorReporter).
#pragma once
#include <optional>
#include <vector>
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/currency.h"
#include "platform/vb/variant.h"
#include "stock/lot_key.h"
#include "stock/stock_quantity.h"
#include "stock/valuation_method.h"

namespace stock {

// What one call took and from where.
struct StockDraw {
    Quantity taken;       // the quantity taken from the lot
    vb::Currency price;   // the lot's purchase price
    LotKey lot;           // the lot's key
    vb::Date date;        // the lot's date
    vb::Variant place;    // the lot's place among the lots of its date (lot_order.h; Null: none)
};

// Draws from one lot of the product in the register. `remaining` is lowered by what was taken
// (to 0 when the lot sufficed). FIFO takes the oldest lot, LIFO the newest; lots of one date
// go by the order they were entered (lotOrder: FIFO the first entered first, LIFO the last). A
// non-empty `sourceText` restricts the choice to the lot it names; when that lot holds too
// little the consistency question is asked (No refuses). Without any lot holding stock the
// call is refused with the shortage text, never asked. A lot left holding 0 is deleted.
// False: `refusal` holds the message, or an unexpected error was reported through ErrorShow
// as "MagazynPobierz".
bool MagazynPobierz(dao::Database& db, int registerId, MetodaWyceny method, int productId, Quantity& remaining,
                    StockDraw& draw, const QString& sourceText, QString& refusal);

// What drawIssueLine did for one issue line.
struct IssueLineDraws {
    bool ok = false;              // the whole quantity was drawn
    QString refusal;              // when not ok: the message to show, or empty (error reported)
    std::vector<StockDraw> draws; // the lots drawn, in order; on a refusal those drawn before it,
                                  // which the caller's rollback gives back
    Quantity remaining;           // the quantity not drawn (0 when ok)
};

// Draws `quantity` of the product for one issue line: MagazynPobierz until nothing is left,
// each draw becoming one stored line of the document. A quantity of 0 or less draws nothing
// and succeeds, whatever the method. `method` is the register's as read (nullopt: its stored method names none,
// which is refused with nieznanaMetodaWycenyKomunikat before any lot is touched). The first
// refused call ends the line.
IssueLineDraws drawIssueLine(dao::Database& db, int registerId, std::optional<MetodaWyceny> method, int productId,
                             Quantity quantity, const QString& sourceText);

} // namespace stock
