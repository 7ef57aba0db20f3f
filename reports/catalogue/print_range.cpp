// The print range: one run per print for every group.
#include "reports/catalogue/print_range.h"

namespace zz {

int RapLiczbaDok(const RapPrintState&, const QString&)
{
    return 1;
}

bool RapWybierzDok(RapPrintState&, int)
{
    return true;
}

} // namespace zz
