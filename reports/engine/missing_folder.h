// A file the user names in a folder that does not exist yet: the export and the PDF file
// printer both offer to make the folder before they write into it.
#pragma once
#include <QString>

namespace zz {

// Answers at once true when `folder` exists. Otherwise asks (Yes/No) "Folder: " + folder +
// " nie istnieje. Utworzyć nowy folder?"; Yes makes it with every missing folder above it
// (CreateFolderAll) and, when that fails, warns "Błąd tworzenia folderu: " + folder. True
// when the folder exists afterwards; false when the user declined or it could not be made.
bool missingFolderOffer(const QString& folder);

} // namespace zz
