#include "stocktaking/windows/stocktaking_windows.h"

#include "app/cardfile/list_window_makers.h"
#include "app/shell/window_factory.h"
#include "stocktaking/stock_card_list.h"
#include "stocktaking/windows/kar_mgkar.h"

namespace zz {

void registerStocktakingWindows()
{
    registerListWindow(QStringLiteral("karMGKAR"), stock::stockCardFilterFields(), [] { return new karMGKAR; });
}

} // namespace zz
