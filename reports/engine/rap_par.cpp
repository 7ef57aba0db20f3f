// The process-wide report parameter table.
#include "reports/engine/rap_par.h"

namespace zz {

std::vector<RapPar>& RapParList()
{
    // Starts with element 0, and the check below restores it if a caller emptied the vector, so
    // positions 1 ... n stay valid.
    static std::vector<RapPar> list(1);
    if (list.empty())
        list.resize(1);
    return list;
}

void RapParClear()
{
    RapParList().assign(1, RapPar{});
}

bool RapParExists()
{
    return RapParCount() > 0;
}

int RapParCount()
{
    // Element 0 is not counted as a row: a size of 3 gives 2.
    return int(RapParList().size()) - 1;
}

void RapParAdd(RapPar row)
{
    row.ValueText.clear();
    RapParList().push_back(std::move(row));
}

} // namespace zz
