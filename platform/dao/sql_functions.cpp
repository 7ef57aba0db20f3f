// Jet's functions, LIKE and the Polish collation on an SQLite connection.
//
// VB's built-in functions come from platform/vb (vb::builtinFunctions()); this file only maps
// values between SQLite and vb::Variant and reports VB's errors as SQLite function errors:
//   INTEGER -> Long (Double beyond Long's range), REAL -> Double, TEXT -> String,
//   BLOB -> byte array, NULL -> Null;
// and back: Boolean -> -1/0, whole numbers -> INTEGER, Single/Double/Currency -> REAL,
// Date -> the ISO text the database stores, Empty -> "" (as Nz gives it to a query).
#include "platform/dao/sql_functions.h"

#include <cstdlib>
#include <limits>
#include <memory>
#include <sqlite3.h>

#include "platform/dao/jet_like.h"
#include "platform/dao/pl_collation.h"
#include "platform/vb/dates.h"
#include "platform/vb/functions.h"
#include "platform/vb/operators.h"
#include "platform/vb/vb_error.h"

namespace dao {

namespace {

vb::Variant toVariant(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 i = sqlite3_value_int64(value);
        if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
            return vb::Variant(std::int32_t(i));
        return vb::Variant(double(i));
    }
    case SQLITE_FLOAT:
        return vb::Variant(sqlite3_value_double(value));
    case SQLITE_TEXT:
        return vb::Variant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                             sqlite3_value_bytes(value)));
    case SQLITE_BLOB:
        return vb::Variant(QByteArray(static_cast<const char*>(sqlite3_value_blob(value)),
                                      sqlite3_value_bytes(value)));
    default:
        return vb::Variant::null();
    }
}

void setText(sqlite3_context* ctx, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text64(ctx, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

void setResult(sqlite3_context* ctx, const vb::Variant& v)
{
    using vb::VarType;
    switch (v.type()) {
    case VarType::Empty:
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
        break;
    case VarType::Null:
        sqlite3_result_null(ctx);
        break;
    case VarType::Boolean:
        sqlite3_result_int(ctx, v.get<bool>() ? -1 : 0);
        break;
    case VarType::Byte:
        sqlite3_result_int(ctx, v.get<std::uint8_t>());
        break;
    case VarType::Integer:
        sqlite3_result_int(ctx, v.get<std::int16_t>());
        break;
    case VarType::Long:
        sqlite3_result_int(ctx, v.get<std::int32_t>());
        break;
    case VarType::LongLong:
        sqlite3_result_int64(ctx, v.get<std::int64_t>());
        break;
    case VarType::Single:
        sqlite3_result_double(ctx, double(v.get<float>()));
        break;
    case VarType::Double:
        sqlite3_result_double(ctx, v.get<double>());
        break;
    case VarType::Currency:
        sqlite3_result_double(ctx, v.get<vb::Currency>().toDouble());
        break;
    case VarType::Date:
        setText(ctx, vb::toIsoText(v.get<vb::Date>()));
        break;
    case VarType::String:
        setText(ctx, v.get<QString>());
        break;
    case VarType::ByteArray: {
        const QByteArray& bytes = v.get<QByteArray>();
        sqlite3_result_blob64(ctx, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: // Missing, Error
        sqlite3_result_null(ctx);
        break;
    }
}

void setError(sqlite3_context* ctx, const QString& description)
{
    const QByteArray utf8 = description.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

std::vector<vb::Variant> arguments(int argc, sqlite3_value** argv)
{
    std::vector<vb::Variant> args;
    args.reserve(size_t(argc));
    for (int i = 0; i < argc; ++i)
        args.push_back(toVariant(argv[i]));
    return args;
}

// Calls `body` and turns VB's run-time errors into an SQLite function error, which fails
// the statement with VB's description.
template <class Body>
void guarded(sqlite3_context* ctx, Body body)
{
    try {
        body();
    } catch (const vb::VbError& e) {
        setError(ctx, e.description());
    } catch (const std::exception& e) {
        setError(ctx, QString::fromUtf8(e.what()));
    }
}

void callBuiltin(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* info = static_cast<const vb::FunctionInfo*>(sqlite3_user_data(ctx));
    guarded(ctx, [&] {
        const std::vector<vb::Variant> args = arguments(argc, argv);
        setResult(ctx, info->call(args));
    });
}

// a & b & ...: Null counts as "" unless every part is Null.
void concatFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        vb::Variant result = vb::Variant::null();
        for (int i = 0; i < argc; ++i)
            result = vb::concat(result, toVariant(argv[i]));
        setResult(ctx, result);
    });
}

// A date stored as ISO text, read back as a date where it meets a number in "+".
vb::Variant dateOrValue(const vb::Variant& v, const vb::Variant& other)
{
    if (v.isString() && other.isNumeric())
        if (auto d = vb::fromIsoText(v.get<QString>()))
            return vb::Variant(*d);
    return v;
}

// a + b as Jet evaluates it: two texts are joined (Null when either is Null), a number and
// a numeric text add, a date and a number give a date.
void addFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        const vb::Variant a = toVariant(argv[0]);
        const vb::Variant b = toVariant(argv[1]);
        setResult(ctx, vb::add(dateOrValue(a, b), dateOrValue(b, a)));
    });
}

