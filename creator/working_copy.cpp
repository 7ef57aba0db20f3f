// Copy beside the file, then fsync and rename(2) over it: the replacement is atomic.
#include "creator/working_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/dao/dao_error.h"

namespace creator {

namespace {

const QString Source = QStringLiteral("Daroduv");

bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

WorkingCopy::WorkingCopy(const QString& original) : m_original(QFileInfo(original).absoluteFilePath())
{
    const QFileInfo info(m_original);
    QFile source(m_original);
    if (!source.open(QIODevice::ReadOnly))
        dao::raise(dao::err::DiskError, Source);
    QTemporaryFile copy(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".daroduv-XXXXXX"));
    copy.setAutoRemove(false);
    if (!copy.open())
        dao::raise(dao::err::DiskError, Source);
    m_copy = copy.fileName();
    try {
        while (!source.atEnd()) {
            const QByteArray block = source.read(1 << 20);
            if (block.isEmpty() && source.error() != QFileDevice::NoError)
                dao::raise(dao::err::DiskError, Source);
            if (copy.write(block) != block.size())
                dao::raise(dao::err::DiskError, Source);
        }
        copy.close();
        if (!QFile::setPermissions(m_copy, source.permissions()))
            dao::raise(dao::err::DiskError, Source);
    } catch (...) {
        // the destructor does not run for a constructor that throws
        QFile::remove(m_copy);
        throw;
    }
}

WorkingCopy::~WorkingCopy()
{
    if (!m_replaced && !m_copy.isEmpty())
        QFile::remove(m_copy);
    if (!m_copy.isEmpty())
        QFile::remove(m_copy + QStringLiteral(".lck"));
}

void WorkingCopy::replaceOriginal()
{
    if (!syncFile(m_copy))
        dao::raise(dao::err::DiskError, Source);
    if (std::rename(QFile::encodeName(m_copy).constData(), QFile::encodeName(m_original).constData()) != 0)
        dao::raise(dao::err::DiskError, Source);
    m_replaced = true;
    syncFile(QFileInfo(m_original).absolutePath()); // make the rename itself durable
}

} // namespace creator
