// A database copy through the database layer beside the file, then the one durable replace
// (fsync, rename(2), fsync of the folder): the replacement is atomic.
#include "creator/working_copy.h"

#include <QFile>
#include <QFileInfo>

#include "platform/dao/dao_error.h"
#include "platform/dao/database_copy.h"
#include "platform/dao/file_replace.h"

namespace creator {

namespace {

const QString CopySource = QStringLiteral("Daroduv");

} // namespace

WorkingCopy::WorkingCopy(const QString& original) : m_original(QFileInfo(original).absoluteFilePath())
{
    m_copy = dao::temporaryBeside(m_original);
    try {
        dao::copyDatabaseFile(m_original, m_copy, QFileInfo(m_original).permissions());
    } catch (const dao::DaoError&) {
        m_copy.clear();
        dao::raise(dao::err::DiskError, CopySource);
    }
}

WorkingCopy::~WorkingCopy()
{
    if (!m_replaced && !m_copy.isEmpty()) {
        QFile::remove(m_copy);
        QFile::remove(m_copy + QStringLiteral("-journal"));
    }
    if (!m_copy.isEmpty())
        QFile::remove(m_copy + QStringLiteral(".lck"));
}

void WorkingCopy::replaceOriginal()
{
    if (!dao::replaceFileDurably(m_copy, m_original))
        dao::raise(dao::err::DiskError, CopySource);
    m_replaced = true;
}

} // namespace creator
