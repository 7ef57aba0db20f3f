// Closed months and empty registers.
#include "stock/register_month.h"

#include <QCursor>
#include <QGuiApplication>

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "stock/numbering_names.h"
#include "platform/ui/wait_cursor.h"

namespace stock {

namespace {

// The name of the register table, or an empty text for a value that is no text (which the
// name check then refuses).
QString tableText(const vb::Variant& registerTable)
{
    return registerTable.isString() ? registerTable.toString() : QString();
}

long countRows(dao::Database& db, const QString& sql, const dao::Parameters& parameters)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
    // Reads the first field of the first row; each caller passes a Count(*) query, which yields
    // exactly one row.
    const long count = rs.Fields(0).Value().toLong();
    rs.Close();
    return count;
}


} // namespace

bool ZamknietyRejestr(dao::Database& db, const QString& documentTable, const vb::Variant& registerTable,
                      const vb::Variant& registerId, int month, int year)
{
    // A Null register id counts as closed without any query.
    if (registerId.isNull())
        return true;
    try {
        // The table and key column names come through the detail name checks; a refused name ends
        // in the catch below.
        const QString sql = QStringLiteral("SELECT Count(*) FROM ") + detail::documentTableName(documentTable)
                            + QStringLiteral(" WHERE ") + detail::registerKeyColumn(tableText(registerTable))
                            + QStringLiteral(" = ? And miesiac = ? And rok = ?");
        const dao::Parameters parameters{registerId.toLong(), month, year};
        // A month with no documents of the register is open, even between closed months.
        if (countRows(db, sql, parameters) == 0)
            return false;
        // The same parameters serve both counts; the second only adds the closed mark, and one
        // marked document closes the month.
        return countRows(db, sql + QStringLiteral(" And wskzam = True"), parameters) > 0;
    } catch (...) {
        // Nothing was found empty before the failure: the month cannot be shown open.
        zz::ErrorShow(QStringLiteral("ZamknietyRejestr:") + documentTable);
        return true;
    }
}

bool PustaKartoteka(dao::Database& db, const QString& documentTable, const vb::Variant& registerTable,
                    const vb::Variant& registerId, long& count)
{
    // A Null register id counts as empty; `count` is left unchanged.
    if (registerId.isNull())
        return true;
    try {
        ui::WaitCursor wait;
        const long documents = countRows(db,
                                         QStringLiteral("SELECT Count(*) FROM ")
                                             + detail::documentTableName(documentTable) + QStringLiteral(" WHERE ")
                                             + detail::registerKeyColumn(tableText(registerTable))
                                             + QStringLiteral(" = ?"),
                                         {registerId.toLong()});
        // `count` is written only for a register that has documents.
        if (documents == 0)
            return true;
        count = documents;
        return false;
    } catch (...) {
        zz::ErrorShow(QStringLiteral("ModPrgFun:PustaKartoteka:") + documentTable);
        // On error the register is reported as not empty.
        return false;
    }
}

} // namespace stock
