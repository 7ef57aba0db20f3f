// The registry's keys and values held in memory, with the registry's naming rules: only "\"
// separates keys, key and value names compare without regard to letter case (the spelling
// first written is kept), subkeys list in text order, and a key exists whether or not it
// holds values. The empty path is the root, which always exists.
//
// The keys are held as a tree (each key knows its subkeys by name), so that finding a key
// costs the length of its path and walking every key costs the size of the tree, however
// deep the keys go; nothing here recurses, so a deep chain of keys cannot exhaust the stack.
#pragma once
#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/registry/registry_value.h"

namespace registry {

class RegistryTree {
public:
    // A key's values: name as first spelled, and value, in the order first written.
    using Values = QList<std::pair<QString, RegistryValue>>;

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

    // Calls `visit` for every key, parents before children and subkeys in text order, with
    // the key's full path as spelled, its values and whether it has subkeys. The path is
    // built up as the walk goes down, so the whole walk costs the size of the tree.
    void forEachKey(const std::function<void(const QString& path, const Values& values, bool hasSubkeys)>& visit) const;

    // Same keys (as spelled), same values in the same order.
    friend bool operator==(const RegistryTree& a, const RegistryTree& b) { return a.sameAs(b); }

private:
    struct Node {
        QString name; // as first spelled; empty for the root
        Values values;
        QMap<QString, int> children; // upper-cased name -> index in m_nodes
        int parent = -1;
    };
    // The node of `path`, or -1.
    int find(const QString& path) const;
    bool sameAs(const RegistryTree& other) const;

    std::vector<Node> m_nodes; // [0] is the root; no gaps
};

} // namespace registry