// Currency as Jet keeps it: a stored real is a value of four decimal places at most, and
// a whole number stays a Long (Currency op Long is Currency in VB's arithmetic).
vb::Variant currencyOf(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_FLOAT)
        return vb::Variant(vb::Currency::fromDouble(sqlite3_value_double(value)));
    const vb::Variant v = toVariant(value);
    return v.isString() ? vb::Variant(v.toCurrency()) : v;
}

template <vb::Variant (*Op)(const vb::Variant&, const vb::Variant&)>
void currencyFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] { setResult(ctx, Op(currencyOf(argv[0]), currencyOf(argv[1]))); });
}

struct CurrencyTotal {
    std::int64_t raw;
    std::int64_t count;
};

void currencyStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    auto* total = static_cast<CurrencyTotal*>(sqlite3_aggregate_context(ctx, sizeof(CurrencyTotal)));
    if (!total)
        return;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_FLOAT:
        total->raw += vb::Currency::fromDouble(sqlite3_value_double(argv[0])).raw();
        break;
    case SQLITE_INTEGER:
        total->raw += sqlite3_value_int64(argv[0]) * vb::Currency::Scale;
        break;
    default:
        guarded(ctx, [&] { total->raw += currencyOf(argv[0]).toCurrency().raw(); });
        break;
    }
    ++total->count;
}

// Sum of Currency: exact, Null over no values.
void currencySumFinal(sqlite3_context* ctx)
{
    const auto* total = static_cast<CurrencyTotal*>(sqlite3_aggregate_context(ctx, 0));
    if (!total || total->count == 0)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_double(ctx, vb::Currency::fromRaw(total->raw).toDouble());
}

// Avg of Currency: a Currency again, rounded to four places halves to even.
void currencyAvgFinal(sqlite3_context* ctx)
{
    const auto* total = static_cast<CurrencyTotal*>(sqlite3_aggregate_context(ctx, 0));
    if (!total || total->count == 0) {
        sqlite3_result_null(ctx);
        return;
    }
    std::int64_t quotient = total->raw / total->count;
    const std::int64_t twice = 2 * (total->raw % total->count);
    const std::int64_t sign = total->raw < 0 ? -1 : 1;
    if (std::abs(twice) > total->count || (std::abs(twice) == total->count && quotient % 2 != 0))
        quotient += sign;
    sqlite3_result_double(ctx, vb::Currency::fromRaw(quotient).toDouble());
}

