// The company record is written whole through a dynaset on its first row, so that a
// failing column leaves the stored row as it was.
#include "admin/company_data.h"

#include "app/database/record_values.h"
#include "app/database/recordset_closer.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace zz {

// Built once on the first call. The same order drives both reading and writing, and the widths are
// those of the input boxes.
const std::vector<CompanyTextColumn>& companyTextColumns()
{
    static const std::vector<CompanyTextColumn> columns = {
        {QStringLiteral("Nazwa"), 255},       {QStringLiteral("Skrot"), 60},       {QStringLiteral("NIP"), 13},
        {QStringLiteral("NIPU"), 13},         {QStringLiteral("Regon"), 20},       {QStringLiteral("PESEL"), 11},
        {QStringLiteral("DokNumer"), 20},     {QStringLiteral("Kraj"), 20},        {QStringLiteral("Wojewodztwo"), 40},
        {QStringLiteral("Powiat"), 40},       {QStringLiteral("Gmina"), 40},       {QStringLiteral("Ulica"), 40},
        {QStringLiteral("Nrdomu"), 10},       {QStringLiteral("Nrlokalu"), 10},    {QStringLiteral("Kod"), 10},
        {QStringLiteral("Miejscowosc"), 40},  {QStringLiteral("Poczta"), 40},      {QStringLiteral("Telefon"), 150},
        {QStringLiteral("Faks"), 50},         {QStringLiteral("Www"), 255},        {QStringLiteral("Email"), 255},
        {QStringLiteral("Naglowek1"), 255},   {QStringLiteral("Naglowek2"), 255},  {QStringLiteral("Naglowek3"), 255},
    };
    return columns;
}

CompanyData readCompanyData(dao::Database& db)
{
    CompanyData data;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dbfir"), dao::RecordsetType::Snapshot);
    RecordsetCloser closer(rs);
    // An empty table yields the default CompanyData: osobaFizyczna false, no texts, Null date and
    // tax-office key, and an empty document kind.
    if (rs.Eof())
        return data;
    data.osobaFizyczna = rs.value(QStringLiteral("OsobaFizyczna")).toBool();
    for (const CompanyTextColumn& c : companyTextColumns())
        data.texts.insert(c.column, RstToText(rs.Fields(c.column)).toString());
    data.dataur = rs.value(QStringLiteral("Dataur"));
    const vb::Variant kind = rs.value(QStringLiteral("DokRodzaj"));
    // A Null document kind becomes the empty text, which saveCompanyData then stores as "" rather
    // than Null.
    data.dokRodzaj = kind.isNull() ? QString() : kind.toString();
    data.indusk = rs.value(QStringLiteral("Indusk"));
    return data;
}

void saveCompanyData(dao::Database& db, const CompanyData& data)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dbfir"), dao::RecordsetType::Dynaset);
    RecordsetCloser closer(rs);
    // AddNew on an empty table, otherwise Edit on the first row; either way nothing is stored
    // until Update, and a failing field assignment leaves the row untouched.
    if (rs.Eof())
        rs.AddNew();
    else
        rs.Edit();
    rs.Fields(QStringLiteral("OsobaFizyczna")) = vb::Variant(data.osobaFizyczna);
    for (const CompanyTextColumn& c : companyTextColumns())
        rs.Fields(c.column) = EmptyToNull(vb::Variant(data.texts.value(c.column)));
    // An empty date Variant is stored as Null; any other value is stored unchanged.
    rs.Fields(QStringLiteral("Dataur")) = data.dataur.isEmpty() ? vb::Variant::null() : data.dataur;
    rs.Fields(QStringLiteral("DokRodzaj")) = vb::Variant(data.dokRodzaj);
    rs.Fields(QStringLiteral("Indusk")) = EmptyToNull(data.indusk);
    rs.Update();
}

void storeCompanyLogo(dao::Database& db, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    // The bytes go in as a parameter of an UPDATE without a WHERE clause, and dbFailOnError makes
    // a failure raise instead of passing silently.
    db.Execute(QStringLiteral("UPDATE dbfir SET Logo = ?"), dao::dbFailOnError, {vb::Variant(bytes)});
}

void clearCompanyLogo(dao::Database& db)
{
    db.Execute(QStringLiteral("UPDATE dbfir Set Logo = Null"), dao::dbFailOnError);
}

} // namespace zz
