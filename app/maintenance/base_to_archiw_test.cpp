// Backup copies: the copy and the daily copy, the previous copy kept aside until the new
// one is complete, the folder fall-backs and the command.
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/maintenance/base_to_archiw.h"
#include "app/maintenance/maintenance_commands.h"
#include "app/maintenance/maintenance_test_support.h"
#include "platform/dao/lock_file.h"

using namespace zz;
using namespace zz::testing;

namespace {

// Fixture for the backup tests; `backups` is the default backup folder and `key()` is the
// database's registry entry.
class BaseToArchiwTest : public MaintenanceTest {
protected:
    // The success report for a given folder, with the folder written exactly as the code has it.
    QString successIn(const QString& folder) const
    {
        return QStringLiteral("Kopia bazy: baza została wykonana poprawnie. Kopia znajduje się w katalogu: ") + folder;
    }
    // The question's start; its second sentence tells of the last copy, or that none was made.
    const QString question = QStringLiteral("Wykonana zostanie kopia bazy: baza. ");
};

TEST_F(BaseToArchiwTest, ForcedRunWithTheDailyCopyReplacesTheCopyAndDropsTheLeftover)
{
    // The backup works on a closed file, so the fixture's connection is dropped first.
    BaseDisconnect();
    const QDir folder(backups);
    RegSaveString(key(), QStringLiteral("Kopia dzienna"), QStringLiteral("1"));
    // A previous copy and a stale "Temp Kopia" file. Because the temporary name is taken, renaming
    // the previous copy fails, yet the new copy still replaces "Kopia baza.mdb" and the stale file
    // is removed at the end.
    writeFile(folder.filePath(QStringLiteral("Kopia baza.mdb")), "poprzednia");
    writeFile(folder.filePath(QStringLiteral("Temp Kopia baza.mdb")), "pozostałość");

    // No date has been recorded yet, hence this sentence; a forced run's question has No as its
    // default button.
    prompts.expectMessage(question + QStringLiteral("Kopia tej bazy nie była jeszcze wykonywana. Wykonać kopię teraz?"),
                          ui::vbYes,
                          ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    prompts.expectMessage(successIn(backups), ui::vbOK, ui::vbInformation);
    BaseToArchiw(path, QString(), true);

    const QString daily = folder.filePath(dailyBackupName(QStringLiteral("baza"), QDate::currentDate()));
    EXPECT_EQ(contentHash(folder.filePath(QStringLiteral("Kopia baza.mdb"))), contentHash(path));
    EXPECT_EQ(contentHash(daily), contentHash(path));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("Temp Kopia baza.mdb"))));
    EXPECT_FALSE(RegReadString(key(), QStringLiteral("Kopia data"), QString()).isEmpty());
    // Nothing else is left behind, no temporary file either.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), 2)
        << folder.entryList(QDir::Files | QDir::Hidden).join(", ").toStdString();
    // The daily copy is a whole database with all 300 rows.
    EXPECT_EQ(maintenanceRowCount(daily, MaintenancePassword), 300);
}

TEST_F(BaseToArchiwTest, TheNextBackupRemovesTheWorkingCopiesAKilledOneLeftInTheBackupFolder)
{
    BaseDisconnect();
    const QDir folder(backups);
    RegSaveString(key(), QStringLiteral("Kopia dzienna"), QStringLiteral("1"));
    // What backups of this database killed half-way leave: the hidden working copy of the
    // copy and of a daily copy, with journals.
    const QStringList leftovers{QStringLiteral(".Kopia baza.mdb.zz-0123"), QStringLiteral(".Kopia baza.mdb.zz-0123-journal"),
                                QStringLiteral(".Kopia baza z dnia 01-02-2025.mdb.zz-4567"),
                                QStringLiteral(".Kopia baza z dnia 01-02-2025.mdb.zz-4567-journal")};
    // Not this database's backups: another database's, and another program's file.
    const QStringList strangers{QStringLiteral(".Kopia inna.mdb.zz-0123"), QStringLiteral(".Kopia baza2.mdb.zz-1"),
                                QStringLiteral(".Kopia baza.mdb.tmp"), QStringLiteral("Kopia baza z dnia 01-02-2025.mdb")};
    for (const QString& name : leftovers + strangers)
        writeFile(folder.filePath(name), "pozostałość");

    // Returns those of `names` that exist, in their original order, so the result can be compared
    // with the whole list.
    const auto present = [&](const QStringList& names) {
        QStringList there;
        for (const QString& name : names)
            if (QFileInfo::exists(folder.filePath(name)))
                there << name;
        return there;
    };
    {
        // While someone has the database open the backup is refused, and leaves them too:
        // a backup of the same database might still be writing them.
        const auto holder = dao::LockFile::acquire(path, dao::LockFile::Mode::Shared, false, QStringLiteral("test"));
        prompts.expectMessageStartingWith(question, ui::vbYes);
        prompts.expectMessageStartingWith(QStringLiteral("Kopiowanie bazy: baza nie powiodło się."), ui::vbOK);
        BaseToArchiw(path, QString(), true);
        // All leftovers are still there after the refused run.
        EXPECT_EQ(present(leftovers), leftovers);
    }
    prompts.expectMessageStartingWith(question, ui::vbYes);
    prompts.expectMessage(successIn(backups), ui::vbOK, ui::vbInformation);
    // With the holder released, the same forced run succeeds and removes only this database's
    // working copies.
    BaseToArchiw(path, QString(), true);
    EXPECT_TRUE(present(leftovers).isEmpty()) << present(leftovers).join(", ").toStdString();
    EXPECT_EQ(present(strangers), strangers);
    EXPECT_EQ(contentHash(folder.filePath(QStringLiteral("Kopia baza.mdb"))), contentHash(path));
}

