// Loading the current user: name, administrator flag and level from the database, what the
// main window is told, and no rights for a user or a level the database does not know.
#include "app/login/base_set_user.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/login/dlg_user_haslo.h"
#include "app/login/dlg_user_lista.h"
#include "app/database/login_test_support.h"
#include "app/database/user_passwords.h"
#include "app/database/user_rights.h"
#include "testing/scripted_prompts.h"

namespace {

using zz::testing::ModalScript;

// AD is an administrator whose password is admin-1 and KW is an ordinary user; the hooks record
// what the main window would be told instead of changing real widgets.
class SetUser : public zz::testing::UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        addUser(QStringLiteral("AD"), QStringLiteral("Administrator"), QStringLiteral("Programu"), true, true,
                zz::hashUserPassword(QStringLiteral("admin-1")));
        addUser(QStringLiteral("KW"), QStringLiteral("Kowal"), QStringLiteral("Jan"), true, false);
        zz::UserShellHooks hooks;
        // BaseSetUser reads the picker text through this hook, so changing `picker` later changes
        // the command states of the next load.
        hooks.databasePickerText = [this] { return picker; };
        hooks.showUserName = [this](const QString& name) { shownName = name; };
        // `applied` counts how many times command states were set, so a test can check they were
        // set only once per load.
        hooks.applyCommandStates = [this](const zz::UserCommandStates& s) { states = s; ++applied; };
        hooks.refreshRegisters = [this] { ++refreshes; };
        zz::setUserShellHooks(hooks);
    }

    // Answers the login list by cancelling it.
    ModalScript cancelLogin()
    {
        // The script is started before BaseSetUser opens the modal list. It is returned so that
        // the caller can check done().
        ModalScript script;
        script.then(QStringLiteral("dlgUserLista"), [](QWidget* w) { w->close(); });
        script.start();
        return script;
    }

    // Describes no user rights: not an administrator, level "P", read-only, no printing, and the
    // administrator, report and new-document commands off.
    void expectNoRights()
    {
        EXPECT_FALSE(zz::UserAdmin());
        EXPECT_EQ(zz::UserRights(), zz::RightsView);
        EXPECT_TRUE(zz::RightsReadOnly());
        EXPECT_FALSE(zz::RightsPrint());
        EXPECT_FALSE(states.enabled(QStringLiteral("mnuBazaUzyt")));
        EXPECT_FALSE(states.enabled(QStringLiteral("mnuRaport")));
        EXPECT_FALSE(states.enabled(QStringLiteral("mnuRSNowy")));
    }

    QString picker = QStringLiteral("Firma");
    QString shownName;
    zz::UserCommandStates states;
    int applied = 0;
    int refreshes = 0;
};

