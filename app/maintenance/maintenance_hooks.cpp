// The installed maintenance hooks.
#include "app/maintenance/maintenance_hooks.h"

#include <utility>

namespace zz {
namespace {
MaintenanceHooks& installed()
{
    // One instance, made on first use, shared by the getter and the setter.
    static MaintenanceHooks hooks;
    return hooks;
}
} // namespace

const MaintenanceHooks& maintenanceHooks()
{
    return installed();
}

MaintenanceHooks setMaintenanceHooks(MaintenanceHooks hooks)
{
    // std::exchange stores the new hooks and hands back the old ones, so a caller can put them
    // back later.
    return std::exchange(installed(), std::move(hooks));
}

} // namespace zz
