// The registered-database list window: entries shown, ticked, saved and removed under their
// own keys, a database added after its test, and a protected database tested without
// touching the current database's password, user or rights.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "admin/windows/admin_test_support.h"
#include "admin/windows/dlg_baza_rejestr.h"
#include "app/database/login_test_support.h"
#include "app/login/dlg_baza_haslo.h"
#include "app/shell/program_info.h"
#include "controls/zan_click.h"
#include "controls/zan_list_check.h"
#include "platform/ui/prompt_constants.h"

namespace zz::testing {
namespace {

// The fixture adds a second, inactive entry whose key "druga" differs from its file's name
// "inna.mdb", so a test can tell a write under the entry's key from one under a name taken from
// the file.
class ListWindow : public AdminTest {
protected:
    void SetUp() override
    {
        // The base setup runs first because the tests below use its "test" entry and its members
        // `path`, `root`, `prompts` and `errors`.
        AdminTest::SetUp();
        // A second entry whose key differs from its file's name, inactive.
        other = makeTestDatabase({}, QStringLiteral("inna.mdb"));
        // The second entry points at the second file under the key "druga".
        RegBaseKeySave(QStringLiteral("druga"), other);
        // Marked inactive, so selecting it hides the property tabs and shows the inactive label.
        RegSaveString(baseEntryKey(QStringLiteral("druga")), QStringLiteral("Aktywna"), QStringLiteral("0"));
        // A 7-day copy interval that differs from what the first test types, so a switch of
        // entries can be seen in the box.
        RegSaveString(baseEntryKey(QStringLiteral("druga")), QStringLiteral("Kopia co dni"), QStringLiteral("7"));
    }
    void TearDown() override
    {
        // Both keys are removed: "druga" from the setup, and "inna", which the adding test creates
        // from the file's name.
        RegKeyDeleteTree(baseListKey(), QStringLiteral("druga"));
        RegKeyDeleteTree(baseListKey(), QStringLiteral("inna"));
        AdminTest::TearDown();
    }
    // Reads one value of an entry's registry key as text.
    static QString value(const QString& key, const QString& name)
    {
        return RegValueRead(baseEntryKey(key), name).toString();
    }
    QString other;
};

// Checks that switching entries saves the shown entry's schedule under its own key, that ticks are
// written at once, and that closing saves nothing.
TEST_F(ListWindow, EntriesAreShownTickedAndSavedUnderTheirOwnKeys)
{
    dlgBazaRejestr w;
    ASSERT_EQ(w.lbBazy->ListCount(), 2);
    // Of the two entries only "test" is active, so it is the one made current.
    EXPECT_EQ(w.lbBazy->Text(), QStringLiteral("test")); // the last active entry
    EXPECT_EQ(w.shownKey(), QStringLiteral("test"));
    EXPECT_EQ(w.txtFolderBazy->text(), path);
    EXPECT_GE(w.lstProgramy->count(), 1);

    // Edits the schedule of "test", then selects "druga"; the switch is what writes the edited
    // values.
    w.cbKopia->setChecked(true);
    w.txtKopiadni->setText(QStringLiteral("5"));
    w.lbBazy->setText(QStringLiteral("druga"));
    EXPECT_EQ(w.shownKey(), QStringLiteral("druga"));
    EXPECT_EQ(value(QStringLiteral("test"), QStringLiteral("Kopia")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("test"), QStringLiteral("Kopia co dni")), QStringLiteral("5"));
    // The replica values are written off along with the schedule.
    EXPECT_EQ(value(QStringLiteral("test"), QStringLiteral("Replika")), QStringLiteral("0"));
    // No daily-copy value is written for the entry.
    EXPECT_FALSE(RegValueRead(baseEntryKey(QStringLiteral("test")), QStringLiteral("Kopia dzienna")).isValid());
    // The boxes now hold the values of "druga": its 7-day interval and its file.
    EXPECT_EQ(w.txtKopiadni->text(), QStringLiteral("7"));
    EXPECT_EQ(w.txtFolderBazy->text(), other);
    // "druga" is inactive, so its tabs are hidden and the inactive label is shown.
    EXPECT_TRUE(w.tabWlas->isHidden());
    EXPECT_FALSE(w.labNieAktywna->isHidden());
    EXPECT_FALSE(RegKeyExists(baseEntryKey(QStringLiteral("inna")))); // never the file's name

    // Ticking writes "Aktywna" of that entry at once, whatever closes the window.
    // The keys come in text order: "druga", then "test".
    w.lbBazy->listWidget()->item(0)->setCheckState(Qt::Checked);
    // Item 0 is "druga", since the items come in text order; ticking it writes "1" at once.
    EXPECT_EQ(value(QStringLiteral("druga"), QStringLiteral("Aktywna")), QStringLiteral("1"));
    w.lbBazy->listWidget()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(value(QStringLiteral("test"), QStringLiteral("Aktywna")), QStringLiteral("0"));

    // A value typed before closing with the close button is not saved: "Kopia co dni" of "druga"
    // stays 7, not 9.
    w.txtKopiadni->setText(QStringLiteral("9"));
    w.cmdZamknij->click();
    EXPECT_EQ(value(QStringLiteral("druga"), QStringLiteral("Kopia co dni")), QStringLiteral("7"));
    EXPECT_TRUE(errors.reports().empty());
}

// Checks that removal, confirmed with Yes, deletes only the selected entry's key.
TEST_F(ListWindow, RemovingAnEntryLeavesItsFileAndTheOtherEntries)
{
    dlgBazaRejestr w;
    w.lbBazy->setText(QStringLiteral("druga"));
    prompts.expectMessage(QStringLiteral("Wskazanie do bazy: druga zostanie usunięte z podręcznej listy baz programu. "
                                         "Usunąć wskazanie do bazy danych?"),
                          ui::vbYes, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    w.cmdUsunClick();
    // Only the key of "druga" goes; the file, the other entry and the list key remain, and the
    // list shrinks to one item.
    EXPECT_FALSE(RegKeyExists(baseEntryKey(QStringLiteral("druga"))));
    EXPECT_TRUE(RegKeyExists(baseEntryKey(QStringLiteral("test"))));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_EQ(w.lbBazy->ListCount(), 1);
    EXPECT_TRUE(RegKeyExists(baseListKey()));
}

TEST_F(ListWindow, AddingTestsAProtectedFileWithoutTouchingTheCurrentDatabase)
{
    // With "druga" removed the file is no longer registered, so adding it makes a new entry.
    RegKeyDeleteTree(baseListKey(), QStringLiteral("druga"));
    {
        // The file is opened as admin and changed into a database of another program, protected by
        // the password "inne".
        dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("admin"));
        dao::Database db = ws.OpenDatabase(other, true, false, QString());
        // A database of another program of the suite: its test logs no one in.
        db.Execute(QStringLiteral("UPDATE dbprg SET Indprg = 'FA'"));
        db.NewPassword(QString(), QStringLiteral("inne"));
        db.Close();
        ws.Close();
    }
    // The archive folder set here is what the new entry's backup folder is expected to take, as
    // checked below.
    settings().FolderArchiwum = root.path();
    // Kept to prove the test of the new file leaves the current database's password as it was.
    const QString passwordBefore = BasePassword();
    dlgBazaRejestr w;
    // The file dialog of the add command is answered with the second file.
    prompts.expectOpenFile(QStringLiteral("Wskaż bazę danych programu"), other);
    // Answers a password window with "inne" and confirms it.
    auto typePassword = [](QWidget* window) {
        auto* dialog = static_cast<dlgBazaHaslo*>(window);
        dialog->txtHaslo->setText(QStringLiteral("inne"));
        dialog->okClick();
    };
    // Once for the test before adding, once more to list its programs; the second step is
    // armed only once the first window has gone.
    ModalScript listing;
    // The second script answers the password window opened to list the added file's programs.
    listing.then(QStringLiteral("dlgBazaHaslo"), typePassword);
    ModalScript script;
    // The first script answers the password window of the test before adding, then arms the second
    // 20 ms later, so the second does not catch the window already answered.
    script.then(QStringLiteral("dlgBazaHaslo"), [&](QWidget* window) {
        typePassword(window);
        QTimer::singleShot(20, [&] { listing.start(); });
    });
    script.start();
    // Runs the add command while both scripts answer its modal windows.
    w.cmdDodajClick();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(listing.done());
    // The new entry's key is "inna", taken from the file's name: its folder, its active flag and
    // its backup folder.
    EXPECT_EQ(value(QStringLiteral("inna"), QStringLiteral("Folder")), other);
    EXPECT_EQ(value(QStringLiteral("inna"), QStringLiteral("Aktywna")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("inna"), QStringLiteral("Kopia folder")), root.path());
    EXPECT_EQ(w.shownKey(), QStringLiteral("inna"));
    EXPECT_GE(w.lstProgramy->count(), 1);
    // The current database as it was.
    EXPECT_EQ(BasePassword(), passwordBefore);
    EXPECT_EQ(UserId(), BuiltInAdmin);
    EXPECT_TRUE(UserAdmin());
    EXPECT_EQ(UserRights(), RightsEdit);
    EXPECT_TRUE(BaseConnected());
}

// A user who is not an administrator is refused both a tick and a removal.
TEST_F(ListWindow, OnlyAnAdministratorChangesTheList)
{
    setCurrentUser(QStringLiteral("KW"), QStringLiteral("Kowal Jan"), false, RightsEdit);
    dlgBazaRejestr w;
    prompts.expectMessage(QStringLiteral("Operacja dostępna jest tylko dla administratora."), ui::vbOK);
    // The tick is refused with the administrator message, the value stays "0" and the box is
    // unticked again.
    w.lbBazy->listWidget()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(value(QStringLiteral("druga"), QStringLiteral("Aktywna")), QStringLiteral("0"));
    EXPECT_EQ(w.lbBazy->listWidget()->item(0)->checkState(), Qt::Unchecked);
    prompts.expectMessage(QStringLiteral("Operacja dostępna jest tylko dla administratora."), ui::vbOK);
    // The removal is refused in the same way and the entry's key remains.
    w.cmdUsunClick();
    EXPECT_TRUE(RegKeyExists(baseEntryKey(QStringLiteral("test"))));
}

} // namespace
} // namespace zz::testing
