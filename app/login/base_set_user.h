// Loading the logged-in user of a database as the current user, and setting the main
// window's commands to his rights.
#pragma once
#include <QString>

namespace dao { class Database; }

namespace zz {

// Makes user `code` of `db` the current user: his name and administrator flag from dboso,
// his level for this program from dbupr ("E+W" without a row), then his name in the status
// bar and the command states in the main window (through the installed hooks), and the
// register picker refilled when a current database is open.
//
// A code that has no user, and a level that is Null or not one of the four, give no user
// rights (not an administrator, level "P") and show the login list once; a user chosen
// there is loaded instead. A failure before the user's row is read is reported with
// ErrorShow("BaseSetUser") and leaves no user rights; later failing steps are skipped.
void BaseSetUser(dao::Database& db, const QString& code);

} // namespace zz
