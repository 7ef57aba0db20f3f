// The consistency test's stock-lot step: every stock lot of the register checked against what
// its receipt brought in (its receipt line, or for an opening-balance lot its sheet line) less
// what the issues of its product drew from it, listed as a finding or repaired.
#pragma once
#include <QString>

#include "stocktaking/consistency_run.h"

namespace stock {

// First deletes, in either mode, the lots of ctx.registerId whose quantity rounds below 0.001.
// Then walks the lots whose product exists, by product, while ctx.limitReached() is false. For
// each lot: remaining K (its Ilosc), received P (the sheet line of an opening-balance lot, the
// receipt line of another, of its product and position; -1 when missing) and issued W (issue
// lines of its product naming it), each rounded to 3 places. It fails when P is -1 or P - W
// differs from K. `tryb` "test" lists a failing lot not yet in the grid as three rows
// ("Przychody", "Rozchody", "Zedezaz") with code #M01/#M02/#M03 (opening balance) or
// #M05/#M06/#M07X (other lots); any other mode repairs it (cases A to G: sheet line added and
// the lot with its issues moved to it, sheet quantity or lot quantity rewritten, lot without a
// receipt deleted), the sheet changes only with ctx.zmienRem. Each failing lot adds 1 to
// NumerBledu; each lot walked advances the progress. Adding a sheet line with its moves is one
// transaction: a collision rolls it back, is reported as "WykonajMGKAR:napraw:EM02" and the
// walk goes on; any other error ends the step, reported as "WykonajMGKAR:<tryb>:<label>".
void WykonajMGKAR(ConsistencyContext& ctx, const QString& tryb);

} // namespace stock
