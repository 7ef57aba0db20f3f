// Several copies of the program on one file: shared, exclusive and read-only opening, the
// password gate, and recordsets that never block another copy's commit. The other copies
// are child processes running this test binary with ZZ_DAO_CHILD set.
#include <QCoreApplication>
#include <QFile>
#include <iostream>
#include <string>
#include <gtest/gtest.h>

#include "platform/dao/dao_test_support.h"
#include "platform/dao/lock_file.h"
#include "testing/child_test_process.h"

using namespace dao;
using namespace dao::testing;

namespace {

// The child's side: "hold shared|exclusive PATH" opens and keeps the file open until its
// standard input ends; "commit PATH" changes a row and ends. Each reports one line
// "CHILD OPEN", "CHILD OK" or "CHILD ERROR <number>".
TEST(DaoChild, Run)
{
    // The child's action, mode and path come from ZZ_DAO_CHILD split at spaces; without three
    // words this is the ordinary run of the test binary, which skips.
    const QStringList args = qEnvironmentVariable("ZZ_DAO_CHILD").split(QLatin1Char(' '));
    if (args.size() < 3)
        GTEST_SKIP() << "runs only as a child process";
    try {
        // Only the mode "exclusive" opens exclusively; any other mode opens shared.
        Database db = dbEngine().defaultWorkspace().OpenDatabase(args[2], args[1] == QLatin1String("exclusive"));
        if (args[0] == QLatin1String("commit")) {
            // The parent's dynaset test expects this text on the row it moves to after the child
            // reports.
            db.Execute(QStringLiteral("UPDATE swkon SET Nazwa = 'Z procesu' WHERE Indkon = 2"));
            std::cout << "CHILD OK" << std::endl;
            return;
        }
        // The database stays open while getline blocks, since `db` lives until the try block ends.
        std::cout << "CHILD OPEN" << std::endl;
        std::string line;
        std::getline(std::cin, line);
    } catch (const vb::VbError& e) {
        std::cout << "CHILD ERROR " << e.number() << std::endl;
    }
}

// A child that holds the file ("hold") or commits a row ("commit"), opened shared or
// exclusive; it reports "OPEN", "OK" or "ERROR <number>".
class Child : public zz::testing::ChildTestProcess {
public:
    // Action, mode and path are joined with single spaces, in the order Run splits them.
    Child(const QString& action, const QString& mode, const QString& path)
        : ChildTestProcess(QStringLiteral("DaoChild.Run"), QStringLiteral("ZZ_DAO_CHILD"),
                           action + QLatin1Char(' ') + mode + QLatin1Char(' ') + path)
    {
    }
};

class LockingTest : public DaoTest {
protected:
    // Each test starts from a freshly created sample database.
    void SetUp() override { createSample(); }
};

TEST_F(LockingTest, SharedOpensExcludeAnExclusiveOne)
{
    Child first(QStringLiteral("hold"), QStringLiteral("shared"), path());
    Child second(QStringLiteral("hold"), QStringLiteral("shared"), path());
    ASSERT_EQ(first.report(), QStringLiteral("OPEN"));
    ASSERT_EQ(second.report(), QStringLiteral("OPEN"));
    // Two shared holders coexist, but their shared locks refuse an exclusive one with 3045.
    Child third(QStringLiteral("hold"), QStringLiteral("exclusive"), path());
    EXPECT_EQ(third.report(), QStringLiteral("ERROR 3045"));
    // An exclusive open from this process and a compaction are refused the same way while the
    // children hold the file.
    EXPECT_EQ(errorOf([&] { openSample(true); }), err::FileInUse);
    EXPECT_EQ(errorOf([&] { dbEngine().CompactDatabase(path(), this->path(QStringLiteral("kopia.mdb"))); }), err::FileInUse);
}

TEST_F(LockingTest, AnExclusiveOpenExcludesEveryOther)
{
    {
        // The holder ends with this block, releasing its exclusive lock.
        Child holder(QStringLiteral("hold"), QStringLiteral("exclusive"), path());
        ASSERT_EQ(holder.report(), QStringLiteral("OPEN"));
        EXPECT_EQ(errorOf([&] { openSample(); }), err::FileInUse);
        // Even a read-only shared open is refused while the exclusive lock is held.
        EXPECT_EQ(errorOf([&] { openSample(false, true); }), err::FileInUse);
    }
    EXPECT_EQ(errorOf([&] { openSample().Close(); }), 0); // free again once the holder ends
}

TEST_F(LockingTest, TheNextExclusiveOpenRemovesWorkingCopiesAKilledStepLeft)
{
    // What a compaction or repair killed half-way leaves beside the file, and a stranger.
    const QStringList leftovers{QStringLiteral(".firma.mdb.zz-0123"), QStringLiteral(".firma.mdb.zz-0123-journal"),
                                QStringLiteral(".firma.mdb.zz-4567.lck")};
    // A name beside another database: the exclusive open must leave it, as it matches a different
    // file name.
    const QString stranger = path(QStringLiteral(".inna.mdb.zz-0123"));
    for (const QString& name : leftovers + QStringList{QStringLiteral(".inna.mdb.zz-0123")}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    openSample().Close(); // a shared open leaves them: someone may still be writing
    for (const QString& name : leftovers)
        EXPECT_TRUE(QFile::exists(path(name))) << name.toStdString();
    // The exclusive open removes the leftovers once it holds the lock.
    openSample(true).Close();
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(path(name))) << name.toStdString();
    EXPECT_TRUE(QFile::exists(stranger));
}

TEST_F(LockingTest, AFailedOpenOfAFileThatIsNoDatabaseTakesAwayTheLockFileItMade)
{
    // A file of text, which no open accepts as a database.
    const QString junk = path(QStringLiteral("smieci.mdb"));
    {
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 200; ++i)
            file.write("To nie jest baza danych.\n");
    }
    const QString lock = LockFile::pathFor(junk);
    struct Case {
        const char* label;
        bool exclusive, readOnly;
    } cases[] = {{"shared", false, false}, {"exclusive", true, false}, {"read-only", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(errorOf([&] { dbEngine().defaultWorkspace().OpenDatabase(junk, c.exclusive, c.readOnly); }),
                  err::UnrecognizedFormat);
        // Each open made the lock file and found no database, so no lock file remains after it
        // fails.
        EXPECT_FALSE(QFile::exists(lock));
    }
    // A lock file that was there before, or that another open holds, is not ours to take.
    {
        // This shared lock makes the failed open's exclusive try fail, so the lock file stays.
        const auto other = LockFile::acquire(junk, LockFile::Mode::Shared, false, QStringLiteral("test"));
        EXPECT_EQ(errorOf([&] { dbEngine().defaultWorkspace().OpenDatabase(junk); }), err::UnrecognizedFormat);
        EXPECT_TRUE(QFile::exists(lock));
    }
    // The lock file now exists before the open, so the open did not make it and leaves it.
    EXPECT_EQ(errorOf([&] { dbEngine().defaultWorkspace().OpenDatabase(junk); }), err::UnrecognizedFormat);
    EXPECT_TRUE(QFile::exists(lock));
    // The sample still opens and keeps its own lock file.
    openSample().Close();
    // A successful open leaves its lock file beside the database.
    EXPECT_TRUE(QFile::exists(LockFile::pathFor(path())));
}

TEST_F(LockingTest, OpenRecordsetsDoNotBlockAnotherCopysCommit)
{
    Database db = openSample();
    Recordset snapshot = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon"), RecordsetType::Snapshot);
    Recordset dynaset = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon ORDER BY Indkon"));
    Recordset forward = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon"), RecordsetType::ForwardOnly);
    EXPECT_EQ(dynaset.value(QStringLiteral("Symbol")), vb::Variant(QStringLiteral("ABC")));
    // The child commits while all three recordsets are open; "OK" shows none of them blocks the
    // write.
    Child writer(QStringLiteral("commit"), QStringLiteral("shared"), path());
    EXPECT_EQ(writer.report(), QStringLiteral("OK"));
    dynaset.MoveNext();
    // The dynaset is expected to show the committed name on the row it moves to next.
    EXPECT_EQ(dynaset.value(QStringLiteral("Nazwa")), vb::Variant(QStringLiteral("Z procesu")));
}

TEST_F(LockingTest, ReadOnlyOpenRefusesWrites)
{
    // Reading still works, but Execute, AddNew, Edit and NewPassword must all fail with ReadOnly.
    Database db = openSample(false, true);
    EXPECT_FALSE(db.Updatable());
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("DELETE FROM swkon")); }), err::ReadOnly);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon"));
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(errorOf([&] { rs.AddNew(); }), err::ReadOnly);
    EXPECT_EQ(errorOf([&] { rs.Edit(); }), err::ReadOnly);
    EXPECT_EQ(errorOf([&] { db.NewPassword({}, QStringLiteral("x")); }), err::ReadOnly);
}

