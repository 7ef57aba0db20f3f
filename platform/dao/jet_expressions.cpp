// Expression rewrites of the Jet dialect adapter (see jet_rewrites.h): each run of operands
// joined by arithmetic and "&" is read with VB's operator precedence and written back with
// "&" as jet_concat(), "\" and Mod as jet_intdiv() and jet_mod(), "/" as a real division and
// "+" of two operands that may be texts as jet_add();
// a lone call of a text function carries COLLATE PL.
#include <tuple>

#include "platform/dao/jet_rewrites.h"
#include "platform/dao/jet_types.h"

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

bool isTextFunction(QString name)
{
    if (name.startsWith(u'"'))
        name = name.mid(1, name.size() - 2);
    static const char* const names[] = {
        "CStr", "Left", "Right", "Mid", "Trim", "LTrim", "RTrim", "UCase", "LCase", "Chr",
        "Format", "Nz", "IIf", "Switch", "Space", "String", "Replace", "jet_datetext",
    };
    for (const char* f : names)
        if (name.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {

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
    RunWriter(const Nodes& items, const std::vector<Operand>& operands, const std::vector<qsizetype>& ops,
              const ColumnTypes* types)
        : m_items(items), m_operands(operands), m_ops(ops), m_types(types) {}

    // The run's text and what it yields.
    std::pair<QString, ValueType> write()
    {
        m_next = 0;
        Expr e = parse(0);
        return {finish(e), e.type};
    }

private:
    struct Expr {
        QString text;
        QStringList concatArgs; // non-empty: an "&" chain not written out yet
        ValueType type = ValueType::Unknown;
        bool numberLiteral = false;
    };

    static QString finish(const Expr& e)
    {
        if (e.concatArgs.isEmpty())
            return e.text;
        return QStringLiteral("(jet_concat(") + e.concatArgs.join(QStringLiteral(", "))
            + QStringLiteral(")") + QString(kCollatePl) + QStringLiteral(")");
    }

    // A part of "&": a date prints as the regional short date, as Jet prints it.
    static QString concatPart(const Expr& e)
    {
        const QString text = finish(e);
        return e.type == ValueType::Date ? QStringLiteral("jet_datetext(") + text + u')' : text;
    }

    Expr operand(size_t k) const
    {
        const Operand& o = m_operands[k];
        Expr e;
        e.text = render(m_items, o.from, o.to);
        e.type = typeOf(m_items, o.from, o.to, m_types);
        const qsizetype first = nextNonSpace(m_items, o.from);
        e.numberLiteral = o.to == first + 1 && m_items[size_t(first)].kind == Kind::Number;
        return e;
    }

    // The operator k (between operand k-1 and k) with the blanks around it.
    QString operatorText(size_t k) const
    {
        return render(m_items, m_operands[k - 1].to, m_operands[k].from);
    }

    Expr parse(int minPrecedence)
    {
        Expr lhs = operand(m_next);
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

    static Expr call(const char* function, const QString& l, const QString& r, ValueType type)
    {
        Expr e;
        e.text = QLatin1String(function) + u'(' + l + QStringLiteral(", ") + r + u')';
        e.type = type;
        return e;
    }

    Expr combine(const Expr& lhs, const Node& op, size_t opIndex, const Expr& rhs) const
    {
        const ValueType type = combinedType(lhs.type, op, rhs.type);
        if (op.isSymbol(QLatin1String("&"))) {
            Expr e;
            e.concatArgs = lhs.concatArgs.isEmpty() ? QStringList{concatPart(lhs)} : lhs.concatArgs;
            e.concatArgs << concatPart(rhs);
            e.type = ValueType::Text;
            return e;
        }
        const QString l = finish(lhs);
        const QString r = finish(rhs);
        if (op.isSymbol(QLatin1String("\\")))
            return call("jet_intdiv", l, r, type);
        if (op.isWord(QLatin1String("Mod")))
            return call("jet_mod", l, r, type);
        // Currency is exact: a scaled integer, as Jet keeps it
        if (type == ValueType::Currency) {
            if (op.isSymbol(QLatin1String("+")))
                return call("jet_cadd", l, r, type);
            if (op.isSymbol(QLatin1String("-")))
                return call("jet_csub", l, r, type);
            if (op.isSymbol(QLatin1String("*")))
                return call("jet_cmul", l, r, type);
        }
        // "+" joins two texts in Jet, adds a number to a numeric text and days to a date.
        if (op.isSymbol(QLatin1String("+")) && !(lhs.numberLiteral && rhs.numberLiteral))
            return call("jet_add", l, r, type);
        Expr e;
        e.type = type;
        if (op.isSymbol(QLatin1String("/")))
            e.text = l + QStringLiteral(" * 1.0") + operatorText(opIndex) + r;
        else
            e.text = l + operatorText(opIndex) + r;
        return e;
    }

    const Nodes& m_items;
    const std::vector<Operand>& m_operands;
    const std::vector<qsizetype>& m_ops;
    const ColumnTypes* m_types;
    size_t m_next = 0;
};

bool needsRewrite(const Node& op, const Node& left, const Node& right)
{
    if (op.isSymbol(QLatin1String("+")))
        return left.kind != Kind::Number || right.kind != Kind::Number; // 1 + 2 stays
    return op.isSymbol(QLatin1String("&")) || op.isSymbol(QLatin1String("\\"))
        || op.isSymbol(QLatin1String("/")) || op.isWord(QLatin1String("Mod"));
}

// Sum and Avg of Currency add exactly; CStr of a date gives the regional short date.
void renameTypedCalls(Nodes& items, const ColumnTypes* types)
{
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        Node& n = items[size_t(i)];
        const qsizetype next = nextNonSpace(items, i + 1);
        if (n.kind != Kind::Word || next >= qsizetype(items.size()) || !items[size_t(next)].isParenGroup())
            continue;
        const Nodes& args = items[size_t(next)].children;
        const qsizetype first = nextNonSpace(args, 0);
        if (first < qsizetype(args.size()) && args[size_t(first)].isWord(QLatin1String("DISTINCT")))
            continue;
        const ValueType type = typeOf(args, 0, qsizetype(args.size()), types);
        if (type == ValueType::Currency && n.isWord(QLatin1String("Sum")))
            n.text = QStringLiteral("jet_cur_sum");
        else if (type == ValueType::Currency && n.isWord(QLatin1String("Avg")))
            n.text = QStringLiteral("jet_cur_avg");
        else if (type == ValueType::Date && n.isWord(QLatin1String("CStr")))
            n.text = QStringLiteral("jet_datetext");
    }
}

} // namespace

void rewriteExpressions(Nodes& items, const ColumnTypes* types)
{
    for (Node& n : items)
        if (n.kind == Kind::Group)
            rewriteExpressions(n.children, types);
    if (types)
        renameTypedCalls(items, types);
    addComparisonCollations(items);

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
            rewrite = rewrite || needsRewrite(items[size_t(op)], items[size_t(operands.back().from)], items[size_t(next.from)])
                      || (types && (typeOf(items, operands.back().from, operands.back().to, types) == ValueType::Currency
                                    || typeOf(items, next.from, next.to, types) == ValueType::Currency));
            ops.push_back(op);
            operands.push_back(next);
        }
        const qsizetype end = operands.back().to;
        QString text;
        ValueType type = ValueType::Unknown;
        if (rewrite)
            std::tie(text, type) = RunWriter(items, operands, ops, types).write();
        else if (operands.size() == 1 && first.textFunction && !first.signedOperand) {
            text = u'(' + render(items, first.from, first.to) + QString(kCollatePl) + u')';
            type = typeOf(items, first.from, first.to, types);
        }
        if (text.isEmpty()) {
            i = end;
            continue;
        }
        items.erase(items.begin() + first.from, items.begin() + end);
        items.insert(items.begin() + first.from, Node::leaf(Kind::Raw, text));
        items[size_t(first.from)].valueType = type;
        i = first.from + 1;
    }
}

} // namespace dao::jet
