// The program's name and version. Major and minor are the structure version the program
// needs of its database; the whole number is shown and stored in the settings as "Wersja".
#pragma once
#include <QString>

namespace zz {

inline constexpr int VersionMajor = 2;
inline constexpr int VersionMinor = 3;
inline constexpr int VersionRevision = 30;

// "Zedezaz": the product name, compared with error sources.
QString productName();
// The window title of this running copy; a second copy carries " (1)" and so on.
QString programTitle();
void setProgramTitle(const QString& title);
// "2.3.30"
QString versionText();

} // namespace zz