TEST_F(LockingTest, MissingFileAndNonDatabase)
{
    // A missing file is FileNotFound; 4096 bytes of 'x' are UnrecognizedFormat.
    EXPECT_EQ(errorOf([&] { dbEngine().defaultWorkspace().OpenDatabase(path(QStringLiteral("brak.mdb"))); }), err::FileNotFound);
    QFile junk(path(QStringLiteral("junk.mdb")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_EQ(errorOf([&] { dbEngine().defaultWorkspace().OpenDatabase(junk.fileName()); }), err::UnrecognizedFormat);
}

TEST_F(LockingTest, PasswordGatesOpeningAndChangesOnlyUnderTheExclusiveLock)
{
    const QString secret = QStringLiteral("Tajne-Hasło1");
    const QString file = createSample(QStringLiteral("chroniona.mdb"), secret);
    Workspace ws = dbEngine().defaultWorkspace();
    // An empty password and one differing only in case are both refused.
    for (const QString& wrong : {QString(), QStringLiteral("tajne-hasło1")}) {
        try {
            ws.OpenDatabase(file, false, false, wrong);
            FAIL() << "opened with a wrong password";
        } catch (const DaoError& e) {
            EXPECT_EQ(e.number(), err::WrongPassword);
            // The error text must not echo the right password.
            EXPECT_FALSE(e.description().contains(secret));
        }
    }
    Database shared = ws.OpenDatabase(file, false, false, secret);
    // A password may change only under the exclusive lock.
    EXPECT_EQ(errorOf([&] { shared.NewPassword(secret, QStringLiteral("nowe")); }), err::SharedPasswordChange);
    shared.Close();

    Database exclusive = ws.OpenDatabase(file, true, false, secret);
    // A wrong old password is refused even under the exclusive lock.
    EXPECT_EQ(errorOf([&] { exclusive.NewPassword(QStringLiteral("zle"), QStringLiteral("nowe")); }), err::WrongPassword);
    exclusive.NewPassword(secret, QStringLiteral("nowe"));
    exclusive.Close();
    EXPECT_EQ(errorOf([&] { ws.OpenDatabase(file, false, false, secret); }), err::WrongPassword);
    Database again = ws.OpenDatabase(file, true, false, QStringLiteral("nowe"));
    // An empty new password removes the password, so the next open without one succeeds.
    again.NewPassword(QStringLiteral("nowe"), QString());
    again.Close();
    EXPECT_EQ(errorOf([&] { ws.OpenDatabase(file).Close(); }), 0);

    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The password must not appear in the file as plain UTF-8 bytes.
    EXPECT_FALSE(raw.readAll().contains(secret.toUtf8()));
}

TEST_F(LockingTest, AWriteLockHeldPastTheTimeoutIs3261)
{
    Database first = openSample();
    // A second workspace keeps this database's writes out of the default workspace's transaction.
    Database second = dbEngine().CreateWorkspace({}, QStringLiteral("admin")).OpenDatabase(path());
    Workspace ws = dbEngine().defaultWorkspace();
    ws.BeginTrans();
    first.Execute(QStringLiteral("UPDATE swkon SET Uwagi = 'a'"));
    // The first update holds its write lock inside the open transaction, so the second is refused
    // with TableLocked.
    EXPECT_EQ(errorOf([&] { second.Execute(QStringLiteral("UPDATE swkon SET Uwagi = 'b'")); }), err::TableLocked);
    ws.Rollback();
    // After the rollback the second update goes through and changes both rows.
    EXPECT_EQ(second.Execute(QStringLiteral("UPDATE swkon SET Uwagi = 'b'")), 2);
}

} // namespace
