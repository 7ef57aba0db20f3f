#include "masterdata/discount_group_rates.h"

#include <cmath>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace zz {

void readDiscountGroupRates(dao::Database& db, qint32 group, std::array<double, 3>& rates)
{
    try {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT rabat1, rabat2, rabat3 FROM swgrb WHERE indgrb = ?"),
                                             dao::RecordsetType::Snapshot, 0, {vb::Variant(group)});
        if (!rs.Eof()) {
            for (int k = 0; k < 3; ++k) {
                try {
                    const vb::Variant v = rs.Fields(k).Value();
                    if (v.isNull())
                        continue;
                    rates[k] = v.toCurrency().toDouble();
                } catch (...) {
                    // an unreadable rate keeps its value; the next one is still read
                }
            }
        }
        rs.Close();
    } catch (...) {
        // no database, no table: the rates stay as they came
    }
}

} // namespace zz
