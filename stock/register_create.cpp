// A new register and its opening-balance sheet are one change: a register without its sheet
// would leave the stocktaking windows nothing to keep the opening stock on.
#include "stock/register_create.h"

#include "app/database/record_check.h"
#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_service.h"
#include "stock/register_opening_sheet.h"

namespace stock {

bool UtworzMgRejestr(dao::Workspace& ws, dao::Database& db, const RejestrMg& r, long& newId)
{
    bool inTransaction = false;
    try {
        if (!moznaZmieniacDane()) {
            ui::MsgBox(BrakUprawnienKomunikat, ui::vbInformation);
            return false;
        }
        if (nazwaRejestruZajeta(db, r.nazwa)) {
            ui::MsgBox(nazwaZajetaKomunikat(r.nazwa), ui::vbInformation);
            return false;
        }
        ws.BeginTrans();
        inTransaction = true;
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swrmg WHERE indrmg = 0"),
                                             dao::RecordsetType::Dynaset);
        rs.AddNew();
        rs[QStringLiteral("nazwa")] = r.nazwa;
        rs[QStringLiteral("Dokumenty")] = r.Dokumenty;
        rs[QStringLiteral("NumAuto")] = r.NumAuto;
        rs[QStringLiteral("NumEdycja")] = r.NumEdycja;
        rs[QStringLiteral("Metoda")] = tekstMetodyWyceny(r.Metoda);
        rs[QStringLiteral("NumSzablon")] = r.NumSzablon;
        rs[QStringLiteral("NumMiesieczna")] = r.NumMiesieczna;
        if (!zz::RstCheck(db, rs, QStringLiteral("SWRMG"))) {
            rs.CancelUpdate();
            rs.Close();
            ws.Rollback();
            return false;
        }
        rs.Update();
        rs.setBookmark(rs.LastModified());
        const long id = rs.value(QStringLiteral("Indrmg")).toLong();
        rs.Close();
        if (!UtworzArkRem(db, id)) {
            ws.Rollback();
            return false;
        }
        ws.CommitTrans();
        newId = id;
        return true;
    } catch (...) {
        if (inTransaction) {
            try {
                ws.Rollback();
            } catch (...) {
            }
        }
        zz::ErrorShow(KreatorRejestrowCaption + QStringLiteral(":Utwórz"));
        return false;
    }
}

} // namespace stock
