// Splits Jet SQL text into tokens and nests them by parentheses, so that the dialect
// adapter can rewrite the places where Jet and SQLite differ without ever looking inside a
// string literal. Rendering an unchanged tree gives back the original text exactly.
#pragma once
#include <vector>
#include <QString>
#include <QStringView>

namespace dao::jet {

// What an expression yields, as far as the adapter needs to know: dates turn into the
// regional short date as text, and Currency is computed exactly.
// RealLiteral is a number written with a fraction: Currency with it stays Currency.
enum class ValueType { Unknown, Text, Date, Currency, Integer, Real, RealLiteral };

struct Node {
    enum class Kind {
        Space,      // blanks, tabs and line breaks
        Word,       // a bare name or keyword
        Number,     // 12, 1.5, .5, 1E3
        String,     // 'text' (also "text" as Jet writes it; see quote)
        Name,       // [bracketed name]
        DateLit,    // #12/31/2024#
        Param,      // ?
        Symbol,     // operators and punctuation other than parentheses
        Group,      // ( ... ) or a synthetic group made by a rewrite
        Raw,        // text produced by a rewrite, kept as it is
    };
    Kind kind = Kind::Raw;
    QString text;                 // leaves: their text; groups: unused
    std::vector<Node> children;   // groups only
    QString open;                 // groups: "(" as read, or a rewrite's opening text
    QString close;                // groups: ")" as read ("" when the text ended first)
    ValueType valueType = ValueType::Unknown; // Raw text of a rewrite: what it yields

    bool isWord(QLatin1String w) const
    {
        return kind == Kind::Word && text.compare(w, Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(QLatin1String s) const { return kind == Kind::Symbol && text == s; }
    bool isSpace() const { return kind == Kind::Space; }
    bool isParenGroup() const { return kind == Kind::Group && open == QLatin1String("("); }

    static Node leaf(Kind kind, QString text)
    {
        Node n;
        n.kind = kind;
        n.text = std::move(text);
        return n;
    }
    static Node group(QString open, std::vector<Node> children, QString close)
    {
        Node n;
        n.kind = Kind::Group;
        n.open = std::move(open);
        n.children = std::move(children);
        n.close = std::move(close);
        return n;
    }
};

// Reads Jet SQL text into a tree: a "(" opens a group that the matching ")" closes; a ")"
// without its "(" stays a symbol. Unterminated literals run to the end of the text.
std::vector<Node> parse(QStringView sql);

// Writes a tree back as text. Two "-" that end up next to each other are kept apart by a
// blank, so that SQLite never reads them as the start of a comment.
QString render(const std::vector<Node>& nodes);
QString render(const Node& node);
// The text of the tokens [from, to) of one level.
QString render(const std::vector<Node>& items, qsizetype from, qsizetype to);

// The first token at or after `i` that is not a blank (items.size() when there is none),
// and the last one before `i` (-1 when there is none).
qsizetype nextNonSpace(const std::vector<Node>& items, qsizetype i);
qsizetype prevNonSpace(const std::vector<Node>& items, qsizetype i);

} // namespace dao::jet
