// A control's designed settings: the keys and values a window stores for each control it
// places. A window keeps them as a constant table compiled in; a control reads them when it
// is loaded and writes them back when a designer saves it. Nothing here comes from user
// settings.
#pragma once
#include <initializer_list>
#include <utility>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zan {

class PropertyBag {
public:
    PropertyBag() = default;
    // A bag holding the given keys, in the given order (a window's design table).
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> items);

    // The value stored under `key`, or `defaultValue` when the key is missing.
    QVariant read(const QString& key, const QVariant& defaultValue) const;
    // Stores `value` under `key`; a value equal to `defaultValue` is not stored (an existing
    // entry is removed), so a missing key always means the default.
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue);

    bool contains(const QString& key) const;
    // Stored keys in the order they were first written.
    QStringList keys() const;
    bool isEmpty() const { return m_items.isEmpty(); }

    friend bool operator==(const PropertyBag&, const PropertyBag&) = default;

private:
    qsizetype indexOf(const QString& key) const;
    QList<std::pair<QString, QVariant>> m_items;
};

} // namespace zan
