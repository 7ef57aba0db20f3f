// "&Otwórz kopię..." with a copy made before the structure was brought up to date (the day's
// copy until the next backup, or any older one): the restored file is tested as a database
// is at opening, so the upgrade is offered and the creator runs before any document is
// saved in it; refused, the version it replaced comes back, or the user is told where it
// is. Never a database of an older structure in use, and never no database without a word.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <functional>

#include "app/database/user_passwords.h"
#include "app/login/base_list_test_support.h"
#include "app/login/base_set_user.h"
#include "app/shell/program_info.h"
#include "creator/testdb/older_structure.h"
#include "documents/document_test_fixture.h"
#include "program/combo_base_picker.h"
#include "program/mdi_menu.h"
#include "program/mdi_menu_items.h"
#include "platform/dao/lock_file.h"
#include "testing/scripted_prompts.h"

namespace documents::testing {
namespace {

const QString Only = QStringLiteral("Tylko w bieżącej wersji");

// The fixture's database "test" as the user works in it in the main window, its
// administrator "AD" logged in with his password; its backup copy "Kopia test.mdb" in the
// backup folder, in the structure of version 2.3 with every row the database had then. A
// contractor added since is in the current version only.
class RestoreOlderCopyTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        exec(QStringLiteral("INSERT INTO dboso (Indoso, Imie, Nazwisko, Aktywny, Admin, Haslo) VALUES ('AD', "
                             "'Administrator', 'Systemu', True, True, ?)"),
             {zz::hashUserPassword(zz::testing::AdminPassword)});
        path = db().Name();
        for (const char* folder : {"kopie", "robocze"})
            QDir().mkpath(dir.filePath(QLatin1String(folder)));
        zz::settings().FolderArchiwum = dir.filePath(QStringLiteral("kopie"));
        zz::settings().FolderRoboczy = dir.filePath(QStringLiteral("robocze"));
        zz::settings().FolderPakiet = QFileInfo(QStringLiteral(DARODUV_PATH)).absolutePath();
        copy = dir.filePath(QStringLiteral("kopie/Kopia test.mdb"));
        zz::testing::writeOlderStructureCopy(db(), copy);
        dao::LockFile::removeUnheld(copy); // made by the writing
        exec(QStringLiteral("INSERT INTO swkon (Indgko, Nazwa) VALUES (1, ?)"), {Only});

        window = new zz::mdiMenu;
        window->basePicker().AddEntry(path, QStringLiteral("test"));
        window->basePicker().setValue(path);
        zz::BaseList() = {zz::BaseListEntry{QStringLiteral("test"), path, QString(), false, QStringLiteral("AD"), false}};
        zz::BaseSetUser(db(), QStringLiteral("AD"));
        useRegister(Main);
        window->MenuBaseEnable(true);
    }
    void TearDown() override
    {
        delete window;
        zz::resetBaseList();
        DocumentTest::TearDown();
    }

    // The command as the user gives it, up to the question about the copy's structure,
    // answered `upgrade`.
    void restore(int upgrade)
    {
        prompts.expectOpenFile(QStringLiteral("Odtwórz z kopi: test"), copy)
            .expectMessageStartingWith(QStringLiteral("Aktualna wersja bazy: ") + path, ui::vbYes)
            .expectMessage(QStringLiteral("Baza: test.mdb posiada strukturę danych w wersji: 2.3. Wymagana jest "
                                          "struktura bazy w wersji: ")
                               + QString::number(zz::VersionMajor) + QLatin1Char('.')
                               + QString::number(zz::VersionMinor)
                               + QStringLiteral(". Aktualizacja struktury może trwać od kilku sekund do kilkunastu "
                                                "minut. Nie należy jej przerywać. Chcesz aktualizować strukture bazy "
                                                "teraz?"),
                           upgrade, ui::vbYesNo + ui::vbExclamation);
    }
    void expectPreviousVersionBack()
    {
        prompts.expectMessage(QStringLiteral("Baza: test nie została odtworzona z kopii: ") + copy
                                  + QStringLiteral(". Przywrócona została poprzednia wersja bazy."),
                              ui::vbOK, ui::vbExclamation);
    }
    // A receipt of 10 screws and an issue of 4 of them, saved in the open database.
    void receiptAndIssueSave()
    {
        useRegister(Main);
        const QString pz = saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 10, 2)}));
        const QString wz = saved(document(QStringLiteral("WZ"), QDate(2025, 3, 4), {line(Screw, 4, 0)}));
        EXPECT_FALSE(pz.isEmpty());
        EXPECT_FALSE(wz.isEmpty());
        EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Ilosc FROM mgkar WHERE Inddok = 'PZ'")).join(u',').toStdString(),
                  QString(pz + QStringLiteral("|6")).toStdString());
        QStringList reported;
        for (const zz::ErrorReport& r : errors.reports())
            reported << QStringLiteral("%1 %2 \"%3\"").arg(r.label).arg(r.number).arg(r.description);
        EXPECT_TRUE(reported.isEmpty()) << reported.join(u'\n').toStdString();
    }
    bool inCurrentVersionOnly()
    {
        return count(QStringLiteral("SELECT Count(*) FROM swkon WHERE Nazwa = ?"), {Only}) == 1;
    }
    // Every lock file in the backup and working folders.
    QStringList copyLockFiles() const
    {
        QStringList found;
        for (const char* folder : {"kopie", "robocze"}) {
            QDirIterator it(dir.filePath(QLatin1String(folder)), {QStringLiteral("*.lck")}, QDir::Files | QDir::Hidden);
            while (it.hasNext())
                found << it.next();
        }
        return found;
    }

    QString path;
    QString copy;
    QPointer<zz::mdiMenu> window;
};

