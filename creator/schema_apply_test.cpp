// The schema as the creator writes it into a file and as the database layer reads it back;
// the version rows an upgrade writes.
#include "creator/schema_apply.h"

#include <gtest/gtest.h>

#include "app/schema/schema.h"
#include "creator/testdb/structure_check.h"
#include "creator/testdb/test_database.h"
#include "platform/dao/db_engine.h"

namespace {

// The file is made for all four programs and checked against the schema. A second applySchema and
// writeVersionRows on it must then return no lines.
TEST(SchemaApply, FileReadsBackAsDefinedAndASecondPassChangesNothing)
{
    const QStringList all = {"MG", "FA", "SP", "ZM"};
    const QString path = zz::testing::makeTestDatabase(all);
    zz::testing::expectSchemaStructure(path, all);

    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), "Admin");
    dao::Database db = ws.OpenDatabase(path, true);
    // Empty lists mean that no table, field, index, relation or version row was found missing or
    // older.
    EXPECT_EQ(creator::applySchema(db, all), QStringList());
    EXPECT_EQ(creator::writeVersionRows(db, all), QStringList());
    ws.Close();
}

TEST(SchemaApply, VersionRowsAreAddedOrRaisedNeverLowered)
{
    struct Case {
        const char* label;
        // The pair holds Variants, so a case can insert Null numbers.
        std::optional<std::pair<vb::Variant, vb::Variant>> stored; // none: no row
        std::pair<int, int> expected;
        bool written;
    };
    const vb::Variant null = vb::Variant::null();
    // In these cases the schema's version for MG is 2.5. Only the "newer" row is expected to keep
    // numbers above it.
    const std::vector<Case> cases = {
        {"missing row", std::nullopt, {2, 5}, true},
        {"older minor", std::pair{vb::Variant(2), vb::Variant(4)}, {2, 5}, true},
        {"older major", std::pair{vb::Variant(1), vb::Variant(9)}, {2, 5}, true},
        {"empty numbers", std::pair{null, null}, {2, 5}, true},
        {"current", std::pair{vb::Variant(2), vb::Variant(5)}, {2, 5}, false},
        {"newer", std::pair{vb::Variant(3), vb::Variant(0)}, {3, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = zz::testing::makeTestDatabase();
        dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), "Admin");
        dao::Database db = ws.OpenDatabase(path, true);
        // The rows makeTestDatabase wrote are removed, so each case starts from only the row it
        // inserts, or from none.
        db.Execute("DELETE FROM dbprg");
        if (c.stored)
            db.Execute("INSERT INTO dbprg (Indprg, Nazwa, VerMajor, VerMinor) VALUES ('MG', 'Zedezaz', ?, ?)",
                       dao::dbFailOnError, {c.stored->first, c.stored->second});

        // Exactly one line is expected when the row was added or raised, and none when it was
        // kept.
        EXPECT_EQ(creator::writeVersionRows(db, {"MG"}).size(), c.written ? 1 : 0);

        dao::Recordset rs = db.OpenRecordset("SELECT * FROM dbprg", dao::RecordsetType::Snapshot);
        // A raised version is updated in place, so the table still holds one row.
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.value("VerMajor").toLong(), c.expected.first);
        EXPECT_EQ(rs.value("VerMinor").toLong(), c.expected.second);
        ws.Close();
    }
}

} // namespace
