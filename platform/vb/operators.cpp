// VB's operators on Variants.
#include "platform/vb/operators.h"

#include <cmath>
#include <limits>
#include <map>
#include <QCollator>

#include "platform/vb/numbers.h"
#include "platform/vb/regional.h"
#include "platform/vb/vb_error.h"

namespace vb {
namespace {

// How compare treats an operand: Empty adapts to the other side, and dates count as numbers.
enum class Kind { Empty, Number, Text };

// Null is handled by the callers before this point. Anything that is not Empty, text, a number or
// a date raises a type mismatch.
Kind kindOf(const Variant& v)
{
    if (v.isEmpty())
        return Kind::Empty;
    if (v.isString())
        return Kind::Text;
    if (v.isNumeric() || v.isDate())
        return Kind::Number;
    raise(err::TypeMismatch); // Missing, byte arrays
}

// Boolean and Empty count as whole numbers, so they compare and compute as integers (True as -1,
// Empty as 0) without going through a double.
bool isWhole(const Variant& v)
{
    return v.holds<bool>() || v.holds<std::uint8_t>() || v.holds<std::int16_t>()
           || v.holds<std::int32_t>() || v.holds<std::int64_t>() || v.isEmpty();
}

std::int64_t wholeOf(const Variant& v)
{
    if (v.isEmpty())
        return 0;
    if (v.holds<bool>())
        return v.get<bool>() ? -1 : 0;
    if (v.holds<std::uint8_t>())
        return v.get<std::uint8_t>();
    if (v.holds<std::int16_t>())
        return v.get<std::int16_t>();
    if (v.holds<std::int32_t>())
        return v.get<std::int32_t>();
    return v.get<std::int64_t>();
}

// Whole operands are compared as int64, so large LongLong values keep full precision. Two
// Currencies compare exactly. Any other mix is compared as doubles.
int compareNumbers(const Variant& a, const Variant& b)
{
    if (isWhole(a) && isWhole(b)) {
        const auto x = wholeOf(a), y = wholeOf(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (a.holds<Currency>() && b.holds<Currency>()) {
        const auto x = a.get<Currency>(), y = b.get<Currency>();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : x > y ? 1 : 0;
}

// Precision order of VB's arithmetic: the result takes the most precise operand's type.
enum class Rank { Byte = 0, Integer = 1, Long = 2, LongLong = 3, Single = 4, Double = 5, Currency = 6 };

// Empty and Boolean rank as Integer, so Empty + Empty gives an Integer 0 instead of a Byte.
Rank rankOf(const Variant& v)
{
    if (v.isEmpty() || v.holds<bool>() || v.holds<std::int16_t>())
        return Rank::Integer;
    if (v.holds<std::uint8_t>())
        return Rank::Byte;
    if (v.holds<std::int32_t>())
        return Rank::Long;
    if (v.holds<std::int64_t>())
        return Rank::LongLong;
    if (v.holds<float>())
        return Rank::Single;
    if (v.holds<Currency>())
        return Rank::Currency;
    return Rank::Double; // Double, Date, text read as a number
}

// A text operand of arithmetic becomes a Double (CDbl under the regional settings).
Variant numericOperand(const Variant& v)
{
    if (v.isString())
        return Variant(v.toDouble());
    if (v.isNumeric() || v.isEmpty() || v.isDate())
        return v;
    raise(err::TypeMismatch);
}

// A whole result in the smallest of Byte/Integer/Long/Double that holds it, but no smaller
// than `rank` (VB widens Variants instead of overflowing).
Variant wholeResult(std::int64_t value, Rank rank)
{
    if (rank == Rank::Byte && value >= 0 && value <= 255)
        return Variant(std::uint8_t(value));
    if (rank <= Rank::Integer && value >= INT16_MIN && value <= INT16_MAX)
        return Variant(std::int16_t(value));
    if (rank <= Rank::Long && value >= INT32_MIN && value <= INT32_MAX)
        return Variant(std::int32_t(value));
    if (rank == Rank::LongLong)
        return Variant(value);
    return Variant(double(value));
}

Variant realResult(double value, Rank rank)
{
    // A Single result too large for a float is returned as a Double instead of overflowing.
    if (rank == Rank::Single) {
        const float f = float(value);
        if (std::isinf(f) && !std::isinf(value))
            return Variant(value); // widens to Double
        return Variant(f);
    }
    // Any other non-finite Double result raises error 6.
    if (!std::isfinite(value))
        raise(err::Overflow);
    return Variant(value);
}

// The sum of two raw values is formed in long double so that it can exceed int64 and be
// range-checked before conversion. Values at or beyond ±2^63 raise error 6.
Variant currencyResult(long double raw)
{
    if (!(raw >= -9223372036854775808.0L && raw < 9223372036854775808.0L))
        raise(err::Overflow);
    const long double r = std::nearbyint(raw);
    return Variant(Currency::fromRaw(std::int64_t(r)));
}

enum class Op { Add, Sub, Mul };

Variant arithmetic(Op op, const Variant& a0, const Variant& b0)
{
    const Variant a = numericOperand(a0);
    const Variant b = numericOperand(b0);
    Rank ra = rankOf(a), rb = rankOf(b);
    // The wider of the two ranks decides the result type. The next check overrides one case:
    // Single combined with Long or LongLong gives Double.
    Rank rank = std::max(ra, rb);
    // Single with Long gives Double.
    if (rank == Rank::Single
        && (ra == Rank::Long || ra == Rank::LongLong || rb == Rank::Long || rb == Rank::LongLong))
        rank = Rank::Double;

    // Dates: Date + n and Date - n stay dates, Date - Date is a Double.
    if (op != Op::Mul && (a.isDate() || b.isDate())) {
        const double x = a.toDouble(), y = b.toDouble();
        if (op == Op::Add)
            return Variant(Date{x + y});
        if (a.isDate() && b.isDate())
            return Variant(x - y);
        return Variant(Date{x - y});
    }

    // Integer ranks use checked int64 arithmetic. On overflow the exact operands are recomputed as
    // doubles, which is why LongLong × LongLong past 2^63 gives a Double and raises no error.
    if (rank <= Rank::LongLong) {
        const std::int64_t x = wholeOf(a), y = wholeOf(b);
        std::int64_t r = 0;
        bool overflow = false;
        switch (op) {
        case Op::Add: overflow = __builtin_add_overflow(x, y, &r); break;
        case Op::Sub: overflow = __builtin_sub_overflow(x, y, &r); break;
        case Op::Mul: overflow = __builtin_mul_overflow(x, y, &r); break;
        }
        if (overflow) {
            const double dx = double(x), dy = double(y);
            return Variant(op == Op::Add ? dx + dy : op == Op::Sub ? dx - dy : dx * dy);
        }
        return wholeResult(r, rank);
    }
    if (rank == Rank::Currency) {
        const Currency x = a.toCurrency(), y = b.toCurrency();
        switch (op) {
        case Op::Add: return currencyResult((long double)x.raw() + (long double)y.raw());
        case Op::Sub: return currencyResult((long double)x.raw() - (long double)y.raw());
        // The product of two raw values is formed in 128 bits and divided by Scale. The remainder
        // is then rounded half to even in both signs. Example: 0.0001 × 0.5 is raw 1 × 5000 =
        // 5000, which is quotient 0 with remainder exactly half, so it stays 0.
        case Op::Mul: {
            const __int128 p = (__int128)x.raw() * (__int128)y.raw();
            __int128 q = p / Currency::Scale;
            const __int128 rem = p % Currency::Scale;
            const __int128 half = Currency::Scale / 2;
            if (rem > half || (rem == half && (q & 1)))
                ++q;
            else if (rem < -half || (rem == -half && (q & 1)))
                --q;
            // Only the rounded quotient is range-checked, so a product just under the limit
            // survives rounding.
            if (q > (__int128)std::numeric_limits<std::int64_t>::max()
                || q < (__int128)std::numeric_limits<std::int64_t>::min())
                raise(err::Overflow);
            return Variant(Currency::fromRaw(std::int64_t(q)));
        }
        }
    }
    const double x = a.toDouble(), y = b.toDouble();
    const double r = op == Op::Add ? x + y : op == Op::Sub ? x - y : x * y;
    return realResult(r, rank);
}

// One collator is cached per locale name on each thread, so text comparison does not build a
// QCollator on every call. Each collator is set up case-insensitive, which gives the Text compare
// method.
QCollator& textCollator(const QLocale& locale)
{
    thread_local std::map<QString, QCollator> collators;
    auto it = collators.find(locale.name());
    if (it == collators.end()) {
        QCollator c(locale);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        it = collators.emplace(locale.name(), c).first;
    }
    return it->second;
}

// "\" and "Mod" round their operands to whole numbers first (Integer when both are Byte,
// Integer or Boolean, Long otherwise).
std::pair<std::int64_t, std::int64_t> wholeOperands(const Variant& a, const Variant& b, Rank* rank)
{
    const Variant x = numericOperand(a), y = numericOperand(b);
    *rank = std::max(rankOf(x), rankOf(y)) <= Rank::Integer ? Rank::Integer : Rank::Long;
    // LongLong operands keep 64 bits. Whole values are used as they are, and others are rounded
    // half to even, so Mod of a huge LongLong is not cut to 32 bits.
    if (rankOf(x) == Rank::LongLong || rankOf(y) == Rank::LongLong) {
        *rank = Rank::LongLong;
        auto whole = [](const Variant& v) {
            return isWhole(v) ? wholeOf(v) : std::int64_t(roundHalfEven(v.toDouble()));
        };
        return {whole(x), whole(y)};
    }
    // Otherwise the operands go through Variant::toLong, as the header describes for "\" and Mod.
    return {x.toLong(), y.toLong()};
}

} // namespace

int compareText(const QString& a, const QString& b, CompareMethod method)
{
    int r = 0;
    // Binary comparison is ordinal and case-sensitive. Any other method uses the regional locale's
    // cached collator.
    if (method == CompareMethod::Binary)
        r = QString::compare(a, b, Qt::CaseSensitive);
    else
        r = textCollator(regionalSettings()->locale).compare(a, b);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

Variant compare(const Variant& a, const Variant& b, CompareMethod method)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    // kindOf runs after the Null check, so Null never reaches its type-mismatch error.
    const Kind ka = kindOf(a), kb = kindOf(b);
    int r = 0;
    if (ka == Kind::Empty && kb == Kind::Empty)
        r = 0;
    else if (ka == Kind::Text || kb == Kind::Text) {
        // A number against text is decided by kind alone: the text is never converted, and the
        // number is always the smaller.
        if (ka == Kind::Number)
            r = -1; // a number is less than a text
        else if (kb == Kind::Number)
            r = 1;
        else
            r = compareText(ka == Kind::Empty ? QString() : a.get<QString>(),
                            kb == Kind::Empty ? QString() : b.get<QString>(), method);
    } else {
        // This is reached when neither side is text. Empty against a number counts as 0 through
        // isWhole and wholeOf.
        r = compareNumbers(a, b);
    }
    return Variant(std::int32_t(r));
}

namespace {
template <class Pred>
Variant relation(const Variant& a, const Variant& b, CompareMethod method, Pred pred)
{
    // Null from compare is passed through unchanged, so every relation returns Null when either
    // side is Null rather than False.
    const Variant c = compare(a, b, method);
    if (c.isNull())
        return c;
    return Variant(bool(pred(c.get<std::int32_t>())));
}
} // namespace

Variant equals(const Variant& a, const Variant& b, CompareMethod m) { return relation(a, b, m, [](int c) { return c == 0; }); }
Variant notEquals(const Variant& a, const Variant& b, CompareMethod m) { return relation(a, b, m, [](int c) { return c != 0; }); }
Variant lessThan(const Variant& a, const Variant& b, CompareMethod m) { return relation(a, b, m, [](int c) { return c < 0; }); }
Variant lessOrEqual(const Variant& a, const Variant& b, CompareMethod m) { return relation(a, b, m, [](int c) { return c <= 0; }); }
Variant greaterThan(const Variant& a, const Variant& b, CompareMethod m) { return relation(a, b, m, [](int c) { return c > 0; }); }
Variant greaterOrEqual(const Variant& a, const Variant& b, CompareMethod m) { return relation(a, b, m, [](int c) { return c >= 0; }); }

bool isTrue(const Variant& condition)
{
    return condition.toBool();
}

Variant add(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    // "+" joins two texts (and a text with Empty).
    if ((a.isString() || a.isEmpty()) && (b.isString() || b.isEmpty()) && (a.isString() || b.isString()))
        return Variant(a.toString() + b.toString());
    return arithmetic(Op::Add, a, b);
}

Variant subtract(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    return arithmetic(Op::Sub, a, b);
}

Variant multiply(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    return arithmetic(Op::Mul, a, b);
}

Variant divide(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    const Variant x = numericOperand(a), y = numericOperand(b);
    const double dx = x.toDouble(), dy = y.toDouble();
    // 0/0 raises error 6, while any other value divided by zero raises 11.
    if (dy == 0)
        raise(dx == 0 ? err::Overflow : err::DivisionByZero);
    const Rank rx = rankOf(x), ry = rankOf(y);
    // The result stays Single only when Single is the highest rank and no Long or LongLong is
    // involved. Currency/Currency ranks above Single, so it gives a Double.
    const bool single = (rx == Rank::Single || ry == Rank::Single) && std::max(rx, ry) == Rank::Single
                        && rx != Rank::Long && ry != Rank::Long && rx != Rank::LongLong && ry != Rank::LongLong;
    return realResult(dx / dy, single ? Rank::Single : Rank::Double);
}

Variant intDivide(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    Rank rank;
    const auto [x, y] = wholeOperands(a, b, &rank);
    if (y == 0)
        raise(err::DivisionByZero);
    // INT64_MIN / -1 has no int64 result, so it is refused before dividing.
    if (x == std::numeric_limits<std::int64_t>::min() && y == -1)
        raise(err::Overflow);
    return wholeResult(x / y, rank);
}

Variant modulo(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    Rank rank;
    const auto [x, y] = wholeOperands(a, b, &rank);
    if (y == 0)
        raise(err::DivisionByZero);
    // Any value Mod -1 is 0. Returning it directly avoids computing INT64_MIN % -1, which has no
    // int64 result.
    if (y == -1)
        return wholeResult(0, rank);
    return wholeResult(x % y, rank);
}

Variant negate(const Variant& a)
{
    if (a.isNull())
        return a;
    // A Date negates its serial and stays a Date.
    if (a.isDate())
        return Variant(Date{-a.get<Date>().serial});
    const Variant x = numericOperand(a);
    if (isWhole(x)) {
        const std::int64_t v = wholeOf(x);
        // -INT64_MIN does not fit int64, so that one value becomes a Double.
        if (v == std::numeric_limits<std::int64_t>::min())
            return Variant(-double(v));
        // The rank follows the operand's own type, and wholeResult then widens as needed. Byte and
        // Boolean therefore negate to an Integer (True gives 1), and -(-32768) as an Integer
        // widens to a Long 32768.
        return wholeResult(-v, x.holds<std::int64_t>() ? Rank::LongLong
                               : x.holds<std::int32_t>() ? Rank::Long : Rank::Integer);
    }
    if (x.holds<Currency>()) {
        // The most negative raw Currency has no positive counterpart, so negating it raises 6.
        if (x.get<Currency>().raw() == std::numeric_limits<std::int64_t>::min())
            raise(err::Overflow);
        return Variant(-x.get<Currency>());
    }
    if (x.holds<float>())
        return Variant(-x.get<float>());
    return Variant(-x.toDouble());
}

Variant concat(const Variant& a, const Variant& b)
{
    // A single Null side counts as empty text, so "a" & Null gives "a". Only Null on both sides
    // gives Null.
    if (a.isNull() && b.isNull())
        return Variant::null();
    const QString left = a.isNull() ? QString() : a.toString();
    const QString right = b.isNull() ? QString() : b.toString();
    return Variant(left + right);
}

} // namespace vb
