// The company logo kept in the database, written to a working file so that windows and
// reports can load it as a picture.
#pragma once
#include <QString>

namespace dao { class Database; }

namespace zz {

// The name of the logo's working file inside the working folder.
inline constexpr const char LogoFileName[] = "~logo.tmp";

// Writes the logo stored in dbfir.logo of `db` byte for byte to "~logo.tmp" in the user's
// working folder (the setting "Folder roboczy", else a private folder of the user; see
// ui::workingFolder) and sets `path` to the file's full name. Without a company row or a
// logo (Null or no bytes) `path` is left as it was. Errors (a configured working folder
// that does not exist) are reported with ErrorShow("LogoRead") and set `path` to "".
void LogoRead(dao::Database& db, QString& path);

} // namespace zz
