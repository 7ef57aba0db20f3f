// Where the program's help is: set at start-up and again when the program settings are
// saved. The help is built from the user's guide into the program's folder (docs/help): the
// guide page with its contents, the index page and the PDF manual, side by side in one folder.
#pragma once
#include <QString>

namespace zz {

// The guide page, opened by "&Spis treści"; the index page, opened by "&Indeks"; the
// manual, opened by "&Podręcznik użytkownika (pdf)".
inline const QString HelpContentsFile = QStringLiteral("Zedezaz.html");
inline const QString HelpIndexFile = QStringLiteral("Zedezaz-indeks.html");
inline const QString ManualFile = QStringLiteral("Zedezaz.pdf");

// With the setting "Folder pomoc" empty: the program's folder + "/Help/" + the guide page;
// otherwise that folder + "/" + the guide page.
void HelpFileSet();
// The path HelpFileSet chose; empty before.
QString helpFile();

} // namespace zz
