// Test support for the shared record routines: a fresh database in the test's folder
// holding the schema's tables that a test names, plus tables of its own. Included by the
// *_test.cpp files only.
#pragma once
#include <vector>

#include "app/database/database_test_support.h"
#include "app/schema/schema.h"
#include "platform/dao/database.h"
#include "platform/dao/workspace.h"

namespace zz::testing {

class RoutinesTest : public DatabaseTest {
protected:
    void TearDown() override
    {
        if (!db.isNothing() && db.isOpen())
            db.Close();
        DatabaseTest::TearDown();
    }

    QString path() const { return dir.filePath(QStringLiteral("firma.mdb")); }

    // Makes the database with the schema's tables `tables` and `extra`, and keeps it open.
    void makeDatabase(const QStringList& tables, const std::vector<dao::TableDef>& extra = {})
    {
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

    dao::Database db;
};

} // namespace zz::testing
