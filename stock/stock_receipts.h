// Putting quantities into stock lots: a receipt line's write (and the give-back of an issued
// quantity to the lot it came from), the change of a stored receipt line, and the move of a
// lot to a new line position. Each runs inside the caller's transaction and never begins,
// commits or rolls one back; on false the caller rolls back and shows `refusal` as a warning
// when it is not empty (an unexpected error has then been reported through ErrorShow under
// the routine's name). Questions go through the prompt service (ui::MsgBox) and errors
// through zz::ErrorShow, so a caller without windows installs both first (ui::setPrompt,
// zz::setErrorReporter).
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "stock/stock_line.h"

namespace stock {

// Adds line.quantity to the lot of the line. For a receipt kind the lot is the line's own
// (a new lot receives the quantity as its delivery size; a lot left at 0 of 0 by a cleared
// line is written anew as a delivery entered now, after every lot so far). For an issue kind
// the quantity goes back to the lot named by `sourceText` (a four-part source text is
// required), a lot re-created so taking its delivery size from its receipt line (from the
// stocktaking lines for "BO") and the place its issue lines remember. Stock going below 0,
// above the delivery size, or a missing receipt line are put to the user as the consistency
// question; No refuses.
bool MagazynWpisz(dao::Database& db, const StockLine& line, const QString& sourceText, QString& refusal);

// Changes the lot of a stored receipt line to the received quantity line.quantity with the
// line's date, price and remarks, keeping what was issued from it; a quantity below the
// issued one is refused. A lot already used up and deleted is re-created with the
// difference between the new quantity and the quantity its issue lines took.
bool MagazynPoprawP(dao::Database& db, const StockLine& line, QString& refusal);

// Moves the lot at oldPosition of the receipt (register, kind, number), and every issue
// line that drew from it, to newPosition. An emptied lot (quantity exactly 0) holding the
// new position makes way; a live one makes the move fail (reported as an error). When issue
// lines already name the new position the move is refused (przeniesieniePozycjiKomunikat)
// and nothing changes.
bool MagazynAktualLp(dao::Database& db, int registerId, const QString& kind, const QString& number,
                     int oldPosition, int newPosition, QString& refusal);

// The refusal of a move onto a position that issue lines already draw from.
QString przeniesieniePozycjiKomunikat(const QString& kind, const QString& number, int oldPosition, int newPosition);

} // namespace stock
