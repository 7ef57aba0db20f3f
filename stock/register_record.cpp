// Reading a register row and the tests the register windows make before they write one.
#include "stock/register_record.h"

#include "app/database/current_user.h"
#include "app/database/user_rights.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"
#include "stock/template_parts.h"

namespace stock {

const QStringList& rejestrKolejnoscDokumentow()
{
    // A function-local static is built once on first call and shared by every caller; the order of
    // the ten codes here is the order of the windows' kind lists.
    static const QStringList codes = {QStringLiteral("PZ"), QStringLiteral("WZ"), QStringLiteral("RW"),
                                      QStringLiteral("ZW"), QStringLiteral("PW"), QStringLiteral("MP"),
                                      QStringLiteral("MR"), QStringLiteral("P+"), QStringLiteral("P-"),
                                      QStringLiteral("PL")};
    return codes;
}

std::optional<RejestrMg> rejestrOdczyt(dao::Database& db, long id)
{
    // A snapshot is enough since the row is only read; when several rows matched, only the first
    // would be read.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swrmg WHERE indrmg = ?"),
                                         dao::RecordsetType::Snapshot, 0, {qint32(id)});
    if (rs.Eof())
        return std::nullopt;
    RejestrMg r;
    // Each of the ten fields is assigned from its column, so the struct's defaults (NumAuto true)
    // never survive a read and matter only to callers that build a RejestrMg themselves.
    r.nazwa = vb::Nz(rs.value(QStringLiteral("nazwa"))).toString();
    r.Dokumenty = vb::Nz(rs.value(QStringLiteral("Dokumenty"))).toString();
    r.Metoda = metodaWycenyZTekstu(vb::Nz(rs.value(QStringLiteral("Metoda"))).toString());
    r.NumAuto = vb::Nz(rs.value(QStringLiteral("NumAuto"))).toBool();
    r.NumEdycja = vb::Nz(rs.value(QStringLiteral("NumEdycja"))).toBool();
    r.NumMiesieczna = vb::Nz(rs.value(QStringLiteral("NumMiesieczna"))).toBool();
    r.NumSzablon = vb::Nz(rs.value(QStringLiteral("NumSzablon"))).toString();
    r.StartDok = vb::Nz(rs.value(QStringLiteral("StartDok"))).toString();
    r.Wyrozniki = vb::Nz(rs.value(QStringLiteral("Wyrozniki"))).toString();
    r.Oznaczenie = vb::Nz(rs.value(QStringLiteral("Oznaczenie"))).toString();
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
    // Both must hold; contains() is case-sensitive, so only an upper-case "D" in the rights level
    // refuses.
    return !zz::RightsReadOnly(QStringLiteral("swrmg"), id) && !zz::UserRights().contains(QLatin1Char('D'));
}

bool moznaZmieniacDane()
{
    return !zz::RightsReadOnly(QString(), 0);
}

bool ucietyTekstSzablonu(const QString& text)
{
    // Exact comparisons: the full "Rok[2]" or any longer text is not a cut text.
    return text == QLatin1String("Rok[2") || text == QLatin1String("Rok[4") || text == QStringLiteral("Miesi");
}

bool szablonBezZmianDlaDokumentow(const QString& oldTemplate, const QString& newTemplate)
{
    // Identical templates pass before any parsing, so even a template SzablonRozbij cannot split
    // is accepted unchanged.
    if (newTemplate == oldTemplate)
        return true;
    SzablonCzesci parts{QStringLiteral("Numer"), QString(), QString(), QString()};
    // Example: old "Numer/Rok[4]/Rok[4" splits with text "Rok[4"; that is a cut text, so it is
    // cleared and the parts rejoin to "Numer/Rok[4]", the only new template accepted besides the
    // old one.
    SzablonRozbij(oldTemplate, parts);
    if (!ucietyTekstSzablonu(parts.text))
        return false;
    // Only the text part is cleared; every other part must stay as it was, since the rejoined
    // template is compared with newTemplate as a whole.
    parts.text.clear();
    return newTemplate == SzablonZloz(parts);
}

} // namespace stock
