// Every maintenance step refuses, with its own message and without touching the file,
// while another copy of the program has the database open. The other copy is a child
// process running this test binary with ZZ_MAINTENANCE_CHILD set.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <iostream>
#include <string>
#include <gtest/gtest.h>

#include "app/maintenance/base_defrag.h"
#include "app/maintenance/base_from_archiw.h"
#include "app/maintenance/base_rename.h"
#include "app/maintenance/base_repair.h"
#include "app/maintenance/base_save_as.h"
#include "app/maintenance/base_to_archiw.h"
#include "app/maintenance/maintenance_test_support.h"
#include "testing/child_test_process.h"
#include "platform/dao/dao_error.h"

using namespace zz;
using namespace zz::testing;

namespace {

// The child's side: opens the file named by ZZ_MAINTENANCE_CHILD shared, reports
// "CHILD OPEN" (or "CHILD ERROR <number>") and keeps it open until its input ends.
TEST(MaintenanceChild, HoldOpen)
{
    // In an ordinary test run the variable is unset and the test skips itself. Only a process
    // started by OtherCopy does the work.
    const QString path = qEnvironmentVariable("ZZ_MAINTENANCE_CHILD");
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as a child process";
    try {
        dao::Database db = dao::dbEngine().defaultWorkspace().OpenDatabase(path, false, false, MaintenancePassword);
        // std::endl flushes, so the parent reads the line while the child is still blocked below
        // with the file open.
        std::cout << "CHILD OPEN" << std::endl;
        std::string line;
        // Blocks until the parent ends the child's input. The database stays open the whole time.
        std::getline(std::cin, line);
        db.Close();
    } catch (const vb::VbError& e) {
        // The error number is reported in place of "CHILD OPEN".
        std::cout << "CHILD ERROR " << e.number() << std::endl;
    }
}

// Another copy of the program holding the database open until it is let go.
class OtherCopy : public zz::testing::ChildTestProcess {
public:
    // Runs this binary's MaintenanceChild.HoldOpen with ZZ_MAINTENANCE_CHILD set to `path`.
    explicit OtherCopy(const QString& path)
        : ChildTestProcess(QStringLiteral("MaintenanceChild.HoldOpen"), QStringLiteral("ZZ_MAINTENANCE_CHILD"), path)
    {
    }
};

class MaintenanceLockTest : public MaintenanceTest {};

TEST_F(MaintenanceLockTest, EveryStepRefusesWhileAnotherCopyHasTheFileOpen)
{
    const QString copy = QDir(backups).filePath(QStringLiteral("Kopia baza.mdb"));
    const QString saveTarget = QDir(backups).filePath(QStringLiteral("druga.mdb"));
    // A sound copy holding 10 rows that the restore case can pick. The final row count shows no
    // step wrote over it.
    makeMaintenanceDatabase(copy, 10, MaintenancePassword);
    struct Case {
        const char* what;
        std::function<void()> script;
        std::function<void()> run;
        // The number expected through ErrorShow; 0 means no report at all.
        long reportedError; // through ErrorShow; 0: none
    };
    const Case cases[] = {
        {"compaction",
         [&] {
             // The user agrees, so the step goes on to copying the file, which then fails while
             // the other copy holds it.
             prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie defragmentacja bazy: baza."), ui::vbYes);
             prompts.expectMessageStartingWith(
                 QStringLiteral("Defragmentacja bazy: baza nie powiodła się. Błąd kopiowania pliku."), ui::vbOK);
         },
         [&] {
             // Run on a closed database and reconnected afterwards, as the command does, so
             // BaseConnected can be checked after the case.
             BaseDisconnect();
             BaseDefrag(path, MaintenancePassword, true);
             ASSERT_TRUE(BaseConnect(path, MaintenancePassword, false, false));
         },
         0},
        {"backup copy",
         [&] {
             prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie kopia bazy: baza."), ui::vbYes);
             prompts.expectMessageStartingWith(QStringLiteral("Kopiowanie bazy: baza nie powiodło się."), ui::vbOK);
         },
         [&] {
             BaseDisconnect();
             BaseToArchiw(path, MaintenancePassword, true);
             ASSERT_TRUE(BaseConnect(path, MaintenancePassword, false, false));
         },
         0},
        {"save as",
         [&] {
             prompts.expectSaveFile(QStringLiteral("Zapisz bazę: baza jako..."), saveTarget);
             // Save as refuses with an exclamation message before it writes any file.
             prompts.expectMessage(QStringLiteral("Aby wykonać kopię bazy wymagane jest zamknięcie innych aplikacji "
                                                  "korzystających z bazy."),
                                   ui::vbOK, ui::vbExclamation);
         },
         [&] { BaseSaveAs(path); }, 0},
        {"repair",
         [&] { prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie próba naprawy bazy danych"), ui::vbYes); },
         [&] { BaseReapir(path); }, dao::err::FileInUse},
        {"rename",
         [&] {
             // The rename fails at its copying step and keeps the old name.
             prompts.expectMessageStartingWith(QStringLiteral("Błąd kopiowania pliku: ") + path + QStringLiteral(". Sprawź"),
                                               ui::vbOK);
         },
         [&] { EXPECT_FALSE(BaseRename(path, QStringLiteral("baza"), QStringLiteral("nowa"))); }, 0},
        {"restore",
         [&] {
             prompts.expectOpenFile(QStringLiteral("Odtwórz z kopi: baza"), copy);
             prompts.expectMessageStartingWith(QStringLiteral("Aktualna wersja bazy: "), ui::vbYes);
             // The user confirms replacing the current version, and copying over the open database
             // then fails.
             prompts.expectMessage(QStringLiteral("Błąd kopiowania pliku bazy: ") + path, ui::vbOK, ui::vbOKOnly);
         },
         [&] { BaseFromArchiw(path); }, 0},
    };

    OtherCopy other(path);
    // Waits until the child really holds the database, so that no step runs before the other open
    // exists.
    ASSERT_EQ(other.report(), QStringLiteral("OPEN"));
    // The hash taken before any step proves at the end that the database's bytes are unchanged.
    const QByteArray before = fileHash(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count below covers only this case's reports.
        errors.clear();
        c.script();
        c.run();
        verifyPromptScript();
        if (c.reportedError) {
            ASSERT_EQ(errors.reports().size(), 1u);
            EXPECT_EQ(errors.reports()[0].number, c.reportedError);
        } else {
            EXPECT_TRUE(errors.reports().empty());
        }
        EXPECT_TRUE(BaseConnected());
        // After each refusal the same database is open again under its own name.
        EXPECT_EQ(BaseDb().Name(), path);
    }
    BaseDisconnect();
    EXPECT_EQ(fileHash(path), before);
    // The refused save as left no file at its target.
    EXPECT_FALSE(QFileInfo::exists(saveTarget));
    // The refused backup left no temporary copy beside the backups.
    EXPECT_FALSE(QFileInfo::exists(QDir(backups).filePath(QStringLiteral("Temp Kopia baza.mdb"))));
    EXPECT_EQ(maintenanceRowCount(copy, MaintenancePassword), 10);
    // The refused rename did not record a new path in the registry value "Folder".
    EXPECT_EQ(RegReadString(key(), QStringLiteral("Folder"), QString()), path);
    // No file was made under the rename's new name.
    EXPECT_FALSE(QFileInfo::exists(renameTarget(path, QStringLiteral("nowa"))));
}

} // namespace
