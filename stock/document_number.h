// The last number used and the next number proposed for a document kind in a register. The
// running number counts per register, kind and year, or per month under monthly numbering,
// and is read back from the front of the stored numbers.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/variant.h"

namespace stock {

// The last number of `kind` in the register in the year of `documentDate` (in its month
// under monthly numbering): the stored number with the highest leading value ("A12" counts
// 0), formatted by the template with that document's date. `lastRunning` and `lastDate`
// receive its running number and date; without such a document 0 and 31 December 2000.
// The tables are "mgdok" and "swrmg", the date column "data".
// Without numbering settings: the warning "Brak definicji sposobu numeracji. ..." and "".
// An error is reported through ErrorShow as "MagNumerOstatni:<doc>:<register>:<date>" and
// gives "" (the out values then stay as they were).
QString MagNumerOstatni(dao::Database& db, const QString& documentTable, const QString& registerTable,
                        const QString& dateColumn, int registerId, const QString& kind, vb::Date documentDate,
                        qint64& lastRunning, vb::Date& lastDate);

// The number proposed for a new document of `kind` dated `documentDate`: the template
// filled with the last running number plus 1 and that date. "" when the register does not
// number automatically; "?" when its settings cannot be read, the last number cannot be
// found (that error is reported as MagNumerOstatni reports it) or the running number would
// pass 32767.
QString NumerNastepny(dao::Database& db, const QString& documentTable, const QString& registerTable,
                      const QString& dateColumn, int registerId, const QString& kind, vb::Date documentDate);

} // namespace stock
