// Ordered key/value storage with the "default is not stored" rule of control designs.
#include "controls/property_bag.h"

namespace zan {

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> items)
{
    // A repeated key keeps its first position and takes the later value; values equal to a default
    // are stored too, since no default is known here.
    for (const auto& [key, value] : items) {
        const qsizetype i = indexOf(key);
        if (i >= 0)
            m_items[i].second = value;
        else
            m_items.append({key, value});
    }
}

qsizetype PropertyBag::indexOf(const QString& key) const
{
    // A linear scan that returns the first match, or -1 when the key is missing.
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].first == key)
            return i;
    return -1;
}

QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const
{
    const qsizetype i = indexOf(key);
    return i >= 0 ? m_items[i].second : defaultValue;
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue)
{
    const qsizetype i = indexOf(key);
    // Example: write("Width", 100, 100) removes a stored Width, and does nothing when none is
    // stored.
    if (value == defaultValue) {
        if (i >= 0)
            m_items.removeAt(i);
        return;
    }
    // An existing key keeps its place, so keys() still lists it in first-written order.
    if (i >= 0)
        m_items[i].second = value;
    else
        m_items.append({key, value});
}

bool PropertyBag::contains(const QString& key) const
{
    return indexOf(key) >= 0;
}

QStringList PropertyBag::keys() const
{
    QStringList out;
    for (const auto& item : m_items)
        out.append(item.first);
    return out;
}

} // namespace zan
