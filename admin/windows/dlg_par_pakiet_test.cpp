// The program-settings window: values outside their lists, the folder check that writes
// nothing when it refuses, and the settings applied at once through the main window's hooks.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include "admin/windows/admin_test_support.h"
#include "admin/windows/dlg_par_pakiet.h"
#include "app/shell/back_color.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_up_down.h"
#include "platform/ui/prompt_constants.h"

namespace zz::testing {
namespace {

// Each test records the main-window hooks the dialog fires in `calls`, in firing order, so it can
// check what saving or applying triggers.
class SettingsWindow : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        AdminShellHooks hooks;
        // Each hook is replaced by a stub that only logs: "refresh" carries the minutes it gets,
        // and "size " carries the size text, which can be empty.
        hooks.helpFileSet = [this] { calls << QStringLiteral("help"); };
        hooks.autoRefreshSet = [this](qint16 m) { calls << QStringLiteral("refresh %1").arg(m); };
        hooks.mdiSizeSet = [this](const QString& s) { calls << QStringLiteral("size ") + s; };
        hooks.gridRefreshAll = [this] { calls << QStringLiteral("grids"); };
        setAdminShellHooks(hooks);
    }
    // Reads the named value under ProgKey() as text.
    static QString prog(const QString& name) { return RegValueRead(ProgKey(), name).toString(); }
    QStringList calls;
};

// The mail mode "9", the card-file font "11", the size "123x4" and the start window "Nieznane" are
// not in their lists, so each shows its list's first row. The dictionary font "14" is shown as
// stored.
TEST_F(SettingsWindow, StoredValuesOutsideTheirListsFallBackToTheFirstRow)
{
    settings().MailMode = QStringLiteral("9");
    settings().FontSizeKartoteka = QStringLiteral("11");
    settings().FontSizeSlownik = QStringLiteral("14");
    settings().MdiSize = QStringLiteral("123x4");
    // A refresh of "0" minutes leaves the auto-refresh box unticked.
    settings().AutoRefresh = QStringLiteral("0");
    RegProgSave(QStringLiteral("Okno start"), QStringLiteral("Nieznane"));
    dlgParPakiet w;
    // Apply starts disabled because nothing has been edited since loading.
    EXPECT_FALSE(w.cmdZastosuj->isEnabled());
    EXPECT_EQ(w.cmbPoczta->Text(), QStringLiteral("Outlook Express"));
    EXPECT_EQ(w.cmbKarFontSize->Text(), QStringLiteral("8 - standardowy"));
    EXPECT_EQ(w.cmbSloFontSize->Text(), QStringLiteral("14"));
    EXPECT_EQ(w.cmbRozmiar->Text(), QStringLiteral("(rozmiar ekranu)"));
    EXPECT_EQ(w.cmbOkno->Text(), QStringLiteral("(brak)"));
    EXPECT_FALSE(w.cbAutoRefresh->isChecked());
    // Saving writes the shown first rows back: "Bez MAPI" 0, card-file font 8, and an empty size
    // and start window. It also copies the mail mode into settings().MailMode.
    ASSERT_TRUE(w.Zapisz());
    EXPECT_EQ(prog(QStringLiteral("Bez MAPI")), QStringLiteral("0"));
    EXPECT_EQ(prog(QStringLiteral("Rozmiar czcionki kartoteki")), QStringLiteral("8"));
    EXPECT_EQ(prog(QStringLiteral("Rozmiar czcionki slownika")), QStringLiteral("14"));
    EXPECT_EQ(prog(QStringLiteral("Rozmiar MDI")), QString());
    EXPECT_EQ(prog(QStringLiteral("Okno start")), QString());
    EXPECT_EQ(prog(QStringLiteral("Uzytkownik")), QString());
    EXPECT_EQ(settings().MailMode, QStringLiteral("0"));
    // Nothing changed, and still every setting is applied again.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("help"), QStringLiteral("refresh 0"), QStringLiteral("size "),
                                  QStringLiteral("grids")}));
}

