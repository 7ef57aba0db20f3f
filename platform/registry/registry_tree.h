// The registry's keys and values held in memory, with the registry's naming rules: only "\"
// separates keys, key and value names compare without regard to letter case (the spelling
// first written is kept), subkeys list in text order, and a key exists whether or not it
// holds values. The empty path is the root, which always exists.
#pragma once
#include <QList>
#include <QMap>
#include <QStringList>
#include <optional>
#include <utility>

#include "platform/registry/registry_value.h"

namespace registry {

class RegistryTree {
public:
    RegistryTree();

    // Splits a path into its key names; nullopt for a path the store cannot hold (an empty
    // name between separators, or a line break in a name). The empty path gives no names.
    static std::optional<QStringList> splitPath(const QString& path);

    // Creates the key and every missing key above it; false for an unusable path.
    bool createKey(const QString& path);
    bool keyExists(const QString& path) const;
    // Removes a key that has no subkeys; false when it is missing, has subkeys or is the root.
    bool deleteKey(const QString& path);

    // Missing when the key or the value does not exist.
    RegistryValue readValue(const QString& path, const QString& name) const;
    // Writes into an existing key (false, nothing written, when the key is missing or the
    // value is Missing). An existing value keeps its first spelling and its place.
    bool writeValue(const QString& path, const QString& name, const RegistryValue& value);
    bool deleteValue(const QString& path, const QString& name);

    // Names of the direct subkeys, in text order without regard to case.
    QStringList subkeys(const QString& path) const;
    // Names of the values, in the order they were first written.
    QStringList values(const QString& path) const;

    // Every key with its full path as spelled, parents before children, in text order.
    QStringList allKeys() const;

    friend bool operator==(const RegistryTree&, const RegistryTree&) = default;

private:
    struct Key {
        QString path; // as spelled
        QList<std::pair<QString, RegistryValue>> values;
        friend bool operator==(const Key&, const Key&) = default;
    };
    static QString fold(const QStringList& names);
    const Key* find(const QString& path) const;
    Key* find(const QString& path);

    QMap<QString, Key> m_keys; // by upper-cased path
};

} // namespace registry
