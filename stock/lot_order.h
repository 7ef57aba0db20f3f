// The order of stock lots, one for the issue, the line editor's list of deliveries and the
// consistency test. Lots go by their date; lots of one date by the order in which their
// receipt lines were entered, whatever the kind of the receipt. Each lot holds its place in
// that order (mgkar.Kolejnosc: a new lot comes after every lot entered before it), and each
// issue line remembers the place of the lot it drew from (mgpoz.ZKolejnosc), as it remembers
// the lot's date. So a lot that was used up and is made again (by the removal of its issue, a
// correction of its receipt, the opening balance or a repair of the consistency test) takes
// its old place, between the lots entered before and after it, whatever was entered since.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/variant.h"
#include "stock/lot_key.h"
#include "stock/valuation_method.h"

namespace stock {

// The ORDER BY terms that put lots (rows of mgkar) in the order `method` takes them: FIFO by
// date and place, the first entered first; LIFO the exact reverse. Lots without a place
// (written by hand, outside the program) stand first among their date, by row id.
// `qualifier` (for example "mgkar.") goes before each column.
QString lotOrder(MetodaWyceny method, const QString& qualifier = QString());

// A condition that holds for the lots of a product standing at or before one lot in the FIFO
// order of lotOrder; its bound parameters are lotsUpToParameters of that lot.
QString lotsUpTo(const QString& qualifier);
dao::Parameters lotsUpToParameters(const vb::Variant& date, const vb::Variant& place, const vb::Variant& rowId);

// An expression giving the place of a new delivery: after every lot so far, in stock or used
// up (whose place only its issue lines remember).
QString nextPlaceSql();

// The place of a lot that may be one made again (given back, corrected, repaired): the place
// that the issue lines naming it remember. Lines written before places were kept remember
// none: such a lot goes among the lots of its date by where its receipt stands among those of
// its own kind, right after the last one before it (a lower running number, or a lower
// position of the same document), or else right before the first one after it; when none
// tells, last. A lot that no issue line names is a new delivery (nextPlaceSql).
double placeOfLot(dao::Database& db, const LotKey& lot, int productId, const vb::Variant& date);

} // namespace stock
