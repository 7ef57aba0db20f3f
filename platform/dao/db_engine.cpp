// The process-wide engine and its list of workspaces.
#include "platform/dao/db_engine.h"

#include "platform/dao/dao_state.h"

namespace dao {

using namespace detail;

namespace {

// Each call first drops the workspaces whose open flag is false, so a closed workspace leaves the
// list at the next use. The list is created on the first call.
std::vector<std::shared_ptr<WorkspaceState>>& workspaces()
{
    static std::vector<std::shared_ptr<WorkspaceState>> list;
    std::erase_if(list, [](const auto& ws) { return !ws->open; });
    return list;
}

} // namespace

DBEngine& dbEngine()
{
    // Created on first call; every caller shares this one engine.
    static DBEngine engine;
    return engine;
}

Workspace DBEngine::CreateWorkspace(const QString& name, const QString& userName, const QString&, int)
{
    auto ws = std::make_shared<WorkspaceState>();
    ws->name = name;
    ws->userName = userName;
    workspaces().push_back(ws);
    return Workspace(ws);
}

std::vector<Workspace> DBEngine::Workspaces()
{
    std::vector<Workspace> list;
    for (const auto& ws : workspaces())
        list.push_back(Workspace(ws));
    return list;
}

Workspace DBEngine::defaultWorkspace()
{
    auto& list = workspaces();
    // Found by name only; when none is open, a new one for user "admin" is made and registered.
    for (const auto& ws : list)
        if (ws->name == QLatin1String("#Default Workspace#"))
            return Workspace(ws);
    return CreateWorkspace(QStringLiteral("#Default Workspace#"), QStringLiteral("admin"));
}

void DBEngine::reset()
{
    // Closes from a copy of the list, then clears the list itself, so every workspace listed when
    // reset began is closed and none stays registered.
    const auto list = workspaces();
    for (const auto& ws : list)
        ws->close();
    workspaces().clear();
}

} // namespace dao
