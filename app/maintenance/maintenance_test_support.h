// Test support for the maintenance routines: a password-protected database registered as
// the current one (BaseList entry, picker, registry key), folders for working and backup
// copies, and the hooks a main window would install. Included by the *_test.cpp files only.
#pragma once
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/database_test_support.h"
#include "app/login/base_list.h"
#include "app/login/base_list_entry.h"
#include "app/login/base_picker_rows.h"
#include "app/maintenance/maintenance_hooks.h"
#include "app/schema/schema.h"
#include "app/database/user_shell_hooks.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/sql_functions.h"
#include "platform/dao/workspace.h"

namespace zz::testing {

inline const QString MaintenancePassword = QStringLiteral("tajne");

// Makes a database of table dbpar with `rows` rows at `path`, protected by `password`.
inline void makeMaintenanceDatabase(const QString& path, int rows, const QString& password)
{
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("admin"));
    dao::Database db = ws.CreateDatabase(path);
    db.createTable(*schemaTable(QStringLiteral("dbpar")));
    for (int i = 0; i < rows; ++i)
        db.Execute(QStringLiteral("INSERT INTO dbpar (Indpar, Wartosc) VALUES (?, ?)"), dao::dbFailOnError,
                   {vb::Variant(QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0'))),
                    vb::Variant(QString(200, QLatin1Char('x')))});
    if (!password.isEmpty())
        db.NewPassword(QString(), password);
    db.Close();
    ws.Close();
}

// Rows of dbpar in the file, opened with `password`; throws dao::DaoError when it does not
// open.
inline long maintenanceRowCount(const QString& path, const QString& password)
{
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("admin"));
    long count = 0;
    try {
        dao::Database db = ws.OpenDatabase(path, false, true, password);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM dbpar"), dao::RecordsetType::Snapshot);
        count = rs.value(QStringLiteral("n")).toLong();
        rs.Close();
        db.Close();
    } catch (...) {
        ws.Close();
        throw;
    }
    ws.Close();
    return count;
}

inline QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A digest of what the database at `path` holds: its definitions, its version number and
// every row of every table in row order. Copies made through SQLite hold the same data as
// their source without being the same bytes. Empty when the file cannot be read.
inline QByteArray contentHash(const QString& path)
{
    sqlite3* db = nullptr;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool read = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    if (read)
        dao::registerJetExtensions(db);
    const auto each = [&](const QByteArray& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            read = false;
            return;
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            row(stmt);
        read = read && rc == SQLITE_DONE;
        sqlite3_finalize(stmt);
    };
    QList<QByteArray> tables;
    if (read)
        each("SELECT name, type, ifnull(sql, '') FROM sqlite_master WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name",
             [&](sqlite3_stmt* stmt) {
                 for (int i = 0; i < 3; ++i)
                     hash.addData(QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))));
                 if (QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))) == "table")
                     tables << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
             });
    if (read)
        each("PRAGMA user_version", [&](sqlite3_stmt* stmt) { hash.addData(QByteArray::number(sqlite3_column_int64(stmt, 0))); });
    for (const QByteArray& table : tables)
        if (read)
            each("SELECT * FROM \"" + table + "\" ORDER BY rowid", [&](sqlite3_stmt* stmt) {
                for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                    hash.addData(QByteArray::number(sqlite3_column_type(stmt, i)));
                    hash.addData(QByteArrayView(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                                sqlite3_column_bytes(stmt, i)));
                }
            });
    sqlite3_close_v2(db);
    return read ? hash.result() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The current database "baza" at <test folder>/baza/baza.mdb with 300 rows, opened, with an
// administrator logged in, and working and backup folders of its own.
class MaintenanceTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        QDir(dir.path()).mkpath(QStringLiteral("baza"));
        QDir(dir.path()).mkpath(QStringLiteral("robocze"));
        QDir(dir.path()).mkpath(QStringLiteral("kopie"));
        path = dir.filePath(QStringLiteral("baza/baza.mdb"));
        working = dir.filePath(QStringLiteral("robocze"));
        backups = dir.filePath(QStringLiteral("kopie"));
        makeMaintenanceDatabase(path, 300, MaintenancePassword);
        settings().FolderRoboczy = working;
        settings().FolderArchiwum = backups;
        setCurrentUser(BuiltInAdmin, QStringLiteral("Administrator"), true, RightsEdit);
        BaseList().append(BaseListEntry{QStringLiteral("baza"), path, MaintenancePassword, false, BuiltInAdmin, false});
        picker.AddEntry(path, QStringLiteral("baza"));
        picker.setValue(path);
        RegSaveString(key(), QStringLiteral("Folder"), path);
        MaintenanceHooks hooks;
        hooks.otherWindowsLoaded = [this] { return windowsLoaded; };
        hooks.databasePicker = [this]() -> BasePicker* { return &picker; };
        hooks.afterReopen = [this] { ++reopened; };
        setMaintenanceHooks(hooks);
        UserShellHooks shell;
        shell.closeAllWindows = [this] {
            ++closeAllCalls;
            return windowsClose;
        };
        setUserShellHooks(shell);
        ASSERT_TRUE(BaseConnect(path, MaintenancePassword, false, false));
    }

    void TearDown() override
    {
        DatabaseTest::TearDown();
        setMaintenanceHooks({});
        setUserShellHooks({});
        resetBaseList();
        RegKeyDeleteTree(baseListKey(), QStringLiteral("baza"));
        RegKeyDeleteTree(baseListKey(), QStringLiteral("nowa"));
    }

    QString key(const QString& name = QStringLiteral("baza")) const { return baseListKey() + QLatin1Char('\\') + name; }

    QString path, working, backups;
    BasePickerRows picker;
    bool windowsLoaded = false;
    bool windowsClose = true;
    int closeAllCalls = 0;
    int reopened = 0;
};

} // namespace zz::testing
