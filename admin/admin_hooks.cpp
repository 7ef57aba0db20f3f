/*
 * Keeps one process-wide AdminShellHooks value, empty until first installed, which callers read or
 * replace by swapping.
 */
#include "admin/admin_hooks.h"

#include <utility>

namespace zz {

namespace {

AdminShellHooks& installed()
{
    static AdminShellHooks hooks;
    return hooks;
}

} // namespace

const AdminShellHooks& adminShellHooks()
{
    return installed();
}

AdminShellHooks setAdminShellHooks(AdminShellHooks hooks)
{
    return std::exchange(installed(), std::move(hooks));
}

} // namespace zz
