#include "stocktaking/windows/stocktaking_windows.h"

#include "app/shell/window_factory.h"
#include "stocktaking/windows/dlg_wczytaj_rem.h"

namespace zz {

void registerStocktakingWindows()
{
    registerWindowMaker(QStringLiteral("dlgWczytajRem"), [] { return new stock::dlgWczytajRem; });
}

} // namespace zz
