// Shared mgkar reads and writes of the engine.
#include "stock/lot_table.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/dao/recordset.h"
#include "stock/numbering_names.h"
#include "stock/stock_quantity.h"

namespace stock::detail {

dao::Parameters keyParameters(const LotKey& lot)
{
    return {lot.registerId, lot.kind, lot.number, lot.position};
}

dao::Recordset openLot(dao::Database& db, const LotKey& lot)
{
    return db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgkar WHERE indrmg = ? And inddok = ? And Numer = ? And pozycja = ?"),
        dao::RecordsetType::Dynaset, 0, keyParameters(lot));
}

vb::Currency lotValue(double quantity, vb::Currency price)
{
    return valueOf(Quantity::ofDecimal(quantity), price, 4);
}

namespace {

// Adds `lot`, at row id `rowId` when one is given.
void insertLot(dao::Database& db, const NewLot& lot, std::optional<qint64> rowId)
{
    dao::Parameters values{lot.key.registerId, lot.key.kind, lot.key.number, lot.key.position, lot.date,
                           lot.productId, storedQuantity(lot.quantity), storedQuantity(lot.received), lot.price,
                           lotValue(lot.quantity, lot.price), lot.remarks};
    QString columns = QStringLiteral("Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, Cenazak, "
                                     "WartNetto, Uwagi");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
    if (rowId) {
        columns.prepend(QStringLiteral("rowid, "));
        marks.prepend(QStringLiteral("?, "));
        values.insert(values.begin(), vb::Variant(std::int64_t(*rowId)));
    }
    db.Execute(QStringLiteral("INSERT INTO mgkar (") + columns + QStringLiteral(") VALUES (") + marks
                   + QLatin1Char(')'),
               dao::dbFailOnError, values);
}

// Where the lot of receipt `number`, line `position`, stands against `lot`: -1 before, 1 after, 0 when
// their numbers do not tell (other texts with the same or no running number).
int receiptOrder(const QString& number, int position, const NewLot& lot)
{
    if (number == lot.key.number)
        return position < lot.key.position ? -1 : position > lot.key.position ? 1 : 0;
    const qint64 theirs = leadingRunningNumber(number);
    const qint64 mine = leadingRunningNumber(lot.key.number);
    if (theirs == 0 || mine == 0 || theirs == mine)
        return 0;
    return theirs < mine ? -1 : 1;
}

// The row id that puts `lot` back in its place (see addLotInItsPlace); nullopt to add it last.
std::optional<qint64> placeOf(dao::Database& db, const NewLot& lot)
{
    qint64 after = 0;                                    // the highest row id of a lot before it
    qint64 before = std::numeric_limits<qint64>::max();  // the lowest of a lot after it
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT rowid, Numer, Pozycja FROM mgkar WHERE indrmg = ? And indpro = ? And inddok = ? And "
                       "data = ?"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly,
        {lot.key.registerId, lot.productId, lot.key.kind, lot.date});
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 rowId = qint64(rs.Fields(0).Value().toDouble());
        const int order = receiptOrder(rs.Fields(1).Value().toString(), int(rs.Fields(2).Value().toLong()), lot);
        if (order < 0)
            after = std::max(after, rowId);
        else if (order > 0)
            before = std::min(before, rowId);
    }
    rs.Close();
    constexpr qint64 none = std::numeric_limits<qint64>::max();
    std::optional<qint64> place;
    if (before != none) {
        // The highest row id below the first lot after it that no row holds, above the last
        // lot before it.
        if (before - after < 2)
            return std::nullopt;
        dao::Recordset free = db.OpenRecordset(
            QStringLiteral("SELECT TOP 1 t.rowid - 1 FROM mgkar AS t WHERE t.rowid <= ? And t.rowid - 1 > ? And NOT "
                           "EXISTS (SELECT u.rowid FROM mgkar AS u WHERE u.rowid = t.rowid - 1) ORDER BY t.rowid DESC"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, {std::int64_t(before), std::int64_t(after)});
        if (!free.Eof())
            place = qint64(free.Fields(0).Value().toDouble());
        free.Close();
    } else if (after > 0) {
        // Only lots before it: the lowest row id above the last of them that no row holds
        // (past the end of the table when there is no gap).
        dao::Recordset free = db.OpenRecordset(
            QStringLiteral("SELECT TOP 1 t.rowid + 1 FROM mgkar AS t WHERE t.rowid >= ? And NOT EXISTS (SELECT u.rowid "
                           "FROM mgkar AS u WHERE u.rowid = t.rowid + 1) ORDER BY t.rowid"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, {std::int64_t(after)});
        if (!free.Eof())
            place = qint64(free.Fields(0).Value().toDouble());
        free.Close();
    }
    return place;
}

} // namespace

void addLot(dao::Database& db, const NewLot& lot)
{
    insertLot(db, lot, std::nullopt);
}

void addLotInItsPlace(dao::Database& db, const NewLot& lot)
{
    insertLot(db, lot, placeOf(db, lot));
}

QString describeLine(const QString& kind, const QString& number, int position)
{
    return kind + QStringLiteral(" nr ") + number + QStringLiteral(" poz. ") + QString::number(position);
}

} // namespace stock::detail
