// File-backed registry store; see registry_store.h.
#include "platform/registry/registry_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>
#include <sys/stat.h>

#include "platform/registry/registry_file_format.h"

namespace registry {
namespace {
// Long enough for a slow disk, short enough that a crashed copy does not block the others.
constexpr int LockWaitMs = 10000;
constexpr int StaleLockMs = 30000;

std::unique_ptr<RegistryStore>& instanceSlot()
{
    static std::unique_ptr<RegistryStore> store;
    return store;
}
QMutex g_instanceMutex;
} // namespace

RegistryStore::RegistryStore(QString filePath)
    : m_path(std::move(filePath))
{
}

RegistryStore& RegistryStore::instance()
{
    QMutexLocker lock(&g_instanceMutex);
    auto& slot = instanceSlot();
    if (!slot)
        slot = std::make_unique<RegistryStore>(defaultFilePath());
    return *slot;
}

void RegistryStore::setInstanceFile(const QString& filePath)
{
    QMutexLocker lock(&g_instanceMutex);
    instanceSlot() = std::make_unique<RegistryStore>(filePath.isEmpty() ? defaultFilePath() : filePath);
}

QString RegistryStore::defaultFilePath()
{
    QString dir = qEnvironmentVariable("ZEDEZAZ_CONFIG_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Zedezaz");
    return dir + QStringLiteral("/registry.ini");
}

RegistryStore::FileStamp RegistryStore::stamp() const
{
    struct stat st {};
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return {};
    return {true, qint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

// Takes in the file when it changed since it was last read or written by this store.
void RegistryStore::refresh()
{
    const FileStamp now = stamp();
    if (m_loadedValid && now == m_loaded)
        return;
    QFile file(m_path);
    if (now.exists && file.open(QIODevice::ReadOnly))
        m_tree = parseTree(file.readAll());
    else
        m_tree = RegistryTree();
    m_loaded = now;
    m_loadedValid = true;
}

// Read-modify-write under the lock file: the change is applied to the file's latest content
// and the result replaces the file in one step. When any step fails the file keeps its old
// content and the next access reads it again.
template <typename Change>
bool RegistryStore::modify(Change change)
{
    QMutexLocker guard(&m_mutex);
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(StaleLockMs);
    if (!lock.tryLock(LockWaitMs))
        return false;
    refresh();
    RegistryTree before = m_tree;
    if (!change(m_tree))
        return false;
    if (m_tree == before)
        return true;
    QSaveFile file(m_path);
    const bool created = !info.exists();
    if (!file.open(QIODevice::WriteOnly) || file.write(serializeTree(m_tree)) < 0 || !file.commit()) {
        m_tree = std::move(before);
        m_loadedValid = false;
        return false;
    }
    if (created)
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    m_loaded = stamp();
    return true;
}

bool RegistryStore::createKey(const QString& path)
{
    return modify([&](RegistryTree& t) { return t.createKey(path); });
}

bool RegistryStore::keyExists(const QString& path)
{
    QMutexLocker guard(&m_mutex);
    refresh();
    return m_tree.keyExists(path);
}

bool RegistryStore::deleteKey(const QString& path)
{
    return modify([&](RegistryTree& t) { return t.deleteKey(path); });
}

RegistryValue RegistryStore::readValue(const QString& path, const QString& name)
{
    QMutexLocker guard(&m_mutex);
    refresh();
    return m_tree.readValue(path, name);
}

bool RegistryStore::writeValue(const QString& path, const QString& name, const RegistryValue& value)
{
    return modify([&](RegistryTree& t) { return t.writeValue(path, name, value); });
}

bool RegistryStore::deleteValue(const QString& path, const QString& name)
{
    return modify([&](RegistryTree& t) { return t.deleteValue(path, name); });
}

QStringList RegistryStore::subkeys(const QString& path)
{
    QMutexLocker guard(&m_mutex);
    refresh();
    return m_tree.subkeys(path);
}

QStringList RegistryStore::values(const QString& path)
{
    QMutexLocker guard(&m_mutex);
    refresh();
    return m_tree.values(path);
}

} // namespace registry
