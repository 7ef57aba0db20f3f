// The RTF reader: a tokenizer and a stack of group states, run as one loop (never
// recursively), that gathers paragraphs of formatted runs; only a text read to its end is
// then put into the document, so a refused text leaves the document as it was.
#include "platform/richtext/rtf_reader.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <map>
#include <optional>
#include <vector>

#include "platform/richtext/rtf_code_page.h"
#include "platform/richtext/rtf_units.h"

namespace richtext {
namespace {

// A control word with more letters, or a parameter with more digits, makes read refuse the whole
// text; e.g. "\fs" with 11 digits fails on the eleventh.
constexpr int MaxControlWordLetters = 32;
constexpr int MaxParameterDigits = 10;

// Equality decides whether a character extends the last run or starts a new one.
struct CharState {
    int font = -1; // the font number; -1 until \f names one (then \deff applies)
    // 24 half-points are 12 points, the size \fs without a positive parameter returns to.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0; // 0: the automatic colour
    bool operator==(const CharState&) const = default;
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int firstTwips = 0;
    bool bullet = false;
};

struct Run {
    CharState state;
    QString text;
};

struct Paragraph {
    ParaState format;
    CharState markState; // the character state at the paragraph mark
    std::vector<Run> runs;
};

struct Font {
    QString name;
    int charset = -1;
};

// Where a group's characters go; Skip drops them all, and since a new group copies its parent,
// every group nested in a skipped one is skipped too.
enum class Destination { Text, FontTable, ColourTable, Bullet, Skip };

struct Group {
    CharState chars;
    Destination destination = Destination::Text;
    int unicodeSkip = 1; // \ucN: characters that stand in for each \uN
};

// Destinations whose text is never part of the document.
bool isSkippedDestination(const QByteArray& word)
{
    static const char* const names[] = {
        "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "object", "pntext", "listtext",
        "listtable", "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "filetbl",
        "themedata", "colorschememapping", "latentstyles", "datastore", "generator",
        "private", "fldinst", "shp", "nonshppict", "xe", "tc", "annotation", "atnid",
        "atnauthor", "comment", "author", "operator", "title", "subject", "keywords",
        "doccomm", "template", "buptim", "creatim", "printim", "revtim"};
    for (const char* name : names)
        if (word == name)
            return true;
    return false;
}

// Answers -1 for any character that is not a hexadecimal digit, which makes a \'hh escape refused.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

class Reader {
public:
    // Only a reference to the text is kept, so the text must outlive the reader, as it does in
    // readUnits.
    Reader(const QString& units, bool unitsAreBytes) : m_in(units), m_bytes(unitsAreBytes) {}

    // Reads the whole text; false when it is not RTF the reader accepts.
    bool read();
    void build(QTextDocument& document) const;

private:
    bool controlWord();
    bool controlSymbol(QChar symbol);
    void word(const QByteArray& word, bool hasParameter, int parameter);
    void character(QChar c);
    void byteCharacter(int byte);
    void endParagraph();
    int currentCodePage() const;
    Group& top() { return m_stack.back(); }
    const Group& top() const { return m_stack.back(); }
    bool skippingText() const { return m_stack.back().destination != Destination::Text; }

