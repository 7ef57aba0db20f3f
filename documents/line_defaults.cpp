// The default accounting marker of a new line.
#include "documents/line_defaults.h"

#include "platform/dao/recordset.h"

namespace documents {

// Reads the Indwks of the product's group by joining swpro to swgpr on indgpr, with the product id
// bound as the parameter. Only the first column of the first row is read. No row, a NULL marker,
// or any exception thrown while reading all give an empty string.
QString UstawWyroznik(dao::Database& db, int productId)
{
    try {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT swgpr.Indwks FROM swpro, swgpr WHERE swpro.indpro "
                                                            "= ? And swpro.indgpr = swgpr.indgpr "),
                                             dao::RecordsetType::Snapshot, 0, {productId});
        if (rs.Eof() || rs[0].Value().isNull())
            return QString();
        return rs[0].Value().toString();
    } catch (...) {
        return QString();
    }
}

} // namespace documents
