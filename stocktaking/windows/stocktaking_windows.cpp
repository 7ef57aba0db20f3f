#include "stocktaking/windows/stocktaking_windows.h"

#include "app/shell/window_factory.h"

namespace zz {

void registerStocktakingWindows()
{
}

} // namespace zz
