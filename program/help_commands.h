// The help commands of "&Pomoc": the help file (contents and index), the user's manual and
// the program's home page, each handed to the desktop through the launcher.
#pragma once
#include <QUrl>

namespace zz {

// The program's home page.
QUrl programHomePage();

// "&Spis treści": the guide page (its contents come first), "&Indeks": the index page, each
// checked with FileOpenError in the help folder and, when it can be opened, handed to the
// desktop's viewer of HTML pages.
void helpContents();
void helpIndex();
// "&Podręcznik użytkownika (pdf)": the manual of the help folder, checked the same way,
// handed to the desktop's PDF viewer.
void helpManual();
// "S&trona internetowa programu": the home page in the web browser; errors are ignored.
void helpHomePage();

} // namespace zz
