#include "masterdata/windows/masterdata_windows.h"

#include "app/shell/window_factory.h"
#include "masterdata/windows/daj_swkon.h"
#include "masterdata/windows/kar_swkon.h"

namespace zz {

void registerMasterdataWindows()
{
    registerWindowMaker(QStringLiteral("karSWKON"), [] { return new karSWKON; });
    // Without a parent: the window that receives the pick may close while the picker lives.
    registerWindowMaker(QStringLiteral("dajSWKON"), [] { return new dajSWKON; });
}

} // namespace zz
