// The user's list of registered databases as the list window edits it: every subkey of
// "Bazy danych" is one entry, shown, ticked, saved and removed under its own key; and the
// program structures a database file holds, read on a private connection.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace zz {

struct RegisteredBase {
    QString key;     // the entry's subkey name under "Bazy danych"
    QString path;    // "Folder"
    bool active = false; // "Aktywna" is "1"
};

// Every entry in the registry's order (text order of the keys).
QList<RegisteredBase> registeredBases();
// Writes "Aktywna" of entry `key`: "1" or "0".
void setBaseActive(const QString& key, bool active);
// Removes entry `key` with the keys below it; an empty key removes nothing. The database
// file is not touched. True when the entry is gone.
bool removeRegisteredBase(const QString& key);

struct DatabasePrograms {
    QStringList lines;   // Nazwa + " w. " + VerMajor + "." + VerMinor per dbprg row
    bool replicaTab = false; // the last row is "Projekty" and the path has no "Replika"
};

// The program structures of the database file at `path`, read on a private connection
// that is closed again. A file protected by a password is tested with BaseCheck (which asks
// the password); the password is not kept, and the current database's password, user and
// rights do not change. A file that cannot be opened or read gives no lines.
DatabasePrograms databasePrograms(const QString& path);

} // namespace zz
