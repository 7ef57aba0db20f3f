// The users window and the register-access window driven offscreen over a current
// database: adding, changing and deleting users, the program tab, passwords, register
// access, and the menu command for administrators only.
#include "app/users/dlg_baza_uzyt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/database/database_parameters.h"
#include "app/users/dlg_baza_dostep.h"
#include "app/login/dlg_baza_haslo.h"
#include "app/database/login_test_support.h"
#include "app/users/program_users.h"
#include "app/schema/schema.h"
#include "app/database/user_passwords.h"
#include "app/users/users_menu_command.h"
#include "app/shell/window_factory.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_param.h"
#include "testing/scripted_prompts.h"

namespace {

using zz::testing::ModalScript;

// Three users: AD is the administrator, KW has the edit level and NW has no level. AD is made the
// current administrator, so each window fills its lists when it is built.
class UsersWindow : public zz::testing::UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        // swkom backs the department combo; swrmg holds the registers used by the access window.
        for (const char* table : {"swrmg", "swkom"})
            db.createTable(*zz::schemaTable(QString::fromLatin1(table)));
        addUser(QStringLiteral("AD"), QStringLiteral("Administrator"), QStringLiteral("Programu"), true, true);
        addUser(QStringLiteral("KW"), QStringLiteral("Kowal"), QStringLiteral("Jan"), true, false);
        addLevel(QStringLiteral("KW"), zz::RightsEdit);
        addUser(QStringLiteral("NW"), QStringLiteral("Nowak"), QStringLiteral("Anna"), true, false);
        connectAsCurrent();
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Programu Administrator"), true, zz::RightsEdit);
    }

    // Reads one dboso field of a user; a missing row gives an empty Variant, which the delete
    // checks rely on.
    vb::Variant column(const QString& code, const QString& name)
    {
        dao::Recordset rs = zz::BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM dboso WHERE Indoso = ?"),
                                                       dao::RecordsetType::Snapshot, 0, {code});
        const vb::Variant v = rs.Eof() ? vb::Variant() : rs.Fields(name).Value();
        rs.Close();
        return v;
    }
    // Defaults to "<brak>" so a missing key can be told apart from a key stored empty.
    QString parameter(const QString& key) { return zz::BaseParRead(zz::BaseDb(), key, QStringLiteral("<brak>")); }

    // Each expectMessage queues the answer that the next message box receives.
    zz::testing::ScriptedPrompts prompts;
};

TEST_F(UsersWindow, AddsChangesAndDeletesAUser)
{
    zz::dlgBazaUzyt w;
    EXPECT_EQ(w.lstUzytBazy->ListCount(), 3);
    // An administrator's row text carries "(A)" after the symbol.
    EXPECT_EQ(w.lstUzytBazy->Text(), QStringLiteral("AD(A)\tAdministrator Programu"));
    EXPECT_FALSE(w.editingNew());
    EXPECT_FALSE(w.pendingChanges());

    w.nowyClick();
    EXPECT_TRUE(w.editingNew());
    EXPECT_TRUE(w.pendingChanges());
    EXPECT_FALSE(w.cmdHaslo->isEnabled());
    EXPECT_TRUE(w.cbAktywny->isChecked());
    w.txtIndoso->setText(QStringLiteral("ZK"));
    w.txtNazwisko->setText(QStringLiteral("Żak"));
    w.txtImie->setText(QStringLiteral("Ewa"));
    // The test fills only symbol, surname and first name; that is enough for the save to succeed.
    ASSERT_TRUE(w.DodajUzytBazy());
    EXPECT_FALSE(w.editingNew());
    EXPECT_FALSE(w.pendingChanges());
    EXPECT_EQ(w.lstUzytBazy->Value(), vb::Variant(QStringLiteral("ZK")));
    EXPECT_EQ(column(QStringLiteral("ZK"), QStringLiteral("Nazwisko")), vb::Variant(QStringLiteral("Żak")));
    // The program tab's left list learnt of him through the dictionary refresh.
    EXPECT_TRUE(w.lstUzytBazy2->Exists(QStringLiteral("ZK")));

    w.txtTelefon->setText(QStringLiteral("600 100 200"));
    EXPECT_TRUE(w.pendingChanges());
    ASSERT_TRUE(w.DodajUzytBazy());
    EXPECT_EQ(column(QStringLiteral("ZK"), QStringLiteral("Telefon")), vb::Variant(QStringLiteral("600 100 200")));

    // ZK is still selected after the second save, so this deletes ZK.
    w.UsunUzytBazy();
    EXPECT_TRUE(column(QStringLiteral("ZK"), QStringLiteral("Indoso")).isEmpty());
    EXPECT_FALSE(w.lstUzytBazy->Exists(QStringLiteral("ZK")));
    EXPECT_FALSE(w.lstUzytBazy2->Exists(QStringLiteral("ZK")));
}

