// Carrying a receipt line's new price into the issues drawn from its lot: every issue line
// that names the lot takes the price and the value the save would give it, and every
// issue document concerned gets its total recomputed. Runs inside the caller's transaction
// and never begins, commits or rolls back. Errors are reported through zz::ErrorShow, so a
// caller without windows installs an error reporter first (zz::setErrorReporter).
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "stock/stock_line.h"

namespace stock {

// Takes the arguments MagazynPoprawP takes and uses the register, kind, number, position
// and price of `line`: called with the line's old position, before MagazynAktualLp moves
// the lot. Each issue line of the register drawn from that lot gets Cenazak = the price and
// the value the issue's own save writes (wartoscPozycjiRozchodu: to cents); each issue
// document concerned gets WartNetto = the sum of all its lines. A row that holds its value
// already is not written, so the same price changes nothing; nothing drawn from the lot:
// nothing changes.
// An error is reported through ErrorShow as "MagazynAktualR" and answers false; `refusal`
// stays empty.
bool MagazynAktualR(dao::Database& db, const StockLine& line, QString& refusal);

} // namespace stock
