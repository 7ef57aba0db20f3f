// Test support for the shared record routines: a fresh database in a temporary folder
// holding the schema's tables that a test names, plus tables of its own. Included by the
// *_test.cpp files only.
#pragma once
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/schema/schema.h"
#include "app/shell/error_show.h"
#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/workspace.h"

namespace zz::testing {

class RoutinesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (!db.isNothing() && db.isOpen())
            db.Close();
        dao::dbEngine().reset();
    }

    QString path() const { return dir.filePath(QStringLiteral("firma.mdb")); }

    // Makes the database with the schema's tables `tables` and `extra`, and keeps it open.
    void makeDatabase(const QStringList& tables, const std::vector<dao::TableDef>& extra = {})
    {
        ASSERT_TRUE(dir.isValid());
        db = dao::dbEngine().defaultWorkspace().CreateDatabase(path());
        for (const QString& name : tables) {
            const dao::TableDef* def = schemaTable(name);
            ASSERT_NE(def, nullptr) << name.toStdString();
            db.createTable(*def);
        }
        for (const dao::TableDef& def : extra)
            db.createTable(def);
    }

    // Closes the database and opens it again, shared, read-only when asked.
    void reopen(bool readOnly)
    {
        db.Close();
        db = dao::dbEngine().defaultWorkspace().OpenDatabase(path(), false, readOnly);
    }

    void exec(const QString& sql, const dao::Parameters& parameters = {})
    {
        db.Execute(sql, dao::dbFailOnError, parameters);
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
    dao::Database db;
    RecordingErrorReporter errors;
    ScopedErrorReporter errorScope{&errors};
};

} // namespace zz::testing
