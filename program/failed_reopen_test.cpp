// Every maintenance operation of the main window whose reopening of the database fails leaves
// the program in its no-database state, as a failed open at start-up does: the database
// commands, the toolbar and the pickers switched off, the working context empty. Here the
// reopening fails because the file's password changed while it was closed (another copy of
// the program set one); the list entry still holds the old, empty one.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <functional>

#include "admin/base_properties.h"
#include "app/login/base_list.h"
#include "app/maintenance/base_rename.h"
#include "controls/zan_combo.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/workspace.h"
#include "program/combo_base_picker.h"
#include "program/mdi_menu.h"
#include "program/mdi_menu_items.h"
#include "program/main_window_test_support.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz {
namespace {

const QString Password = QStringLiteral("zmienione");

class FailedReopenTest : public testing::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        useMaintenanceFolders();
        path = openDatabase(QStringLiteral("firma.mdb"));
        addAdministrator();
        addRegister(1, QStringLiteral("Magazyn"), QStringLiteral("PZWZ"), QString());
        addPeriod(3, 2025);
        BaseDisconnect();
        protectWithPassword(path);
        openMainWindow();
        RegParProgSave(QStringLiteral("Miesiac"), QStringLiteral("3"));
        RegParProgSave(QStringLiteral("Rok"), QStringLiteral("2025"));
        ASSERT_TRUE(BaseConnect(path, Password, false, false));
        UstawKontekstBazy();
        window->MenuBaseEnable(true);
        ASSERT_EQ(RejestrId(), 1);
        ASSERT_EQ(AktMiesiac(), 3);
    }
    // Gives the closed file at `file` a password, as another copy of the program may.
    static void protectWithPassword(const QString& file)
    {
        dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("admin"));
        dao::Database db = ws.OpenDatabase(file, true, false, QString());
        db.NewPassword(QString(), Password);
        db.Close();
        ws.Close();
    }
    void expectNoDatabaseState(const char* operation)
    {
        EXPECT_FALSE(BaseConnected()) << operation;
        for (const QString& name : databaseCommandNames())
            EXPECT_FALSE(window->command(name)->isEnabled()) << operation << ": " << name.toStdString();
        for (int i = 1; i <= int(toolButtonDefs().size()); ++i)
            if (QAction* tool = window->command(toolButtonName(i)); tool && !tool->isSeparator()) {
                EXPECT_FALSE(tool->isEnabled()) << operation << ": " << tool->toolTip().toStdString();
            }
        for (zan::ZanCombo* picker : {window->cmbBaza(), window->cmbMgRejestr(), window->cmbOkres()})
            EXPECT_FALSE(picker->ControlEnabled()) << operation << ": " << picker->objectName().toStdString();
        EXPECT_EQ(RejestrId(), 0) << operation;
        EXPECT_EQ(workingContext().RejestrNazwa.toStdString(), "") << operation;
        EXPECT_EQ(AktMiesiac(), 0) << operation;
        EXPECT_EQ(AktRok(), 0) << operation;
        EXPECT_TRUE(window->command(QStringLiteral("mnuBazaOtworz"))->isEnabled()) << operation;
    }

    testing::ScriptedPrompts prompts;
};

