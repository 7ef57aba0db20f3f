// Test support for the administration windows: a database made by the creator, registered
// and opened as the program's current database with an administrator logged in, its list
// entry and picker row, and the hooks the main window would install. Included by the
// *_test.cpp files only.
#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "admin/admin_hooks.h"
#include "admin/base_schedule.h"
#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/user_shell_hooks.h"
#include "app/login/base_list.h"
#include "app/login/base_list_entry.h"
#include "app/login/base_picker_rows.h"
#include "app/maintenance/maintenance_hooks.h"
#include "app/shell/error_show.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "creator/testdb/test_database.h"
#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/recordset.h"
#include "platform/dao/workspace.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {

// The current database "test" (a fresh file of the suite), opened for writing, registered
// by RegBaseKeySave, with an administrator logged in.
class AdminTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        path = makeTestDatabase();
        name = QStringLiteral("test");
        RegBaseKeySave(name, path);
        setCurrentUser(BuiltInAdmin, QStringLiteral("Administrator"), true, RightsEdit);
        BaseList().append(BaseListEntry{name, path, QString(), false, BuiltInAdmin, false});
        picker.AddEntry(path, name);
        picker.setValue(path);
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
        ASSERT_TRUE(BaseConnect(path, QString(), false, false));
    }

    void TearDown() override
    {
        resetBaseConnection();
        dao::dbEngine().reset();
        setMaintenanceHooks({});
        setUserShellHooks({});
        setAdminShellHooks({});
        resetBaseList();
        resetCurrentUser();
        resetSettings();
        RegKeyDeleteTree(baseListKey(), name);
    }

    // One value of the first row of `sql`, read on a connection of its own.
    vb::Variant readValue(const QString& sql, const QString& password = QString()) const
    {
        dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("admin"));
        dao::Database db = ws.OpenDatabase(path, false, true, password);
        dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot);
        const vb::Variant value = rs.Eof() ? vb::Variant::null() : rs.Fields(0).Value();
        rs.Close();
        db.Close();
        ws.Close();
        return value;
    }

    QString entryKey() const { return baseEntryKey(name); }

    QTemporaryDir root;
    QString path, name;
    BasePickerRows picker;
    RecordingErrorReporter errors;
    ScopedErrorReporter errorScope{&errors};
    ScriptedPrompts prompts;
    bool windowsLoaded = false;
    bool windowsClose = true;
    int closeAllCalls = 0;
    int reopened = 0;
};

} // namespace zz::testing
