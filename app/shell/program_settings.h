// The program settings read from the registry at start-up and kept for the whole run.
// They change only at start-up and when the program-settings window saves them.
#pragma once
#include <QString>

namespace zz {

struct ProgramSettings {
    QString FolderBaza;        // "Folder baza": folder offered first when a database is chosen
    QString FolderArchiwum;    // "Folder archiwum": backup copies
    QString FolderRoboczy;     // "Folder roboczy": working files
    QString FolderPomoc;       // "Folder pomoc": the help file
    QString FolderDokumenty;   // "Folder dokumenty": pictures and rich-text files
    QString FolderRaport;      // "Folder raport": report exports
    QString FolderPakiet;      // "Folder pakiet": the suite's programs and shared files
    QString EditOnDoubleClick; // "Popraw2Click"
    QString KeepOpen;          // "Nie zamykaj"
    QString MailMode;          // "Bez MAPI": the mail channel
    QString AutoRefresh;       // "Auto Refresh": minutes, "0" off
    QString FontSizeKartoteka; // "Rozmiar czcionki kartoteki"
    QString FontSizeSlownik;   // "Rozmiar czcionki slownika"
    QString MdiSize;           // "Rozmiar MDI"
    QString InstallUser;       // "User Info" "Uzytkownik"
    QString InstallCompany;    // "User Info" "Firma"
};

// The process-wide settings; every field is empty until RegPakietKeyOpen has run.
ProgramSettings& settings();

// Empties every setting again (tests start from a clean state).
void resetSettings();

} // namespace zz
