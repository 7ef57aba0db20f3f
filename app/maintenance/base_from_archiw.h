// "&Otwórz kopię...": putting a backup copy in the place of the current database file.
#pragma once
#include <QString>

namespace zz {

// Lets the user choose a backup copy (in the database's backup folder, "Kopia " + file
// proposed), refuses the current file itself (compared as the same file), closes the other
// windows, asks before replacing, closes the database and, under the file's exclusive lock:
// builds the replacement beside the file from the copy (which must open with the current
// entry's password and read back whole), keeps the current version as working folder + "/"
// + file, and only then puts the replacement in place with the file's mode. The restored
// file is then tested as a database is at opening (BaseCheck: its structure, an older one
// offered the creator's upgrade, and the login to its own users); passed, its list entry
// takes what the test found, the database is opened again and the restore is reported
// ("Sukces"). Refused, the kept version is put back and opened again, with a message; when
// even that fails the user is told where the kept version is and the program stays without
// a database. A restore that did not replace the file opens the database again as it was.
// Errors before anything is closed are reported with the label "BaseFromArchiw". Needs an
// administrator and a non-replica entry.
void BaseFromArchiw(const QString& path);

} // namespace zz
