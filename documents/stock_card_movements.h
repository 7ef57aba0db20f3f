// What the stock-card view reads, apart from its window: the product of the card, by its
// number, and the record source of its second tab, the receipts of the product ("Dostawy")
// when no single lot is shown, or the issue lines that drew from the lot shown
// ("Rozchody"), always within one register, oldest first.
#pragma once
#include <optional>
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/variant.h"

namespace documents {

// The lot the view shows as the list handed it over: its kind, number and position as
// text, and the product number. An empty position means no single lot (a grouped row).
struct StockCardLot {
    QString indpro;
    QString inddok;
    QString numer;
    QString pozycja;
};

// Whether the second tab lists the lot's issues (a position is shown) rather than the
// product's receipts.
bool showsLotIssues(const StockCardLot& lot);
// The second tab's caption: "Rozchody" with a lot shown, else "Dostawy".
QString movementsCaption(const StockCardLot& lot);

// The second tab's record source without ORDER BY, limited to register `rejestrId`: the
// product's receipt lines, or the issue lines whose source reference is the lot. Values
// enter as literals of the one quoting routine; a product number that is no number lists
// nothing.
QString movementsSelect(qint32 rejestrId, const StockCardLot& lot);
// Its order: date, then the numeric value of the document number.
inline const QString MovementsOrder = QStringLiteral("mgpoz.Data, Val(mgpoz.Numer)");

// The product of the card as the view shows it.
struct StockCardProduct {
    qint32 indpro = 0;
    QString symbol;
    vb::Variant indgpr; // Null when the product has no group
    QString indjed;
    QString nazwa;
    QString uwagi;
};

// Reads product `number`, bound as an integer; nullopt when the text is no whole number or
// no product has it. Raises the database error.
std::optional<StockCardProduct> readStockCardProduct(dao::Database& db, const QString& number);

} // namespace documents
