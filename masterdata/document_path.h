// Paths of files kept in the shared documents folder ("Folder dokumenty"), as stored in the
// database: "<Dokumenty>\" followed by the file name, or a full path. The product editor
// stores them and the reports print the pictures they point at, so both resolve them here.
#pragma once
#include <QString>

namespace zz {

// The marker a stored path starts with when its file lies in the documents folder.
inline const QString DokumentyMarker = QStringLiteral("<Dokumenty>");

// The file a stored path points at: every "<Dokumenty>" replaced by `settings().FolderDokumenty`
// and every "\" turned into "/". An empty path stays empty.
QString resolveDocumentPath(const QString& stored);

// The stored form of a file in the documents folder: "<Dokumenty>\" + its name.
QString documentsFolderPath(const QString& fileName);

} // namespace zz
