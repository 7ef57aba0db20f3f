// Reading a register row and the tests the register windows make before they write one.
#include "stock/register_record.h"

#include "app/database/current_user.h"
#include "app/database/user_rights.h"
#include "platform/dao/recordset.h"
#include "stock/template_parts.h"

namespace stock {

const QStringList& rejestrKolejnoscDokumentow()
{
    static const QStringList codes = {QStringLiteral("PZ"), QStringLiteral("WZ"), QStringLiteral("RW"),
                                      QStringLiteral("ZW"), QStringLiteral("PW"), QStringLiteral("MP"),
                                      QStringLiteral("MR"), QStringLiteral("P+"), QStringLiteral("P-"),
                                      QStringLiteral("PL")};
    return codes;
}

namespace {
QString text(const dao::Recordset& rs, const char* name)
{
    const vb::Variant v = rs.value(QLatin1String(name));
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}
bool flag(const dao::Recordset& rs, const char* name)
{
    const vb::Variant v = rs.value(QLatin1String(name));
    return !v.isNull() && !v.isEmpty() && v.toBool();
}
} // namespace

std::optional<RejestrMg> rejestrOdczyt(dao::Database& db, long id)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swrmg WHERE indrmg = ?"),
                                         dao::RecordsetType::Snapshot, 0, {qint32(id)});
    if (rs.Eof())
        return std::nullopt;
    RejestrMg r;
    r.nazwa = text(rs, "nazwa");
    r.Dokumenty = text(rs, "Dokumenty");
    r.Metoda = metodaWycenyZTekstu(text(rs, "Metoda"));
    r.NumAuto = flag(rs, "NumAuto");
    r.NumEdycja = flag(rs, "NumEdycja");
    r.NumMiesieczna = flag(rs, "NumMiesieczna");
    r.NumSzablon = text(rs, "NumSzablon");
    r.StartDok = text(rs, "StartDok");
    r.Wyrozniki = text(rs, "Wyrozniki");
    r.Oznaczenie = text(rs, "Oznaczenie");
    rs.Close();
    return r;
}

bool nazwaRejestruZajeta(dao::Database& db, const QString& name, long exceptId)
{
    // Text columns compare without case, so "magazyn" finds "Magazyn".
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT indrmg FROM swrmg WHERE nazwa = ? And indrmg <> ?"),
                                         dao::RecordsetType::Snapshot, 0, {name, qint32(exceptId)});
    const bool taken = !rs.Eof();
    rs.Close();
    return taken;
}

QString nazwaZajetaKomunikat(const QString& name)
{
    return QStringLiteral("Zedezaz o nazwie: ") + name
        + QStringLiteral(" istnieje w bazie. Zmień nazwę magazynu i spróbuj ponownie.");
}

bool moznaZmienicRejestr(long id)
{
    return !zz::RightsReadOnly(QStringLiteral("swrmg"), id) && !zz::UserRights().contains(QLatin1Char('D'));
}

bool moznaZmieniacDane()
{
    return !zz::RightsReadOnly(QString(), 0);
}

bool ucietyTekstSzablonu(const QString& text)
{
    return text == QLatin1String("Rok[2") || text == QLatin1String("Rok[4") || text == QStringLiteral("Miesi");
}

bool szablonBezZmianDlaDokumentow(const QString& oldTemplate, const QString& newTemplate)
{
    if (newTemplate == oldTemplate)
        return true;
    SzablonCzesci parts{QStringLiteral("Numer"), QString(), QString(), QString()};
    SzablonRozbij(oldTemplate, parts);
    if (!ucietyTekstSzablonu(parts.text))
        return false;
    parts.text.clear();
    return newTemplate == SzablonZloz(parts);
}

} // namespace stock
