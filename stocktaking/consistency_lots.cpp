// The stock-lot step of the consistency test. One query walks every lot with its received and
// issued quantities and keeps those that might fail: every lot whose figures are not plain
// three-decimal quantities below 1000 whose thousandths add up (for those the database's binary
// arithmetic and the decimal comparison agree). Each kept lot is read again when its turn comes,
// so that the repairs of earlier lots are seen, and is then checked exactly in decimals.
#include "stocktaking/consistency_lots.h"

#include <vector>

#include "app/database/record_values.h"
#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/vb/dates.h"
#include "platform/vb/functions.h"
#include "stock/lot_order.h"
#include "stock/stock_lookup.h"
#include "stocktaking/consistency_recompute.h"
#include "stocktaking/consistency_walk.h"
#include "stocktaking/sheet_lines.h"

namespace stock {

namespace {

using vb::Variant;

// The received quantity of lot k: its sheet line (opening-balance lot) or its receipt line, of
// its product; Null when there is none, an empty quantity as 0.
const QString Received = QStringLiteral(
    "CASE WHEN k.Inddok = 'BO' AND k.Numer = '0' THEN (SELECT coalesce(r.Ilosc, 0) FROM mgrem r WHERE r.Indrmg = "
    "k.Indrmg AND r.Indpro = k.Indpro AND r.Inddok = 'BO' AND r.Numer = '0' AND r.Pozycja = k.Pozycja) ELSE "
    "(SELECT coalesce(z.Ilosc, 0) FROM mgpoz z WHERE z.Indrmg = k.Indrmg AND z.Inddok = k.Inddok AND z.Numer = "
    "k.Numer AND z.Pozycja = k.Pozycja AND z.Indpro = k.Indpro AND z.Rodzaj > 0) END");

// What the issue lines of lot k's product drew from it (Null when none).
const QString IssuedFromLot = QStringLiteral(
    "(SELECT Sum(z.Ilosc) FROM mgpoz z WHERE z.Indrmg = k.Indrmg AND z.ZInddok = k.Inddok AND z.ZNumer = k.Numer "
    "AND z.ZPozycja = k.Pozycja AND z.Indpro = k.Indpro AND z.Rodzaj < 0)");

const QString LotsOfRegister =
    QStringLiteral(" FROM mgkar k INNER JOIN swpro p ON p.Indpro = k.Indpro WHERE k.Indrmg = ?");

// The lots in walking order (product, then the order of lots: stock::lotOrder), kept unless
// their three figures are plain three-decimal quantities whose thousandths add up. The figures
// are worked out once per lot (the inner query is not merged into the outer one), the lots read
// in key order, so that the look-ups of their lines follow the lines' own keys.
const QString LotCandidates =
    QStringLiteral("SELECT Indpro, Inddok, Numer, Pozycja, Data, Kolejnosc, rowid FROM (SELECT k.rowid AS rowid, "
                   "k.Data, k.Kolejnosc, k.Indpro, k.Inddok, k.Numer, "
                   "k.Pozycja, coalesce(k.Ilosc, 0) AS pozostalo, %1 AS przyjeto, coalesce(%2, 0) AS wydano%3 ORDER "
                   "BY k.Inddok, k.Numer, k.Pozycja LIMIT -1 OFFSET 0) WHERE przyjeto IS NULL OR %4 OR %5 OR %6 OR %7 = -1000 OR %7 - %8 <> %9 ORDER BY "
                   "Indpro, ")
        .arg(Received, IssuedFromLot, LotsOfRegister, notPlainQuantity(QStringLiteral("pozostalo")),
             notPlainQuantity(QStringLiteral("przyjeto")), notPlainQuantity(QStringLiteral("wydano")),
             thousandths(QStringLiteral("przyjeto")), thousandths(QStringLiteral("wydano")),
             thousandths(QStringLiteral("pozostalo")))
    + lotOrder(MetodaWyceny::FIFO);

// The lots walked up to and including a given one.
const QString LotsUpTo = QStringLiteral("SELECT Count(*)") + LotsOfRegister
    + QStringLiteral(" AND (k.Indpro < ? OR (k.Indpro = ? AND ") + lotsUpTo(QStringLiteral("k.")) + QStringLiteral("))");

const QString OneLot = QStringLiteral("SELECT k.Ilosc, k.Cenazak, p.Nazwa, p.Indjed, %1, %2%3 AND k.Inddok = ? AND "
                                      "k.Numer = ? AND k.Pozycja = ? AND k.Indpro = ?")
                           .arg(Received, IssuedFromLot, LotsOfRegister);

struct WalkedLot {
    Variant indpro, inddok, numer, pozycja;
    Variant data, kolejnosc, nr; // its place in walking order
};

// One lot as examined: its figures and what its rows show.
struct Lot {
    double remaining = 0, received = 0, issued = 0;
    Variant cenazak;
    QString nazwa, indjed;
    bool opening = false; // an opening-balance lot
};

class LotStep {
public:
    LotStep(ConsistencyContext& ctx, const QString& tryb) : m_ctx(ctx), m_tryb(tryb) {}

