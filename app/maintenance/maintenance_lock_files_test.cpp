// The lock files the maintenance steps leave: beside the database, which others share, its
// lock file stays; beside the copies a step makes or reads for itself (the compaction's
// working copies, the backup copy a restore reads, the file "Zapisz jako..." writes, the
// new name of a rename that did not happen) no lock file the step made is left, while one
// that was there before, or that someone holds, is not the step's to take.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include "app/maintenance/base_defrag.h"
#include "app/maintenance/base_from_archiw.h"
#include "app/maintenance/base_rename.h"
#include "app/maintenance/base_repair.h"
#include "app/maintenance/base_save_as.h"
#include "app/maintenance/base_to_archiw.h"
#include "app/maintenance/maintenance_test_support.h"
#include "platform/dao/lock_file.h"

using namespace zz;
using namespace zz::testing;

namespace {

class MaintenanceLockFilesTest : public MaintenanceTest {
protected:
    // Every lock file under the test's folder, by its path inside it.
    QStringList lockFiles() const
    {
        QStringList found;
        QDirIterator it(dir.path(), {QStringLiteral("*.lck")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(dir.path()).relativeFilePath(it.next());
        found.sort();
        return found;
    }
};

TEST_F(MaintenanceLockFilesTest, NoStepLeavesALockFileItMadeBesideItsCopies)
{
    const QString copy = QDir(backups).filePath(QStringLiteral("Kopia baza.mdb"));
    const QString saved = QDir(backups).filePath(QStringLiteral("druga.mdb"));
    const QString renamed = dir.filePath(QStringLiteral("baza/nowa.mdb"));
    struct Case {
        const char* what;
        std::function<void()> script;
        std::function<void()> run;
        QStringList locks; // what is left
    };
    const auto closedRun = [&](const std::function<void()>& step) {
        return [&, step] {
            BaseDisconnect();
            step();
            ASSERT_TRUE(BaseConnect(path, MaintenancePassword, false, false));
        };
    };
    const QStringList live{QStringLiteral("baza/baza.mdb.lck")};
    // From the second save on, the file saved over keeps the lock file its own open made.
    const QStringList andSaved = live + QStringList{QStringLiteral("kopie/druga.mdb.lck")};
    const Case cases[] = {
        {"compaction",
         [&] {
             prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie defragmentacja bazy: baza."), ui::vbYes)
                 .expectMessage(QStringLiteral("Defragmentacja bazy: baza została wykonana pomyślnie."), ui::vbOK);
         },
         closedRun([&] { BaseDefrag(path, MaintenancePassword, true); }), live},
        {"backup copy",
         [&] {
             prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie kopia bazy: baza."), ui::vbYes)
                 .expectMessageStartingWith(QStringLiteral("Kopia bazy: baza została wykonana poprawnie."), ui::vbOK);
         },
         closedRun([&] { BaseToArchiw(path, MaintenancePassword, true); }), live},
        {"save as",
         [&] { prompts.expectSaveFile(QStringLiteral("Zapisz bazę: baza jako..."), saved); },
         [&] { BaseSaveAs(path); }, live},
        // The file saved over is a database someone opened since: its lock file stays.
        {"save as over a database with its lock file",
         [&] {
             dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("admin"));
             ws.OpenDatabase(saved, false, false, MaintenancePassword).Close();
             ws.Close();
             prompts.expectSaveFile(QStringLiteral("Zapisz bazę: baza jako..."), saved)
                 .expectMessageStartingWith(QStringLiteral("Plik o nazwie "), ui::vbYes);
         },
         [&] { BaseSaveAs(path); }, andSaved},
        // The copy the restore reads does not open with the database's password: refused,
        // after the copy was opened.
        {"restore of a copy it refuses",
         [&] {
             QFile::remove(copy); // the backup's
             makeMaintenanceDatabase(copy, 10, QStringLiteral("inne"));
             dao::LockFile::removeUnheld(copy); // made by the making
             prompts.expectOpenFile(QStringLiteral("Odtwórz z kopi: baza"), copy)
                 .expectMessageStartingWith(QStringLiteral("Aktualna wersja bazy: "), ui::vbYes)
                 .expectMessageStartingWith(QStringLiteral("Błąd kopiowania pliku z archiwum: "), ui::vbOK);
         },
         [&] { BaseFromArchiw(path); }, andSaved},
        {"repair",
         [&] {
             prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie próba naprawy bazy danych"), ui::vbYes)
                 .expectMessageStartingWith(QStringLiteral("Operacja naprawy bazy: baza.mdb"), ui::vbOK);
         },
         [&] { BaseReapir(path); }, andSaved},
        // The copy kept before renaming cannot take its name (a folder holds it): the
        // database keeps its name.
        {"rename that fails",
         [&] {
             ASSERT_TRUE(QDir(working).mkpath(QStringLiteral("baza przed zmianą nazwy.mdb/zajęte")));
             prompts.expectMessageStartingWith(QStringLiteral("Błąd kopiowania pliku: ") + path, ui::vbOK);
         },
         [&] {
             EXPECT_FALSE(BaseRename(path, QStringLiteral("baza"), QStringLiteral("nowa")));
             ASSERT_TRUE(QDir(QDir(working).filePath(QStringLiteral("baza przed zmianą nazwy.mdb"))).removeRecursively());
         },
         andSaved},
        // The new name is the database's now; the old one's lock file was not the step's.
        {"rename", [] {}, [&] { EXPECT_TRUE(BaseRename(path, QStringLiteral("baza"), QStringLiteral("nowa"))); },
         QStringList{QStringLiteral("baza/baza.mdb.lck"), QStringLiteral("baza/nowa.mdb.lck"),
                     QStringLiteral("kopie/druga.mdb.lck")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.script();
        c.run();
        verifyPromptScript();
        EXPECT_TRUE(errors.reports().empty());
        EXPECT_TRUE(BaseConnected());
        EXPECT_EQ(lockFiles().join(u' ').toStdString(), c.locks.join(u' ').toStdString());
    }
    EXPECT_EQ(BaseDb().Name(), renamed);
}

// A lock file goes only while nobody holds it.
TEST_F(MaintenanceLockFilesTest, ALockFileSomeoneHoldsStays)
{
    const QString copy = QDir(working).filePath(QStringLiteral("kopia.mdb"));
    makeMaintenanceDatabase(copy, 1, QString());
    {
        const auto held = dao::LockFile::acquire(copy, dao::LockFile::Mode::Shared, false, QStringLiteral("test"));
        EXPECT_FALSE(dao::LockFile::removeUnheld(copy));
        EXPECT_TRUE(QFileInfo::exists(dao::LockFile::pathFor(copy)));
    }
    EXPECT_TRUE(dao::LockFile::removeUnheld(copy));
    EXPECT_FALSE(QFileInfo::exists(dao::LockFile::pathFor(copy)));
    EXPECT_FALSE(dao::LockFile::removeUnheld(copy)); // nothing there
    EXPECT_TRUE(QFileInfo::exists(copy));
}

} // namespace
