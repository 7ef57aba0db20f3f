// How the master-data records read and write their columns: a text read as the editors show
// it (Null as empty text), and a typed value stored as the table keeps it (empty text and
// a missing value as Null). One copy for the contractor, person, product and
// classification records.
#pragma once
#include <QString>

#include "platform/dao/recordset.h"
#include "platform/vb/variant.h"

namespace zz {

// The column `name` of the current row as text; Null gives "".
QString fieldText(const dao::Recordset& rs, const QString& name);
// A typed text as stored: "" becomes Null.
vb::Variant storedText(const QString& text);
// A value as stored: Missing and "" become Null.
vb::Variant storedValue(const vb::Variant& value);

} // namespace zz
