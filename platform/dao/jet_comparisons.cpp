// Comparison rewrite of the Jet dialect adapter (see jet_rewrites.h). Jet compares every
// text without case; SQLite does so only where a column declared COLLATE PL takes part, so
// a comparison of literals, parameters or function results gets the collation written in.
// Columns and numbers are left alone: a column's own collation already applies, and a
// COLLATE on an indexed number column would keep SQLite from using its index.
#include "platform/dao/jet_rewrites.h"

namespace dao::jet {

namespace {

using Kind = Node::Kind;
using Nodes = std::vector<Node>;

enum class OperandKind { Column, Number, Other, None };

bool isComparison(const Node& n)
{
    static const char* const symbols[] = {"=", "<>", "<", ">", "<=", ">=", "!="};
    for (const char* s : symbols)
        if (n.isSymbol(QLatin1String(s)))
            return true;
    return false;
}

bool isArithmetic(const Node& n)
{
    static const char* const symbols[] = {"+", "-", "*", "/", "\\", "^", "&", "%", "|"};
    for (const char* s : symbols)
        if (n.isSymbol(QLatin1String(s)))
            return true;
    return n.isWord(QLatin1String("Mod"));
}

bool isNameToken(const Node& n)
{
    return (n.kind == Kind::Word && !isKeyword(n)) || n.kind == Kind::Name;
}

// The operand that ends at `last`: its first token, or -1 when it is not one operand (an
// arithmetic run, a keyword).
qsizetype operandStart(const Nodes& items, qsizetype last)
{
    const Node& n = items[size_t(last)];
    qsizetype start = last;
    if (n.kind == Kind::Group) {
        const qsizetype name = prevNonSpace(items, last);
        if (name >= 0 && items[size_t(name)].kind == Kind::Word && !isKeyword(items[size_t(name)]))
            start = name;
    } else if (isNameToken(n)) {
        for (;;) { // table.column
            const qsizetype dot = prevNonSpace(items, start);
            if (dot < 0 || !items[size_t(dot)].isSymbol(QLatin1String(".")))
                break;
            const qsizetype part = prevNonSpace(items, dot);
            if (part < 0 || !isNameToken(items[size_t(part)]))
                break;
            start = part;
        }
    } else if (n.kind != Kind::String && n.kind != Kind::Param && n.kind != Kind::Raw
               && n.kind != Kind::Number) {
        return -1;
    }
    const qsizetype before = prevNonSpace(items, start);
    if (before >= 0 && (isArithmetic(items[size_t(before)]) || items[size_t(before)].isWord(QLatin1String("COLLATE"))))
        return -1;
    return start;
}

OperandKind kindOf(const Nodes& items, qsizetype first, qsizetype last)
{
    const Node& n = items[size_t(first)];
    if (n.kind == Kind::Number)
        return OperandKind::Number;
    if (isNameToken(n) && !items[size_t(last)].isParenGroup())
        return OperandKind::Column;
    return OperandKind::Other;
}

// The kind of the operand that starts at `first` (after unary signs).
OperandKind kindAt(const Nodes& items, qsizetype first)
{
    const qsizetype size = qsizetype(items.size());
    while (first < size && (items[size_t(first)].isSymbol(QLatin1String("-")) || items[size_t(first)].isSymbol(QLatin1String("+"))))
        first = nextNonSpace(items, first + 1);
    if (first >= size)
        return OperandKind::None;
    const Node& n = items[size_t(first)];
    if (n.kind == Kind::Number)
        return OperandKind::Number;
    if (isNameToken(n)) {
        const qsizetype after = nextNonSpace(items, first + 1);
        return after < size && items[size_t(after)].isParenGroup() ? OperandKind::Other : OperandKind::Column;
    }
    return isKeyword(n) ? OperandKind::None : OperandKind::Other;
}

bool carriesCollation(const Node& n)
{
    return n.kind == Kind::Raw && n.text.contains(QLatin1String("COLLATE"));
}

} // namespace

void addComparisonCollations(Nodes& items)
{
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        const Node& op = items[size_t(i)];
        const bool list = op.isWord(QLatin1String("IN")) || op.isWord(QLatin1String("BETWEEN"));
        if (!list && !isComparison(op))
            continue;
        qsizetype last = prevNonSpace(items, i);
        if (list && last >= 0 && items[size_t(last)].isWord(QLatin1String("NOT")))
            last = prevNonSpace(items, last);
        if (last < 0)
            continue;
        const qsizetype first = operandStart(items, last);
        if (first < 0 || carriesCollation(items[size_t(last)]))
            continue;
        if (kindOf(items, first, last) != OperandKind::Other)
            continue;
        if (items[size_t(first)].kind == Kind::Word && isTextFunction(items[size_t(first)].text))
            continue; // collated as a text-function call already
        const qsizetype right = nextNonSpace(items, i + 1);
        const OperandKind rightKind = op.isWord(QLatin1String("IN")) ? OperandKind::Other : kindAt(items, right);
        if (rightKind == OperandKind::Column || rightKind == OperandKind::Number || rightKind == OperandKind::None)
            continue;
        items.insert(items.begin() + last + 1, Node::leaf(Kind::Raw, QString(kCollatePl)));
        ++i;
    }
}

} // namespace dao::jet
