// The current database of the program: BaseConnect and BaseDisconnect.
#include "app/database/base_connection.h"

#include "app/shell/error_show.h"
#include "platform/dao/db_engine.h"

namespace zz {

namespace {

struct Connection {
    dao::Workspace ws;
    dao::Database db;
    dao::Recordset rs;
    bool connected = false;
    bool readOnly = false;
    QString password;
};

Connection& currentConnection()
{
    static Connection connection;
    return connection;
}

} // namespace

dao::Workspace& BaseWs() { return currentConnection().ws; }
dao::Database& BaseDb() { return currentConnection().db; }
dao::Recordset& BaseRs() { return currentConnection().rs; }
bool BaseConnected() { return currentConnection().connected; }
void setBaseConnected(bool connected) { currentConnection().connected = connected; }
bool BaseIsReadOnly() { return currentConnection().readOnly; }
QString BasePassword() { return currentConnection().password; }
void setBasePassword(const QString& password) { currentConnection().password = password; }

bool BaseConnect(QString path, QString password, bool readOnly, bool exclusive)
{
    Connection& c = currentConnection();
    dao::DBEngine& engine = dao::dbEngine();
    try {
        BaseDisconnect();
        // Whatever BaseDisconnect reported, the previous database must not stay open
        // beside the new one, and the previous workspace ends here.
        if (!c.db.isNothing() && c.db.isOpen())
            c.db.Close();
        if (!c.ws.isNothing() && c.ws.isOpen())
            c.ws.Close();
        c.ws = engine.CreateWorkspace(QString(), QStringLiteral("admin"), QString(), 2);
        c.db = c.ws.OpenDatabase(path, exclusive, readOnly, password);
        c.connected = true;
        c.password = password;
        c.readOnly = readOnly;
        return true;
    } catch (...) {
        ErrorShow(QStringLiteral("BaseConnect"));
        c.connected = false;
        return false;
    }
}

void BaseDisconnect()
{
    Connection& c = currentConnection();
    if (!c.connected)
        return;
    try {
        if (!c.db.isNothing() && c.db.isOpen()) {
            // Closing the database closes its recordsets too; a scratch recordset that is
            // already closed is no reason to keep the database open.
            if (c.db.RecordsetsCount() > 0 && !c.rs.isNothing() && c.rs.isOpen())
                c.rs.Close();
            c.db.Close();
        }
        const std::vector<dao::Workspace> workspaces = dao::dbEngine().Workspaces();
        for (dao::Workspace ws : workspaces)
            ws.Close();
        c.connected = false;
    } catch (...) {
        ErrorShow(QStringLiteral("BaseDisconnect"));
    }
}

void resetBaseConnection()
{
    Connection& c = currentConnection();
    dao::dbEngine().reset();
    c = Connection{};
}

} // namespace zz
