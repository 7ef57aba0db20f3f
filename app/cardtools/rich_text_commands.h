// The formatting commands of the text-template editor, run on the selection of a text
// cursor by their toolbar keys ("Bold", "Center", "Bullet", "Indent+" ...), the state of
// the selection that the toolbar shows, and the keyboard shortcuts that stand for the keys.
// No widgets: the editor window hands its text cursor in and takes it back.
#pragma once
#include <optional>
#include <QString>
#include <Qt>

class QTextCursor;

namespace zz {

// What the toolbar shows for a selection (for no selection: the format at the cursor).
struct SelectionFormat {
    std::optional<QString> fontName; // empty when the selection mixes fonts
    std::optional<double> pointSize; // empty when it mixes sizes
    bool bold = false;               // true only when the whole selection has the attribute
    bool italic = false;
    bool underline = false;
    bool bullet = false;             // every paragraph touched carries a bullet
    QString alignment;               // "Center", "Right", else "Left" (also when mixed)
};
SelectionFormat selectionFormat(const QTextCursor& cursor);

// Runs the formatting command `key` on `cursor`'s selection (without a selection, on the
// format of what is typed next and on the cursor's paragraph):
//   "Bold", "Italic", "Underline": mixed or off -> on, on -> off;
//   "Left", "Center", "Right": the paragraphs touched get that alignment;
//   "Bullet": mixed or off -> bullets with their 200-twip indentation, on -> no bullets;
//   "Indent+", "Indent-": the paragraphs' left indent grows or shrinks by 100 twips (an
//   indent that would fall below zero is left as it is).
// Returns false for every other key ("File", "Insert", unknown), which changes nothing.
bool applyFormatCommand(QTextCursor& cursor, const QString& key);

// The font name and size commands: the selection gets the font `family`, or the size of
// the number `sizeText` begins with when it is above zero (else nothing changes).
void applyFontName(QTextCursor& cursor, const QString& family);
void applyFontSize(QTextCursor& cursor, const QString& sizeText);

// The command key of a keyboard shortcut of the text box: Ctrl alone with B, K, U, L, E, R,
// P; Alt alone with the left or right arrow. Empty for anything else, including these keys
// with a further modifier held.
QString shortcutCommand(int key, Qt::KeyboardModifiers modifiers);

} // namespace zz
