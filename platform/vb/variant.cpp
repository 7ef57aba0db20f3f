// Variant coercions as VB performs them.
#include "platform/vb/variant.h"

#include <cmath>

#include "platform/vb/dates.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

namespace vb {
namespace {

// Overload merges the lambdas into one visitor, and each std::visit calls the one that matches the
// held alternative. The deduction guide lets Overload{...} deduce the lambda types.
template <class... Fs> struct Overload : Fs... { using Fs::operator()...; };
template <class... Fs> Overload(Fs...) -> Overload<Fs...>;

// VB's Boolean texts: CStr gives "True"/"False"; CBool also reads the Polish words the
// Polish runtime prints in some places.
bool boolFromText(const QString& text, bool* value)
{
    // Trims first and ignores case, so " FALSE " reads as false. When neither word matches, it
    // returns false and leaves *value untouched.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
        || t.compare(QStringLiteral("Prawda"), Qt::CaseInsensitive) == 0) {
        *value = true;
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
        || t.compare(QStringLiteral("Fałsz"), Qt::CaseInsensitive) == 0) {
        *value = false;
        return true;
    }
    return false;
}

double doubleFromText(const QString& text)
{
    double v = 0;
    // The tests show that parseNumber reads text under the regional settings: "1,5" parses under
    // Polish but "1.5" does not. Text that does not parse raises 13.
    if (parseNumber(text, &v))
        return v;
    raise(err::TypeMismatch);
}

} // namespace

VarType Variant::type() const
{
    // Missing reports VarType::Error (10), the code VB gives an omitted argument.
    return std::visit(Overload{
        [](EmptyT) { return VarType::Empty; },
        [](NullT) { return VarType::Null; },
        [](MissingT) { return VarType::Error; },
        [](bool) { return VarType::Boolean; },
        [](std::uint8_t) { return VarType::Byte; },
        [](std::int16_t) { return VarType::Integer; },
        [](std::int32_t) { return VarType::Long; },
        [](std::int64_t) { return VarType::LongLong; },
        [](float) { return VarType::Single; },
        [](double) { return VarType::Double; },
        [](Currency) { return VarType::Currency; },
        [](Date) { return VarType::Date; },
        [](const QString&) { return VarType::String; },
        [](const QByteArray&) { return VarType::ByteArray; },
    }, m_value);
}

bool Variant::isNumeric() const
{
    // Date, String, ByteArray, Empty, Null and Missing all fall to the generic lambda and are not
    // numeric.
    return std::visit(Overload{
        [](bool) { return true; },
        [](std::uint8_t) { return true; },
        [](std::int16_t) { return true; },
        [](std::int32_t) { return true; },
        [](std::int64_t) { return true; },
        [](float) { return true; },
        [](double) { return true; },
        [](Currency) { return true; },
        [](const auto&) { return false; },
    }, m_value);
}

double Variant::toDouble() const
{
    // True becomes -1, Empty 0, and a Date its serial day number.
    return std::visit(Overload{
        [](EmptyT) { return 0.0; },
        [](NullT) -> double { raise(err::InvalidUseOfNull); },
        [](MissingT) -> double { raise(err::TypeMismatch); },
        [](bool v) { return v ? -1.0 : 0.0; },
        [](std::uint8_t v) { return double(v); },
        [](std::int16_t v) { return double(v); },
        [](std::int32_t v) { return double(v); },
        [](std::int64_t v) { return double(v); },
        [](float v) { return double(v); },
        [](double v) { return v; },
        [](Currency v) { return v.toDouble(); },
        [](Date v) { return v.serial; },
        [](const QString& v) { return doubleFromText(v); },
        [](const QByteArray&) -> double { raise(err::TypeMismatch); },
    }, m_value);
}

std::int32_t Variant::toLong() const
{
    return std::visit(Overload{
        [](EmptyT) { return std::int32_t(0); },
        [](bool v) { return std::int32_t(v ? -1 : 0); },
        [](std::uint8_t v) { return std::int32_t(v); },
        [](std::int16_t v) { return std::int32_t(v); },
        [](std::int32_t v) { return v; },
        [](std::int64_t v) {
            if (v < INT32_MIN || v > INT32_MAX)
                raise(err::Overflow);
            return std::int32_t(v);
        },
        [](Currency v) {
            // Exact: ten-thousandths to whole units, halves to even.
            const std::int64_t q = v.raw() / Currency::Scale;
            const std::int64_t r = v.raw() % Currency::Scale;
            std::int64_t whole = q;
            if (r > Currency::Scale / 2 || (r == Currency::Scale / 2 && (q & 1)))
                ++whole;
            else if (r < -Currency::Scale / 2 || (r == -Currency::Scale / 2 && (q & 1)))
                --whole;
            // The rounded value can still lie outside Long's range, which raises 6.
            if (whole < INT32_MIN || whole > INT32_MAX)
                raise(err::Overflow);
            return std::int32_t(whole);
        },
        [this](const auto&) { return vb::toLong(toDouble()); },
    }, m_value);
}

