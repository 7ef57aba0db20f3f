// A document number made from the register's template: "Numer" becomes the running number,
// "/Miesiąc" the month, "/Rok[4]" and "/Rok[2]" the year of the document date.
#pragma once
#include <QString>

#include "platform/vb/variant.h"

namespace stock {

// The template with every "Numer" replaced by `running` (decimal, no leading zeros) and, when
// the text holds "/Miesiąc", "/Rok[4]" or "/Rok[2]", "Miesiąc" by the two-digit month,
// "Rok[4]" by the four-digit year and "Rok[2]" by its last two digits:
// NumberUtworz(7, 2025-03-14, "Numer/Miesiąc/Rok[4]") = "7/03/2025". An error is reported
// through ErrorShow as "NumberUtworz" and gives "? - błąd".
QString NumberUtworz(qint64 running, vb::Date date, const QString& numberTemplate);

} // namespace stock
