// The program's name and version. Major and minor are the structure version the program
// needs of its database; the whole number is shown and stored in the settings as "Wersja".
#pragma once
#include <QString>

namespace zz {

inline constexpr int VersionMajor = ZEDEZAZ_VERSION_MAJOR;
inline constexpr int VersionMinor = ZEDEZAZ_VERSION_MINOR;
inline constexpr int VersionRevision = ZEDEZAZ_VERSION_REVISION;

// "Zedezaz": the product name, compared with error sources.
QString productName();
// The window title of this running copy; a second copy carries " (1)" and so on.
QString programTitle();
void setProgramTitle(const QString& title);
// "2.5.0"
QString versionText();

} // namespace zz
