// The VAT rate a rate code stands for. The product editor's price calculator and the reports
// both compute with it, so the code is read in one place only.
#pragma once
#include <QString>

namespace zz {

// The leading number of a VAT rate code after leading blanks, with "," or "." as the decimal
// separator: "23" 23, "8,5" 8.5, "8.5" 8.5, "23%" 23, " 5" 5, "-100" -100. A code that begins
// with no number ("zw", "np", "") gives 0.
double vatRateOfCode(const QString& code);

} // namespace zz
