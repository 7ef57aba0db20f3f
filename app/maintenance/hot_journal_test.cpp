// Copies made beside a journal left by another copy of the program that died in the middle
// of a save: the backup copy, save as, compaction and the database layer's copy all give
// the file as it was before that save (the journal rolled back) or refuse clearly; none
// hands over the half-written file as a finished copy. The dying copy is a child process
// running this test binary with ZZ_HALF_SAVE_CHILD set.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <iostream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "app/maintenance/base_defrag.h"
#include "app/maintenance/base_save_as.h"
#include "app/maintenance/base_to_archiw.h"
#include "app/maintenance/maintenance_test_support.h"
#include "app/maintenance/maintenance_files.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/database_copy.h"
#include "platform/dao/sql_functions.h"
#include "testing/child_test_process.h"

using namespace zz;
using namespace zz::testing;

namespace {

// The child's side: rewrites every row of dbpar in one transaction with a page cache so
// small that changed pages reach the file before the commit, says "CHILD WRITTEN" and
// dies at once, leaving the journal behind.
TEST(HalfSaveChild, DieInTheMiddleOfASave)
{
    const QString path = qEnvironmentVariable("ZZ_HALF_SAVE_CHILD");
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as a child process";
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    dao::registerJetExtensions(db); // the collation of the keys
    const int rc = sqlite3_exec(db,
                                "PRAGMA cache_size=2; BEGIN; UPDATE dbpar SET Wartosc = 'pół zapisu' || Wartosc; "
                                "UPDATE dbpar SET Indpar = 'X' || Indpar;",
                                nullptr, nullptr, nullptr);
    std::cout << (rc == SQLITE_OK ? "CHILD WRITTEN" : "CHILD ERROR") << std::endl;
    ::kill(::getpid(), SIGKILL);
}

// Rows of dbpar as the save would have left them, counted with the plain SQLite library
// on a file that has no journal beside it; -1 when the file cannot be read.
qint64 halfSavedRows(const QString& path)
{
    sqlite3* db = nullptr;
    qint64 rows = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM dbpar WHERE Indpar LIKE 'X%' OR Wartosc LIKE 'p%'", -1, &stmt,
                               nullptr)
                == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            rows = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return rows;
}

class HotJournalTest : public MaintenanceTest {
protected:
    // Closes the database here and lets another copy die in the middle of a save.
    void leaveHalfSave()
    {
        BaseDisconnect();
        dao::dbEngine().reset();
        {
            ChildTestProcess child(QStringLiteral("HalfSaveChild.DieInTheMiddleOfASave"),
                                   QStringLiteral("ZZ_HALF_SAVE_CHILD"), path);
            ASSERT_EQ(child.report(), QStringLiteral("WRITTEN"));
        }
        ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral("-journal")));
        // The file alone holds the half-written save: a byte copy of it is no copy of the
        // database.
        const QString byteCopy = QDir(working).filePath(QStringLiteral("bajty.mdb"));
        QFile::remove(byteCopy);
        ASSERT_TRUE(QFile::copy(path, byteCopy));
        ASSERT_NE(halfSavedRows(byteCopy), 0);
        QFile::remove(byteCopy);
    }

    // The copy holds the database as it was before the save, whole.
    void expectWholeCopy(const QString& copy)
    {
        ASSERT_TRUE(QFileInfo::exists(copy)) << copy.toStdString();
        EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("-journal")));
        EXPECT_EQ(halfSavedRows(copy), 0) << copy.toStdString();
        EXPECT_EQ(maintenanceRowCount(copy, MaintenancePassword), 300);
    }
};

TEST_F(HotJournalTest, TheBackupCopyHoldsTheDatabaseBeforeTheDeadSave)
{
    leaveHalfSave();
    prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie kopia bazy: baza."), ui::vbYes);
    prompts.expectMessageStartingWith(QStringLiteral("Kopia bazy: baza została wykonana poprawnie."), ui::vbOK);
    BaseToArchiw(path, MaintenancePassword, true);
    expectWholeCopy(QDir(backups).filePath(QStringLiteral("Kopia baza.mdb")));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
    expectWholeCopy(path);
}

TEST_F(HotJournalTest, SaveAsHoldsTheDatabaseBeforeTheDeadSave)
{
    const QString target = QDir(backups).filePath(QStringLiteral("druga.mdb"));
    leaveHalfSave();
    ASSERT_TRUE(BaseConnect(path, MaintenancePassword, false, false)); // save as starts from an open database
    prompts.expectSaveFile(QStringLiteral("Zapisz bazę: baza jako..."), target);
    BaseSaveAs(path);
    EXPECT_TRUE(errors.reports().empty());
    BaseDisconnect();
    expectWholeCopy(target);
}

TEST_F(HotJournalTest, CompactionHoldsTheDatabaseBeforeTheDeadSave)
{
    leaveHalfSave();
    prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie defragmentacja bazy: baza."), ui::vbYes);
    prompts.expectMessage(QStringLiteral("Defragmentacja bazy: baza została wykonana pomyślnie."), ui::vbOK);
    BaseDefrag(path, MaintenancePassword, true);
    EXPECT_TRUE(errors.reports().empty());
    expectWholeCopy(path);
}

TEST_F(HotJournalTest, TheLayersCopyRollsBackAndAMalformedSourceIsRefused)
{
    leaveHalfSave();
    const QString target = QDir(backups).filePath(QStringLiteral("kopia.mdb"));
    dao::copyDatabaseFile(path, target, OwnerOnly);
    expectWholeCopy(target);
    EXPECT_EQ(QFileInfo(target).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), OwnerOnly);

    // A source that does not pass the check gives no copy, and the old copy stays.
    const QByteArray before = fileHash(target);
    QByteArray data = readFile(path);
    const qsizetype page = data.size() / 4096 / 2 * 4096; // the header of a page in the middle
    for (qsizetype i = page; i < page + 64; ++i)
        data[i] = char(0xA5);
    writeFile(path, data);
    EXPECT_THROW(dao::copyDatabaseFile(path, target, OwnerOnly), dao::DaoError);
    EXPECT_EQ(fileHash(target), before);
    EXPECT_TRUE(QDir(backups).entryList({QStringLiteral(".kopia.mdb*")}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