TEST_F(UsersWindow, TheOnlyAdministratorStaysOne)
{
    zz::dlgBazaUzyt w;
    w.lstUzytBazy->setValue(QStringLiteral("AD"));
    // click() emits clicked and marks the change, unlike setChecked.
    w.cbAdmin->click();
    EXPECT_TRUE(w.pendingChanges());
    prompts.expectMessage(zz::LastAdminChangeMessage, ui::vbOK, ui::vbOKOnly);
    // The save is refused with the queued message, and the reload puts the stored admin flag back.
    EXPECT_FALSE(w.DodajUzytBazy());
    EXPECT_TRUE(w.cbAdmin->isChecked()); // shown again as stored
    EXPECT_FALSE(w.pendingChanges());
    // Deleting the only administrator is refused as well, and the column stays true.
    prompts.expectMessage(zz::LastAdminDeleteMessage, ui::vbOK, ui::vbOKOnly);
    w.UsunUzytBazy();
    EXPECT_EQ(column(QStringLiteral("AD"), QStringLiteral("Admin")).toBool(), true);
}

TEST_F(UsersWindow, NewWithPendingChangesSavesAndAFailedSaveKeepsTheUser)
{
    zz::dlgBazaUzyt w;
    w.lstUzytBazy->setValue(QStringLiteral("KW"));
    w.txtImie->setText(QStringLiteral("Janusz"));
    // KW's unsaved first name is stored before the fields are cleared.
    w.nowyClick();
    EXPECT_EQ(column(QStringLiteral("KW"), QStringLiteral("Imie")), vb::Variant(QStringLiteral("Janusz")));
    EXPECT_TRUE(w.editingNew());

    // An existing code is refused by the table and reported; the entry stays pending.
    w.txtIndoso->setText(QStringLiteral("kw"));
    // "kw" differs in case from KW, yet the table refuses it; the failure is reported once under
    // the save label.
    EXPECT_FALSE(w.DodajUzytBazy());
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("Użytkownicy:DodajUzytBazy")});
    EXPECT_TRUE(w.editingNew());
    EXPECT_TRUE(w.pendingChanges());

    // Closing asks; Cancel keeps the window, No drops the entry.
    prompts.expectMessage(QStringLiteral("Dane zostały zmienione. Zapisać zmiany?"), ui::vbCancel,
                          ui::vbYesNoCancel | ui::vbQuestion);
    // Shown so that isVisible tells whether reject() closed the window.
    w.show();
    w.reject();
    EXPECT_TRUE(w.isVisible());
    prompts.expectMessage(QStringLiteral("Dane zostały zmienione. Zapisać zmiany?"), ui::vbNo);
    w.reject();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(UsersWindow, ProgramUsersLevelsAndOwnDocuments)
{
    // Stored before the window is built, so KW's own-documents box reads as checked.
    zz::BaseParSave(zz::BaseDb(), QStringLiteral("USEREDKW"), QStringLiteral("1"));
    zz::dlgBazaUzyt w;
    EXPECT_FALSE(w.lstUzytBazy2->Exists(QStringLiteral("AD"))); // administrators are not offered
    EXPECT_TRUE(w.lstUzytProg->Exists(QStringLiteral("AD")));
    EXPECT_FALSE(w.lstUzytProg->Exists(QStringLiteral("NW")));

    w.lstUzytBazy2->setValue(QStringLiteral("NW"));
    w.WpiszUzytProg();
    // Adding NW a second time still leaves NW selected with the edit level.
    w.WpiszUzytProg();
    EXPECT_EQ(w.lstUzytProg->Value(), vb::Variant(QStringLiteral("NW")));
    EXPECT_EQ(zz::programUserLevel(zz::BaseDb(), QStringLiteral("NW")), zz::RightsEdit);

    w.lstUzytProg->setValue(QStringLiteral("KW"));
    EXPECT_TRUE(w.cbWlasne->isChecked());
    // setValue fires Click as a real choice would, so the level is stored at once.
    w.cmbUpraw->setValue(zz::RightsView); // as chosen by the user
    EXPECT_EQ(zz::programUserLevel(zz::BaseDb(), QStringLiteral("KW")), zz::RightsView);
    // Lowering KW to view also clears and stores the own-documents flag.
    EXPECT_EQ(parameter(QStringLiteral("USEREDKW")), QStringLiteral("0"));
    EXPECT_FALSE(w.cbWlasne->isChecked());
    EXPECT_FALSE(w.cbWlasne->isEnabled());
    w.cmbUpraw->setValue(zz::RightsEdit);
    EXPECT_TRUE(w.cbWlasne->isEnabled());
    EXPECT_FALSE(w.cbWlasne->isChecked());
    // Back at edit level the box is enabled but unchecked, so a click stores "1".
    w.cbWlasne->click();
    EXPECT_EQ(parameter(QStringLiteral("USEREDKW")), QStringLiteral("1"));

    // An administrator: "E+W", nothing to change, no level stored.
    w.lstUzytProg->setValue(QStringLiteral("AD"));
    EXPECT_EQ(w.cmbUpraw->Value(), vb::Variant(zz::RightsEdit));
    EXPECT_FALSE(w.cmdUsunProg->isEnabled());
    EXPECT_FALSE(w.cmbUpraw->isEnabled());

    w.lstUzytProg->setValue(QStringLiteral("NW"));
    w.UsunUzytProg();
    EXPECT_FALSE(w.lstUzytProg->Exists(QStringLiteral("NW")));
}

