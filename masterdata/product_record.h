// The product, a row of table swpro: what the editor shows and stores, read by key and
// written inside the caller's transaction, and the dictionary checks a save makes first. No
// window: the editor gathers the record and calls these.
#pragma once
#include <optional>
#include <QString>

#include "masterdata/product_price_calculator.h"
#include "platform/vb/variant.h"

namespace dao {
class Database;
}

namespace zz {

// The editor's fields. Texts and list values that are empty are stored as Null; `rysunek`
// is stored as it stands, the empty text included.
struct ProductRecord {
    QString symbol;
    bool aktywny = true;
    vb::Variant indgpr;   // product group key
    QString indjed;       // unit code
    QString indksp;       // classification kind ("" for none)
    QString symksp;       // classification symbol
    QString nazwa;
    QString numkat;
    StoredPrices prices;  // also the VAT rate code and the discount group
    QString uwagi;
    QString rysunek;      // picture path as stored
};

// The product with key `key`, texts as the editor shows them (Null as the empty text), empty
// prices as none; nullopt when no row has that key. Raises dao errors.
std::optional<ProductRecord> readProduct(dao::Database& db, qint32 key);

// Writes `record` inside the caller's open transaction: a new row when `isNew` (its key, given
// by the database, is put into `key`), else the row with key `key` (3021 when it is gone).
// Stamps Indoso with `userId` and Datazap with the current moment. When the record check
// refuses the row, nothing is written and its message comes back for the caller to show once
// the transaction is rolled back; nullopt when written. Raises dao errors.
std::optional<QString> writeProduct(dao::Database& db, const ProductRecord& record, bool isNew, qint32& key,
                                    const QString& userId);

// The dictionary a save finds empty first, in the order the editor asks: the group, the unit,
// the VAT rate. Only the first failing check is asked.
struct ProductDictionaryCheck {
    QString question; // "Brak danych w polu ..."
    QString slownik;  // the dictionary window to offer: "sloSWGPR", "sloSWJED", "sloSWVAT"
};
std::optional<ProductDictionaryCheck> productDictionaryCheck(const ProductRecord& record);

} // namespace zz
