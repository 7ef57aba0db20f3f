/*
 * Reads and writes one swkon row through ContractorRecord, and answers the editor's duplicate
 * checks on identification number and name. Most columns pass as text through fieldText and
 * storedText. Indgko, Poziom, Indfpl and SymIde keep their raw values instead, Aktywny is a flag,
 * and TerDni and TerPlat go through the contractor rules. The write fills the columns and leaves
 * the key and the insert or update to writeStampedRecord. Each duplicate check is paired with a
 * function that builds its question text.
 */
#include "masterdata/contractor_record.h"

#include "app/database/record_values.h"
#include "masterdata/contractor_rules.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"
#include "masterdata/stored_fields.h"

namespace zz {

namespace {

// Returns the column's Value as it is, Null included, so these columns keep their stored type,
// unlike the columns read through fieldText.
vb::Variant listValue(const dao::Recordset& rs, const QString& name)
{
    return rs.Fields(name).Value();
}

bool exists(dao::Database& db, const QString& column, const QString& value)
{
    // Only the column name is joined into the SQL, and callers pass only the fixed names NumIde
    // and nazwa; the value is a parameter. Any matching row counts, including the row of the
    // contractor being edited.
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
    r.symbol = fieldText(rs, QStringLiteral("symbol"));
    // Aktywny is true only when its text is exactly "1". Any other text, an empty one included,
    // reads as false.
    r.aktywny = fieldText(rs, QStringLiteral("Aktywny")) == QLatin1String("1");
    r.indgko = listValue(rs, QStringLiteral("Indgko"));
    r.poziom = listValue(rs, QStringLiteral("Poziom"));
    r.indfpl = listValue(rs, QStringLiteral("Indfpl"));
    r.symIde = listValue(rs, QStringLiteral("SymIde"));
    r.numIde = fieldText(rs, QStringLiteral("NumIde"));
    r.nazwa = fieldText(rs, QStringLiteral("nazwa"));
    r.skrot = fieldText(rs, QStringLiteral("Skrot"));
    r.kod = fieldText(rs, QStringLiteral("Kod"));
    r.miejscowosc = fieldText(rs, QStringLiteral("Miejscowosc"));
    r.ulica = fieldText(rs, QStringLiteral("Ulica"));
    r.nrdomu = fieldText(rs, QStringLiteral("Nrdomu"));
    r.bank = fieldText(rs, QStringLiteral("Bank"));
    r.rachLk = fieldText(rs, QStringLiteral("RachLk"));
    r.rachBank = fieldText(rs, QStringLiteral("RachBank"));
    r.rachunek = fieldText(rs, QStringLiteral("Rachunek"));
    r.terDni = fieldText(rs, QStringLiteral("TerDni"));
    r.terPlat = fieldText(rs, QStringLiteral("TerPlat"));
    r.numZew = fieldText(rs, QStringLiteral("NumZew"));
    r.telefon = fieldText(rs, QStringLiteral("Telefon"));
    r.faks = fieldText(rs, QStringLiteral("Faks"));
    r.www = fieldText(rs, QStringLiteral("Www"));
    r.email = fieldText(rs, QStringLiteral("Email"));
    r.uwagi = fieldText(rs, QStringLiteral("Uwagi"));
    rs.Close();
    return r;
}

std::optional<QString> writeContractor(dao::Database& db, const ContractorRecord& r, bool isNew, qint32& key,
                                       const QString& userId)
{
    const auto fill = [&](dao::Recordset& rs) {
        rs[QStringLiteral("symbol")] = storedText(r.symbol);
        // Written as a boolean Variant rather than through storedText, so it is never stored as
        // Null.
        rs[QStringLiteral("Aktywny")] = vb::Variant(r.aktywny);
        rs[QStringLiteral("Indgko")] = storedValue(r.indgko);
        rs[QStringLiteral("Poziom")] = storedValue(r.poziom);
        rs[QStringLiteral("Indfpl")] = storedValue(r.indfpl);
        rs[QStringLiteral("SymIde")] = storedValue(r.symIde);
        rs[QStringLiteral("NumIde")] = storedText(r.numIde);
        rs[QStringLiteral("nazwa")] = storedText(r.nazwa);
        rs[QStringLiteral("Skrot")] = storedText(r.skrot);
        rs[QStringLiteral("Kod")] = storedText(r.kod);
        rs[QStringLiteral("Miejscowosc")] = storedText(r.miejscowosc);
        rs[QStringLiteral("Ulica")] = storedText(r.ulica);
        rs[QStringLiteral("Nrdomu")] = storedText(r.nrdomu);
        rs[QStringLiteral("Bank")] = storedText(r.bank);
        rs[QStringLiteral("RachLk")] = storedText(r.rachLk);
        rs[QStringLiteral("RachBank")] = storedText(r.rachBank);
        rs[QStringLiteral("Rachunek")] = storedText(r.rachunek);
        // TerDni and TerPlat are stored as whatever contractorTerDni and contractorTerPlat make of
        // the typed text, not as the text itself.
        rs[QStringLiteral("TerDni")] = vb::Variant(contractorTerDni(r.terDni));
        rs[QStringLiteral("TerPlat")] = vb::Variant(contractorTerPlat(r.terPlat));
        rs[QStringLiteral("NumZew")] = storedText(r.numZew);
        rs[QStringLiteral("Telefon")] = storedText(r.telefon);
        rs[QStringLiteral("Faks")] = storedText(r.faks);
        rs[QStringLiteral("Www")] = storedText(r.www);
        rs[QStringLiteral("Email")] = storedText(r.email);
        rs[QStringLiteral("Uwagi")] = storedText(r.uwagi);
    };
    return writeStampedRecord(db, QStringLiteral("swkon"), QStringLiteral("Indkon"), QStringLiteral("SWKON"), isNew, key,
                              userId, fill);
}

bool contractorNumIdeExists(dao::Database& db, const QString& numIde)
{
    // Compares the whole NumIde with =, so a number typed with dashes matches only a number stored
    // with the same dashes.
    return exists(db, QStringLiteral("NumIde"), numIde);
}

bool contractorNameExists(dao::Database& db, const QString& nazwa)
{
    return exists(db, QStringLiteral("nazwa"), nazwa);
}

QString contractorNumIdeQuestion(const QString& numIde)
{
    // For "123" this reads "Kontrahent o podanym numerze identyfikacyjnym: 123 istnieje w bazie
    // danych. Zapisać kontrahenta?".
    return QStringLiteral("Kontrahent o podanym numerze identyfikacyjnym: ") + numIde
        + QStringLiteral(" istnieje w bazie danych. Zapisać kontrahenta?");
}

QString contractorNameQuestion(const QString& nazwa)
{
    return QStringLiteral("Kontrahent o podanej nazwie: ") + nazwa
        + QStringLiteral(" istnieje w bazie danych. Zapisać kontrahenta?");
}

} // namespace zz
