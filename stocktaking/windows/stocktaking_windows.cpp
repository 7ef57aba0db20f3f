#include "stocktaking/windows/stocktaking_windows.h"

#include "app/shell/window_factory.h"
#include "stocktaking/windows/dlg_napraw.h"

namespace zz {

void registerStocktakingWindows()
{
    registerWindowMaker(QStringLiteral("dlgNapraw"), [] { return new stock::dlgNapraw; });
}

} // namespace zz
