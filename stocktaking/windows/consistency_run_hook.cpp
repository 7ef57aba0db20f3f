// The one installed hook of the consistency-test window.
#include "stocktaking/windows/consistency_run_hook.h"

#include <utility>

namespace zz {

namespace {
ConsistencyRunHook& installed()
{
    static ConsistencyRunHook hook;
    return hook;
}
} // namespace

const ConsistencyRunHook& consistencyRunHook()
{
    return installed();
}

ConsistencyRunHook setConsistencyRunHook(ConsistencyRunHook hook)
{
    return std::exchange(installed(), std::move(hook));
}

} // namespace zz
