// The RTF reader and writer: documents written and read back, RTF from elsewhere read
// right, and outside texts that must be refused without harm.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <functional>

#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_units.h"
#include "platform/richtext/rtf_writer.h"

namespace richtext {
namespace {

// The document as a line per paragraph: its layout, then each run with its format.
QString describe(const QTextDocument& d)
{
    // Each block becomes one line, so two documents describe the same only when they agree on
    // block count, alignment, indents, bullets and each fragment's font, size, weight, italic,
    // underline, colour and text.
    QStringList lines;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        // Only the horizontal alignment bits count, printed as Qt's numbers (1 left, 2 right, 4
        // centred). Indents are printed in twips, so a margin of 20 document units prints as 300.
        QString line = QStringLiteral("[align=%1 left=%2 first=%3 bullet=%4]")
                           .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
                           .arg(documentToTwips(f.leftMargin()))
                           .arg(documentToTwips(f.textIndent()))
                           .arg(b.textList() ? 1 : 0);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            // A run without a ForegroundBrush property prints "auto", unlike a run set to black,
            // so a reader that invents a colour shows up here. Bold means DemiBold or heavier, the
            // same test the writer uses for \b.
            line += QStringLiteral(" <%1 %2 %3%4%5 %6>%7")
                        .arg(c.fontFamilies().toStringList().join(QLatin1Char(',')))
                        .arg(c.fontPointSize())
                        .arg(c.fontWeight() >= QFont::DemiBold ? "b" : "-")
                        .arg(c.fontItalic() ? "i" : "-")
                        .arg(c.fontUnderline() ? "u" : "-")
                        .arg(c.hasProperty(QTextFormat::ForegroundBrush) ? c.foreground().color().name() : QStringLiteral("auto"))
                        .arg(it.fragment().text());
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Weight, italic and underline are set explicitly along with the family and size, so a format
// built here and one read back carry the same properties and describe the same.
QTextCharFormat font(const QString& family, double points)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    f.setFontPointSize(points);
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(false);
    f.setFontUnderline(false);
    return f;
}

// Both documents of a round trip need the same default font and indent width. The writer puts the
// default family first in its font table and multiplies list and block indents by indentWidth,
// here BulletIndentTwips, so one step of indent is 200 twips.
QTextDocument* newDocument()
{
    auto* d = new QTextDocument;
    d->setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    d->setIndentWidth(twipsToDocument(BulletIndentTwips));
    return d;
}

struct RoundTrip {
    const char* name;
    std::function<void(QTextCursor&)> build;
    const char* mustContain; // a piece of the written RTF; "" when nothing in particular
};

// Each case is built, written, read into a fresh document and written again. The text must
// survive, describe must match, and the second writing must equal the first exactly.
TEST(RtfRoundTrip, WritingWhatWasReadGivesTheSameDocumentAndText)
{
    const QTextCharFormat plain = font(QStringLiteral("Arial"), 10);
    const std::vector<RoundTrip> cases = {
        {"formatting",
         [&](QTextCursor& c) {
             // 14.5 points is written as \fs29 in half-points, which reads back exactly.
             QTextCharFormat b = plain, i = plain, u = plain, red = plain, big = font(QStringLiteral("Times New Roman"), 14.5);
             b.setFontWeight(QFont::Bold);
             i.setFontItalic(true);
             u.setFontUnderline(true);
             red.setForeground(QColor(200, 10, 20));
             c.insertText(QStringLiteral("zwykły "), plain);
             c.insertText(QStringLiteral("gruby "), b);
             c.insertText(QStringLiteral("pochyły "), i);
             c.insertText(QStringLiteral("podkreślony "), u);
             c.insertText(QStringLiteral("czerwony "), red);
             c.insertText(QStringLiteral("duży"), big);
         },
         "\\b "},
        {"alignment and indents",
         [&](QTextCursor& c) {
             QTextBlockFormat f;
             f.setAlignment(Qt::AlignHCenter);
             c.setBlockFormat(f);
             c.insertText(QStringLiteral("środek"), plain);
             f.setAlignment(Qt::AlignRight);
             c.insertBlock(f, plain);
             c.insertText(QStringLiteral("prawo"), plain);
             QTextBlockFormat indented;
             // 300 twips left and -100 twips first line are 20 and about -6.67 document units. The
             // writer puts \fi before \li, which is the order mustContain expects.
             indented.setLeftMargin(twipsToDocument(300));
             indented.setTextIndent(twipsToDocument(-100));
             c.insertBlock(indented, plain);
             c.insertText(QStringLiteral("wcięty"), plain);
             c.insertBlock(QTextBlockFormat(), plain);
             // For an empty block the writer switches to the block's own char format, so these two
             // empty paragraphs keep their font and size.
             c.insertBlock(QTextBlockFormat(), plain); // empty paragraphs keep their place
         },
         "\\fi-100\\li300"},
        {"bullets with their indent",
         [&](QTextCursor& c) {
             c.insertText(QStringLiteral("przed"), plain);
             c.insertBlock(QTextBlockFormat(), plain);
             QTextListFormat bullets;
             bullets.setStyle(QTextListFormat::ListDisc);
             // With an indent width of 200 twips, the list's indent of 1 adds 200 to the written
             // left margin, and the bullet's hang takes 200 from the first line.
             bullets.setIndent(1);
             QTextList* list = c.createList(bullets);
             c.insertText(QStringLiteral("pierwszy"), plain);
             QTextBlockFormat deeper;
             deeper.setLeftMargin(twipsToDocument(100));
             c.insertBlock(deeper, plain);
             // The block inserted with its own format is added to the list, so both bullets share
             // one QTextList. "po" is not added and has no bullet.
             list->add(c.block());
             c.insertText(QStringLiteral("drugi, głębiej"), plain);
             c.insertBlock(QTextBlockFormat(), plain);
             c.insertText(QStringLiteral("po"), plain);
         },
         "\\pnlvlblt"},
        {"Polish letters as code page 1250 escapes",
         [&](QTextCursor& c) { c.insertText(QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ"), plain); },
         "Za\\'bf\\'f3\\'b3\\'e6"},
        {"characters outside code page 1250 as \\u",
         [&](QTextCursor& c) { c.insertText(QStringLiteral("ż漢€😀ñ"), plain); },
         "\\u28450?"},
        {"braces and backslashes typed by the user",
         [&](QTextCursor& c) { c.insertText(QStringLiteral("{a} \\par \\'b3 {\\rtf1 }"), plain); },
         "\\{a\\} \\\\par"},
        {"a typed font table entry stays text",
         [&](QTextCursor& c) { c.insertText(QStringLiteral("MS Shell Dlg;"), plain); },
         " MS Shell Dlg;\\par"},
        {"tabs and line breaks",
         [&](QTextCursor& c) { c.insertText(QStringLiteral("a\tb") + QChar(QChar::LineSeparator) + QStringLiteral("c"), plain); },
         "a\\tab b\\line c"},
        {"an empty document", [&](QTextCursor&) {}, ""},
    };
    for (const RoundTrip& t : cases) {
        SCOPED_TRACE(t.name);
        std::unique_ptr<QTextDocument> original(newDocument());
        QTextCursor cursor(original.get());
        t.build(cursor);
        const QString rtf = writeRtf(*original);
        EXPECT_TRUE(rtf.contains(QLatin1String(t.mustContain))) << rtf.toStdString();
        for (QChar c : rtf)
            ASSERT_LT(c.unicode(), 0x80) << rtf.toStdString();

        std::unique_ptr<QTextDocument> read(newDocument());
        ASSERT_TRUE(readRtf(rtf, *read)) << rtf.toStdString();
        EXPECT_EQ(read->toPlainText(), original->toPlainText());
        EXPECT_EQ(describe(*read), describe(*original)) << rtf.toStdString();
        // Writing what was read must give the identical string, so the writer's output is stable
        // under the reader.
        EXPECT_EQ(writeRtf(*read), rtf);
    }
}

// RTF from other programs, read for its text and a property of its first paragraph.
struct Foreign {
    const char* name;
    QByteArray rtf;
    QString text;
};

// Each input goes through readRtfBytes, then is written and read again as a string. The text must
// match, and a second writing must equal the first.
TEST(RtfReader, ReadsTextOfOtherWritersByTheRightCodePage)
{
    const std::vector<Foreign> cases = {
        {"font charset 238", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\\f0 \\'b3\\'b9\\par}", QStringLiteral("łą")},
        {"document code page when the font names none", "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fnil Arial;}}\\f0 \\'b3\\par}", QStringLiteral("ł")},
        {"1250 when nothing names a page", "{\\rtf1\\ansi \\'b3\\'9c\\par}", QStringLiteral("łś")},
        {"cp1252 by \\ansicpg", "{\\rtf1\\ansi\\ansicpg1252 \\'e9\\'9c\\'80\\par}", QStringLiteral("éœ€")},
        {"cp1252 by the font charset", "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman\\fcharset0 Times;}{\\f1\\fnil\\fcharset238 Arial;}}\\f0 \\'9c\\f1 \\'9c\\par}", QStringLiteral("œś")},
        {"raw bytes of a cp1252 file", "{\\rtf1\\ansi\\ansicpg1252 caf\xe9 \x9c\\par}", QStringLiteral("café œ")},
        {"\\u with one fall-back", "{\\rtf1 \\u322\\'b3a\\par}", QStringLiteral("ła")},
        {"\\uc2 drops two fall-backs", "{\\rtf1 \\uc2\\u322\\'b3\\'b3a\\par}", QStringLiteral("ła")},
        {"\\uc0 and a negative \\u", "{\\rtf1 \\uc0\\u-3624 a\\par}", QString(QChar(0xF1D8)) + QStringLiteral("a")},
        {"\\uc is kept per group", "{\\rtf1 {\\uc0\\u322}\\u322?a\\par}", QStringLiteral("łła")},
        {"an ignorable destination goes with its text", "{\\rtf1 {\\*\\unknownthing tajne {\\b x}}jawne\\par}", QStringLiteral("jawne")},
        {"document information and styles go", "{\\rtf1{\\info{\\title Tytul}}{\\stylesheet{\\s0 Normal;}}tekst\\par}", QStringLiteral("tekst")},
        {"a picture's \\bin data is passed over", "{\\rtf1 {\\pict\\bin4 {}\\}}tekst\\par}", QStringLiteral("tekst")},
        {"escaped braces, backslash and symbols", "{\\rtf1 \\{\\}\\\\\\~\\emdash\\par}", QStringLiteral("{}\\") + QChar(0xA0) + QChar(0x2014)},
        {"a last paragraph without \\par", "{\\rtf1 a\\par b}", QStringLiteral("a\nb")},
        {"a bullet without indents", "{\\rtf1 {\\*\\pn\\pnlvlblt}x\\par}", QStringLiteral("x")},
    };
    for (const Foreign& t : cases) {
        SCOPED_TRACE(t.name);
        QTextDocument d;
        ASSERT_TRUE(readRtfBytes(t.rtf, d));
        // The raw text, since toPlainText() would turn a no-break space into a space.
        EXPECT_EQ(d.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), t.text);
        // Written and read again, it stays the same.
        const QString written = writeRtf(d);
        QTextDocument again;
        ASSERT_TRUE(readRtf(written, again));
        EXPECT_EQ(again.toRawText(), d.toRawText()) << written.toStdString();
        EXPECT_EQ(writeRtf(again), written);
    }
}

TEST(RtfReader, ReadsWordPadBulletsAndParagraphProperties)
{
    // WordPad's bullet paragraph carries \fi-200\li200, and the reader takes those 200 twips into
    // the bullet, so describe shows left=0 first=0. The writer gives them back: list indent 1
    // times 200 makes left 200, and 0 - 200 makes first -200. \fs17 is 8.5 points.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 MS Sans Serif;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "\\viewkind4\\uc1\\pard\\qc\\f0\\fs17 tytu\\'b3\\par\r\n"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-200\\li200\\cf1\\b jeden\\par\r\n"
        "{\\pntext\\f1\\'B7\\tab}dwa\\par\r\n"
        "\\pard\\cf0\\b0 koniec\\par\r\n}");
    std::unique_ptr<QTextDocument> d(newDocument());
    ASSERT_TRUE(readRtf(rtf, *d));
    // "dwa" has no \pard, so it keeps the bullet, bold and colour of "jeden". The last \pard drops
    // the bullet, and \cf0\b0 reset the run. Paragraphs without \q read as align=1.
    EXPECT_EQ(describe(*d),
              QStringLiteral("[align=4 left=0 first=0 bullet=0] <MS Sans Serif 8.5 --- auto>tytuł\n"
                             "[align=1 left=0 first=0 bullet=1] <MS Sans Serif 8.5 b-- #ff0000>jeden\n"
                             "[align=1 left=0 first=0 bullet=1] <MS Sans Serif 8.5 b-- #ff0000>dwa\n"
                             "[align=1 left=0 first=0 bullet=0] <MS Sans Serif 8.5 --- auto>koniec"));
    // The two bullet paragraphs must share one list, not get a list each.
    EXPECT_EQ(d->begin().next().textList(), d->begin().next().next().textList());
    const QString written = writeRtf(*d);
    EXPECT_TRUE(written.contains(QLatin1String("\\fi-200\\li200"))) << written.toStdString();
}

TEST(RtfReader, RefusesHostileTextAndLeavesTheDocumentAlone)
{
    // deepEnough nests the outer group and 255 more, exactly MaxGroupDepth, and must be accepted.
    // deep goes far past the limit.
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + QByteArray(100000, '}') + "}";
    const QByteArray deepEnough = "{\\rtf1 " + QByteArray(MaxGroupDepth - 1, '{') + "x" + QByteArray(MaxGroupDepth - 1, '}') + "}";
    // Each input breaks one bound. A \bin must be non-negative and no longer than the bytes after
    // it, a control word and its parameter have a length limit, and the outermost group must close
    // on the last byte.
    const std::vector<std::pair<const char*, QByteArray>> refused = {
        {"empty", ""},
        {"plain text", "zwykły tekst"},
        {"unclosed group", "{\\rtf1 abc"},
        {"one brace too many", "{\\rtf1 abc}}"},
        {"text after the end", "{\\rtf1 abc}def"},
        {"deep nesting", deep},
        {"a truncated hex escape", "{\\rtf1 abc\\'4"},
        {"a hex escape that is no hex", "{\\rtf1 \\'zz}"},
        {"a backslash at the very end", "{\\rtf1 abc\\"},
        {"a huge \\bin", "{\\rtf1 {\\pict\\bin2147483647 ab}}"},
        {"a \\bin longer than the rest", "{\\rtf1 {\\pict\\bin10 ab}}"},
        {"a negative \\bin", "{\\rtf1 \\bin-5 ab}"},
        {"an over-long control word", "{\\rtf1 \\" + QByteArray(40, 'a') + " x}"},
        {"an over-long parameter", "{\\rtf1 \\fs99999999999 x}"},
    };
    for (const auto& [name, rtf] : refused) {
        SCOPED_TRACE(name);
        QTextDocument d;
        d.setPlainText(QStringLiteral("bez zmian"));
        EXPECT_FALSE(readRtfBytes(rtf, d));
        // fromLatin1 gives each byte as the same code point, so the string reader sees the same
        // input. After both refusals the document must still hold its old text.
        EXPECT_FALSE(readRtf(QString::fromLatin1(rtf), d));
        EXPECT_EQ(d.toPlainText(), QStringLiteral("bez zmian"));
    }
    QTextDocument d;
    EXPECT_TRUE(readRtfBytes(deepEnough, d));
    EXPECT_EQ(d.toPlainText(), QStringLiteral("x"));

    // A text cut anywhere (in a control word, an escape, a \bin or a group) is refused.
    const QByteArray whole = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238 Arial;}}{\\colortbl ;\\red1\\green2\\blue3;}"
                             "{\\*\\x{\\pict\\bin3 a}b}}{}\\pard{\\*\\pn\\pnlvlblt}\\li200\\f0\\cf1 \\'b3\\u322?\\{\\par}";
    // whole must read first, so each refusal in the loop is due to the cut alone. Its "\bin3 a}b"
    // takes "a}b" as data after the space, so the next two braces close the picture and the \x
    // group.
    ASSERT_TRUE(readRtfBytes(whole, d));
    for (qsizetype cut = 0; cut < whole.size(); ++cut)
        EXPECT_FALSE(readRtfBytes(whole.left(cut), d)) << cut;
}

} // namespace
} // namespace richtext
