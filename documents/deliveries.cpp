// The deliveries list of an issue line and the stock shown for a chosen delivery.
#include "documents/deliveries.h"

#include "platform/dao/recordset.h"
#include "platform/vb/numbers.h"
#include "stock/source_text.h"
#include "stock/stock_lookup.h"
#include "stock/lot_order.h"
#include "stock/stock_quantity.h"
#include "stock/valuation_method.h"

namespace documents {

// Runs one query over mgkar joined to swpro for the product's unit, sorted by stock::lotOrder with
// the "mgkar." prefix; fifo false asks for the LIFO order. Each row becomes one Dostawa in that
// order, and a product with no lots in the register gives an empty vector.
std::vector<Dostawa> dostawyProduktu(dao::Database& db, int registerId, int productId, bool fifo)
{
    // In the order the engine takes them.
    const QString sql = QStringLiteral("SELECT mgkar.Indrmg, mgkar.Inddok, mgkar.Numer, mgkar.Pozycja, mgkar.Ilosc, "
                                       "swpro.Indjed, mgkar.cenazak FROM mgkar, swpro WHERE mgkar.indpro = "
                                       "swpro.indpro And mgkar.indpro = ? And mgkar.indrmg = ? ORDER BY ")
                        + stock::lotOrder(fifo ? stock::MetodaWyceny::FIFO : stock::MetodaWyceny::LIFO,
                                          QStringLiteral("mgkar."));
    std::vector<Dostawa> out;
    // The bound values follow the placeholders in order: productId for mgkar.indpro first, then
    // registerId for mgkar.indrmg.
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, {productId, registerId});
    for (; !rs.Eof(); rs.MoveNext()) {
        // Kind and number are read once because both the lot's source text and the description use
        // them.
        const QString kind = rs[1].Value().toString();
        const QString number = rs[2].Value().toString();
        Dostawa d;
        // The lot key is taken from columns 0 to 3: register, kind, number and position.
        d.reference = stock::sourceText(stock::LotKey{int(rs[0].Value().toLong()), kind, number,
                                                      int(rs[3].Value().toLong())});
        const stock::Quantity quantity = stock::Quantity::ofValue(rs[4].Value());
        // A null purchase price leaves the text between "po" and "zł" empty; otherwise it is the
        // currency text, e.g. "4 szt po 2,5 zł - PZ nr B".
        const vb::Variant price = rs[6].Value();
        d.description = quantity.text() + QLatin1Char(' ') + rs[5].Value().toString()
                        + QStringLiteral(" po ") + (price.isNull() ? QString() : vb::currencyToString(price.toCurrency()))
                        + QStringLiteral(" zł - ") + kind + QStringLiteral(" nr ") + number;
        out.push_back(d);
    }
    return out;
}

double stanDostawy(dao::Database& db, int registerId, int productId, const QString& reference, bool correction,
                   int direction, double iloscPocz)
{
    // With an empty reference this is the product's whole stock in the register.
    stock::Quantity stock = stock::MagazynIlosc(db, registerId, productId, reference);
    // The stored quantity is worked in whole thousandths. For example, with stock 4, direction -1
    // and iloscPocz 1.5: 4 - (-1 × 1500/1000) = 5.5.
    if (correction)
        stock = stock - stock::Quantity::fromThousandths(direction * stock::Quantity::ofDecimal(iloscPocz).thousandths());
    return stock.toDouble();
}

} // namespace documents
