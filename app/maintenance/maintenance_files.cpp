// Path names for the maintenance routines, and their copies and renames through the
// database layer.
#include "app/maintenance/maintenance_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/dao/database_copy.h"
#include "platform/dao/file_replace.h"
#include "platform/dao/lock_file.h"
#include "platform/vb/vb_error.h"

namespace zz {

QString databaseFileName(const QString& path)
{
    // lastIndexOf gives -1 when there is no slash, so +1 starts at 0 and the whole path is
    // returned. For example, "/dane/baza.mdb" gives "baza.mdb" and "baza.mdb" stays "baza.mdb".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString databaseFolder(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    // A slash at index 0 would leave the empty text, so the root is returned as "/". For example,
    // "/baza.mdb" gives "/" and "/dane/baza.mdb" gives "/dane".
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString databaseName(const QString& path)
{
    QString file = databaseFileName(path);
    // Only one suffix goes: "a.MDB" gives "a" and "a.mdb.mdb" gives "a.mdb".
    if (file.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
        file.chop(4);
    return file;
}

QString normalisedDatabaseFileName(const QString& chosen)
{
    QString name = chosen;
    if (name.endsWith(QLatin1String(".mdb")) || name.endsWith(QLatin1String(".MDB")))
        name.chop(4);
    return name + QStringLiteral(".mdb");
}

bool sameFile(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a file that does not exist, so a new target is compared as
    // its existing folder's canonical path plus its name. When the folder is missing too, its
    // plain absolute path is compared.
    const auto canonical = [](const QString& path) {
        const QFileInfo info(path);
        if (info.exists())
            return info.canonicalFilePath();
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
    };
    // An empty path never matches, not even another empty one.
    return !a.isEmpty() && !b.isEmpty() && canonical(a) == canonical(b);
}

void copyDatabaseChecked(const QString& source, const QString& destination, QFileDevice::Permissions permissions)
{
    dao::copyDatabaseFile(source, destination, permissions);
}

QFileDevice::Permissions permissionsOf(const QString& path)
{
    const QFileInfo info(path);
    // The Qt "User" bits describe the process's own access rather than a stored permission, so
    // they are masked out and the owner, group and other bits are kept.
    return info.exists() ? info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser)
                         : OwnerOnly;
}

void renameReplacing(const QString& from, const QString& to)
{
    // replaceFileDurably reports failure by returning false; it is turned into error 75 naming the
    // target.
    if (!dao::replaceFileDurably(from, to))
        throw vb::VbError(75, QStringLiteral("Zedezaz"), QStringLiteral("Path/File access error: ") + to);
}

void removeQuietly(const QString& path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

void removeWorkingCopy(const QString& path)
{
    removeQuietly(path);
    // The lock file goes only after the copy itself. removeUnheld leaves it when someone holds it.
    if (!path.isEmpty())
        dao::LockFile::removeUnheld(path);
}

CopyLockFiles::CopyLockFiles(const QStringList& copies)
{
    // Only copies with no lock file yet are recorded, so a lock file that existed before the guard
    // is never taken. Empty names are skipped.
    for (const QString& copy : copies)
        if (!copy.isEmpty() && !QFileInfo::exists(dao::LockFile::pathFor(copy)))
            m_made << copy;
}

CopyLockFiles::~CopyLockFiles()
{
    // Runs once the step's opens have released their locks; removeUnheld still spares a lock file
    // that someone holds.
    for (const QString& copy : m_made)
        dao::LockFile::removeUnheld(copy);
}

void CopyLockFiles::keep(const QString& copy)
{
    // removeAll drops every entry for `copy`, so the destructor leaves its lock file.
    m_made.removeAll(copy);
}

} // namespace zz
