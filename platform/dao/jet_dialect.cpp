// Rewriting Jet SQL text into SQLite text (see jet_dialect.h).
//
// The text is read into a token tree (jet_lexer.h) and rewritten level by level, innermost
// parentheses first:
//  - literals: "text" becomes 'text', [name] becomes "name", #m/d/yyyy# becomes the ISO text
//    the database stores dates as, True/False become -1/0;
//  - statements: DISTINCTROW is dropped (rows of keyed tables are distinct already),
//    DELETE * FROM loses its "*", TOP n becomes LIMIT n;
//  - expressions, with VB's operator precedence: "&" becomes jet_concat(...), "\" and Mod
//    become jet_intdiv() and jet_mod(), "/" divides as real numbers; Left( and Right( are
//    quoted because SQLite reads LEFT and RIGHT as join keywords;
//  - text order: ORDER BY and GROUP BY terms, "&" results and the text functions carry
//    COLLATE PL, so that computed text sorts, groups and compares as column text does.
// Everything else, including parameters ("?"), is left as written.
#include "platform/dao/jet_dialect.h"

#include <QCache>
#include <QDate>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTime>

#include "platform/dao/jet_lexer.h"

namespace dao {

namespace {

using jet::Node;
using Kind = jet::Node::Kind;
using Nodes = std::vector<Node>;

const QString kCollate = QStringLiteral(" COLLATE PL");

// Words that are never the start of an operand.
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

qsizetype nextNonSpace(const Nodes& items, qsizetype i)
{
    while (i < qsizetype(items.size()) && items[size_t(i)].isSpace())
        ++i;
    return i;
}

qsizetype prevNonSpace(const Nodes& items, qsizetype i)
{
    --i;
    while (i >= 0 && items[size_t(i)].isSpace())
        --i;
    return i;
}

QString renderRange(const Nodes& items, qsizetype from, qsizetype to)
{
    Nodes part(items.begin() + from, items.begin() + to);
    return jet::render(part);
}

Node raw(QString text) { return Node::leaf(Kind::Raw, std::move(text)); }

// ---- literals ---------------------------------------------------------------------------

QString singleQuoted(const QString& content)
{
    QString inner = content;
    inner.replace(u'\'', QStringLiteral("''"));
    return u'\'' + inner + u'\'';
}

// "text" with "" for a quote inside -> 'text'; an unterminated literal stays as it is.
QString doubleToSingleQuoted(const QString& literal)
{
    if (literal.size() < 2 || !literal.endsWith(u'"'))
        return literal;
    QString content = literal.mid(1, literal.size() - 2);
    content.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return singleQuoted(content);
}

QString bracketToQuotedName(const QString& name)
{
    if (!name.endsWith(u']'))
        return name;
    QString inner = name.mid(1, name.size() - 2);
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

// Jet's date literal, #m/d/yyyy#, #yyyy-mm-dd#, either with a time "h:mm[:ss] [AM|PM]", or a
// time alone; the ISO text the database stores, or an empty string when it is no date.
QString dateLiteralToIso(const QString& literal)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(?:(?:(\d{1,2})/(\d{1,2})/(\d{1,4}))|(?:(\d{4})-(\d{1,2})-(\d{1,2})))?)"
        R"(\s*(?:(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const QString content = literal.mid(1, literal.size() - 2);
    const QRegularExpressionMatch m = re.match(content);
    if (!m.hasMatch() || content.trimmed().isEmpty())
        return {};
    QDate date(1899, 12, 30);
    if (m.capturedLength(1) > 0) {
        int year = m.captured(3).toInt();
        if (m.capturedLength(3) <= 2)
            year += year < 30 ? 2000 : 1900;
        date = QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
    } else if (m.capturedLength(4) > 0) {
        date = QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    }
    if (!date.isValid())
        return {};
    QString iso = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (m.capturedLength(7) > 0) {
        int hour = m.captured(7).toInt();
        const QString ampm = m.captured(10).toUpper();
        if (!ampm.isEmpty()) {
            if (hour < 1 || hour > 12)
                return {};
            hour = hour % 12 + (ampm == u"PM" ? 12 : 0);
        }
        const QTime time(hour, m.captured(8).toInt(), m.captured(9).toInt());
        if (!time.isValid())
            return {};
        if (time != QTime(0, 0))
            iso += u' ' + time.toString(QStringLiteral("HH:mm:ss"));
    }
    return iso;
}

bool isQualified(const Nodes& items, qsizetype i)
{
    const qsizetype p = prevNonSpace(items, i);
    return p >= 0 && items[size_t(p)].isSymbol(QLatin1String("."));
}

// Literal and keyword rewrites that need no context beyond the neighbouring tokens.
void rewriteLeaves(Nodes& items)
{
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        Node& n = items[size_t(i)];
        switch (n.kind) {
        case Kind::Group:
            rewriteLeaves(n.children);
            break;
        case Kind::String:
            if (n.text.startsWith(u'"'))
                n.text = doubleToSingleQuoted(n.text);
            break;
        case Kind::Name:
            n.text = bracketToQuotedName(n.text);
            break;
        case Kind::DateLit: {
            const QString iso = dateLiteralToIso(n.text);
            if (iso.isEmpty())
                n.text += u' '; // stays "#...#": SQLite refuses it instead of misreading it
            else
                n = Node::leaf(Kind::String, singleQuoted(iso));
            break;
        }
        case Kind::Word:
            if (isQualified(items, i))
                break;
            if (n.isWord(QLatin1String("True"))) {
                n = raw(QStringLiteral("-1"));
            } else if (n.isWord(QLatin1String("False"))) {
                n = raw(QStringLiteral("0"));
            } else if (n.isWord(QLatin1String("Left")) || n.isWord(QLatin1String("Right"))) {
                const qsizetype next = nextNonSpace(items, i + 1);
                if (next < qsizetype(items.size()) && items[size_t(next)].isParenGroup())
                    n.text = u'"' + n.text + u'"'; // a function call, not a join
            } else if (n.isWord(QLatin1String("DISTINCTROW"))) {
                const qsizetype next = i + 1;
                items.erase(items.begin() + i,
                            items.begin() + (next < qsizetype(items.size())
                                                     && items[size_t(next)].isSpace()
                                                 ? next + 1
                                                 : next));
                --i;
            }
            break;
        default:
            break;
        }
    }
}

