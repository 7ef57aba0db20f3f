// The print range of the print dialog: how many runs the listed group needs and the
// preparation of each run. Every group of this program prints the one document or report its
// caller named, once.
#pragma once
#include <QString>

namespace zz {

class RapPrintState;

// The number of runs for the dialog's group in mode "drukuj" or "podglad": 1.
int RapLiczbaDok(const RapPrintState& dialog, const QString& mode);
// Prepares run `run` and answers whether to print it: true, the caller's parameters left as
// they are.
bool RapWybierzDok(RapPrintState& dialog, int run);

} // namespace zz
