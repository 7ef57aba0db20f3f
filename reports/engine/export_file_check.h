// What the export dialog settles before it runs an export: the folder it proposes, the
// checks of the chosen file (name, folder, an existing file), and the choices it remembers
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
// else the program's private working folder.
QString exportStartFolder();

// The format remembered under "Format" (31 when none or not a number).
int exportRememberedFormat();

// Remembers a successful export: "Format" the code, "Folder" the file's folder, "Mail" and
// "Logo" "1" or "0".
void exportChoicesRemember(int code, const QString& path, bool mailed, bool withoutLogo);

} // namespace zz
