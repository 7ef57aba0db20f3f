// The opening-balance stocktaking sheet every new register starts with: the sheet that the
// stocktaking windows keep the register's opening stock on.
#pragma once
#include "platform/dao/database.h"

namespace stock {

// Adds the opening-balance sheet of register `id` (kind "BO", number "0", named
// "Remanent początkowy", counted "Spis z natury") when the register has no stocktaking sheet
// at all; true then and when it had one. Opens no transaction: the caller's holds it. An
// error is reported through ErrorShow as "UtworzArkRem" and answers false.
bool UtworzArkRem(dao::Database& db, long id);
// The same addition without the report: raises dao::DaoError, for a caller that must roll
// its transaction back before the error is shown.
void addOpeningSheet(dao::Database& db, long id);

} // namespace stock
