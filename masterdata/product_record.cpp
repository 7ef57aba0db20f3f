#include "masterdata/product_record.h"

#include "app/database/record_check.h"
#include "app/database/record_values.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"

namespace zz {

namespace {

QString text(const dao::Recordset& rs, const QString& name)
{
    return RstToText(rs.Fields(name)).toString();
}

PriceValue price(const dao::Recordset& rs, const QString& name)
{
    const vb::Variant v = rs.Fields(name).Value();
    if (v.isNull() || v.isEmpty())
        return std::nullopt;
    return v.toDouble();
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

vb::Variant storedPrice(PriceValue v)
{
    return v ? vb::Variant(*v) : vb::Variant::null();
}

bool isEmptyValue(const vb::Variant& v)
{
    return v.isMissing() || v.isNull() || v.isEmpty() || v.toString().isEmpty();
}

QString dictionaryQuestion(const QString& field)
{
    return QStringLiteral("Brak danych w polu ") + field
        + QStringLiteral(". Dane te pochodzą ze słownika. Chcesz teraz edytować słownik?");
}

} // namespace

std::optional<ProductRecord> readProduct(dao::Database& db, qint32 key)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swpro WHERE indpro = ?"),
                                         dao::RecordsetType::ForwardOnly, 0, {vb::Variant(key)});
    if (rs.Eof()) {
        rs.Close();
        return std::nullopt;
    }
    ProductRecord r;
    r.symbol = text(rs, QStringLiteral("symbol"));
    r.aktywny = text(rs, QStringLiteral("Aktywny")) == QLatin1String("1")
        || text(rs, QStringLiteral("Aktywny")) == QLatin1String("-1");
    r.indgpr = rs.Fields(QStringLiteral("Indgpr")).Value();
    r.indjed = text(rs, QStringLiteral("Indjed"));
    r.prices.indvat = text(rs, QStringLiteral("Indvat"));
    r.indksp = text(rs, QStringLiteral("Indksp"));
    const vb::Variant indgrb = rs.Fields(QStringLiteral("Indgrb")).Value();
    if (!indgrb.isNull() && !indgrb.isEmpty())
        r.prices.indgrb = indgrb.toLong();
    r.symksp = text(rs, QStringLiteral("Symksp"));
    r.nazwa = text(rs, QStringLiteral("nazwa"));
    r.numkat = text(rs, QStringLiteral("Numkat"));
    r.prices.cenazak = price(rs, QStringLiteral("Cenazak"));
    r.prices.cenanet = price(rs, QStringLiteral("Cenanet"));
    r.prices.cenabr = price(rs, QStringLiteral("Cenabr"));
    r.prices.cenanet1 = price(rs, QStringLiteral("Cenanet1"));
    r.prices.cenanet2 = price(rs, QStringLiteral("Cenanet2"));
    r.prices.cenanet3 = price(rs, QStringLiteral("Cenanet3"));
    r.uwagi = text(rs, QStringLiteral("Uwagi"));
    r.rysunek = text(rs, QStringLiteral("Rysunek"));
    rs.Close();
    return r;
}

std::optional<QString> writeProduct(dao::Database& db, const ProductRecord& r, bool isNew, qint32& key,
                                    const QString& userId)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swpro WHERE indpro = ?"),
                                         dao::RecordsetType::Dynaset, 0, {vb::Variant(isNew ? 0 : key)});
    if (isNew)
        rs.AddNew();
    else
        rs.Edit();
    rs[QStringLiteral("symbol")] = stored(r.symbol);
    rs[QStringLiteral("Aktywny")] = vb::Variant(r.aktywny);
    rs[QStringLiteral("Indgpr")] = storedValue(r.indgpr);
    rs[QStringLiteral("Indjed")] = stored(r.indjed);
    rs[QStringLiteral("Indvat")] = stored(r.prices.indvat);
    rs[QStringLiteral("Indksp")] = stored(r.indksp);
    rs[QStringLiteral("Indgrb")] = r.prices.indgrb ? vb::Variant(*r.prices.indgrb) : vb::Variant::null();
    rs[QStringLiteral("Symksp")] = stored(r.symksp);
    rs[QStringLiteral("nazwa")] = stored(r.nazwa);
    rs[QStringLiteral("Numkat")] = stored(r.numkat);
    rs[QStringLiteral("Cenazak")] = storedPrice(r.prices.cenazak);
    rs[QStringLiteral("Cenanet")] = storedPrice(r.prices.cenanet);
    rs[QStringLiteral("Cenabr")] = storedPrice(r.prices.cenabr);
    rs[QStringLiteral("Cenanet1")] = storedPrice(r.prices.cenanet1);
    rs[QStringLiteral("Cenanet2")] = storedPrice(r.prices.cenanet2);
    rs[QStringLiteral("Cenanet3")] = storedPrice(r.prices.cenanet3);
    rs[QStringLiteral("Uwagi")] = stored(r.uwagi);
    rs[QStringLiteral("Rysunek")] = vb::Variant(r.rysunek);
    rs[QStringLiteral("Indoso")] = stored(userId);
    rs[QStringLiteral("Datazap")] = vb::Now();
    if (std::optional<QString> refusal = rstCheckMessage(db, rs, QStringLiteral("SWPRO"))) {
        rs.CancelUpdate();
        rs.Close();
        return refusal;
    }
    rs.Update();
    if (isNew) {
        rs.setBookmark(rs.LastModified());
        key = rs.value(QStringLiteral("Indpro")).toLong();
    }
    rs.Close();
    return std::nullopt;
}

std::optional<ProductDictionaryCheck> productDictionaryCheck(const ProductRecord& record)
{
    if (isEmptyValue(record.indgpr))
        return ProductDictionaryCheck{dictionaryQuestion(QStringLiteral("Grupa produktów")), QStringLiteral("sloSWGPR")};
    if (record.indjed.isEmpty())
        return ProductDictionaryCheck{dictionaryQuestion(QStringLiteral("Jednostka miary")), QStringLiteral("sloSWJED")};
    if (record.prices.indvat.isEmpty())
        return ProductDictionaryCheck{dictionaryQuestion(QStringLiteral("Stawka VAT")), QStringLiteral("sloSWVAT")};
    return std::nullopt;
}

} // namespace zz