    const QString& m_in;
    const bool m_bytes;
    qsizetype m_pos = 0;
    std::vector<Group> m_stack;
    bool m_ignorableNext = false; // "\*" seen: the next control word opens a skipped group
    int m_pendingSkip = 0;        // fall-back characters still to drop after a \uN
    int m_defaultFont = 0;
    int m_codePage = 0; // \ansicpgN; 0 when the document names none
    std::map<int, Font> m_fonts;
    // Font table entries start at \fN and take their name from the characters up to the first ';'.
    int m_fontEntry = -1; // the font table entry being read
    bool m_fontNameDone = false;
    std::vector<std::optional<QColor>> m_colours;
    // The colour words of the table entry being read; -1 until given.
    int m_red = -1, m_green = -1, m_blue = -1;
    ParaState m_para;
    std::vector<Paragraph> m_paragraphs;
    Paragraph m_current;
    bool m_ended = false;
};

bool Reader::read()
{
    while (m_pos < m_in.size() && m_in.at(m_pos).isSpace())
        ++m_pos;
    // Leading white space is allowed; anything else before "{\rtf" is refused.
    if (!m_in.mid(m_pos, 5).startsWith(QLatin1String("{\\rtf")))
        return false;
    while (m_pos < m_in.size()) {
        const QChar c = m_in.at(m_pos);
        // After the outermost group closes, only trailing padding may remain.
        if (m_ended) {
            // Only white space and NULs may follow the closing brace.
            if (!c.isSpace() && c.unicode() != 0)
                return false;
            ++m_pos;
            continue;
        }
        ++m_pos;
        if (c == QLatin1Char('{')) {
            // Deeper nesting than MaxGroupDepth is refused, which bounds the group stack.
            if (int(m_stack.size()) >= MaxGroupDepth)
                return false;
            m_stack.push_back(m_stack.empty() ? Group{} : top());
            m_pendingSkip = 0;
        } else if (c == QLatin1Char('}')) {
            if (m_stack.empty())
                return false;
            // A colour entry left without its ';' is still added when the table's group closes;
            // e.g. "{\colortbl;\red255\green0\blue0}" adds red after the automatic entry.
            if (top().destination == Destination::ColourTable && m_red >= 0)
                m_colours.push_back(QColor(m_red, m_green < 0 ? 0 : m_green, m_blue < 0 ? 0 : m_blue));
            m_stack.pop_back();
            m_pendingSkip = 0;
            m_ignorableNext = false;
            if (m_stack.empty())
                m_ended = true;
        } else if (c == QLatin1Char('\\')) {
            if (m_pos >= m_in.size())
                return false;
            const QChar next = m_in.at(m_pos);
            // Only an ASCII letter starts a control word; any other character after the backslash
            // is a control symbol.
            if ((next >= QLatin1Char('a') && next <= QLatin1Char('z')) || (next >= QLatin1Char('A') && next <= QLatin1Char('Z'))) {
                if (!controlWord())
                    return false;
            } else {
                ++m_pos;
                if (!controlSymbol(next))
                    return false;
            }
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Line breaks of the RTF text itself carry nothing.
        } else if (m_bytes && c.unicode() >= 0x80) {
            byteCharacter(c.unicode());
        } else {
            if (m_pendingSkip > 0) {
                --m_pendingSkip;
                continue;
            }
            character(c);
        }
    }
    if (!m_ended)
        return false;
    // A last paragraph without \par is kept, and a text with no paragraphs still yields one empty
    // paragraph.
    if (!m_current.runs.empty() || m_paragraphs.empty()) {
        m_current.format = m_para;
        m_paragraphs.push_back(m_current);
    }
    return true;
}

bool Reader::controlWord()
{
    const qsizetype start = m_pos;
    // Non-ASCII letters end the word rather than joining it.
    while (m_pos < m_in.size() && m_in.at(m_pos).isLetter() && m_in.at(m_pos).unicode() < 0x80)
        ++m_pos;
    if (m_pos - start > MaxControlWordLetters)
        return false;
    const QByteArray name = m_in.mid(start, m_pos - start).toLatin1();
    bool hasParameter = false;
    bool negative = false;
    if (m_pos < m_in.size() && m_in.at(m_pos) == QLatin1Char('-')) {
        negative = true;
        ++m_pos;
    }
    const qsizetype digits = m_pos;
    qint64 value = 0;
    while (m_pos < m_in.size() && m_in.at(m_pos).isDigit() && m_in.at(m_pos).unicode() < 0x80) {
        if (m_pos - digits >= MaxParameterDigits)
            return false;
        value = value * 10 + (m_in.at(m_pos).unicode() - '0');
        ++m_pos;
    }
    hasParameter = m_pos > digits;
    // A lone '-' with no digits after it is refused.
    if (negative && !hasParameter)
        return false;
    // Keeps the int conversion from overflowing; it also refuses -2147483648.
    if (value > 2147483647LL)
        return false;
    const int parameter = int(negative ? -value : value);
    // One space delimits the control word and belongs to it, not to the text.
    if (m_pos < m_in.size() && m_in.at(m_pos) == QLatin1Char(' '))
        ++m_pos;
    if (m_stack.empty())
        return false;

    // \binN skips N raw units even inside text; a length past the end of the input is refused.
    if (name == "bin") {
        // Raw data: skipped whatever the destination; it must fit in what follows.
        if (parameter < 0 || parameter > m_in.size() - m_pos)
            return false;
        m_pos += parameter;
        return true;
    }
    if (m_pendingSkip > 0) {
        --m_pendingSkip;
        return true;
    }
    word(name, hasParameter, parameter);
    return true;
}

bool Reader::controlSymbol(QChar symbol)
{
    if (m_stack.empty())
        return false;
    switch (symbol.unicode()) {
    // \'hh is a byte in the current code page; two hex digits must follow.
    case '\'': {
        if (m_pos + 2 > m_in.size())
            return false;
        const int high = hexValue(m_in.at(m_pos));
        const int low = hexValue(m_in.at(m_pos + 1));
        if (high < 0 || low < 0)
            return false;
        m_pos += 2;
        const int byte = high * 16 + low;
        byteCharacter(byte);
        return true;
    }
    case '*':
        // Marks the next control word as opening a destination the reader may drop.
        m_ignorableNext = true;
        return true;
    default:
        break;
    }
    // Any other symbol also counts as one fall-back character.
    if (m_pendingSkip > 0) {
        --m_pendingSkip;
        return true;
    }
    switch (symbol.unicode()) {
    case '\\':
    case '{':
    case '}':
        character(symbol);
        break;
    case '~':
        character(QChar(0x00A0));
        break;
    case '_':
        character(QChar(0x2011));
        break;
    // A backslash before a line break ends a paragraph, as \par does.
    case '\r':
    case '\n':
        if (!skippingText())
            endParagraph();
        break;
    default:
        break; // "\-" (optional hyphen), "\:" and unknown symbols carry no text
    }
    return true;
}

void Reader::word(const QByteArray& w, bool hasParameter, int p)
{
    Group& g = top();
    // The \* mark applies to the first control word after it only, and is cleared whatever that
    // word is.
    const bool ignorable = m_ignorableNext;
    m_ignorableNext = false;
    const int on = hasParameter ? p : 1;

    // Destinations.
    if (w == "fonttbl") {
        g.destination = Destination::FontTable;
        return;
    }
    if (w == "colortbl") {
        g.destination = Destination::ColourTable;
        m_red = m_green = m_blue = -1;
        return;
    }
    if (w == "pn") {
        // \pn in text opens the bullet settings of the paragraph; in any other destination it is
        // skipped.
        g.destination = g.destination == Destination::Text ? Destination::Bullet : Destination::Skip;
        return;
    }
    // Unknown words marked by \* and listed destinations turn the group to Skip; fonttbl, colortbl
    // and pn are matched first, so a \* before them does not drop them.
    if (ignorable || isSkippedDestination(w)) {
        g.destination = Destination::Skip;
        return;
    }
    if (w == "uc") {
        g.unicodeSkip = qMax(0, p);
        return;
    }
    if (w == "u") {
        character(QChar(char16_t(p < 0 ? p + 65536 : p)));
        m_pendingSkip = g.unicodeSkip;
        return;
    }

    // Outside text only the words of each table act; the document, paragraph and character words
    // that follow apply in text groups alone.
    switch (g.destination) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        if (w == "f") {
            m_fontEntry = p;
            // A repeated \fN in the table replaces the earlier entry.
            m_fonts[p] = Font{};
            m_fontNameDone = false;
        } else if (w == "fcharset" && m_fontEntry >= 0) {
            m_fonts[m_fontEntry].charset = p;
        }
        return;
    case Destination::ColourTable:
        if (w == "red")
            m_red = p;
        else if (w == "green")
            m_green = p;
        else if (w == "blue")
            m_blue = p;
        return;
    case Destination::Bullet:
        if (w == "pnlvlblt")
            m_para.bullet = true;
        return;
    case Destination::Text:
        break;
    }

