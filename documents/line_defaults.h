// The accounting marker a new line of a product starts with: the marker of the product's
// group.
#pragma once
#include <QString>

#include "platform/dao/database.h"

namespace documents {

// The product group's Indwks as text; "" when the product or its group has none, or the
// read fails (UstawWyroznik).
QString UstawWyroznik(dao::Database& db, int productId);

} // namespace documents
