// flock(2) on the lock file: shared and exclusive locks that end with the process.
#include "platform/dao/lock_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
    removeTemporariesBeside(info.absolutePath(), [&](const QString& name) { return name == info.fileName(); });
}

// True when `fd` is the file that `path` names now: a lock on a file already taken away
// from its name guards nothing.
bool stillNamed(int fd, const QByteArray& path)
{
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
           && held.st_ino == named.st_ino;
}

// Takes the lock on `fd` without waiting; false when another holds a conflicting one.
bool lockNow(int fd, int operation)
{
    int rc;
    do {
        rc = ::flock(fd, operation | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

// Unlinks the lock file `path` that `fd` is open on when nobody else holds it (the
// exclusive lock taken on `fd` stays until the caller closes it).
bool unlinkWhenUnheld(int fd, const QByteArray& path)
{
    return lockNow(fd, LOCK_EX) && stillNamed(fd, path) && ::unlink(path.constData()) == 0;
}

} // namespace

std::unique_ptr<LockFile> LockFile::acquire(const QString& databasePath, Mode mode, bool readOnly,
                                            const QString& source)
{
    const QByteArray lockPath = QFile::encodeName(pathFor(databasePath));
    // A lock file taken away between our open and our lock is opened again, a few times.
    for (int attempt = 0; attempt < 10; ++attempt) {
        bool made = true;
        int fd = ::open(lockPath.constData(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        int createError = fd < 0 ? errno : 0;
        if (fd < 0 && createError == EEXIST) {
            made = false;
            fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (fd < 0 && errno == ENOENT)
                continue; // taken away meanwhile
        }
        if (fd < 0) {
            if (readOnly && mode == Mode::Shared)
                return std::unique_ptr<LockFile>(new LockFile(-1, QString(), false));
            // Nobody uses the file: its folder does not let the lock file be made.
            if (createError == EACCES || createError == EROFS || createError == EPERM)
                raise(err::CannotOpenLocked, source, {databasePath});
            raise(err::FileInUse, source, {QFileInfo(databasePath).fileName()});
        }
        if (!lockNow(fd, mode == Mode::Exclusive ? LOCK_EX : LOCK_SH)) {
            ::close(fd);
            raise(err::FileInUse, source, {QFileInfo(databasePath).fileName()});
        }
        if (!stillNamed(fd, lockPath)) {
            ::close(fd);
            continue;
        }
        if (mode == Mode::Exclusive)
            removeLeftoverWorkingCopies(databasePath);
        return std::unique_ptr<LockFile>(new LockFile(fd, QFile::decodeName(lockPath), made));
    }
    raise(err::FileInUse, source, {QFileInfo(databasePath).fileName()});
}

void LockFile::discardIfMadeHere()
{
    if (m_fd < 0)
        return;
    // Exclusive means nobody else holds it; an open that comes after the removal finds
    // the name gone from under its lock and makes a new file.
    if (m_made)
        unlinkWhenUnheld(m_fd, QFile::encodeName(m_path));
    ::close(m_fd);
    m_fd = -1;
}

bool LockFile::removeUnheld(const QString& databasePath)
{
    const QByteArray path = QFile::encodeName(pathFor(databasePath));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool removed = unlinkWhenUnheld(fd, path);
    ::close(fd);
    return removed;
}

LockFile::~LockFile()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

} // namespace dao
