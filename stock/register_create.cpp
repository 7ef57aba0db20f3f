// A new register and its opening-balance sheet are one change: a register without its sheet
// would leave the stocktaking windows nothing to keep the opening stock on.
#include "stock/register_create.h"

#include <optional>

#include "app/database/record_check.h"
#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/ui/prompt_service.h"
#include "stock/register_opening_sheet.h"

namespace stock {

bool UtworzMgRejestr(dao::Workspace& ws, dao::Database& db, const RejestrMg& r, long& newId)
{
    // Every message and error waits until the transaction is rolled back, so that no other
    // copy of the program waits on the write lock while a window is open. `label` names the
    // step whose error is reported.
    const QString ownLabel = KreatorRejestrowCaption + QStringLiteral(":Utwórz");
    QString label = ownLabel;
    std::optional<QString> refusal;
    try {
        if (!moznaZmieniacDane()) {
            ui::MsgBox(BrakUprawnienKomunikat, ui::vbInformation);
            return false;
        }
        if (nazwaRejestruZajeta(db, r.nazwa)) {
            ui::MsgBox(nazwaZajetaKomunikat(r.nazwa), ui::vbInformation);
            return false;
        }
        dao::Transaction txn(ws);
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
        label = QStringLiteral("RstCheck");
        refusal = zz::rstCheckMessage(db, rs, QStringLiteral("SWRMG"));
        label = ownLabel;
        if (!refusal) {
            rs.Update();
            rs.setBookmark(rs.LastModified());
            const long id = rs.value(QStringLiteral("Indrmg")).toLong();
            rs.Close();
            label = QStringLiteral("UtworzArkRem");
            addOpeningSheet(db, id);
            label = ownLabel;
            txn.commit();
            newId = id;
            return true;
        }
        rs.CancelUpdate();
        rs.Close();
    } catch (...) {
        zz::ErrorShow(label);
        return false;
    }
    ui::MsgBox(*refusal, ui::vbInformation);
    return false;
}

} // namespace stock
