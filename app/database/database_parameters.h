// The database parameter store: settings that belong to one database rather than to one
// computer, kept as key/value texts in table dbpar, and the test whether a database
// serves a program of the suite.
#pragma once
#include <QString>

namespace dao { class Database; }

namespace zz {

// Width of dbpar's columns: longer keys and values are cut to these before use.
inline constexpr int ParKeyWidth = 50;
inline constexpr int ParValueWidth = 255;

// The value of parameter `key` (its first 50 characters) in `db`. A key without a row is
// stored with `defaultValue` (cut to 255 characters) and the stored value is returned; when
// another copy of the program stored it first, its value wins. On a read-only database a
// missing key gives `defaultValue` and nothing is written. Errors (a Null value, a lost
// connection) are reported with ErrorShow("BaseParRead") and give the empty text.
QString BaseParRead(dao::Database& db, const QString& key, const QString& defaultValue);

// The value of parameter `key` (its first 50 characters) in `db`, or `defaultValue` when no
// row holds it; writes nothing, so it serves where a user may only look. Raises the
// database's error (94 for a Null value).
QString lookupBasePar(dao::Database& db, const QString& key, const QString& defaultValue);

// Stores `value` (its first 255 characters) under `key` (its first 50 characters), adding
// the row when missing. True when stored; errors are reported with ErrorShow("BaseParSave")
// and give False with nothing stored.
bool BaseParSave(dao::Database& db, const QString& key, const QString& value);
// The same, raising the database's error instead of reporting it: for a change of several
// keys made in one transaction, whose failure is reported once it has been rolled back.
void storeBasePar(dao::Database& db, const QString& key, const QString& value);

// True when table dbprg of `db` has the program `code` ("MG", "FA", "SP", "ZM"); False when
// it has not or cannot be asked. Reports nothing.
bool BasePrgExists(dao::Database& db, const QString& code);

} // namespace zz
