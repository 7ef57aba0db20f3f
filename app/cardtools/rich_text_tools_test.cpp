// The text-template editor's logic: the field list and its errors, the formatting commands
// over mixed selections, the shortcuts and the length check.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "app/cardtools/field_menu.h"
#include "app/cardtools/rich_text_commands.h"
#include "app/cardtools/text_limit.h"
#include "platform/richtext/rtf_units.h"
#include "platform/vb/vb_error.h"

namespace zz {
namespace {

// Flattens a group's entries into "caption=fieldText" strings, in entry order, so a whole menu is
// checked in one comparison; an entry with an empty field text gives "caption=".
QStringList captions(const FieldGroup& g)
{
    QStringList out;
    for (const FieldEntry& e : g.entries)
        out << e.caption + QLatin1Char('=') + e.fieldText;
    return out;
}

// Flattens the insert list into "key=text" strings in the list's own order, so tests can check
// both the count and the first and last positions.
QStringList insertKeys(const FieldMenus& m)
{
    QStringList out;
    for (const InsertEntry& e : m.insertList())
        out << e.key + QLatin1Char('=') + e.text;
    return out;
}

// Runs assign and turns a thrown vb::VbError into its number, or gives 0 when assign returns
// normally; any other exception type still propagates to the test.
long errorOf(FieldMenus& m, const QString& list)
{
    try {
        m.assign(list);
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// Before any list is assigned, the menus are disabled, group 1 shows only the placeholder "(brak)"
// with an empty field text, and group 2 is hidden.
TEST(FieldMenus, GroupsFieldsAndTheInsertList)
{
    FieldMenus m;
    EXPECT_FALSE(m.enabled());
    EXPECT_EQ(captions(m.group(1)), QStringList{QStringLiteral("(brak)=")});
    EXPECT_TRUE(m.group(1).visible);
    EXPECT_FALSE(m.group(2).visible);

    // An empty list is accepted without an error, but it still leaves the menus disabled.
    m.assign(QString());
    EXPECT_FALSE(m.enabled());

    // Twelve items and a trailing ";": the final empty item ends the list and raises no error,
    // unlike an empty item in the middle of the list.
    m.assign(QStringLiteral("0 Kontrahent;1 Nazwa;1 Miasto;0|Towar;2 Symbol;9 Obcy;0 G3;0 G4;0 G5;0 G6;0 G7;0 Ósma;"));
    EXPECT_TRUE(m.enabled());
    EXPECT_EQ(m.group(1).caption, QStringLiteral("Kontrahent"));
    EXPECT_EQ(m.group(2).caption, QStringLiteral("Towar"));
    EXPECT_TRUE(m.group(2).visible);
    EXPECT_EQ(m.group(7).caption, QStringLiteral("G7")); // the eighth group caption reaches no menu
    // A field item numbered k lands in group k with the field text "@" + caption, so "1 Nazwa"
    // gives "Nazwa=@Nazwa".
    EXPECT_EQ(captions(m.group(1)), (QStringList{QStringLiteral("Nazwa=@Nazwa"), QStringLiteral("Miasto=@Miasto")}));
    EXPECT_EQ(captions(m.group(2)), QStringList{QStringLiteral("Symbol=@Symbol")});
    // A group with no fields keeps the single placeholder entry.
    EXPECT_EQ(captions(m.group(3)), QStringList{QStringLiteral("(brak)=")});
    const QStringList keys = insertKeys(m);
    // 12 is one key per non-empty item, group captions included: 11 named items before "Ósma",
    // then "Ósma" itself as the last, even though no menu shows it.
    ASSERT_EQ(keys.size(), 12);
    EXPECT_EQ(keys.first(), QStringLiteral("@Kontrahent=Kontrahent"));
    // "9 Obcy" names a group that has no menu, yet its key is still in the insert list.
    EXPECT_TRUE(keys.contains(QStringLiteral("@Obcy=Obcy")));
    EXPECT_EQ(keys.last(), QStringLiteral("@Ósma=Ósma"));
}

// Fields numbered 2 with no caption item before them: group 1 keeps the placeholder, group 2 stays
// hidden, and the fields reach only the insert list, in input order.
TEST(FieldMenus, FieldsOfAnUnnamedGroupAreOnlyInTheInsertList)
{
    FieldMenus m;
    m.assign(QStringLiteral("2 Jeden;2 Dwa"));
    EXPECT_EQ(captions(m.group(1)), QStringList{QStringLiteral("(brak)=")});
    EXPECT_FALSE(m.group(2).visible);
    EXPECT_EQ(insertKeys(m), (QStringList{QStringLiteral("@Jeden=Jeden"), QStringLiteral("@Dwa=Dwa")}));
}

TEST(FieldMenus, ErrorsStopAtTheBadItemAndKeepWhatCameBefore)
{
    {
        FieldMenus m;
        // The empty middle item throws InvalidCall after "1 A" has already been added, and the
        // menus stay disabled because the list never completed.
        EXPECT_EQ(errorOf(m, QStringLiteral("1 A;;1 B")), vb::err::InvalidCall);
        EXPECT_EQ(captions(m.group(1)), QStringList{QStringLiteral("A=@A")});
        EXPECT_FALSE(m.enabled());
    }
    {
        FieldMenus m;
        // An empty first item throws before anything is added, so the insert list stays empty.
        EXPECT_EQ(errorOf(m, QStringLiteral(";1 A")), vb::err::InvalidCall);
        EXPECT_TRUE(m.insertList().empty());
    }
    {
        FieldMenus m; // a caption repeated, here a field named as its group
        // The group caption "Data" and the field "Data" collide in the insert list, which then
        // keeps only one key.
        EXPECT_EQ(errorOf(m, QStringLiteral("0 Data;1 Data;1 Inne")), DuplicateKeyError);
        EXPECT_EQ(captions(m.group(1)), QStringList{QStringLiteral("Data=@Data")}); // its entry is made
        EXPECT_EQ(m.insertList().size(), 1u);
        EXPECT_FALSE(m.enabled());
    }
    {
        FieldMenus m; // a second list in the same opening
        // This first list loads without an error; the two calls below run against the same object.
        m.assign(QStringLiteral("1 A;1 B"));
        EXPECT_EQ(errorOf(m, QStringLiteral("1 C;1 D")), EntryAlreadyLoadedError);
        // A new item whose caption already exists reports DuplicateKeyError here, not
        // EntryAlreadyLoadedError.
        EXPECT_EQ(errorOf(m, QStringLiteral("3 A")), DuplicateKeyError);
    }
}

// A document of three runs "aaa" plain, "bbb" bold, "ccc" plain over two paragraphs.
struct MixedDocument {
    // Positions: "aaa" is 0..3 and "bbb" is 3..6, the paragraph break sits at 6, and "ccc" is
    // 7..10, so select(1,5) covers "aabb" and select(2,9) spans both paragraphs.
    QTextDocument document;
    // The bold run also gets another font family, so any selection that crosses runs has no single
    // font name; insertBlock gives the centred format to the new second paragraph only, leaving
    // the first left-aligned.
    MixedDocument()
    {
        QTextCursor c(&document);
        QTextCharFormat plain;
        plain.setFontFamilies(QStringList{QStringLiteral("Arial")});
        plain.setFontPointSize(10);
        QTextCharFormat bold = plain;
        bold.setFontWeight(QFont::Bold);
        bold.setFontFamilies(QStringList{QStringLiteral("Courier New")});
        c.insertText(QStringLiteral("aaa"), plain);
        c.insertText(QStringLiteral("bbb"), bold);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        c.insertBlock(centred, plain);
        c.insertText(QStringLiteral("ccc"), plain);
    }
    // The anchor is set at from and the position moved to to with KeepAnchor, so the cursor
    // selects the characters from..to.
    QTextCursor select(int from, int to)
    {
        QTextCursor c(&document);
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        return c;
    }
};

TEST(RichTextCommands, MixedSelectionShowsReleasedAndTogglesOnThenOff)
{
    MixedDocument d;
    QTextCursor mixed = d.select(1, 5); // "aabb": half bold, two fonts, one paragraph
    // A mixed attribute reads as off (bold) or as absent (fontName), while a value shared by every
    // character, like the size 10, is still reported.
    SelectionFormat s = selectionFormat(mixed);
    EXPECT_FALSE(s.bold);
    EXPECT_FALSE(s.fontName.has_value());
    ASSERT_TRUE(s.pointSize.has_value());
    EXPECT_EQ(*s.pointSize, 10);

    // On a selection shown as released, the first Bold sets bold on every selected character; the
    // second click finds all of them bold and clears them.
    EXPECT_TRUE(applyFormatCommand(mixed, QStringLiteral("Bold")));
    EXPECT_TRUE(selectionFormat(mixed).bold);
    EXPECT_TRUE(applyFormatCommand(mixed, QStringLiteral("Bold")));
    s = selectionFormat(mixed);
    EXPECT_FALSE(s.bold);
    EXPECT_FALSE(selectionFormat(d.select(3, 5)).bold) << "the second click made all of it plain";
    // Position 5..6 is the last "b", which lies outside 1..5 and so keeps its original bold.
    EXPECT_TRUE(selectionFormat(d.select(5, 6)).bold) << "outside the selection nothing changed";

    // For each attribute, characters 0..2 get it first, so the selection 1..4 starts out mixed and
    // must read as off before the on-then-off toggle is checked.
    for (const char* key : {"Italic", "Underline"}) {
        SCOPED_TRACE(key);
        QTextCursor part = d.select(0, 2);
        applyFormatCommand(part, QString::fromLatin1(key));
        QTextCursor over = d.select(1, 4);
        const auto has = [&](const QTextCursor& c) {
            const SelectionFormat f = selectionFormat(c);
            return QLatin1String(key) == QLatin1String("Italic") ? f.italic : f.underline;
        };
        EXPECT_FALSE(has(over));
        applyFormatCommand(over, QString::fromLatin1(key));
        EXPECT_TRUE(has(over));
        applyFormatCommand(over, QString::fromLatin1(key));
        EXPECT_FALSE(has(d.select(0, 4)));
    }

    // Paragraphs of different alignments show "Left"; one centred paragraph "Center".
    EXPECT_EQ(selectionFormat(d.select(2, 9)).alignment, QStringLiteral("Left"));
    // 8..9 lies wholly inside the centred second paragraph.
    EXPECT_EQ(selectionFormat(d.select(8, 9)).alignment, QStringLiteral("Center"));
    QTextCursor both = d.select(2, 9);
    // The alignment is applied to every paragraph the selection touches, so the mixed pair then
    // reads as one value.
    applyFormatCommand(both, QStringLiteral("Right"));
    EXPECT_EQ(selectionFormat(both).alignment, QStringLiteral("Right"));
    // Names that are not formatting commands return false, so the caller can handle them some
    // other way.
    EXPECT_FALSE(applyFormatCommand(both, QStringLiteral("Insert")));
    EXPECT_FALSE(applyFormatCommand(both, QStringLiteral("File")));
}

TEST(RichTextCommands, BulletsAndIndents)
{
    MixedDocument d;
    // A collapsed cursor at 8 still acts on its whole paragraph, the second one.
    QTextCursor second = d.select(8, 8);
    applyFormatCommand(second, QStringLiteral("Bullet"));
    EXPECT_TRUE(selectionFormat(second).bullet);
    QTextCursor both = d.select(1, 9);
    EXPECT_FALSE(selectionFormat(both).bullet) << "mixed shows released";
    applyFormatCommand(both, QStringLiteral("Bullet")); // mixed -> on
    EXPECT_TRUE(selectionFormat(both).bullet);
    // Turning the bullet on sets the document's indent width from BulletIndentTwips converted to
    // document units.
    EXPECT_DOUBLE_EQ(d.document.indentWidth(), richtext::twipsToDocument(richtext::BulletIndentTwips));
    // Both paragraphs end up in one shared list, not in two separate lists.
    EXPECT_EQ(d.document.begin().textList(), d.document.lastBlock().textList());
    applyFormatCommand(both, QStringLiteral("Bullet")); // on -> off, no indentation left over
    for (QTextBlock b = d.document.begin(); b.isValid(); b = b.next()) {
        EXPECT_EQ(b.textList(), nullptr);
        EXPECT_EQ(b.blockFormat().indent(), 0);
        EXPECT_EQ(b.blockFormat().leftMargin(), 0);
    }

    // Two steps up and one down leave a single step, which the checks below read as 100 twips on
    // each paragraph.
    applyFormatCommand(both, QStringLiteral("Indent+"));
    applyFormatCommand(both, QStringLiteral("Indent+"));
    applyFormatCommand(both, QStringLiteral("Indent-"));
    EXPECT_EQ(richtext::documentToTwips(d.document.begin().blockFormat().leftMargin()), 100);
    EXPECT_EQ(richtext::documentToTwips(d.document.lastBlock().blockFormat().leftMargin()), 100);
    applyFormatCommand(both, QStringLiteral("Indent-"));
    applyFormatCommand(both, QStringLiteral("Indent-")); // below zero is refused
    // From 100 twips, two steps down reach 0; the second step stops at zero instead of going
    // negative.
    EXPECT_EQ(d.document.begin().blockFormat().leftMargin(), 0);
}

TEST(RichTextCommands, FontBoxes)
{
    MixedDocument d;
    QTextCursor c = d.select(0, 6);
    // Both "abc" and "0" are ignored and leave the size at 10, while "14 pt" is read by its
    // leading number.
    applyFontSize(c, QStringLiteral("abc"));
    applyFontSize(c, QStringLiteral("0"));
    EXPECT_EQ(*selectionFormat(c).pointSize, 10);
    applyFontSize(c, QStringLiteral("14 pt"));
    EXPECT_EQ(*selectionFormat(c).pointSize, 14);
    applyFontName(c, QStringLiteral("Times New Roman"));
    EXPECT_EQ(*selectionFormat(c).fontName, QStringLiteral("Times New Roman"));
}

TEST(RichTextCommands, ShortcutsOnlyWithCtrlOrAltAlone)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* command;
    } cases[] = {
        {Qt::Key_B, Qt::ControlModifier, "Bold"},
        {Qt::Key_K, Qt::ControlModifier, "Italic"},
        {Qt::Key_U, Qt::ControlModifier, "Underline"},
        {Qt::Key_L, Qt::ControlModifier, "Left"},
        {Qt::Key_E, Qt::ControlModifier, "Center"},
        {Qt::Key_R, Qt::ControlModifier, "Right"},
        {Qt::Key_P, Qt::ControlModifier, "Bullet"},
        {Qt::Key_Left, Qt::AltModifier, "Indent-"},
        {Qt::Key_Right, Qt::AltModifier, "Indent+"},
        {Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier, ""},
        {Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, ""},
        {Qt::Key_Left, Qt::AltModifier | Qt::ControlModifier, ""},
        {Qt::Key_B, Qt::AltModifier, ""},
        {Qt::Key_Left, Qt::ControlModifier, ""},
        {Qt::Key_B, Qt::NoModifier, ""},
        {Qt::Key_I, Qt::ControlModifier, ""},
    };
    // The key and the modifier bits are streamed into the message, so a failing row can be
    // identified.
    for (const auto& c : cases)
        EXPECT_EQ(shortcutCommand(c.key, c.modifiers), QString::fromLatin1(c.command)) << c.key << " " << int(c.modifiers);
}

TEST(TextLimit, MessageWithBothNumbers)
{
    // No refusal is given while the length is at most the limit, including a length equal to the
    // limit (10 of 10).
    EXPECT_FALSE(textLengthRefusal(0, 100000));
    EXPECT_FALSE(textLengthRefusal(10, 10));
    EXPECT_EQ(textLengthRefusal(10, 11).value_or(QString()),
              QStringLiteral("Przekroczony rozmiar tekstu. Do pola można wprowadzić tekst o długości do 10 znaków. "
                             "Edytowany tekst ma 11 znaków"));
    QTextDocument d;
    // Two paragraphs: 2 + 2 + 2 for the break gives 6.
    d.setPlainText(QStringLiteral("ab\ncd"));
    EXPECT_EQ(plainTextLength(d), 6); // the paragraph break is a line end of two characters
}

} // namespace
} // namespace zz