// The first pass stores "tajne-1". The second pass leaves both boxes empty, and the stored value
// must still match "tajne-1".
TEST_F(UsersWindow, PasswordIsStoredHashedAndTwoEmptyBoxesKeepIt)
{
    zz::dlgBazaUzyt w;
    w.lstUzytBazy->setValue(QStringLiteral("KW"));
    auto answer = [](const QString& password) {
        return [password](QWidget* window) {
            // Both boxes must open empty each time, and the title carries the user's name.
            auto* dialog = static_cast<zz::dlgBazaHaslo*>(window);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Hasło: Kowal Jan"));
            EXPECT_TRUE(dialog->txtOpis->text().isEmpty());
            EXPECT_TRUE(dialog->txtHaslo->text().isEmpty());
            dialog->txtOpis->setText(password);
            dialog->txtHaslo->setText(password);
            dialog->okClick();
        };
    };
    for (const QString& typed : {QStringLiteral("tajne-1"), QString()}) {
        // Runs the step when a window with that object name opens modally; done() confirms that it
        // ran.
        ModalScript script;
        script.then(QStringLiteral("dlgBazaHaslo"), answer(typed));
        script.start();
        w.hasloClick();
        EXPECT_TRUE(script.done());
        const QString stored = column(QStringLiteral("KW"), QStringLiteral("Haslo")).toString();
        EXPECT_NE(stored, QStringLiteral("tajne-1"));
        EXPECT_TRUE(zz::userPasswordMatches(stored, QStringLiteral("tajne-1"))) << typed.toStdString();
    }
}

