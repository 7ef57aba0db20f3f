// The names the numbering routines put into their SQL text. They are written for any pair of
// document table and register table, but the program only ever passes the warehouse pair, so
// only those names are accepted: nothing else can reach the statements as text.
#pragma once
#include <QString>

namespace stock::detail {

// The accepted document table ("mgdok"), register table ("swrmg") and date column ("data"),
// compared without case and returned in the spelling used in SQL. Anything else raises
// vb::VbError 5 (invalid argument), which the calling routine reports as its own error.
QString documentTableName(const QString& name);
QString registerTableName(const QString& name);
QString dateColumnName(const QString& name);

// The register's key column in the document table: "ind" and the last three letters of the
// (accepted) register table's name, "indrmg".
QString registerKeyColumn(const QString& registerTable);

// The running number at the front of a document number: the value of its leading decimal
// digits (12 from "12/03/2025", 0 from "A12"). Digits beyond the reach of a 64-bit number
// saturate.
qint64 leadingRunningNumber(const QString& number);

} // namespace stock::detail
