// Compaction of a registered database file on its schedule or at once.
#pragma once
#include <QString>

namespace zz {

// Compacts the closed database file at `path` (protected by `password`) when its registry
// values "Defragmentacja", "Defragmentacja co dni" and "Defragmentacja data" make a run
// due, or at once when `force` is true (a forced run needs an administrator and a
// non-replica entry). Asks first when "Defragmentacja potwierdz" is "1" or the run is
// forced. The file is copied to the working folder as name + " przed defrag.mdb",
// compacted into name + " po defrag.mdb", the compacted copy is opened to prove it, and
// only then replaces the file in one step (its file mode kept); the exclusive lock of the
// file is held throughout, so a run refuses while anyone has the file open. On success
// "Defragmentacja data" is written. Every failure is reported to the user here, and leaves
// the database file as it was. The caller must have closed its own handles of the file.
void BaseDefrag(const QString& path, const QString& password, bool force);

// The two working copies of a compaction of the database `name` in `workingFolder`.
QString defragBeforeCopy(const QString& workingFolder, const QString& name);
QString defragAfterCopy(const QString& workingFolder, const QString& name);

} // namespace zz
