// The consistency test's recomputations: values derived from other rows (issue dates, purchase
// prices, line, lot, sheet and document values) brought back in line with their sources, the
// turnover of the headers compared with that of the lines, and the value balance of the
// register. They work on ctx.registerId only, write a row only where its stored value differs
// from the new one as its writer makes it (so a consistent register is read and not
// rewritten), and a pass writes in one transaction: the passes done before an error stay, the
// pass it broke off leaves nothing. A pass advances the progress by the records it walked
// when it ends.
#pragma once
#include "stocktaking/consistency_run.h"

namespace stock {

// Copies each receipt line's Data into ZData of the issue lines naming its lot (the product is
// not compared); issue lines of opening-balance lots and empty dates are left alone. One
// progress step per receipt line. Errors: ErrorShow "AktualDokRoz", the procedure ends.
void AktualDokRoz(ConsistencyContext& ctx);

// Six passes: issue prices from their receipt lines and the lots' received quantities from
// them (compared at three places); line values (documentLineValue); issue prices and values from the opening-balance sheet
// line of their position and the opening-balance lots' received quantities from it; sheet line
// values (every sheet); lot values; lots other than opening-balance ones that no document line
// of their product names deleted. Progress per receipt line, opening-balance line and non-BO
// lot. Errors: ErrorShow "WpiszCenyZakupu", the remaining passes are skipped.
void WpiszCenyZakupu(ConsistencyContext& ctx);

// Each header's WartNetto set to the sum of its lines' values rounded to 2 places when that
// differs from the stored value rounded so (one progress step per header); then a finding of
// two rows when the turnover by headers differs from the turnover by lines. Errors: ErrorShow
// "PrzeliczDokumenty".
void PrzeliczDokumenty(ConsistencyContext& ctx);

// A finding of three rows when the opening balance plus the turnover exceeds the value of the
// lots by more than 0.05 (values rounded to 3 places); writes nothing. Traps no errors: the run
// reports what escapes as "BilansWartosci".
void BilansWartosci(ConsistencyContext& ctx);

// Rounds a currency amount to `places` decimals, halves to the even digit.
vb::Currency roundCurrency(vb::Currency value, int places);

// A document line's value, receipt or issue: its quantity at its three places (stock::Quantity)
// times its price as the save values it, to the grosz.
vb::Currency documentLineValue(double quantity, vb::Currency price);

// A lot's or sheet line's value: its quantity at its three places (stock::Quantity) times its
// price as the stock engine values a lot, to the ten-thousandth.
vb::Currency stockValue(double quantity, vb::Currency price);

} // namespace stock
