// The one fixture of the tests that need a database: a folder of the test's own, a
// recorder of the errors reported, the script of message boxes, databases made by the
// creator, a private registry on request, and the process-wide state of the database layer
// (current database, current user, loaded windows, settings) reset around each test. The
// fixtures of the modules above derive from it and add only what is their own. Included by
// *_test.cpp and *_test_support.h files only.
#pragma once
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/shell/error_show.h"
#include "app/shell/program_settings.h"
#include "app/shell/window_registry.h"
#include "creator/testdb/test_database.h"
#include "platform/dao/db_engine.h"
#include "platform/registry/registry_store.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {

class DatabaseTest : public ::testing::Test {
protected:
    // Starts from no loaded window, no current database, no user and the default settings.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        resetWindowRegistry();
        resetSettings();
        resetBaseConnection();
        resetCurrentUser();
    }
    // Destroys the windows a test left loaded, closes every database, forgets the user and
    // the settings, and gives the registry back to the process. A derived fixture resets
    // its own state first and calls this last.
    void TearDown() override
    {
        for (QWidget* w : loadedWindows())
            discardWindow(w);
        resetWindowRegistry();
        resetBaseConnection(); // also closes every workspace of the engine
        resetCurrentUser();
        resetSettings();
        if (m_privateRegistry)
            registry::RegistryStore::setInstanceFile(QString());
    }

    // Points the registry at a file in this test's folder until the test ends. Not for tests
    // whose child processes (the creator) must see what the program wrote.
    void usePrivateRegistry()
    {
        registry::RegistryStore::setInstanceFile(dir.filePath(QStringLiteral("registry.ini")));
        m_privateRegistry = true;
    }

    // A new database with the warehouse tables (and those of the sibling `programs`, "FA",
    // "ZM"), made by the creator and opened as the current database (BaseDb); its path.
    QString openDatabase(const QString& fileName = QStringLiteral("test.mdb"),
                         const QStringList& programs = {QStringLiteral("MG")})
    {
        const QString path = makeTestDatabase(programs, fileName);
        EXPECT_TRUE(BaseConnect(path, QString(), false, false));
        return path;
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
    ScriptedPrompts prompts;

private:
    bool m_privateRegistry = false;
};

} // namespace zz::testing
