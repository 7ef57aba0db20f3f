// Restore from a backup copy: a good copy replaces the database, which is tested as at
// opening (the login to the copy's own users) and opened again, and the old version is kept
// in the working folder; a copy that does not open with the database's password, or is
// damaged, changes nothing; a copy the test refuses gives way to the previous version.
#include <QDir>
#include <functional>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/login/base_list_test_support.h"
#include "app/maintenance/base_from_archiw.h"
#include "app/maintenance/maintenance_test_support.h"
#include "app/shell/registry_routines.h"
#include "platform/dao/lock_file.h"

using namespace zz;
using namespace zz::testing;

namespace {

// Prefix of the parameter keys a copy adds, so copyRows counts only the copy's own rows and not
// those the test database already holds.
const QString CopyKey = QStringLiteral("KOPIA");

// A backup copy of a database of this program at `at`, as the creator makes one, with `rows`
// parameters of its own, its administrator "AD" with AdminPassword, protected by `password`.
void makeProgramCopy(const QString& at, int rows, const QString& password)
{
    // The database is made as kopia.mdb and then copied to `at`. A failing ASSERT_TRUE at the end
    // returns only from this helper.
    const QString made = makeDatabaseWithAdministrator(QStringLiteral("kopia.mdb"), AdminPassword, [&](dao::Database& db) {
        for (int i = 0; i < rows; ++i)
            db.Execute(QStringLiteral("INSERT INTO dbpar (Indpar, Wartosc) VALUES (?, 'x')"), dao::dbFailOnError,
                       {vb::Variant(CopyKey + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')))});
        db.NewPassword(QString(), password);
    });
    ASSERT_TRUE(QFile::copy(made, at));
}

// The copy's own parameters in the database at `path`.
long copyRows(const QString& path)
{
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("admin"));
    // Opened with MaintenancePassword, so counting also fails for a file protected with another
    // password.
    dao::Database db = ws.OpenDatabase(path, false, true, MaintenancePassword);
    // In this SQL dialect * is the LIKE wildcard, so KOPIA* matches every key the copy added.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM dbpar WHERE Indpar LIKE ?"),
                                         dao::RecordsetType::Snapshot, 0, {vb::Variant(CopyKey + QLatin1Char('*'))});
    const long n = rs.value(QStringLiteral("n")).toLong();
    ws.Close();
    return n;
}

class BaseFromArchiwTest : public MaintenanceTest {
protected:
    const QString title = QStringLiteral("Odtwórz z kopi: baza");
    // Where the restore proposes the copy: the backup folder, with "Kopia " before the file name.
    QString copyPath() const { return QDir(backups).filePath(QStringLiteral("Kopia baza.mdb")); }
    // The question ends with the copy's modification date, which varies, so tests match only up to
    // " z dnia ".
    QString questionStart() const
    {
        return QStringLiteral("Aktualna wersja bazy: ") + path + QStringLiteral(" zostanie zastąpiona kopią: ") + copyPath()
               + QStringLiteral(" z dnia ");
    }
};

TEST_F(BaseFromArchiwTest, AGoodCopyReplacesTheDatabaseWhichIsOpenedAgain)
{
    // 120 rows under the copy's own key make the restored content recognisable through copyRows.
    makeProgramCopy(copyPath(), 120, MaintenancePassword);
    // Group read is set so the final check shows the restored file took the replaced file's mode.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    windowsLoaded = true;
    const QByteArray current = fileHash(path);
    const QByteArray currentContent = contentHash(path);
    // The copy cannot supply this last user, so reading AD afterwards shows the entry took the
    // user of the login to the restored file.
    BaseList()[0].LastUser = QStringLiteral("XX");

    prompts.expectOpenFile(title, copyPath());
    prompts.expectMessageStartingWith(QStringLiteral("Przed odtworzeniem bazy wymagane jest zamknięcie"), ui::vbYes);
    prompts.expectMessageStartingWith(questionStart(), ui::vbYes, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    ui::PromptExpectation done;
    done.text = QStringLiteral("Odtworzenie bazy: baza z kopii zostało wykonane pomyślnie. Poprzednia wersja bazy "
                               "znajduje się w katalogu: ")
                + working;
    done.style = ui::vbInformation;
    done.title = QStringLiteral("Sukces");
    prompts.expect(done);
    {
        ModalDriver modal;
        modal.login(); // to the copy, as at opening
        BaseFromArchiw(path);
    }

    EXPECT_TRUE(errors.reports().empty());
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(BaseList()[0].LastUser.toStdString(), "AD");
    // The entry keeps the password because the copy was protected with the same one.
    EXPECT_EQ(BaseList()[0].BasePwd, MaintenancePassword);
    BaseDisconnect();
    EXPECT_EQ(copyRows(path), 120);
    EXPECT_EQ(QFileInfo(path).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // The version kept in the working folder holds the replaced database's content. The copy
    // itself keeps its rows, since the staged file was compacted from it rather than moved.
    EXPECT_EQ(contentHash(QDir(working).filePath(QStringLiteral("baza.mdb"))), currentContent);
    EXPECT_EQ(copyRows(copyPath()), 120); // the copy itself is untouched
}

TEST_F(BaseFromArchiwTest, ADamagedDatabaseIsReplacedAndKeptAsItWas)
{
    makeProgramCopy(copyPath(), 120, MaintenancePassword);
    BaseDisconnect();
    QByteArray data = readFile(path);
    // For a file of 1,048,576 bytes there are 256 pages, half of that is 128, so page is 524,288,
    // and the 64 bytes from there are overwritten.
    const qsizetype page = data.size() / 4096 / 2 * 4096; // the header of a page in the middle
    for (qsizetype i = page; i < page + 64; ++i)
        data[i] = char(0xA5);
    writeFile(path, data);
    const QByteArray damaged = fileHash(path);
    ASSERT_TRUE(BaseConnect(path, MaintenancePassword, false, false));

    prompts.expectOpenFile(title, copyPath());
    // Windows are not loaded in this test, so no close question comes before the replace question.
    prompts.expectMessageStartingWith(questionStart(), ui::vbYes);
    prompts.expectMessageStartingWith(QStringLiteral("Odtworzenie bazy: baza z kopii zostało wykonane pomyślnie."),
                                      ui::vbOK);
    {
        ModalDriver modal;
        modal.login();
        BaseFromArchiw(path);
    }
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_TRUE(BaseConnected());
    BaseDisconnect();
    EXPECT_EQ(copyRows(path), 120);
    // The damaged file fails the checked database copy, so copyVersion falls back to keeping its
    // bytes as they are, and the kept file matches the damaged one byte for byte.
    EXPECT_EQ(fileHash(QDir(working).filePath(QStringLiteral("baza.mdb"))), damaged);
}

// A copy that is no database of this program (here one of the test's own files, without
// the suite's tables) is said to be so, and the version it replaced comes back and is
// opened again.
TEST_F(BaseFromArchiwTest, ACopyTheTestRefusesGivesWayToThePreviousVersion)
{
    makeMaintenanceDatabase(copyPath(), 120, MaintenancePassword);
    const QByteArray currentContent = contentHash(path);
    prompts.expectOpenFile(title, copyPath());
    prompts.expectMessageStartingWith(questionStart(), ui::vbYes);
    // BaseCheck's own message about the missing structure comes first, then
    // putBackPreviousVersion's message.
    prompts.expectMessageStartingWith(QStringLiteral("Baza: ") + path
                                          + QStringLiteral(" nie posiada struktury danych dla programu: "),
                                      ui::vbOK, ui::vbExclamation);
    prompts.expectMessage(QStringLiteral("Baza: baza nie została odtworzona z kopii: ") + copyPath()
                              + QStringLiteral(". Przywrócona została poprzednia wersja bazy."),
                          ui::vbOK, ui::vbExclamation);
    BaseFromArchiw(path);
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(BaseDb().Name(), path);
    EXPECT_EQ(reopened, 1);
    // The entry's last user is unchanged, since restoredFilePasses writes the entry only when the
    // check passes.
    EXPECT_EQ(BaseList()[0].LastUser.toStdString(), BuiltInAdmin.toStdString());
    BaseDisconnect();
    EXPECT_EQ(contentHash(path), currentContent);
}

TEST_F(BaseFromArchiwTest, CopiesThatCannotBeTrustedChangeNothing)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
    };
    // Each case fails when the copy is compacted into the staged file with the entry's password,
    // so each reaches the message of the Check step.
    const Case cases[] = {
        {"another password", [](const QString& p) { makeMaintenanceDatabase(p, 120, QStringLiteral("inne")); }},
        {"not a database", [](const QString& p) { writeFile(p, QByteArray(8192, 'z')); }},
        {"cut short", [this](const QString& p) {
             // Half of the real database file, read from `path`, so the copy starts like a
             // database but ends early.
             QByteArray data = readFile(path);
             writeFile(p, data.left(data.size() / 2));
         }},
    };
    const QByteArray current = fileHash(path);
    const QByteArray currentContent = contentHash(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's copy is removed so that each case writes a fresh file.
        QFile::remove(copyPath());
        c.make(copyPath());
        prompts.expectOpenFile(title, copyPath());
        prompts.expectMessageStartingWith(questionStart(), ui::vbYes);
        prompts.expectMessageStartingWith(QStringLiteral("Błąd kopiowania pliku z archiwum: ") + copyPath()
                                              + QStringLiteral(". Kopia nie otwiera się"),
                                          ui::vbOK);
        BaseFromArchiw(path);
        verifyPromptScript();
        EXPECT_TRUE(BaseConnected());
        // Disconnected to hash the file, then connected again so the next case finds the database
        // open as in normal use.
        BaseDisconnect();
        EXPECT_EQ(fileHash(path), current);
        ASSERT_TRUE(BaseConnect(path, MaintenancePassword, false, false));
    }
    EXPECT_TRUE(errors.reports().empty());
    // No hidden file of this pattern may remain in the database's folder, because replaceFromCopy
    // removes its staged file after each failed step.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("baza"))).entryList({QStringLiteral(".*.zz-*")}, QDir::Files | QDir::Hidden),
              QStringList());
}

TEST_F(BaseFromArchiwTest, TheDialogOpensWhereTheDatabasesBackupsGo)
{
    // The entry's own backup folder, else the program's, else the database's folder.
    const QString own = dir.filePath(QStringLiteral("kopie bazy"));
    QDir().mkpath(own);
    RegSaveString(key(), QStringLiteral("Kopia folder"), own);
    // Each setting step builds on the ones before it. Clearing the entry's folder falls back to
    // the program's backups, and clearing FolderArchiwum as well leaves no backup folder, so the
    // dialog opens in the database's own folder.
    const std::vector<std::pair<std::function<void()>, QString>> cases = {
        {[] {}, own},
        {[this] { RegSaveString(key(), QStringLiteral("Kopia folder"), QString()); }, backups},
        {[] { settings().FolderArchiwum.clear(); }, dir.filePath(QStringLiteral("baza"))},
    };
    for (const auto& [set, folder] : cases) {
        set();
        // The dialog is cancelled, so BaseFromArchiw returns right after showing it and each round
        // needs no other prompt.
        prompts.expectOpenFile(title, std::nullopt);
        BaseFromArchiw(path);
        ASSERT_FALSE(prompts.shown().isEmpty());
        // Compared as canonical paths, so different spellings of the same folder still match.
        EXPECT_EQ(QDir(prompts.shown().last().file.initialFolder).canonicalPath(), QDir(folder).canonicalPath());
        EXPECT_EQ(prompts.shown().last().file.fileName, QStringLiteral("Kopia baza.mdb"));
    }
    EXPECT_TRUE(BaseConnected()) << "a cancelled choice changes nothing";
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(BaseFromArchiwTest, TheDatabaseItselfIsRefused)
{
    // The dialog returns the database's own path, which sameFile refuses before anything is
    // closed, so nothing is reopened.
    prompts.expectOpenFile(title, path);
    prompts.expectMessage(QStringLiteral("Baza archiwalna nie może być aktualną wersją bazy: ") + path, ui::vbOK,
                          ui::vbInformation);
    BaseFromArchiw(path);
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(reopened, 0);
}

TEST_F(BaseFromArchiwTest, NoToTheQuestionLeavesTheDatabaseOpen)
{
    makeMaintenanceDatabase(copyPath(), 120, MaintenancePassword);
    prompts.expectOpenFile(title, copyPath());
    // No to the replace question returns before BaseDisconnect, so the database stays open and
    // keeps its 300 rows rather than taking the copy's 120.
    prompts.expectMessageStartingWith(questionStart(), ui::vbNo);
    BaseFromArchiw(path);
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(reopened, 0);
    BaseDisconnect();
    EXPECT_EQ(maintenanceRowCount(path, MaintenancePassword), 300);
}

} // namespace
