// The current user's registry, kept in the file "registry.ini" of the configuration folder
// ($ZEDEZAZ_CONFIG_DIR, else the user's configuration folder + "/Zedezaz"). Several running
// copies of the program share it: every read first takes in what another process wrote
// since, and every change is written to the file at once (atomically, under a lock file, so
// that two processes never lose each other's changes). A change the file cannot take is
// lost and reported by a false result; the store itself never throws.
#pragma once
#include <QMutex>
#include <QString>
#include <QStringList>

#include "platform/registry/registry_tree.h"
#include "platform/registry/registry_value.h"

namespace registry {

class RegistryStore {
public:
    explicit RegistryStore(QString filePath);

    // The process-wide store, created on first use at defaultFilePath().
    static RegistryStore& instance();
    // Points the process-wide store at another file (tests); an empty path returns to the
    // default location.
    static void setInstanceFile(const QString& filePath);
    // $ZEDEZAZ_CONFIG_DIR/registry.ini, or the user's configuration folder
    // + "/Zedezaz/registry.ini" when that variable is empty.
    static QString defaultFilePath();

    QString filePath() const { return m_path; }

    // Paths use "\" between key names, the empty path being the root. See RegistryTree.
    bool createKey(const QString& path);
    bool keyExists(const QString& path);
    bool deleteKey(const QString& path);
    RegistryValue readValue(const QString& path, const QString& name);
    bool writeValue(const QString& path, const QString& name, const RegistryValue& value);
    bool deleteValue(const QString& path, const QString& name);
    QStringList subkeys(const QString& path);
    QStringList values(const QString& path);

private:
    struct FileStamp {
        bool exists = false;
        qint64 inode = 0, size = 0, mtimeNs = 0, ctimeNs = 0;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    FileStamp stamp() const;
    void refresh();
    template <typename Change> bool modify(Change change);

    QString m_path;
    QMutex m_mutex;
    RegistryTree m_tree;
    FileStamp m_loaded;
    bool m_loadedValid = false;
};

} // namespace registry
