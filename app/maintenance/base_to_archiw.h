// The backup copy of a registered database file into its backup folder, on its schedule
// or at once.
#pragma once
#include <QDate>
#include <QString>

namespace zz {

// Copies the closed database file at `path` into its backup folder ("Kopia folder", else
// the setting FolderArchiwum) as "Kopia " + name + ".mdb" when "Kopia", "Kopia co dni"
// and "Kopia data" make a run due, or at once when `force` is true (a forced run needs an
// administrator and a non-replica entry); with "Kopia dzienna" "1" also as the day's
// dated copy. Asks first when "Kopia potwierdz" is "1" or the run is forced. The previous
// copy is kept as "Temp Kopia " + name + ".mdb" until the new copies are complete; each
// copy is written beside its name and checked before it takes it. The exclusive lock of
// the file is held throughout, so a run refuses while anyone has the file open; once it is
// held, the hidden working copies of this database's copies that a killed run left in the
// backup folder are removed (only a run holding that lock writes them). On success
// "Kopia data" is written. Failures are reported to the user here. `password` is not used.
void BaseToArchiw(const QString& path, const QString& password, bool force);

// The backup folder of the database at `path`: its list entry's "Kopia folder", else the
// setting FolderArchiwum; empty when neither is set.
QString backupFolder(const QString& path);

// "Kopia " + name + ".mdb", "Temp Kopia " + name + ".mdb" and the daily copy
// "Kopia " + name + " z dnia " + day as dd-mm-yyyy + ".mdb".
QString backupCopyName(const QString& name);
QString backupTemporaryName(const QString& name);
QString dailyBackupName(const QString& name, const QDate& day);

} // namespace zz
