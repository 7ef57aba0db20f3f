// How the engine looks at quantities. They are single precision; before a quantity is
// compared or stored its binary tail below the seventh significant digit is dropped (so that
// 0.1 typed in the editor equals a lot holding 0.1), and issues also round to 3 places.
#pragma once

namespace stock {

// The value of x as a Single written with at most 7 significant digits and read back, as a
// double (0.1f -> 0.1). Throws vb::VbError 6 beyond the Single range.
double normalizeQuantity(double x);

// normalizeQuantity(x) rounded to 3 decimal places, halves to even: what issues work with.
double issueQuantity(double x);

// The Single stored for a normalised quantity.
float storedQuantity(double normalized);

} // namespace stock
