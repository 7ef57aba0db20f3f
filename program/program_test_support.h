// Test support for the main window and working-context tests: a private registry, a fresh
// database made by the creator and opened as the current database, the registers and
// periods a test names, and every process-wide state of the shell reset around each test.
// Included by the *_test.cpp files only.
#pragma once
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/login/base_list_entry.h"
#include "app/database/current_user.h"
#include "app/database/database_parameters.h"
#include "app/database/user_shell_hooks.h"
#include "app/login/base_list_hooks.h"
#include "app/shell/error_show.h"
#include "app/shell/program_info.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "stock/working_context.h"
#include "creator/testdb/test_database.h"
#include "platform/registry/registry_store.h"

namespace zz::testing {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        registry::RegistryStore::setInstanceFile(dir.filePath(QStringLiteral("registry.ini")));
        resetSettings();
        setProgramTitle(QStringLiteral("Zedezaz"));
        RegPakietKeyCreate();
        RegPakietKeyOpen();
        resetWorkingContext();
        resetWindowRegistry();
        resetBaseConnection();
        resetBaseList();
        resetCurrentUser();
        setUserShellHooks({});
        setBaseListHooks({});
    }
    void TearDown() override
    {
        for (QWidget* w : loadedWindows())
            discardWindow(w);
        resetWindowRegistry();
        resetWindowMakers();
        setContextPickers(nullptr, nullptr);
        setRegisterWizard({});
        resetBaseConnection();
        setUserShellHooks({});
        setBaseListHooks({});
        registry::RegistryStore::setInstanceFile(QString());
    }

    // A new database with the warehouse tables, opened as the current database.
    QString openDatabase(const QString& fileName = QStringLiteral("test.mdb"))
    {
        const QString path = makeTestDatabase({QStringLiteral("MG")}, fileName);
        EXPECT_TRUE(BaseConnect(path, QString(), false, false));
        return path;
    }
    void exec(const QString& sql, const dao::Parameters& parameters = {})
    {
        BaseDb().Execute(sql, dao::dbFailOnError, parameters);
    }
    void addRegister(int id, const QString& name, const QString& kinds, const QString& marker,
                     const QString& numbering = QStringLiteral("Numer"))
    {
        exec(QStringLiteral("INSERT INTO swrmg (Indrmg, Nazwa, Dokumenty, Oznaczenie, Metoda, NumAuto, NumSzablon) "
                            "VALUES (?, ?, ?, ?, 'FIFO', True, ?)"),
             {id, name, kinds, marker, numbering.isEmpty() ? vb::Variant::null() : vb::Variant(numbering)});
    }
    void addPeriod(int month, int year)
    {
        exec(QStringLiteral("INSERT INTO dboko (Miesiac, Rok, Nazwa) VALUES (?, ?, ?)"),
             {month, year, QStringLiteral("%1.%2").arg(month).arg(year)});
    }
    // The built-in administrator "AD" as a user of the open database.
    void addAdministrator()
    {
        exec(QStringLiteral("INSERT INTO dboso (Indoso, Imie, Nazwisko, Aktywny, Admin) "
                            "VALUES ('AD', 'Administrator', 'Systemu', True, True)"));
    }
    // The labels of the errors reported so far.
    QStringList reportedLabels() const
    {
        QStringList labels;
        for (const ErrorReport& r : errors.reports())
            labels << r.label;
        return labels;
    }

    QTemporaryDir dir;
    RecordingErrorReporter errors;
    ScopedErrorReporter errorScope{&errors};
};

} // namespace zz::testing
