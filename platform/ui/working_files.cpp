// Private working folder and owner-only working files, on POSIX calls where Qt cannot
// promise "no link followed" and "nobody else's file".
#include "platform/ui/working_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/vb/vb_error.h"

namespace ui {

namespace {

[[noreturn]] void pathNotFound(const QString& path)
{
    throw vb::VbError(76, QStringLiteral("Zedezaz"), QStringLiteral("Path not found: ") + path);
}

[[noreturn]] void accessError(const QString& path)
{
    throw vb::VbError(75, QStringLiteral("Zedezaz"), QStringLiteral("Path/File access error: ") + path);
}

// A real folder (not a link) of this user that nobody else may use.
bool isPrivateFolder(const QByteArray& path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// `base`/`name` as a private folder, made when missing; empty when it cannot be had.
QString privateFolderUnder(const QString& base, const QString& name)
{
    if (base.isEmpty() || !QFileInfo(base).isDir())
        return {};
    const QString path = QDir(base).filePath(name);
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(native) ? path : QString();
}

} // namespace

QString workingFolder(const QString& configuredFolder)
{
    if (!configuredFolder.isEmpty()) {
        if (!QFileInfo(configuredFolder).isDir())
            pathNotFound(configuredFolder);
        return configuredFolder;
    }
    // Under the data folder, not the runtime folder: the messages send the user back to
    // these copies, so they must survive logging out and a restart.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty() && QDir().mkpath(data)) {
        const QString folder = privateFolderUnder(data, QStringLiteral("zedezaz-robocze"));
        if (!folder.isEmpty())
            return folder;
    }
    const QString folder = privateFolderUnder(QDir::tempPath(),
                                              QStringLiteral("zedezaz-") + QString::number(::geteuid()));
    if (folder.isEmpty())
        pathNotFound(QDir::tempPath());
    return folder;
}

QString createWorkingSubfolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        pathNotFound(folder);
    // mkdtemp picks an unused name and makes the folder 0700 in one step; an existing name,
    // a link included, is never taken over.
    QByteArray pattern = QFile::encodeName(QDir(folder).filePath(QStringLiteral("zedezaz-XXXXXX")));
    if (::mkdtemp(pattern.data()) == nullptr)
        accessError(folder);
    return QFile::decodeName(pattern);
}

std::unique_ptr<QFile> createWorkingFile(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".")
        || name == QLatin1String(".."))
        accessError(name);
    if (!QFileInfo(folder).isDir())
        pathNotFound(folder);
    const QString path = QDir(folder).filePath(name);
    const QByteArray native = QFile::encodeName(path);

    // Opened without truncating, so that nothing is emptied before it is known to be ours.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        accessError(path);
    struct stat st {};
    const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
                      && st.st_nlink == 1;
    if (!ours || ::fchmod(fd, 0600) != 0 || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        accessError(path);
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        accessError(path);
    }
    return file;
}

QString writeWorkingFile(const QString& folder, const QString& name, const QByteArray& data)
{
    std::unique_ptr<QFile> file = createWorkingFile(folder, name);
    const QString path = QDir(folder).filePath(name);
    if (file->write(data) != data.size() || !file->flush())
        accessError(path);
    file->close();
    return path;
}

} // namespace ui
