// Copies of database files made through SQLite, never byte for byte: the source is opened
// as a database (which first rolls back a journal a killed writer left beside it), its
// pages are copied with the online backup API into a new file beside the destination,
// and the copy must pass the integrity check and hold as many rows in every table as the
// source before it takes the destination's name. A half-written save therefore never
// ends up in a copy, and a copy that is not sound is refused, not reported as done.
#pragma once
#include <QFileDevice>
#include <QString>

namespace dao {

class Connection;

// True when the database at `copyPath` passes the integrity check and, when `reference`
// is given, holds as many rows in every one of its tables as `reference`.
bool soundCopy(const QString& copyPath, Connection* reference);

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
