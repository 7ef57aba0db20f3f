// What one dictionary is, as data: its window and caption, its table, how its key is made,
// the query of its list and the fields of its frame with their places. Every dictionary
// window is the one template filled from such a description, so that the dictionaries
// differ in data, not in code.
#pragma once
#include <vector>
#include <QString>

namespace zz {

// How an entry's key comes to be.
enum class DictionaryKeyKind {
    TypedText,   // the user types a text key for a new entry (a unit symbol)
    TypedNumber, // the user types a number key for a new entry (days of a payment term)
    Assigned,    // the database numbers a new entry (AutoNumber); the key box stays locked
};

// What kind of box edits a column.
enum class DictionaryFieldKind {
    Text,   // a text box; empty text is stored as Null
    Number, // a number box (ZanNumber); an empty box is stored as Null
    Flag,   // a check box; stored as true or false
    Choice, // a list of entries (ZanCombo); its key is stored, Null for none
    RichText, // a formatted text kept as RTF; the empty text is stored as Null
};

// A control's place in the window's design, in twips (1/1440 inch).
struct DictionaryPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 315;
};

// One column the frame edits below the key.
struct DictionaryField {
    QString column;        // the table's column ("Nazwa")
    DictionaryFieldKind kind = DictionaryFieldKind::Text;
    QString control;       // the box's name ("txtNazwa")
    QString caption;       // the label above the box, or the check box's own caption
    QString labelName;     // the label's name ("labNazwa"); empty for a check box
    int maxLength = 0;     // the box's maximum length in characters (0: none)
    DictionaryPlace place; // the box inside the frame; its label stands 210 twips above it
    // Number boxes: the display format and the upper bound, whose range test stays off.
    QString numberMask{};
    double numberMax = 0;
};

struct DictionaryDefinition {
    QString window;   // the window name ("sloSWJED")
    QString caption;  // the window's caption, which also opens its error labels
    QString table;    // the table ("swjed")
    DictionaryKeyKind keyKind = DictionaryKeyKind::TypedText;
    QString keyColumn;     // the key column ("Indjed")
    // A compound key's further columns, after keyColumn: the period's year after its month,
    // the program code after a marker's code. Empty for a key of one column.
    std::vector<QString> moreKeyColumns{};
    QString keyControl;    // the key box ("txtIndjed"); empty when the window builds its own

    QString keyLabel;      // the label above the key box
    QString keyLabelName;  // its name ("labIndjed")
    int keyMaxLength = 0;  // typed keys: the box's maximum length
    int keyWidth = 1425;   // the key box's width in twips
    // The list's query: the key first, the shown text second.
    QString listSql;
    std::vector<DictionaryField> fields;

    // The dictionary code: the table's name in upper case ("SWJED"), handed to RstCheck and
    // to ComboRefreshBySlownik.
    QString code() const { return table.toUpper(); }
    // The key's columns, keyColumn first.
    std::vector<QString> keyColumns() const
    {
        std::vector<QString> all{keyColumn};
        all.insert(all.end(), moreKeyColumns.begin(), moreKeyColumns.end());
        return all;
    }
    // The user types the key of a new entry.
    bool typedKey() const { return keyKind != DictionaryKeyKind::Assigned; }
};

} // namespace zz