    // Document settings.
    if (w == "ansicpg")
        m_codePage = p;
    else if (w == "deff")
        m_defaultFont = p;
    // Paragraphs.
    else if (w == "par" || w == "page" || w == "sect")
        endParagraph();
    else if (w == "pard")
        m_para = ParaState{};
    else if (w == "ql")
        m_para.alignment = Qt::AlignLeft;
    else if (w == "qc")
        m_para.alignment = Qt::AlignHCenter;
    else if (w == "qr")
        m_para.alignment = Qt::AlignRight;
    else if (w == "qj")
        m_para.alignment = Qt::AlignJustify;
    else if (w == "li")
        m_para.leftTwips = p;
    else if (w == "fi")
        m_para.firstTwips = p;
    // Characters.
    else if (w == "plain")
        g.chars = CharState{};
    else if (w == "f")
        g.chars.font = p;
    else if (w == "fs")
        g.chars.halfPoints = hasParameter && p > 0 ? p : 24;
    else if (w == "b")
        g.chars.bold = on != 0;
    else if (w == "i")
        g.chars.italic = on != 0;
    else if (w == "ul")
        g.chars.underline = on != 0;
    else if (w == "ulnone")
        g.chars.underline = false;
    else if (w == "cf")
        g.chars.colour = qMax(0, p);
    // Special characters.
    else if (w == "tab")
        character(QLatin1Char('\t'));
    else if (w == "line")
        character(QChar(QChar::LineSeparator));
    else if (w == "emdash")
        character(QChar(0x2014));
    else if (w == "endash")
        character(QChar(0x2013));
    else if (w == "lquote")
        character(QChar(0x2018));
    else if (w == "rquote")
        character(QChar(0x2019));
    else if (w == "ldblquote")
        character(QChar(0x201C));
    else if (w == "rdblquote")
        character(QChar(0x201D));
    else if (w == "bullet")
        character(QChar(0x2022));
}

int Reader::currentCodePage() const
{
    // A run with no \fN of its own uses the \deff font.
    int number = top().chars.font;
    if (number < 0)
        number = m_defaultFont;
    // Inside the font table the entry being read decides, so its name is decoded with its own
    // \fcharset.
    if (top().destination == Destination::FontTable)
        number = m_fontEntry;
    const auto font = m_fonts.find(number);
    if (font != m_fonts.end()) {
        const int page = codePageOfCharset(font->second.charset);
        if (page != 0)
            return page;
    }
    // A font's character set wins, then \ansicpg, then 1250; e.g. a font with \fcharset204 decodes
    // as 1251 whatever \ansicpg says.
    return m_codePage != 0 ? m_codePage : 1250;
}

void Reader::byteCharacter(int byte)
{
    if (m_pendingSkip > 0) {
        --m_pendingSkip;
        return;
    }
    const QString text = decodeByte(byte, currentCodePage());
    for (QChar c : text)
        character(c);
}

void Reader::character(QChar c)
{
    Group& g = top();
    switch (g.destination) {
    case Destination::FontTable:
        // Characters after the first ';' of an entry, or before any \fN, are ignored.
        if (m_fontEntry < 0 || m_fontNameDone)
            return;
        if (c == QLatin1Char(';'))
            m_fontNameDone = true;
        else
            m_fonts[m_fontEntry].name += c;
        return;
    case Destination::ColourTable:
        if (c == QLatin1Char(';')) {
            // An entry with no colour words, usually the first, is the automatic colour; the given
            // parts are clamped to 0..255, and missing parts count as 0.
            if (m_red < 0 && m_green < 0 && m_blue < 0)
                m_colours.push_back(std::nullopt);
            else
                m_colours.push_back(QColor(qBound(0, m_red, 255), qBound(0, m_green, 255), qBound(0, m_blue, 255)));
            m_red = m_green = m_blue = -1;
        }
        return;
    case Destination::Bullet:
    case Destination::Skip:
        return;
    case Destination::Text:
        break;
    }
    // Characters that would break a paragraph or have no place in the text are dropped.
    const char16_t u = c.unicode();
    // Tabs are the only control characters kept; paragraph separators and object marks would break
    // the one-block-per-paragraph layout.
    if ((u < 0x20 && u != '\t') || u == QChar::ParagraphSeparator || u == QChar::ObjectReplacementCharacter)
        return;
    // Consecutive characters of equal state share one run.
    if (m_current.runs.empty() || !(m_current.runs.back().state == g.chars))
        m_current.runs.push_back(Run{g.chars, QString()});
    m_current.runs.back().text += c;
}

void Reader::endParagraph()
{
    m_current.format = m_para;
    m_current.markState = top().chars;
    // The paragraph is moved out and a fresh one started, so runs never leak into the next
    // paragraph.
    m_paragraphs.push_back(std::move(m_current));
    m_current = Paragraph{};
}

void Reader::build(QTextDocument& document) const
{
    auto charFormat = [&](const CharState& s) {
        QTextCharFormat f;
        // As in currentCodePage, a run with no font number takes the \deff font; an unknown font
        // or blank name leaves the family unset.
        const auto font = m_fonts.find(s.font < 0 ? m_defaultFont : s.font);
        if (font != m_fonts.end() && !font->second.name.trimmed().isEmpty())
            f.setFontFamilies(QStringList{font->second.name.trimmed()});
        f.setFontPointSize(s.halfPoints / 2.0);
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        // Colour 0, numbers past the table and automatic entries leave the foreground unset.
        if (s.colour > 0 && s.colour < int(m_colours.size()) && m_colours[s.colour])
            f.setForeground(*m_colours[s.colour]);
        return f;
    };

    // The document is cleared only here, after read has accepted the whole text.
    document.clear();
    document.setIndentWidth(twipsToDocument(BulletIndentTwips));
    QTextCursor cursor(&document);
    QTextList* list = nullptr;
    bool first = true;
    for (const Paragraph& p : m_paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(p.format.alignment);
        // A bullet paragraph hangs its first line: the left margin shrinks by BulletIndentTwips
        // and the first-line indent grows by the same amount.
        const int hang = p.format.bullet ? BulletIndentTwips : 0;
        block.setLeftMargin(twipsToDocument(p.format.leftTwips - hang));
        block.setTextIndent(twipsToDocument(p.format.firstTwips + hang));
        const QTextCharFormat mark = charFormat(p.markState);
        // The cleared document already has one block, so the first paragraph reformats it instead
        // of inserting another.
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(mark);
            first = false;
        } else {
            cursor.insertBlock(block, mark);
        }
        if (p.format.bullet) {
            // Consecutive bullet paragraphs join one list; any paragraph without a bullet ends it,
            // so the next bullet starts a new list.
            if (list) {
                list->add(cursor.block());
            } else {
                QTextListFormat bullets;
                bullets.setStyle(QTextListFormat::ListDisc);
                bullets.setIndent(1);
                list = cursor.createList(bullets);
            }
        } else {
            list = nullptr;
        }
        for (const Run& run : p.runs)
            cursor.insertText(run.text, charFormat(run.state));
    }
}

bool readUnits(const QString& units, bool unitsAreBytes, QTextDocument& document)
{
    Reader reader(units, unitsAreBytes);
    if (!reader.read())
        return false;
    reader.build(document);
    return true;
}

} // namespace

bool readRtf(const QString& rtf, QTextDocument& document)
{
    return readUnits(rtf, false, document);
}

bool readRtfBytes(const QByteArray& rtf, QTextDocument& document)
{
    // fromLatin1 maps each byte to the code unit of the same value, so the reader sees the
    // original bytes.
    return readUnits(QString::fromLatin1(rtf), true, document);
}

} // namespace richtext
