// The editor's formatting commands over QTextCursor, and the selection state the toolbar
// follows.
#include "app/cardtools/rich_text_commands.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <functional>

#include "platform/richtext/char_format.h"
#include "platform/richtext/rtf_units.h"
#include "platform/vb/numbers.h"

namespace zz {
namespace {

// One Indent+ or Indent- step, in twips.
constexpr int IndentStepTwips = 100;

// Calls `visit` for every paragraph the selection touches (the cursor's own without one).
void forEachBlock(const QTextCursor& cursor, const std::function<void(const QTextBlock&)>& visit)
{
    // The walk runs from the block at the selection start to the block at the selection end.
    // Without a selection both are the cursor's block, so exactly one block is visited.
    const QTextDocument* document = cursor.document();
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    for (QTextBlock b = document->findBlock(cursor.selectionStart()); b.isValid(); b = b.next()) {
        visit(b);
        if (b == last)
            break;
    }
}

// Calls `visit` for the format of every run of text inside the selection; false when the
// selection holds no text (then the format at the cursor stands for it).
bool forEachSelectedRun(const QTextCursor& cursor, const std::function<void(const QTextCharFormat&)>& visit)
{
    if (!cursor.hasSelection())
        return false;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    bool any = false;
    forEachBlock(cursor, [&](const QTextBlock& b) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // A fragment counts when it overlaps the range from start up to end. With a selection
            // from 3 to 7, a fragment at 5 of length 4 counts, but one starting at 7 does not.
            if (f.position() < end && f.position() + f.length() > start) {
                visit(f.charFormat());
                any = true;
            }
        }
    });
    return any;
}

// Demi-bold and any heavier weight count as bold.
bool isBold(const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; }

// True when every run of the selection has the attribute `has`.
bool wholeSelection(const QTextCursor& cursor, bool (*has)(const QTextCharFormat&))
{
    bool all = true;
    // When no text is selected, the format at the cursor alone decides.
    if (!forEachSelectedRun(cursor, [&](const QTextCharFormat& f) { all = all && has(f); }))
        return has(cursor.charFormat());
    return all;
}

bool allBullets(const QTextCursor& cursor)
{
    bool all = true;
    // A single paragraph outside a list makes the result false.
    forEachBlock(cursor, [&](const QTextBlock& b) { all = all && b.textList() != nullptr; });
    return all;
}

void setBullets(QTextCursor& cursor, bool on)
{
    QTextDocument* document = cursor.document();
    // Out of any list first, with no indentation kept from it.
    std::vector<int> positions;
    forEachBlock(cursor, [&](const QTextBlock& b) { positions.push_back(b.position()); });
    for (int position : positions) {
        QTextBlock b = document->findBlock(position);
        if (QTextList* list = b.textList())
            list->remove(b);
        QTextCursor at(b);
        QTextBlockFormat f = at.blockFormat();
        // The indent is reset to 0 so that a paragraph leaving a list keeps no list-level
        // indentation.
        f.setIndent(0);
        at.setBlockFormat(f);
    }
    if (!on)
        return;
    // The indent width is set for the whole document, not only for the selected paragraphs; list
    // indent 1 means one such width.
    document->setIndentWidth(richtext::twipsToDocument(richtext::BulletIndentTwips));
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    cursor.createList(bullets);
}

void shiftIndent(QTextCursor& cursor, int twips)
{
    std::vector<int> positions;
    forEachBlock(cursor, [&](const QTextBlock& b) { positions.push_back(b.position()); });
    for (int position : positions) {
        QTextCursor at(cursor.document()->findBlock(position));
        QTextBlockFormat f = at.blockFormat();
        // Example: a paragraph with a 50-twip margin and Indent- gives -50, so that paragraph is
        // skipped while the other paragraphs still shift.
        const int left = richtext::documentToTwips(f.leftMargin()) + twips;
        if (left < 0)
            continue; // the text box refuses a negative indent
        f.setLeftMargin(richtext::twipsToDocument(left));
        at.setBlockFormat(f);
    }
}

void align(QTextCursor& cursor, Qt::Alignment alignment)
{
    QTextBlockFormat f;
    f.setAlignment(alignment);
    // Merging changes only the alignment and keeps the paragraph's other properties.
    cursor.mergeBlockFormat(f);
}

} // namespace

