// The process-wide engine (DAO DBEngine): its workspaces and the maintenance of closed
// files (compaction, repair). Created on first use, it lives until the process ends.
#pragma once
#include <vector>
#include <QString>

#include "platform/dao/workspace.h"

namespace dao {

class DBEngine {
public:
    // Makes a workspace and adds it to Workspaces (closing removes it again).
    Workspace CreateWorkspace(const QString& name, const QString& userName, const QString& password = {},
                              int type = 2);
    // A copy of the open workspaces in creation order (closing one while going through the
    // copy is safe).
    std::vector<Workspace> Workspaces();
    // The workspace "#Default Workspace#" of user "admin", made when it is not open.
    Workspace defaultWorkspace();

    // Copies `source` compacted into `destination` (3204 when it exists): VACUUM INTO a
    // temporary file beside it, checked, then renamed into place. The copy keeps every row
    // and the password; `source` is never changed. Needs `source` unopened (3045) and its
    // password (3031).
    void CompactDatabase(const QString& source, const QString& destination, const QString& password = {});
    // Repairs a closed file in place: integrity check and REINDEX; when the check fails,
    // what can be read is copied into a fresh file that replaces it (the old file is kept
    // as "<file>.bak"). Needs the file unopened (3045).
    void RepairDatabase(const QString& path);

    // Closes every workspace (tests).
    void reset();
};

// The one engine of the process.
DBEngine& dbEngine();

} // namespace dao
