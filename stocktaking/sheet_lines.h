// Shared routines over the lines of stocktaking sheets (table mgrem): the product data copied
// into the lines kept current, and the number the next line of a sheet gets. The sheet
// window, the sheet loading, the sheet wizard and the consistency test call them.
#pragma once
#include <QString>

#include "platform/dao/database.h"

namespace stock {

// Copies each product's current name, unit, symbol and catalogue number into every line of
// every sheet of register `registerId` whose copy differs (compared exactly, letter case
// included; a Null product column gives an empty text). Lines of a product that no longer
// exists stay as they are; lines of other registers are not touched. Each changed line is
// written at once, outside any transaction of the caller's, so a failure keeps the lines
// already written; the failure is reported through ErrorShow as "AktualMGREM". Answers the
// number of lines written.
int AktualMGREM(dao::Database& db, int registerId);

// The number the next line of sheet `sheet` of register `registerId` gets: one more than the
// highest line number of that sheet, 1 for an empty sheet. Database errors propagate.
int NastepnaPozycjaRem(dao::Database& db, int registerId, const QString& sheet);

} // namespace stock
