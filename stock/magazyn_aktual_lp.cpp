// Moving a receipt line's lot, and the references of the issue lines that drew from it, to
// the line's new position when a correction renumbers the lines.
#include "platform/dao/recordset.h"
#include "stock/engine_call.h"
#include "stock/stock_receipts.h"

namespace stock {

QString przeniesieniePozycjiKomunikat(const QString& kind, const QString& number, int oldPosition, int newPosition)
{
    return QStringLiteral("Nie można przenieść pozycji %1 dokumentu %2 %3 na pozycję %4, gdyż z dostawy na tej pozycji "
                          "wydano już towar. Zapis zabroniony.")
        .arg(oldPosition)
        .arg(kind, number)
        .arg(newPosition);
}

bool MagazynAktualLp(dao::Database& db, int registerId, const QString& kind, const QString& number,
                     int oldPosition, int newPosition, QString& refusal)
{
    if (oldPosition == newPosition) {
        refusal.clear();
        return true;
    }
    return detail::engineCall(QStringLiteral("MagazynAktualLp"), refusal, [&] {
        // Issues already drawn from the lot at the new position would be merged with those
        // of the lot moved there, so such a move is refused, never made by deleting it.
        dao::Recordset drawn = db.OpenRecordset(
            QStringLiteral("SELECT Count(*) FROM mgpoz WHERE indrmg = ? And ZInddok = ? And ZNumer = ? "
                           "And ZPozycja = ? And Rodzaj < 0"),
            dao::RecordsetType::Snapshot, 0, {registerId, kind, number, newPosition});
        if (drawn[0].Value().toLong() > 0) {
            refusal = przeniesieniePozycjiKomunikat(kind, number, oldPosition, newPosition);
            return false;
        }
        db.Execute(QStringLiteral("UPDATE mgpoz SET ZPozycja = ? WHERE indrmg = ? And ZInddok = ? And ZNumer = ? "
                                  "And ZPozycja = ? And Rodzaj < 0"),
                   dao::dbFailOnError, {newPosition, registerId, kind, number, oldPosition});
        // An emptied lot gives its key up; a live one keeps it, and the move below then
        // fails on the key.
        db.Execute(QStringLiteral("DELETE * FROM mgkar WHERE indrmg = ? And inddok = ? And Numer = ? And pozycja = ? "
                                  "And ilosc = 0"),
                   dao::dbFailOnError, {registerId, kind, number, newPosition});
        db.Execute(QStringLiteral("UPDATE mgkar SET pozycja = ? WHERE indrmg = ? And inddok = ? And Numer = ? "
                                  "And pozycja = ?"),
                   dao::dbFailOnError, {newPosition, registerId, kind, number, oldPosition});
        return true;
    });
}

} // namespace stock
