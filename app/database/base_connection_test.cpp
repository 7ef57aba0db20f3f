// BaseConnect and BaseDisconnect: one current database at a time, also when an open fails.
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/shell/error_show.h"
#include "platform/dao/dao_test_support.h"

using namespace zz;
using dao::testing::errorOf;

namespace {

// Each test gets two sample files: a.mdb without a password and b.mdb protected by "sekret".
class BaseConnectionTest : public dao::testing::DaoTest {
protected:
    void SetUp() override
    {
        createSample(QStringLiteral("a.mdb"));
        createSample(QStringLiteral("b.mdb"), QStringLiteral("sekret"));
    }
    void TearDown() override
    {
        // The connection objects are process-wide, so they are forgotten here to keep one test's
        // open database out of the next.
        resetBaseConnection();
        DaoTest::TearDown();
    }
    // True when nobody holds the file open (an exclusive open succeeds).
    bool released(const QString& file)
    {
        dao::Workspace ws = dao::dbEngine().CreateWorkspace({}, QStringLiteral("t"));
        // An exclusive open fails while any other open of the file exists, so error number 0 means
        // nobody holds it; the probe closes at once so it holds nothing itself.
        const long number = errorOf([&] { ws.OpenDatabase(file, true).Close(); });
        ws.Close();
        return number == 0;
    }
    RecordingErrorReporter errors;
    // Declared after errors, so it is destroyed first, while the recorder it points to still
    // exists.
    ScopedErrorReporter scope{&errors};
};

TEST_F(BaseConnectionTest, ConnectOpensTheDatabaseAsAdmin)
{
    ASSERT_TRUE(BaseConnect(path(QStringLiteral("b.mdb")), QStringLiteral("sekret"), false, false));
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(BasePassword(), QStringLiteral("sekret"));
    EXPECT_FALSE(BaseIsReadOnly());
    EXPECT_EQ(BaseWs().UserName(), QStringLiteral("admin"));
    EXPECT_EQ(BaseDb().Name(), path(QStringLiteral("b.mdb")));
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(BaseConnectionTest, AFailedOpenLeavesNoDatabaseOpen)
{
    struct Case { const char* file; const char* password; long number; };
    // A missing file, a protected file with no password, and one with a wrong password; each must
    // give exactly one report and never echo the typed password.
    const Case cases[] = {{"brak.mdb", "", dao::err::FileNotFound}, {"b.mdb", "", dao::err::WrongPassword},
                          {"b.mdb", "zle", dao::err::WrongPassword}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Reconnecting each round makes every case start with a previous database open; clearing
        // afterwards keeps only the failed open's report.
        ASSERT_TRUE(BaseConnect(path(QStringLiteral("a.mdb")), QString(), false, false));
        errors.clear();
        EXPECT_FALSE(BaseConnect(path(QString::fromLatin1(c.file)), QString::fromLatin1(c.password), false, false));
        EXPECT_FALSE(BaseConnected());
        ASSERT_EQ(errors.reports().size(), 1u);
        EXPECT_EQ(errors.reports()[0].label, QStringLiteral("BaseConnect"));
        EXPECT_EQ(errors.reports()[0].number, c.number);
        EXPECT_FALSE(errors.reports()[0].description.contains(QStringLiteral("zle")));
        EXPECT_TRUE(released(path(QStringLiteral("a.mdb"))));
    }
}

TEST_F(BaseConnectionTest, AStaleScratchRecordsetNeverKeepsTheOldDatabaseOpen)
{
    ASSERT_TRUE(BaseConnect(path(QStringLiteral("a.mdb")), QString(), false, false));
    // kept stays open, so RecordsetsCount is above zero while BaseRs is already closed;
    // BaseDisconnect must then skip BaseRs and still close the database.
    dao::Recordset kept = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM swkon"));
    BaseRs() = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM swgko"));
    BaseRs().Close(); // closed already while another recordset is still open
    ASSERT_TRUE(BaseConnect(path(QStringLiteral("b.mdb")), QStringLiteral("sekret"), false, false));
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_TRUE(released(path(QStringLiteral("a.mdb"))));
    // ObjectInvalid shows kept was closed together with its database.
    EXPECT_EQ(errorOf([&] { kept.MoveNext(); }), dao::err::ObjectInvalid);
}

TEST_F(BaseConnectionTest, DisconnectIsHarmlessWhenRepeated)
{
    // Nothing is connected yet, so this returns at once and reports nothing.
    BaseDisconnect();
    ASSERT_TRUE(BaseConnect(path(QStringLiteral("a.mdb")), QString(), true, false));
    EXPECT_TRUE(BaseIsReadOnly());
    EXPECT_EQ(errorOf([&] { BaseDb().Execute(QStringLiteral("DELETE FROM swkon")); }), dao::err::ReadOnly);
    BaseDisconnect();
    BaseDisconnect();
    EXPECT_FALSE(BaseConnected());
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_TRUE(released(path(QStringLiteral("a.mdb"))));
    // The admin workspace made by BaseConnect is closed as well.
    EXPECT_TRUE(dao::dbEngine().Workspaces().empty());
}

TEST_F(BaseConnectionTest, ExclusiveConnectFailsWhileAnotherOpenExists)
{
    // other holds a.mdb open through its own workspace, so the exclusive open is refused with
    // FileInUse.
    dao::Database other = dao::dbEngine().CreateWorkspace({}, QStringLiteral("x")).OpenDatabase(path(QStringLiteral("a.mdb")));
    EXPECT_FALSE(BaseConnect(path(QStringLiteral("a.mdb")), QString(), false, true));
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].number, dao::err::FileInUse);
}

} // namespace
