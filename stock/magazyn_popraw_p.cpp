// The change of a stored receipt line: its lot takes the new received quantity, price, date
// and remarks while what was already issued from it stays issued.
#include "platform/dao/recordset.h"
#include "stock/check_quantities.h"
#include "stock/consistency.h"
#include "stock/engine_call.h"
#include "stock/lot_order.h"
#include "stock/lot_table.h"
#include "stock/stock_lookup.h"
#include "stock/stock_quantity.h"
#include "stock/stock_receipts.h"

namespace stock {

using namespace detail;

namespace {

// What the issue lines of the register that name the lot took from it, line by line at their
// three places (a sum in the database would carry the binary tails of its doubles).
Quantity issuedFromLot(dao::Database& db, const LotKey& lot)
{
    return quantitySum(db,
                       QStringLiteral("SELECT Ilosc FROM mgpoz WHERE indrmg = ? And ZInddok = ? And ZNumer = ? "
                                      "And ZPozycja = ? And Rodzaj < 0"),
                       keyParameters(lot));
}

QString belowIssuedRefusal(dao::Database& db, int productId, Quantity issued)
{
    return refusalText(QStringLiteral("Nie można zmniejszyć ilości towaru: ") + NazwaProduktu(db, productId)
                       + QStringLiteral(" poniżej ilości: ") + issued.text());
}

} // namespace

bool MagazynPoprawP(dao::Database& db, const StockLine& line, QString& refusal)
{
    return engineCall(QStringLiteral("MagazynPoprawP"), refusal, [&] {
        const LotKey key{line.registerId, line.kind, line.number, line.position};
        const Quantity received = line.quantity;
        dao::Recordset rs = openLot(db, key);
        if (rs.Eof()) {
            // Used up and deleted by an issue: its issue lines still tell what it gave.
            rs.Close();
            const Quantity issued = issuedFromLot(db, key);
            if (issued > received) {
                refusal = belowIssuedRefusal(db, line.productId, issued);
                return false;
            }
            const Quantity left = received - issued;
            if (left > Quantity())
                addLot(db, NewLot{key, line.date, line.productId, left, received, line.price,
                                  line.remarks, placeOfLot(db, key, line.productId, line.date)});
            return true;
        }
        const Quantity issued = Quantity::ofValue(rs.value(QStringLiteral("Iloscpocz")))
                                - Quantity::ofValue(rs.value(QStringLiteral("Ilosc")));
        if (issued > received) {
            rs.Close();
            refusal = belowIssuedRefusal(db, line.productId, issued);
            return false;
        }
        // The lot's product never changes; a lot brought to exactly 0 stays.
        const Quantity left = received - issued;
        rs.Edit();
        rs.Fields(QStringLiteral("Data")).setValue(line.date);
        rs.Fields(QStringLiteral("Ilosc")).setValue(left.toDouble());
        rs.Fields(QStringLiteral("Iloscpocz")).setValue(received.toDouble());
        rs.Fields(QStringLiteral("Cenazak")).setValue(line.price);
        rs.Fields(QStringLiteral("WartNetto")).setValue(lotValue(left, line.price));
        rs.Fields(QStringLiteral("Uwagi")).setValue(line.remarks);
        rs.Update();
        rs.Close();
        return true;
    });
}

} // namespace stock
