// Quantities read from the database at their stored precision.
#include "stock/check_quantities.h"

#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"

namespace stock::detail {

Quantity storedDecimal(const vb::Variant& value)
{
    // Nz turns Null into 0 before Quantity::ofValue takes the value at its stored places.
    return Quantity::ofValue(vb::Nz(value));
}

Quantity quantitySum(dao::Database& db, const QString& sql, const dao::Parameters& parameters)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
    // Each row is converted before it is added, so every row is taken at its own three places
    // rather than the total being converted at the end.
    Quantity sum;
    for (; !rs.Eof(); rs.MoveNext())
        sum += storedDecimal(rs.Fields(0).Value());
    rs.Close();
    return sum;
}

} // namespace stock::detail