TEST_F(BaseToArchiwTest, TheEntrysFolderComesBeforeTheSettingAndWithNeitherNothingIsTouched)
{
    BaseDisconnect();
    // A folder of the entry's own, used to show that "Kopia folder" takes precedence over the
    // default folder.
    QDir(dir.path()).mkpath(QStringLiteral("wlasne"));
    const QString own = dir.filePath(QStringLiteral("wlasne"));
    // A scheduled run with no question and no report; since "Kopia data" was never written, the
    // run is due.
    RegSaveString(key(), QStringLiteral("Kopia"), QStringLiteral("1"));
    RegSaveString(key(), QStringLiteral("Kopia potwierdz"), QStringLiteral("0"));
    RegSaveString(key(), QStringLiteral("Kopia folder"), own);
    BaseToArchiw(path, QString(), false); // scheduled, never run before, no question, no report
    EXPECT_TRUE(QFileInfo::exists(QDir(own).filePath(QStringLiteral("Kopia baza.mdb"))));
    // The default backup folder is left untouched.
    EXPECT_FALSE(QFileInfo::exists(QDir(backups).filePath(QStringLiteral("Kopia baza.mdb"))));

    // With both the entry's folder and the setting empty, the backup folder is empty.
    RegSaveString(key(), QStringLiteral("Kopia folder"), QString());
    settings().FolderArchiwum.clear();
    // The forced question is still asked, because the folder is checked only after a run has
    // started.
    prompts.expectMessageStartingWith(question, ui::vbYes);
    prompts.expectMessage(QStringLiteral("Ustaw folder kopiowania. Menu Baza, polecenie Właściwości, zakładka Kopia bazy."),
                          ui::vbOK, ui::vbExclamation);
    const QString before = RegReadString(key(), QStringLiteral("Kopia data"), QString());
    BaseToArchiw(path, QString(), true);
    // No copy was made, so "Kopia data" keeps its old value.
    EXPECT_EQ(RegReadString(key(), QStringLiteral("Kopia data"), QString()), before);
}

TEST_F(BaseToArchiwTest, AFailedCopyKeepsThePreviousCopyAndTheDate)
{
    BaseDisconnect();
    const QDir folder(backups);
    writeFile(folder.filePath(QStringLiteral("Kopia baza.mdb")), "poprzednia");
    // A recorded date, which the question quotes word for word.
    RegSaveString(key(), QStringLiteral("Kopia data"), QStringLiteral("01.03.2024"));
    {
        // Someone still has the file open: the copy is refused.
        const auto holder = dao::LockFile::acquire(path, dao::LockFile::Mode::Shared, false, QStringLiteral("test"));
        prompts.expectMessage(question + QStringLiteral("Ostatni raz kopia została wykonana: 01.03.2024. Wykonać kopię teraz?"),
                              ui::vbYes);
        prompts.expectMessageStartingWith(QStringLiteral("Kopiowanie bazy: baza nie powiodło się. Błąd kopiowania pliku."),
                                          ui::vbOK, ui::vbExclamation);
        BaseToArchiw(path, QString(), true);
    }
    // The lock is refused before the rename, so the previous copy keeps its name and content.
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("Kopia baza.mdb"))), "poprzednia");
    EXPECT_EQ(RegReadString(key(), QStringLiteral("Kopia data"), QString()), QStringLiteral("01.03.2024"));
}

TEST_F(BaseToArchiwTest, TheCommandReopensAfterTheCopy)
{
    // The database stays open here; the command closes it, makes the copy and opens it again once.
    prompts.expectMessageStartingWith(question, ui::vbYes);
    prompts.expectMessage(successIn(backups), ui::vbOK);
    BaseToArchiwCommand(path);
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(reopened, 1);
    // The copy made by the command is a whole database with 300 rows.
    EXPECT_EQ(maintenanceRowCount(QDir(backups).filePath(QStringLiteral("Kopia baza.mdb")), MaintenancePassword), 300);
}

} // namespace
