// The test a document editor runs before it saves: the document's date has to fall into
// one of the accounting periods (months) defined in the database.
#pragma once
#include <cstdint>

#include "platform/vb/variant.h"

namespace dao { class Database; }

namespace zz {

// Sets `year` and `month` from `date` (any date form) and answers true when table dboko of
// `db` defines that month of that year. Otherwise (a value that is not a date, whose
// outputs are left unchanged, and a database error included) warns the user that the date
// lies outside the defined periods and answers false.
bool PeriodCheck(dao::Database& db, const vb::Variant& date, std::int16_t& year, std::uint8_t& month);

} // namespace zz