TEST_F(FailedReopenTest, EveryMaintenanceOperationEndsWithoutADatabase)
{
    const QString restart = QStringLiteral(" nie powiodło się. Zamknij i uruchom program ponownie.");
    const QString title = QStringLiteral("Błąd otwarcia bazy");
    struct Operation {
        const char* name;
        std::function<void()> script; // the boxes of the operation before its reopening
        std::function<void()> run;
        QString failure;              // the reopening's message, if it has one
    };
    const QString archived = dir.filePath(QStringLiteral("kopie/Kopia firma.mdb"));
    const Operation operations[] = {
        {"compaction",
         [&] { prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie defragmentacja bazy: firma."), ui::vbYes); },
         [&] { window->runCommand(QStringLiteral("mnuNarzDefrag")); },
         QStringLiteral("Ponowne otwarcie bazy po defragmentacji") + restart},
        {"backup copy",
         [&] {
             prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie kopia bazy: firma."), ui::vbYes)
                 .expectMessageStartingWith(QStringLiteral("Kopia bazy: firma została wykonana poprawnie."), ui::vbOK);
         },
         [&] { window->runCommand(QStringLiteral("mnuNarzArchiw")); },
         QStringLiteral("Ponowne otwarcie bazy po defragmentacji") + restart},
        {"save as",
         [&] { prompts.expectSaveFile(QStringLiteral("Zapisz bazę: firma jako..."), dir.filePath(QStringLiteral("kopia.mdb"))); },
         [&] { window->runCommand(QStringLiteral("mnuNarzZapisz")); },
         QStringLiteral("Ponowne otwarcie bazy po zapisaniu") + restart},
        {"repair",
         [&] {
             prompts.expectMessage(QStringLiteral("Wykonana zostanie próba naprawy bazy danych firma.mdb. Naprawić bazę "
                                                  "danych?"),
                                   ui::vbYes)
                 .expectMessageStartingWith(QStringLiteral("Operacja naprawy bazy: firma.mdb"), ui::vbOK);
         },
         [&] { window->runCommand(QStringLiteral("mnuNarzNapraw")); },
         QStringLiteral("Ponowne otwarcie bazy po naprawie") + restart},
        {"restore",
         [&] {
             prompts.expectOpenFile(QStringLiteral("Odtwórz z kopi: firma"), archived)
                 .expectMessageStartingWith(QStringLiteral("Aktualna wersja bazy: "), ui::vbYes)
                 .expectMessageStartingWith(QStringLiteral("Błąd kopiowania pliku z archiwum: "), ui::vbOK);
         },
         [&] { window->runCommand(QStringLiteral("mnuNarzOdtworz")); },
         QStringLiteral("Ponowne otwarcie bazy") + restart},
        {"rename",
         [] {},
         [&] { BaseRename(path, QStringLiteral("firma"), QStringLiteral("nowa")); },
         QStringLiteral("Ponowne otwarcie bazy po zmianie nazwy") + restart},
        // The database-properties window's change to read-only mode reports the failed open
        // through the error window only.
        {"read-only mode", [] {}, [&] { changeAccessMode(path, true, nullptr); }, QString()},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        if (!BaseConnected()) {
            // The next operation starts as the user would: the database opened again.
            path = BaseList().first().BasePath;
            ASSERT_TRUE(BaseConnect(path, Password, false, false));
            UstawKontekstBazy();
            window->MenuBaseEnable(true);
            ASSERT_EQ(RejestrId(), 1);
        }
        if (!QFile::exists(archived)) {
            ASSERT_TRUE(QFile::copy(path, archived));
        }
        op.script();
        if (!op.failure.isEmpty())
            prompts.expectMessage(op.failure, ui::vbOK);
        op.run();
        EXPECT_TRUE(prompts.pending().isEmpty()) << prompts.pending().join(QLatin1Char('\n')).toStdString();
        expectNoDatabaseState(op.name);
    }
}

// A repair from the menu that could read nothing of the file says so in words, and that
// alone: the file it cannot read is not opened again, so neither the engine's error nor a
// second failure follows; the program is left without a database.
TEST_F(FailedReopenTest, ARepairThatCouldReadNothingSaysSoAndNothingElse)
{
    {
        // The list of tables unreadable: the first page's b-tree, behind the file header,
        // overwritten.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(100));
        file.write(QByteArray(900, '\xff'));
    }
    prompts
        .expectMessage(QStringLiteral("Wykonana zostanie próba naprawy bazy danych firma.mdb. Naprawić bazę danych?"),
                       ui::vbYes)
        .expectMessage(QStringLiteral("Nie udało się odczytać struktury bazy: firma.mdb, więc nie można było odzyskać "
                                      "z niej żadnych danych. Baza pozostała bez zmian."),
                       ui::vbOK, ui::vbExclamation);
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuNarzNapraw")));
    EXPECT_TRUE(prompts.pending().isEmpty()) << prompts.pending().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(QLatin1Char(',')).toStdString();
    expectNoDatabaseState("repair");
}

} // namespace
} // namespace zz
