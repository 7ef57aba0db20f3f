// Month closing over all registers: one statement in one transaction per click.
#include "stock/month_closing.h"

#include "app/database/text_split.h"
#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/ui/prompt_service.h"
#include "stock/register_record.h"

namespace stock {

namespace {

// Only the first row of the list query is read. With no row the Okres stays at 0 and 0, which
// isNull reports as no month.
Okres firstPeriod(dao::Database& db, const QString& sql)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot);
    Okres okres;
    if (!rs.Eof()) {
        std::uint8_t month = 0;
        std::int16_t year = 0;
        // The first column is the "month.year" text that the SQL builds, and PeriodSplit turns it
        // into the month and the year.
        zz::PeriodSplit(rs.Fields(0).Value(), month, year);
        okres = {month, year};
    }
    rs.Close();
    return okres;
}

// The null check comes before the permission check, so a null month answers false without any
// message; `step` only labels the error report.
bool markMonth(dao::Workspace& ws, dao::Database& db, const Okres& okres, bool closed, const QString& step)
{
    if (okres.isNull())
        return false;
    if (!moznaZmieniacDane()) {
        ui::MsgBox(BrakUprawnienKomunikat, ui::vbInformation);
        return false;
    }
    try {
        dao::Transaction txn(ws);
        // The parameters follow the placeholders: first the flag, then Rok, then Miesiac. One
        // statement therefore marks that month's documents in every register.
        db.Execute(QStringLiteral("UPDATE mgdok SET wskzam = ? WHERE Rok = ? And Miesiac = ?"), dao::dbFailOnError,
                   {closed, okres.rok, okres.miesiac});
        // The commit is reached only after Execute returns; an exception from Execute skips it and
        // ends in the catch.
        txn.commit();
        return true;
    } catch (...) {
        zz::ErrorShow(ZamkniecieMiesiacaCaption + step);
        return false;
    }
}

} // namespace

QString Okres::text() const
{
    // The month has no padding: month 3 of 2025 gives "3.2025", the same form as the value column
    // of the SQL.
    return isNull() ? QString() : QString::number(miesiac) + QLatin1Char('.') + QString::number(rok);
}

Okres okresDoZamkniecia(dao::Database& db)
{
    return firstPeriod(db, OtwarteOkresySql);
}

Okres okresDoOtwarcia(dao::Database& db)
{
    return firstPeriod(db, ZamknieteOkresySql);
}

QString zamknijCaption(const Okres& okres)
{
    return okres.isNull() ? QStringLiteral("&Zamknij") : QStringLiteral("&Zamknij ") + okres.text() + QStringLiteral(" ->");
}

QString otworzCaption(const Okres& okres)
{
    return okres.isNull() ? QStringLiteral("&Otwórz") : QStringLiteral("<- &Otwórz ") + okres.text();
}

bool ZamknijMiesiac(dao::Workspace& ws, dao::Database& db, const Okres& okres)
{
    return markMonth(ws, db, okres, true, QStringLiteral(":Zamknij"));
}

bool OtworzMiesiac(dao::Workspace& ws, dao::Database& db, const Okres& okres)
{
    return markMonth(ws, db, okres, false, QStringLiteral(":Otworz"));
}

} // namespace stock
