// The document-line step of the consistency test. One query walks every source (the lot that
// lines name) with its turnover, opening quantity and lot stock, and keeps the sources that might
// fail: those with more than one group of lines, and those whose figures are not plain
// three-decimal quantities below 1000 that add up. The groups of each kept source are read again
// when their turn comes, so that the repairs of earlier groups are seen, and are then checked
// exactly in decimals.
#include "stocktaking/consistency_lines.h"

#include <cmath>
#include <vector>

#include "app/database/record_values.h"
#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/vb/functions.h"
#include "stock/lot_order.h"
#include "stock/stock_lookup.h"
#include "stock/stock_quantity.h"
#include "stocktaking/consistency_recompute.h"
#include "stocktaking/consistency_walk.h"
#include "stocktaking/sheet_lines.h"

namespace stock {

namespace {

using vb::Variant;

// The sources (lots named by lines) in key order, each with its lines' product, turnover in
// thousandths, size and plainness, and the opening quantity and lot stock of that product.
// A source is kept unless it has one group (one date, product and price among its lines) whose
// figures are plain three-decimal quantities that add up; every other source is examined group
// by group. The figures are worked out once per source (the inner query is not merged).
const QString Sources = QStringLiteral(
    "SELECT s.ZInddok, s.ZNumer, s.ZPozycja, s.jednolite, s.obroty, s.suma, s.odchylenie, "
    "CASE WHEN s.ZInddok = 'BO' THEN (SELECT coalesce(r.Ilosc, 0) FROM mgrem r WHERE r.Indrmg = ? AND r.Indpro = "
    "s.Indpro AND r.Inddok = 'BO' AND r.Numer = '0' AND r.Pozycja = s.ZPozycja) ELSE (SELECT 0 FROM mgpoz z WHERE "
    "z.Indrmg = ? AND z.Inddok = s.ZInddok AND z.Numer = s.ZNumer AND z.Pozycja = s.ZPozycja AND z.Indpro = "
    "s.Indpro AND z.Rodzaj > 0) END AS otwarcie, coalesce((SELECT c.Ilosc FROM mgkar c WHERE c.Indrmg = ? AND "
    "c.Indpro = s.Indpro AND c.Inddok = s.ZInddok AND c.Numer = s.ZNumer AND c.Pozycja = s.ZPozycja), 0) AS stan "
    "FROM (SELECT ZInddok, ZNumer, ZPozycja, Min(Indpro) AS Indpro, CASE WHEN Count(Indpro) = Count(*) AND "
    "Min(Indpro) = Max(Indpro) AND (Count(ZData) = 0 OR (Count(ZData) = Count(*) AND Min(ZData) = Max(ZData))) AND "
    "(Count(Cenazak) = 0 OR (Count(Cenazak) = Count(*) AND Min(Cenazak) = Max(Cenazak))) THEN 1 ELSE 0 END AS "
    "jednolite, Sum(coalesce(Rodzaj, 0) * %1) AS obroty, Sum(abs(coalesce(Rodzaj, 0) * coalesce(Ilosc, 0))) AS "
    "suma, Max(abs(coalesce(Ilosc, 0) * 1000 - %1)) AS odchylenie FROM mgpoz WHERE Indrmg = ? GROUP BY ZInddok, "
    "ZNumer, ZPozycja) s LIMIT -1 OFFSET 0")
                              .arg(thousandths(QStringLiteral("coalesce(Ilosc, 0)")));

const QString LineCandidates =
    QStringLiteral("SELECT ZInddok, ZNumer, ZPozycja FROM (%1) WHERE ZInddok IS NULL OR ZNumer IS NULL OR ZPozycja IS "
                   "NULL OR jednolite = 0 OR otwarcie IS NULL OR suma >= 1000 OR odchylenie >= 0.01 OR %2 OR %3 OR %4 "
                   "+ obroty <> %5 ORDER BY ZInddok, ZNumer, ZPozycja")
        .arg(Sources, notPlainQuantity(QStringLiteral("otwarcie")), notPlainQuantity(QStringLiteral("stan")),
             thousandths(QStringLiteral("otwarcie")), thousandths(QStringLiteral("stan")));

const QString SourceCount =
    QStringLiteral("SELECT Count(*) FROM (SELECT ZInddok FROM mgpoz WHERE Indrmg = ? GROUP BY ZInddok, ZNumer, ZPozycja)");

// The sources before a given one in key order (sources with an empty key part come first).
const QString SourcesBefore = QStringLiteral(
    "SELECT Count(*) FROM (SELECT ZInddok FROM mgpoz WHERE Indrmg = ? GROUP BY ZInddok, ZNumer, ZPozycja HAVING "
    "ZInddok IS NULL OR ZNumer IS NULL OR ZPozycja IS NULL OR ZInddok < ? OR (ZInddok = ? AND (ZNumer < ? OR (ZNumer "
    "= ? AND ZPozycja < ?))))");

// The groups of one source (an empty key part matches an empty one, and the comparison finds
// the lines through the index of the lines by lot), in walking order.
const QString GroupsOfSource = QStringLiteral(
    "SELECT DISTINCT ZData, Indpro, Cenazak FROM mgpoz WHERE Indrmg = ? AND ZInddok IS ? AND ZNumer IS ? AND ZPozycja "
    "IS ? ORDER BY ZData, Indpro, Cenazak");

struct Source {
    Variant zinddok, znumer, zpozycja;
};

struct Group {
    Variant zinddok, znumer, zpozycja, zdata, indpro, cenazak;
};

// A group's figures as examined.
struct LineFigures {
    double opening = 0, turnover = 0, stock = 0;
    Variant receiptQuantity; // the receipt line's Ilosc of a receipt source
    QString nazwa, indjed;
};

class LineStep {
public:
    LineStep(ConsistencyContext& ctx, const QString& tryb) : m_ctx(ctx), m_tryb(tryb) {}

