// Logging in through the login windows, driven offscreen: the administrator every database
// gets, who is listed, the right and wrong passwords, the password every account sets at its
// first login, changing a password, and cancelling.
#include "app/login/base_login.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/login/dlg_baza_haslo.h"
#include "app/login/dlg_user_haslo.h"
#include "app/login/dlg_user_lista.h"
#include "app/database/login_test_support.h"
#include "app/login/login_users.h"
#include "app/database/user_passwords.h"
#include "testing/scripted_prompts.h"

namespace {

using zz::testing::ModalScript;

// Texts the login windows show in message boxes. Several tests queue them with expectMessage
// before the click that raises them.
const QString WrongPassword = QStringLiteral("Błędne hasło, brak dostępu.");
const QString NoPasswordYet = QStringLiteral("Konto nie ma jeszcze hasła. Ustal hasło, aby się zalogować.");
const QString NotChanged = QStringLiteral("Hasło nie zostało zmienione.");
const QString Mismatch = QStringLiteral("Hasła wprowadzone w polach: 'Wprowadź' i 'Potwierdź' muszą być identyczne. "
                                        "Popraw hasło i spróbuj ponownie.");

// Casts a scripted window to the expected class. The check fails the test on a wrong class but
// still returns the null pointer.
template <class Window>
Window* as(QWidget* w)
{
    auto* window = qobject_cast<Window*>(w);
    EXPECT_NE(window, nullptr);
    return window;
}

// Types `password` into both boxes of the new-password window and confirms.
ModalScript::Action typeNewPassword(const QString& first, const QString& second)
{
    // In the new-password window `first` goes into txtOpis and `second` into txtHaslo, the two
    // boxes the Mismatch text calls 'Wprowadź' and 'Potwierdź'. Passing "Nowe-1" and "Nowe-2"
    // therefore raises Mismatch.
    return [first, second](QWidget* w) {
        auto* dlg = as<zz::dlgBazaHaslo>(w);
        dlg->txtOpis->setText(first);
        dlg->txtHaslo->setText(second);
        dlg->cmdOK->click();
    };
}

// UsersTest supplies `db` and the table helpers addUser, addLevel, userColumn, exec and
// reportedLabels. `prompts` is given each expected message box in turn, and its shown() and
// pending() are read afterwards.
class Login : public zz::testing::UsersTest {
protected:
    zz::testing::ScriptedPrompts prompts;
};

TEST_F(Login, EveryDatabaseGetsAnAdministrator)
{
    // No user at all: "AD" is added, active administrator without a password.
    ASSERT_NO_THROW(zz::ensureAdministrator(db));
    EXPECT_EQ(userColumn(QStringLiteral("AD"), QStringLiteral("Nazwisko")).toString(), QStringLiteral("Administrator"));
    EXPECT_EQ(userColumn(QStringLiteral("AD"), QStringLiteral("Imie")).toString(), QStringLiteral("Programu"));
    EXPECT_TRUE(userColumn(QStringLiteral("AD"), QStringLiteral("Aktywny")).toBool());
    EXPECT_TRUE(userColumn(QStringLiteral("AD"), QStringLiteral("Admin")).toBool());
    EXPECT_TRUE(userColumn(QStringLiteral("AD"), QStringLiteral("Haslo")).isNull());

    // An existing "AD" is promoted and keeps its other columns.
    exec(QStringLiteral("DELETE FROM dboso"));
    // The arguments after the names are active, then administrator, then the stored password. Here
    // "AD" starts inactive and not an administrator, and ensureAdministrator turns both flags
    // true.
    addUser(QStringLiteral("AD"), QStringLiteral("Nowak"), QStringLiteral("Anna"), false, false, QStringLiteral("x"));
    exec(QStringLiteral("UPDATE dboso SET Telefon = '123' WHERE Indoso = 'AD'"));
    zz::ensureAdministrator(db);
    EXPECT_TRUE(userColumn(QStringLiteral("AD"), QStringLiteral("Aktywny")).toBool());
    EXPECT_TRUE(userColumn(QStringLiteral("AD"), QStringLiteral("Admin")).toBool());
    EXPECT_EQ(userColumn(QStringLiteral("AD"), QStringLiteral("Nazwisko")).toString(), QStringLiteral("Nowak"));
    EXPECT_EQ(userColumn(QStringLiteral("AD"), QStringLiteral("Telefon")).toString(), QStringLiteral("123"));
    EXPECT_EQ(userColumn(QStringLiteral("AD"), QStringLiteral("Haslo")).toString(), QStringLiteral("x"));

    // An administrator of any other code, even an inactive one, is enough.
    exec(QStringLiteral("DELETE FROM dboso"));
    addUser(QStringLiteral("SZ"), QStringLiteral("Szef"), QStringLiteral("Jan"), false, true);
    zz::ensureAdministrator(db);
    // With "SZ" as administrator no "AD" row is made, so reading its code gives an empty value.
    EXPECT_TRUE(userColumn(QStringLiteral("AD"), QStringLiteral("Indoso")).isEmpty());
}

TEST_F(Login, ListShowsActiveAdministratorsAndUsersOfThisProgram)
{
    // Of the five users, only "AD" (active administrator) and "KW" (active with a level for this
    // program) are expected in the list. "NA" and "BA" are inactive, and "BZ" has a level only for
    // program "FA".
    addUser(QStringLiteral("AD"), QStringLiteral("Administrator"), QStringLiteral("Programu"), true, true);
    addUser(QStringLiteral("KW"), QStringLiteral("Kowal"), QStringLiteral("Jan"), true, false);
    addLevel(QStringLiteral("KW"), QStringLiteral("P"));
    addUser(QStringLiteral("NA"), QStringLiteral("Nieaktywny"), QStringLiteral("Piotr"), false, false);
    addLevel(QStringLiteral("NA"), QStringLiteral("E+W"));
    addUser(QStringLiteral("BZ"), QStringLiteral("Bezprawny"), QStringLiteral("Adam"), true, false);
    addUser(QStringLiteral("BA"), QStringLiteral("Byly"), QStringLiteral("Admin"), false, true);
    exec(QStringLiteral("INSERT INTO dbupr (Indoso, Indprg, Poziom) VALUES ('BZ', 'FA', 'E+W')"));

    zz::dlgUserLista list;
    list.BazaListy(&db);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Logowanie do: firma"));
    list.setIndoso(QStringLiteral("KW"));
    list.fill();
    QStringList rows;
    for (int i = 0; i < list.lstUzyt->count(); ++i)
        rows << list.lstUzyt->item(i)->text();
    // Each row is the code, a tab, then surname and first name. "KW" is preselected, so the
    // current row is 1.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("AD\tAdministrator Programu"), QStringLiteral("KW\tKowal Jan")}));
    EXPECT_EQ(list.lstUzyt->currentRow(), 1);

    // A start user who is not listed: the first row.
    list.setIndoso(QStringLiteral("BZ"));
    list.fill();
    // "BZ" is not in the list, so the selection falls back to row 0.
    EXPECT_EQ(list.lstUzyt->currentRow(), 0);
}

TEST_F(Login, RightAndWrongPasswords)
{
    addUser(QStringLiteral("AD"), QStringLiteral("Administrator"), QStringLiteral("Programu"), true, true,
            zz::hashUserPassword(QStringLiteral("admin-1")));
    addUser(QStringLiteral("KW"), QStringLiteral("Kowal"), QStringLiteral("Jan"), true, false,
            zz::hashUserPassword(QStringLiteral("abc")));
    // Without a level for this program "KW" would not be listed and could not be chosen.
    addLevel(QStringLiteral("KW"), QStringLiteral("E+W"));

    QString selected;
    ModalScript script;
    script
        .then(QStringLiteral("dlgUserLista"),
              [&](QWidget* w) {
                  auto* list = as<zz::dlgUserLista>(w);
                  // Starting BaseLogin with code "KW" preselects his row, and confirming it opens
                  // his password window.
                  selected = list->lstUzyt->currentItem()->text();
                  list->cmdOK->click();
              })
        .then(QStringLiteral("dlgUserHaslo"), [&](QWidget* w) {
            auto* dlg = as<zz::dlgUserHaslo>(w);
            EXPECT_EQ(dlg->txtIndoso->text(), QStringLiteral("KW"));
            EXPECT_EQ(dlg->txtNazwisko->text(), QStringLiteral("Kowal Jan"));
            EXPECT_EQ(dlg->txtHaslo->echoMode(), QLineEdit::Password);
            // Part of it, more than it, nothing, another user's: refused each time.
            for (const QString& typed : {QStringLiteral("ab"), QStringLiteral("abcd"), QString(),
                                         QStringLiteral("admin-1"), QStringLiteral("ABC")}) {
                // Each refusal shows its message box inside the click, so the expectation is
                // queued before clicking.
                prompts.expectMessage(WrongPassword, ui::vbOK, ui::vbInformation);
                dlg->txtHaslo->setText(typed);
                dlg->cmdOK->click();
                // After a refusal the box is emptied and the window stays open for another try.
                EXPECT_TRUE(dlg->txtHaslo->text().isEmpty());
                EXPECT_TRUE(dlg->isVisible());
            }
            dlg->txtHaslo->setText(QStringLiteral("abc"));
            dlg->cmdOK->click();
        });
    script.start();
    QString code = QStringLiteral("KW");
    EXPECT_TRUE(zz::BaseLogin(db, code, false));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(selected, QStringLiteral("KW\tKowal Jan"));
    EXPECT_EQ(code, QStringLiteral("KW"));
    // No error went through ErrorShow during the login.
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(Login, BuiltInAdministratorSetsAPasswordAtFirstLogin)
{
    // A fresh database: no user yet, so "AD" is made and has no password.
    ModalScript script;
    script.then(QStringLiteral("dlgUserLista"), [](QWidget* w) { as<zz::dlgUserLista>(w)->cmdOK->click(); })
        .then(QStringLiteral("dlgUserHaslo"),
              [&](QWidget* w) {
                  auto* dlg = as<zz::dlgUserHaslo>(w);
                  // The window says at once that a password must be set, and the cursor
                  // stands in the password box, not in the read-only user box.
                  EXPECT_TRUE(dlg->labBrakHasla->isVisible());
                  EXPECT_EQ(dlg->focusWidget(), dlg->txtHaslo);
                  EXPECT_GE(dlg->txtNazwisko->width(),
                            dlg->txtNazwisko->fontMetrics().horizontalAdvance(dlg->txtNazwisko->text()));
                  prompts.expectMessage(NoPasswordYet, ui::vbOK, ui::vbInformation);
                  dlg->cmdOK->click(); // opens the new-password window
              })
        .then(QStringLiteral("dlgBazaHaslo"),
              [&](QWidget* w) {
                  EXPECT_EQ(w->windowTitle(), QStringLiteral("Hasło: Administrator Programu"));
                  // The window is wide enough for its whole title.
                  EXPECT_GT(w->minimumWidth(), QFontMetrics(w->font()).horizontalAdvance(w->windowTitle()));
                  prompts.expectMessage(NotChanged, ui::vbOK, ui::vbInformation);
                  typeNewPassword(QString(), QString())(w); // two empty boxes: no password
              })
        .then(QStringLiteral("dlgUserHaslo"),
              [&](QWidget* w) {
                  // Two empty boxes stored nothing: the password is still null, and the login
                  // window comes back asking again.
                  EXPECT_TRUE(userColumn(QStringLiteral("AD"), QStringLiteral("Haslo")).isNull());
                  prompts.expectMessage(NoPasswordYet, ui::vbOK, ui::vbInformation);
                  as<zz::dlgUserHaslo>(w)->cmdOK->click();
              })
        .then(QStringLiteral("dlgBazaHaslo"),
              [&](QWidget* w) {
                  // The first pair differs, so Mismatch is shown and the window stays open. The
                  // matching pair typed into the same window is then saved.
                  prompts.expectMessage(Mismatch, ui::vbOK, ui::vbExclamation);
                  typeNewPassword(QStringLiteral("Nowe-1"), QStringLiteral("Nowe-2"))(w);
                  typeNewPassword(QStringLiteral("Zażółć-1"), QStringLiteral("Zażółć-1"))(w);
              });
    script.start();
    QString code;
    // An empty code preselects nobody. The list's first row, "AD", is confirmed, so "AD" comes
    // back.
    EXPECT_TRUE(zz::BaseLogin(db, code, false));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(code, QStringLiteral("AD"));

    // Stored as a salted hash that only the password matches.
    const QString stored = userColumn(QStringLiteral("AD"), QStringLiteral("Haslo")).toString();
    // The value starts with the Argon2id hash prefix and does not contain the typed text.
    EXPECT_TRUE(stored.startsWith(QLatin1String("$argon2id$"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QLatin1String("Zażółć")));
    EXPECT_TRUE(zz::userPasswordMatches(stored, QStringLiteral("Zażółć-1")));
    EXPECT_FALSE(zz::userPasswordMatches(stored, QStringLiteral("Zażółć-")));
    // Hashing the same password again gives a different string, so each hash carries its own salt.
    EXPECT_NE(zz::hashUserPassword(QStringLiteral("Zażółć-1")), stored);
}

TEST_F(Login, NewUserWithoutPasswordCannotLogInWithoutSettingOne)
{
    addUser(QStringLiteral("AD"), QStringLiteral("Administrator"), QStringLiteral("Programu"), true, true,
            zz::hashUserPassword(QStringLiteral("admin-1")));
    addUser(QStringLiteral("NU"), QStringLiteral("Nowy"), QStringLiteral("Ktoś"), true, false);
    addLevel(QStringLiteral("NU"), QStringLiteral("P+W"));

    // Giving up at the new-password window leaves the login incomplete.
    ModalScript cancelled;
    // Each Anuluj steps back one window. The new-password window returns to the password window,
    // that one to the list, and closing the list ends the login.
    cancelled.then(QStringLiteral("dlgUserLista"), [](QWidget* w) { as<zz::dlgUserLista>(w)->cmdOK->click(); })
        .then(QStringLiteral("dlgUserHaslo"),
              [&](QWidget* w) {
                  prompts.expectMessage(NoPasswordYet, ui::vbOK, ui::vbInformation);
                  as<zz::dlgUserHaslo>(w)->cmdOK->click();
              })
        .then(QStringLiteral("dlgBazaHaslo"), [](QWidget* w) { as<zz::dlgBazaHaslo>(w)->cmdAnuluj->click(); })
        .then(QStringLiteral("dlgUserHaslo"), [](QWidget* w) { as<zz::dlgUserHaslo>(w)->cmdAnuluj->click(); })
        .then(QStringLiteral("dlgUserLista"), [](QWidget* w) { w->close(); }); // close box = Anuluj
    cancelled.start();
    QString code = QStringLiteral("NU");
    // A cancelled login returns false, leaves the preselected code as it was, and stores no
    // password.
    EXPECT_FALSE(zz::BaseLogin(db, code, false));
    EXPECT_TRUE(cancelled.done());
    EXPECT_EQ(code, QStringLiteral("NU"));
    EXPECT_TRUE(userColumn(QStringLiteral("NU"), QStringLiteral("Haslo")).isNull());

    ModalScript completed;
    // The second attempt is the same path finished with a matching pair. Saving the first password
    // completes the login without typing it again.
    completed.then(QStringLiteral("dlgUserLista"), [](QWidget* w) { as<zz::dlgUserLista>(w)->cmdOK->click(); })
        .then(QStringLiteral("dlgUserHaslo"),
              [&](QWidget* w) {
                  prompts.expectMessage(NoPasswordYet, ui::vbOK, ui::vbInformation);
                  as<zz::dlgUserHaslo>(w)->cmdOK->click();
              })
        .then(QStringLiteral("dlgBazaHaslo"), typeNewPassword(QStringLiteral("pierwsze"), QStringLiteral("pierwsze")));
    completed.start();
    EXPECT_TRUE(zz::BaseLogin(db, code, false));
    EXPECT_TRUE(completed.done());
    EXPECT_EQ(code, QStringLiteral("NU"));
    EXPECT_TRUE(zz::userPasswordMatches(userColumn(QStringLiteral("NU"), QStringLiteral("Haslo")).toString(),
                                        QStringLiteral("pierwsze")));
}

// The first password set through "Zmień" leaves the window open for the login; it says the
// password was set rather than asking again without a word.
TEST_F(Login, AFirstPasswordSetThroughZmienIsAnnouncedAndThenLogsIn)
{
    addUser(QStringLiteral("AD"), QStringLiteral("Administrator"), QStringLiteral("Programu"), true, true);
    ModalScript script;
    // Zmień is clicked with an empty box. The account has no password yet, so no current password
    // is asked for.
    script.then(QStringLiteral("dlgUserLista"), [](QWidget* w) { as<zz::dlgUserLista>(w)->cmdOK->click(); })
        .then(QStringLiteral("dlgUserHaslo"), [](QWidget* w) { as<zz::dlgUserHaslo>(w)->cmdZmien->click(); })
        .then(QStringLiteral("dlgBazaHaslo"),
              [&](QWidget* w) {
                  prompts.expectMessage(QStringLiteral("Hasło zostało ustawione. Zaloguj się nowym hasłem."), ui::vbOK,
                                        ui::vbInformation);
                  typeNewPassword(QStringLiteral("pierwsze"), QStringLiteral("pierwsze"))(w);
              })
        .then(QStringLiteral("dlgUserHaslo"), [&](QWidget* w) {
            auto* dlg = as<zz::dlgUserHaslo>(w);
            // By now the announcement has been shown under the title "Hasło", and the returning
            // window no longer shows the no-password label.
            ASSERT_TRUE(prompts.pending().isEmpty());
            EXPECT_EQ(prompts.shown().last().title, QStringLiteral("Hasło"));
            EXPECT_FALSE(dlg->labBrakHasla->isVisible()); // the account has a password now
            EXPECT_TRUE(dlg->txtHaslo->text().isEmpty());
            // The new password must still be typed once to log in.
            dlg->txtHaslo->setText(QStringLiteral("pierwsze"));
            dlg->cmdOK->click();
        });
    script.start();
    QString code = QStringLiteral("AD");
    EXPECT_TRUE(zz::BaseLogin(db, code, false));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(code, QStringLiteral("AD"));
}

TEST_F(Login, ChangingThePasswordNeedsTheCurrentOne)
{
    addUser(QStringLiteral("KW"), QStringLiteral("Kowal"), QStringLiteral("Jan"), true, true,
            zz::hashUserPassword(QStringLiteral("stare")));
    const QString before = userColumn(QStringLiteral("KW"), QStringLiteral("Haslo")).toString();

    ModalScript script;
    script.then(QStringLiteral("dlgUserLista"), [](QWidget* w) { as<zz::dlgUserLista>(w)->cmdOK->click(); })
        .then(QStringLiteral("dlgUserHaslo"),
              [&](QWidget* w) {
                  auto* dlg = as<zz::dlgUserHaslo>(w);
                  // A wrong current password with Zmień shows this text, titled "Błędne hasło",
                  // and the new-password window does not open.
                  prompts.expectMessage(QStringLiteral("Aby zmienić hasło należy podać aktualnie obowiązujące hasło."),
                                        ui::vbOK, ui::vbInformation);
                  dlg->txtHaslo->setText(QStringLiteral("zle"));
                  dlg->cmdZmien->click();
                  EXPECT_EQ(prompts.shown().last().title, QStringLiteral("Błędne hasło"));
                  dlg->txtHaslo->setText(QStringLiteral("stare"));
                  dlg->cmdZmien->click(); // opens the new-password window
              })
        .then(QStringLiteral("dlgBazaHaslo"),
              [&](QWidget* w) {
                  auto* dlg = as<zz::dlgBazaHaslo>(w);
                  // The boxes start empty; two empty boxes change nothing.
                  EXPECT_TRUE(dlg->txtOpis->text().isEmpty());
                  EXPECT_TRUE(dlg->txtHaslo->text().isEmpty());
                  EXPECT_EQ(dlg->cmdOK->text(), QStringLiteral("Zapisz"));
                  prompts.expectMessage(NotChanged, ui::vbOK, ui::vbInformation);
                  // Saving two empty boxes shows NotChanged. The password window returns with Tag
                  // "Zmien" and the stored hash unchanged.
                  dlg->cmdOK->click();
              })
        .then(QStringLiteral("dlgUserHaslo"),
              [&](QWidget* w) {
                  auto* dlg = as<zz::dlgUserHaslo>(w);
                  EXPECT_EQ(dlg->Tag(), QStringLiteral("Zmien"));
                  EXPECT_EQ(userColumn(QStringLiteral("KW"), QStringLiteral("Haslo")).toString(), before);
                  dlg->txtHaslo->setText(QStringLiteral("stare"));
                  // The second Zmień with the right current password opens the new-password window
                  // again.
                  dlg->cmdZmien->click();
              })
        .then(QStringLiteral("dlgBazaHaslo"),
              [&](QWidget* w) {
                  // The login window asks again: the user is told why.
                  prompts.expectMessage(QStringLiteral("Hasło zostało zmienione. Zaloguj się nowym hasłem."), ui::vbOK,
                                        ui::vbInformation);
                  typeNewPassword(QStringLiteral("nowe"), QStringLiteral("nowe"))(w);
              })
        .then(QStringLiteral("dlgUserHaslo"), [&](QWidget* w) {
            auto* dlg = as<zz::dlgUserHaslo>(w);
            // Nothing is filled in for the user: he types the new password to finish.
            EXPECT_TRUE(dlg->txtHaslo->text().isEmpty());
            // The old password is now refused, and only the new one finishes the login.
            prompts.expectMessage(WrongPassword, ui::vbOK, ui::vbInformation);
            dlg->txtHaslo->setText(QStringLiteral("stare"));
            dlg->cmdOK->click();
            dlg->txtHaslo->setText(QStringLiteral("nowe"));
            dlg->cmdOK->click();
        });
    script.start();
    QString code = QStringLiteral("KW");
    EXPECT_TRUE(zz::BaseLogin(db, code, false));
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(zz::userPasswordMatches(userColumn(QStringLiteral("KW"), QStringLiteral("Haslo")).toString(),
                                        QStringLiteral("nowe")));
}

TEST_F(Login, OtherWindowsMustCloseWhenAsked)
{
    addUser(QStringLiteral("KW"), QStringLiteral("Kowal"), QStringLiteral("Jan"), true, true,
            zz::hashUserPassword(QStringLiteral("abc")));
    zz::UserShellHooks hooks;
    int closes = 0;
    // The first call gives 1 > 1, which is false, so the first login is refused after the
    // password. The second call gives 2 > 1 and accepts.
    hooks.closeAllWindows = [&] { return ++closes > 1; }; // refuses the first time
    zz::setUserShellHooks(hooks);
    for (bool expected : {false, true}) {
        ModalScript script;
        script.then(QStringLiteral("dlgUserLista"), [](QWidget* w) { as<zz::dlgUserLista>(w)->cmdOK->click(); })
            .then(QStringLiteral("dlgUserHaslo"), [](QWidget* w) {
                auto* dlg = as<zz::dlgUserHaslo>(w);
                dlg->txtHaslo->setText(QStringLiteral("abc"));
                dlg->cmdOK->click();
            });
        script.start();
        QString code;
        EXPECT_EQ(zz::BaseLogin(db, code, true), expected);
        EXPECT_TRUE(script.done());
        // A refused close leaves `code` empty as it started. An accepted one returns "KW".
        EXPECT_EQ(code, expected ? QStringLiteral("KW") : QString());
    }
    // The hook runs once per login, and only after the password was accepted.
    EXPECT_EQ(closes, 2);
}

TEST_F(Login, DatabaseErrorsAreReported)
{
    // Without the users table, ensureAdministrator throws before any window opens. That is why no
    // script is started here.
    exec(QStringLiteral("DROP TABLE dboso"));
    QString code = QStringLiteral("KW");
    EXPECT_FALSE(zz::BaseLogin(db, code, false));
    EXPECT_EQ(code, QStringLiteral("KW"));
    // The error is reported exactly once, under the label "BaseLogin".
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("BaseLogin")});
}

TEST(DatabasePasswordWindow, AskMode)
{
    zz::testing::ScriptedPrompts prompts;
    zz::dlgBazaHaslo dlg;
    // Ask mode: txtOpis is a disabled box with visible text, and only txtHaslo is masked.
    dlg.NoweHaslo(false);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Podaj hasło"));
    EXPECT_FALSE(dlg.txtOpis->isEnabled());
    EXPECT_EQ(dlg.txtOpis->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(dlg.txtHaslo->echoMode(), QLineEdit::Password);
    prompts.expectMessage(QStringLiteral("Wprowadź haslo dostępu do bazy lub naciśnij Anuluj."), ui::vbOK,
                          ui::vbInformation);
    // OK with an empty password shows the message titled "Hasło bazy". The window stays open and
    // Zapisz stays false.
    dlg.cmdOK->click();
    EXPECT_EQ(prompts.shown().last().title, QStringLiteral("Hasło bazy"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.Zapisz());
    dlg.txtHaslo->setText(QStringLiteral("sekret"));
    dlg.cmdOK->click();
    // A typed password makes OK set Zapisz and hide the window.
    EXPECT_TRUE(dlg.Zapisz());
    EXPECT_FALSE(dlg.isVisible());

    // Anuluj empties the password; the close box leaves Zapisz false.
    dlg.NoweHaslo(false);
    dlg.show();
    dlg.cmdAnuluj->click();
    EXPECT_FALSE(dlg.Zapisz());
    EXPECT_TRUE(dlg.txtHaslo->text().isEmpty());
    // New-password mode has its own title, and both boxes accept at most 14 characters.
    dlg.NoweHaslo(true);
    dlg.show();
    dlg.close();
    EXPECT_FALSE(dlg.Zapisz());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Wprowadź hasło bazy"));
    EXPECT_EQ(dlg.txtOpis->maxLength(), 14);
    EXPECT_EQ(dlg.txtHaslo->maxLength(), 14);
}

} // namespace
