/*
 * Holds one process-wide hook set in a function-local static; installing swaps in the new set and
 * returns the old one, and the status message is skipped while no hook is installed.
 */
#include "app/login/base_list_hooks.h"

#include <utility>

namespace zz {
namespace {
BaseListHooks& installed()
{
    static BaseListHooks hooks;
    return hooks;
}
} // namespace

const BaseListHooks& baseListHooks()
{
    return installed();
}

BaseListHooks setBaseListHooks(BaseListHooks hooks)
{
    return std::exchange(installed(), std::move(hooks));
}

void baseStatusMessage(const QString& text)
{
    if (installed().statusMessage)
        installed().statusMessage(text);
}

} // namespace zz