    void run()
    {
        if (m_ctx.limitReached())
            return;
        const std::vector<Source> sources = candidates();
        WalkProgress progress(m_ctx);
        long examined = 0; // groups of the sources read
        long read = 0;     // sources read
        for (const Source& source : sources) {
            ++read;
            for (const Group& group : groupsOf(source)) {
                examine(group);
                m_label = QStringLiteral("EDKP");
                progress.advance();
                ++examined;
                if (m_ctx.limitReached()) {
                    // Every source before this one that was not read has a single group.
                    const long before = count(SourcesBefore, {m_ctx.registerId, source.zinddok, source.zinddok,
                                                              source.znumer, source.znumer, source.zpozycja});
                    progress.walkedTo(before - (read - 1) + examined);
                    return;
                }
            }
        }
        progress.walkedTo(count(SourceCount, {m_ctx.registerId}) - read + examined);
    }

    QString errorLabel() const { return QStringLiteral("WykonajMGPOZ:") + m_tryb + QLatin1Char(':') + m_label; }

private:
    std::vector<Source> candidates()
    {
        std::vector<Source> sources;
        const Variant reg = m_ctx.registerId;
        dao::Recordset rs =
            m_ctx.db.OpenRecordset(LineCandidates, dao::RecordsetType::Snapshot, dao::dbReadOnly, {reg, reg, reg, reg});
        for (; !rs.Eof(); rs.MoveNext())
            sources.push_back({rs.Fields(0).Value(), rs.Fields(1).Value(), rs.Fields(2).Value()});
        rs.Close();
        return sources;
    }

    std::vector<Group> groupsOf(const Source& s)
    {
        std::vector<Group> groups;
        dao::Recordset rs = m_ctx.db.OpenRecordset(GroupsOfSource, dao::RecordsetType::Snapshot, dao::dbReadOnly,
                                                   {m_ctx.registerId, s.zinddok, s.znumer, s.zpozycja});
        for (; !rs.Eof(); rs.MoveNext())
            groups.push_back({s.zinddok, s.znumer, s.zpozycja, rs.Fields(0).Value(), rs.Fields(1).Value(),
                              rs.Fields(2).Value()});
        rs.Close();
        return groups;
    }