bool Variant::toBool() const
{
    return std::visit(Overload{
        [](EmptyT) { return false; },
        [](NullT) -> bool { raise(err::InvalidUseOfNull); },
        [](bool v) { return v; },
        [](Currency v) { return v.raw() != 0; },
        [](const QString& v) {
            bool b = false;
            // Boolean words are tried before numbers, so "0" is false, "2" is true, and "tak"
            // raises 13.
            if (boolFromText(v, &b))
                return b;
            double d = 0;
            if (parseNumber(v, &d))
                return d != 0;
            raise(err::TypeMismatch);
        },
        [](Date v) { return v.serial != 0; },
        [this](const auto&) { return toDouble() != 0; },
    }, m_value);
}

Currency Variant::toCurrency() const
{
    return std::visit(Overload{
        [](Currency v) { return v; },
        [](bool v) { return Currency::fromInt(v ? -1 : 0); },
        [](std::uint8_t v) { return Currency::fromInt(v); },
        [](std::int16_t v) { return Currency::fromInt(v); },
        [](std::int32_t v) { return Currency::fromInt(v); },
        [](std::int64_t v) {
            // Checks before scaling, because multiplying by Currency::Scale would overflow int64.
            if (v > INT64_MAX / Currency::Scale || v < INT64_MIN / Currency::Scale)
                raise(err::Overflow);
            return Currency::fromInt(v);
        },
        [this](const auto&) { return Currency::fromDouble(toDouble()); },
    }, m_value);
}

Date Variant::toDate() const
{
    return std::visit(Overload{
        [](Date v) { return v; },
        [](NullT) -> Date { raise(err::InvalidUseOfNull); },
        [](const QString& v) { return CDate(v); },
        [](const QByteArray&) -> Date { raise(err::TypeMismatch); },
        [](MissingT) -> Date { raise(err::TypeMismatch); },
        [this](const auto&) {
            const double serial = toDouble();
            if (!isValidSerial(serial))
                raise(err::Overflow);
            return Date{serial};
        },
    }, m_value);
}

QString Variant::toString() const
{
    // Empty gives empty text. The formatting helpers for numbers and dates follow the regional
    // settings.
    return std::visit(Overload{
        [](EmptyT) { return QString(); },
        [](NullT) -> QString { raise(err::InvalidUseOfNull); },
        [](MissingT) -> QString { raise(err::TypeMismatch); },
        [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); },
        [](std::uint8_t v) { return QString::number(v); },
        [](std::int16_t v) { return QString::number(v); },
        [](std::int32_t v) { return QString::number(v); },
        [](std::int64_t v) { return QString::number(v); },
        [](float v) { return singleToString(v); },
        [](double v) { return doubleToString(v); },
        [](Currency v) { return currencyToString(v); },
        [](Date v) { return dateToString(v); },
        [](const QString& v) { return v; },
        // VB keeps a byte array's bytes as the string's UTF-16 code units.
        [](const QByteArray& v) {
            QString s;
            // Two bytes make one code unit, low byte first, so 41 00 42 00 gives "AB". A trailing
            // odd byte becomes a code unit of its own with a zero high byte, which is why the
            // reserve rounds up.
            s.reserve((v.size() + 1) / 2);
            for (qsizetype i = 0; i + 1 < v.size(); i += 2)
                s += QChar(char16_t(std::uint8_t(v[i]) | (std::uint8_t(v[i + 1]) << 8)));
            if (v.size() % 2)
                s += QChar(char16_t(std::uint8_t(v.back())));
            return s;
        },
    }, m_value);
}

QByteArray Variant::toBytes() const
{
    // A byte array passes through, Empty gives an empty array, and any other type raises 13.
    return std::visit(Overload{
        [](EmptyT) { return QByteArray(); },
        [](NullT) -> QByteArray { raise(err::InvalidUseOfNull); },
        [](const QByteArray& v) { return v; },
        // A string assigned to a byte array gives its UTF-16LE code units, as VB.
        [](const QString& v) {
            QByteArray bytes;
            bytes.reserve(v.size() * 2);
            for (QChar c : v) {
                // The low byte comes first, so "Ł" (U+0141) gives 41 01.
                bytes += char(c.unicode() & 0xFF);
                bytes += char(c.unicode() >> 8);
            }
            return bytes;
        },
        [](const auto&) -> QByteArray { raise(err::TypeMismatch); },
    }, m_value);
}

} // namespace vb
