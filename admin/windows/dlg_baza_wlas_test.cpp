// The database-properties window over a database opened as the current one: its schedule
// values, the read-only mode with "BaseReadOnly", the password set, removed and refused
// while the file is held, and the copy made at once.
#include <gtest/gtest.h>
#include <iostream>
#include <string>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "admin/windows/admin_test_support.h"
#include "admin/windows/dlg_baza_wlas.h"
#include "app/database/database_parameters.h"
#include "app/database/login_test_support.h"
#include "app/login/dlg_baza_haslo.h"
#include "app/maintenance/base_to_archiw.h"
#include "app/shell/window_registry.h"
#include "testing/child_test_process.h"
#include "controls/zan_click.h"
#include "platform/dao/dao_error.h"
#include "platform/ui/prompt_constants.h"

namespace zz::testing {
namespace {

// The child's side: opens the file named by ZZ_ADMIN_CHILD shared with the password
// "Hasło-1", reports "CHILD OPEN" (or "CHILD ERROR <number>") and holds it until its input
// ends.
TEST(AdminChild, HoldOpen)
{
    // The child takes its file from the environment, so an empty value means the test runner
    // started this test directly rather than as a spawned child, and it skips instead of failing.
    const QString file = qEnvironmentVariable("ZZ_ADMIN_CHILD");
    if (file.isEmpty())
        GTEST_SKIP() << "runs only as a child process";
    try {
        // The handle stays open, shared, with the new password until the parent ends the child's
        // input, which keeps the file busy while the parent tries to remove the password.
        dao::Database db = dao::dbEngine().defaultWorkspace().OpenDatabase(file, false, false, QStringLiteral("Hasło-1"));
        // The parent waits for this line before it acts, and the test compares the report with
        // "OPEN".
        std::cout << "CHILD OPEN" << std::endl;
        std::string line;
        // The child blocks here, so the file stays held for as long as its input stays open.
        std::getline(std::cin, line);
        db.Close();
    } catch (const vb::VbError& e) {
        // A failed open prints its number instead of "OPEN", so the parent's assertion fails and
        // shows the cause.
        std::cout << "CHILD ERROR " << e.number() << std::endl;
    }
}

// A fixture over AdminTest: stored reads one value under the current database's entry key, where
// the window writes its schedule.
class PropertiesWindow : public AdminTest {
protected:
    QString stored(const QString& value) const { return RegValueRead(entryKey(), value).toString(); }
    // Reads BaseReadOnly straight from dbpar in the file, with the password now in the base list,
    // so it checks what was written rather than an in-memory flag.
    QString readOnlyParameter() const
    {
        return readValue(QStringLiteral("SELECT Wartosc FROM dbpar WHERE Indpar = 'BaseReadOnly'"),
                         BaseList()[0].BasePwd)
            .toString();
    }
};

TEST_F(PropertiesWindow, ShowsTheDatabaseAndWritesItsScheduleUnderTheFilesKey)
{
    settings().FolderArchiwum = root.filePath(QStringLiteral("kopie"));
    // An empty stored copy folder makes the window fall back to the program's archive folder,
    // which is shown and then written back under the key on OK.
    RegSaveString(entryKey(), QStringLiteral("Kopia folder"), QString());
    RegSaveString(entryKey(), QStringLiteral("Defragmentacja data"), QStringLiteral("01.02.2026 10:00:00"));
    int replicaRefreshes = 0;
    AdminShellHooks hooks;
    // Counts the shell hook's calls, so the test checks that OK refreshes the replica menu exactly
    // once.
    hooks.menuReplicaEnable = [&] { ++replicaRefreshes; };
    setAdminShellHooks(hooks);

    dlgBazaWlas w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Właściwości: test"));
    EXPECT_EQ(w.txtNazwaBazy->text(), QStringLiteral("test"));
    EXPECT_EQ(w.txtSciezkaBazy->text(), path);
    EXPECT_FALSE(w.txtRozBazy->text().isEmpty());
    EXPECT_FALSE(w.txtRozWolne->text().isEmpty());
    ASSERT_GE(w.lstProgramy->count(), 1);
    EXPECT_TRUE(w.lstProgramy->item(0)->text().contains(QStringLiteral(" w. ")));
    EXPECT_FALSE(w.labHasloBrak->isHidden());
    EXPECT_TRUE(w.labHasloJest->isHidden());
    EXPECT_EQ(w.cmdHaslo->text(), QStringLiteral("Wprowadź hasło..."));
    EXPECT_EQ(w.txtKopiaFolder->Text(), settings().FolderArchiwum);
    EXPECT_EQ(w.txtDefragData->text(), QStringLiteral("01.02.2026 10:00:00"));
    // No interval is stored, so the field shows "3".
    EXPECT_EQ(w.txtKopiadni->text(), QStringLiteral("3"));
    EXPECT_TRUE(RegValueRead(entryKey(), QStringLiteral("Kopia dzienna")).isValid()); // created empty
    EXPECT_TRUE(w.Label3->text().contains(QStringLiteral("nie jest szyfrowany")));

    w.cbKopia->setChecked(true);
    // The interval is stored exactly as typed, even as free text.
    w.txtKopiadni->setText(QStringLiteral("co tydzień"));
    w.cbDejragPot->setChecked(true);
    w.cmbOk->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(stored(QStringLiteral("Kopia")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("Kopia co dni")), QStringLiteral("co tydzień"));
    EXPECT_EQ(stored(QStringLiteral("Defragmentacja potwierdz")), QStringLiteral("1"));
    // The daily-copy box was never checked, so OK writes "0" into the value that existed empty.
    EXPECT_EQ(stored(QStringLiteral("Kopia dzienna")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("Kopia folder")), settings().FolderArchiwum);
    EXPECT_EQ(stored(QStringLiteral("Replika")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("Replika otworz")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("Defragmentacja data")), QStringLiteral("01.02.2026 10:00:00"));
    EXPECT_EQ(replicaRefreshes, 1);
    EXPECT_EQ(reopened, 0); // the mode did not change: nothing reopened
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(PropertiesWindow, ReadOnlyModeIsStoredBeforeClosingAndLiftedAfterReopening)
{
    {
        dlgBazaWlas w;
        w.cbTylkoOdczyt->click();
        w.cmbOk->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // After OK the mode shows in three places: the base list entry, the connection and the dbpar
    // row. The database was also reopened once.
    EXPECT_TRUE(BaseList()[0].IsReadOnly);
    EXPECT_TRUE(BaseIsReadOnly());
    EXPECT_EQ(readOnlyParameter(), QStringLiteral("1"));
    EXPECT_EQ(reopened, 1);
    {
        // An administrator may lift the mode of a read-only database.
        dlgBazaWlas w;
        // The window reads the read-only state back on opening, so the box starts checked.
        EXPECT_TRUE(w.cbTylkoOdczyt->isChecked());
        w.cbTylkoOdczyt->click();
        w.cmbOk->click();
    }
    // Lifting the mode reverses all three places and writes "0" into the file.
    EXPECT_FALSE(BaseList()[0].IsReadOnly);
    EXPECT_FALSE(BaseIsReadOnly());
    EXPECT_EQ(readOnlyParameter(), QStringLiteral("0"));
    EXPECT_TRUE(errors.reports().empty());
}

// Answers the closing question by moving the database file away, so that opening it again
// read-only fails; the error report puts it back.
class MovingPrompt : public ui::PromptService {
public:
    // m_path is the database file that the closing question moves aside.
    MovingPrompt(QString path) : m_path(std::move(path)) {}
    int message(const QString&, int, const QString&) override
    {
        // The rename happens while the window asks its question, after the switch is decided and
        // before the reopen. The vbYes answer then lets the switch go ahead onto a missing file.
        EXPECT_TRUE(QFile::rename(m_path, m_path + QStringLiteral(".away")));
        return ui::vbYes;
    }
    // Every other kind of prompt is answered as cancelled, with no value.
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> password(const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(const ui::FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFile(const ui::FileDialogRequest&) override { return {}; }
    std::optional<QString> folder(const QString&, const QString&) override { return {}; }
    std::optional<QColor> colour(const QColor&, const QString&) override { return {}; }
    std::optional<ui::PrintDialogAnswer> printer(const ui::PrintDialogRequest&) override { return {}; }

private:
    QString m_path;
};

class RestoringReporter : public ErrorReporter {
public:
    RestoringReporter(QString path) : m_path(std::move(path)) {}
    // Every label is recorded. Only "BaseConnect" puts the file back, so the window's reconnection
    // finds it again.
    void report(const ErrorReport& error) override
    {
        labels << error.label;
        if (error.label == QLatin1String("BaseConnect"))
            QFile::rename(m_path + QStringLiteral(".away"), m_path);
    }
    QStringList labels;

private:
    QString m_path;
};

TEST_F(PropertiesWindow, AFailedSwitchToReadOnlyWritesTheModeBack)
{
    // A second registered window stays open during the switch, and the registry is reset at the
    // end so it does not reach other tests.
    auto* other = new QWidget;
    other->setObjectName(QStringLiteral("karMGDOK"));
    registerWindow(other);
    // The file already says "1" while the connection is writable, so the "0" read afterwards shows
    // that the failed switch wrote the mode back.
    BaseParSave(BaseDb(), QStringLiteral("BaseReadOnly"), QStringLiteral("1"));
    dlgBazaWlas w;
    MovingPrompt moving(path);
    ui::ScopedPrompt scoped(&moving);
    RestoringReporter restoring(path);
    ScopedErrorReporter reporterScope(&restoring);
    w.cbTylkoOdczyt->click();
    w.cmbOk->click();
    EXPECT_NE(w.result(), QDialog::Accepted); // the window stays open
    EXPECT_TRUE(restoring.labels.contains(QStringLiteral("BaseConnect")));
    // After the failure the database is connected again, writable.
    EXPECT_TRUE(BaseConnected());
    EXPECT_FALSE(BaseIsReadOnly());
    EXPECT_FALSE(BaseList()[0].IsReadOnly);
    EXPECT_EQ(readOnlyParameter(), QStringLiteral("0"));
    resetWindowRegistry();
}

TEST_F(PropertiesWindow, PasswordIsSetRemovedAndUnchangedWhileTheFileIsHeld)
{
    dlgBazaWlas w;
    ModalScript script;
    // When the password dialog opens modally, the script fills both of its fields with the same
    // text and confirms.
    script.then(QStringLiteral("dlgBazaHaslo"), [](QWidget* window) {
        auto* dialog = static_cast<dlgBazaHaslo*>(window);
        dialog->txtOpis->setText(QStringLiteral("Hasło-1"));
        dialog->txtHaslo->setText(QStringLiteral("Hasło-1"));
        dialog->okClick();
    });
    // The script is started before the call that opens the dialog, because that call does not
    // return until the dialog closes.
    script.start();
    w.HasloZmiana();
    ASSERT_TRUE(script.done());
    EXPECT_EQ(BaseList()[0].BasePwd, QStringLiteral("Hasło-1"));
    EXPECT_EQ(BasePassword(), QStringLiteral("Hasło-1"));
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(w.cmdHaslo->text(), QStringLiteral("Usuń hasło..."));
    EXPECT_FALSE(w.labHasloJest->isHidden());
    // A query with no password must now throw, with number 3031 expected, which proves the
    // password is on the file.
    try {
        readValue(QStringLiteral("SELECT COUNT(*) FROM dbprg"));
        ADD_FAILURE() << "opened without its password";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), 3031);
    }

    // While another copy of the program has the file open, the password stays as it is.
    {
        // Runs this test binary's AdminChild.HoldOpen with ZZ_ADMIN_CHILD set to the database
        // path, and the child opens the file with the new password.
        ChildTestProcess other(QStringLiteral("AdminChild.HoldOpen"), QStringLiteral("ZZ_ADMIN_CHILD"), path);
        ASSERT_EQ(other.report(), QStringLiteral("OPEN"));
        // The confirmation is answered Yes, with No as the default button, so the removal is
        // attempted while the child holds the file.
        prompts.expectMessage(QStringLiteral("Zabezpieczenie bazy hasłem zostanie usunięte. Usunąć hasło bazy danych?"),
                              ui::vbYes, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
        w.HasloZmiana();
    }
    // The attempt fails: one "BaseConnect" report numbered 3045, the password unchanged and the
    // connection kept.
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QStringLiteral("BaseConnect"));
    EXPECT_EQ(errors.reports()[0].number, 3045);
    EXPECT_EQ(BaseList()[0].BasePwd, QStringLiteral("Hasło-1"));
    EXPECT_TRUE(BaseConnected());
    // The count itself does not matter. The query succeeding with the password shows the file
    // still carries it.
    EXPECT_EQ(readValue(QStringLiteral("SELECT COUNT(*) FROM dboso"), QStringLiteral("Hasło-1")).toLong() >= 0, true);

    // Removed: the old password is not asked again.
    prompts.expectMessage(QStringLiteral("Zabezpieczenie bazy hasłem zostanie usunięte. Usunąć hasło bazy danych?"),
                          ui::vbYes);
    // The child is gone once its scope closes, so this removal succeeds.
    w.HasloZmiana();
    EXPECT_TRUE(BaseList()[0].BasePwd.isEmpty());
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(w.cmdHaslo->text(), QStringLiteral("Wprowadź hasło..."));
    EXPECT_GE(readValue(QStringLiteral("SELECT COUNT(*) FROM dbprg")).toLong(), 1);
}

TEST_F(PropertiesWindow, OnlyAnAdministratorActs)
{
    // A non-administrator with edit rights: both OK and the copy button show the admin-only
    // message.
    setCurrentUser(QStringLiteral("KW"), QStringLiteral("Kowal Jan"), false, RightsEdit);
    dlgBazaWlas w;
    w.cbKopia->setChecked(true);
    prompts.expectMessage(QStringLiteral("Operacja dostępna jest tylko dla administratora."), ui::vbOK);
    w.cmbOk->click();
    // The refused OK wrote nothing, so "Kopia" still reads "0" even though the box was checked.
    EXPECT_EQ(stored(QStringLiteral("Kopia")), QStringLiteral("0"));
    prompts.expectMessage(QStringLiteral("Operacja dostępna jest tylko dla administratora."), ui::vbOK);
    w.cmdKopiujClick();
    EXPECT_TRUE(BaseConnected());
}

TEST_F(PropertiesWindow, CopyUsesTheStoredFolderNotOneTypedButNotConfirmed)
{
    const QString stored = root.filePath(QStringLiteral("zapisany"));
    const QString typed = root.filePath(QStringLiteral("wpisany"));
    QDir().mkpath(stored);
    QDir().mkpath(typed);
    RegSaveString(entryKey(), QStringLiteral("Kopia folder"), stored);
    dlgBazaWlas w;
    // The folder is typed but not confirmed with OK, so the copy must still go to the folder
    // stored under the key.
    w.txtKopiaFolder->setText(typed);
    // The first message, the copy confirmation, is answered Yes. The next message, whatever its
    // text, is answered OK.
    prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie kopia bazy: test."), ui::vbYes)
        .expectMessageStartingWith(QString(), ui::vbOK);
    w.cmdKopiujClick();
    EXPECT_TRUE(QFile::exists(stored + QStringLiteral("/Kopia test.mdb")));
    EXPECT_FALSE(QFile::exists(typed + QStringLiteral("/Kopia test.mdb")));
    EXPECT_FALSE(RegValueRead(entryKey(), QStringLiteral("Kopia data")).toString().isEmpty());
    EXPECT_TRUE(BaseConnected());
    // The fixture's counter shows the database was reopened once around the copy.
    EXPECT_EQ(reopened, 1);
}

} // namespace
} // namespace zz::testing

namespace zz::testing {
namespace {

TEST_F(PropertiesWindow, RenameMovesTheFileAndTheScheduleKeyAndACancelChangesNothing)
{
    RegSaveString(entryKey(), QStringLiteral("Kopia co dni"), QStringLiteral("11"));
    dlgBazaWlas w;
    // A cancelled input (nullopt) leaves the name and the file as they were.
    prompts.expectInput(QStringLiteral("Podaj nazwę bazy danych"), std::nullopt);
    w.cmdZmienNazweClick();
    EXPECT_EQ(w.txtNazwaBazy->text(), QStringLiteral("test"));

    prompts.expectInput(QStringLiteral("Podaj nazwę bazy danych"), QStringLiteral("nowa"));
    w.cmdZmienNazweClick();
    // The new file stays in the same folder and takes the name typed plus ".mdb".
    const QString renamed = QFileInfo(path).absolutePath() + QStringLiteral("/nowa.mdb");
    EXPECT_EQ(w.txtNazwaBazy->text(), QStringLiteral("nowa"));
    EXPECT_TRUE(QFile::exists(renamed));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(BaseConnected());
    // The picker now holds the renamed path.
    EXPECT_EQ(picker.Value(), renamed);
    // The schedule values moved to the new name's key, so "11" is read there.
    EXPECT_EQ(RegValueRead(baseEntryKey(QStringLiteral("nowa")), QStringLiteral("Kopia co dni")).toString(),
              QStringLiteral("11"));
    // OK now writes under the new name's key, the one the scheduled runs read.
    w.txtKopiadni->setText(QStringLiteral("12"));
    w.cmbOk->click();
    EXPECT_EQ(RegValueRead(baseEntryKey(QStringLiteral("nowa")), QStringLiteral("Kopia co dni")).toString(),
              QStringLiteral("12"));
    // The old name's key is gone after the rename.
    EXPECT_FALSE(RegKeyExists(entryKey()));
    // Deletes the new name's key, which the rename created during this test.
    RegKeyDeleteTree(baseListKey(), QStringLiteral("nowa"));
}

} // namespace
} // namespace zz::testing
