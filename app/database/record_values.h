// Reading field values the way the windows show and compute with them, storing empty text
// as Null, and peeking at the neighbouring record's key.
#pragma once
#include <QString>

#include "platform/vb/variant.h"

namespace dao {
class Field;
class Recordset;
}

namespace zz {

// The field's value for display and text use: Empty for Null; a text as stored; a Boolean
// as the number 1 or 0; anything else as CStr prints it under the regional settings
// (decimal comma, no grouping; a date in the short date form, with the time when it is
// not midnight). Errors are reported with ErrorShow("RstToText(<table>.<field>)") and
// give Empty.
vb::Variant RstToText(const dao::Field& field);
// RstToText of the current record's field `column`, as text.
QString rstText(const dao::Recordset& rs, const char* column);

// The field's value unconverted, or the Integer 0 for Null. Errors are reported with
// ErrorShow("RstToNumber:<field>") and give Empty.
vb::Variant RstToNumber(const dao::Field& field);

// Null for the empty text (and for Empty); any other value, a blank included, unchanged.
vb::Variant EmptyToNull(const vb::Variant& value);

// The value of field `name` in the record after the current one, or in the one before it
// when the current record is the last; the current record stays current. Empty when the
// recordset has one record, which is then left before its first record. Errors are passed
// over.
vb::Variant RstNextValue(dao::Recordset& rs, const QString& name);

} // namespace zz
