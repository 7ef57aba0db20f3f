// The opening-balance sheet of a new register.
#include "stock/register_opening_sheet.h"

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"

namespace stock {

// Any stocktaking sheet of the register, whatever its kind or number, stops the insert, so a
// second call adds nothing and still counts as success.
void addOpeningSheet(dao::Database& db, long id)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM mgrea WHERE indrmg = ?"),
                                         dao::RecordsetType::Snapshot, 0, {qint32(id)});
    const bool hasSheet = !rs.Eof();
    rs.Close();
    if (!hasSheet)
        db.Execute(QStringLiteral("INSERT INTO mgrea (Indrmg, Inddok, Numer, Nazwa, Sposob) VALUES (?, ?, ?, ?, ?)"),
                   dao::dbFailOnError,
                   {qint32(id), QStringLiteral("BO"), QStringLiteral("0"), QStringLiteral("Remanent początkowy"),
                    QStringLiteral("Spis z natury")});
}

bool UtworzArkRem(dao::Database& db, long id)
{
    try {
        addOpeningSheet(db, id);
        return true;
    } catch (...) {
        // catch (...) takes every exception, not only dao::DaoError, and the report carries only
        // this fixed label.
        zz::ErrorShow(QStringLiteral("UtworzArkRem"));
        return false;
    }
}

} // namespace stock
