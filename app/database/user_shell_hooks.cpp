// One process-wide set of hooks, replaced whole so that a test can install and restore it.
#include "app/database/user_shell_hooks.h"

namespace zz {

namespace {

UserShellHooks& hooks()
{
    static UserShellHooks installed;
    return installed;
}

} // namespace

const UserShellHooks& userShellHooks()
{
    return hooks();
}

UserShellHooks setUserShellHooks(UserShellHooks next)
{
    UserShellHooks previous = std::move(hooks());
    hooks() = std::move(next);
    return previous;
}

} // namespace zz
