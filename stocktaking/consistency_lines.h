// The consistency test's document-line step: every lot that document lines draw on or feed
// checked, once per group of those lines, against its opening quantity plus the turnover of all
// lines naming it, listed as a finding or repaired.
#pragma once
#include <QString>

#include "stocktaking/consistency_run.h"

namespace stock {

// Walks the groups of the register's document lines by (source lot, source date, product,
// price) while ctx.limitReached() is false. For each group: the turnover T of every line naming
// its source (any product; below 0.001 in size taken as 0), the opening quantity S (a BO
// source: the product's opening-balance sheet line at the source position; a receipt source: 0
// when the product's receipt line exists; -1 when missing) and the lot stock K of the product's
// lot. It fails when S is -1 or S + T differs from K. `tryb` "test" writes nothing and lists a
// failing group whose source is not yet in the grid as three rows ("Stan pocz.", "Obroty",
// "Zedezaz") with code #D01/#D02 (BO source) or #D03/#D04/#D05X (receipt source); any other
// mode repairs it (cases A to F: sheet line added with the lot and lines moved to it, sheet
// quantity rewritten, BO lot or receipt lot written), the sheet changes only with ctx.zmienRem;
// a receipt source without its receipt line is left unchanged. Each failing group adds 1 to
// NumerBledu; each group walked advances the progress. Adding a sheet line with its moves is
// one transaction: a collision rolls it back, is reported as "WykonajMGPOZ:napraw:ED02" and the
// walk goes on; any other error ends the step, reported as "WykonajMGPOZ:<tryb>:<label>".
void WykonajMGPOZ(ConsistencyContext& ctx, const QString& tryb);

} // namespace stock
