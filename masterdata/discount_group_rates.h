// The three discounts of a discount group as the product editor's price calculator reads
// them from the dictionary swgrb.
#pragma once
#include <array>
#include <QtGlobal>

namespace dao {
class Database;
}

namespace zz {

// OdczytRabat: stores the group's rabat1..rabat3 (as currency, four decimals) into `rates`.
// A rate that is empty or cannot be read, a group with no row and a failing query leave the
// rate as it came; nothing is reported.
void readDiscountGroupRates(dao::Database& db, qint32 group, std::array<double, 3>& rates);

} // namespace zz
