// The administration commands end to end in the main window: from a fresh configuration and
// a database registered without a backup folder, the backup folder set in the properties
// window or in the program settings is the one the copy commands and the scheduled start-up
// copy write into, also after a restart reads the settings again.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "admin/windows/admin_windows.h"
#include "admin/windows/dlg_baza_wlas.h"
#include "admin/windows/dlg_par_pakiet.h"
#include "app/login/base_list.h"
#include "app/maintenance/maintenance_commands.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_up_down.h"
#include "program/auto_refresh.h"
#include "program/combo_base_picker.h"
#include "program/mdi_menu.h"
#include "program/main_window_test_support.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz {
namespace {

class AdminCommandsTest : public testing::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        path = openDatabase(QStringLiteral("firma.mdb"));
        addAdministrator();
        registerAdminWindows();
        openMainWindow();
        window->MenuBaseEnable(true);
    }
    QString key() const { return SuiteKey() + QStringLiteral("\\Bazy danych\\firma"); }
    QString folder(const QString& name) const
    {
        const QString f = dir.filePath(name);
        QDir().mkpath(f);
        return f;
    }
    // "&Utwórz kopię..." of the main window, answered Yes.
    void copyCommand()
    {
        prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie kopia bazy: firma."), ui::vbYes)
            .expectMessageStartingWith(QStringLiteral("Kopia bazy: firma została wykonana poprawnie."), ui::vbOK);
        EXPECT_TRUE(window->runCommand(QStringLiteral("mnuNarzArchiw")));
    }

    testing::ScriptedPrompts prompts;
};

TEST_F(AdminCommandsTest, BackupFolderFromThePropertiesWindowOrTheSettingsIsUsed)
{
    EXPECT_TRUE(RegValueRead(key(), QStringLiteral("Kopia folder")).toString().isEmpty());
    for (const char* command : {"mnuBazaZab", "mnuBazaLista", "mnuParPakiet", "mnuBazaNazwa"})
        EXPECT_TRUE(window->command(QString::fromLatin1(command))->isEnabled()) << command;
    // Without a folder the copy says where to set one.
    prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie kopia bazy: firma."), ui::vbYes)
        .expectMessage(QStringLiteral("Ustaw folder kopiowania. Menu Baza, polecenie Właściwości, zakładka Kopia bazy."),
                       ui::vbOK);
    window->runCommand(QStringLiteral("mnuNarzArchiw"));

    // A folder chosen on "Kopia bazy" and confirmed with OK.
    const QString chosen = folder(QStringLiteral("wybrany"));
    {
        dlgBazaWlas properties(window);
        prompts.expectFolder(QStringLiteral("Wybierz folder"), chosen);
        properties.browseKopiaFolder();
        properties.cmbOk->click();
    }
    copyCommand();
    EXPECT_TRUE(QFile::exists(chosen + QStringLiteral("/Kopia firma.mdb")));
    EXPECT_FALSE(RegValueRead(key(), QStringLiteral("Kopia data")).toString().isEmpty());

    // Only "Folder archiwum" set in the settings window.
    RegSaveString(key(), QStringLiteral("Kopia folder"), QString());
    const QString archive = folder(QStringLiteral("archiwum"));
    {
        dlgParPakiet settingsWindow(window);
        settingsWindow.txtFolderArch->setText(archive);
        ASSERT_TRUE(settingsWindow.Zapisz());
    }
    copyCommand();
    EXPECT_TRUE(QFile::exists(archive + QStringLiteral("/Kopia firma.mdb")));

    // After a restart the setting is read again, and the scheduled start-up copy uses it.
    QFile::remove(archive + QStringLiteral("/Kopia firma.mdb"));
    resetSettings();
    RegPakietKeyOpen();
    EXPECT_EQ(settings().FolderArchiwum, archive);
    RegSaveString(key(), QStringLiteral("Kopia"), QStringLiteral("1"));
    RegSaveString(key(), QStringLiteral("Kopia data"), QString());
    BaseDisconnect();
    BaseScheduledMaintenance(path, QString());
    EXPECT_TRUE(QFile::exists(archive + QStringLiteral("/Kopia firma.mdb")));
}

} // namespace
} // namespace zz

namespace zz {
namespace {

TEST_F(AdminCommandsTest, ProgramSettingsReachTheMainWindowAtOnce)
{
    dlgParPakiet settingsWindow(window);
    settingsWindow.cmbRozmiar->setValue(vb::Variant(QStringLiteral("800x600")));
    settingsWindow.cbAutoRefresh->click();
    settingsWindow.txtAutoRefresh->setValue(3);
    ASSERT_TRUE(settingsWindow.Zapisz());
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->frameGeometry().size(), QSize(800, 600));
    ASSERT_NE(window->autoRefresh(), nullptr);
    EXPECT_TRUE(window->autoRefresh()->timer()->isActive());
    EXPECT_EQ(window->autoRefresh()->timer()->interval(), 60000);
}

} // namespace
} // namespace zz
