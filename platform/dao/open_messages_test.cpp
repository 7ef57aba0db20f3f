// What opening says when it cannot do what was asked: a folder that allows no lock file
// (3051, not "in use"), a file nobody may write (opened, but not Updatable), a read-only
// open of a file a dead save left a journal beside (3051 saying it must be opened once with
// write access, not that it is damaged), and a wait for a lock that names the database
// instead of "Table '?'". The other copies of the program are child processes running this
// test binary with ZZ_OPEN_CHILD set; where the tests run as root the child gives up root
// first, so that file permissions hold for it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <iostream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/dao/dao_test_support.h"
#include "platform/dao/sql_functions.h"
#include "testing/child_test_process.h"

using namespace dao;
using namespace dao::testing;

namespace {

constexpr uid_t Nobody = 65534;

// The child's side. "halfsave PATH": rewrites rows without committing, with a cache so
// small that the file is changed before the commit, then dies ("CHILD WRITTEN").
// "open PATH": as an ordinary user, opens the file shared for writing and tries a change
// ("CHILD UPDATABLE <0|1> DELETE <error number or 0>", or "CHILD ERROR <number>").
TEST(OpenChild, Run)
{
    const QStringList args = qEnvironmentVariable("ZZ_OPEN_CHILD").split(QLatin1Char(' '));
    if (args.size() < 2)
        GTEST_SKIP() << "runs only as a child process";
    if (args[0] == QLatin1String("halfsave")) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(args[1]).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        registerJetExtensions(db);
        const int rc = sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                    "WHERE i < 3000) INSERT INTO swjed (Indjed, Nazwa) SELECT 'J' || i, 'x' FROM n;", nullptr,
                                    nullptr, nullptr);
        std::cout << (rc == SQLITE_OK ? "CHILD WRITTEN" : "CHILD ERROR") << std::endl;
        ::kill(::getpid(), SIGKILL);
    }
    if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
        std::cout << "CHILD ERROR setuid" << std::endl;
        return;
    }
    try {
        Database db = dbEngine().defaultWorkspace().OpenDatabase(args[1]);
        long deleteError = 0;
        try {
            db.Execute(QStringLiteral("DELETE FROM swjed"));
        } catch (const vb::VbError& e) {
            deleteError = e.number();
        }
        std::cout << "CHILD UPDATABLE " << db.Updatable() << " DELETE " << deleteError << std::endl;
    } catch (const vb::VbError& e) {
        std::cout << "CHILD ERROR " << e.number() << std::endl;
    }
}

QString childReport(const QString& action, const QString& path)
{
    zz::testing::ChildTestProcess child(QStringLiteral("OpenChild.Run"), QStringLiteral("ZZ_OPEN_CHILD"),
                                        action + QLatin1Char(' ') + path);
    return child.report();
}

class OpenMessagesTest : public DaoTest {};

TEST_F(OpenMessagesTest, AFolderWithoutRoomForTheLockFileOrAFileNobodyMayWrite)
{
    // A folder an ordinary user can enter, outside the test's private (owner-only) folders.
    QTemporaryDir shared(QStringLiteral("/tmp/zz-open-XXXXXX"));
    ASSERT_TRUE(shared.isValid());
    const QString database = shared.filePath(QStringLiteral("firma.mdb"));
    ASSERT_TRUE(QFile::copy(createSample(), database));

    // The folder lets nobody make the lock file: 3051, not "in use by another user".
    QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                        | QFileDevice::WriteOther);
    QFile::setPermissions(shared.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadOther | QFileDevice::ExeOther);
    EXPECT_EQ(childReport(QStringLiteral("open"), database), QStringLiteral("ERROR 3051"));

    // The file may be read but not written: it opens, says it is not Updatable and refuses
    // a change as read-only.
    QFile::setPermissions(shared.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    EXPECT_EQ(childReport(QStringLiteral("open"), database),
              QStringLiteral("UPDATABLE 0 DELETE %1").arg(err::ReadOnly));
}

TEST_F(OpenMessagesTest, AReadOnlyOpenBesideADeadSaveAsksForOneWritableOpen)
{
    createSample();
    const auto units = [](Database db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT count(*) AS n FROM swjed"), RecordsetType::Snapshot);
        return rs.value(QStringLiteral("n")).toLong();
    };
    const long before = units(openSample());
    dbEngine().reset();
    ASSERT_EQ(childReport(QStringLiteral("halfsave"), path()), QStringLiteral("WRITTEN"));
    ASSERT_TRUE(QFile::exists(path() + QStringLiteral("-journal")));
    try {
        openSample(false, true);
        ADD_FAILURE() << "a read-only open cannot undo the dead save";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.number(), err::CannotOpenLocked);
        EXPECT_TRUE(e.description().contains(QLatin1String("opened once with write access")))
            << e.description().toStdString();
    }
    openSample().Close(); // undoes the dead save
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-journal")));
    EXPECT_EQ(units(openSample(false, true)), before);
}

TEST_F(OpenMessagesTest, AWaitForTheWholeDatabaseNamesIt)
{
    createSample();
    Database first = openSample();
    Workspace other = dbEngine().CreateWorkspace({}, QStringLiteral("admin"));
    Database second = other.OpenDatabase(path());
    Workspace ws = dbEngine().defaultWorkspace();
    ws.BeginTrans();
    first.Execute(QStringLiteral("UPDATE swkon SET Uwagi = 'a'"));
    try {
        other.BeginTrans();
        ADD_FAILURE() << "the second transaction waits for the first";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.number(), err::TableLocked);
        EXPECT_EQ(e.description(), QStringLiteral("Table 'baza' is exclusively locked by another user."));
    }
    ws.Rollback();
}

} // namespace
