// The broadcasts after register and month changes, over the window registry.
#include "stock/register_broadcast.h"

#include <QWidget>

#include "app/database/dictionary_routines.h"
#include "app/shell/window_registry.h"
#include "stock/working_context.h"
#include "controls/zan_list_base.h"

namespace stock {

void odswiezListyRejestrow()
{
    zan::ZanListBase* picker = zz::registerPicker();
    // The earlier block state is saved and restored afterwards rather than cleared, so a block set
    // by a caller survives.
    const bool blocked = picker ? picker->BlockClick() : false;
    if (picker)
        picker->setBlockClick(true);
    zz::ComboRefreshBySlownik(QStringLiteral("SWRMG"));
    // The main window's picker, when its window is not among the loaded ones.
    if (picker && !zz::loadedWindows().contains(picker->window())) {
        try {
            // A failing refresh is swallowed, so the click block is still restored below.
            picker->Refresh();
        } catch (...) {
        }
    }
    if (picker)
        picker->setBlockClick(blocked);
}

void poZmianieRejestru(bool registerListsToo)
{
    if (registerListsToo)
        odswiezListyRejestrow();
    zz::RejestrZmiana();
}

void poUsunieciuRejestru()
{
    odswiezListyRejestrow();
    zz::OdczytMgRejestr();
    // KarRefresh is tried first with five arguments, false and four empty texts; if that call
    // fails, it is tried again with false alone.
    const QVariantList fullArguments{false, QString(), QString(), QString(), QString()};
    for (const char* name : {"karMGDOK", "karMGPOZ", "karMGKAR", "karMGREM"}) {
        QWidget* window = zz::findLoadedWindow(QLatin1String(name));
        if (!window)
            continue;
        if (!zz::callMember(window, "KarRefresh", fullArguments))
            zz::callMember(window, "KarRefresh", {false});
    }
}

} // namespace stock
