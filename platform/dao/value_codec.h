// How values cross between the program's Variants and the SQLite file: dates as ISO text,
// Yes/No as -1/0, Currency as a real rounded to four decimals, Single as a real holding the
// float, long binary as a blob.
#pragma once
#include <QString>

#include "platform/dao/table_def.h"
#include "platform/vb/variant.h"

struct sqlite3_stmt;

namespace dao {

// Binds a parameter value as Jet passes it: True as -1, a date as its ISO text, Currency
// as a real, Empty and Null as NULL.
void bindVariant(sqlite3_stmt* stmt, int index, const vb::Variant& value);

// The value as a field of `type` holds it after an assignment (VB's conversion: CStr for
// text, CDate for dates, any non-zero number True...). Empty becomes Null. Throws DaoError
// 3421 (with `source`) when the value cannot become that type.
vb::Variant convertForField(const vb::Variant& value, DataType type, const QString& source);

// Column `col` of the current row read as a value of `type`; NULL reads as Null.
vb::Variant readValue(sqlite3_stmt* stmt, int col, DataType type);

// The type of a computed column judged by its value: whole numbers Long (Double when too
// large), reals Double, text Text, blobs LongBinary; Null gives `fallback`.
DataType typeOfValue(sqlite3_stmt* stmt, int col, DataType fallback);

// Field.Size as DAO reports it for a type (the width for text).
int sizeOfType(DataType type, int width);

} // namespace dao
