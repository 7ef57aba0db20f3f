// How the engine looks at quantities. A quantity is a decimal of three places, held as a
// whole number of thousandths (Quantity) wherever it is read, compared, added, valued or
// written, so that 2,9 + 5,901 is exactly the 8,801 received and 50 000,7 stays 50 000,7 at
// any size. A quantity column (Double) holds the double nearest that decimal, which reads back
// as the same decimal.
#pragma once
#include <compare>
#include <cstdint>
#include <QString>

#include "platform/vb/currency.h"
#include "platform/vb/variant.h"

namespace stock {

class Quantity {
public:
    constexpr Quantity() = default;
    static constexpr Quantity fromThousandths(std::int64_t thousandths)
    {
        Quantity q;
        q.m_thousandths = thousandths;
        return q;
    }
    // A quantity carried by a double (typed, parsed, or read from a quantity column), by the
    // one rule of vb::quantityThousandths: the decimal of its 15 significant digits rounded
    // to 3 places, halves to even (8.801000118 from adding the Singles of 2,9 and 5,901: 8,801;
    // 1,0005: 1). Files of earlier versions kept a Single's value in the column
    // (50000.69921875 for 50 000,7); such a value, below 524 288 in size, reads as the
    // decimal it was written for, its 7 significant digits. The creator's upgrade rewrites
    // this program's columns so; the sibling programs' tables may still hold them.
    static Quantity ofDecimal(double quantity);
    // A column's value, as ofDecimal; Null raises the invalid use of Null (wrap it in vb::Nz
    // where Null counts as 0).
    static Quantity ofValue(const vb::Variant& value);

    constexpr std::int64_t thousandths() const { return m_thousandths; }
    // The double nearest the decimal: what a quantity column stores and a field shows.
    double toDouble() const { return double(m_thousandths) / 1000.0; }
    // The regional text of the decimal (Polish "8,801", "123456,78").
    QString text() const;

    friend constexpr Quantity operator+(Quantity a, Quantity b) { return fromThousandths(a.m_thousandths + b.m_thousandths); }
    friend constexpr Quantity operator-(Quantity a, Quantity b) { return fromThousandths(a.m_thousandths - b.m_thousandths); }
    friend constexpr Quantity operator-(Quantity a) { return fromThousandths(-a.m_thousandths); }
    Quantity& operator+=(Quantity o)
    {
        m_thousandths += o.m_thousandths;
        return *this;
    }
    friend constexpr auto operator<=>(Quantity, Quantity) = default;

private:
    std::int64_t m_thousandths = 0;
};

// The quantity times the price, exactly, rounded to `places` (2: to the grosz, as issue lines
// and document lines are valued; 4: what a Currency column keeps of a lot's or a sheet line's
// unrounded value), halves to even. The one routine by which a value of goods is computed.
vb::Currency valueOf(Quantity quantity, vb::Currency price, int places);

} // namespace stock
