// The opening-balance step of the consistency test. The sheet lines, the issued quantities and
// the lots are read once: a repair changes only the lot and the line of its own position, so
// what later lines read is what a walk line by line would read.
#include "stocktaking/consistency_opening_balance.h"

#include <QHash>
#include <optional>
#include <vector>

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/vb/functions.h"
#include "stock/lot_order.h"
#include "stock/stock_quantity.h"
#include "stocktaking/consistency_recompute.h"
#include "stocktaking/consistency_walk.h"

namespace stock {

namespace {

using vb::Variant;

// Checks each opening-balance sheet line (BO number 0) of ctx.registerId against the lots and
// issues at its product and position, and lists or repairs each line whose lot's remaining
// quantity differs from the sheet quantity less what was issued from it. run reads the sheet
// lines, the issue sums and the lot sums once, keyed by product/position, then walks the lines by
// product until ctx.limitReached(). Mode "test" adds three grid rows per failing line; any other
// mode repairs it in its own transaction. m_label holds the last step reached, so an error report
// names where it happened.
struct SheetLine {
    qint32 indpro = 0;
    int pozycja = 0;
    double ilosc = 0;
    // Kept as Variant so that a Null date, price or note passes unchanged into a lot inserted by
    // repairLot.
    Variant data, cenazak, uwagi;
    QString nazwa, indjed;
};

// Totals over every lot at one product and position; a position with no lot reads as zeros through
// QHash::value.
struct LotSums {
    double ilosc = 0, iloscpocz = 0;
};

// Builds the lookup key "product/position" with Null read as 0, e.g. product 3 at position 7 gives
// "3/7"; it must match the key run builds from a sheet line.
QString productPosition(const Variant& product, const Variant& position)
{
    return QString::number(long(vb::Nz(product, 0).toDouble())) + QLatin1Char('/')
        + QString::number(long(vb::Nz(position, 0).toDouble()));
}

double sumOf(const Variant& v)
{
    return vb::Nz(v, 0).toDouble();
}

// The figures of one line at their stored three places.
struct OpeningFigures {
    // s is the sheet quantity, w what issues drew from the lot, k what the lot still holds and p
    // the lot's Iloscpocz.
    double s = 0, w = 0, k = 0, p = 0;
};

class OpeningStep {
public:
    OpeningStep(ConsistencyContext& ctx, const QString& tryb) : m_ctx(ctx), m_tryb(tryb) {}

    void run()
    {
        const std::vector<SheetLine> lines = readLines();
        // With no sheet lines, the issue and lot tables are never read and the progress does not
        // move.
        if (lines.empty() || m_ctx.limitReached())
            return;
        const QHash<QString, double> issued = readIssued();
        const QHash<QString, LotSums> lots = readLots();
        for (const SheetLine& line : lines) {
            if (m_ctx.limitReached())
                break;
            const QString key = QString::number(line.indpro) + QLatin1Char('/') + QString::number(line.pozycja);
            const LotSums lot = lots.value(key);
            OpeningFigures f;
            f.s = roundedQuantity(line.ilosc);
            f.w = roundedQuantity(issued.value(key));
            f.k = roundedQuantity(lot.ilosc);
            f.p = roundedQuantity(lot.iloscpocz);
            // E.g. sheet 10, issued 3, lot 6: 6 differs from 7, so the line fails.
            if (quantitiesDiffer(f.k, f.s - f.w)) {
                if (m_tryb == QLatin1String("test"))
                    list(line, f);
                else
                    repairAlone(line, f);
                // Each failing line takes one number, whether listed or repaired and whether or
                // not the repair succeeded.
                ++m_ctx.NumerBledu;
            }
            // Reset after each line, so a later read failure is not reported under the previous
            // line's code.
            m_label = QStringLiteral("ERKP");
            m_ctx.advance();
        }
    }

