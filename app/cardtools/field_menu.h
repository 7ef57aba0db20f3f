// The field list of the text-template editor (its RMenu member): which group submenus are
// shown under which captions, which fields each group offers and what the "Insert"
// drop-down lists. Kept as data apart from the menus so that the parsing, with its
// partial results and errors, can be read and tested without a window.
#pragma once
#include <array>
#include <QString>
#include <vector>

namespace zz {

inline constexpr int FieldGroupCount = 7;
// The error of a key that the "Insert" drop-down list already holds, as the list control
// raises it.
inline constexpr long DuplicateKeyError = 35602;
// The error of a menu entry that the field list already added.
inline constexpr long EntryAlreadyLoadedError = 360;

// One menu entry: the caption shown and the text a choice of it inserts ("@" + caption;
// empty for the placeholder "(brak)").
struct FieldEntry {
    QString caption;
    QString fieldText;
};

struct FieldGroup {
    QString caption; // "Wstaw grupa N" until the list names the group
    bool visible = false;
    std::vector<FieldEntry> entries; // never empty: entry 0 is the placeholder or the first field
};

// One entry of the "Insert" drop-down list.
struct InsertEntry {
    QString key;  // "@" + caption
    QString text; // the caption
};

class FieldMenus {
public:
    // The menus as loaded: group 1 visible, every group with only the placeholder "(brak)".
    FieldMenus();

    // Takes a field list: items cut at ";" ("<digit><separator><caption>"); a "0" item names
    // the next group submenu (up to seven), "1".."7" add a field to that group, every item
    // (whatever its digit) is appended to the drop-down list. An empty list changes nothing.
    // Throws vb::VbError at the first bad item, keeping what the items before it (and the
    // bad item's menu entry) added, and leaving the commands disabled: 5 for an item shorter
    // than two characters, DuplicateKeyError for a caption already in the drop-down list,
    // EntryAlreadyLoadedError when a second list would add a menu entry a first one added.
    // Enables the commands once every item is taken.
    void assign(const QString& list);

    const FieldGroup& group(int number) const { return m_groups.at(number - 1); } // 1..7
    const std::vector<InsertEntry>& insertList() const { return m_insert; }
    // True once a field list was taken whole: "Wstaw pole" and "Insert" may be used.
    bool enabled() const { return m_enabled; }

private:
    std::array<FieldGroup, FieldGroupCount> m_groups;
    std::vector<InsertEntry> m_insert;
    bool m_enabled = false;
};

} // namespace zz
