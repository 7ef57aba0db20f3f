// Test fixture of the dictionary suites: a fresh database made by the creator opened as the
// program's current database, the administrator logged in with full rights, the errors that
// ErrorShow reports recorded, and the window registry and factory emptied afterwards.
// Included by the *_test.cpp files only.
#pragma once
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/shell/error_show.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "creator/testdb/test_database.h"
#include "platform/dao/database.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {

class DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = makeTestDatabase();
        ASSERT_TRUE(BaseConnect(path, QString(), false, false));
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, RightsEdit);
    }
    void TearDown() override
    {
        for (QWidget* w : loadedWindows())
            discardWindow(w);
        resetWindowRegistry();
        resetWindowMakers();
        resetBaseConnection();
        resetCurrentUser();
    }

    static dao::Database& db() { return BaseDb(); }
    static void exec(const QString& sql, const dao::Parameters& parameters = {})
    {
        db().Execute(sql, dao::dbFailOnError, parameters);
    }
    // The first column of the first row of `sql`; Empty when there is no row.
    static vb::Variant value(const QString& sql, const dao::Parameters& parameters = {})
    {
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, parameters);
        const vb::Variant v = rs.Eof() ? vb::Variant() : rs.Fields(0).Value();
        rs.Close();
        return v;
    }
    static long count(const QString& table)
    {
        return value(QStringLiteral("SELECT Count(*) FROM ") + table).toLong();
    }
    // The labels and numbers of the errors reported so far.
    QStringList reported() const
    {
        QStringList out;
        for (const ErrorReport& r : errors.reports())
            out << r.label + QLatin1Char('#') + QString::number(r.number);
        return out;
    }

    QString path;
    RecordingErrorReporter errors;
    ScopedErrorReporter errorScope{&errors};
    ScriptedPrompts prompts;
};

} // namespace zz::testing