// A date stored as ISO text printed as CStr prints a date: the regional short date, with
// the time only when there is one.
void dateTextFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        const vb::Variant v = toVariant(argv[0]);
        if (v.isString())
            if (auto d = vb::fromIsoText(v.get<QString>())) {
                setText(ctx, vb::Variant(*d).toString());
                return;
            }
        setResult(ctx, v.isNull() ? v : vb::Variant(v.toString()));
    });
}

void intDivFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] { setResult(ctx, vb::intDivide(toVariant(argv[0]), toVariant(argv[1]))); });
}

void modFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] { setResult(ctx, vb::modulo(toVariant(argv[0]), toVariant(argv[1]))); });
}

void deletePattern(void* p) { delete static_cast<JetLikePattern*>(p); }

// x LIKE pattern calls like(pattern, x).
void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    guarded(ctx, [&] {
        const vb::Variant subject = toVariant(argv[1]);
        const QString text = subject.isString() ? subject.get<QString>() : subject.toString();
        if (const auto* cached = static_cast<const JetLikePattern*>(sqlite3_get_auxdata(ctx, 0))) {
            sqlite3_result_int(ctx, cached->matches(text) ? 1 : 0);
            return;
        }
        std::optional<JetLikePattern> pattern = JetLikePattern::compile(QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0])));
        if (!pattern) {
            setError(ctx, QStringLiteral("Invalid pattern string"));
            return;
        }
        sqlite3_result_int(ctx, pattern->matches(text) ? 1 : 0);
        // kept for the next rows while the pattern stays the same (SQLite may drop it at once)
        sqlite3_set_auxdata(ctx, 0, new JetLikePattern(std::move(*pattern)), deletePattern);
    });
}

int plCollation(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return pl::compareUtf8(static_cast<const char*>(a), size_t(lengthA),
                           static_cast<const char*>(b), size_t(lengthB));
}

void createFunction(sqlite3* db, const char* name, int argc, bool deterministic, void* data,
                    void (*fn)(sqlite3_context*, int, sqlite3_value**))
{
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(db, name, argc, flags, data, fn, nullptr, nullptr, nullptr);
}

} // namespace

void registerJetExtensions(sqlite3* db)
{
    // Double quotes are names only (the adapter turns Jet's "text" into 'text'): a name that
    // does not exist must fail instead of becoming a string.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_create_collation_v2(db, "PL", SQLITE_UTF8, nullptr, plCollation, nullptr);

    for (const vb::FunctionInfo& f : vb::builtinFunctions()) {
        void* data = const_cast<vb::FunctionInfo*>(&f);
        if (f.maxArgs < 0) {
            createFunction(db, f.name, -1, f.deterministic, data, callBuiltin);
            continue;
        }
        for (int n = f.minArgs; n <= f.maxArgs; ++n)
            createFunction(db, f.name, n, f.deterministic, data, callBuiltin);
    }
    createFunction(db, "jet_concat", -1, true, nullptr, concatFunction);
    createFunction(db, "jet_intdiv", 2, true, nullptr, intDivFunction);
    createFunction(db, "jet_add", 2, true, nullptr, addFunction);
    createFunction(db, "jet_cadd", 2, true, nullptr, currencyFunction<vb::add>);
    createFunction(db, "jet_csub", 2, true, nullptr, currencyFunction<vb::subtract>);
    createFunction(db, "jet_cmul", 2, true, nullptr, currencyFunction<vb::multiply>);
    createFunction(db, "jet_datetext", 1, true, nullptr, dateTextFunction);
    sqlite3_create_function_v2(db, "jet_cur_sum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                               currencyStep, currencySumFinal, nullptr);
    sqlite3_create_function_v2(db, "jet_cur_avg", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                               currencyStep, currencyAvgFinal, nullptr);
    createFunction(db, "jet_mod", 2, true, nullptr, modFunction);
    // Replaces SQLite's LIKE (GLOB is a separate function and stays as it is).
    createFunction(db, "like", 2, true, nullptr, likeFunction);
}

} // namespace dao
