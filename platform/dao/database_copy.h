// Copies of database files made through SQLite, never byte for byte: the source is opened
// as a database (which first rolls back a journal a killed writer left beside it), its
// pages are copied with the online backup API into a new file beside the destination,
// and the copy must pass the check and hold as many rows in every table as the source
// before it takes the destination's name. A half-written save therefore never ends up in
// a copy, and a copy that is not sound is refused, not reported as done. The check reads
// every page of the copy and its tree structure (quick_check); where the source was in
// doubt (a killed writer's journal lay beside it) it is the full integrity check, which
// also matches every index with its table and costs many times the copy.
#pragma once
#include <QFileDevice>
#include <QString>

namespace dao {

class Connection;

// How a copy is checked: its pages and tree structure, or everything, each index against
// its table too.
enum class CopyCheck { Quick, Full };

// True when the database at `copyPath` passes the check and, when `reference` is given,
// holds as many rows in every one of its tables as `reference`.
bool soundCopy(const QString& copyPath, Connection* reference, CopyCheck check);

// True when a journal lies beside the database `path`: a writer died in the middle of a
// save, which opening the file rolls back; what is copied from it then gets the full check.
bool journalBeside(const QString& path);

// Creates the empty file `path` (which must not exist; a link there is not followed) with
// `permissions`. False when it cannot be made.
bool createFileWith(const QString& path, QFileDevice::Permissions permissions);

// Copies the database `source` into `destination` (replacing it durably once the copy is
// complete and sound). The new file gets `permissions`. The caller holds the exclusive
// lock of `source` (and of `destination` when that is a database someone may open).
// Throws DaoError: 3024 source missing, 3049 source cannot be opened or read (also when a
// journal beside it cannot be rolled back), 3043 the copy cannot be written, is not sound
// or cannot take the destination's name; the destination is then as it was and no
// working file is left.
void copyDatabaseFile(const QString& source, const QString& destination, QFileDevice::Permissions permissions);

} // namespace dao
