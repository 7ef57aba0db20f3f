// How the engine looks at quantities. They are single precision; before a quantity is
// compared or stored its binary tail below the seventh significant digit is dropped (so that
// 0.1 typed in the editor equals a lot holding 0.1), and issues also round to 3 places.
// Quantities are compared, added and subtracted as Quantity: whole thousandths, their three
// stored places, so that 2,9 + 5,901 is exactly the 8,801 received.
#pragma once
#include <compare>
#include <cstdint>
#include <QString>

#include "platform/vb/currency.h"
#include "platform/vb/variant.h"

namespace stock {

// The value of x as a Single written with at most 7 significant digits and read back, as a
// double (0.1f -> 0.1). Throws vb::VbError 6 beyond the Single range.
double normalizeQuantity(double x);

// normalizeQuantity(x) rounded to 3 decimal places, halves to even: what issues work with.
double issueQuantity(double x);

// The Single stored for a normalised quantity.
float storedQuantity(double normalized);

// A quantity at the precision it is stored and compared at: a whole number of thousandths of
// the decimal the quantity prints as, rounded to 3 places halves to even. Sums and
// differences are exact; a double only carries the result to where it is stored or shown.
class Quantity {
public:
    constexpr Quantity() = default;
    static constexpr Quantity fromThousandths(std::int64_t thousandths)
    {
        Quantity q;
        q.m_thousandths = thousandths;
        return q;
    }
    // A Single, stored or passed: the decimal of its 7 significant digits (8.80099964f: 8,801).
    static Quantity ofSingle(float quantity);
    // A decimal carried by a double (typed, parsed, summed by the database): the decimal of its
    // 15 significant digits (8.801000118 from adding 2,9 and 5,901 as Singles: 8,801).
    static Quantity ofDecimal(double quantity);
    // A column's value: a Single as ofSingle, any other number as ofDecimal; Null raises the
    // invalid use of Null (wrap it in vb::Nz where Null counts as 0).
    static Quantity ofValue(const vb::Variant& value);

    constexpr std::int64_t thousandths() const { return m_thousandths; }
    // The double nearest the decimal, and the Single stored for it.
    double toDouble() const { return double(m_thousandths) / 1000.0; }
    float toSingle() const;
    // The text a message shows: the regional text of the Single (Polish "8,801").
    QString text() const;

    friend constexpr Quantity operator+(Quantity a, Quantity b) { return fromThousandths(a.m_thousandths + b.m_thousandths); }
    friend constexpr Quantity operator-(Quantity a, Quantity b) { return fromThousandths(a.m_thousandths - b.m_thousandths); }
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