TEST_F(UsersWindow, CommandIsForAdministratorsAndReloadsTheUser)
{
    zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, zz::RightsEdit);
    prompts.expectMessage(zz::AdminOnlyMessage, ui::vbOK);
    // A non-administrator only gets the message; no window is opened.
    zz::mnuUzytkownicy(nullptr); // no window: a script step would be left waiting

    // The stale name "Stara nazwa" shows that closing the window reloads the current user from the
    // database.
    zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Stara nazwa"), true, zz::RightsEdit);
    ModalScript script;
    script.then(QStringLiteral("dlgBazaUzyt"), [](QWidget* w) { static_cast<zz::dlgBazaUzyt*>(w)->cmdOK->click(); });
    script.start();
    zz::mnuUzytkownicy(nullptr);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(zz::UserName(), QStringLiteral("Programu Administrator"));

    // After registration, loadWindow can build the window by name; resetWindowMakers removes the
    // registration again.
    zz::registerUsersWindow();
    std::unique_ptr<QWidget> loaded(zz::loadWindow(QStringLiteral("dlgBazaUzyt")));
    EXPECT_NE(qobject_cast<zz::dlgBazaUzyt*>(loaded.get()), nullptr);
    zz::resetWindowMakers();
}

class AccessWindow : public UsersWindow {
protected:
    void SetUp() override
    {
        UsersWindow::SetUp();
        // The ids are not in name order (Delta is 11, Gamma is 9), so the tests can check the
        // sorting.
        for (const auto& [id, name] : std::vector<std::pair<int, QString>>{
                 {3, QStringLiteral("Alfa")}, {7, QStringLiteral("Beta")}, {9, QStringLiteral("Gamma")},
                 {11, QStringLiteral("Delta")}})
            zz::BaseDb().Execute(QStringLiteral("INSERT INTO swrmg (Indrmg, Nazwa) VALUES (?, ?)"),
                                 dao::dbFailOnError, {id, name});
    }

    // The sheet rows' values in order.
    static QStringList values(const zz::dlgBazaDostep& w)
    {
        // Each row is rendered as "symbol=value".
        QStringList out;
        for (const zz::AccessRow& row : w.sheetRows())
            out << row.symbol + QLatin1Char('=') + row.value;
        return out;
    }
};

TEST_F(AccessWindow, ReadsAndSavesTheRegisterLists)
{
    zz::dlgBazaDostep w;
    w.Odczyt(zz::RightsProgramCode, QStringLiteral("KW"), QStringLiteral("KW\tKowal Jan"));
    EXPECT_EQ(w.txtUser->text(), QStringLiteral("Kowal Jan"));
    // Rows are sorted by name, so 11 (Delta) comes before 9 (Gamma).
    EXPECT_EQ(values(w), (QStringList{"3=", "7=", "11=", "9="})); // by name: Alfa, Beta, Delta, Gamma
    EXPECT_EQ(parameter(QStringLiteral("UPRKWswrmg")), QString()); // created empty by reading
    EXPECT_EQ(parameter(QStringLiteral("WYKKWswrmg")), QString());

    // Rows 1, 2 and 4 are Alfa, Beta and Gamma. "e" and "p" go to the UPR key as "3e,7p,", while
    // "x" puts 9 into the WYK key.
    for (const auto& [row, value] : std::vector<std::pair<int, const char*>>{{1, "e"}, {2, "p"}, {4, "x"}}) {
        w.parDostep->setRow(row);
        w.parDostep->setParValue(QString::fromLatin1(value));
    }
    w.cmbOk->click();
    EXPECT_EQ(parameter(QStringLiteral("UPRKWswrmg")), QStringLiteral("3e,7p,"));
    EXPECT_EQ(parameter(QStringLiteral("WYKKWswrmg")), QStringLiteral("9,"));

    zz::dlgBazaDostep again;
    // Reading the administrator first and then KW on the same window checks that the second read
    // replaces every row.
    again.Odczyt(zz::RightsProgramCode, QStringLiteral("AD"), QStringLiteral("AD(A)\tAdministrator Programu"));
    EXPECT_EQ(again.txtUser->text(), QStringLiteral("Administrator Programu"));
    again.Odczyt(zz::RightsProgramCode, QStringLiteral("KW"), QStringLiteral("KW\tKowal Jan"));
    EXPECT_EQ(values(again), (QStringList{"3=e", "7=p", "11=", "9=x"}));

    // Every row back to "(wg uprawnień)": both keys written empty.
    for (int row = 1; row < again.parDostep->Rows(); ++row) {
        // Setting every row to null stores both keys empty.
        again.parDostep->setRow(row);
        again.parDostep->setParValue(vb::Variant::null());
    }
    ASSERT_TRUE(again.ZapiszDostep());
    EXPECT_EQ(parameter(QStringLiteral("UPRKWswrmg")), QString());
    EXPECT_EQ(parameter(QStringLiteral("WYKKWswrmg")), QString());
}

