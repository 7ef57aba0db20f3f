// The number key: an 11-character text that sorts documents by time and number, used by the
// report parameters to turn a typed document number into a range condition.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/variant.h"

namespace stock {

// The key of document `number` of the register: its stored year (four digits), its month
// (two digits) and the running number at the front of the number (five digits, the last
// five when it has more). Number 12/03/2025 of March 2025 gives "202503" "00012". The first
// document of that number is used whatever its kind (kinds in code order). True exactly when
// the key is 11 characters long; no document or an error: false, no message. The number
// reaches the query as a parameter.
bool KluczNumeru(dao::Database& db, const QString& documentTable, const QString& registerTable,
                 const vb::Variant& registerId, const vb::Variant& number, QString& key);

} // namespace stock
