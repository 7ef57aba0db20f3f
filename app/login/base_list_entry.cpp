// The list lives as long as the process: entries describe the databases the user may
// switch to, so nothing removes them.
#include "app/login/base_list_entry.h"

namespace zz {

QList<BaseListEntry>& BaseList()
{
    static QList<BaseListEntry> list;
    return list;
}

void resetBaseList()
{
    BaseList().clear();
}

} // namespace zz
