// The database switch through the main window's picker asks for the login of the chosen
// database: knowing one database's password must not make anyone the administrator of
// every other one registered. A wrong password or a cancelled login leaves the program in
// the database it was in, with its user; the right one switches, and the user who logged in
// becomes the database's last user.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include "app/database/current_user.h"
#include "app/database/user_passwords.h"
#include "app/login/base_list_test_support.h"
#include "app/login/base_set_user.h"
#include "controls/zan_combo.h"
#include "program/combo_base_picker.h"
#include "program/mdi_menu.h"
#include "program/program_test_support.h"
#include "testing/scripted_prompts.h"

namespace zz {
namespace {

const QString FirmaPassword = QStringLiteral("Firma-1");
const QString BiuroPassword = QStringLiteral("Biuro-1");
const QString WrongPassword = QStringLiteral("Błędne hasło, brak dostępu.");

// Databases "firma" (open, the administrator logged in) and "biuro", each with its
// administrator "AD" and his own password, both offered in the main window's picker with
// "AD" as their last user.
class DatabaseSwitchLoginTest : public testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        firma = makeDatabase(QStringLiteral("firma.mdb"), FirmaPassword);
        biuro = makeDatabase(QStringLiteral("biuro.mdb"), BiuroPassword);
        ASSERT_TRUE(BaseConnect(firma, QString(), false, false));
        window = new mdiMenu;
        for (const auto& [path, name] : {std::pair{firma, QStringLiteral("firma")}, std::pair{biuro, QStringLiteral("biuro")}}) {
            window->basePicker().AddEntry(path, name);
            BaseList().append(BaseListEntry{name, path, QString(), false, QStringLiteral("AD"), false});
        }
        window->basePicker().setValue(firma);
        BaseSetUser(BaseDb(), QStringLiteral("AD"));
        UstawKontekstBazy();
        window->MenuBaseEnable(true);
        ASSERT_TRUE(UserLoaded());
    }
    void TearDown() override
    {
        delete window;
        resetCurrentUser();
        ShellTest::TearDown();
    }

    static QString makeDatabase(const QString& fileName, const QString& adminPassword)
    {
        return testing::makeDatabaseWithAdministrator(fileName, adminPassword, [&](dao::Database& db) {
            db.Execute(QStringLiteral("INSERT INTO swrmg (Nazwa, Dokumenty, Metoda, NumAuto, NumSzablon) VALUES (?, "
                                      "'PZ;WZ;', 'FIFO', True, 'Numer/Rok[4]')"),
                       dao::dbFailOnError, {QString(QStringLiteral("Magazyn ") + fileName.left(fileName.size() - 4))});
        });
    }

    // The user's choice of `name` in the picker: the row picked with the keyboard.
    void choose(const QString& name)
    {
        QComboBox* box = window->cmbBaza()->comboBox();
        const int row = box->findText(name);
        ASSERT_GE(row, 0);
        box->setFocus();
        QTest::keyClick(box, row > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    }

    // The login of `baseName`: its last user proposed, each password of `typed` given in
    // turn (all but the last refused); an empty last one cancels the password and the list.
    void scriptLogin(testing::ModalDriver& modal, const QString& baseName, const QStringList& typed)
    {
        modal
            .then(QStringLiteral("dlgUserLista"),
                  [this, baseName](QWidget* w) {
                      auto* list = qobject_cast<dlgUserLista*>(w);
                      ASSERT_NE(list, nullptr);
                      m_list = list;
                      EXPECT_EQ(list->windowTitle(), QString(QStringLiteral("Logowanie do: ") + baseName));
                      ASSERT_NE(list->lstUzyt->currentItem(), nullptr);
                      EXPECT_EQ(list->lstUzyt->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("AD"));
                      list->cmdOK->click();
                  })
            .then(QStringLiteral("dlgUserHaslo"), [this, typed](QWidget* w) {
                auto* dlg = qobject_cast<dlgUserHaslo*>(w);
                ASSERT_NE(dlg, nullptr);
                for (qsizetype i = 0; i < typed.size(); ++i) {
                    if (typed[i].isEmpty()) {
                        dlg->cmdAnuluj->click();
                        QTimer::singleShot(0, m_list, [list = m_list] { list->cmdAnuluj->click(); });
                        return;
                    }
                    if (i + 1 < typed.size())
                        prompts.expectMessage(WrongPassword, ui::vbOK, ui::vbInformation);
                    dlg->txtHaslo->setText(typed[i]);
                    dlg->cmdOK->click();
                }
            });
    }

    void expectIn(const QString& path, const QString& name, const char* when)
    {
        ASSERT_TRUE(BaseConnected()) << when;
        EXPECT_EQ(QFileInfo(BaseDb().Name()).fileName().toStdString(), QFileInfo(path).fileName().toStdString()) << when;
        EXPECT_EQ(window->cmbBaza()->Text().toStdString(), name.toStdString()) << when;
        EXPECT_EQ(window->basePicker().Value().toStdString(), path.toStdString()) << when;
        EXPECT_TRUE(UserLoaded()) << when;
        EXPECT_EQ(UserId().toStdString(), "AD") << when;
        EXPECT_EQ(workingContext().RejestrNazwa.toStdString(), QString(QStringLiteral("Magazyn ") + name).toStdString()) << when;
    }

    QString firma;
    QString biuro;
    QPointer<mdiMenu> window;
    QPointer<dlgUserLista> m_list;
};

TEST_F(DatabaseSwitchLoginTest, TheSwitchAsksTheChosenDatabasesLoginAndARefusalStaysWhereItWas)
{
    const struct {
        const char* what;
        QStringList typed;
    } refusals[] = {
        {"firma's password for biuro", {FirmaPassword, QString()}},
        {"the password cancelled", {QString()}},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        {
            testing::ModalDriver modal;
            scriptLogin(modal, QStringLiteral("biuro"), r.typed);
            choose(QStringLiteral("biuro"));
            EXPECT_TRUE(modal.done());
        }
        EXPECT_TRUE(prompts.pending().isEmpty()) << prompts.pending().join(u'\n').toStdString();
        expectIn(firma, QStringLiteral("firma"), "after the refusal");
        EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(u',').toStdString();
    }

    // Biuro's own password: switched, its administrator logged in and remembered as its last
    // user.
    BaseList()[1].LastUser = QStringLiteral("XX");
    {
        testing::ModalDriver modal;
        scriptLogin(modal, QStringLiteral("biuro"), {QStringLiteral("zle"), BiuroPassword});
        choose(QStringLiteral("biuro"));
        EXPECT_TRUE(modal.done());
    }
    expectIn(biuro, QStringLiteral("biuro"), "after biuro's login");
    EXPECT_EQ(BaseList()[1].LastUser, QStringLiteral("AD"));

    // And back: firma asks for its own password again.
    {
        testing::ModalDriver modal;
        scriptLogin(modal, QStringLiteral("firma"), {BiuroPassword, QString()});
        choose(QStringLiteral("firma"));
        EXPECT_TRUE(modal.done());
    }
    expectIn(biuro, QStringLiteral("biuro"), "after firma's refused login");
    {
        testing::ModalDriver modal;
        scriptLogin(modal, QStringLiteral("firma"), {FirmaPassword});
        choose(QStringLiteral("firma"));
        EXPECT_TRUE(modal.done());
    }
    expectIn(firma, QStringLiteral("firma"), "after firma's login");
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(u',').toStdString();
}

} // namespace
} // namespace zz
