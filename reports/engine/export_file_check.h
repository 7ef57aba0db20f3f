// What the export dialog settles before it runs an export: the folder and name it proposes,
// the checks of the chosen file (name, folder, an existing file), and the choices it remembers
// after a successful export under "Raporty\Eksport".
#pragma once
#include <QString>

namespace zz {

enum class ExportFileCheck {
    Ready,     // the export may run
    EmptyName, // warned "Wprowadź nazwę pliku."; the focus belongs in the file box
    Stopped,   // the user declined, or was told why not; nothing changed
};

// The checks of OK before the run, in order: an empty name is refused with a warning; a
// missing folder is created with its parents when the user agrees ("Błąd tworzenia
// folderu: " + folder when that fails); an existing file is kept until the export has
// succeeded, after the user agreed to replace it (No is the default answer) and only when
// it can be written ("Brak dostępu do pliku: ..." otherwise).
ExportFileCheck exportFileCheck(const QString& path);

// The folder the dialog proposes: the remembered "Folder", else the setting "Folder raport",
// else the user's documents folder (the home folder when the system names none). Never the
// program's hidden working folder: the user is to find the file there.
QString exportStartFolder();

// The file name the dialog proposes, also the subject of its mail. For the document group
// "DOKMG": the document this user printed last (database parameter "rap" + user +
// "ExpPlik", only read; "Raport" when none or when it cannot be read). For any other group:
// the name of the list or report that asked for the print, the print dialog's `caption`
// after its first " - " ("Wydruk - Kontrahenci" gives "Kontrahenci"; "Raport" for an empty
// one). Every "/" and "\" becomes "-".
QString exportDefaultName(const QString& group, const QString& caption);

// The format remembered under "Format" (31 when none or not a number).
int exportRememberedFormat();

// Remembers a successful export: "Format" the code, "Folder" the file's folder, "Mail" and
// "Logo" "1" or "0".
void exportChoicesRemember(int code, const QString& path, bool mailed, bool withoutLogo);

} // namespace zz
