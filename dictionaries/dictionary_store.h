// Reading, saving and deleting one entry of a dictionary: the work of a dictionary window's
// procedures Odczyt, Zapisz and Usun, without the window. Each touches one row of the
// dictionary's table, with the key bound as a parameter, and holds nothing afterwards.
// Errors of the database (a duplicate key, a row other tables refer to, a key that is no
// number) are raised as they come, for the window to report under its own label.
#pragma once
#include <optional>
#include <utility>
#include <vector>
#include <QString>

#include "dictionaries/dictionary_definition.h"
#include "platform/vb/variant.h"

namespace dao { class Database; }

namespace zz {

// The values of an entry's key, one per key column in the order of keyColumns(). A key of
// one column converts from its one value.
struct DictionaryKey {
    DictionaryKey(const vb::Variant& single) : parts{single} {}
    DictionaryKey(std::vector<vb::Variant> all) : parts(std::move(all)) {}
    std::vector<vb::Variant> parts;
};

// An entry as the frame shows it: every value through RstToText (Empty for Null, a flag as
// 1 or 0, a number as its text).
struct DictionaryEntry {
    vb::Variant key;                   // the key column's value
    std::vector<vb::Variant> keyParts; // every key column's value, in keyColumns() order
    std::vector<vb::Variant> values;   // one per field, in the definition's order
};

// The key by which the entry selected in the list is looked up: a text key as text (the
// empty text when nothing is selected, which matches no row); a number key the list's value
// when the list holds rows, else 0, which matches no row.
vb::Variant listLookupKey(const DictionaryDefinition& def, const vb::Variant& listValue, bool listHasValues);

// The key by which the frame's entry is looked up and a new one stored, from the key box: a
// text key its text; an assigned key the text taken as a number (Val: the empty box of a new
// entry gives 0, which matches no row); a number key the text converted as a number, which
// raises vb error 13 for the empty text and for text that is no number.
vb::Variant keyBoxKey(const DictionaryDefinition& def, const QString& keyText);

// The entry whose key equals `lookupKey` (from listLookupKey, or every part of a compound
// key); nullopt when there is none.
std::optional<DictionaryEntry> readDictionaryEntry(dao::Database& db, const DictionaryDefinition& def,
                                                   const DictionaryKey& lookupKey);

enum class DictionarySaveStatus {
    Stored,     // the row was written
    Refused,    // RstCheck refused it and has shown its message; nothing was written
    NotAllowed, // the user may only read; nothing was written, nothing shown
};

struct DictionarySaveResult {
    DictionarySaveStatus status = DictionarySaveStatus::NotAllowed;
    vb::Variant key; // Stored: the stored row's key, as the database holds it
};

// Saves the frame: `isNew` adds a row (a typed key set from the key box through
// EmptyToNull, an assigned key left to the database), otherwise edits the row whose key is
// the key box's (a row that is gone raises 3021). Every field is set from `values` (one per
// field: text as typed, stored through EmptyToNull; a number or Null; a flag as a Boolean),
// then RstCheck with the dictionary code decides. Refused without writing when
// RightsReadOnly("", 0) answers True.
DictionarySaveResult saveDictionaryEntry(dao::Database& db, const DictionaryDefinition& def, bool isNew,
                                         const QString& keyText, const std::vector<vb::Variant>& values);
// The same with the key's values given, one per key column (a compound key): a new row gets
// every key column from them (text through EmptyToNull, an empty number as Null).
DictionarySaveResult saveDictionaryEntry(dao::Database& db, const DictionaryDefinition& def, bool isNew,
                                         const DictionaryKey& key, const std::vector<vb::Variant>& values);

// Deletes the entry whose key equals `lookupKey` (from listLookupKey, or every part of a
// compound key), without asking and
// without looking at what refers to it: the database's relationships decide (3200). A key
// that matches no row raises 3021. False, with nothing deleted, when RightsReadOnly("", 0)
// answers True.
bool deleteDictionaryEntry(dao::Database& db, const DictionaryDefinition& def, const DictionaryKey& lookupKey);

} // namespace zz