    long count(const QString& sql, const dao::Parameters& parameters)
    {
        dao::Recordset rs = m_ctx.db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
        const long n = rs.Eof() ? 0 : long(vb::Nz(rs.Fields(0).Value(), 0).toDouble());
        rs.Close();
        return n;
    }

    // The first value of `sql`; `found` tells whether a row came back.
    Variant first(const QString& sql, const dao::Parameters& parameters, bool& found)
    {
        dao::Recordset rs = m_ctx.db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
        found = !rs.Eof();
        const Variant v = found ? rs.Fields(0).Value() : Variant::null();
        rs.Close();
        return v;
    }

    bool boSource(const Group& group) const
    {
        return !group.zinddok.isNull() && group.zinddok.toString() == QLatin1String("BO");
    }

    dao::Parameters sheetLineKey(const Group& g) const { return {m_ctx.registerId, g.indpro, g.zpozycja}; }
    dao::Parameters lotKey(const Group& g) const
    {
        return {m_ctx.registerId, g.indpro, g.zinddok, g.znumer, g.zpozycja};
    }

    // Every line naming the source, each at its three places, added exactly.
    double turnover(const Group& group)
    {
        dao::Recordset rs = m_ctx.db.OpenRecordset(
            QStringLiteral("SELECT Rodzaj, Ilosc FROM mgpoz WHERE Indrmg = ? AND ZInddok = ? AND ZNumer = ? AND "
                           "ZPozycja = ?"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly,
            {m_ctx.registerId, group.zinddok, group.znumer, group.zpozycja});
        Quantity total;
        for (; !rs.Eof(); rs.MoveNext())
            total += Quantity::fromThousandths(qint64(vb::Nz(rs.Fields(0).Value(), 0).toDouble())
                                               * Quantity::ofValue(vb::Nz(rs.Fields(1).Value(), 0)).thousandths());
        rs.Close();
        return total.toDouble();
    }

    LineFigures read(const Group& group)
    {
        LineFigures f;
        f.turnover = turnover(group);
        QString symbol, catalogue;
        f.nazwa = OdczytProduktu(m_ctx.db, qint32(vb::Nz(group.indpro, 0).toDouble()), symbol, f.indjed, catalogue);
        bool found = false;
        if (boSource(group)) {
            const Variant ilosc = first(QStringLiteral("SELECT Ilosc FROM mgrem") + SheetLineWhere, sheetLineKey(group),
                                        found);
            f.opening = found ? roundedQuantity(ilosc) : BrakPrzychodu;
        } else {
            f.receiptQuantity = first(QStringLiteral("SELECT Ilosc FROM mgpoz WHERE Indrmg = ? AND Indpro = ? AND "
                                                     "Inddok = ? AND Numer = ? AND Pozycja = ? AND Rodzaj > 0"),
                                      lotKey(group), found);
            f.opening = found ? 0.0 : BrakPrzychodu;
        }
        f.stock = roundedQuantity(first(QStringLiteral("SELECT Ilosc FROM mgkar") + LotWhere, lotKey(group), found));
        return f;
    }

    void examine(const Group& group)
    {
        const LineFigures f = read(group);
        if (!isMissingMarker(f.opening) && !quantitiesDiffer(f.opening + f.turnover, f.stock))
            return;
        if (m_tryb == QLatin1String("test"))
            list(group, f);
        else
            repair(group, f);
        ++m_ctx.NumerBledu;
    }

    void list(const Group& group, const LineFigures& f)
    {
        const QString source = sourceKey(group.zinddok, group.znumer, group.zpozycja);
        if (m_ctx.findings.hasSource(source))
            return;
        const qint32 indpro = qint32(vb::Nz(group.indpro, 0).toDouble());
        const vb::Currency price = vb::Nz(group.cenazak, 0).toCurrency();
        m_ctx.DodajWiersz(indpro, f.nazwa, QStringLiteral("Stan pocz."), f.opening, price, f.indjed,
                          source);
        QString code, text;
        if (boSource(group)) {
            if (f.opening > 0)
                code = QStringLiteral("#D02"), text = QStringLiteral("- niezgodny stan remanentu lub kartoteki");
            else
                code = QStringLiteral("#D01"), text = QStringLiteral("- brak w remanencie");
        } else if (f.opening + f.turnover >= 0) {
            code = QStringLiteral("#D03"), text = QStringLiteral("- niezgodny stan kartoteki");
        } else if (f.opening != 0) {
            code = QStringLiteral("#D05X"), text = QStringLiteral("- brak dokumentu przychodowego");
        } else {
            code = QStringLiteral("#D04"), text = QStringLiteral("- błędne dokumenty, rozchody > przychody");
        }
        m_label = code;
        m_ctx.DodajWiersz(indpro, text, QStringLiteral("Obroty"), f.turnover, price, f.indjed, source);
        m_ctx.DodajWiersz(indpro, QStringLiteral("- ") + code, QStringLiteral("Zedezaz"), f.stock, price,
                          f.indjed, source);
    }

    void repair(const Group& group, const LineFigures& f)
    {
        const bool box = m_ctx.zmienRem;
        if (boSource(group)) {
            if (f.opening < 0) { // A
                if (box)
                    addSheetLine(group, f);
            } else if (f.opening == 0 && box) { // B
                rewriteSheetLine(group, f, QStringLiteral("ED07"), QStringLiteral("ED08"), QString());
            } else if (f.turnover >= 0) { // C
                writeBoLot(group, f);
            } else if (box) { // D
                rewriteSheetLine(group, f, QStringLiteral("ED13"), QStringLiteral("ED14"), QStringLiteral("ED15"));
            }
            return;
        }
        if (f.turnover >= 0) // E
            writeReceiptLot(group, f);
        else // F: issues beyond the receipt are left for the user
            m_label = QStringLiteral("ED21X");
    }

    // The Cenazak of the row that `where` finds in `table`; false when there is none.
    bool priceOf(const QString& table, const QString& where, const dao::Parameters& parameters, Variant& price)
    {
        bool found = false;
        price = first(QStringLiteral("SELECT Cenazak FROM ") + table + where, parameters, found);
        return found;
    }

    static dao::Parameters joined(dao::Parameters values, const dao::Parameters& key)
    {
        values.insert(values.end(), key.begin(), key.end());
        return values;
    }

    // Cases B and D: the sheet line's quantity becomes the lot stock less the turnover.
    void rewriteSheetLine(const Group& group, const LineFigures& f, const QString& lookUp, const QString& rewrite,
                          const QString& close)
    {
        m_label = lookUp;
        Variant price;
        if (priceOf(QStringLiteral("mgrem"), SheetLineWhere, sheetLineKey(group), price)) {
            m_label = rewrite;
            const double ilosc = roundedQuantity(f.stock - f.turnover);
            m_ctx.db.Execute(QStringLiteral("UPDATE mgrem SET Ilosc = ?, WartNetto = ?") + SheetLineWhere,
                             dao::dbFailOnError,
                             joined({ilosc, stockValue(ilosc, vb::Nz(price, 0).toCurrency())}, sheetLineKey(group)));
        }
        if (!close.isEmpty())
            m_label = close;
    }

    // The place a lot made again at the source key takes among the lots of its date.
    double placeOf(const Group& group)
    {
        const LotKey lot{m_ctx.registerId, vb::Nz(group.zinddok).toString(), vb::Nz(group.znumer).toString(),
                         int(vb::Nz(group.zpozycja, 0).toDouble())};
        return placeOfLot(m_ctx.db, lot, int(vb::Nz(group.indpro, 0).toDouble()), group.zdata);
    }

    // Writes the product's lot at the source key (`add`: a new row) with the quantities given.
    void writeLot(const Group& group, bool add, double ilosc, double iloscpocz)
    {
        const double stored = roundedQuantity(ilosc);
        const Variant value = stockValue(stored, vb::Nz(group.cenazak, 0).toCurrency());
        if (add)
            m_ctx.db.Execute(QStringLiteral("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, "
                                            "Iloscpocz, Cenazak, WartNetto, Kolejnosc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                            "?, ?, ?)"),
                             dao::dbFailOnError,
                             {m_ctx.registerId, group.zinddok, group.znumer, group.zpozycja, group.zdata, group.indpro,
                              stored, roundedQuantity(iloscpocz), group.cenazak, value, placeOf(group)});
        else
            m_ctx.db.Execute(
                QStringLiteral("UPDATE mgkar SET Ilosc = ?, Iloscpocz = ?, Cenazak = ?, WartNetto = ?") + LotWhere,
                dao::dbFailOnError, joined({stored, roundedQuantity(iloscpocz), group.cenazak, value}, lotKey(group)));
    }

    // Case C: the BO lot holds the opening quantity plus the turnover (added when missing).
    void writeBoLot(const Group& group, const LineFigures& f)
    {
        m_label = QStringLiteral("ED09");
        Variant price;
        const bool add = !priceOf(QStringLiteral("mgkar"), LotWhere, lotKey(group), price);
        m_label = add ? QStringLiteral("ED10") : QStringLiteral("ED11");
        m_label = QStringLiteral("ED12");
        writeLot(group, add, f.opening + f.turnover, f.opening);
    }

    // Case E: the receipt lot holds the turnover. A source without its receipt line has no
    // received quantity to store, and a key held by another product's lot is not taken over:
    // both are left as they are.
    void writeReceiptLot(const Group& group, const LineFigures& f)
    {
        m_label = QStringLiteral("ED16");
        if (isMissingMarker(f.opening))
            return;
        Variant price;
        bool add = false;
        if (!priceOf(QStringLiteral("mgkar"), LotWhere, lotKey(group), price)) {
            bool held = false;
            first(QStringLiteral("SELECT Indpro FROM mgkar WHERE Indrmg = ? AND Inddok = ? AND Numer = ? AND Pozycja = ?"),
                  {m_ctx.registerId, group.zinddok, group.znumer, group.zpozycja}, held);
            if (held) {
                m_label = QStringLiteral("ED20X");
                return;
            }
            m_label = QStringLiteral("ED17");
            add = true;
        }
        m_label = QStringLiteral("ED18");
        writeLot(group, add, f.turnover, roundedQuantity(f.receiptQuantity));
    }

    // Case A: a BO source without its sheet line gets one, at the source position when that is
    // above 0, else at the end of the sheet, where the lot and its lines follow it. The writes
    // stand or fall together: a collision rolls them back, is reported, and the walk goes on.
    void addSheetLine(const Group& group, const LineFigures& f)
    {
        m_label = QStringLiteral("ED01");
        const qint32 product = qint32(vb::Nz(group.indpro, 0).toDouble());
        Variant price;
        if (priceOf(QStringLiteral("mgrem"), SheetLineWhere, sheetLineKey(group), price)) {
            m_label = QStringLiteral("ED06");
            return;
        }
        m_label = QStringLiteral("ED02");
        try {
            dao::Transaction txn(m_ctx.ws);
            const long old = long(vb::Nz(group.zpozycja, 0).toDouble());
            const long position = old > 0 ? old : NastepnaPozycjaRem(m_ctx.db, m_ctx.registerId, QStringLiteral("0"));
            const double ilosc = roundedQuantity(f.stock - f.turnover);
            wpiszLinieBilansuOtwarcia(m_ctx, position, group.zdata, product, ilosc, group.cenazak, QString());
            m_label = QStringLiteral("ED04");
            m_label = QStringLiteral("ED05");
            if (position != old)
                przeniesPartieBilansuOtwarcia(m_ctx, product, group.zpozycja, position);
            txn.commit();
        } catch (...) {
            zz::ErrorShow(errorLabel());
        }
        m_label = QStringLiteral("ED06");
    }

    ConsistencyContext& m_ctx;
    QString m_tryb;
    QString m_label;
};

} // namespace

void WykonajMGPOZ(ConsistencyContext& ctx, const QString& tryb)
{
    LineStep step(ctx, tryb);
    try {
        step.run();
    } catch (...) {
        zz::ErrorShow(step.errorLabel());
    }
}

} // namespace stock