    // Before any label is set this gives e.g. "WykonajMGREM:test:".
    QString errorLabel() const { return QStringLiteral("WykonajMGREM:") + m_tryb + QLatin1Char(':') + m_label; }

private:
    std::vector<SheetLine> readLines()
    {
        dao::Recordset rs = m_ctx.db.OpenRecordset(
            QStringLiteral("SELECT Indpro, Pozycja, Ilosc, Data, Cenazak, Nazwa, Indjed, Uwagi FROM mgrem "
                           "WHERE Indrmg = ? AND Inddok = 'BO' AND Numer = '0' ORDER BY Indpro"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, {m_ctx.registerId});
        std::vector<SheetLine> lines;
        // A Null product or position is stored as 0, and a Null name or unit as an empty string.
        for (; !rs.Eof(); rs.MoveNext())
            lines.push_back({qint32(sumOf(rs.Fields(0).Value())), int(sumOf(rs.Fields(1).Value())),
                             sumOf(rs.Fields(2).Value()), rs.Fields(3).Value(), rs.Fields(4).Value(),
                             rs.Fields(7).Value(), vb::Nz(rs.Fields(5).Value()).toString(),
                             vb::Nz(rs.Fields(6).Value()).toString()});
        rs.Close();
        return lines;
    }
    QHash<QString, double> readIssued()
    {
        // Grouped by position first, so that the lines are found through the index of the lots
        // they name rather than walked by product.
        dao::Recordset rs = m_ctx.db.OpenRecordset(
            QStringLiteral("SELECT Indpro, ZPozycja, Sum(Ilosc) FROM mgpoz WHERE Indrmg = ? AND ZInddok = 'BO' "
                           "AND ZNumer = '0' GROUP BY ZPozycja, Indpro"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, {m_ctx.registerId});
        QHash<QString, double> issued;
        // The grouping gives one row per position and product, so each key is inserted once.
        for (; !rs.Eof(); rs.MoveNext())
            issued.insert(productPosition(rs.Fields(0).Value(), rs.Fields(1).Value()), sumOf(rs.Fields(2).Value()));
        rs.Close();
        return issued;
    }
    QHash<QString, LotSums> readLots()
    {
        dao::Recordset rs = m_ctx.db.OpenRecordset(
            QStringLiteral("SELECT Indpro, Pozycja, Ilosc, Iloscpocz FROM mgkar WHERE Indrmg = ? AND Inddok = 'BO' "
                           "AND Numer = '0'"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, {m_ctx.registerId});
        QHash<QString, LotSums> lots;
        for (; !rs.Eof(); rs.MoveNext()) {
            // operator[] starts a key at zeros, so two lots at the same product and position add
            // up.
            LotSums& sums = lots[productPosition(rs.Fields(0).Value(), rs.Fields(1).Value())];
            sums.ilosc += sumOf(rs.Fields(2).Value());
            sums.iloscpocz += sumOf(rs.Fields(3).Value());
        }
        rs.Close();
        return lots;
    }

    void list(const SheetLine& line, const OpeningFigures& f)
    {
        // #R01 when the sheet holds a positive quantity, #R02 when it holds 0 or less.
        const QString code = f.s > 0 ? QStringLiteral("#R01") : QStringLiteral("#R02");
        m_label = code;
        const vb::Currency price = vb::Nz(line.cenazak, 0).toCurrency();
        const QString source = QStringLiteral("BO Nr 0 Poz. ") + QString::number(line.pozycja);
        m_ctx.DodajWiersz(line.indpro, line.nazwa, QStringLiteral("Stan pocz."), f.s, price, line.indjed,
                          source);
        // The issued quantity is shown negated, so the three rows read sheet, minus issues, lot.
        m_ctx.DodajWiersz(line.indpro,
                          f.s > 0 ? QStringLiteral("- niezgony stan kartoteki")
                                  : QStringLiteral("- nieprawidłowa ilość w remanencie"),
                          QStringLiteral("Obroty"), -f.w, price, line.indjed, source);
        m_ctx.DodajWiersz(line.indpro, QStringLiteral("- ") + code, QStringLiteral("Zedezaz"), f.k, price,
                          line.indjed, source);
    }

    // One line's repair as one transaction: a failure rolls it back, is reported and the walk
    // goes on.
    void repairAlone(const SheetLine& line, const OpeningFigures& f)
    {
        try {
            dao::Transaction txn(m_ctx.ws);
            // A positive sheet quantity is taken as right and the lot is made to fit it; otherwise
            // the sheet line is rebuilt from the lot.
            if (f.s > 0)
                repairLot(line, f);
            else
                repairLine(line, f);
            txn.commit();
        } catch (...) {
            zz::ErrorShow(errorLabel());
        }
    }

    void repairLot(const SheetLine& line, const OpeningFigures& f)
    {
        m_label = QStringLiteral("ER01");
        // E.g. s 10 and w 3 give Ilosc 7 and Iloscpocz 10, with the value from the sheet line's
        // price.
        const double ilosc = roundedQuantity(f.s - f.w);
        const double iloscpocz = roundedQuantity(f.s);
        const vb::Currency cena = vb::Nz(line.cenazak, 0).toCurrency();
        // Only a missing lot is recreated; a lot whose price is Null is updated like any other.
        if (!lotPrice(line)) {
            m_label = QStringLiteral("ER02");
            m_label = QStringLiteral("ER04");
            // A lot made again takes its place among the lots of its date.
            const double place = placeOfLot(m_ctx.db, LotKey{m_ctx.registerId, QStringLiteral("BO"),
                                                             QStringLiteral("0"), line.pozycja},
                                            line.indpro, line.data);
            m_ctx.db.Execute(QStringLiteral("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, "
                                            "Iloscpocz, Cenazak, WartNetto, Uwagi, Kolejnosc) VALUES (?, 'BO', '0', ?, "
                                            "?, ?, ?, ?, ?, ?, ?, ?)"),
                             dao::dbFailOnError,
                             {m_ctx.registerId, line.pozycja, line.data, line.indpro, ilosc, iloscpocz, line.cenazak,
                              stockValue(ilosc, cena), line.uwagi, place});
            return;
        }
        m_label = QStringLiteral("ER03");
        m_label = QStringLiteral("ER04");
        // SheetLineWhere takes its parameters as register, product, position, after the SET
        // values.
        m_ctx.db.Execute(QStringLiteral("UPDATE mgkar SET Ilosc = ?, Iloscpocz = ?, Cenazak = ?, WartNetto = ?")
                             + SheetLineWhere,
                         dao::dbFailOnError,
                         {ilosc, iloscpocz, line.cenazak, stockValue(ilosc, cena), m_ctx.registerId, line.indpro,
                          line.pozycja});
    }

    // The price of the line's lot (perhaps Null); nothing when there is no lot.
    std::optional<Variant> lotPrice(const SheetLine& line)
    {
        dao::Recordset rs = m_ctx.db.OpenRecordset(QStringLiteral("SELECT Cenazak FROM mgkar") + SheetLineWhere,
                                                   dao::RecordsetType::Snapshot, dao::dbReadOnly,
                                                   {m_ctx.registerId, line.indpro, line.pozycja});
        std::optional<Variant> price;
        if (!rs.Eof())
            price = rs.Fields(0).Value();
        rs.Close();
        return price;
    }

    // Sets the sheet line's quantity and value; false when the line is gone.
    bool setLineQuantity(const SheetLine& line, double quantity)
    {
        // The value is computed from the rounded quantity, so quantity and value agree.
        const double stored = roundedQuantity(quantity);
        return m_ctx.db.Execute(QStringLiteral("UPDATE mgrem SET Ilosc = ?, WartNetto = ? WHERE Indrmg = ? AND "
                                               "Indpro = ? AND Inddok = 'BO' AND Numer = '0' AND Pozycja = ?"),
                                dao::dbFailOnError,
                                {stored, stockValue(stored, vb::Nz(line.cenazak, 0).toCurrency()), m_ctx.registerId,
                                 line.indpro, line.pozycja})
            > 0;
    }

    void repairLine(const SheetLine& line, const OpeningFigures& f)
    {
        m_label = QStringLiteral("ER05");
        // A sheet line deleted since it was read is left as it is, without error.
        if (!lineExists(line))
            return;
        // E.g. s 0, w 1, p 0: the issues took all the lot received, so with zmienRem the sheet
        // line becomes 1 and the lot is deleted.
        if (f.w >= f.p) {
            // Without zmienRem this case changes nothing.
            if (!m_ctx.zmienRem)
                return;
            m_label = QStringLiteral("ER09");
            setLineQuantity(line, f.w);
            m_ctx.db.Execute(QStringLiteral("DELETE FROM mgkar") + SheetLineWhere, dao::dbFailOnError,
                             {m_ctx.registerId, line.indpro, line.pozycja});
            return;
        }
        m_label = QStringLiteral("ER06");
        // This rewrite of the sheet line does not depend on zmienRem.
        setLineQuantity(line, f.p);
        const double s = f.p;
        // E.g. p 5, w 2, k 1: the lot is rewritten to hold 3; when k already equals p - w only the
        // sheet line changes.
        if (quantitiesDiffer(f.p - f.w, f.k)) {
            m_label = QStringLiteral("ER07");
            const std::optional<Variant> price = lotPrice(line);
            // With no lot at the position only the sheet line has been rewritten.
            if (!price)
                return;
            m_label = QStringLiteral("ER08");
            const double ilosc = roundedQuantity(s - f.w);
            m_ctx.db.Execute(QStringLiteral("UPDATE mgkar SET Ilosc = ?, WartNetto = ?") + SheetLineWhere,
                             dao::dbFailOnError,
                             {ilosc, price->isNull() ? Variant::null() : Variant(stockValue(ilosc, price->toCurrency())),
                              m_ctx.registerId, line.indpro, line.pozycja});
        }
        m_label = QStringLiteral("ER10");
    }

    bool lineExists(const SheetLine& line)
    {
        dao::Recordset rs = m_ctx.db.OpenRecordset(
            QStringLiteral("SELECT Count(*) FROM mgrem WHERE Indrmg = ? AND Indpro = ? AND Inddok = 'BO' AND "
                           "Numer = '0' AND Pozycja = ?"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, {m_ctx.registerId, line.indpro, line.pozycja});
        // Count(*) always yields a row, so the Eof check only guards an empty result.
        const bool found = !rs.Eof() && sumOf(rs.Fields(0).Value()) > 0;
        rs.Close();
        return found;
    }

    ConsistencyContext& m_ctx;
    QString m_tryb;
    QString m_label;
};

} // namespace

// An error outside a line's repair ends the walk, reported with the last label; the lines after it
// are not checked.
void WykonajMGREM(ConsistencyContext& ctx, const QString& tryb)
{
    OpeningStep step(ctx, tryb);
    try {
        step.run();
    } catch (...) {
        zz::ErrorShow(step.errorLabel());
    }
}

} // namespace stock
