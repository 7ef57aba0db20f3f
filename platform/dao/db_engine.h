// The process-wide engine (DAO DBEngine): its workspaces and the maintenance of closed
// files (compaction, repair). Created on first use, it lives until the process ends.
#pragma once
#include <vector>
#include <QString>
#include <functional>

#include "platform/dao/workspace.h"

namespace dao {

// What a repair kept of one table of a salvaged file.
struct RepairedTable {
    QString name;
    qint64 before = -1; // rows counted in the damaged file; -1 when they could not be counted
    qint64 after = 0;   // rows in the repaired file
};

// The outcome of RepairDatabase.
struct RepairReport {
    bool salvaged = false;     // false: the file passed the check and was only reindexed
    bool schemaDamaged = false; // definitions were lost with a damaged page of the schema
    QString keptOriginal;      // where the damaged original was kept (salvaged only)
    std::vector<RepairedTable> tables; // every table of the repaired file, in schema order
};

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
    // temporary file beside it with the permissions of the file it replaces (else of
    // `source`), checked (integrity and row counts), then renamed into place. The copy keeps
    // every row and the password; `source` is changed only by rolling back a journal a
    // killed writer left beside it. Needs `source` unopened (3045) and its password (3031).
    void CompactDatabase(const QString& source, const QString& destination, const QString& password = {});
    // Repairs a closed file in place (taking its exclusive lock; 3045 while it is open):
    // integrity check and REINDEX. When the check fails, what can be read is copied into a
    // fresh file beside it with the same permissions: the structure, then table by table
    // (each in a transaction of its own, row by row where a table cannot be read whole,
    // skipping only what cannot be read), the sequences and the file's version numbers,
    // then indexes, views and triggers. The fresh file must pass the integrity check and
    // hold exactly the rows copied; then the damaged original is kept as `keptOriginal`
    // (replacing a file of that name) and the fresh file takes the original's name. The
    // report says, per table, how many rows there were and how many were kept. When
    // definitions were lost with a damaged page of the schema, `completeStructure` (when
    // given) is run on the fresh file before anything is kept or replaced, so that a file
    // whose structure cannot be made whole is never installed. Throws 3024 missing, 3049
    // when the structure of the file cannot be read or the fresh file is not sound, 3043
    // when a file cannot be written, and whatever `completeStructure` throws; the original
    // is then as it was and nothing is kept beside it.
    RepairReport RepairDatabase(const QString& path, const QString& keptOriginal,
                                const std::function<void(const QString& fresh)>& completeStructure = {});

    // Closes every workspace (tests).
    void reset();
};

// The one engine of the process.
DBEngine& dbEngine();

} // namespace dao
