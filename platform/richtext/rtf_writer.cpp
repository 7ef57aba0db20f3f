// The RTF writer: a font and a colour table gathered from the document, then each
// paragraph with its properties and its runs, writing only what changes from run to run.
#include "platform/richtext/rtf_writer.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <cmath>

#include "platform/richtext/char_format.h"
#include "platform/richtext/rtf_code_page.h"
#include "platform/richtext/rtf_units.h"

namespace richtext {
namespace {

struct RunFormat {
    QString family;
    int halfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QColor> colour;
};

RunFormat runFormat(const QTextCharFormat& f, const QTextDocument& document)
{
    RunFormat r;
    r.family = fontFamilyOf(f, document);
    r.halfPoints = int(std::lround(pointSizeOf(f, document) * 2));
    r.bold = f.fontWeight() >= QFont::DemiBold;
    r.italic = f.fontItalic();
    r.underline = f.fontUnderline();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        r.colour = f.foreground().color();
    return r;
}

// Text of the document (or of a font name) as RTF: specials escaped, letters of code page
// 1250 as \'hh, other characters as \uN followed by "?" for readers without Unicode.
QString escaped(const QString& text)
{
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\t') {
            out += QLatin1String("\\tab ");
        } else if (u == QChar::LineSeparator) {
            out += QLatin1String("\\line ");
        } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
            // nothing a paragraph can hold
        } else if (u < 0x80) {
            out += c;
        } else if (const int byte = cp1250Byte(c); byte >= 0) {
            out += QStringLiteral("\\'%1").arg(byte, 2, 16, QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
    return out;
}

class Writer {
public:
    explicit Writer(const QTextDocument& document) : m_document(document) {}
    QString write();

private:
    void gatherTables();
    void paragraph(const QTextBlock& block);
    void switchTo(const RunFormat& f);
    int fontIndex(const QString& family) const { return int(m_fonts.indexOf(family)); }
    int colourIndex(const std::optional<QColor>& c) const;

    const QTextDocument& m_document;
    QStringList m_fonts;
    QList<QColor> m_colours;
    bool m_bullets = false;
    QString m_out;
    // What the reader's state is after the text written so far; nothing is known at first.
    std::optional<RunFormat> m_state;
};

void Writer::gatherTables()
{
    m_fonts.append(m_document.defaultFont().family());
    auto note = [&](const QTextCharFormat& f) {
        const RunFormat r = runFormat(f, m_document);
        if (!m_fonts.contains(r.family))
            m_fonts.append(r.family);
        if (r.colour && !m_colours.contains(*r.colour))
            m_colours.append(*r.colour);
    };
    for (QTextBlock b = m_document.begin(); b.isValid(); b = b.next()) {
        if (b.textList())
            m_bullets = true;
        if (b.text().isEmpty())
            note(b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid())
                note(it.fragment().charFormat());
    }
}

int Writer::colourIndex(const std::optional<QColor>& c) const
{
    return c ? int(m_colours.indexOf(*c)) + 1 : 0;
}

void Writer::switchTo(const RunFormat& f)
{
    QString words;
    const bool known = m_state.has_value();
    if (!known || m_state->family != f.family)
        words += QStringLiteral("\\f%1").arg(fontIndex(f.family));
    if (!known || m_state->halfPoints != f.halfPoints)
        words += QStringLiteral("\\fs%1").arg(f.halfPoints);
    if (!known || m_state->bold != f.bold)
        words += f.bold ? QStringLiteral("\\b") : QStringLiteral("\\b0");
    if (!known || m_state->italic != f.italic)
        words += f.italic ? QStringLiteral("\\i") : QStringLiteral("\\i0");
    if (!known || m_state->underline != f.underline)
        words += f.underline ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone");
    if (!known || colourIndex(m_state->colour) != colourIndex(f.colour))
        words += QStringLiteral("\\cf%1").arg(colourIndex(f.colour));
    if (!words.isEmpty())
        m_out += words + QLatin1Char(' ');
    m_state = f;
}

void Writer::paragraph(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    // A block that starts a new page (the report exports join their pages so) begins with one.
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        m_out += QLatin1String("\\page\n");
    m_out += QLatin1String("\\pard");
    int left = documentToTwips(format.leftMargin() + format.indent() * m_document.indentWidth());
    int first = documentToTwips(format.textIndent());
    if (const QTextList* list = block.textList()) {
        // A bullet hangs BulletIndentTwips left of the text, in the list's own indentation.
        left += documentToTwips(list->format().indent() * m_document.indentWidth());
        first -= BulletIndentTwips;
        m_out += QStringLiteral("{\\pntext\\f%1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf%1\\pnindent0{\\pntxtb\\'b7}}")
                     .arg(fontIndex(QStringLiteral("Symbol")));
    }
    if (first != 0)
        m_out += QStringLiteral("\\fi%1").arg(first);
    if (left != 0)
        m_out += QStringLiteral("\\li%1").arg(left);
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        m_out += QLatin1String("\\qc");
    else if (align & Qt::AlignJustify)
        m_out += QLatin1String("\\qj");
    else if ((align & Qt::AlignRight) || ((align & Qt::AlignTrailing) && block.textDirection() == Qt::LeftToRight))
        m_out += QLatin1String("\\qr");
    // A space ends the last control word; after a group's brace it would be text.
    if (!m_out.endsWith(QLatin1Char('}')))
        m_out += QLatin1Char(' ');

    if (block.text().isEmpty())
        switchTo(runFormat(block.charFormat(), m_document));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        switchTo(runFormat(fragment.charFormat(), m_document));
        m_out += escaped(fragment.text());
    }
    m_out += QLatin1String("\\par\n");
}

QString Writer::write()
{
    gatherTables();
    if (m_bullets && !m_fonts.contains(QStringLiteral("Symbol")))
        m_fonts.append(QStringLiteral("Symbol"));
    m_out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl");
    // Every font, the bullets' Symbol too, carries the set whose code page the text is in.
    for (int i = 0; i < m_fonts.size(); ++i)
        m_out += QStringLiteral("{\\f%1\\fnil\\fcharset238 %2;}").arg(i).arg(escaped(m_fonts[i]));
    m_out += QLatin1Char('}');
    if (!m_colours.isEmpty()) {
        m_out += QLatin1String("\n{\\colortbl ;");
        for (const QColor& c : m_colours)
            m_out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        m_out += QLatin1Char('}');
    }
    m_out += QLatin1String("\n\\viewkind4\\uc1");
    for (QTextBlock b = m_document.begin(); b.isValid(); b = b.next())
        paragraph(b);
    m_out += QLatin1String("}\n");
    return m_out;
}

} // namespace

QString writeRtf(const QTextDocument& document)
{
    return Writer(document).write();
}

} // namespace richtext