// DELETE * FROM t, DELETE t.* FROM t -> DELETE FROM t.
void rewriteDeleteStar(Nodes& items)
{
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        if (!items[size_t(i)].isWord(QLatin1String("DELETE")))
            continue;
        const qsizetype a = nextNonSpace(items, i + 1);
        qsizetype end = -1;
        if (a < qsizetype(items.size()) && items[size_t(a)].isSymbol(QLatin1String("*"))) {
            end = a + 1;
        } else if (a < qsizetype(items.size())
                   && (items[size_t(a)].kind == Kind::Word || items[size_t(a)].kind == Kind::Name)
                   && !items[size_t(a)].isWord(QLatin1String("FROM"))) {
            const qsizetype dot = nextNonSpace(items, a + 1);
            const qsizetype star = nextNonSpace(items, dot + 1);
            if (star < qsizetype(items.size()) && items[size_t(dot)].isSymbol(QLatin1String("."))
                && items[size_t(star)].isSymbol(QLatin1String("*")))
                end = star + 1;
        }
        if (end < 0)
            continue;
        const qsizetype from = nextNonSpace(items, end);
        if (from < qsizetype(items.size()) && items[size_t(from)].isWord(QLatin1String("FROM")))
            items.erase(items.begin() + a, items.begin() + from);
    }
}

// ---- expressions ------------------------------------------------------------------------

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

    QString finish(const Expr& e) const
    {
        if (e.concatArgs.isEmpty())
            return e.text;
        return QStringLiteral("(jet_concat(") + e.concatArgs.join(QStringLiteral(", "))
            + QStringLiteral(")") + kCollate + QStringLiteral(")");
    }

    QString operandText(size_t k) const
    {
        return renderRange(m_items, m_operands[k].from, m_operands[k].to);
    }

    // The operator k (between operand k-1 and k) with the blanks around it.
    QString operatorText(size_t k) const
    {
        return renderRange(m_items, m_operands[k - 1].to, m_operands[k].from);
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
        return {l + operatorText(opIndex) + r, {}};
    }

    const Nodes& m_items;
    const std::vector<Operand>& m_operands;
    const std::vector<qsizetype>& m_ops;
    size_t m_next = 0;
};

