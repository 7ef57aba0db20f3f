/*
 * Turns stored document paths into files and back: the marker becomes the documents folder setting
 * and backslashes become slashes, while the stored form joins the marker, a backslash and the
 * name.
 */
#include "masterdata/document_path.h"

#include "app/shell/program_settings.h"

namespace zz {

QString resolveDocumentPath(const QString& stored)
{
    QString path = stored;
    path.replace(DokumentyMarker, settings().FolderDokumenty);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString documentsFolderPath(const QString& fileName)
{
    return DokumentyMarker + QStringLiteral("\\") + fileName;
}

} // namespace zz
