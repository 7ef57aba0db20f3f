// Building the number key of a stored document.
#include "stock/number_key.h"

#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"
#include "stock/numbering_names.h"

namespace stock {

bool KluczNumeru(dao::Database& db, const QString& documentTable, const QString& registerTable,
                 const vb::Variant& registerId, const vb::Variant& number, QString& key)
{
    try {
        // A Null register or number answers false before any query, and `key` is left as it was.
        if (registerId.isNull() || number.isNull())
            return false;
        // Only the first row, the lowest Inddok, supplies the year and the month.
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Rok, Miesiac FROM ")
                                                 + detail::documentTableName(documentTable) + QStringLiteral(" WHERE ")
                                                 + detail::registerKeyColumn(registerTable)
                                                 + QStringLiteral(" = ? And Numer = ? ORDER BY Inddok"),
                                             dao::RecordsetType::Snapshot, dao::dbReadOnly,
                                             {registerId.toLong(), number.toString()});
        if (rs.Eof()) {
            rs.Close();
            return false;
        }
        const QString running = QString::number(detail::leadingRunningNumber(number.toString()));
        // A "0" goes in front so that right(2) gives two digits: month 3 gives "03", and month 11
        // gives "011", then "11".
        const QString month = QStringLiteral("0") + vb::Nz(rs.value(QStringLiteral("Miesiac"))).toString();
        // Five zeros go in front, then the last five characters are kept: 12 gives "00012", and
        // 123456 gives "23456".
        const QString padded = QStringLiteral("00000") + running;
        key = vb::Nz(rs.value(QStringLiteral("Rok"))).toString() + month.right(2) + padded.right(5);
        rs.Close();
        // `key` is already assigned even when this answers false. A year or month part of any
        // other width makes the length differ from 11.
        return key.length() == 11;
    } catch (...) {
        return false;
    }
}

} // namespace stock