bool needsRewrite(const Node& op)
{
    return op.isSymbol(QLatin1String("&")) || op.isSymbol(QLatin1String("\\"))
        || op.isSymbol(QLatin1String("/")) || op.isWord(QLatin1String("Mod"));
}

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
            rewrite = rewrite || needsRewrite(items[size_t(op)]);
            ops.push_back(op);
            operands.push_back(next);
        }
        const qsizetype end = operands.back().to;
        QString text;
        if (rewrite)
            text = RunWriter(items, operands, ops).write();
        else if (operands.size() == 1 && first.textFunction && !first.signedOperand)
            text = u'(' + renderRange(items, first.from, first.to) + kCollate + u')';
        if (text.isEmpty()) {
            i = end;
            continue;
        }
        items.erase(items.begin() + first.from, items.begin() + end);
        items.insert(items.begin() + first.from, raw(text));
        i = first.from + 1;
    }
}

// ---- clauses ----------------------------------------------------------------------------

bool endsClause(const Node& n)
{
    static const char* const words[] = {"HAVING", "ORDER", "GROUP", "UNION", "LIMIT",
                                        "OFFSET", "WINDOW", "INTERSECT", "EXCEPT", "PIVOT"};
    if (n.isSymbol(QLatin1String(";")))
        return true;
    for (const char* w : words)
        if (n.isWord(QLatin1String(w)))
            return true;
    return false;
}

bool isUnion(const Node& n) { return n.isWord(QLatin1String("UNION")); }

// SELECT ... UNION SELECT ... ORDER BY t -> SELECT * FROM (SELECT ... UNION SELECT ...)
// ORDER BY t. SQLite cannot apply a COLLATE to the ORDER BY of a union whose members
// group ("no such column"), but it can on a plain select over the union.
void wrapCompoundBeforeOrderBy(Nodes& items)
{
    qsizetype lastUnion = -1;
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i)
        if (isUnion(items[size_t(i)]))
            lastUnion = i;
    if (lastUnion < 0)
        return;
    qsizetype order = lastUnion + 1;
    while (order < qsizetype(items.size()) && !items[size_t(order)].isWord(QLatin1String("ORDER"))
           && !items[size_t(order)].isSymbol(QLatin1String(";")))
        ++order;
    if (order >= qsizetype(items.size()) || !items[size_t(order)].isWord(QLatin1String("ORDER")))
        return;
    qsizetype first = 0;
    while (first < lastUnion && !items[size_t(first)].isWord(QLatin1String("SELECT"))
           && !(items[size_t(first)].kind == Kind::Raw
                && items[size_t(first)].text.startsWith(QLatin1String("SELECT"))))
        ++first;
    const qsizetype last = prevNonSpace(items, order);
    const QString compound = renderRange(items, first, last + 1);
    items.erase(items.begin() + first, items.begin() + last + 1);
    items.insert(items.begin() + first, raw(QStringLiteral("SELECT * FROM (") + compound + u')'));
}

