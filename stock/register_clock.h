// "Today" as the register windows see it: the numbering example of the register wizard is
// built from it. Tests fix it so that the example does not depend on the day they run.
#pragma once
#include <optional>

#include "platform/vb/dates.h"

namespace stock {

// Today at midnight, or the day fixed by setRegisterToday.
vb::Date registerToday();
// Fixes "today" (std::nullopt: the real date again).
void setRegisterToday(std::optional<vb::Date> day);

} // namespace stock
