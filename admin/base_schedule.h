// The maintenance values of a registered database's entry as the two database windows show
// and edit them: the compaction and backup schedule, the backup folder and the replica
// values. They are read and written under the key the scheduled runs read them from.
#pragma once
#include <QString>

namespace zz {

struct BaseSchedule {
    bool defrag = false;        // "Defragmentacja"
    bool defragConfirm = false; // "Defragmentacja potwierdz"
    QString defragDays;         // "Defragmentacja co dni", as typed
    QString defragDate;         // "Defragmentacja data", shown only
    bool kopia = false;         // "Kopia"
    bool kopiaConfirm = false;  // "Kopia potwierdz"
    QString kopiaDays;          // "Kopia co dni", as typed
    QString kopiaDate;          // "Kopia data", shown only
    bool kopiaDzienna = false;  // "Kopia dzienna" (the properties window only)
    QString kopiaFolder;        // "Kopia folder"; read as the setting "Folder archiwum" when empty
};

// The replica values; the properties window always writes them off and empty.
struct BaseReplica {
    bool replika = false;            // "Replika"
    QString folder;                  // "Replika folder"
    bool aktualizacja = false;       // "Replika aktualizacja"
    bool aktualizacjaConfirm = false; // "Replika aktualizacja potwierdz"
    bool zapis = false;              // "Replika zapis"
    bool zapisConfirm = false;       // "Replika zapis potwierdz"
    bool otworz = false;             // "Replika otworz"
};

// The key of the registered database named `name` (the list key + "\" + name).
QString baseEntryKey(const QString& name);
// The key the scheduled compaction and copy of the file at `path` read: the entry named by
// the file's name without ".mdb".
QString scheduleKeyOf(const QString& path);

// Reads the values under `key` (a missing value is created empty, as RegReadString does);
// an empty "Kopia folder" is shown as the setting "Folder archiwum". "Kopia dzienna" is
// read only when `withDaily`.
BaseSchedule readBaseSchedule(const QString& key, bool withDaily);
// Writes the values under `key` in the windows' order: the compaction values, then the
// copy values ("Kopia dzienna" only when `withDaily`), then the replica values. The dates
// are never written here. Each value is written on its own.
void saveBaseSchedule(const QString& key, const BaseSchedule& schedule, bool withDaily, const BaseReplica& replica);

} // namespace zz
