// The parameters window's save. The numbering of a register is fixed by its first document;
// the test is made again here because another window or another copy of the program may
// have written that document since the window disabled nothing.
#include "stock/register_save.h"

#include "app/database/database_parameters.h"
#include "app/database/record_check.h"
#include "app/database/record_values.h"
#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_service.h"
#include "stock/register_month.h"

namespace stock {

namespace {

// The row of `id` stored from `r`: Zapisano, or NieZapisano when it was refused (message
// shown) or is missing, or BrakNazwy for an empty name (message shown).
ZapisRejestru storeRow(dao::Database& db, long id, const RejestrMg& r)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swrmg WHERE indrmg = ?"),
                                         dao::RecordsetType::Dynaset, 0, {qint32(id)});
    if (rs.Eof())
        return ZapisRejestru::NieZapisano;
    // The column is not required, yet a register without a name is a blank entry in every
    // picker: refused as the wizard refuses it.
    if (r.nazwa.isEmpty()) {
        ui::MsgBox(BrakNazwyRejestruKomunikat, ui::vbInformation);
        return ZapisRejestru::BrakNazwy;
    }
    if (nazwaRejestruZajeta(db, r.nazwa, id)) {
        ui::MsgBox(nazwaZajetaKomunikat(r.nazwa), ui::vbInformation);
        return ZapisRejestru::NieZapisano;
    }
    long documents = 0;
    if (!PustaKartoteka(db, QStringLiteral("mgdok"), QStringLiteral("swrmg"), qint32(id), documents)) {
        const vb::Variant storedTemplate = rs.value(QStringLiteral("NumSzablon"));
        const vb::Variant storedMonthly = rs.value(QStringLiteral("NumMiesieczna"));
        const QString oldTemplate = storedTemplate.isNull() ? QString() : storedTemplate.toString();
        const bool oldMonthly = !storedMonthly.isNull() && storedMonthly.toBool();
        if (!szablonBezZmianDlaDokumentow(oldTemplate, r.NumSzablon) || oldMonthly != r.NumMiesieczna) {
            ui::MsgBox(NumeracjaZDokumentamiKomunikat, ui::vbInformation);
            return ZapisRejestru::NieZapisano;
        }
    }
    rs.Edit();
    rs[QStringLiteral("nazwa")] = r.nazwa;
    rs[QStringLiteral("Dokumenty")] = r.Dokumenty;
    rs[QStringLiteral("Metoda")] = tekstMetodyWyceny(r.Metoda);
    rs[QStringLiteral("Wyrozniki")] = r.Wyrozniki;
    rs[QStringLiteral("NumAuto")] = r.NumAuto;
    rs[QStringLiteral("NumEdycja")] = r.NumEdycja;
    rs[QStringLiteral("NumSzablon")] = r.NumSzablon;
    rs[QStringLiteral("NumMiesieczna")] = r.NumMiesieczna;
    rs[QStringLiteral("StartDok")] = zz::EmptyToNull(r.StartDok);
    if (!zz::RstCheck(db, rs, QStringLiteral("SWRMG"))) {
        rs.CancelUpdate();
        return ZapisRejestru::NieZapisano;
    }
    rs.Update();
    return ZapisRejestru::Zapisano;
}

} // namespace

ZapisRejestru ZapiszParametryRejestru(dao::Database& db, long id, const RejestrMg& r, bool autoMP)
{
    if (r.NumMiesieczna && !r.NumSzablon.contains(QStringLiteral("/Miesiąc"))) {
        ui::MsgBox(NumeracjaBezMiesiacaKomunikat, ui::vbInformation);
        return ZapisRejestru::BrakMiesiaca;
    }
    if (!moznaZmienicRejestr(id)) {
        ui::MsgBox(BrakUprawnienKomunikat, ui::vbInformation);
        return ZapisRejestru::NieZapisano;
    }
    ZapisRejestru stored = ZapisRejestru::NieZapisano;
    try {
        stored = storeRow(db, id, r);
    } catch (...) {
        zz::ErrorShow(ParametryRejestruCaption + QStringLiteral(":Zapisz"));
        stored = ZapisRejestru::NieZapisano;
    }
    zz::BaseParSave(db, QStringLiteral("MGAUTOMP"), autoMP ? QStringLiteral("Tak") : QStringLiteral("Nie"));
    return stored;
}

} // namespace stock
