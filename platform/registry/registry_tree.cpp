// In-memory registry tree; see registry_tree.h for the naming rules. The nodes live in one
// vector and name each other by index, so copying, comparing and destroying a tree are
// plain loops whatever its depth.
#include "platform/registry/registry_tree.h"

namespace registry {
namespace {
const QChar Separator = QLatin1Char('\\');

// Lookups fold case this way, so the children maps and the value-name comparisons must both go
// through this one function; if they folded differently, a key written under one spelling could
// not be found under another.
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
    : m_nodes(1)
{
}

// Worked cases: "A\B" gives ["A", "B"]; "A\\B", "\A" and "A\" each hold an empty name and give
// nullopt; "" gives an empty list, which find() turns into the root, index 0.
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

// Walks down from the root with one map lookup per name. For example, "Software\app" looks up
// "SOFTWARE" under the root, then "APP" under that node; the first name that is missing ends the
// walk with -1.
int RegistryTree::find(const QString& path) const
{
    const auto names = splitPath(path);
    if (!names)
        return -1;
    int node = 0;
    for (const QString& name : *names) {
        const auto& children = m_nodes[size_t(node)].children;
        const auto it = children.constFind(foldName(name));
        if (it == children.cend())
            return -1;
        node = it.value();
    }
    return node;
}

// Existing keys along the path are reused, and only missing ones are appended to the end of
// m_nodes, so no existing index changes. The empty path adds nothing and returns true, because the
// root always exists.
bool RegistryTree::createKey(const QString& path)
{
    const auto names = splitPath(path);
    if (!names)
        return false;
    int node = 0;
    for (const QString& name : *names) {
        const QString folded = foldName(name);
        const auto it = m_nodes[size_t(node)].children.constFind(folded);
        if (it != m_nodes[size_t(node)].children.cend()) {
            node = it.value();
            continue;
        }
        const int child = int(m_nodes.size());
        // The index is read before push_back and m_nodes[node] is indexed again afterwards rather
        // than held by reference, because push_back may reallocate the vector and move every node.
        m_nodes.push_back(Node{name, {}, {}, node});
        m_nodes[size_t(node)].children.insert(folded, child);
        node = child;
    }
    return true;
}

bool RegistryTree::keyExists(const QString& path) const
{
    return find(path) >= 0;
}

// node <= 0 covers both a missing key (-1) and the root (0), so neither can be removed; only a key
// without subkeys gets past this check.
bool RegistryTree::deleteKey(const QString& path)
{
    const int node = find(path);
    if (node <= 0 || !m_nodes[size_t(node)].children.isEmpty())
        return false;
    m_nodes[size_t(m_nodes[size_t(node)].parent)].children.remove(foldName(m_nodes[size_t(node)].name));
    // The last node takes the freed place, and everything that names it follows.
    const int last = int(m_nodes.size()) - 1;
    // Moving the last node into the freed slot keeps m_nodes without gaps. Example: with nodes
    // 0..4, deleting 2 moves node 4 into slot 2, re-points its parent's map entry to 2, and sets
    // the parent field of 4's children to 2. Deleting the last node needs only the pop.
    if (node != last) {
        m_nodes[size_t(node)] = std::move(m_nodes[size_t(last)]);
        const Node& moved = m_nodes[size_t(node)];
        m_nodes[size_t(moved.parent)].children[foldName(moved.name)] = node;
        for (const int child : std::as_const(moved.children))
            m_nodes[size_t(child)].parent = node;
    }
    m_nodes.pop_back();
    return true;
}

// A linear scan that folds each stored name; a missing key or a missing value name both give a
// default RegistryValue, which is Missing.
RegistryValue RegistryTree::readValue(const QString& path, const QString& name) const
{
    const int node = find(path);
    if (node < 0)
        return {};
    const QString folded = foldName(name);
    for (const auto& [n, v] : m_nodes[size_t(node)].values)
        if (foldName(n) == folded)
            return v;
    return {};
}

bool RegistryTree::writeValue(const QString& path, const QString& name, const RegistryValue& value)
{
    const int node = find(path);
    if (node < 0 || value.isMissing())
        return false;
    const QString folded = foldName(name);
    Values& values = m_nodes[size_t(node)].values;
    // A case-insensitive match overwrites the value but keeps the stored spelling and place.
    // Because of this, no two names in one key ever fold alike, and deleteValue's first match is
    // the only one.
    for (auto& [n, v] : values)
        if (foldName(n) == folded) {
            v = value;
            return true;
        }
    values.append({name, value});
    return true;
}

bool RegistryTree::deleteValue(const QString& path, const QString& name)
{
    const int node = find(path);
    if (node < 0)
        return false;
    const QString folded = foldName(name);
    Values& values = m_nodes[size_t(node)].values;
    for (qsizetype i = 0; i < values.size(); ++i)
        if (foldName(values[i].first) == folded) {
            values.removeAt(i);
            return true;
        }
    return false;
}

// The order is that of the QMap's upper-cased keys, while the names come back as spelled. A
// missing key gives the same empty list as a key without subkeys.
QStringList RegistryTree::subkeys(const QString& path) const
{
    QStringList result;
    const int node = find(path);
    if (node >= 0)
        for (const int child : m_nodes[size_t(node)].children)
            result.append(m_nodes[size_t(child)].name);
    return result;
}

QStringList RegistryTree::values(const QString& path) const
{
    QStringList result;
    const int node = find(path);
    if (node >= 0)
        for (const auto& entry : m_nodes[size_t(node)].values)
            result.append(entry.first);
    return result;
}

// An explicit stack of frames stands in for recursion. The root is visited first, with the empty
// path.
void RegistryTree::forEachKey(
    const std::function<void(const QString& path, const Values& values, bool hasSubkeys)>& visit) const
{
    // One frame per key on the way down: the next subkey to visit and the path's length
    // before the key's name was added.
    struct Frame {
        int node;
        QMap<QString, int>::const_iterator next;
        qsizetype pathLength;
    };
    QString path;
    std::vector<Frame> stack;
    const auto enter = [&](int index) {
        const Node& n = m_nodes[size_t(index)];
        const qsizetype before = path.size();
        if (index != 0) {
            // The separator goes in only after an earlier name, so top-level keys are reported
            // without a leading "\".
            if (!path.isEmpty())
                path += Separator;
            path += n.name;
        }
        visit(path, n.values, !n.children.isEmpty());
        stack.push_back(Frame{index, n.children.cbegin(), before});
    };
    enter(0);
    while (!stack.empty()) {
        Frame& top = stack.back();
        // Once every subkey of this key has been visited, the path is cut back to what it was
        // before this key's name and the frame is dropped.
        if (top.next == m_nodes[size_t(top.node)].children.cend()) {
            path.truncate(top.pathLength);
            stack.pop_back();
            continue;
        }
        const int child = top.next.value();
        // The iterator is advanced before enter(), because enter()'s push_back can reallocate the
        // stack and leave `top` dangling.
        ++top.next;
        enter(child); // may move `top`; it is not used again
    }
}

// The node-count check rejects different sizes early. Matching pairs are then walked from both
// roots; the children's folded keys must match pairwise, and each pair of children is queued for
// the same comparison.
bool RegistryTree::sameAs(const RegistryTree& other) const
{
    if (m_nodes.size() != other.m_nodes.size())
        return false;
    // Both trees walked side by side: the same names (as spelled), values and subkeys.
    std::vector<std::pair<int, int>> pending{{0, 0}};
    while (!pending.empty()) {
        const auto [mine, theirs] = pending.back();
        pending.pop_back();
        const Node& a = m_nodes[size_t(mine)];
        const Node& b = other.m_nodes[size_t(theirs)];
        if (a.name != b.name || a.values != b.values || a.children.size() != b.children.size())
            return false;
        for (auto i = a.children.cbegin(), j = b.children.cbegin(); i != a.children.cend(); ++i, ++j) {
            if (i.key() != j.key())
                return false;
            pending.emplace_back(i.value(), j.value());
        }
    }
    return true;
}

} // namespace registry
