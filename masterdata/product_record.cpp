/*
 * Maps one product row of table swpro to a ProductRecord and back. readProduct opens a
 * forward-only recordset on the key, copies each column into the record and closes it; a Null or
 * Empty price column becomes an empty price. writeProduct wraps every column assignment in a fill
 * callback and hands it to writeStampedRecord, together with the table, the key column and the
 * name "SWPRO". productDictionaryCheck tests the group, the unit and the VAT code in that order
 * and reports only the first empty one.
 */
#include "masterdata/product_record.h"

#include "app/database/record_values.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"
#include "masterdata/stored_fields.h"

namespace zz {

namespace {

PriceValue price(const dao::Recordset& rs, const QString& name)
{
    const vb::Variant v = rs.Fields(name).Value();
    if (v.isNull() || v.isEmpty())
        return std::nullopt;
    return v.toDouble();
}

// The reverse of price(): an empty price is written as Null, never as 0.
vb::Variant storedPrice(PriceValue v)
{
    return v ? vb::Variant(*v) : vb::Variant::null();
}

// The group key is a Variant, so it counts as missing when it is Missing, Null or Empty, or when
// its text is empty.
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
    // No row has this key: the recordset is closed before nullopt is returned.
    if (rs.Eof()) {
        rs.Close();
        return std::nullopt;
    }
    ProductRecord r;
    r.symbol = fieldText(rs, QStringLiteral("symbol"));
    // The flag is read as text. Only "1" and "-1" count as active; any other text, the empty one
    // included, gives false.
    r.aktywny = fieldText(rs, QStringLiteral("Aktywny")) == QLatin1String("1")
        || fieldText(rs, QStringLiteral("Aktywny")) == QLatin1String("-1");
    r.indgpr = rs.Fields(QStringLiteral("Indgpr")).Value();
    r.indjed = fieldText(rs, QStringLiteral("Indjed"));
    r.prices.indvat = fieldText(rs, QStringLiteral("Indvat"));
    r.indksp = fieldText(rs, QStringLiteral("Indksp"));
    // A Null or Empty discount group leaves indgrb unset, which the calculator treats as "(brak)".
    const vb::Variant indgrb = rs.Fields(QStringLiteral("Indgrb")).Value();
    if (!indgrb.isNull() && !indgrb.isEmpty())
        r.prices.indgrb = indgrb.toLong();
    r.symksp = fieldText(rs, QStringLiteral("Symksp"));
    r.nazwa = fieldText(rs, QStringLiteral("nazwa"));
    r.numkat = fieldText(rs, QStringLiteral("Numkat"));
    r.prices.cenazak = price(rs, QStringLiteral("Cenazak"));
    r.prices.cenanet = price(rs, QStringLiteral("Cenanet"));
    r.prices.cenabr = price(rs, QStringLiteral("Cenabr"));
    r.prices.cenanet1 = price(rs, QStringLiteral("Cenanet1"));
    r.prices.cenanet2 = price(rs, QStringLiteral("Cenanet2"));
    r.prices.cenanet3 = price(rs, QStringLiteral("Cenanet3"));
    r.uwagi = fieldText(rs, QStringLiteral("Uwagi"));
    r.rysunek = fieldText(rs, QStringLiteral("Rysunek"));
    rs.Close();
    return r;
}

std::optional<QString> writeProduct(dao::Database& db, const ProductRecord& r, bool isNew, qint32& key,
                                    const QString& userId)
{
    // writeStampedRecord calls this callback with its recordset to set every editable column.
    const auto fill = [&](dao::Recordset& rs) {
        rs[QStringLiteral("symbol")] = storedText(r.symbol);
        rs[QStringLiteral("Aktywny")] = vb::Variant(r.aktywny);
        rs[QStringLiteral("Indgpr")] = storedValue(r.indgpr);
        rs[QStringLiteral("Indjed")] = storedText(r.indjed);
        rs[QStringLiteral("Indvat")] = storedText(r.prices.indvat);
        rs[QStringLiteral("Indksp")] = storedText(r.indksp);
        // No discount group is written as Null.
        rs[QStringLiteral("Indgrb")] = r.prices.indgrb ? vb::Variant(*r.prices.indgrb) : vb::Variant::null();
        rs[QStringLiteral("Symksp")] = storedText(r.symksp);
        rs[QStringLiteral("nazwa")] = storedText(r.nazwa);
        rs[QStringLiteral("Numkat")] = storedText(r.numkat);
        rs[QStringLiteral("Cenazak")] = storedPrice(r.prices.cenazak);
        rs[QStringLiteral("Cenanet")] = storedPrice(r.prices.cenanet);
        rs[QStringLiteral("Cenabr")] = storedPrice(r.prices.cenabr);
        rs[QStringLiteral("Cenanet1")] = storedPrice(r.prices.cenanet1);
        rs[QStringLiteral("Cenanet2")] = storedPrice(r.prices.cenanet2);
        rs[QStringLiteral("Cenanet3")] = storedPrice(r.prices.cenanet3);
        rs[QStringLiteral("Uwagi")] = storedText(r.uwagi);
        // Unlike the other texts, the picture path does not go through storedText, so an empty
        // path is stored as the empty text and not as Null.
        rs[QStringLiteral("Rysunek")] = vb::Variant(r.rysunek);
    };
    return writeStampedRecord(db, QStringLiteral("swpro"), QStringLiteral("Indpro"), QStringLiteral("SWPRO"), isNew, key,
                              userId, fill);
}

std::optional<ProductDictionaryCheck> productDictionaryCheck(const ProductRecord& record)
{
    // The checks run in the editor's order (group, unit, VAT rate), so each one returns before the
    // later ones are tested.
    if (isEmptyValue(record.indgpr))
        return ProductDictionaryCheck{dictionaryQuestion(QStringLiteral("Grupa produktów")), QStringLiteral("sloSWGPR")};
    if (record.indjed.isEmpty())
        return ProductDictionaryCheck{dictionaryQuestion(QStringLiteral("Jednostka miary")), QStringLiteral("sloSWJED")};
    if (record.prices.indvat.isEmpty())
        return ProductDictionaryCheck{dictionaryQuestion(QStringLiteral("Stawka VAT")), QStringLiteral("sloSWVAT")};
    return std::nullopt;
}

} // namespace zz
