// The change of a stored receipt line: its lot takes the new received quantity, price, date
// and remarks while what was already issued from it stays issued.
#include "platform/dao/recordset.h"
#include "platform/vb/numbers.h"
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

// What the issue lines of the register that name the lot took from it.
double issuedFromLot(dao::Database& db, const LotKey& lot)
{
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT Sum(Ilosc) FROM mgpoz WHERE indrmg = ? And ZInddok = ? And ZNumer = ? "
                       "And ZPozycja = ? And Rodzaj < 0"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, keyParameters(lot));
    const vb::Variant sum = rs.Eof() ? vb::Variant::null() : rs.Fields(0).Value();
    rs.Close();
    return sum.isNull() ? 0.0 : normalizeQuantity(sum.toDouble());
}

QString belowIssuedRefusal(dao::Database& db, int productId, double issued)
{
    return refusalText(QStringLiteral("Nie można zmniejszyć ilości towaru: ") + NazwaProduktu(db, productId)
                       + QStringLiteral(" poniżej ilości: ") + vb::singleToString(storedQuantity(issued)));
}

} // namespace

bool MagazynPoprawP(dao::Database& db, const StockLine& line, QString& refusal)
{
    return engineCall(QStringLiteral("MagazynPoprawP"), refusal, [&] {
        const LotKey key{line.registerId, line.kind, line.number, line.position};
        const double received = normalizeQuantity(line.quantity);
        dao::Recordset rs = openLot(db, key);
        if (rs.Eof()) {
            // Used up and deleted by an issue: its issue lines still tell what it gave.
            rs.Close();
            const double issued = issuedFromLot(db, key);
            if (issued > received) {
                refusal = belowIssuedRefusal(db, line.productId, issued);
                return false;
            }
            const double left = normalizeQuantity(received - issued);
            if (left > 0)
                addLot(db, NewLot{key, line.date, line.productId, left, received, line.price, line.remarks,
                                  placeOfLot(db, key, line.productId, line.date)});
            return true;
        }
        const double issued = normalizeQuantity(normalizeQuantity(rs.value(QStringLiteral("Iloscpocz")).toDouble())
                                                - normalizeQuantity(rs.value(QStringLiteral("Ilosc")).toDouble()));
        if (issued > received) {
            rs.Close();
            refusal = belowIssuedRefusal(db, line.productId, issued);
            return false;
        }
        // The lot's product never changes; a lot brought to exactly 0 stays.
        const double left = normalizeQuantity(received - issued);
        rs.Edit();
        rs.Fields(QStringLiteral("Data")).setValue(line.date);
        rs.Fields(QStringLiteral("Ilosc")).setValue(storedQuantity(left));
        rs.Fields(QStringLiteral("Iloscpocz")).setValue(storedQuantity(received));
        rs.Fields(QStringLiteral("Cenazak")).setValue(line.price);
        rs.Fields(QStringLiteral("WartNetto")).setValue(lotValue(left, line.price));
        rs.Fields(QStringLiteral("Uwagi")).setValue(line.remarks);
        rs.Update();
        rs.Close();
        return true;
    });
}

} // namespace stock
