// A receipt line's write into its lot, and the give-back of an issued quantity to the lot
// that the issue line drew from.
#include <optional>

#include "platform/dao/recordset.h"
#include "stock/consistency.h"
#include "stock/document_kind.h"
#include "stock/engine_call.h"
#include "stock/lot_order.h"
#include "stock/lot_table.h"
#include "stock/source_text.h"
#include "stock/stock_lookup.h"
#include "stock/stock_quantity.h"
#include "stock/stock_receipts.h"

namespace stock {

using namespace detail;

namespace {

// The quantity of the receipt line that created the lot (of the stocktaking line for an
// opening-balance lot), or std::nullopt when that line is gone.
std::optional<Quantity> deliverySize(dao::Database& db, const LotKey& lot)
{
    const QString table = lot.kind == QStringLiteral("BO") ? QStringLiteral("mgrem") : QStringLiteral("mgpoz");
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ilosc FROM ") + table
                                             + QStringLiteral(" WHERE indrmg = ? And inddok = ? And Numer = ? And pozycja = ?"),
                                         dao::RecordsetType::Snapshot, dao::dbReadOnly, keyParameters(lot));
    std::optional<Quantity> size;
    if (!rs.Eof())
        size = Quantity::ofValue(rs.Fields(0).Value());
    rs.Close();
    return size;
}

// A lot at 0 of 0 is what a receipt line cleared during a correction leaves behind: it holds
// nothing and was delivered nothing, so the line's next receipt write counts it as no lot.
bool isClearedLot(const dao::Recordset& rs)
{
    const vb::Variant received = rs.value(QStringLiteral("Iloscpocz"));
    const vb::Variant left = rs.value(QStringLiteral("Ilosc"));
    return !received.isNull() && !left.isNull() && Quantity::ofValue(received) == Quantity()
           && Quantity::ofValue(left) == Quantity();
}

} // namespace

bool MagazynWpisz(dao::Database& db, const StockLine& line, const QString& source, QString& refusal)
{
    return engineCall(QStringLiteral("MagazynWpisz"), refusal, [&] {
        const auto productName = [&] { return NazwaProduktu(db, line.productId); };
        const Quantity quantity = line.quantity;
        Quantity received = quantity;
        LotKey lot{line.registerId, line.kind, line.number, line.position};

        if (KierunekDok(line.kind) < 0) {
            // An issued quantity goes back to the lot it came from; without a readable
            // source there is no lot to give it to.
            const std::optional<LotKey> named = parseSourceText(source);
            if (!named) {
                refusal = refusalText(QStringLiteral("Operacja przerwana - brak pozycji źródłowej dokumentu: ")
                                      + describeLine(line.kind, line.number, line.position)
                                      + QStringLiteral(" towaru: ") + productName());
                return false;
            }
            lot.kind = named->kind;
            lot.number = named->number;
            lot.position = named->position;
            if (const std::optional<Quantity> size = deliverySize(db, lot)) {
                received = *size;
            } else {
                const QString where = describeLine(lot.kind, lot.number, lot.position) + QStringLiteral(" towaru: ")
                                      + productName();
                if (!askConsistency(QStringLiteral("Brak pozycji źródłowej dokumentu: ") + where)) {
                    refusal = refusalText(QStringLiteral("Operacja przerwana - brak pozycji źródłowej dokumentu: ") + where);
                    return false;
                }
            }
        }

        dao::Recordset rs = openLot(db, lot);
        const bool cleared = !rs.Eof() && KierunekDok(line.kind) > 0 && isClearedLot(rs);
        if (rs.Eof() || cleared) {
            if (quantity < Quantity()) {
                const QString name = productName();
                if (!askConsistency(QStringLiteral("Próba wprowadzenia do magazynu stanu ujemnego. Sprawdź pozycje "
                                                   "źródłową dokumentu: ")
                                    + describeLine(lot.kind, lot.number, lot.position) + QStringLiteral(" towaru: ")
                                    + name)) {
                    refusal = refusalText(QStringLiteral("Operacj przerwana - próba wprowadzenia do magazynu stanu "
                                                         "ujemnego. Sprawdź towar: ")
                                          + name);
                    return false;
                }
            }
            // A lot given back is one made again: it takes the place its issue lines remember. A
            // lot cleared by its receipt's correction is no delivery any more: the line written at
            // its position now (added by a correction, or copied in) was entered now and comes
            // after every delivery so far, whatever place the cleared one had.
            NewLot made{lot, line.date, line.productId, quantity, received, line.price, line.remarks, std::nullopt};
            if (cleared)
                rs.Delete();
            rs.Close();
            if (!cleared && KierunekDok(line.kind) < 0)
                made.place = placeOfLot(db, lot, line.productId, line.date);
            addLot(db, made);
            return true;
        }

        const Quantity total = quantity + Quantity::ofValue(rs.value(QStringLiteral("Ilosc")));
        const QString where = describeLine(lot.kind, lot.number, lot.position) + QStringLiteral(" towaru: ");
        if (total < Quantity()) {
            const QString name = productName();
            if (!askConsistency(QStringLiteral("Próba aktualizacji magazynu do stanu ujemnego. Sprawdź pozycje "
                                               "źródłową dokumentu: ")
                                + where + name)) {
                refusal = refusalText(QStringLiteral("Operacja przerwana - próba aktualizcji magazynu do stanu "
                                                     "ujemnego. Sprawdź towar: ")
                                      + name);
                return false;
            }
        }
        // A Null delivery size cannot be compared: that is an error, not a question.
        if (total > Quantity::ofValue(rs.value(QStringLiteral("Iloscpocz")))) {
            const QString name = productName();
            if (!askConsistency(QStringLiteral("Próba aktualizacji magazynu do stanu przekraczającego wielkość "
                                               "dostawy. Sprawdź pozycje źródłową dokumentu: ")
                                + where + name)) {
                refusal = refusalText(QStringLiteral("Operacj przerwana - próba aktualizcji magazynu do stanu "
                                                     "przekraczającego wielkość dostawy. Sprawdź towar: ")
                                      + name);
                return false;
            }
        }
        // The lot keeps its date, price and remarks; its value follows its quantity, as the
        // stock lists sum it.
        rs.Edit();
        rs.Fields(QStringLiteral("Ilosc")).setValue(total.toDouble());
        const vb::Variant price = rs.value(QStringLiteral("Cenazak"));
        if (!price.isNull())
            rs.Fields(QStringLiteral("WartNetto")).setValue(lotValue(total, price.toCurrency()));
        rs.Update();
        rs.Close();
        return true;
    });
}

} // namespace stock
