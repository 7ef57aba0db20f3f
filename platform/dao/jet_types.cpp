// Types of Jet expressions from the file's structure (see jet_types.h).
#include "platform/dao/jet_types.h"

#include "platform/dao/jet_rewrites.h"
#include "platform/dao/schema.h"

namespace dao::jet {

namespace {

using Kind = Node::Kind;
using Nodes = std::vector<Node>;

// Strips the first and last character of a Name token and of a String token that starts with a
// double quote, so [Kwota] and "Kwota" both give Kwota; any other token comes back as written.
QString bare(const Node& n)
{
    if (n.kind == Kind::Name || (n.kind == Kind::String && n.text.startsWith(u'"')))
        return n.text.mid(1, n.text.size() - 2);
    return n.text;
}

// A token that can name a table or column: a Name token, or a Word that isKeyword does not list.
bool isName(const Node& n)
{
    return n.kind == Kind::Name || (n.kind == Kind::Word && !isKeyword(n));
}

// Matches `name` against `names` without regard to case; a double-quoted name is compared without
// its quotes. An empty list never matches.
bool named(QString name, std::initializer_list<const char*> names)
{
    if (name.startsWith(u'"')) // "Left" and "Right" are quoted as calls
        name = name.mid(1, name.size() - 2);
    for (const char* n : names)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Types a call from its name and, for some functions, from the type of an argument; each argument
// is typed by typeOf over its comma-separated range of `args`. An unlisted name gives Unknown.
ValueType callType(const QString& name, const Nodes& args, const ColumnTypes* types)
{
    const auto parts = arguments(args);
    // An index past the last argument gives Unknown. arguments always yields at least one part, so
    // Sum() types its empty range, which also gives Unknown.
    auto arg = [&](size_t k) {
        return k < parts.size() ? typeOf(args, parts[k].first, parts[k].second, types) : ValueType::Unknown;
    };
    // These yield their first argument's type: Sum of a Currency column stays Currency, Abs of an
    // Integer stays Integer.
    if (named(name, {"Sum", "Min", "Max", "First", "Last", "Abs", "Nz", "jet_cur_sum"}))
        return arg(0);
    // Currency stays Currency; every other argument type, Unknown included, gives Real.
    if (named(name, {"Avg", "jet_cur_avg", "Round"}))
        return arg(0) == ValueType::Currency ? ValueType::Currency : ValueType::Real;
    if (named(name, {"IIf"})) { // the type both branches share; Null takes the other's
        const ValueType a = arg(1);
        const ValueType b = arg(2);
        if (a == b || b == ValueType::Unknown)
            return a;
        if (a == ValueType::Unknown)
            return b;
        // Two different known branch types agree only when one is Currency and the other a whole
        // or written number: IIf(x, 1, Kwota) with Kwota Currency gives Currency, while IIf(x,
        // 'a', 1) gives Unknown.
        const bool number = a == ValueType::Integer || a == ValueType::RealLiteral
                         || b == ValueType::Integer || b == ValueType::RealLiteral;
        return number && (a == ValueType::Currency || b == ValueType::Currency) ? ValueType::Currency : ValueType::Unknown;
    }
    if (named(name, {"CCur", "jet_cadd", "jet_csub", "jet_cmul"}))
        return ValueType::Currency;
    if (named(name, {"CDate", "DateValue", "DateSerial", "Date", "Now", "DateAdd", "TimeSerial", "TimeValue"}))
        return ValueType::Date;
    if (named(name, {"CStr", "Format", "Left", "Right", "Mid", "Trim", "LTrim", "RTrim", "UCase", "LCase",
                     "Chr", "Space", "String", "Replace", "jet_concat", "jet_datetext"}))
        return ValueType::Text;
    if (named(name, {"Count", "CLng", "CInt", "Year", "Month", "Day", "Len", "InStr", "Weekday",
                     "jet_intdiv", "jet_mod"}))
        return ValueType::Integer;
    if (named(name, {"CDbl", "CSng", "Val"}))
        return ValueType::Real;
    return ValueType::Unknown;
}

// One operand [from, to): unary signs, then a literal, column, call or group.
ValueType operandType(const Nodes& items, qsizetype from, qsizetype to, const ColumnTypes* types)
{
    // Spaces and leading signs are skipped, so -Kwota has Kwota's type; a range with nothing after
    // them is Unknown.
    while (from < to && (items[size_t(from)].isSpace() || items[size_t(from)].isSymbol(QLatin1String("-"))
                         || items[size_t(from)].isSymbol(QLatin1String("+"))))
        ++from;
    if (from >= to)
        return ValueType::Unknown;
    const Node& n = items[size_t(from)];
    switch (n.kind) {
    case Kind::Number:
        // A decimal point or exponent makes a written real number (1.5 or 1e3 give RealLiteral, 15
        // gives Integer), which combinedType lets stay Currency beside Currency.
        return n.text.contains(u'.') || n.text.contains(u'e', Qt::CaseInsensitive) ? ValueType::RealLiteral : ValueType::Integer;
    case Kind::String:
        // A string keeps a type set on it earlier; otherwise it is Text.
        return n.valueType != ValueType::Unknown ? n.valueType : ValueType::Text;
    case Kind::DateLit:
        return ValueType::Date;
    case Kind::Raw:
        return n.valueType;
    // A parenthesised group is typed as a level of its own, so (Kwota + 1) yields Currency.
    case Kind::Group:
        return typeOf(n.children, 0, qsizetype(n.children.size()), types);
    case Kind::Word:
    case Kind::Name: {
        const qsizetype next = nextNonSpace(items, from + 1);
        // Only a Word followed by a parenthesised group counts as a call; a Name before
        // parentheses goes on to the column lookup.
        if (n.kind == Kind::Word && next < to && items[size_t(next)].isParenGroup())
            return callType(n.text, items[size_t(next)].children, types);
        if (n.isWord(QLatin1String("True")) || n.isWord(QLatin1String("False")))
            return ValueType::Integer;
        // Without column types no column can be typed.
        if (!types)
            return ValueType::Unknown;
        // [qualifier.]column
        QString qualifier;
        QString column = bare(n);
        // A dot makes the first name the qualifier and the name after it the column: k.Kwota looks
        // up Kwota in the table k stands for. A dot followed by no name gives Unknown.
        if (next < to && items[size_t(next)].isSymbol(QLatin1String("."))) {
            const qsizetype part = nextNonSpace(items, next + 1);
            if (part >= to || !isName(items[size_t(part)]))
                return ValueType::Unknown;
            qualifier = column;
            column = bare(items[size_t(part)]);
        }
        const FieldDef* f = types->column(qualifier, column);
        return f ? valueTypeOf(f->type) : ValueType::Unknown;
    }
    default:
        return ValueType::Unknown;
    }
}

// Sorts tokens for typeOf: 1 for the arithmetic operators and Mod, where operands split; 0 for the
// dot and any other token that can be part of an operand; -1 for other symbols and for keywords,
// which make the whole range Unknown.
int precedenceOf(const Node& n)
{
    if (n.kind == Kind::Symbol) {
        static const char* const arithmetic[] = {"^", "*", "/", "\\", "+", "-", "&"};
        for (const char* s : arithmetic)
            if (n.text == QLatin1String(s))
                return 1;
        return n.text == u"." ? 0 : -1;
    }
    if (n.isWord(QLatin1String("Mod")))
        return 1;
    return n.kind == Kind::Word && isKeyword(n) ? -1 : 0;
}

} // namespace

// The tables are gathered once, here; the Schema is held by reference and must outlive this
// object.
ColumnTypes::ColumnTypes(const Schema& schema, const Nodes& statement)
    : m_schema(schema)
{
    collect(statement);
}

// Walks the statement, nested groups included, and records every name the schema knows as a table.
void ColumnTypes::collect(const Nodes& items)
{
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        const Node& n = items[size_t(i)];
        if (n.kind == Kind::Group) {
            collect(n.children);
            continue;
        }
        if (!isName(n))
            continue;
        const qsizetype before = prevNonSpace(items, i);
        const qsizetype after = nextNonSpace(items, i + 1);
        // A name beside a dot is a qualifier or column part, and one before parentheses is a call:
        // in k.Kwota and Sum(x) none of k, Kwota or Sum is taken as a table.
        if ((before >= 0 && items[size_t(before)].isSymbol(QLatin1String(".")))
            || (after < qsizetype(items.size()) && (items[size_t(after)].isSymbol(QLatin1String("."))
                                                    || items[size_t(after)].isParenGroup())))
            continue;
        const TableDef* table = m_schema.table(bare(n));
        if (!table)
            continue;
        // m_mentioned keeps the tables in the order first met, for unqualified lookups.
        if (!m_mentioned.contains(table->name))
            m_mentioned << table->name;
        // Keys are lower case, so a qualifier matches a table name or alias without regard to
        // case.
        m_tables.insert(table->name.toLower(), table->name);
        // The alias is the next name, with or without AS: "swkon k" and "swkon AS k" both map k to
        // swkon. A key met again replaces its earlier table.
        qsizetype alias = after;
        if (alias < qsizetype(items.size()) && items[size_t(alias)].isWord(QLatin1String("AS")))
            alias = nextNonSpace(items, alias + 1);
        if (alias < qsizetype(items.size()) && isName(items[size_t(alias)]))
            m_tables.insert(bare(items[size_t(alias)]).toLower(), table->name);
    }
}

// With a qualifier, only the table it maps to is searched; an unknown qualifier gives null.
// Without one, every mentioned table is searched in order and the first field found is kept,
// unless a later table's field of that name has another ValueType: Kwota as Currency in two tables
// gives the first, as Currency and Double gives null.
const FieldDef* ColumnTypes::column(const QString& qualifier, const QString& column) const
{
    if (!qualifier.isEmpty()) {
        const auto it = m_tables.constFind(qualifier.toLower());
        return it == m_tables.constEnd() ? nullptr : m_schema.field(*it, column);
    }
    const FieldDef* found = nullptr;
    for (const QString& table : m_mentioned) {
        const FieldDef* f = m_schema.field(table, column);
        if (!f)
            continue;
        if (found && valueTypeOf(found->type) != valueTypeOf(f->type))
            return nullptr;
        found = f;
    }
    return found;
}

// Boolean counts as Integer, the -1/0 that True and False become; any type not listed is Unknown.
ValueType valueTypeOf(DataType type)
{
    switch (type) {
    case DataType::Currency:
        return ValueType::Currency;
    case DataType::Date:
        return ValueType::Date;
    case DataType::Text:
    case DataType::Memo:
        return ValueType::Text;
    case DataType::Boolean:
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long:
    case DataType::BigInt:
        return ValueType::Integer;
    case DataType::Single:
    case DataType::Double:
        return ValueType::Real;
    default:
        return ValueType::Unknown;
    }
}

ValueType combinedType(ValueType a, const Node& op, ValueType b)
{
    using V = ValueType;
    // "&", "\" and Mod decide before the Unknown check, so x & y is Text even when neither
    // operand's type is known.
    if (op.isSymbol(QLatin1String("&")))
        return V::Text;
    if (op.isSymbol(QLatin1String("\\")) || op.isWord(QLatin1String("Mod")))
        return V::Integer;
    if (a == V::Unknown || b == V::Unknown)
        return V::Unknown;
    auto number = [](V t) { return t == V::Integer || t == V::Real || t == V::RealLiteral; };
    // Division and power are always Real once both sides are known, Currency included: Kwota / 2
    // gives Real.
    if (op.isSymbol(QLatin1String("/")) || op.isSymbol(QLatin1String("^")))
        return V::Real;
    const bool plus = op.isSymbol(QLatin1String("+"));
    const bool minus = op.isSymbol(QLatin1String("-"));
    if (plus && a == V::Text && b == V::Text)
        return V::Text;
    // A date moved by a number stays a date; the difference of two dates is a Real number of days.
    if ((plus || minus) && a == V::Date && number(b))
        return V::Date;
    if (plus && b == V::Date && number(a))
        return V::Date;
    if (minus && a == V::Date && b == V::Date)
        return V::Real;
    // Currency with Currency, a whole number or a written number stays Currency (exact);
    // with a Single or Double column it is a Double, as in Jet
    auto partner = [](V t) { return t == V::Currency || t == V::Integer || t == V::RealLiteral; };
    // Kwota * 2 and Kwota + 1.5 stay Currency; Kwota + a Double column gives Real below.
    if ((a == V::Currency && partner(b)) || (b == V::Currency && partner(a)))
        return V::Currency;
    if (a == V::Integer && b == V::Integer)
        return V::Integer;
    // Any other mix of numbers is Real (Integer + 1.5 gives Real); text with a number, or a date
    // with text, is Unknown.
    if ((number(a) && number(b)) || (a == V::Currency && number(b)) || (b == V::Currency && number(a)))
        return V::Real;
    return V::Unknown;
}

// Operators of equal rank are not ordered: a + b * c is typed as (a + b) * c.
ValueType typeOf(const Nodes& items, qsizetype from, qsizetype to, const ColumnTypes* types)
{
    // operands between the arithmetic operators of this level, folded left to right
    ValueType result = ValueType::Unknown;
    const Node* op = nullptr;
    qsizetype start = from;
    // Types the operand from `start` to `end` and combines it with the result so far through the
    // last operator seen.
    auto take = [&](qsizetype end) {
        const ValueType t = operandType(items, start, end, types);
        result = op ? combinedType(result, *op, t) : t;
    };
    for (qsizetype i = from; i < to; ++i) {
        const Node& n = items[size_t(i)];
        if (n.isSpace())
            continue;
        // The type is that of everything before the alias.
        if (n.isWord(QLatin1String("AS"))) { // an alias follows
            take(i);
            return result;
        }
        const int p = precedenceOf(n);
        // A comparison, comma or keyword makes the whole range Unknown, even after typed operands.
        if (p < 0)
            return ValueType::Unknown; // a comparison, a keyword
        if (p == 0)
            continue;
        const qsizetype prev = prevNonSpace(items, i);
        // An operator at the start of an operand or right after another operator is a sign: in 2 *
        // -Kwota the minus stays with Kwota.
        if (prev < start || precedenceOf(items[size_t(prev)]) == 1)
            continue; // a sign of the operand
        take(i);
        op = &n;
        start = i + 1;
    }
    // The last operand runs to `to`; an empty range gives Unknown.
    take(to);
    return result;
}

// Only commas of this level split, so those inside nested groups stay inside their argument.
// Ranges include spaces; empty children give the one part (0, 0), and a trailing comma adds an
// empty last part.
std::vector<std::pair<qsizetype, qsizetype>> arguments(const Nodes& children)
{
    std::vector<std::pair<qsizetype, qsizetype>> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= qsizetype(children.size()); ++i)
        if (i == qsizetype(children.size()) || children[size_t(i)].isSymbol(QLatin1String(","))) {
            parts.emplace_back(start, i);
            start = i + 1;
        }
    return parts;
}

} // namespace dao::jet
