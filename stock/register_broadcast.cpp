// The broadcasts after register and month changes, over the window registry.
#include "stock/register_broadcast.h"

#include <QWidget>

#include "app/shell/window_registry.h"
#include "app/shell/working_context.h"
#include "controls/zan_list_base.h"

namespace stock {

namespace {

void refreshList(zan::ZanListBase* list)
{
    try {
        list->Refresh();
    } catch (...) {
    }
}

} // namespace

void odswiezListyRejestrow()
{
    zan::ZanListBase* picker = zz::registerPicker();
    const bool blocked = picker ? picker->BlockClick() : false;
    if (picker)
        picker->setBlockClick(true);
    bool pickerDone = false;
    for (QWidget* window : zz::loadedWindows()) {
        for (zan::ZanListBase* list : window->findChildren<zan::ZanListBase*>()) {
            if (list->Slownik().compare(QLatin1String("SWRMG"), Qt::CaseInsensitive) != 0)
                continue;
            refreshList(list);
            pickerDone = pickerDone || list == picker;
        }
    }
    if (picker && !pickerDone)
        refreshList(picker);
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
