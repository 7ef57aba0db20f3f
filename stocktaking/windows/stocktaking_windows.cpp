#include "stocktaking/windows/stocktaking_windows.h"

#include "app/cardfile/list_window_makers.h"
#include "app/shell/window_factory.h"
#include "stocktaking/stock_card_list.h"
#include "stocktaking/windows/dlg_napraw.h"
#include "stocktaking/windows/dlg_wczytaj_rem.h"
#include "stocktaking/windows/kar_mgkar.h"
#include "stocktaking/windows/kar_mgrem.h"
#include "stocktaking/windows/kre_arkusz.h"

namespace zz {

void registerStocktakingWindows()
{
    // The stocktaking sheets: the sheet window, the sheet wizard and the loading of lines.
    registerListWindow(QStringLiteral("karMGREM"), sheetLineFilterFields(), [] { return new karMGREM; });
    registerWindowMaker(QStringLiteral("kreArkusz"), [] { return new kreArkusz; });
    registerWindowMaker(QStringLiteral("dlgWczytajRem"), [] { return new stock::dlgWczytajRem; });
    // The stock-card list and the consistency test's window.
    registerListWindow(QStringLiteral("karMGKAR"), stock::stockCardFilterFields(), [] { return new karMGKAR; });
    registerWindowMaker(QStringLiteral("dlgNapraw"), [] { return new stock::dlgNapraw; });
}

} // namespace zz