    void run()
    {
        // Round(Ilosc, 3) < 0.001, halves to even: it holds exactly for the quantities below 0.0005
        // (a stored quantity of 0.0005 lies above the decimal half), Null apart.
        // The lots are walked in their stored order: through an index on the register each
        // would be fetched apart.
        m_ctx.db.Execute(QStringLiteral("DELETE FROM mgkar NOT INDEXED WHERE Indrmg = ? AND Ilosc < 0.0005"),
                         dao::dbFailOnError,
                         {m_ctx.registerId});
        if (m_ctx.limitReached())
            return;
        const std::vector<WalkedLot> keys = candidates();
        WalkProgress progress(m_ctx);
        for (const WalkedLot& key : keys) {
            examine(key);
            m_label = QStringLiteral("EMKP");
            progress.advance();
            if (m_ctx.limitReached()) {
                dao::Parameters upTo{m_ctx.registerId, key.indpro, key.indpro};
                for (const Variant& v : lotsUpToParameters(key.data, key.kolejnosc, key.nr))
                    upTo.push_back(v);
                progress.walkedTo(count(LotsUpTo, upTo));
                return;
            }
        }
        progress.walkedTo(count(QStringLiteral("SELECT Count(*)") + LotsOfRegister, {m_ctx.registerId}));
    }

    QString errorLabel() const { return QStringLiteral("WykonajMGKAR:") + m_tryb + QLatin1Char(':') + m_label; }

private:
    std::vector<WalkedLot> candidates()
    {
        dao::Recordset rs =
            m_ctx.db.OpenRecordset(LotCandidates, dao::RecordsetType::Snapshot, dao::dbReadOnly, {m_ctx.registerId});
        std::vector<WalkedLot> keys;
        for (; !rs.Eof(); rs.MoveNext())
            keys.push_back({rs.Fields(0).Value(), rs.Fields(1).Value(), rs.Fields(2).Value(), rs.Fields(3).Value(),
                            rs.Fields(4).Value(), rs.Fields(5).Value(), rs.Fields(6).Value()});
        rs.Close();
        return keys;
    }

    long count(const QString& sql, const dao::Parameters& parameters)
    {
        dao::Recordset rs = m_ctx.db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
        const long n = rs.Eof() ? 0 : long(vb::Nz(rs.Fields(0).Value(), 0).toDouble());
        rs.Close();
        return n;
    }

    // The lot's figures as they stand now; false when the lot is gone.
    bool read(const WalkedLot& key, Lot& lot)
    {
        dao::Recordset rs = m_ctx.db.OpenRecordset(
            OneLot, dao::RecordsetType::Snapshot, dao::dbReadOnly,
            {m_ctx.registerId, key.inddok, key.numer, key.pozycja, key.indpro});
        const bool found = !rs.Eof();
        if (found) {
            lot.remaining = roundedQuantity(rs.Fields(0).Value());
            lot.cenazak = rs.Fields(1).Value();
            lot.nazwa = vb::Nz(rs.Fields(2).Value()).toString();
            lot.indjed = vb::Nz(rs.Fields(3).Value()).toString();
            const Variant received = rs.Fields(4).Value();
            lot.received = received.isNull() ? BrakPrzychodu : roundedQuantity(received);
            lot.issued = roundedQuantity(rs.Fields(5).Value());
        }
        rs.Close();
        lot.opening = key.inddok.toString() == QLatin1String("BO") && key.numer.toString() == QLatin1String("0");
        return found;
    }

