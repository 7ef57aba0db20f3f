// File steps shared by the maintenance routines (compaction, backup copies, save as,
// repair, rename, restore): names derived from a database path, recognising one file
// under two spellings, and copies that never leave a half-written file under the target's
// name. Every copy goes through the database layer (never a byte copy of the file alone),
// is written beside its target, checked and then renamed into place, so the file it
// replaces stays whole until the new one is complete and sound.
#pragma once
#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace zz {

// The file name of `path` (the text behind the last "/").
QString databaseFileName(const QString& path);
// The folder of `path` (the text before the last "/"; "." when there is none).
QString databaseFolder(const QString& path);
// The database's name: its file name with one ".mdb" (any letter case) taken off its end.
QString databaseName(const QString& path);
// A file name chosen in a file dialog with one ".mdb" or ".MDB" taken off its end and
// ".mdb" appended ("Baza.MDB" -> "Baza.mdb", "Baza.Mdb" -> "Baza.Mdb.mdb").
QString normalisedDatabaseFileName(const QString& chosen);

// True when the two paths name the same file: their canonical paths match (links and
// "." or ".." resolved); for a file that does not exist yet, its folder's canonical path
// and its name are compared.
bool sameFile(const QString& a, const QString& b);

// Copies the database `source` to `destination` (dao::copyDatabaseFile: through SQLite,
// after rolling back a journal a killed writer left, checked before it replaces a file of
// that name). The new file gets `permissions`. Throws dao::DaoError (3024 source missing,
// 3049 source unreadable, 3043 the copy cannot be written or is not sound); on failure the
// destination is as it was and no temporary file is left.
void copyDatabaseChecked(const QString& source, const QString& destination,
                         QFileDevice::Permissions permissions);
// Owner read and write only: the permissions of every working copy.
inline constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The permissions `path` has now; owner-only when it cannot be read.
QFileDevice::Permissions permissionsOf(const QString& path);

// Renames `from` to `to` durably (dao::replaceFileDurably), replacing `to` atomically when
// it exists. Throws vb::VbError 75 when the rename fails (for example across file systems).
void renameReplacing(const QString& from, const QString& to);

// Deletes a file, ignoring any failure (also when it does not exist).
void removeQuietly(const QString& path);
// Deletes a copy a maintenance step made for itself in an earlier run, with the lock file an
// open of it left beside it unless someone holds that, ignoring any failure.
void removeWorkingCopy(const QString& path);

// The lock files a maintenance step's opens make beside the copies it makes or reads for
// itself (never beside the database, which others share): each that was not there when
// the guard was made goes when the guard goes, once the step's own locks are released,
// unless someone holds it then. Made before the step opens its copies.
class CopyLockFiles {
public:
    explicit CopyLockFiles(const QStringList& copies);
    ~CopyLockFiles();
    CopyLockFiles(const CopyLockFiles&) = delete;
    CopyLockFiles& operator=(const CopyLockFiles&) = delete;
    // Leaves the lock file beside `copy`: the copy became a database others may open.
    void keep(const QString& copy);

private:
    QStringList m_made; // the copies whose lock file was not there
};

} // namespace zz
