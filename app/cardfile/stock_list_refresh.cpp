/*
 * Reloads the stock-card list window, when it is loaded, through its KarRefresh member with true.
 */
#include "app/cardfile/stock_list_refresh.h"

#include <QWidget>

#include "app/shell/window_registry.h"

namespace zz {

void OdswiezKarMGKAR()
{
    if (QWidget* list = findLoadedWindow(QStringLiteral("karMGKAR")))
        callMember(list, "KarRefresh", {true});
}

} // namespace zz
