// VB's numeric rules: Single, rounding halves to even, Val, CDbl of text and CStr of numbers.
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/vb/c_numeric.h"
#include "platform/vb/regional.h"
#include "platform/vb/vb_error.h"

namespace vb {
namespace {

// Exact decimal text of x rounded to `digits` places: glibc's printf works on the exact
// binary value and sends exact ties to the even digit (the default rounding mode).
std::string fixedText(double x, int digits)
{
    return cNumberText("%.*f", digits, x);
}

// "%.<digits>G" with the regional decimal separator.
QString generalText(double x, int digits)
{
    QString text = QString::fromStdString(cNumberText("%.*G", digits, x));
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    const auto settings = regionalSettings();
    if (settings->decimalSeparator != QLatin1String("."))
        text.replace(QLatin1Char('.'), settings->decimalSeparator);
    return text;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// "&H1F" / "&O17" (prefix already seen at text[pos]): reads the digits, VB's sizes: up to
// 0xFFFF is an Integer (so &HFFFF = -1), up to 0xFFFFFFFF a Long; beyond, error 6.
bool readRadix(const QString& text, int& pos, double* value, bool skipBlanks)
{
    if (pos + 1 >= text.size() || text.at(pos) != QLatin1Char('&'))
        return false;
    const QChar kind = text.at(pos + 1).toUpper();
    int base = 0;
    if (kind == QLatin1Char('H'))
        base = 16;
    else if (kind == QLatin1Char('O'))
        base = 8;
    else
        return false;
    int i = pos + 2;
    quint64 v = 0;
    int digits = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (skipBlanks && (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')))
            continue;
        const int d = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                      : (base == 16 && c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'))
                          ? c.toUpper().unicode() - 'A' + 10
                          : -1;
        if (d < 0 || d >= base)
            break;
        v = v * base + quint64(d);
        ++digits;
        if (v > 0xFFFFFFFFull)
            raise(err::Overflow);
    }
    pos = i;
    if (v <= 0xFFFF)
        *value = double(std::int16_t(std::uint16_t(v)));
    else
        *value = double(std::int32_t(std::uint32_t(v)));
    (void)digits;
    return true;
}

} // namespace

float toSingle(double x)
{
    if (std::isnan(x))
        raise(err::Overflow);
    const float f = float(x);
    if (std::isinf(f))
        raise(err::Overflow);
    return f;
}

double singleToDouble(float x)
{
    return cNumberValue(cNumberText("%.*G", 7, double(x)));
}

double Round(double x, int digits)
{
    if (digits < 0)
        raise(err::InvalidCall);
    if (!std::isfinite(x))
        return x;
    // Whole numbers (every double of 2^52 and above is one) stay as they are.
    if (std::fabs(x) >= 4503599627370496.0 || digits > 330)
        return x == 0 ? 0.0 : x;
    const double r = cNumberValue(fixedText(x, digits));
    return r == 0 ? 0.0 : r;
}

double roundHalfEven(double x)
{
    const double r = std::nearbyint(x);
    return r == 0 ? 0.0 : r;
}

std::int32_t toLong(double x)
{
    const double r = std::nearbyint(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        raise(err::Overflow);
    return std::int32_t(r);
}

std::int16_t toInteger(double x)
{
    const double r = std::nearbyint(x);
    if (!(r >= -32768.0 && r <= 32767.0))
        raise(err::Overflow);
    return std::int16_t(r);
}

std::uint8_t toByte(double x)
{
    const double r = std::nearbyint(x);
    if (!(r >= 0.0 && r <= 255.0))
        raise(err::Overflow);
    return std::uint8_t(r);
}

double Int(double x)
{
    const double r = std::floor(x);
    return r == 0 ? 0.0 : r;
}

double Fix(double x)
{
    const double r = std::trunc(x);
    return r == 0 ? 0.0 : r;
}

double Val(const QString& text)
{
    // Blanks, tabs and line feeds do not count anywhere.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            s += c;

    int pos = 0;
    double radixValue = 0;
    if (readRadix(s, pos, &radixValue, false))
        return radixValue;

    std::string ascii;
    int i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        ascii += char(s.at(i++).unicode());
    int mantissaDigits = 0;
    while (i < s.size() && isDigit(s.at(i))) {
        ascii += char(s.at(i++).unicode());
        ++mantissaDigits;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        ascii += '.';
        ++i;
        while (i < s.size() && isDigit(s.at(i))) {
            ascii += char(s.at(i++).unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return 0.0;
    if (i < s.size()) {
        const QChar e = s.at(i).toUpper();
        if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
            int j = i + 1;
            std::string exponent = "e";
            if (j < s.size() && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+')))
                exponent += char(s.at(j++).unicode());
            bool any = false;
            while (j < s.size() && isDigit(s.at(j))) {
                exponent += char(s.at(j++).unicode());
                any = true;
            }
            if (any)
                ascii += exponent;
        }
    }
    const double v = cNumberValue(ascii);
    if (std::isinf(v))
        raise(err::Overflow);
    return v == 0 ? 0.0 : v;
}

bool parseNumber(const QString& text, double* value)
{
    const auto settings = regionalSettings();
    const QString& dec = settings->decimalSeparator;
    const QString& grp = settings->thousandsSeparator;
    const bool grpIsBlank = grp == QString(QChar(0x00A0)) || grp == QLatin1String(" ");
    const QString& currency = settings->currencySymbol;

    QString s = text.trimmed();
    if (s.isEmpty())
        return false;

    int pos = 0;
    double radixValue = 0;
    if (readRadix(s, pos, &radixValue, false)) {
        if (pos != s.size() || pos == 2)
            return false;
        *value = radixValue;
        return true;
    }

    bool negative = false;
    bool signSeen = false;
    bool parens = false;
    bool currencySeen = false;
    auto skipBlanks = [&] {
        while (pos < s.size() && (s.at(pos) == QLatin1Char(' ') || s.at(pos) == QChar(0x00A0)))
            ++pos;
    };
    auto takeCurrency = [&] {
        if (!currencySeen && !currency.isEmpty() && QStringView(s).mid(pos).startsWith(currency)) {
            pos += currency.size();
            currencySeen = true;
            skipBlanks();
        }
    };
    auto takeSign = [&] {
        if (signSeen || pos >= s.size())
            return;
        if (s.at(pos) == QLatin1Char('-') || s.at(pos) == QLatin1Char('+')) {
            negative = s.at(pos) == QLatin1Char('-');
            signSeen = true;
            ++pos;
            skipBlanks();
        } else if (s.at(pos) == QLatin1Char('(')) {
            parens = true;
            negative = true;
            signSeen = true;
            ++pos;
            skipBlanks();
        }
    };
    takeCurrency();
    takeSign();
    takeCurrency();

    std::string ascii;
    int digits = 0;
    bool lastWasDigit = false;
    while (pos < s.size()) {
        const QChar c = s.at(pos);
        if (isDigit(c)) {
            ascii += char(c.unicode());
            ++digits;
            ++pos;
            lastWasDigit = true;
            continue;
        }
        const QStringView rest = QStringView(s).mid(pos);
        if (lastWasDigit && !grp.isEmpty() && grp != dec && rest.startsWith(grp)
            && rest.size() > grp.size() && isDigit(rest.at(grp.size()))) {
            pos += grp.size();
            continue;
        }
        if (lastWasDigit && grpIsBlank && (c == QLatin1Char(' ') || c == QChar(0x00A0))
            && rest.size() > 1 && isDigit(rest.at(1))) {
            ++pos;
            continue;
        }
        break;
    }
    if (!dec.isEmpty() && QStringView(s).mid(pos).startsWith(dec)) {
        pos += dec.size();
        ascii += '.';
        while (pos < s.size() && isDigit(s.at(pos))) {
            ascii += char(s.at(pos++).unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (pos < s.size() && (s.at(pos).toUpper() == QLatin1Char('E') || s.at(pos).toUpper() == QLatin1Char('D'))) {
        int j = pos + 1;
        std::string exponent = "e";
        if (j < s.size() && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+')))
            exponent += char(s.at(j++).unicode());
        bool any = false;
        while (j < s.size() && isDigit(s.at(j))) {
            exponent += char(s.at(j++).unicode());
            any = true;
        }
        if (!any)
            return false;
        ascii += exponent;
        pos = j;
    }
    skipBlanks();
    takeCurrency();
    if (!signSeen && pos < s.size() && (s.at(pos) == QLatin1Char('-') || s.at(pos) == QLatin1Char('+'))) {
        negative = s.at(pos) == QLatin1Char('-');
        signSeen = true;
        ++pos;
        skipBlanks();
    }
    if (parens) {
        if (pos >= s.size() || s.at(pos) != QLatin1Char(')'))
            return false;
        ++pos;
        skipBlanks();
    }
    takeCurrency();
    if (pos != s.size())
        return false;
    double v = cNumberValue(ascii);
    if (std::isinf(v))
        raise(err::Overflow);
    if (negative)
        v = -v;
    *value = v == 0 ? 0.0 : v;
    return true;
}

QString doubleToString(double x)
{
    return generalText(x, 15);
}

QString singleToString(float x)
{
    return generalText(double(x), 7);
}

QString currencyToString(Currency c)
{
    const std::int64_t raw = c.raw();
    const bool negative = raw < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(raw) : quint64(raw);
    QString text = QString::number(magnitude / 10000);
    quint64 frac = magnitude % 10000;
    if (frac != 0) {
        QString digits = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += regionalSettings()->decimalSeparator + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

// Currency::fromDouble lives here with the other roundings. The double is read as the
// decimal number its 15 significant digits give (what CStr shows), and that decimal is
// rounded to four places with exact halves going to the even digit: 0.00005 -> 0,
// 0.00015 -> 0.0002, 12.34565 -> 12.3456, 1.00005 -> 1.
Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 922337203685477.58)
        raise(err::Overflow);
    if (value == 0)
        return Currency();
    // Most values (every stored Currency) lie next to a whole number of ten-thousandths: the
    // rounding below gives that number, so it is taken at once. Values nearer a half take
    // the decimal way.
    if (std::fabs(value) < 1e11) {
        const double scaled = value * double(Scale);
        const double whole = std::nearbyint(scaled);
        if (std::fabs(scaled - whole) < 0.25)
            return fromRaw(std::int64_t(whole));
    }
    return fromRaw(scaledDecimal(value, 15, 4));
}

namespace {

// The first `significant` significant digits of |x| (finite, not 0) as printf rounds them
// (on the exact binary value, ties to even), and the place of the decimal point:
// |x| = 0.digits x 10^point.
struct Significand {
    std::string digits;
    int point;
};

Significand significandOf(double x, int significant)
{
    const std::string text = cNumberText("%.*e", significant - 1, std::fabs(x));
    const auto e = text.find('e');
    std::string digits = text.substr(0, e); // "d.ddd"
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    return {digits, std::atoi(text.c_str() + e + 1) + 1};
}

// The significand's decimal times 10^places, rounded to a whole number halves to even
// (its magnitude: the caller gives the sign). At most 19 digits (point + places <= 19).
__int128 scaledSignificand(const Significand& s, int places)
{
    const int keep = s.point + places; // digits left of the cut
    __int128 raw = 0;
    for (int i = 0; i < keep && i < int(s.digits.size()); ++i)
        raw = raw * 10 + (s.digits[std::size_t(i)] - '0');
    for (int i = int(s.digits.size()); i < keep; ++i)
        raw *= 10;
    if (keep >= 0 && keep < int(s.digits.size())) {
        const char first = s.digits[std::size_t(keep)];
        const bool restZero = s.digits.find_first_not_of('0', std::size_t(keep) + 1) == std::string::npos;
        if (first > '5' || (first == '5' && (!restZero || (raw & 1))))
            ++raw;
    }
    return raw;
}

} // namespace

std::int64_t scaledDecimal(double x, int significant, int places)
{
    if (significant < 1 || significant > 17 || places < 0)
        raise(err::InvalidCall);
    if (!std::isfinite(x))
        raise(err::Overflow);
    if (x == 0)
        return 0;
    const Significand s = significandOf(x, significant);
    if (s.point + places > 19)
        raise(err::Overflow);
    const __int128 raw = scaledSignificand(s, places);
    if (raw > (__int128)std::numeric_limits<std::int64_t>::max())
        raise(err::Overflow);
    return x < 0 ? -std::int64_t(raw) : std::int64_t(raw);
}

double roundDecimal(double x, int digits)
{
    if (digits < 0)
        raise(err::InvalidCall);
    if (!std::isfinite(x) || x == 0 || digits > 22)
        return Round(x, digits);
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double unit = powers[digits];
    // Most values lie well away from a half of the last place kept: both readings of the
    // double round to the same whole number, taken at once.
    const double scaled = x * unit;
    if (std::fabs(scaled) < 1e12) {
        const double whole = std::nearbyint(scaled);
        if (std::fabs(scaled - whole) < 0.4)
            return whole == 0 ? 0.0 : whole / unit;
    }
    const Significand s = significandOf(x, 15);
    if (s.point + digits > 15)
        return Round(x, digits); // the places asked lie beyond the digits the double shows
    const double magnitude = double(scaledSignificand(s, digits)) / unit; // exact over 10^digits: one rounding
    if (magnitude == 0)
        return 0.0;
    return x < 0 ? -magnitude : magnitude;
}

std::optional<std::int64_t> singleQuantityThousandths(double x)
{
    // From 2^19 on a Single's spacing (1/16) lets a three-place decimal written now, such as
    // 524 288,125, be the very Single an earlier version stored for another (524 288,1);
    // below it, a stored value that is a Single holding the Single of its own 7-digit decimal
    // was either written for that decimal or is that decimal exactly.
    constexpr double limit = 524288.0;
    if (!(std::fabs(x) < limit))
        return std::nullopt;
    const float single = float(x);
    if (double(single) != x)
        return std::nullopt;
    const std::int64_t thousandths = scaledDecimal(x, 7, 3);
    if (float(double(thousandths) / 1000.0) != single)
        return std::nullopt;
    return thousandths;
}

std::int64_t quantityThousandths(double x)
{
    // A whole number of thousandths within a double's exact range needs no decimal text: its
    // 15 digits and its 7 (when it is a Single below the limit) both give that number.
    const double scaled = x * 1000.0;
    if (std::fabs(scaled) < 1e15 && scaled == std::nearbyint(scaled))
        return std::int64_t(scaled);
    if (const std::optional<std::int64_t> single = singleQuantityThousandths(x))
        return *single;
    return scaledDecimal(x, 15, 3);
}

Currency moneyProduct(std::int64_t thousandths, Currency price, int places)
{
    if (places < 0 || places > 4)
        raise(err::InvalidCall);
    // The exact product counts ten-millionths (3 + 4 places); one division rounds it.
    const __int128 exact = __int128(thousandths) * price.raw();
    __int128 divisor = 1;
    for (int i = places; i < 7; ++i)
        divisor *= 10;
    __int128 rounded = exact / divisor; // toward zero
    const __int128 rest = exact % divisor;
    const __int128 twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > divisor || (twice == divisor && (rounded & 1) != 0))
        rounded += exact < 0 ? -1 : 1;
    for (int i = places; i < 4; ++i)
        rounded *= 10;
    if (rounded > (__int128)std::numeric_limits<std::int64_t>::max()
        || rounded < (__int128)std::numeric_limits<std::int64_t>::min())
        raise(err::Overflow);
    return Currency::fromRaw(std::int64_t(rounded));
}

} // namespace vb
