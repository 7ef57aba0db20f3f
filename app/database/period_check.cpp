// Year and month are taken first, so the caller has the document's period whatever the
// answer; a query that fails is treated like a missing period.
#include "app/database/period_check.h"

#include "app/database/recordset_closer.h"
#include "platform/dao/database.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/functions.h"

namespace zz {

bool PeriodCheck(dao::Database& db, const vb::Variant& date, std::int16_t& year, std::uint8_t& month)
{
    // A value that is not a date has no period: the answer is no, whatever the outputs
    // held before, so that a document without a date never passes on a stale period.
    bool isDate = true;
    try {
        year = vb::toInteger(vb::Year(date).toDouble());
        month = vb::toByte(vb::Month(date).toDouble());
    } catch (...) {
        isDate = false;
    }
    bool found = false;
    if (isDate) {
        try {
            dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dboko WHERE Rok = ? And Miesiac = ?"),
                                                 dao::RecordsetType::Snapshot, 0,
                                                 {vb::Variant(year), vb::Variant(month)});
            RecordsetCloser closer(rs);
            found = !rs.Eof();
        } catch (...) {
        }
    }
    if (!found)
        ui::MsgBox(QStringLiteral("Data dokumentu nie należy do zdefiniowanych okresów obliczeniowych bazy. "
                                  "Zmień datę lub zdefiniuj okres obliczeniowy dla podanej daty. "
                                  "Definicja okresów obliczeniowych - patrz: menu Słownik polecenie "
                                  "Okresy obliczeniowe."),
                   ui::vbExclamation);
    return found;
}

} // namespace zz