TEST_F(RestoreOlderCopyTest, TheCopyIsUpgradedBeforeAReceiptAndAnIssueAreSavedInIt)
{
    restore(ui::vbYes);
    prompts.expectMessage(QStringLiteral("Odtworzenie bazy: test z kopii zostało wykonane pomyślnie. Poprzednia wersja "
                                         "bazy znajduje się w katalogu: ")
                              + zz::settings().FolderRoboczy,
                          ui::vbOK, ui::vbInformation);
    {
        zz::testing::ModalDriver modal;
        modal.login(); // the copy's own administrator
        EXPECT_TRUE(window->runCommand(QStringLiteral("mnuNarzOdtworz")));
        EXPECT_TRUE(modal.done());
    }
    EXPECT_TRUE(prompts.pending().isEmpty()) << prompts.pending().join(u'\n').toStdString();
    ASSERT_TRUE(zz::BaseConnected());
    EXPECT_EQ(db().Name(), path);
    EXPECT_FALSE(inCurrentVersionOnly()) << "the copy is the database now";
    EXPECT_EQ(rows(QStringLiteral("SELECT VerMajor, VerMinor FROM dbprg WHERE Indprg = 'MG'")).join(u',').toStdString(),
              QStringLiteral("%1|%2").arg(zz::VersionMajor).arg(zz::VersionMinor).toStdString());
    EXPECT_EQ(zz::UserId().toStdString(), "AD");
    EXPECT_EQ(zz::BaseList()[0].LastUser.toStdString(), "AD");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("robocze/test.mdb"))));
    EXPECT_TRUE(copyLockFiles().isEmpty()) << copyLockFiles().join(u' ').toStdString();
    receiptAndIssueSave();
}

// Refused (the upgrade declined, the login to the copy cancelled): the version the copy
// replaced is put back and opened again, and a receipt and an issue save in it.
TEST_F(RestoreOlderCopyTest, ARefusedCopyGivesWayToThePreviousVersion)
{
    const struct {
        const char* what;
        int upgrade;
    } cases[] = {{"upgrade declined", ui::vbNo}, {"login cancelled", ui::vbYes}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restore(c.upgrade);
        expectPreviousVersionBack();
        {
            zz::testing::ModalDriver modal;
            if (c.upgrade == ui::vbYes)
                modal.then(QStringLiteral("dlgUserLista"),
                           [](QWidget* w) { qobject_cast<zz::dlgUserLista*>(w)->cmdAnuluj->click(); });
            EXPECT_TRUE(window->runCommand(QStringLiteral("mnuNarzOdtworz")));
            EXPECT_TRUE(modal.done());
        }
        EXPECT_TRUE(prompts.pending().isEmpty()) << prompts.pending().join(u'\n').toStdString();
        ASSERT_TRUE(zz::BaseConnected());
        EXPECT_EQ(db().Name(), path);
        EXPECT_TRUE(inCurrentVersionOnly());
        EXPECT_EQ(zz::UserId().toStdString(), "AD");
        EXPECT_TRUE(window->command(QStringLiteral("mnuNarzOdtworz"))->isEnabled());
    }
    receiptAndIssueSave();
}

// The previous version cannot come back (gone from the working folder meanwhile): the user
// is told where to look, and the program is left without a database, not in the copy.
TEST_F(RestoreOlderCopyTest, WhenThePreviousVersionCannotComeBackTheUserIsToldWhereItIs)
{
    const QString kept = dir.filePath(QStringLiteral("robocze/test.mdb"));
    restore(ui::vbYes);
    prompts.expectMessage(QStringLiteral("Kopia bazy: ") + copy
                              + QStringLiteral(" nie może zostać otwarta, a przywrócenie poprzedniej wersji bazy nie "
                                               "powiodło się. Zamknij program, przekopiuj plik: ")
                              + kept + QStringLiteral(" do folderu: ") + QFileInfo(path).absolutePath()
                              + QStringLiteral(" i uruchom program ponownie."),
                          ui::vbOK, ui::vbExclamation);
    {
        zz::testing::ModalDriver modal;
        modal.then(QStringLiteral("dlgUserLista"), [&](QWidget* w) {
            EXPECT_TRUE(QFile::remove(kept));
            qobject_cast<zz::dlgUserLista*>(w)->cmdAnuluj->click();
        });
        EXPECT_TRUE(window->runCommand(QStringLiteral("mnuNarzOdtworz")));
        EXPECT_TRUE(modal.done());
    }
    EXPECT_TRUE(prompts.pending().isEmpty()) << prompts.pending().join(u'\n').toStdString();
    EXPECT_FALSE(zz::BaseConnected());
    for (const QString& name : zz::databaseCommandNames())
        EXPECT_FALSE(window->command(name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(window->command(QStringLiteral("mnuBazaOtworz"))->isEnabled());
}

} // namespace
} // namespace documents::testing