    void examine(const WalkedLot& key)
    {
        Lot lot;
        if (!read(key, lot))
            return;
        const bool missing = isMissingMarker(lot.received);
        if (!missing && !quantitiesDiffer(lot.received - lot.issued, lot.remaining))
            return;
        if (m_tryb == QLatin1String("test"))
            list(key, lot, missing);
        else
            repair(key, lot, missing);
        ++m_ctx.NumerBledu;
    }

    void list(const WalkedLot& key, const Lot& lot, bool missing)
    {
        const QString source = sourceKey(key.inddok, key.numer, key.pozycja);
        if (m_ctx.findings.hasSource(source))
            return;
        const qint32 indpro = qint32(vb::Nz(key.indpro, 0).toDouble());
        const vb::Currency price = vb::Nz(lot.cenazak, 0).toCurrency();
        m_ctx.DodajWiersz(indpro, lot.nazwa, QStringLiteral("Przychody"), lot.received, price, lot.indjed,
                          source);
        QString code, text;
        if (lot.opening) {
            if (missing)
                code = QStringLiteral("#M01"), text = QStringLiteral("- brak w remanencie");
            else if (lot.received > lot.issued)
                code = QStringLiteral("#M02"), text = QStringLiteral("- błędny stan kartoteki");
            else
                code = QStringLiteral("#M03"), text = QStringLiteral("- błędna ilość w remanencie");
        } else {
            if (missing)
                code = QStringLiteral("#M05"), text = QStringLiteral("- brak dokumentu przychodowego");
            else if (lot.received >= lot.issued)
                code = QStringLiteral("#M06"), text = QStringLiteral("- niezgodny stan kartoteki");
            else
                code = QStringLiteral("#M07X"), text = QStringLiteral("- błędne dokumenty, rozchody > przychody");
        }
        m_label = code;
        m_ctx.DodajWiersz(indpro, text, QStringLiteral("Rozchody"), lot.issued, price, lot.indjed,
                          source);
        m_ctx.DodajWiersz(indpro, QStringLiteral("- ") + code, QStringLiteral("Zedezaz"), lot.remaining,
                          price, lot.indjed, source);
    }

    void repair(const WalkedLot& key, const Lot& lot, bool missing)
    {
        const bool box = m_ctx.zmienRem;
        if (lot.opening) {
            if (missing) { // A
                if (box)
                    addSheetLine(key, lot);
            } else if (lot.received == 0 && box) { // B
                rewriteSheetLine(key, lot, QStringLiteral("EM06"), QStringLiteral("EM07"), QStringLiteral("EM08"));
            } else if (lot.received >= lot.issued) { // C
                rewriteLot(key, lot, false, QStringLiteral("EM09"), QStringLiteral("EM10"), QStringLiteral("EM11"));
            } else if (box) { // D
                rewriteSheetLine(key, lot, QStringLiteral("EM12"), QStringLiteral("EM13"), QStringLiteral("EM14"));
            }
            return;
        }
        if (missing) { // E: whatever product holds the lot's key
            m_label = QStringLiteral("EM15");
            m_ctx.db.Execute(
                QStringLiteral("DELETE FROM mgkar WHERE Indrmg = ? AND Inddok = ? AND Numer = ? AND Pozycja = ?"),
                dao::dbFailOnError, {m_ctx.registerId, key.inddok, key.numer, key.pozycja});
        } else if (lot.received - lot.issued >= 0) { // F
            rewriteLot(key, lot, true, QStringLiteral("EM16"), QStringLiteral("EM17"), QStringLiteral("EM18"));
        } // G: issues beyond the receipt are left for the user
    }

