// Expression rewrites of the Jet dialect adapter (see jet_rewrites.h): each run of operands
// joined by arithmetic and "&" is read with VB's operator precedence and written back with
// "&" as jet_concat(), "\" and Mod as jet_intdiv() and jet_mod(), "/" as a real division and
// "+" of two operands that may be texts as jet_add();
// a lone call of a text function carries COLLATE PL.
#include "platform/dao/jet_rewrites.h"

namespace dao::jet {

using Kind = Node::Kind;
using Nodes = std::vector<Node>;

bool isKeyword(const Node& n)
{
    if (n.kind != Kind::Word)
        return false;
    static const char* const words[] = {
        "SELECT", "DISTINCT", "DISTINCTROW", "TOP", "ALL", "FROM", "WHERE", "GROUP", "BY",
        "HAVING", "ORDER", "ASC", "DESC", "AS", "ON", "JOIN", "INNER", "LEFT", "RIGHT",
        "OUTER", "FULL", "CROSS", "UNION", "INSERT", "INTO", "VALUES", "UPDATE", "SET",
        "DELETE", "AND", "OR", "NOT", "XOR", "LIKE", "IS", "IN", "BETWEEN", "EXISTS",
        "CASE", "WHEN", "THEN", "ELSE", "END", "LIMIT", "OFFSET", "COLLATE", "ESCAPE",
        "PARAMETERS", "MOD", "PERCENT", "WITH", "INTERSECT", "EXCEPT", "PIVOT", "TRANSFORM",
    };
    for (const char* w : words)
        if (n.isWord(QLatin1String(w)))
            return true;
    return false;
}

namespace {

// Functions whose result is text: their calls carry the Polish collation.
bool isTextFunction(QString name)
{
    if (name.startsWith(u'"'))
        name = name.mid(1, name.size() - 2);
    static const char* const names[] = {
        "CStr", "Left", "Right", "Mid", "Trim", "LTrim", "RTrim", "UCase", "LCase", "Chr",
        "Format", "Nz", "IIf", "Switch", "Space", "String", "Replace",
    };
    for (const char* f : names)
        if (name.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int precedence(const Node& n)
{
    if (n.kind == Kind::Symbol) {
        if (n.text == u"^")
            return 10;
        if (n.text == u"*" || n.text == u"/")
            return 8;
        if (n.text == u"\\")
            return 7;
        if (n.text == u"+" || n.text == u"-")
            return 5;
        if (n.text == u"&")
            return 4;
    }
    if (n.isWord(QLatin1String("Mod")))
        return 6;
    return -1;
}

struct Operand {
    qsizetype from = 0;   // first token
    qsizetype to = 0;     // one past the last token
    bool textFunction = false;
    bool signedOperand = false;
};

// Reads one operand at `i` (a literal, a name with its qualifiers, a function call or a
// parenthesised group, after any unary signs); false when none starts there.
bool readOperand(const Nodes& items, qsizetype i, Operand* out)
{
    const qsizetype size = items.size();
    qsizetype q = i;
    bool signedOperand = false;
    while (q < size && (items[size_t(q)].isSymbol(QLatin1String("-"))
                        || items[size_t(q)].isSymbol(QLatin1String("+")))) {
        signedOperand = true;
        q = nextNonSpace(items, q + 1);
    }
    if (q >= size)
        return false;
    const Node& n = items[size_t(q)];
    bool textFunction = false;
    switch (n.kind) {
    case Kind::Number:
    case Kind::String:
    case Kind::DateLit:
    case Kind::Param:
    case Kind::Raw:
    case Kind::Group:
        ++q;
        break;
    case Kind::Word:
    case Kind::Name: {
        if (isKeyword(n))
            return false;
        qsizetype end = q + 1;
        for (;;) { // qualifiers: table.column, table.*
            const qsizetype dot = nextNonSpace(items, end);
            if (dot >= size || !items[size_t(dot)].isSymbol(QLatin1String(".")))
                break;
            const qsizetype part = nextNonSpace(items, dot + 1);
            if (part >= size)
                break;
            const Node& p = items[size_t(part)];
            if (p.kind != Kind::Word && p.kind != Kind::Name && !p.isSymbol(QLatin1String("*")))
                break;
            end = part + 1;
        }
        const qsizetype call = nextNonSpace(items, end);
        if (end == q + 1 && n.kind == Kind::Word && call < size
            && items[size_t(call)].isParenGroup()) {
            textFunction = isTextFunction(n.text);
            end = call + 1;
        }
        q = end;
        break;
    }
    default:
        return false;
    }
    out->from = i;
    out->to = q;
    out->textFunction = textFunction;
    out->signedOperand = signedOperand;
    return true;
}

// One run of operands joined by arithmetic and "&" operators, turned back into text with
// VB's precedence: ^, then * and /, then \, then Mod, then + and -, then &.
class RunWriter {
public:
    RunWriter(const Nodes& items, const std::vector<Operand>& operands, const std::vector<qsizetype>& ops)
        : m_items(items), m_operands(operands), m_ops(ops) {}

    QString write()
    {
        m_next = 0;
        Expr e = parse(0);
        return finish(e);
    }

private:
    struct Expr {
        QString text;
        QStringList concatArgs; // non-empty: an "&" chain not written out yet
    };

    static bool isNumberLiteral(const Expr& e)
    {
        if (!e.concatArgs.isEmpty())
            return false;
        const std::vector<Node> tokens = jet::parse(e.text);
        return tokens.size() == 1 && tokens.front().kind == Kind::Number;
    }

    QString finish(const Expr& e) const
    {
        if (e.concatArgs.isEmpty())
            return e.text;
        return QStringLiteral("(jet_concat(") + e.concatArgs.join(QStringLiteral(", "))
            + QStringLiteral(")") + QString(kCollatePl) + QStringLiteral(")");
    }

    QString operandText(size_t k) const
    {
        return render(m_items, m_operands[k].from, m_operands[k].to);
    }

    // The operator k (between operand k-1 and k) with the blanks around it.
    QString operatorText(size_t k) const
    {
        return render(m_items, m_operands[k - 1].to, m_operands[k].from);
    }

    Expr parse(int minPrecedence)
    {
        Expr lhs{operandText(m_next), {}};
        ++m_next;
        while (m_next < m_operands.size()) {
            const Node& op = m_items[size_t(m_ops[m_next - 1])];
            const int p = precedence(op);
            if (p < minPrecedence)
                break;
            const size_t opIndex = m_next;
            Expr rhs = parse(p + 1);
            lhs = combine(lhs, op, opIndex, rhs);
        }
        return lhs;
    }

    Expr combine(const Expr& lhs, const Node& op, size_t opIndex, const Expr& rhs) const
    {
        if (op.isSymbol(QLatin1String("&"))) {
            Expr e;
            e.concatArgs = lhs.concatArgs.isEmpty() ? QStringList{lhs.text} : lhs.concatArgs;
            e.concatArgs << finish(rhs);
            return e;
        }
        const QString l = finish(lhs);
        const QString r = finish(rhs);
        if (op.isSymbol(QLatin1String("\\")))
            return {QStringLiteral("jet_intdiv(") + l + QStringLiteral(", ") + r + u')', {}};
        if (op.isWord(QLatin1String("Mod")))
            return {QStringLiteral("jet_mod(") + l + QStringLiteral(", ") + r + u')', {}};
        if (op.isSymbol(QLatin1String("/")))
            return {l + QStringLiteral(" * 1.0") + operatorText(opIndex) + r, {}};
        // "+" joins two texts in Jet, adds a number to a numeric text and days to a date.
        if (op.isSymbol(QLatin1String("+")) && !(isNumberLiteral(lhs) && isNumberLiteral(rhs)))
            return {QStringLiteral("jet_add(") + l + QStringLiteral(", ") + r + u')', {}};
        return {l + operatorText(opIndex) + r, {}};
    }

    const Nodes& m_items;
    const std::vector<Operand>& m_operands;
    const std::vector<qsizetype>& m_ops;
    size_t m_next = 0;
};

bool needsRewrite(const Node& op, const Node& left, const Node& right)
{
    if (op.isSymbol(QLatin1String("+")))
        return left.kind != Kind::Number || right.kind != Kind::Number; // 1 + 2 stays
    return op.isSymbol(QLatin1String("&")) || op.isSymbol(QLatin1String("\\"))
        || op.isSymbol(QLatin1String("/")) || op.isWord(QLatin1String("Mod"));
}

} // namespace

void rewriteExpressions(Nodes& items)
{
    for (Node& n : items)
        if (n.kind == Kind::Group)
            rewriteExpressions(n.children);

    qsizetype i = 0;
    while (i < qsizetype(items.size())) {
        if (items[size_t(i)].isSpace()) {
            ++i;
            continue;
        }
        Operand first;
        if (!readOperand(items, i, &first)) {
            // An "&" whose operands could not be read would be SQLite's bitwise AND: made a
            // syntax error instead of a silently wrong result.
            if (items[size_t(i)].isSymbol(QLatin1String("&")))
                items[size_t(i)].text = QStringLiteral("&&");
            ++i;
            continue;
        }
        std::vector<Operand> operands{first};
        std::vector<qsizetype> ops;
        bool rewrite = false;
        for (;;) {
            const qsizetype op = nextNonSpace(items, operands.back().to);
            if (op >= qsizetype(items.size()) || precedence(items[size_t(op)]) < 0)
                break;
            Operand next;
            if (!readOperand(items, nextNonSpace(items, op + 1), &next))
                break;
            rewrite = rewrite || needsRewrite(items[size_t(op)], items[size_t(operands.back().from)], items[size_t(next.from)]);
            ops.push_back(op);
            operands.push_back(next);
        }
        const qsizetype end = operands.back().to;
        QString text;
        if (rewrite)
            text = RunWriter(items, operands, ops).write();
        else if (operands.size() == 1 && first.textFunction && !first.signedOperand)
            text = u'(' + render(items, first.from, first.to) + QString(kCollatePl) + u')';
        if (text.isEmpty()) {
            i = end;
            continue;
        }
        items.erase(items.begin() + first.from, items.begin() + end);
        items.insert(items.begin() + first.from, Node::leaf(Kind::Raw, text));
        i = first.from + 1;
    }
}

} // namespace dao::jet
