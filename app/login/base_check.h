// The test a database file passes before it is offered: it opens (its password asked when
// it has one), holds the suite's tables, carries a structure version of this program that
// is not older than the program needs (an older one may be updated by the creator), and a
// user logs in to it.
#pragma once
#include <QString>

namespace zz {

// Tests the database file at `path` on a private connection that is closed again before
// returning. True when the database is usable.
//
// Out: `password` the password the file opened with (empty when it has none, and empty
// whenever the answer is false); `readOnly` true on success when the database's parameter
// "BaseReadOnly" is "1"; `lastUser` the code of the user who logged in (left untouched
// when the answer is false).
// In: `closeWindows` is handed to the login; `missingStructureMessage` reports a database
// without this program's structure row; `structureRequired` makes such a database fail and
// has an older structure offered the update (false: both pass; a database without the row
// then passes without any login).
//
// `knownPassword` is tried before the user is asked: the password the program already holds
// for a file it put in place itself (a restored copy, which opened with it); empty for a file
// the user brings.
//
// Neither the current connection's password nor the session's user is changed: the caller
// decides what to do with what the check found. Messages go to the user; unexpected errors
// are reported with ErrorShow("BaseCheck"). A file that does not open as damaged (3049,
// 3343) is offered once to the repair hook (BaseListHooks::repairDamaged) and tried again
// when it was repaired.
bool BaseCheck(const QString& path, QString& password, bool& readOnly, QString& lastUser,
               bool closeWindows, bool missingStructureMessage, bool structureRequired,
               const QString& knownPassword = QString());

} // namespace zz
