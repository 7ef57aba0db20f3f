// The help commands of "&Pomoc": the help file (contents and index), the user's manual and
// the program's home page, each handed to the desktop through the launcher.
#pragma once
#include <QUrl>

namespace zz {

// The program's home page.
QUrl programHomePage();

// "&Spis treści" and "&Indeks": the help file is checked with FileOpenError and, when it
// can be opened, handed to the desktop's viewer (which shows its own contents and index).
void helpContents();
void helpIndex();
// "&Podręcznik użytkownika (pdf)": "Zedezaz.pdf" of the help folder, checked the same way,
// handed to the desktop's PDF viewer.
void helpManual();
// "S&trona internetowa programu": the home page in the web browser; errors are ignored.
void helpHomePage();

} // namespace zz
