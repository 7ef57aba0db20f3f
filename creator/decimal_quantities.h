// The quantities of a file of an earlier version, rewritten by its upgrade as the decimals
// they stand for. Earlier versions stored the Single of a quantity's 7-digit decimal in the
// quantity columns (50000.69921875 for 50 000,7): the program reads such a value as the
// decimal it was written for, but a sum in SQL adds the binary tails (50 000,699) and a list
// that shows the column shows them too. Once rewritten, every column holds the very number
// every reader takes it for, as in a file made now.
#pragma once
#include <QStringList>

namespace dao {
class Database;
class Workspace;
} // namespace dao

namespace creator {

// True when the quantity columns of `db` may hold an earlier version's Singles: its row of
// this program in dbprg is missing or older than zz::DecimalQuantitiesVersion.
bool holdsSingleQuantities(dao::Database& db);

// Rewrites every value of the quantity columns (zz::schemaQuantityColumns) that differs from
// the decimal it stands for (vb::quantityThousandths) as that decimal; every row is kept, and
// a value written so is left as it is, so a second run changes nothing. One transaction of
// `ws`, which opened `db` exclusively. Returns one line per column whose rows were rewritten.
// Throws dao::DaoError.
QStringList rewriteSingleQuantities(dao::Workspace& ws, dao::Database& db);

} // namespace creator
