// Logging a user in to a database: its users table gets an administrator when it has none,
// then the user is chosen in the login list and gives his password.
#pragma once
#include <QString>

namespace dao { class Database; }

namespace zz {

// Logs a user in to `db`. `userCode` on entry is the user to preselect in the list (empty:
// none); after a successful login it holds the chosen user's code, otherwise it is left as
// it was. When `closeWindows` is true the login is accepted only once every window but the
// main window has closed. Every login goes through the list and the password window; an
// account without a password sets one there first. Errors are reported with
// ErrorShow("BaseLogin") and give false. True means a user is logged in; the caller then
// loads him with BaseSetUser.
bool BaseLogin(dao::Database& db, QString& userCode, bool closeWindows);

// How a login to a database file on a connection of its own ended.
enum class FileLogin {
    LoggedIn,  // a user logged in; his code is in userCode
    Refused,   // the user cancelled, or the login failed (BaseLogin said why)
    NotOpened, // the file did not open: nothing was shown, whoever opens it next says why
};

// BaseLogin on the database file at `path`, opened on a workspace of its own (shared,
// read-write, with `password`) that is closed again before it returns, so that the current
// database and everything bound to it are left as they are while the user logs in.
FileLogin BaseLoginToFile(const QString& path, const QString& password, QString& userCode, bool closeWindows);

} // namespace zz
