// The register windows' clock, replaceable by tests.
#include "stock/register_clock.h"

namespace stock {

namespace {
std::optional<vb::Date>& fixedDay()
{
    static std::optional<vb::Date> day;
    return day;
}
} // namespace

vb::Date registerToday()
{
    return fixedDay() ? *fixedDay() : vb::today();
}

void setRegisterToday(std::optional<vb::Date> day)
{
    fixedDay() = day;
}

} // namespace stock
