#include "stocktaking/sheet_lines.h"

#include <QList>

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"

namespace stock {

namespace {

// A line whose copy of the product data is out of date, with the data to write.
struct StaleLine {
    QString numer;
    int pozycja = 0;
    QString nazwa, indjed, symbol, numkat;
};

QString text(dao::Recordset& rs, int field)
{
    return vb::Nz(rs.Fields(field).Value()).toString();
}

// Reads the lines first and writes after: no statement of the read is left open while the
// lines are written.
QList<StaleLine> staleLines(dao::Database& db, int registerId)
{
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT mgrem.Numer, mgrem.Pozycja, mgrem.Nazwa, mgrem.Indjed, mgrem.Symbol, mgrem.Numkat, "
                       "swpro.Nazwa, swpro.Indjed, swpro.Symbol, swpro.Numkat FROM mgrem INNER JOIN swpro "
                       "ON mgrem.Indpro = swpro.Indpro WHERE mgrem.Indrmg = ?"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId});
    QList<StaleLine> stale;
    for (; !rs.Eof(); rs.MoveNext()) {
        StaleLine line{text(rs, 0), int(rs.Fields(1).Value().toLong()), text(rs, 6), text(rs, 7), text(rs, 8),
                       text(rs, 9)};
        // Compared as stored, so that a change of letter case is written too.
        if (text(rs, 2) != line.nazwa || text(rs, 3) != line.indjed || text(rs, 4) != line.symbol
            || text(rs, 5) != line.numkat)
            stale.append(line);
    }
    rs.Close();
    return stale;
}

} // namespace

int AktualMGREM(dao::Database& db, int registerId)
{
    int written = 0;
    try {
        for (const StaleLine& line : staleLines(db, registerId)) {
            db.Execute(QStringLiteral("UPDATE mgrem SET Nazwa = ?, Indjed = ?, Symbol = ?, Numkat = ? "
                                      "WHERE Indrmg = ? AND Numer = ? AND Pozycja = ?"),
                       dao::dbFailOnError,
                       {line.nazwa, line.indjed, line.symbol, line.numkat, registerId, line.numer, line.pozycja});
            ++written;
        }
    } catch (...) {
        zz::ErrorShow(QStringLiteral("AktualMGREM"));
    }
    return written;
}

int NastepnaPozycjaRem(dao::Database& db, int registerId, const QString& sheet)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT max(Pozycja) FROM mgrem WHERE Indrmg = ? AND Numer = ?"),
                                         dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId, sheet});
    const vb::Variant highest = rs.Eof() ? vb::Variant::null() : rs.Fields(0).Value();
    rs.Close();
    return highest.isNull() ? 1 : int(highest.toLong()) + 1;
}

} // namespace stock
