// Durable replacement of a file by one written beside it (fsync, rename, fsync the folder).
#include "platform/dao/file_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace dao {

QString temporaryBeside(const QString& path)
{
    const QFileInfo info(path);
    // The hidden name lies in the target's own folder and carries a random 128-bit id, so two
    // writers never share it. For example, "/data/baza.mdb" gives "/data/.baza.mdb.zz-" followed
    // by 32 hex digits.
    return info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".zz-")
                                       + QUuid::createUuid().toString(QUuid::Id128));
}

void removeTemporariesBeside(const QString& folder, const std::function<bool(const QString& fileName)>& wanted)
{
    const QString marker = QStringLiteral(".zz-");
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // ".<file name>.zz-<random>", perhaps followed by "-journal"
        const qsizetype at = name.lastIndexOf(marker);
        if (name.startsWith(QLatin1Char('.')) && at > 1 && wanted(name.mid(1, at - 1)))
            QFile::remove(dir.filePath(name));
    }
}

bool syncPath(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The descriptor is opened read-only, so the same call also flushes a folder.
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool replaceFileDurably(const QString& from, const QString& to)
{
    if (!syncPath(from))
        return false;
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    // A failed folder flush is not reported, because the rename has already happened and `to` is
    // in place.
    syncPath(QFileInfo(to).absolutePath());
    return true;
}

bool copyFileAsItIs(const QString& source, const QString& destination, QFileDevice::Permissions permissions)
{
    const QString temporary = temporaryBeside(destination);
    if (QFile::copy(source, temporary) && QFile::setPermissions(temporary, permissions)
        && replaceFileDurably(temporary, destination))
        return true;
    // The copy failed at some step, so the working file is deleted and none is left behind.
    QFile::remove(temporary);
    return false;
}

} // namespace dao
