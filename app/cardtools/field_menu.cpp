// Parsing the editor's field list into its menus.
#include "app/cardtools/field_menu.h"

#include <QStringList>

#include "platform/vb/vb_error.h"

namespace zz {

// Each group starts with the caption "Wstaw grupa" and its number and one "(brak)" entry; only the
// first group is visible.
FieldMenus::FieldMenus()
{
    for (int i = 0; i < FieldGroupCount; ++i) {
        m_groups[i].caption = QStringLiteral("Wstaw grupa %1").arg(i + 1);
        m_groups[i].visible = i == 0;
        m_groups[i].entries.push_back(FieldEntry{QStringLiteral("(brak)"), QString()});
    }
}

// Items read "<digit><one character><caption>": digit 0 names the next group in turn, and digits 1
// to 7 add a field to group digit-1. For example, "0 Dane;1 Nazwa;1 Adres" names group 0 "Dane",
// replaces its "(brak)" with Nazwa and appends Adres.
void FieldMenus::assign(const QString& list)
{
    if (list.isEmpty())
        return;
    QStringList items = list.split(QLatin1Char(';'));
    if (items.size() > 1 && items.last().isEmpty())
        items.removeLast(); // a ";" at the very end adds no item
    int groupsNamed = 0;
    std::array<int, FieldGroupCount> fieldsAdded{};
    for (const QString& item : items) {
        // Items shorter than two characters raise InvalidCall.
        if (item.size() < 2)
            vb::raise(vb::err::InvalidCall);
        const QChar digit = item.at(0);
        const QString caption = item.mid(2);
        if (digit == QLatin1Char('0')) {
            if (groupsNamed < FieldGroupCount) {
                m_groups[groupsNamed].visible = true;
                m_groups[groupsNamed].caption = caption;
            }
            // Counted even past the last group, so surplus group names are ignored.
            ++groupsNamed;
        } else if (digit >= QLatin1Char('1') && digit <= QLatin1Char('7')) {
            const int g = digit.unicode() - '1';
            // Counts restart with each call, so a field at an index the group already holds, other
            // than the placeholder, raises the already-loaded error; for example, a second assign
            // that adds two fields to the same group.
            const int index = fieldsAdded[g]++;
            const FieldEntry entry{caption, QStringLiteral("@") + caption};
            if (index == 0)
                m_groups[g].entries[0] = entry;
            else if (index < int(m_groups[g].entries.size()))
                throw vb::VbError(EntryAlreadyLoadedError, QStringLiteral("Zedezaz"), QStringLiteral("Object already loaded"));
            else
                m_groups[g].entries.push_back(entry);
        }
        // Every item, group names included, also gets an insert entry keyed "@" plus its caption;
        // a repeated caption raises the duplicate-key error.
        const QString key = QStringLiteral("@") + caption;
        for (const InsertEntry& e : m_insert)
            if (e.key == key)
                throw vb::VbError(DuplicateKeyError, QStringLiteral("Zedezaz"), QStringLiteral("Key is not unique in collection"));
        m_insert.push_back(InsertEntry{key, caption});
    }
    // Set only after every item has been taken.
    m_enabled = true;
}

} // namespace zz
