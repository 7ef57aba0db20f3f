// In-memory registry tree; see registry_tree.h for the naming rules.
#include "platform/registry/registry_tree.h"

namespace registry {
namespace {
const QChar Separator = QLatin1Char('\\');

QString foldName(const QString& name)
{
    return name.toUpper();
}

bool hasLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}
} // namespace

RegistryTree::RegistryTree()
{
    m_keys.insert(QString(), Key{});
}

std::optional<QStringList> RegistryTree::splitPath(const QString& path)
{
    if (path.isEmpty())
        return QStringList{};
    const QStringList names = path.split(Separator);
    for (const QString& n : names)
        if (n.isEmpty() || hasLineBreak(n))
            return std::nullopt;
    return names;
}

QString RegistryTree::fold(const QStringList& names)
{
    return foldName(names.join(Separator));
}

const RegistryTree::Key* RegistryTree::find(const QString& path) const
{
    const auto names = splitPath(path);
    if (!names)
        return nullptr;
    const auto it = m_keys.constFind(fold(*names));
    return it == m_keys.cend() ? nullptr : &it.value();
}

RegistryTree::Key* RegistryTree::find(const QString& path)
{
    // find() (not constFind) so that a shared copy of the map is detached before a change.
    const auto names = splitPath(path);
    if (!names)
        return nullptr;
    const auto it = m_keys.find(fold(*names));
    return it == m_keys.end() ? nullptr : &it.value();
}

bool RegistryTree::createKey(const QString& path)
{
    const auto names = splitPath(path);
    if (!names)
        return false;
    QString spelled;
    for (qsizetype i = 0; i < names->size(); ++i) {
        const QString folded = fold(names->mid(0, i + 1));
        auto it = m_keys.find(folded);
        if (it == m_keys.end()) {
            const QString p = spelled.isEmpty() ? names->at(i) : spelled + Separator + names->at(i);
            it = m_keys.insert(folded, Key{p, {}});
        }
        spelled = it->path;
    }
    return true;
}

bool RegistryTree::keyExists(const QString& path) const
{
    return find(path) != nullptr;
}

bool RegistryTree::deleteKey(const QString& path)
{
    const auto names = splitPath(path);
    if (!names || names->isEmpty() || !keyExists(path) || !subkeys(path).isEmpty())
        return false;
    m_keys.remove(fold(*names));
    return true;
}

RegistryValue RegistryTree::readValue(const QString& path, const QString& name) const
{
    if (const Key* k = find(path)) {
        const QString folded = foldName(name);
        for (const auto& [n, v] : k->values)
            if (foldName(n) == folded)
                return v;
    }
    return {};
}

bool RegistryTree::writeValue(const QString& path, const QString& name, const RegistryValue& value)
{
    Key* k = find(path);
    if (!k || value.isMissing())
        return false;
    const QString folded = foldName(name);
    for (auto& [n, v] : k->values)
        if (foldName(n) == folded) {
            v = value;
            return true;
        }
    k->values.append({name, value});
    return true;
}

bool RegistryTree::deleteValue(const QString& path, const QString& name)
{
    Key* k = find(path);
    if (!k)
        return false;
    const QString folded = foldName(name);
    for (qsizetype i = 0; i < k->values.size(); ++i)
        if (foldName(k->values[i].first) == folded) {
            k->values.removeAt(i);
            return true;
        }
    return false;
}

QStringList RegistryTree::subkeys(const QString& path) const
{
    QStringList result;
    const auto names = splitPath(path);
    if (!names || !keyExists(path))
        return result;
    const QString prefix = names->isEmpty() ? QString() : fold(*names) + Separator;
    for (auto it = m_keys.lowerBound(prefix); it != m_keys.cend() && it.key().startsWith(prefix); ++it) {
        const QString rest = it.key().mid(prefix.size());
        if (!rest.isEmpty() && !rest.contains(Separator))
            result.append(it->path.section(Separator, -1));
    }
    return result;
}

QStringList RegistryTree::values(const QString& path) const
{
    QStringList result;
    if (const Key* k = find(path))
        for (const auto& entry : k->values)
            result.append(entry.first);
    return result;
}

QStringList RegistryTree::allKeys() const
{
    QStringList result;
    for (const Key& k : m_keys)
        result.append(k.path);
    return result;
}

} // namespace registry
