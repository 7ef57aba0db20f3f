// The stock-lot picker's list: the stock lots of goods in the current register, one row per
// lot (flat) or one per product with summed quantities and the highest purchase price
// (grouped), and the re-read of a picked row, within the register, with the columns the
// line editor takes.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/vb/variant.h"

namespace documents {

// The list's SELECT up to its conditions (the joins in its WHERE clause), flat or grouped.
QString stockLotSelect(bool grouped);
// The grouped list's GROUP BY columns, without the keywords ("" for the flat list).
QString stockLotGroupBy(bool grouped);
// The conditions every reload appends: the lots of `registerId`, products of goods groups.
QString stockLotContext(int registerId);
// The sixteen column captions and their number formats, in the query's order.
QStringList stockLotCaptions();
QStringList stockLotFormats();
// The key field of the list (the product).
inline const QString StockLotKeyField = QStringLiteral("indpro");

// Reads again, within `registerId`, what the pick hands to the line editor: the lot
// (product, kind, number, position) when `kind` is not empty, else the lots of the product.
// Columns indpro, Inddok, numer, pozycja, Nazwa, indjed, Ilosc (as stored) and Stanpocz (the
// remaining quantity, " z " and the received one). Database errors propagate.
dao::Recordset stockLotRead(dao::Database& db, int registerId, const vb::Variant& product, const QString& kind,
                            const vb::Variant& number, const vb::Variant& position);

} // namespace documents