SelectionFormat selectionFormat(const QTextCursor& cursor)
{
    const QTextDocument& document = *cursor.document();
    SelectionFormat s;
    std::optional<QString> name;
    std::optional<double> size;
    bool mixedName = false, mixedSize = false;
    // Keeps the last font and size seen. A run that differs from the one before marks the value as
    // mixed, which leaves the toolbar value empty.
    auto note = [&](const QTextCharFormat& f) {
        const QString n = richtext::fontFamilyOf(f, document);
        const double p = richtext::pointSizeOf(f, document);
        if (name && *name != n)
            mixedName = true;
        if (size && *size != p)
            mixedSize = true;
        name = n;
        size = p;
    };
    if (!forEachSelectedRun(cursor, note))
        note(cursor.charFormat());
    if (!mixedName)
        s.fontName = name;
    if (!mixedSize)
        s.pointSize = size;
    s.bold = wholeSelection(cursor, isBold);
    s.italic = wholeSelection(cursor, [](const QTextCharFormat& f) { return f.fontItalic(); });
    s.underline = wholeSelection(cursor, [](const QTextCharFormat& f) { return f.fontUnderline(); });
    s.bullet = allBullets(cursor);

    std::optional<Qt::Alignment> common;
    bool mixed = false;
    forEachBlock(cursor, [&](const QTextBlock& b) {
        // Only the horizontal alignment bits are compared across paragraphs.
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (common && *common != a)
            mixed = true;
        common = a;
    });
    s.alignment = QStringLiteral("Left");
    // Justified text, mixed paragraphs and no common alignment all read as "Left".
    if (!mixed && common && (*common & Qt::AlignHCenter))
        s.alignment = QStringLiteral("Center");
    else if (!mixed && common && (*common & Qt::AlignRight))
        s.alignment = QStringLiteral("Right");
    return s;
}

bool applyFormatCommand(QTextCursor& cursor, const QString& key)
{
    // The state is read before any change, so toggles follow the whole selection: a partly bold
    // selection turns fully bold.
    const SelectionFormat now = selectionFormat(cursor);
    QTextCharFormat change;
    if (key == QLatin1String("Bold"))
        change.setFontWeight(now.bold ? QFont::Normal : QFont::Bold);
    else if (key == QLatin1String("Italic"))
        change.setFontItalic(!now.italic);
    else if (key == QLatin1String("Underline"))
        change.setFontUnderline(!now.underline);
    else if (key == QLatin1String("Left"))
        align(cursor, Qt::AlignLeft);
    else if (key == QLatin1String("Center"))
        align(cursor, Qt::AlignHCenter);
    else if (key == QLatin1String("Right"))
        align(cursor, Qt::AlignRight);
    else if (key == QLatin1String("Bullet"))
        setBullets(cursor, !now.bullet);
    else if (key == QLatin1String("Indent+"))
        shiftIndent(cursor, IndentStepTwips);
    else if (key == QLatin1String("Indent-"))
        shiftIndent(cursor, -IndentStepTwips);
    else
        return false;
    // Only Bold, Italic and Underline set properties; the paragraph commands leave `change` empty
    // and skip the merge.
    if (!change.properties().isEmpty())
        cursor.mergeCharFormat(change);
    return true;
}

void applyFontName(QTextCursor& cursor, const QString& family)
{
    // An empty family name changes nothing.
    if (family.isEmpty())
        return;
    QTextCharFormat change;
    change.setFontFamilies(QStringList{family});
    cursor.mergeCharFormat(change);
}

void applyFontSize(QTextCursor& cursor, const QString& sizeText)
{
    const double points = vb::Val(sizeText);
    // Written as a negation so that a value that is not a number is rejected as well as zero and
    // negatives.
    if (!(points > 0))
        return;
    QTextCharFormat change;
    change.setFontPointSize(points);
    cursor.mergeCharFormat(change);
}

QString shortcutCommand(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is dropped so that keypad arrows count as plain arrows; the remaining
    // modifiers must match exactly.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_B: return QStringLiteral("Bold");
        case Qt::Key_K: return QStringLiteral("Italic");
        case Qt::Key_U: return QStringLiteral("Underline");
        case Qt::Key_L: return QStringLiteral("Left");
        case Qt::Key_E: return QStringLiteral("Center");
        case Qt::Key_R: return QStringLiteral("Right");
        case Qt::Key_P: return QStringLiteral("Bullet");
        default: return QString();
        }
    }
    if (held == Qt::AltModifier) {
        if (key == Qt::Key_Left)
            return QStringLiteral("Indent-");
        if (key == Qt::Key_Right)
            return QStringLiteral("Indent+");
    }
    return QString();
}

} // namespace zz
