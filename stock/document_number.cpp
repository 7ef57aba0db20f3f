// Finding the last document number of a kind and proposing the next one.
#include "stock/document_number.h"

#include <QDate>

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/dates.h"
#include "stock/number_template.h"
#include "stock/numbering_names.h"
#include "stock/numbering_settings.h"

namespace stock {

namespace {

// NumerNastepny proposes "?" once the last running number reaches this: a last of 32766 gives
// 32767, a last of 32767 gives "?".
constexpr qint64 HighestRunningNumber = 32767;

struct LastDocument {
    qint64 running = 0;
    vb::Date date;
};

// The last document of the kind in the numbering period of `documentDate`; errors are
// reported under MagNumerOstatni's label and answer false.
bool findLastDocument(dao::Database& db, const QString& documentTable, const QString& registerTable,
                      const QString& dateColumn, int registerId, const QString& kind, vb::Date documentDate,
                      bool monthly, LastDocument& last)
{
    try {
        const QString table = detail::documentTableName(documentTable);
        // Table, date column and register key column come from the detail helpers; only the
        // register id, kind, month and year are bound as parameters.
        QString sql = QStringLiteral("SELECT numer As [ost_numer], ") + detail::dateColumnName(dateColumn)
                      + QStringLiteral(" As [ost_data] FROM ") + table + QStringLiteral(" WHERE ")
                      + detail::registerKeyColumn(registerTable) + QStringLiteral(" = ? And inddok = ?");
        dao::Parameters parameters{registerId, kind};
        // Monthly numbering narrows the search to the month of documentDate; the year is always
        // filtered, so yearly numbering restarts each year.
        if (monthly) {
            sql += QStringLiteral(" And Miesiac = ?");
            parameters.push_back(vb::monthOf(documentDate));
        }
        // Val orders by the leading numeric value, so "12" ranks above "9", which a descending
        // text sort would not do; the first row holds the highest number.
        sql += QStringLiteral(" And Rok = ? ORDER BY Val(Numer) DESC");
        parameters.push_back(vb::yearOf(documentDate));

        dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
        if (rs.Eof()) {
            // No document yet: running 0, so the next number proposed is 1, and 31 December 2000
            // is given as its date.
            last = LastDocument{0, vb::Date::fromQDate(QDate(2000, 12, 31))};
        } else {
            const vb::Variant number = rs.value(QStringLiteral("ost_numer"));
            // A null number reads as empty text; the running number is taken from the front of the
            // stored text.
            last.running = detail::leadingRunningNumber(number.isNull() ? QString() : number.toString());
            last.date = rs.value(QStringLiteral("ost_data")).toDate();
        }
        rs.Close();
        return true;
    } catch (...) {
        // Reported under MagNumerOstatni's name for both callers; `last` is left as it was.
        zz::ErrorShow(QStringLiteral("MagNumerOstatni:") + documentTable + QLatin1Char(':') + registerTable
                      + QLatin1Char(':') + dateColumn);
        return false;
    }
}

} // namespace

QString MagNumerOstatni(dao::Database& db, const QString& documentTable, const QString& registerTable,
                        const QString& dateColumn, int registerId, const QString& kind, vb::Date documentDate,
                        qint64& lastRunning, vb::Date& lastDate)
{
    NumeracjaRejestru settings;
    // Without settings, the warning is shown here rather than by findLastDocument, and no document
    // is read.
    if (!NumerSzablonOdczyt(db, registerTable, registerId, settings)) {
        ui::MsgBox(QStringLiteral("Brak definicji sposobu numeracji. Zdefiniuj sposób numeracji - menu Narzędzia "
                                  "polecenie Parametry rejestru."),
                   ui::vbExclamation);
        return QString();
    }
    LastDocument last;
    if (!findLastDocument(db, documentTable, registerTable, dateColumn, registerId, kind, documentDate,
                          settings.NumMiesieczna, last))
        return QString();
    lastRunning = last.running;
    lastDate = last.date;
    // Formatted with the last document's own date, not documentDate, so its date parts come from
    // that document.
    return NumberUtworz(last.running, last.date, settings.NumSzablon);
}

QString NumerNastepny(dao::Database& db, const QString& documentTable, const QString& registerTable,
                      const QString& dateColumn, int registerId, const QString& kind, vb::Date documentDate)
{
    NumeracjaRejestru settings;
    // "?" marks a failure and "" a register without automatic numbering, so a caller can tell the
    // two apart.
    if (!NumerSzablonOdczyt(db, registerTable, registerId, settings))
        return QStringLiteral("?");
    if (!settings.NumAuto)
        return QString();
    LastDocument last;
    if (!findLastDocument(db, documentTable, registerTable, dateColumn, registerId, kind, documentDate,
                          settings.NumMiesieczna, last))
        return QStringLiteral("?");
    if (last.running >= HighestRunningNumber)
        return QStringLiteral("?");
    // The next number takes documentDate, unlike MagNumerOstatni, which uses the last document's
    // date.
    return NumberUtworz(last.running + 1, documentDate, settings.NumSzablon);
}

} // namespace stock
