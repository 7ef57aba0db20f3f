// Read-only questions the engine and the document windows ask about stock and products: the
// stock of a product or of one delivery, a product's name (every refusal names the product
// by it) and whether a product is goods and at which purchase price.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/currency.h"
#include "stock/stock_quantity.h"

namespace stock {

// The stock of the product in the register: the sum of its lots' Ilosc (zero and negative
// lots included), each at its three places; with a source text only the lot it names, and 0
// when the text names no lot in a readable form. No lots give 0. Database errors propagate.
Quantity MagazynIlosc(dao::Database& db, int registerId, int productId, const QString& sourceText = QString());

// swpro.Nazwa of the product; an empty text when there is no such product or the read fails.
QString NazwaProduktu(dao::Database& db, int productId);

// The product's name, with its symbol, unit and catalogue number in the three outputs (a
// Null column gives an empty text). With no such product the answer is empty and the
// outputs keep what the caller had in them. Database errors propagate.
QString OdczytProduktu(dao::Database& db, int productId, QString& symbol, QString& unit, QString& catalogueNumber);

// Whether the product is goods (its group's Rodzaj is "Towary"), with its purchase price in
// `price` (0 when it has none). A product without a row in both swpro and swgpr answers
// false and leaves `price` alone. Database errors propagate.
bool OdczytRodzajProduktu(dao::Database& db, int productId, vb::Currency& price);

} // namespace stock
