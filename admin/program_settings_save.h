// Saving the program settings as the settings window edits them: every value into the
// program key, the process-wide settings, and what can be applied at once (the help file,
// the refresh timer, the main window's size, the grid fonts).
#pragma once
#include <QString>

namespace zz {

// The values of the settings window, each as the text it stores.
struct ProgramSettingsForm {
    QString kolorTla;          // "Kolor tla": a colour reference in decimal
    QString zapiszPrzyWyjsciu; // "Zapisz przy wyjsciu": "0" or "1"
    QString instancje;         // "Instancje"
    QString mailMode;          // "Bez MAPI"
    QString popraw2Click;      // "Popraw2Click"
    QString nieZamykaj;        // "Nie zamykaj"
    QString autoRefresh;       // "Auto Refresh": minutes as typed
    QString fontKartoteka;     // "Rozmiar czcionki kartoteki"
    QString fontSlownik;       // "Rozmiar czcionki slownika"
    QString folderPakiet, folderBaza, folderArchiwum, folderRoboczy, folderDokumenty, folderPomoc;
    QString uzytkownik;        // "Uzytkownik": a user's code, "" for none
    QString oknoStart;         // "Okno start"
    QString rozmiarMdi;        // "Rozmiar MDI": "" for the screen's size
};

// True when `folder` names an existing directory; the empty text passes (no folder set).
bool FolderIstnieje(const QString& folder);

// Writes every value of `form` into the program key, sets the process-wide settings from
// it, writes the seven folders through RegPakietKeySave (the report folder unchanged) and
// applies at once what can be: KolorTla, the help file, the refresh timer (the minutes as a
// whole number), the main window's size and the grid fonts. The caller has checked the
// folders first.
void saveProgramSettings(const ProgramSettingsForm& form);

} // namespace zz