TEST_F(SettingsWindow, AMissingFolderIsReportedFirstAndNothingIsWritten)
{
    RegProgSave(QStringLiteral("Bez MAPI"), QStringLiteral("0"));
    // A stored background colour is present before the window opens, so the later save has one to
    // keep.
    RegProgSave(QStringLiteral("Kolor tla"), QStringLiteral("-2147483624"));
    const QString file = root.filePath(QStringLiteral("plik.txt"));
    // Creates an empty file, so the documents path exists but is not a folder.
    QFile(file).open(QIODevice::WriteOnly);
    dlgParPakiet w;
    w.cmbPoczta->setValue(vb::Variant(QStringLiteral("1")));
    w.txtFolderArch->setText(root.filePath(QStringLiteral("brak")));
    w.txtFolderDokum->setText(file); // a file is no folder
    // The archive folder is checked first. Its message is the text, a newline and the path, with
    // an OK button and the exclamation icon.
    prompts.expectMessage(QStringLiteral("Błędny folder archiwum. Wprowadź istniejący folder i spróbuj ponownie.\n")
                              + root.filePath(QStringLiteral("brak")),
                          ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(w.Zapisz());
    // The refused save turns the window to tab 1, and nothing is stored: "Bez MAPI" keeps 0
    // although the combo was set to 1, no hook fires, and the archive folder stays empty.
    EXPECT_EQ(w.tabPar->currentIndex(), 1);
    EXPECT_EQ(prog(QStringLiteral("Bez MAPI")), QStringLiteral("0"));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(settings().FolderArchiwum.isEmpty());

    prompts.expectMessageStartingWith(QStringLiteral("Błędny folder dokumentów."), ui::vbOK);
    // The archive path with a trailing slash passes and is kept as typed, slash included. The next
    // failure is therefore the documents folder.
    w.txtFolderArch->setText(root.path() + QLatin1Char('/'));
    EXPECT_FALSE(w.Zapisz());
    w.txtFolderDokum->setText(QString()); // an empty folder passes
    ASSERT_TRUE(w.Zapisz());
    EXPECT_EQ(prog(QStringLiteral("Bez MAPI")), QStringLiteral("1"));
    EXPECT_EQ(settings().FolderArchiwum, root.path() + QLatin1Char('/'));
    // The archive folder is also stored under SuiteKey(), not the program key.
    EXPECT_EQ(RegValueRead(SuiteKey(), QStringLiteral("Folder archiwum")).toString(), root.path() + QLatin1Char('/'));
}

TEST_F(SettingsWindow, SettingsAreAppliedAtOnce)
{
    // A stored 5 ticks the auto-refresh box and puts 5 in the minutes box.
    settings().AutoRefresh = QStringLiteral("5");
    dlgParPakiet w;
    EXPECT_TRUE(w.cbAutoRefresh->isChecked());
    EXPECT_EQ(w.txtAutoRefresh->Value(), 5);
    w.cmbRozmiar->setValue(vb::Variant(QStringLiteral("800x600")));
    w.cmbKarFontSize->setValue(vb::Variant(QStringLiteral("12")));
    w.txtFolderPomoc->setText(root.path());
    w.cbPopraw->setChecked(false);
    // Any edit enables Apply. Clicking it saves, applies and disables it again.
    EXPECT_TRUE(w.cmdZastosuj->isEnabled());
    w.cmdZastosuj->click();
    EXPECT_FALSE(w.cmdZastosuj->isEnabled());
    // The hooks fire in a fixed order: help, refresh, size, grids.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("help"), QStringLiteral("refresh 5"), QStringLiteral("size 800x600"),
                                  QStringLiteral("grids")}));
    EXPECT_EQ(settings().FontSizeKartoteka, QStringLiteral("12"));
    EXPECT_EQ(settings().FolderPomoc, root.path());
    // Unticking cbPopraw stores "0" in EditOnDoubleClick.
    EXPECT_EQ(settings().EditOnDoubleClick, QStringLiteral("0"));
    EXPECT_EQ(prog(QStringLiteral("Rozmiar MDI")), QStringLiteral("800x600"));
    // The background colour read back equals the text stored under "Kolor tla".
    EXPECT_EQ(KolorTla(), prog(QStringLiteral("Kolor tla")));

    // Unticking the refresh sets the minutes to 0 and stops the timer.
    calls.clear();
    w.cbAutoRefresh->click();
    EXPECT_EQ(w.txtAutoRefresh->Value(), 0);
    ASSERT_TRUE(w.Zapisz());
    EXPECT_EQ(prog(QStringLiteral("Auto Refresh")), QStringLiteral("0"));
    // Entry 1 is the refresh hook, because the help hook always comes first.
    EXPECT_EQ(calls.value(1), QStringLiteral("refresh 0"));
}

} // namespace
} // namespace zz::testing
