#include "masterdata/contractor_record.h"

#include "app/database/record_check.h"
#include "app/database/record_values.h"
#include "masterdata/contractor_rules.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"

namespace zz {

namespace {

QString text(const dao::Recordset& rs, const QString& name)
{
    return RstToText(rs.Fields(name)).toString();
}

vb::Variant listValue(const dao::Recordset& rs, const QString& name)
{
    return rs.Fields(name).Value();
}

vb::Variant stored(const QString& text)
{
    return EmptyToNull(vb::Variant(text));
}

vb::Variant storedValue(const vb::Variant& value)
{
    if (value.isMissing())
        return vb::Variant::null();
    return EmptyToNull(value);
}

bool exists(dao::Database& db, const QString& column, const QString& value)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Indkon FROM swkon WHERE ") + column
                                             + QStringLiteral(" = ?"),
                                         dao::RecordsetType::Snapshot, 0, {vb::Variant(value)});
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

} // namespace

std::optional<ContractorRecord> readContractor(dao::Database& db, qint32 key)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE indkon = ?"),
                                         dao::RecordsetType::ForwardOnly, 0, {vb::Variant(key)});
    if (rs.Eof()) {
        rs.Close();
        return std::nullopt;
    }
    ContractorRecord r;
    r.symbol = text(rs, QStringLiteral("symbol"));
    r.aktywny = text(rs, QStringLiteral("Aktywny")) == QLatin1String("1");
    r.indgko = listValue(rs, QStringLiteral("Indgko"));
    r.poziom = listValue(rs, QStringLiteral("Poziom"));
    r.indfpl = listValue(rs, QStringLiteral("Indfpl"));
    r.symIde = listValue(rs, QStringLiteral("SymIde"));
    r.numIde = text(rs, QStringLiteral("NumIde"));
    r.nazwa = text(rs, QStringLiteral("nazwa"));
    r.skrot = text(rs, QStringLiteral("Skrot"));
    r.kod = text(rs, QStringLiteral("Kod"));
    r.miejscowosc = text(rs, QStringLiteral("Miejscowosc"));
    r.ulica = text(rs, QStringLiteral("Ulica"));
    r.nrdomu = text(rs, QStringLiteral("Nrdomu"));
    r.bank = text(rs, QStringLiteral("Bank"));
    r.rachLk = text(rs, QStringLiteral("RachLk"));
    r.rachBank = text(rs, QStringLiteral("RachBank"));
    r.rachunek = text(rs, QStringLiteral("Rachunek"));
    r.terDni = text(rs, QStringLiteral("TerDni"));
    r.terPlat = text(rs, QStringLiteral("TerPlat"));
    r.numZew = text(rs, QStringLiteral("NumZew"));
    r.telefon = text(rs, QStringLiteral("Telefon"));
    r.faks = text(rs, QStringLiteral("Faks"));
    r.www = text(rs, QStringLiteral("Www"));
    r.email = text(rs, QStringLiteral("Email"));
    r.uwagi = text(rs, QStringLiteral("Uwagi"));
    rs.Close();
    return r;
}

std::optional<QString> writeContractor(dao::Database& db, const ContractorRecord& r, bool isNew, qint32& key,
                                       const QString& userId)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE indkon = ?"),
                                         dao::RecordsetType::Dynaset, 0, {vb::Variant(isNew ? 0 : key)});
    if (isNew)
        rs.AddNew();
    else
        rs.Edit();
    rs[QStringLiteral("symbol")] = stored(r.symbol);
    rs[QStringLiteral("Aktywny")] = vb::Variant(r.aktywny);
    rs[QStringLiteral("Indgko")] = storedValue(r.indgko);
    rs[QStringLiteral("Poziom")] = storedValue(r.poziom);
    rs[QStringLiteral("Indfpl")] = storedValue(r.indfpl);
    rs[QStringLiteral("SymIde")] = storedValue(r.symIde);
    rs[QStringLiteral("NumIde")] = stored(r.numIde);
    rs[QStringLiteral("nazwa")] = stored(r.nazwa);
    rs[QStringLiteral("Skrot")] = stored(r.skrot);
    rs[QStringLiteral("Kod")] = stored(r.kod);
    rs[QStringLiteral("Miejscowosc")] = stored(r.miejscowosc);
    rs[QStringLiteral("Ulica")] = stored(r.ulica);
    rs[QStringLiteral("Nrdomu")] = stored(r.nrdomu);
    rs[QStringLiteral("Bank")] = stored(r.bank);
    rs[QStringLiteral("RachLk")] = stored(r.rachLk);
    rs[QStringLiteral("RachBank")] = stored(r.rachBank);
    rs[QStringLiteral("Rachunek")] = stored(r.rachunek);
    rs[QStringLiteral("TerDni")] = vb::Variant(contractorTerDni(r.terDni));
    rs[QStringLiteral("TerPlat")] = vb::Variant(contractorTerPlat(r.terPlat));
    rs[QStringLiteral("NumZew")] = stored(r.numZew);
    rs[QStringLiteral("Telefon")] = stored(r.telefon);
    rs[QStringLiteral("Faks")] = stored(r.faks);
    rs[QStringLiteral("Www")] = stored(r.www);
    rs[QStringLiteral("Email")] = stored(r.email);
    rs[QStringLiteral("Uwagi")] = stored(r.uwagi);
    rs[QStringLiteral("Indoso")] = stored(userId);
    rs[QStringLiteral("Datazap")] = vb::Now();
    if (std::optional<QString> refusal = rstCheckMessage(db, rs, QStringLiteral("SWKON"))) {
        rs.CancelUpdate();
        rs.Close();
        return refusal;
    }
    rs.Update();
    if (isNew) {
        rs.setBookmark(rs.LastModified());
        key = rs.value(QStringLiteral("Indkon")).toLong();
    }
    rs.Close();
    return std::nullopt;
}

bool contractorNumIdeExists(dao::Database& db, const QString& numIde)
{
    return exists(db, QStringLiteral("NumIde"), numIde);
}

bool contractorNameExists(dao::Database& db, const QString& nazwa)
{
    return exists(db, QStringLiteral("nazwa"), nazwa);
}

QString contractorNumIdeQuestion(const QString& numIde)
{
    return QStringLiteral("Kontrahent o podanym numerze identyfikacyjnym: ") + numIde
        + QStringLiteral(" istnieje w bazie danych. Zapisać kontrahenta?");
}

QString contractorNameQuestion(const QString& nazwa)
{
    return QStringLiteral("Kontrahent o podanej nazwie: ") + nazwa
        + QStringLiteral(" istnieje w bazie danych. Zapisać kontrahenta?");
}

} // namespace zz
