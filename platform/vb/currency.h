// Currency as VB and Jet keep it: a signed 64-bit count of ten-thousandths. Conversions from
// double round halves to even, as VB's CCur does, so sums of money never drift.
#pragma once
#include <compare>
#include <cstdint>
#include <QString>

namespace vb {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { Currency c; c.m_raw = tenThousandths; return c; }
    // The decimal value of the double's 15 significant digits, rounded to 4 places halves to even;
    // throws vb::VbError 6 (overflow) out of range. Defined in numbers.cpp.
    static Currency fromDouble(double value);
    static constexpr Currency fromInt(std::int64_t units) { return fromRaw(units * Scale); }

    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / double(Scale); }

    friend constexpr Currency operator+(Currency a, Currency b) { return fromRaw(a.m_raw + b.m_raw); }
    friend constexpr Currency operator-(Currency a, Currency b) { return fromRaw(a.m_raw - b.m_raw); }
    constexpr Currency operator-() const { return fromRaw(-m_raw); }
    Currency& operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    Currency& operator-=(Currency o) { m_raw -= o.m_raw; return *this; }
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    std::int64_t m_raw = 0;
};

} // namespace vb