    // The Cenazak of the first row of `table` that `where` finds; false when there is none.
    bool priceOf(const QString& table, const QString& where, const dao::Parameters& parameters, Variant& price)
    {
        dao::Recordset rs = m_ctx.db.OpenRecordset(QStringLiteral("SELECT Cenazak FROM ") + table + where,
                                                   dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
        const bool found = !rs.Eof();
        if (found)
            price = rs.Fields(0).Value();
        rs.Close();
        return found;
    }

    dao::Parameters sheetLineKey(const WalkedLot& key) const { return {m_ctx.registerId, key.indpro, key.pozycja}; }
    dao::Parameters lotKey(const WalkedLot& key) const
    {
        return {m_ctx.registerId, key.indpro, key.inddok, key.numer, key.pozycja};
    }

    // Cases B and D: the sheet line's quantity becomes what the lot holds and gave out.
    void rewriteSheetLine(const WalkedLot& key, const Lot& lot, const QString& lookUp, const QString& rewrite,
                          const QString& close)
    {
        m_label = lookUp;
        Variant price;
        if (priceOf(QStringLiteral("mgrem"), SheetLineWhere, sheetLineKey(key), price)) {
            m_label = rewrite;
            const double ilosc = roundedQuantity(lot.remaining + lot.issued);
            dao::Parameters parameters{ilosc, stockValue(ilosc, vb::Nz(price, 0).toCurrency())};
            for (const Variant& v : sheetLineKey(key))
                parameters.push_back(v);
            m_ctx.db.Execute(QStringLiteral("UPDATE mgrem SET Ilosc = ?, WartNetto = ?") + SheetLineWhere,
                             dao::dbFailOnError, parameters);
        }
        m_label = close;
    }

    // Cases C and F: the lot keeps what its receipt brought less its issues (case F also
    // rewrites what it received).
    void rewriteLot(const WalkedLot& key, const Lot& lot, bool received, const QString& lookUp, const QString& rewrite,
                    const QString& close)
    {
        m_label = lookUp;
        Variant price;
        if (priceOf(QStringLiteral("mgkar"), LotWhere, lotKey(key), price)) {
            m_label = rewrite;
            const double ilosc = roundedQuantity(lot.received - lot.issued);
            dao::Parameters parameters{ilosc};
            if (received)
                parameters.push_back(roundedQuantity(lot.received));
            parameters.push_back(stockValue(ilosc, vb::Nz(price, 0).toCurrency()));
            for (const Variant& v : lotKey(key))
                parameters.push_back(v);
            m_ctx.db.Execute(QStringLiteral("UPDATE mgkar SET Ilosc = ?, ")
                                 + (received ? QStringLiteral("Iloscpocz = ?, ") : QString())
                                 + QStringLiteral("WartNetto = ?") + LotWhere,
                             dao::dbFailOnError, parameters);
        }
        m_label = close;
    }

    // Case A: an opening-balance lot without its sheet line gets one at the end of the sheet,
    // and the lot and the issues drawn from it follow it there. The three writes stand or fall
    // together: a lot already at the new position rolls them back, is reported, and the walk
    // goes on.
    void addSheetLine(const WalkedLot& key, const Lot& lot)
    {
        m_label = QStringLiteral("EM01");
        Variant price;
        if (priceOf(QStringLiteral("mgrem"), SheetLineWhere, sheetLineKey(key), price)) {
            m_label = QStringLiteral("EM05");
            return;
        }
        m_label = QStringLiteral("EM02");
        try {
            dao::Transaction txn(m_ctx.ws);
            const int position = NastepnaPozycjaRem(m_ctx.db, m_ctx.registerId, QStringLiteral("0"));
            const qint32 product = qint32(vb::Nz(key.indpro, 0).toDouble());
            const double ilosc = roundedQuantity(lot.remaining + lot.issued);
            wpiszLinieBilansuOtwarcia(m_ctx, position, vb::today(), product, ilosc, lot.cenazak,
                                      QStringLiteral("dodane przez test spójności bazy"));
            przeniesPartieBilansuOtwarcia(m_ctx, product, key.pozycja, position);
            txn.commit();
        } catch (...) {
            zz::ErrorShow(errorLabel());
        }
        m_label = QStringLiteral("EM05");
    }

    ConsistencyContext& m_ctx;
    QString m_tryb;
    QString m_label;
};

} // namespace

void WykonajMGKAR(ConsistencyContext& ctx, const QString& tryb)
{
    LotStep step(ctx, tryb);
    try {
        step.run();
    } catch (...) {
        zz::ErrorShow(step.errorLabel());
    }
}

} // namespace stock
