// A list control filled from a real database file through the row-source adapter.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/database/dao_row_source.h"
#include "platform/dao/dao_error.h"
#include "controls/zan_combo.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/workspace.h"

namespace zz {
namespace {

// Each test gets a fresh database file in its own temporary folder, a table of three rows, and a
// combo bound to it through a DaoRowSource. refreshed counts the Refreshed signals the combo
// emits.
class DaoRowSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dao::Workspace ws = dao::dbEngine().defaultWorkspace();
        db = ws.CreateDatabase(dir.filePath(QStringLiteral("firma.mdb")));
        // Table swmie has a Date column and a 30-character text column that accepts empty strings.
        dao::TableDef months{QStringLiteral("swmie"),
                             {{.name = QStringLiteral("Data"), .type = dao::DataType::Date},
                              {.name = QStringLiteral("Nazwa"), .type = dao::DataType::Text, .size = 30, .allowZeroLength = true}},
                             {}};
        db.createTable(months);
        // The values are passed as parameters, so a Null name is stored as Null. dbFailOnError
        // makes a failed insert raise instead of passing silently.
        const auto add = [this](const vb::Variant& day, const vb::Variant& name) {
            db.Execute(QStringLiteral("INSERT INTO swmie (Data, Nazwa) VALUES (?, ?)"), dao::dbFailOnError,
                       {day, name});
        };
        add(vb::Date::fromQDate(QDate(2024, 1, 1)), QStringLiteral("styczeń"));
        add(vb::Date::fromQDate(QDate(2024, 2, 1)), vb::Variant::null());
        add(vb::Date::fromQDate(QDate(2024, 3, 1)), QStringLiteral("marzec"));
        // The row source is set after the rows exist, so the first Refresh in a test sees all
        // three.
        combo.setDatabase(std::make_shared<DaoRowSource>(db));
        // Counting Refreshed lets a test tell a refresh that filled the list from one that was
        // refused.
        QObject::connect(&combo, &zan::ZanListBase::Refreshed, &combo, [this] { ++refreshed; });
    }
    void TearDown() override
    {
        // The database is closed before the engine is reset; both run before the member
        // QTemporaryDir removes the folder.
        db.Close();
        dao::dbEngine().reset();
    }

    QTemporaryDir dir;
    dao::Database db;
    zan::ZanCombo combo;
    int refreshed = 0;
};

TEST_F(DaoRowSourceTest, FillsWithTypedKeysAndKeepsTheChoiceAcrossAReload)
{
    // `Nazwa <> ';'` is not true for a Null name, so `OR Nazwa IS NULL` is needed to list all
    // three rows.
    combo.setSQL(QStringLiteral("SELECT Data, Nazwa FROM swmie WHERE Nazwa <> ';' OR Nazwa IS NULL ORDER BY Data"));
    combo.Refresh();
    ASSERT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(refreshed, 1);
    // Keys come from the first column and keep its Date type rather than becoming text.
    EXPECT_TRUE(combo.keys().at(0).isDate());
    combo.setValue(vb::Date::fromQDate(QDate(2024, 3, 1)));
    EXPECT_EQ(combo.Text(), QStringLiteral("marzec"));
    combo.setValue(vb::Date::fromQDate(QDate(2024, 2, 1)));
    EXPECT_EQ(combo.Text(), QString()); // a Null name lists as an empty text

    // With January deleted, the chosen February row moves from index 1 to 0. ListIndex 0 shows the
    // choice was kept by key, not by position, and the reload does not mark it changed.
    db.Execute(QStringLiteral("DELETE FROM swmie WHERE Nazwa = 'styczeń'"));
    combo.Refresh();
    EXPECT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_FALSE(combo.DataChanged());
}

TEST_F(DaoRowSourceTest, RefusesAnythingButOneReadingStatement)
{
    // One statement that smuggles in a second, and one on a missing table: each leaves the list
    // empty and emits no Refreshed.
    const char* refused[] = {
        "SELECT Data, Nazwa FROM swmie; DELETE FROM swmie",
        "SELECT Data, Nazwa FROM brak",
    };
    for (const char* sql : refused) {
        combo.setSQL(QString::fromUtf8(sql));
        combo.Refresh();
        EXPECT_EQ(combo.ListCount(), 0) << sql;
    }
    EXPECT_EQ(refreshed, 0);

    // Given straight to the row source, a statement that would write is refused before it
    // runs, whatever its first word.
    DaoRowSource source(db);
    const char* writing[] = {
        "DELETE FROM swmie",
        "UPDATE swmie SET Nazwa = 'x'",
        "PRAGMA foreign_keys = OFF",
        "WITH x AS (SELECT 1) DELETE FROM swmie",
    };
    for (const char* sql : writing)
        EXPECT_THROW(source.open(QString::fromUtf8(sql)), dao::DaoError) << sql;
    // Three rows still there proves none of the refused statements ran.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM swmie"));
    EXPECT_EQ(rs.Fields(0).Value().toLong(), 3);
    rs.Close();
}

} // namespace
} // namespace zz
