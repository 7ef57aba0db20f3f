// Whether a receipt may be deleted: only while nothing has been issued from any of its lines.
#include "stock/document_checks.h"

#include "platform/dao/recordset.h"
#include "stock/check_quantities.h"
#include "stock/document_kind.h"
#include "stock/lot_table.h"
#include "stock/stock_lookup.h"

namespace stock {

namespace {

long count(dao::Database& db, const QString& sql, const dao::Parameters& parameters)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
    const long rows = rs.Fields(0).Value().toLong();
    rs.Close();
    return rows;
}

// Whether the receipt line at `lot` has been issued from although its lot shows no gap:
// an issue line names it, or its lot is gone while it received something. (A lot used up
// completely is deleted, so the lots alone do not tell.)
bool lineIssued(dao::Database& db, const LotKey& lot, Quantity quantity)
{
    const dao::Parameters key = detail::keyParameters(lot);
    if (count(db,
              QStringLiteral("SELECT Count(*) FROM mgpoz WHERE indrmg = ? And ZInddok = ? And ZNumer = ? "
                             "And ZPozycja = ? And Rodzaj < 0"),
              key)
        > 0)
        return true;
    return quantity > Quantity()
           && count(db,
                    QStringLiteral("SELECT Count(*) FROM mgkar WHERE indrmg = ? And inddok = ? And Numer = ? "
                                   "And pozycja = ?"),
                    key)
                  == 0;
}

} // namespace

bool MagazynMoznaUsunacDokP(dao::Database& db, int registerId, const QString& kind, const QString& number,
                            QString& productName)
{
    if (KierunekDok(kind) < 0)
        return true; // issues have no lots of their own
    try {
        const dao::Parameters document{registerId, kind, number};
        // A lot drawn from holds less than it received, compared at their three places.
        dao::Recordset lots = db.OpenRecordset(
            QStringLiteral("SELECT mgkar.Iloscpocz, mgkar.Ilosc, swpro.nazwa FROM mgkar, swpro WHERE "
                           "mgkar.indrmg = ? And mgkar.inddok = ? And mgkar.Numer = ? "
                           "And mgkar.Indpro = swpro.Indpro ORDER BY mgkar.Pozycja"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, document);
        for (; !lots.Eof(); lots.MoveNext()) {
            const vb::Variant received = lots.Fields(0).Value();
            const vb::Variant left = lots.Fields(1).Value();
            if (received.isNull() || left.isNull() || Quantity::ofValue(received) <= Quantity::ofValue(left))
                continue;
            const vb::Variant name = lots.Fields(2).Value();
            productName = name.isNull() ? QString() : name.toString();
            lots.Close();
            return false;
        }
        lots.Close();

        dao::Recordset lines = db.OpenRecordset(
            QStringLiteral("SELECT Pozycja, Indpro, Ilosc FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ? "
                           "ORDER BY Pozycja"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, document);
        for (; !lines.Eof(); lines.MoveNext()) {
            const LotKey lot{registerId, kind, number, lines.value(QStringLiteral("Pozycja")).toLong()};
            if (lineIssued(db, lot, detail::storedDecimal(lines.value(QStringLiteral("Ilosc"))))) {
                productName = NazwaProduktu(db, lines.value(QStringLiteral("Indpro")).toLong());
                lines.Close();
                return false;
            }
        }
        lines.Close();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace stock
