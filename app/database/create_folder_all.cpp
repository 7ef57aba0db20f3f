// Walks up to the nearest existing folder first, so nothing is created for a path that
// cannot be completed.
#include "app/database/create_folder_all.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "app/shell/error_show.h"
#include "platform/vb/vb_error.h"

namespace zz {

namespace {

// The path without its last element; empty when it has none ("name" -> "").
QString parentOf(const QString& path)
{
    if (path == QLatin1String("/"))
        return {};
    const qsizetype at = path.lastIndexOf(QLatin1Char('/'));
    if (at < 0)
        return {};
    return at == 0 ? QStringLiteral("/") : path.left(at);
}

bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

} // namespace

bool CreateFolderAll(const QString& path)
{
    try {
        const QString target = QDir::cleanPath(path);
        if (target.isEmpty())
            return false;
        if (isFolder(target))
            return true;
        QStringList missing;
        for (QString p = target; !isFolder(p); p = parentOf(p)) {
            if (p.isEmpty())
                return false; // no existing ancestor to build on
            missing.prepend(p);
        }
        for (const QString& folder : std::as_const(missing)) {
            if (!QDir().mkdir(folder))
                throw vb::VbError(75, QStringLiteral("Zedezaz"), QStringLiteral("Path/File access error: ") + folder);
        }
        return isFolder(target);
    } catch (...) {
        ErrorShow(QStringLiteral("CreateFolderAll"));
    }
    return false;
}

} // namespace zz
