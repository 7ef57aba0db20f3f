// flock(2) on the lock file: shared and exclusive locks that end with the process.
#include "platform/dao/lock_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/dao/dao_error.h"
#include "platform/dao/file_replace.h"

namespace dao {

namespace {

// The hidden working copies (and their journals) a killed compaction, copy, repair or
// upgrade left beside the database. Whoever wrote them held this exclusive lock, so once
// we hold it nobody is still writing them.
void removeLeftoverWorkingCopies(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    const QDir folder = info.absoluteDir();
    const QStringList leftovers = folder.entryList({temporaryBesidePattern(info.fileName())},
                                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : leftovers)
        QFile::remove(folder.filePath(name));
}

} // namespace

std::unique_ptr<LockFile> LockFile::acquire(const QString& databasePath, Mode mode, bool readOnly,
                                            const QString& source)
{
    const QByteArray lockPath = QFile::encodeName(pathFor(databasePath));
    int fd = ::open(lockPath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    const int createError = fd < 0 ? errno : 0;
    if (fd < 0)
        fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (readOnly && mode == Mode::Shared)
            return std::unique_ptr<LockFile>(new LockFile(-1));
        // Nobody uses the file: its folder does not let the lock file be made.
        if (createError == EACCES || createError == EROFS || createError == EPERM)
            raise(err::CannotOpenLocked, source, {databasePath});
        raise(err::FileInUse, source, {QFileInfo(databasePath).fileName()});
    }
    int rc;
    do {
        rc = ::flock(fd, (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        raise(err::FileInUse, source, {QFileInfo(databasePath).fileName()});
    }
    if (mode == Mode::Exclusive)
        removeLeftoverWorkingCopies(databasePath);
    return std::unique_ptr<LockFile>(new LockFile(fd));
}

LockFile::~LockFile()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

} // namespace dao