TEST_F(SetUser, LoadsTheUserAndSetsTheCommands)
{
    addLevel(QStringLiteral("KW"), QStringLiteral("EDW"));
    zz::BaseSetUser(db, QStringLiteral("KW"));
    EXPECT_EQ(zz::UserId(), QStringLiteral("KW"));
    EXPECT_EQ(zz::UserName(), QStringLiteral("Jan Kowal"));
    EXPECT_FALSE(zz::UserAdmin());
    EXPECT_EQ(zz::UserRights(), QStringLiteral("EDW"));
    // applyUser appends a space to the name before showing it.
    EXPECT_EQ(shownName, QStringLiteral("Jan Kowal "));
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(states.enabled(zz::NewDocumentButton));
    EXPECT_FALSE(states.enabled(QStringLiteral("mnuSloStawkiVAT")));
    EXPECT_TRUE(states.enabled(QStringLiteral("mnuRSNowy")));
    EXPECT_TRUE(states.enabled(QStringLiteral("mnuRaport")));
    EXPECT_FALSE(states.enabled(QStringLiteral("mnuBazaZab")));
    EXPECT_EQ(refreshes, 0); // no current database open

    // Without a rights row: "E+W"; an administrator outside a replica gets his commands.
    connectAsCurrent();
    // AD has no dbupr row, so he gets "E+W". With a current database open, the register picker is
    // refilled once.
    zz::BaseSetUser(zz::BaseDb(), QStringLiteral("AD"));
    EXPECT_EQ(zz::UserName(), QStringLiteral("Programu Administrator"));
    EXPECT_TRUE(zz::UserAdmin());
    EXPECT_EQ(zz::UserRights(), zz::RightsEdit);
    EXPECT_TRUE(states.enabled(QStringLiteral("mnuBazaZab")));
    EXPECT_TRUE(states.enabled(zz::NewDocumentButton));
    EXPECT_EQ(refreshes, 1);
    picker = QStringLiteral("Firma Replika");
    // The same user is loaded again and only the picker text differs, which turns the
    // administrator's database command off.
    zz::BaseSetUser(zz::BaseDb(), QStringLiteral("AD"));
    EXPECT_FALSE(states.enabled(QStringLiteral("mnuBazaZab")));
    // None of the successful loads reported an error through ErrorShow.
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(SetUser, UnknownUserGetsNoRightsAndTheLoginList)
{
    // AD is loaded first, so the later checks show that the previous administrator's rights were
    // cleared.
    zz::BaseSetUser(db, QStringLiteral("AD"));
    ASSERT_TRUE(zz::UserAdmin());
    {
        ModalScript script = cancelLogin();
        // ZZ has no dboso row, so the login list opens once and is cancelled here.
        zz::BaseSetUser(db, QStringLiteral("ZZ"));
        EXPECT_TRUE(script.done());
    }
    expectNoRights();

    // Someone chosen in the list is loaded instead.
    ModalScript script;
    script.then(QStringLiteral("dlgUserLista"),
                [](QWidget* w) {
                    auto* list = qobject_cast<zz::dlgUserLista*>(w);
                    list->lstUzyt->setCurrentRow(0); // Administrator Programu
                    list->cmdOK->click();
                })
        .then(QStringLiteral("dlgUserHaslo"), [](QWidget* w) {
            auto* dlg = qobject_cast<zz::dlgUserHaslo*>(w);
            dlg->txtHaslo->setText(QStringLiteral("admin-1"));
            dlg->cmdOK->click();
        });
    script.start();
    // After the password is accepted, the chosen user is loaded without offering the login list
    // again.
    zz::BaseSetUser(db, QStringLiteral("ZZ"));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(zz::UserId(), QStringLiteral("AD"));
    EXPECT_TRUE(zz::UserAdmin());
}

TEST_F(SetUser, NullOrUnknownLevelGivesNoRights)
{
    // Null, an unknown text, and a lowercase form of "E+W", which the test expects to be rejected
    // as well.
    for (const vb::Variant& level : {vb::Variant::null(), vb::Variant(QStringLiteral("X")), vb::Variant(QStringLiteral("e+w"))}) {
        // This removes the previous round's row, so only AD's level under test exists.
        exec(QStringLiteral("DELETE FROM dbupr"));
        addLevel(QStringLiteral("AD"), level);
        // KW now has no dbupr row and gets "E+W" with printing, so the rights are known to be in
        // force before AD is loaded.
        zz::BaseSetUser(db, QStringLiteral("KW"));
        ASSERT_TRUE(zz::RightsPrint());
        ModalScript script = cancelLogin();
        zz::BaseSetUser(db, QStringLiteral("AD")); // an administrator, but his level is not one of ours
        EXPECT_TRUE(script.done());
        // The code stays recorded as the user even though he gets no rights.
        EXPECT_EQ(zz::UserId(), QStringLiteral("AD"));
        expectNoRights();
    }
}

TEST_F(SetUser, FailureBeforeTheUserIsReadLeavesNoRights)
{
    zz::BaseSetUser(db, QStringLiteral("AD"));
    ASSERT_TRUE(zz::UserAdmin());
    // Without dboso, reading the user's row throws, which takes the path that reports and returns
    // early.
    exec(QStringLiteral("DROP TABLE dboso"));
    zz::BaseSetUser(db, QStringLiteral("AD"));
    // There is exactly one report, and it carries the routine's label.
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("BaseSetUser")});
    expectNoRights();
}

} // namespace
