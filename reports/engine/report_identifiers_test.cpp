// Report identifiers in the database: a first read adds an empty row, a save cuts to 20
// characters, and a user who may only read writes nothing.
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "reports/engine/report_identifiers.h"

namespace zz::testing {
namespace {

// Fixture on a fresh test database; each test opens it first, so dbpar can be counted directly
// alongside the calls under test.
class ReportIdentifiersTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openDatabase();
    }
    // Counts the dbpar rows whose Indpar equals `key`, so a test can tell whether a read or a save
    // left a row behind; the recordset is closed before the count is returned.
    int rows(const QString& key)
    {
        dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT count(*) FROM dbpar WHERE Indpar = ?"),
                                                   dao::RecordsetType::Snapshot, 0, {vb::Variant(key)});
        const int n = rs.Fields(0).Value().toLong();
        rs.Close();
        return n;
    }
};

TEST_F(ReportIdentifiersTest, ReadAddsARowAndSaveStoresAtMostTwentyCharacters)
{
    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
    // The first read of a key that has never been stored returns an empty identifier, and the next
    // line shows it leaves exactly one row.
    EXPECT_EQ(RapIdentRead(QStringLiteral("rapDOKMG1")), QString());
    EXPECT_EQ(rows(QStringLiteral("rapDOKMG1")), 1);
    // The 26-letter alphabet is saved, and the read below returns only its first 20 letters.
    EXPECT_TRUE(RapIdentSave(QStringLiteral("rapDOKMG1"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    EXPECT_EQ(RapIdentRead(QStringLiteral("rapDOKMG1")), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    // Saving an empty string succeeds and clears what was stored, so the read below is empty
    // again.
    EXPECT_TRUE(RapIdentSave(QStringLiteral("rapDOKMG1"), QString()));
    EXPECT_EQ(RapIdentRead(QStringLiteral("rapDOKMG1")), QString());
}

TEST_F(ReportIdentifiersTest, AReadOnlyUserWritesNothing)
{
    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
    ASSERT_TRUE(RapIdentSave(QStringLiteral("rapMGSTA1"), QStringLiteral("M-1")));
    // The second user is set with `false` and rights "P"; under that user the save below is
    // refused and the value saved as admin stays.
    setCurrentUser(QStringLiteral("PR"), QStringLiteral("Podgląd"), false, QStringLiteral("P"));
    EXPECT_FALSE(RapIdentSave(QStringLiteral("rapMGSTA1"), QStringLiteral("M-2")));
    EXPECT_EQ(RapIdentRead(QStringLiteral("rapMGSTA1")), QStringLiteral("M-1"));
    // Under that user, reading a key never stored returns empty and, unlike the admin's first read
    // above, adds no row.
    EXPECT_EQ(RapIdentRead(QStringLiteral("rapMGSTA3")), QString());
    EXPECT_EQ(rows(QStringLiteral("rapMGSTA3")), 0);
}

} // namespace
} // namespace zz::testing
