// The quantity columns read in pieces by row id, so that a register of a million lines is
// never held whole, and each value that is not its decimal written back by its row id.
#include "creator/decimal_quantities.h"

#include <cstdint>
#include <limits>

#include "app/schema/schema.h"
#include "creator/schema_apply.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/dao/workspace.h"
#include "platform/vb/numbers.h"

namespace creator {

namespace {

constexpr int RowsAtOnce = 10000;

// Rewrites the values of one column; the number of rows rewritten.
long rewriteColumn(dao::Database& db, const zz::SchemaColumn& column)
{
    const QString read = QStringLiteral("SELECT TOP %1 rowid, %2 FROM %3 WHERE rowid > ? AND %2 IS NOT NULL "
                                        "ORDER BY rowid")
                             .arg(RowsAtOnce)
                             .arg(column.field, column.table);
    const QString write = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(column.table, column.field);
    long rewritten = 0;
    std::int64_t after = std::numeric_limits<std::int64_t>::min();
    for (bool more = true; more;) {
        dao::Recordset rs = db.OpenRecordset(read, dao::RecordsetType::Snapshot, dao::dbReadOnly, {after});
        int rows = 0;
        for (; !rs.Eof(); rs.MoveNext(), ++rows) {
            after = std::int64_t(rs.Fields(0).Value().toDouble()); // row ids stay far below 2^53
            const double stored = rs.Fields(1).Value().toDouble();
            const double decimal = double(vb::quantityThousandths(stored)) / 1000.0;
            if (decimal == stored)
                continue;
            db.Execute(write, dao::dbFailOnError, {decimal, after});
            ++rewritten;
        }
        rs.Close();
        more = rows == RowsAtOnce;
    }
    return rewritten;
}

} // namespace

bool holdsSingleQuantities(dao::Database& db)
{
    const std::optional<std::pair<int, int>> stored = storedVersion(db, QStringLiteral("MG"));
    return !stored
           || *stored < std::pair<int, int>{zz::DecimalQuantitiesVersion.major, zz::DecimalQuantitiesVersion.minor};
}

QStringList rewriteSingleQuantities(dao::Workspace& ws, dao::Database& db)
{
    QStringList changes;
    dao::Transaction transaction(ws);
    for (const zz::SchemaColumn& column : zz::schemaQuantityColumns()) {
        const long rewritten = rewriteColumn(db, column);
        if (rewritten > 0)
            changes << QStringLiteral("Zapisano ilości %1.%2 jako liczby dziesiętne (wierszy: %3)")
                           .arg(column.table, column.field)
                           .arg(rewritten);
    }
    transaction.commit();
    return changes;
}

} // namespace creator
