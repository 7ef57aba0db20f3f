// One pass over a block's text: markup characters switch a style on and off, everything else
// is escaped and copied.
#include "docs/helpgen/guide_inline.h"

namespace helpgen {

namespace {

// A "[" that opens a reference: its "]" is followed at once by "(" and a closing ")". Any
// other bracket is text, as in a caption such as "Dokument magazynowy [Nowy]".
bool isReference(const QString& text, qsizetype at)
{
    // The "]" used is the first one after the bracket, and "(" must follow it directly; any ")"
    // after that completes it. In "[Nowy], zob. [Dane](#dane-firmy)" the first bracket's "]" is
    // followed by ",", so it stays text.
    const qsizetype close = text.indexOf(QLatin1Char(']'), at);
    return close > at && close + 1 < text.size() && text.at(close + 1) == QLatin1Char('(')
           && text.indexOf(QLatin1Char(')'), close + 2) > 0;
}

} // namespace

InlineWriter::InlineWriter(Target target, const QSet<QString>& anchors) : m_target(target), m_anchors(anchors) {}

void InlineWriter::setSection(const QString& title, const QString& anchor)
{
    m_section = title;
    m_sectionAnchor = anchor;
}

QString InlineWriter::indexTerm(const QString& inner)
{
    // The shown text is what precedes the first "|" and the term is what follows, trimmed. With no
    // bar, both are the whole text. "Zapisz jako|Zapisz jako..." shows "Zapisz jako" and indexes
    // "Zapisz jako...".
    const qsizetype bar = inner.indexOf(QLatin1Char('|'));
    const QString shown = bar < 0 ? inner : inner.left(bar);
    const QString term = (bar < 0 ? inner : inner.mid(bar + 1)).trimmed();
    // An empty term is reported and its shown text written plainly, with no entry.
    if (term.isEmpty()) {
        m_problems << QStringLiteral("an index term is empty: {{%1}}").arg(inner);
        return shown.toHtmlEscaped();
    }
    IndexEntry e{term, m_sectionAnchor, m_section, m_sectionAnchor};
    // With nothing shown there is nothing to anchor, so the entry keeps the section's anchor and
    // no HTML is written.
    if (shown.isEmpty()) {
        m_entries << e;
        return {};
    }
    // Pre-increment makes the first anchor "t1"; the counter lasts as long as the writer.
    e.anchor = QStringLiteral("t%1").arg(++m_nextAnchor);
    m_entries << e;
    return QStringLiteral("<a name=\"") + e.anchor + QStringLiteral("\">") + shown.toHtmlEscaped() + QStringLiteral("</a>");
}

QString InlineWriter::reference(const QString& shown, const QString& address)
{
    // These checks only report; the reference is written either way. Print has no links, so it
    // keeps the shown text in italics.
    if (address.startsWith(QLatin1Char('#'))) {
        if (!m_anchors.contains(address.mid(1)))
            m_problems << QStringLiteral("a reference names no heading: %1").arg(address);
    } else if (!address.startsWith(QStringLiteral("https://")) && !address.startsWith(QStringLiteral("http://"))) {
        m_problems << QStringLiteral("a reference is neither a heading nor a web address: %1").arg(address);
    }
    if (m_target == Target::Print)
        return QStringLiteral("<i>") + shown.toHtmlEscaped() + QStringLiteral("</i>");
    return QStringLiteral("<a href=\"") + address.toHtmlEscaped() + QStringLiteral("\">") + shown.toHtmlEscaped()
           + QStringLiteral("</a>");
}

QString InlineWriter::html(const QString& text)
{
    QString out;
    bool bold = false;
    bool italic = false;
    bool code = false;
    const qsizetype n = text.size();
    // The checks run in order. Inside code, everything up to the next backtick is literal, and
    // "**" is tested before "*". A backslash copies the next character as text, so "3 \* 4" gives
    // "3 * 4"; a backslash at the very end is copied as itself.
    for (qsizetype i = 0; i < n;) {
        const QChar c = text.at(i);
        if (code) {
            out += c == QLatin1Char('`') ? QStringLiteral("</code>") : QString(c).toHtmlEscaped();
            code = c != QLatin1Char('`');
            ++i;
        } else if (c == QLatin1Char('\\') && i + 1 < n) {
            out += QString(text.at(i + 1)).toHtmlEscaped();
            i += 2;
        } else if (text.mid(i, 2) == QLatin1String("{{")) {
            const qsizetype end = text.indexOf(QStringLiteral("}}"), i + 2);
            // Without "}}" the rest is copied as escaped text and the scan stops.
            if (end < 0) {
                m_problems << QStringLiteral("an index term is not closed: %1").arg(text.mid(i, 40));
                out += text.mid(i).toHtmlEscaped();
                break;
            }
            out += indexTerm(text.mid(i + 2, end - i - 2));
            i = end + 2;
        } else if (c == QLatin1Char('[') && isReference(text, i)) {
            const qsizetype close = text.indexOf(QLatin1Char(']'), i);
            const qsizetype end = text.indexOf(QLatin1Char(')'), close + 2);
            out += reference(text.mid(i + 1, close - i - 1), text.mid(close + 2, end - close - 2));
            // The scan resumes just past the reference's ")".
            i = end + 1;
        } else if (text.mid(i, 2) == QLatin1String("**")) {
            out += bold ? QStringLiteral("</b>") : QStringLiteral("<b>");
            bold = !bold;
            i += 2;
        } else if (c == QLatin1Char('*')) {
            out += italic ? QStringLiteral("</i>") : QStringLiteral("<i>");
            italic = !italic;
            ++i;
        } else if (c == QLatin1Char('`')) {
            out += QStringLiteral("<code>");
            code = true;
            ++i;
        } else {
            out += QString(c).toHtmlEscaped();
            ++i;
        }
    }
    // A style left open is reported once, then closed in the order code, italic, bold.
    if (bold || italic || code)
        m_problems << QStringLiteral("a style is not closed: %1").arg(text.left(60));
    if (code)
        out += QStringLiteral("</code>");
    if (italic)
        out += QStringLiteral("</i>");
    if (bold)
        out += QStringLiteral("</b>");
    return out;
}

} // namespace helpgen