TEST_F(AccessWindow, OpensOnlyForAnAdministrator)
{
    // KW is not an administrator, so both exec() and saving are refused with the message.
    zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, zz::RightsEdit);
    zz::dlgBazaDostep w;
    w.Odczyt(zz::RightsProgramCode, QStringLiteral("KW"), QStringLiteral("KW\tKowal Jan"));
    prompts.expectMessage(zz::AdminOnlyMessage, ui::vbOK);
    EXPECT_EQ(w.exec(), QDialog::Rejected);
    prompts.expectMessage(zz::AdminOnlyMessage, ui::vbOK);
    EXPECT_FALSE(w.ZapiszDostep());
}

// The access window over a database exactly as the creator makes it: the two lists of a
// user are one change, so a failure while the second is written leaves the first as it was.
class AccessWindowOnCreatorDatabase : public zz::testing::DatabaseTest {
protected:
    // The database is built as the creator makes it. KW's lists start as "3p," and empty, so any
    // partial write would show.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openDatabase();
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, zz::RightsEdit);
        for (const auto& [id, name] : std::vector<std::pair<int, QString>>{{3, QStringLiteral("Alfa")},
                                                                            {9, QStringLiteral("Gamma")}})
            zz::BaseDb().Execute(QStringLiteral("INSERT INTO swrmg (Indrmg, Nazwa) VALUES (?, ?)"),
                                 dao::dbFailOnError, {id, name});
        ASSERT_TRUE(zz::BaseParSave(zz::BaseDb(), QStringLiteral("UPRKWswrmg"), QStringLiteral("3p,")));
        ASSERT_TRUE(zz::BaseParSave(zz::BaseDb(), QStringLiteral("WYKKWswrmg"), QString()));
    }
    static QString parameter(const QString& key)
    {
        return zz::BaseParRead(zz::BaseDb(), key, QStringLiteral("<brak>"));
    }
};

TEST_F(AccessWindowOnCreatorDatabase, BothListsAreStoredTogetherOrNotAtAll)
{
    zz::dlgBazaDostep w;
    w.Odczyt(zz::RightsProgramCode, QStringLiteral("KW"), QStringLiteral("KW\tKowal Jan"));
    for (const auto& [row, value] : std::vector<std::pair<int, const char*>>{{1, "e"}, {2, "x"}}) {
        w.parDostep->setRow(row);
        w.parDostep->setParValue(QString::fromLatin1(value));
    }
    // The hidden list cannot be written (another copy holds it, the disk is full...).
    zz::BaseDb().Execute(QStringLiteral("CREATE TRIGGER stop BEFORE UPDATE ON dbpar WHEN Left(NEW.Indpar, 3) = 'WYK' "
                                        "BEGIN SELECT RAISE(ABORT, 'zablokowany'); END"));
    w.cmbOk->click();
    // The failure is reported under the parameter-saving label, and the window stays open with the
    // choices still set.
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("BaseParSave")});
    EXPECT_NE(w.result(), QDialog::Accepted) << "the window stays open with the choices";
    EXPECT_EQ(parameter(QStringLiteral("UPRKWswrmg")).toStdString(), "3p,") << "the edit list stored without the hidden one";
    EXPECT_EQ(parameter(QStringLiteral("WYKKWswrmg")).toStdString(), "");

    zz::BaseDb().Execute(QStringLiteral("DROP TRIGGER stop"));
    // The same choices, saved again once the trigger is gone, store "3e," and "9,".
    w.cmbOk->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(parameter(QStringLiteral("UPRKWswrmg")).toStdString(), "3e,");
    EXPECT_EQ(parameter(QStringLiteral("WYKKWswrmg")).toStdString(), "9,");
}

} // namespace
