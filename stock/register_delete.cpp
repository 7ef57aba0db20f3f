// A register is deleted whole or not at all: documents without lines, or lots without their
// register, would make the stock of no warehouse add up.
#include "stock/register_delete.h"

#include "app/shell/error_show.h"
#include "platform/dao/transaction.h"
#include "platform/ui/prompt_service.h"
#include "stock/register_create.h"
#include "stock/register_record.h"

namespace stock {

bool UsunMgRejestr(dao::Workspace& ws, dao::Database& db, long id, long& documents)
{
    if (id == 0)
        return true;
    if (!moznaZmienicRejestr(id)) {
        ui::MsgBox(BrakUprawnienKomunikat, ui::vbInformation);
        return false;
    }
    try {
        const dao::Parameters key{qint32(id)};
        dao::Transaction txn(ws);
        db.Execute(QStringLiteral("DELETE FROM mgpoz WHERE Indrmg = ?"), dao::dbFailOnError, key);
        db.Execute(QStringLiteral("DELETE FROM mgkar WHERE Indrmg = ?"), dao::dbFailOnError, key);
        db.Execute(QStringLiteral("DELETE FROM mgrem WHERE Indrmg = ?"), dao::dbFailOnError, key);
        db.Execute(QStringLiteral("DELETE FROM mgrea WHERE Indrmg = ?"), dao::dbFailOnError, key);
        const long deleted = db.Execute(QStringLiteral("DELETE FROM mgdok WHERE Indrmg = ?"), dao::dbFailOnError, key);
        db.Execute(QStringLiteral("DELETE FROM swrmg WHERE Indrmg = ?"), dao::dbFailOnError, key);
        txn.commit();
        documents = deleted;
        return true;
    } catch (...) {
        zz::ErrorShow(KreatorRejestrowCaption + QStringLiteral(":UsunMgRejestr"));
        return false;
    }
}

} // namespace stock
