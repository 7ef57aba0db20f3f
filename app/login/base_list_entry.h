// One database offered in the database picker while the program runs, and the in-memory
// list of them. The list's index i belongs to the picker's row i; entries are added at the
// end and never removed while the program runs.
#pragma once
#include <QList>
#include <QString>

namespace zz {

struct BaseListEntry {
    QString BaseName;        // file name without ".mdb"; "Replika " + that name for a replica
    QString BasePath;        // full path of the file (of the replica file for a replica)
    QString BasePwd{};       // password the check opened the file with (empty: none)
    bool IsReadOnly = false; // the database's "BaseReadOnly" parameter was "1"
    QString LastUser{};      // code of the user who logged in to it
    bool IsReplica = false;
};

// The process-wide list, in the picker's row order.
QList<BaseListEntry>& BaseList();
// Empties the list (tests).
void resetBaseList();

} // namespace zz
