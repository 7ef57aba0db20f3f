// The database switch through the main window's picker, as two users of one office meet it:
// the entry's last user and the user who switches see different registers of the chosen
// database, so the switch builds the context in one register and the user it then loads
// moves the program to another. Every open register-bound list must end in the register the
// program works in, and a delete on the document list removes the row under the cursor.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_list_window.h"
#include "app/database/register_access.h"
#include "app/database/user_passwords.h"
#include "app/login/base_list.h"
#include "app/login/base_list_test_support.h"
#include "app/shell/program_info.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "documents/document_delete.h"
#include "documents/document_test_fixture.h"
#include "documents/windows/documents_windows.h"
#include "program/combo_base_picker.h"
#include "program/mdi_menu.h"
#include "stocktaking/windows/stocktaking_windows.h"
#include "testing/scripted_prompts.h"

namespace documents::testing {
namespace {

const QString JanPassword = QStringLiteral("Jan-1");

// Database b (the fixture's): registers 1 "Jeden" and 2 "Dwa", each with its PZ 1/2025
// (Jeden's of screws, Dwa's of nuts); "AD" cannot see Jeden, "JK" cannot see Dwa. Database
// a: one register, "AD" logged in. The main window lists both, b's last user being "JK".
class DatabaseSwitchTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        exec(QStringLiteral("UPDATE swrmg SET Nazwa = 'Jeden' WHERE Indrmg = 1"));
        exec(QStringLiteral("UPDATE swrmg SET Nazwa = 'Dwa' WHERE Indrmg = 2"));
        useRegister(Main);
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 10, 5)}));
        useRegister(Second);
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Nut, 3, 2)}));
        exec(QStringLiteral("INSERT INTO dboso (Indoso, Imie, Nazwisko, Aktywny, Admin) VALUES "
                            "('AD', 'Administrator', 'Systemu', True, True), ('JK', 'Jan', 'Kowalski', True, False)"));
        // JK logs in to b with his own password.
        exec(QStringLiteral("UPDATE dboso SET Haslo = ? WHERE Indoso = 'JK'"), {zz::hashUserPassword(JanPassword)});
        exec(QStringLiteral("INSERT INTO dbupr (Indoso, Indprg, Poziom) VALUES ('JK', 'MG', 'E+W')"));
        ASSERT_TRUE(zz::BaseParSave(db(), zz::wykKey(QStringLiteral("AD"), QStringLiteral("swrmg")), QStringLiteral("1,")));
        ASSERT_TRUE(zz::BaseParSave(db(), zz::wykKey(QStringLiteral("JK"), QStringLiteral("swrmg")), QStringLiteral("2,")));
        b = db().Name();
        zz::BaseDisconnect();

        // Nothing remembered: each user starts in the first register he can see.
        usePrivateRegistry();
        zz::setProgramTitle(QStringLiteral("Zedezaz"));
        zz::RegPakietKeyCreate();
        zz::RegPakietKeyOpen();
        a = openDatabase(QStringLiteral("a.mdb"));
        exec(QStringLiteral("INSERT INTO swrmg (Nazwa, Dokumenty, Metoda, NumAuto, NumSzablon) VALUES "
                            "('Główny', 'PZ;WZ;', 'FIFO', True, 'Numer/Rok[4]')"));
        exec(QStringLiteral("INSERT INTO dboso (Indoso, Imie, Nazwisko, Aktywny, Admin) VALUES "
                            "('AD', 'Administrator', 'Systemu', True, True)"));
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, zz::RightsEdit);

        window = new zz::mdiMenu;
        zz::BaseList() = {zz::BaseListEntry{QStringLiteral("a"), a, {}, false, QStringLiteral("AD")},
                          zz::BaseListEntry{QStringLiteral("b"), b, {}, false, QStringLiteral("JK")}};
        window->basePicker().AddEntry(a, QStringLiteral("a"));
        window->basePicker().AddEntry(b, QStringLiteral("b"));
        window->basePicker().setValue(a);
        zz::UstawKontekstBazy();
        window->MenuBaseEnable(true);
        zz::resetWindowMakers();
        zz::registerDocumentWindows();
        zz::registerStocktakingWindows();
    }
    void TearDown() override
    {
        for (QWidget* w : zz::loadedWindows())
            if (w != window)
                zz::discardWindow(w);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete window;
        zz::resetWindowMakers();
        zz::resetBaseList();
        DocumentTest::TearDown();
    }

    zz::KarListWindow* open(const QString& name)
    {
        auto* list = qobject_cast<zz::KarListWindow*>(zz::loadWindow(name));
        EXPECT_NE(list, nullptr) << name.toStdString();
        return list;
    }
    // Every cell of the list's rows, each row's cells joined by "|".
    static QStringList cells(zz::KarListWindow* list)
    {
        QStringList out;
        zz::KarDataSource* s = list->DataSource();
        for (long r = 0; r < s->RecordCount(); ++r) {
            QStringList row;
            for (int c = 0; c < s->FieldsCount(); ++c) {
                const vb::Variant v = s->value(r, c);
                row << (v.isNull() ? QString() : v.toString());
            }
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
    static QString field(zz::KarListWindow* list, long row, const QString& name)
    {
        return list->DataSource()->value(row, list->DataSource()->fieldIndex(name)).toString();
    }

    QString a;
    QString b;
    zz::mdiMenu* window = nullptr;
};

TEST_F(DatabaseSwitchTest, AfterTheSwitchEveryListShowsTheWorkingRegisterAndUsunDeletesTheRowUnderTheCursor)
{
    zz::KarListWindow* documents = open(QStringLiteral("karMGDOK"));
    zz::KarListWindow* lines = open(QStringLiteral("karMGPOZ"));
    zz::KarListWindow* lots = open(QStringLiteral("karMGKAR"));
    ASSERT_TRUE(documents && lines && lots);
    documents->show();

    {
        zz::testing::ModalDriver modal;
        modal.login(JanPassword); // b's last user proposed
        window->cmbBaza()->setValue(vb::Variant(b)); // the user's choice in the picker
        EXPECT_TRUE(modal.done());
    }
    ASSERT_EQ(zz::BaseDb().Name(), b);
    EXPECT_EQ(zz::UserId(), QStringLiteral("JK"));
    EXPECT_EQ(zz::RejestrId(), Main);
    EXPECT_EQ(window->cmbMgRejestr()->Text().toStdString(), "Jeden");

    // Jeden's document, its screws and its lot; nothing of Dwa's nuts.
    ASSERT_EQ(documents->DataSource()->RecordCount(), 1);
    EXPECT_EQ(field(documents, 0, QStringLiteral("Indrmg")).toStdString(), "1");
    for (zz::KarListWindow* list : {lines, lots}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const QString shown = cells(list).join(QLatin1Char('\n'));
        EXPECT_TRUE(shown.contains(QStringLiteral("Śruba M8"))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("Nakrętka M8"))) << shown.toStdString();
    }

    // "&Usuń" deletes the document of the row under the cursor, and only it.
    const long row = documents->grid()->currentRow();
    ASSERT_EQ(row, 0);
    const QString reg = field(documents, row, QStringLiteral("Indrmg"));
    prompts.expectMessage(usunPotwierdzenie(QStringLiteral("1/2025")), ui::vbYes);
    documents->button(QStringLiteral("cmdUsun"))->click();
    EXPECT_TRUE(prompts.pending().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE Indrmg = ? And Inddok = 'PZ' And Numer = '1/2025'"),
                    {reg.toInt()}),
              0)
        << "the row's document, of register " << reg.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT Indrmg, Numer FROM mgdok ORDER BY Indrmg")).join(u',').toStdString(),
              "2|1/2025")
        << "Dwa's document stays";
    EXPECT_EQ(rows(QStringLiteral("SELECT Indrmg, Indpro, Ilosc FROM mgkar ORDER BY Indrmg")).join(u',').toStdString(),
              "2|2|3");
    EXPECT_EQ(documents->DataSource()->RecordCount(), 0);
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(u',').toStdString();
}

} // namespace
} // namespace documents::testing
