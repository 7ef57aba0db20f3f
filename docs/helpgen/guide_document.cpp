// Reading the guide's source line by line into blocks; holds the numbering of chapters and
// sections and the making of heading anchors.
#include "docs/helpgen/guide_document.h"

#include <QHash>
#include <QRegularExpression>

namespace helpgen {

namespace {

// Only one to three hashes count, so "#### x" fails here and falls through to a paragraph; group 2
// is the title without its trailing spaces.
const QRegularExpression& headingLine()
{
    static const QRegularExpression re(QStringLiteral("^(#{1,3})\\s+(.+?)\\s*$"));
    return re;
}

// Group 1 is the indent, group 2 the marker ("-", "*" or digits with a dot), group 3 the rest;
// "**bold**" does not match, because a space must follow the marker.
const QRegularExpression& listLine()
{
    static const QRegularExpression re(QStringLiteral("^( *)([-*]|\\d+\\.)\\s+(.*)$"));
    return re;
}

// The whole line must be the picture, and the path may hold no space or closing parenthesis.
const QRegularExpression& pictureLine()
{
    static const QRegularExpression re(QStringLiteral("^!\\[(.*)\\]\\(([^)\\s]+)\\)\\s*$"));
    return re;
}

bool isBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

// A line that opens a block of its own, and so ends a paragraph.
bool opensBlock(const QString& line)
{
    // readParagraph uses this only from a paragraph's second line on, so a paragraph's first line
    // is never cut off here.
    return headingLine().match(line).hasMatch() || listLine().match(line).hasMatch()
           || pictureLine().match(line).hasMatch() || line.startsWith(QLatin1Char('|'))
           || line.startsWith(QLatin1Char('>')) || line.startsWith(QStringLiteral("<!--"));
}

// A table row's cells. A bar inside an index term ({{text|term}}) or written as \| belongs
// to the cell's text.
QStringList tableCells(const QString& line)
{
    // For "| a | {{x|y}} |" the outer bars are dropped and the split gives "a" and "{{x|y}}"; an
    // empty body still yields one empty cell.
    QString body = line.trimmed();
    if (body.startsWith(QLatin1Char('|')))
        body.remove(0, 1);
    if (body.endsWith(QLatin1Char('|')) && !body.endsWith(QStringLiteral("\\|")))
        body.chop(1);
    QStringList cells;
    QString cell;
    bool inTerm = false;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        // An escaped pair is copied with its backslash, so "\|" reaches the cell's text as
        // written, not unescaped.
        if (c == QLatin1Char('\\') && i + 1 < body.size()) {
            cell += c;
            cell += body.at(++i);
        } else if (body.mid(i, 2) == QLatin1String("{{") || body.mid(i, 2) == QLatin1String("}}")) {
            // Terms do not nest: any "{{" opens a term and any "}}" closes it.
            inTerm = c == QLatin1Char('{');
            cell += body.mid(i, 2);
            ++i;
        } else if (c == QLatin1Char('|') && !inTerm) {
            cells << cell.trimmed();
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell.trimmed();
    return cells;
}

bool isRuleRow(const QStringList& cells)
{
    // A row counts as a rule only if every cell is three or more hyphens, with an optional colon
    // at either end.
    static const QRegularExpression rule(QStringLiteral("^:?-{3,}:?$"));
    for (const QString& cell : cells)
        if (!rule.match(cell).hasMatch())
            return false;
    return !cells.isEmpty();
}

// Walks the source's lines and collects blocks; a reader of one source, used once.
class GuideReader {
public:
    // The carriage return of a CRLF source is dropped, so that no line's text carries it.
    explicit GuideReader(const QString& text) : m_lines(text.split(QLatin1Char('\n')))
    {
        for (QString& line : m_lines)
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
    }

    Guide read()
    {
        // Every branch moves m_at forward by at least one line, which is what ends the loop; a
        // comment is tested before the other kinds, and a list only after table and note.
        while (m_at < m_lines.size()) {
            const QString& line = m_lines.at(m_at);
            if (isBlank(line))
                ++m_at;
            else if (line.startsWith(QStringLiteral("<!--")))
                skipComment();
            else if (line.startsWith(QStringLiteral("% ")))
                readTitle();
            else if (headingLine().match(line).hasMatch())
                readHeading();
            else if (pictureLine().match(line).hasMatch())
                readPicture();
            else if (line.startsWith(QLatin1Char('|')))
                readTable();
            else if (line.startsWith(QLatin1Char('>')))
                readNote();
            else if (listLine().match(line).hasMatch())
                readList();
            else
                readParagraph();
        }
        // A missing title is reported, but the blocks read so far are still returned.
        if (m_guide.title.isEmpty())
            m_guide.problems << QStringLiteral("the guide has no title line (\"% ...\")");
        return m_guide;
    }

private:
    void problem(const QString& what)
    {
        // m_at counts from zero, so one is added to give the line number as the writer sees it.
        m_guide.problems << QStringLiteral("line %1: %2").arg(m_at + 1).arg(what);
    }

    void skipComment()
    {
        // The search starts on the opening line itself, so "<!-- x -->" on one line skips just
        // that line, and any text after "-->" is dropped with it.
        while (m_at < m_lines.size() && !m_lines.at(m_at).contains(QStringLiteral("-->")))
            ++m_at;
        if (m_at == m_lines.size())
            problem(QStringLiteral("a comment is not closed"));
        // When the comment is not closed, this leaves m_at past the last line, which ends read's
        // loop.
        ++m_at;
    }

    void readTitle()
    {
        // A later "% " line replaces an earlier title.
        m_guide.title = m_lines.at(m_at).mid(2).trimmed();
        ++m_at;
    }

    void readHeading()
    {
        const auto m = headingLine().match(m_lines.at(m_at));
        Block b;
        b.kind = BlockKind::Heading;
        b.level = int(m.captured(1).size());
        b.text = m.captured(2);
        // Level 3 leaves both counters alone and gets no number; "# A", "## B", "## C", "# D", "##
        // E" give 1, 1.1, 1.2, 2, 2.1.
        if (b.level == 1) {
            ++m_chapter;
            m_section = 0;
            b.number = QString::number(m_chapter);
        } else if (b.level == 2) {
            ++m_section;
            b.number = QStringLiteral("%1.%2").arg(m_chapter).arg(m_section);
        }
        // A chapter raises the count before this test, so only a section or subsection ahead of
        // every chapter is reported.
        if (m_chapter == 0)
            problem(QStringLiteral("a section comes before the first chapter"));
        b.id = headingAnchor(b.text);
        // A repeated "Dane firmy" as section 2.3 becomes "dane-firmy-2-3"; a title giving no
        // anchor, such as "!!!" as chapter 4, becomes "r4"; an unnumbered subsection takes its
        // block index instead.
        if (b.id.isEmpty() || m_ids.contains(b.id)) {
            const QString tail = b.number.isEmpty() ? QString::number(m_guide.blocks.size())
                                                    : QString(b.number).replace(QLatin1Char('.'), QLatin1Char('-'));
            b.id += (b.id.isEmpty() ? QStringLiteral("r") : QStringLiteral("-")) + tail;
        }
        m_ids.insert(b.id, true);
        m_guide.blocks << b;
        ++m_at;
    }

    void readPicture()
    {
        const auto m = pictureLine().match(m_lines.at(m_at));
        Block b;
        b.kind = BlockKind::Picture;
        b.text = m.captured(1).trimmed();
        b.path = m.captured(2);
        m_guide.blocks << b;
        ++m_at;
    }

    void readTable()
    {
        Block b;
        b.kind = BlockKind::Table;
        const int first = int(m_at);
        while (m_at < m_lines.size() && m_lines.at(m_at).startsWith(QLatin1Char('|'))) {
            const QStringList cells = tableCells(m_lines.at(m_at));
            // Rule rows are dropped wherever they occur in the table, not just after the header.
            if (!isRuleRow(cells))
                b.rows << cells;
            ++m_at;
        }
        // Each row is compared with the first row kept, and the mismatch is reported once, at the
        // table's first line; a table of rule rows alone gives a block with no rows.
        for (const QStringList& row : b.rows)
            if (row.size() != b.rows.first().size()) {
                m_guide.problems << QStringLiteral("line %1: the table's rows differ in their number of cells")
                                        .arg(first + 1);
                break;
            }
        m_guide.blocks << b;
    }

    void readNote()
    {
        Block b;
        b.kind = BlockKind::Note;
        QStringList parts;
        // Consecutive ">" lines join into one note, separated by spaces.
        while (m_at < m_lines.size() && m_lines.at(m_at).startsWith(QLatin1Char('>'))) {
            parts << m_lines.at(m_at).mid(1).trimmed();
            ++m_at;
        }
        b.text = parts.join(QLatin1Char(' '));
        m_guide.blocks << b;
    }

    void readList()
    {
        Block b;
        b.kind = BlockKind::List;
        while (m_at < m_lines.size()) {
            const QString& line = m_lines.at(m_at);
            const auto m = listLine().match(line);
            if (m.hasMatch()) {
                ListItem item;
                // Two or more leading spaces make an item nested, so "    - x" is level 1 as well;
                // the first character of the marker tells numbered from bulleted.
                item.level = m.captured(1).size() >= 2 ? 1 : 0;
                item.ordered = m.captured(2).front().isDigit();
                item.text = m.captured(3).trimmed();
                b.items << item;
            } else if (!isBlank(line) && line.startsWith(QLatin1Char(' ')) && !b.items.isEmpty()) {
                b.items.last().text += QLatin1Char(' ') + line.trimmed(); // an item's next line
            } else {
                break;
            }
            ++m_at;
        }
        m_guide.blocks << b;
    }

    void readParagraph()
    {
        QStringList parts;
        // A "% " line does not open a block, so one that directly follows a paragraph line becomes
        // part of that paragraph.
        while (m_at < m_lines.size() && !isBlank(m_lines.at(m_at))
               && (parts.isEmpty() || !opensBlock(m_lines.at(m_at)))) {
            parts << m_lines.at(m_at).trimmed();
            ++m_at;
        }
        Block b;
        b.kind = BlockKind::Paragraph;
        b.text = parts.join(QLatin1Char(' '));
        m_guide.blocks << b;
    }

    QStringList m_lines;
    // The index of the next line to read, shared by all the readers.
    qsizetype m_at = 0;
    int m_chapter = 0;
    int m_section = 0;
    // Used as a set of the anchors given so far.
    QHash<QString, bool> m_ids;
    Guide m_guide;
};

} // namespace

Guide parseGuide(const QString& text)
{
    return GuideReader(text).read();
}

QString headingAnchor(const QString& title)
{
    static const QString from = QStringLiteral("ąćęłńóśźż");
    static const QString to = QStringLiteral("acelnoszz");
    QString out;
    bool gap = false;
    for (QChar c : title.toLower()) {
        // Lower case comes first so that capitals such as "Ł" are found; "Ustawienia: Łódź 2"
        // gives "ustawienia-lodz-2".
        const qsizetype polish = from.indexOf(c);
        if (polish >= 0)
            c = to.at(polish);
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            // A hyphen is added only before a kept character and never at the start, so leading
            // and trailing separators vanish.
            if (gap && !out.isEmpty())
                out += QLatin1Char('-');
            out += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out;
}

// The pointers point into guide.blocks and stay valid only while that Guide lives and its block
// list is not changed.
QList<const Block*> chapters(const Guide& guide)
{
    QList<const Block*> out;
    for (const Block& b : guide.blocks)
        if (b.kind == BlockKind::Heading && b.level == 1)
            out << &b;
    return out;
}

} // namespace helpgen
