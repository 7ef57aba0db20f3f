// The program's one current database and the routines that open and close it. The
// connection objects are process-wide: every window reads and writes through BaseDb and
// brackets multi-table changes with BaseWs's transactions. Tests reset them with
// resetBaseConnection().
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/workspace.h"

namespace zz {

// The workspace of the current database (user "admin"), made anew by every BaseConnect.
dao::Workspace& BaseWs();
// The current database; only to be used while BaseConnected() is true.
dao::Database& BaseDb();
// A scratch recordset that a routine may open here and must close before it returns.
dao::Recordset& BaseRs();

// True while a database is open.
bool BaseConnected();
void setBaseConnected(bool connected);
// The current database was opened read-only.
bool BaseIsReadOnly();
// The password the current database was opened with (the database check also keeps the
// password typed for a database it tests here).
QString BasePassword();
void setBasePassword(const QString& password);

// Opens `path` as the current database after closing the previous one (also when the new
// open then fails). Returns true when it is open; any error is reported through ErrorShow
// with the label "BaseConnect" and leaves no database open. An empty password stands for
// an unprotected file.
bool BaseConnect(QString path, QString password, bool readOnly, bool exclusive);
// Closes the current database and the engine's workspaces; nothing happens when no
// database is open. Errors are reported through ErrorShow with the label "BaseDisconnect".
void BaseDisconnect();

// Closes whatever is open and forgets every connection object (tests).
void resetBaseConnection();

} // namespace zz
