// Tokenizer of Jet SQL text (see jet_lexer.h).
#include "platform/dao/jet_lexer.h"

namespace dao::jet {

namespace {

// A word starts with a letter or "_" and may go on with digits, so "a1" is one Word while "1a"
// lexes as the Number "1" followed by the Word "a".
bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isWordPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
// Only ASCII 0-9 count here, unlike isLetterOrNumber above, which also accepts digits of other
// scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the literal that starts at `from` with `quote` and ends with the same quote
// (a doubled quote inside stands for one); to the end of the text when it is never closed.
qsizetype quotedLength(QStringView s, qsizetype from, QChar quote)
{
    // Scans from the character after the opening quote. For 'it''s' the doubled quote is skipped
    // as a pair and the length returned is 7, the closing quote included.
    qsizetype i = from + 1;
    while (i < s.size()) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1 - from;
        }
        ++i;
    }
    // The unclosed literal takes the rest of the text, so nothing after its quote is ever
    // rewritten.
    return s.size() - from;
}

// Digits, then an optional "." with more digits ("12." gives 3), then an exponent.
qsizetype numberLength(QStringView s, qsizetype from)
{
    qsizetype i = from;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
    }
    // The exponent is taken only when a digit follows the optional sign: "1Ex" gives length 1, and
    // "Ex" then lexes as a Word.
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i - from;
}

void appendPiece(QString& out, const QString& piece)
{
    if (!out.isEmpty() && !piece.isEmpty()) {
        const QChar last = out.back();
        const QChar first = piece.front();
        // Checks only where two pieces meet, not inside a piece: "-" then "-" becomes "- -", and
        // "/" then "*" becomes "/ *", so neither can open an SQLite comment.
        if ((last == u'-' && first == u'-') || (last == u'/' && first == u'*'))
            out += u' ';
    }
    out += piece;
}

void renderInto(QString& out, const Node& node)
{
    // A group writes its open text, its children in order and its close text; an unclosed group
    // has an empty close, so no ")" is added.
    if (node.kind != Node::Kind::Group) {
        appendPiece(out, node.text);
        return;
    }
    appendPiece(out, node.open);
    for (const Node& child : node.children)
        renderInto(out, child);
    appendPiece(out, node.close);
}

} // namespace

std::vector<Node> parse(QStringView s)
{
    // One token list per open "(", with the innermost level on top; the bottom entry is the top
    // level that is returned.
    std::vector<std::vector<Node>> stack(1);
    qsizetype i = 0;
    // Every branch except the parentheses goes through add, which copies the token's text and
    // advances i past it.
    auto add = [&](Node::Kind kind, qsizetype length) {
        stack.back().push_back(Node::leaf(kind, s.mid(i, length).toString()));
        i += length;
    };
    while (i < s.size()) {
        const QChar c = s[i];
        if (c.isSpace()) {
            qsizetype j = i;
            while (j < s.size() && s[j].isSpace())
                ++j;
            add(Node::Kind::Space, j - i);
        } else if (isWordStart(c)) {
            qsizetype j = i;
            while (j < s.size() && isWordPart(s[j]))
                ++j;
            add(Node::Kind::Word, j - i);
        } else if (isDigit(c) || (c == u'.' && i + 1 < s.size() && isDigit(s[i + 1])
                                  && (stack.back().empty()
                                      || (stack.back().back().kind != Node::Kind::Word
                                          && stack.back().back().kind != Node::Kind::Name)))) {
            // A "." followed by a digit starts a number only when the last token at this level is
            // not a Word or Name: in "a.5" the "." stays a Symbol, while ".5" after a blank is the
            // Number ".5".
            add(Node::Kind::Number, numberLength(s, i));
        } else if (c == u'\'' || c == u'"') {
            add(Node::Kind::String, quotedLength(s, i, c));
        } else if (c == u'[') {
            // A bracketed name ends at the first "]" with no escape; without a "]" it takes the
            // rest of the text.
            const qsizetype close = s.indexOf(u']', i + 1);
            add(Node::Kind::Name, close < 0 ? s.size() - i : close + 1 - i);
        } else if (c == u'#') {
            // Everything up to the next "#" becomes one DateLit whatever it holds; whether it is a
            // date is decided later when it is rewritten.
            const qsizetype close = s.indexOf(u'#', i + 1);
            if (close < 0)
                add(Node::Kind::Symbol, 1);
            else
                add(Node::Kind::DateLit, close + 1 - i);
        } else if (c == u'?') {
            add(Node::Kind::Param, 1);
        } else if (c == u'(') {
            stack.emplace_back();
            ++i;
        } else if (c == u')') {
            // A ")" with no open group at this point stays a Symbol, so unbalanced text still
            // renders as written.
            if (stack.size() > 1) {
                std::vector<Node> children = std::move(stack.back());
                stack.pop_back();
                stack.back().push_back(Node::group(QStringLiteral("("), std::move(children),
                                                   QStringLiteral(")")));
                ++i;
            } else {
                add(Node::Kind::Symbol, 1);
            }
        } else {
            const QStringView two = s.mid(i, 2);
            if (two == u"<=" || two == u">=" || two == u"<>" || two == u"!=")
                add(Node::Kind::Symbol, 2);
            else
                add(Node::Kind::Symbol, 1);
        }
    }
    // Groups still open at the end are wrapped innermost first, each with an empty close.
    while (stack.size() > 1) { // a "(" the text never closed
        std::vector<Node> children = std::move(stack.back());
        stack.pop_back();
        stack.back().push_back(Node::group(QStringLiteral("("), std::move(children), QString()));
    }
    return std::move(stack.front());
}

QString render(const std::vector<Node>& nodes)
{
    QString out;
    for (const Node& node : nodes)
        renderInto(out, node);
    return out;
}

QString render(const Node& node)
{
    QString out;
    renderInto(out, node);
    return out;
}

// Half-open range; from == to gives an empty string.
QString render(const std::vector<Node>& items, qsizetype from, qsizetype to)
{
    QString out;
    for (qsizetype i = from; i < to; ++i)
        renderInto(out, items[size_t(i)]);
    return out;
}

qsizetype nextNonSpace(const std::vector<Node>& items, qsizetype i)
{
    while (i < qsizetype(items.size()) && items[size_t(i)].isSpace())
        ++i;
    return i;
}

// Starts at i-1, so the token at i itself is never returned.
qsizetype prevNonSpace(const std::vector<Node>& items, qsizetype i)
{
    --i;
    while (i >= 0 && items[size_t(i)].isSpace())
        --i;
    return i;
}

} // namespace dao::jet
