// Issues from stock lots: MagazynPobierz, one lot per call, and drawIssueLine, the loop of
// one issue line over it.
#include "stock/stock_issue.h"

#include <optional>

#include "platform/dao/recordset.h"
#include "stock/consistency.h"
#include "stock/engine_call.h"
#include "stock/lot_order.h"
#include "stock/lot_table.h"
#include "stock/source_text.h"
#include "stock/stock_lookup.h"
#include "stock/stock_quantity.h"

namespace stock {

using namespace detail;

namespace {

// The first lot in the order of the method (lotOrder). The keys' text would put "10/2024"
// before "2/2024" and every PW before an earlier PZ.
QString candidateQuery(MetodaWyceny method, bool named)
{
    // TOP 1 with the method's ORDER BY returns only the next lot to draw. Lots holding 0 or less
    // are left out.
    QString sql = QStringLiteral("SELECT TOP 1 * FROM mgkar WHERE indrmg = ? And indpro = ? And ilosc > 0");
    if (named)
        sql += QStringLiteral(" And inddok = ? And numer = ? And pozycja = ?");
    return sql + QStringLiteral(" ORDER BY ") + lotOrder(method);
}

} // namespace

bool MagazynPobierz(dao::Database& db, int registerId, MetodaWyceny method, int productId, Quantity& remaining,
                    StockDraw& draw, const QString& source, QString& refusal)
{
    // engineCall reports unexpected errors under this name. A false returned from the lambda is a
    // refusal whose text has already been set.
    return engineCall(QStringLiteral("MagazynPobierz"), refusal, [&] {
        // The function works on a copy. `remaining` is written only once a lot has been drawn, so
        // every refusal leaves it unchanged.
        Quantity wanted = remaining;
        const QString shortage = QStringLiteral("Brak wystarczającej ilości towaru w magazynie. Sprawdź towar: ");

        const bool named = !source.isEmpty();
        dao::Parameters parameters{registerId, productId};
        if (named) {
            const std::optional<LotKey> lot = parseSourceText(source);
            // An unreadable source text gets the same shortage refusal as an empty register,
            // without any query being run.
            if (!lot) { // a text naming no lot names no stock either
                refusal = refusalText(shortage + NazwaProduktu(db, productId));
                return false;
            }
            parameters.insert(parameters.end(), {lot->kind, lot->number, lot->position});
        }
        dao::Recordset rs = db.OpenRecordset(candidateQuery(method, named),
                                             dao::RecordsetType::Dynaset, 0, parameters);
        if (rs.Eof()) {
            rs.Close();
            refusal = refusalText(shortage + NazwaProduktu(db, productId));
            return false;
        }
        const Quantity available = Quantity::ofValue(rs.value(QStringLiteral("Ilosc")));
        // Only a named delivery asks the question. The automatic choice takes what the lot holds,
        // and drawIssueLine moves on to the next lot.
        if (named && wanted > available) {
            const QString name = NazwaProduktu(db, productId);
            if (!askConsistency(shortage + name)) {
                rs.Close();
                refusal = refusalText(
                    QStringLiteral("Operacja przerwana - brak wystarczającej ilości towaru w magazynie. Sprawdź towar: ")
                    + name);
                return false;
            }
        }

        Quantity left;
        // For example, wanting 6 from a lot of 3 takes 3, leaves 3 wanted, and `left` stays 0.
        // Wanting 4 from a lot of 10 takes 4, leaves 6 in the lot, and nothing is wanted.
        if (wanted > available) {
            draw.taken = available;
            wanted = wanted - available;
        } else {
            draw.taken = wanted;
            left = available - wanted;
            wanted = Quantity();
        }
        remaining = wanted;

        const vb::Currency price = rs.value(QStringLiteral("Cenazak")).toCurrency();
        draw.price = price;
        draw.lot = LotKey{registerId, rs.value(QStringLiteral("Inddok")).toString(),
                          rs.value(QStringLiteral("Numer")).toString(), rs.value(QStringLiteral("Pozycja")).toLong()};
        draw.date = rs.value(QStringLiteral("Data")).toDate();
        draw.place = rs.value(QStringLiteral("Kolejnosc"));

        // The comparison is made at three places. A stored 2.0004 reads as 2,000, so issuing 2
        // from it deletes the lot.
        if (left == Quantity()) {
            rs.Delete(); // used up
        } else {
            rs.Edit();
            rs.Fields(QStringLiteral("Ilosc")).setValue(left.toDouble());
            // The lot's net value is recomputed from what is left at the lot's price; it is not
            // reduced by the drawn value.
            rs.Fields(QStringLiteral("WartNetto")).setValue(lotValue(left, price));
            rs.Update();
        }
        rs.Close();
        return true;
    });
}

IssueLineDraws drawIssueLine(dao::Database& db, int registerId, std::optional<MetodaWyceny> method, int productId,
                             Quantity quantity, const QString& sourceText)
{
    IssueLineDraws line;
    line.remaining = quantity;
    // The method is required only when there is something to draw. A quantity of 0 or less
    // succeeds even when no method is set.
    if (line.remaining > Quantity() && !method) {
        line.refusal = nieznanaMetodaWycenyKomunikat();
        return line;
    }
    // Each successful call lowers `remaining`. The first refusal returns at once, keeping the
    // draws already made and `ok` false.
    while (line.remaining > Quantity()) {
        StockDraw draw;
        if (!MagazynPobierz(db, registerId, *method, productId, line.remaining, draw, sourceText, line.refusal))
            return line;
        line.draws.push_back(draw);
    }
    line.ok = true;
    return line;
}

} // namespace stock
