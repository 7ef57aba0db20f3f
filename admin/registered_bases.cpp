/*
 * Reads and edits the registry list of databases under baseListKey through RegKeysEnum,
 * RegReadString, RegSaveString and RegKeyDeleteTree. It also reads dbprg from a database file on a
 * workspace of its own. Each entry's registry reads are guarded, so an unreadable entry is still
 * listed with empty values.
 */
#include "admin/registered_bases.h"

#include "admin/base_schedule.h"
#include "app/database/recordset_closer.h"
#include "app/login/base_check.h"
#include "app/login/base_list.h"
#include "app/shell/guarded_step.h"
#include "app/shell/registry_routines.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/recordset.h"
#include "platform/dao/workspace.h"

namespace zz {

QList<RegisteredBase> registeredBases()
{
    QList<RegisteredBase> bases;
    QStringList keys;
    if (!RegKeysEnum(baseListKey(), keys))
        return bases;
    // RegKeysEnum leaves one extra element at the end, dropped before the loop.
    keys.removeLast(); // the spare element
    for (const QString& key : keys) {
        RegisteredBase base;
        base.key = key;
        // A failed read leaves path empty and active false, and the entry is still appended.
        runIgnoringErrors([&] {
            base.path = RegReadString(baseEntryKey(key), QStringLiteral("Folder"), QString());
            base.active = RegReadString(baseEntryKey(key), QStringLiteral("Aktywna"), QString()) == QLatin1String("1");
        });
        bases.append(base);
    }
    return bases;
}

void setBaseActive(const QString& key, bool active)
{
    if (!key.isEmpty())
        RegSaveString(baseEntryKey(key), QStringLiteral("Aktywna"), active ? QStringLiteral("1") : QStringLiteral("0"));
}

bool removeRegisteredBase(const QString& key)
{
    // An empty key returns false without touching the registry.
    return !key.isEmpty() && RegKeyDeleteTree(baseListKey(), key);
}

DatabasePrograms databasePrograms(const QString& path)
{
    DatabasePrograms result;
    if (path.isEmpty())
        return result;
    runIgnoringErrors([&] {
        dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
        try {
            dao::Database db;
            try {
                db = ws.OpenDatabase(path, false, false, QString());
            } catch (const dao::DaoError& e) {
                // Only error 3031 gets a second try through BaseCheck. Any other error propagates,
                // runIgnoringErrors swallows it, and the result stays empty.
                if (e.number() != 3031)
                    throw;
                QString password, lastUser;
                bool readOnly = false;
                // When BaseCheck fails, the workspace is closed and the lambda returns with no
                // lines.
                if (!BaseCheck(path, password, readOnly, lastUser, false, false, false)) {
                    ws.Close();
                    return;
                }
                db = ws.OpenDatabase(path, false, false, password);
            }
            dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dbprg"), dao::RecordsetType::Snapshot);
            {
                RecordsetCloser closer(rs);
                for (; !rs.Eof(); rs.MoveNext()) {
                    const QString name = rs.value(QStringLiteral("Nazwa")).toString();
                    result.lines << name + QStringLiteral(" w. ") + rs.value(QStringLiteral("VerMajor")).toString()
                                        + QLatin1Char('.') + rs.value(QStringLiteral("VerMinor")).toString();
                    // Overwritten on every row, so only the last row decides; e.g. rows "Projekty"
                    // then "Faktury" give false.
                    result.replicaTab = name == QLatin1String("Projekty") && !path.contains(QLatin1String("Replika"));
                }
            }
            db.Close();
        } catch (...) {
            // The workspace is closed on any failure, then the error is rethrown to
            // runIgnoringErrors.
            ws.Close();
            throw;
        }
        ws.Close();
    });
    return result;
}

} // namespace zz
