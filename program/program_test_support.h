// Test support for the main window and working-context tests: a private registry, a fresh
// database made by the creator and opened as the current database, the registers and
// periods a test names, and every process-wide state of the shell reset around each test.
// Included by the *_test.cpp files only.
#pragma once
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/database/database_parameters.h"
#include "app/database/database_test_support.h"
#include "app/database/user_shell_hooks.h"
#include "app/login/base_list_entry.h"
#include "app/login/base_list_hooks.h"
#include "app/shell/program_info.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "stock/working_context.h"

namespace zz::testing {

class ShellTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        usePrivateRegistry();
        setProgramTitle(QStringLiteral("Zedezaz"));
        RegPakietKeyCreate();
        RegPakietKeyOpen();
        resetWorkingContext();
        resetBaseList();
        setUserShellHooks({});
        setBaseListHooks({});
    }
    void TearDown() override
    {
        resetWindowMakers();
        setContextPickers(nullptr, nullptr);
        setRegisterWizard({});
        DatabaseTest::TearDown();
        setUserShellHooks({});
        setBaseListHooks({});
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
};

} // namespace zz::testing