// ORDER BY and GROUP BY terms get COLLATE PL (placed before ASC/DESC).
void addCollations(Nodes& items)
{
    for (Node& n : items)
        if (n.kind == Kind::Group)
            addCollations(n.children);
    wrapCompoundBeforeOrderBy(items);

    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        if (!items[size_t(i)].isWord(QLatin1String("ORDER")) && !items[size_t(i)].isWord(QLatin1String("GROUP")))
            continue;
        const qsizetype by = nextNonSpace(items, i + 1);
        if (by >= qsizetype(items.size()) || !items[size_t(by)].isWord(QLatin1String("BY")))
            continue;
        qsizetype t = by + 1;
        for (;;) {
            // one term: [t, end)
            qsizetype end = t;
            bool hasCollate = false;
            while (end < qsizetype(items.size()) && !items[size_t(end)].isSymbol(QLatin1String(","))
                   && !endsClause(items[size_t(end)])) {
                hasCollate = hasCollate || items[size_t(end)].isWord(QLatin1String("COLLATE"));
                ++end;
            }
            qsizetype last = prevNonSpace(items, end);
            if (last >= t && (items[size_t(last)].isWord(QLatin1String("ASC"))
                              || items[size_t(last)].isWord(QLatin1String("DESC"))))
                last = prevNonSpace(items, last);
            if (last >= t && !hasCollate) {
                items.insert(items.begin() + last + 1, raw(kCollate));
                ++end;
            }
            if (end < qsizetype(items.size()) && items[size_t(end)].isSymbol(QLatin1String(","))) {
                t = end + 1;
                continue;
            }
            i = end - 1;
            break;
        }
    }
}

// SELECT [DISTINCT] TOP n ... -> SELECT [DISTINCT] ... LIMIT n. A member of a UNION becomes
// a subquery, since a LIMIT at its end would limit the whole union. TOP n PERCENT has no
// SQLite form and stays, so that SQLite refuses the statement.
void rewriteTop(Nodes& items)
{
    for (Node& n : items)
        if (n.kind == Kind::Group)
            rewriteTop(n.children);

    const bool compound = std::any_of(items.begin(), items.end(), isUnion);
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        if (!items[size_t(i)].isWord(QLatin1String("SELECT")))
            continue;
        qsizetype top = nextNonSpace(items, i + 1);
        if (top < qsizetype(items.size())
            && (items[size_t(top)].isWord(QLatin1String("DISTINCT")) || items[size_t(top)].isWord(QLatin1String("ALL"))))
            top = nextNonSpace(items, top + 1);
        if (top >= qsizetype(items.size()) || !items[size_t(top)].isWord(QLatin1String("TOP")))
            continue;
        const qsizetype count = nextNonSpace(items, top + 1);
        if (count >= qsizetype(items.size()) || items[size_t(count)].kind != Kind::Number)
            continue;
        const qsizetype after = nextNonSpace(items, count + 1);
        if (after < qsizetype(items.size()) && items[size_t(after)].isWord(QLatin1String("PERCENT")))
            continue;
        const QString countText = items[size_t(count)].text;
        const QString limit = QStringLiteral(" LIMIT ") + countText;
        items.erase(items.begin() + top, items.begin() + after);
        // the end of this SELECT
        qsizetype end = i + 1;
        while (end < qsizetype(items.size()) && !isUnion(items[size_t(end)])
               && !items[size_t(end)].isSymbol(QLatin1String(";"))
               && !(compound && items[size_t(end)].isWord(QLatin1String("ORDER"))))
            ++end;
        const qsizetype last = prevNonSpace(items, end);
        if (!compound) {
            const Nodes tail{Node::leaf(Kind::Space, QStringLiteral(" ")),
                             Node::leaf(Kind::Word, QStringLiteral("LIMIT")),
                             Node::leaf(Kind::Space, QStringLiteral(" ")),
                             Node::leaf(Kind::Number, countText)};
            items.insert(items.begin() + last + 1, tail.begin(), tail.end());
        } else {
            const QString member = renderRange(items, i, last + 1);
            items.erase(items.begin() + i, items.begin() + last + 1);
            items.insert(items.begin() + i,
                         raw(QStringLiteral("SELECT * FROM (") + member + limit + u')'));
        }
    }
}

QString rewrite(const QString& jetSql)
{
    Nodes items = jet::parse(jetSql);
    rewriteLeaves(items);
    rewriteDeleteStar(items);
    rewriteExpressions(items);
    rewriteTop(items);
    addCollations(items);
    return jet::render(items);
}

} // namespace

QString toSqlite(const QString& jetSql)
{
    static QMutex mutex;
    static QCache<QString, QString> cache(2000);
    QMutexLocker lock(&mutex);
    if (const QString* hit = cache.object(jetSql))
        return *hit;
    const QString result = rewrite(jetSql);
    cache.insert(jetSql, new QString(result));
    return result;
}

} // namespace dao
