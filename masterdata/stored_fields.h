// How the master-data records read and write their rows: a text read as the editors show it
// (Null as empty text), a typed value stored as the table keeps it (empty text and a missing
// value as Null), and the one way a record is written (by its key, stamped with the user and
// the time, checked before it is stored). One copy for the contractor, person, product and
// classification records.
#pragma once
#include <functional>
#include <optional>
#include <QString>

#include "platform/dao/database.h"

#include "platform/dao/recordset.h"
#include "platform/vb/variant.h"

namespace zz {

// The column `name` of the current row as text; Null gives "".
QString fieldText(const dao::Recordset& rs, const QString& name);
// A typed text as stored: "" becomes Null.
vb::Variant storedText(const QString& text);
// A value as stored: Missing and "" become Null.
vb::Variant storedValue(const vb::Variant& value);

// Writes one row of `table` keyed by its AutoNumber `keyColumn`: a new row (`isNew`) or the
// row `key`, its columns set by `fill`, then stamped with `userId` (Indoso) and the time
// (Datazap). A row the record check (`checkCode`) refuses is not stored and its message is
// the answer; otherwise the row is stored and a new row's key is read back into `key`.
// Runs inside the caller's transaction; database errors propagate.
std::optional<QString> writeStampedRecord(dao::Database& db, const QString& table, const QString& keyColumn,
                                          const QString& checkCode, bool isNew, qint32& key, const QString& userId,
                                          const std::function<void(dao::Recordset&)>& fill);

} // namespace zz
