/*
 * Saves the settings window's values in three stages. First come the program-key writes, then
 * copies into the process-wide settings followed by RegPakietKeySave, then the main window's
 * hooks. BackColorRead runs right after the colour is written, and the hooks run last, once
 * settings() holds the new values.
 */
#include "admin/program_settings_save.h"

#include <QFileInfo>

#include "admin/admin_hooks.h"
#include "app/shell/back_color.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"

namespace zz {

bool FolderIstnieje(const QString& folder)
{
    // E.g. "" passes, an existing directory passes, and a plain file or a missing path fails.
    return folder.isEmpty() || QFileInfo(folder).isDir();
}

void saveProgramSettings(const ProgramSettingsForm& f)
{
    RegProgSave(QStringLiteral("Kolor tla"), f.kolorTla);
    BackColorRead();
    RegProgSave(QStringLiteral("Zapisz przy wyjsciu"), f.zapiszPrzyWyjsciu);
    RegProgSave(QStringLiteral("Instancje"), f.instancje);
    RegProgSave(QStringLiteral("Bez MAPI"), f.mailMode);
    RegProgSave(QStringLiteral("Popraw2Click"), f.popraw2Click);
    RegProgSave(QStringLiteral("Nie zamykaj"), f.nieZamykaj);
    RegProgSave(QStringLiteral("Auto Refresh"), f.autoRefresh);
    RegProgSave(QStringLiteral("Rozmiar czcionki kartoteki"), f.fontKartoteka);
    RegProgSave(QStringLiteral("Rozmiar czcionki slownika"), f.fontSlownik);

    ProgramSettings& s = settings();
    s.FolderBaza = f.folderBaza;
    s.FolderArchiwum = f.folderArchiwum;
    s.FolderRoboczy = f.folderRoboczy;
    s.FolderDokumenty = f.folderDokumenty;
    s.FolderPomoc = f.folderPomoc;
    s.FolderPakiet = f.folderPakiet;
    s.EditOnDoubleClick = f.popraw2Click;
    s.KeepOpen = f.nieZamykaj;
    s.MailMode = f.mailMode;
    s.AutoRefresh = f.autoRefresh;
    s.FontSizeKartoteka = f.fontKartoteka;
    s.FontSizeSlownik = f.fontSlownik;
    RegPakietKeySave();
    RegProgSave(QStringLiteral("Uzytkownik"), f.uzytkownik);
    RegProgSave(QStringLiteral("Okno start"), f.oknoStart);
    RegProgSave(QStringLiteral("Rozmiar MDI"), f.rozmiarMdi);

    const AdminShellHooks& hooks = adminShellHooks();
    // Each hook is optional; one left empty, as in tests, is skipped.
    if (hooks.helpFileSet)
        hooks.helpFileSet();
    if (hooks.autoRefreshSet)
        hooks.autoRefreshSet(static_cast<qint16>(f.autoRefresh.toInt()));
    if (hooks.mdiSizeSet)
        hooks.mdiSizeSet(f.rozmiarMdi);
    if (hooks.gridRefreshAll)
        hooks.gridRefreshAll();
}

} // namespace zz
