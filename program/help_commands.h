// The help commands of "&Pomoc": the help file (contents and index), the user's manual and
// the program's home page, each handed to the desktop through the launcher.
#pragma once
#include <QUrl>

namespace zz {

// The program's home page.
QUrl programHomePage();

// "&Spis treści": the guide page (its contents come first), "&Indeks": the index page, each
// checked with FileOpenError in the help folder and, when it can be opened, handed to the
// desktop's viewer of HTML pages. When the desktop has no such viewer, or does not take the
// file, the user is told that no program for HTML pages is installed.
void helpContents();
void helpIndex();
// "&Podręcznik użytkownika (pdf)": the manual of the help folder, checked the same way,
// handed to the desktop's PDF viewer (or told that none is installed).
void helpManual();
// "S&trona internetowa programu": the home page in the web browser. When the desktop has no
// browser, or does not take the page, the user is told so with the page's address; other
// errors are ignored.
void helpHomePage();

} // namespace zz
