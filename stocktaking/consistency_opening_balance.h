// The consistency test's opening-balance step: every line of the register's opening-balance
// sheet (sheet "0") checked against its opening-balance lot and what the document lines issued
// from that lot, listed as a finding or repaired.
#pragma once
#include <QString>

#include "stocktaking/consistency_run.h"

namespace stock {

// Walks the opening-balance lines of ctx.registerId by product while ctx.limitReached() is
// false. A line fails when its lot's remaining quantity K (rounded to 3 places) differs from the
// sheet quantity S less the issued quantity W, compared as decimals. `tryb` "test" lists each
// failing line as three rows (finding code #R01 when S > 0, else #R02); any other mode repairs
// it: S > 0 writes the lot (added when missing) with Ilosc S - W and Iloscpocz S; S <= 0 sets the
// line's quantity to the lot's received quantity P (and the lot's remaining quantity to P - W)
// when W < P, or, only with ctx.zmienRem, to W and deletes the lot when W >= P. Each failing line
// adds 1 to NumerBledu; each line walked advances the progress. The repair of one line is one
// transaction: a line whose repair fails (a lot key held by another product's lot included) is
// rolled back, reported through ErrorShow as "WykonajMGREM:<tryb>:<position label>" and the walk
// goes on; any other error ends the step with that report.
void WykonajMGREM(ConsistencyContext& ctx, const QString& tryb);

} // namespace stock
