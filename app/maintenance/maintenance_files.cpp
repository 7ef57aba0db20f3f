// Checked copies and path names for the maintenance routines.
#include "app/maintenance/maintenance_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/vb/vb_error.h"

namespace zz {

namespace {

const QString ZedezazSource = QStringLiteral("Zedezaz");

[[noreturn]] void fileError(long number, const QString& description)
{
    throw vb::VbError(number, ZedezazSource, description);
}

QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Writes the whole of `source` into the new file `target` (which must not exist).
bool writeCopy(const QString& source, const QString& target, QFileDevice::Permissions permissions)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions))
        return false;
    char buffer[1 << 16];
    while (true) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (out.write(buffer, got) != got)
            return false;
    }
    if (!out.flush())
        return false;
    out.close();
    // The umask may have narrowed what open() was asked for.
    return out.error() == QFileDevice::NoError && QFile::setPermissions(target, permissions);
}

} // namespace

QString databaseFileName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString databaseFolder(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString databaseName(const QString& path)
{
    QString file = databaseFileName(path);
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
    const auto canonical = [](const QString& path) {
        const QFileInfo info(path);
        if (info.exists())
            return info.canonicalFilePath();
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
    };
    return !a.isEmpty() && !b.isEmpty() && canonical(a) == canonical(b);
}

QString temporaryBeside(const QString& path)
{
    return QDir(databaseFolder(path))
        .filePath(QStringLiteral(".") + databaseFileName(path) + QStringLiteral(".zz-")
                  + QUuid::createUuid().toString(QUuid::Id128));
}

void copyFileChecked(const QString& source, const QString& destination, QFileDevice::Permissions permissions)
{
    if (!QFileInfo(source).isFile())
        fileError(53, QStringLiteral("File not found: ") + source);
    const QString temporary = temporaryBeside(destination);
    const bool written = writeCopy(source, temporary, permissions);
    const bool complete = written && syncFile(temporary) && sha256Of(temporary) == sha256Of(source)
                          && !sha256Of(source).isEmpty();
    if (!complete) {
        removeQuietly(temporary);
        fileError(written ? 61 : 75, QStringLiteral("Path/File access error: ") + destination);
    }
    try {
        renameReplacing(temporary, destination);
    } catch (...) {
        removeQuietly(temporary);
        throw;
    }
}

QFileDevice::Permissions permissionsOf(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser)
                         : OwnerOnly;
}

void renameReplacing(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        fileError(75, QStringLiteral("Path/File access error: ") + to);
    syncFile(databaseFolder(to));
}

void removeQuietly(const QString& path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

} // namespace zz
