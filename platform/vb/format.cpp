// VB's Format: named formats, number masks, date masks, under the regional settings.
#include "platform/vb/format.h"

#include <cmath>
#include <string>

#include "platform/vb/c_numeric.h"
#include "platform/vb/dates.h"
#include "platform/vb/numbers.h"
#include "platform/vb/regional.h"
#include "platform/vb/vb_error.h"

namespace vb {
namespace {

// ---- a decimal number: digits and the position of the decimal point ----------------------
// value = 0.<digits> * 10^point, e.g. 12.5 -> digits "125", point 2; 0.05 -> "5", -1.
struct Decimal {
    // Most significant digit first. Trailing zeros may be present, and point may be negative or
    // larger than the digit count.
    std::string digits;
    int point = 0;
    bool negative = false;

    // An empty digit string also counts as zero.
    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// A double as VB's Format sees it: its 15 significant decimal digits (7 for a Single).
Decimal decimalOf(double x, int significant = 15)
{
    Decimal d;
    // Negative zero is not marked negative, so it never renders as "-0".
    d.negative = std::signbit(x) && x != 0;
    // Zero, infinities and NaN all become "0" with the point after it.
    if (x == 0 || !std::isfinite(x)) {
        d.digits = "0";
        d.point = 1;
        return d;
    }
    // "d.dddddddddddddde[+-]XX"
    const std::string s = cNumberText("%.*e", significant - 1, std::fabs(x));
    const auto e = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.point = std::atoi(s.c_str() + e + 1) + 1;
    return d;
}

Decimal decimalOf(Currency c)
{
    Decimal d;
    d.negative = c.raw() < 0;
    // The magnitude is taken in unsigned arithmetic, so the most negative raw value does not
    // overflow when negated.
    const quint64 magnitude = d.negative ? quint64(0) - quint64(c.raw()) : quint64(c.raw());
    d.digits = std::to_string(magnitude);
    // The raw value carries four implied decimals: raw 125000 gives digits "125000" with point 2,
    // that is 12.5000. Raw 5 gives "5" with point -3, that is 0.0005.
    d.point = int(d.digits.size()) - 4;
    return d;
}

// Rounds to `decimals` places, a half going away from zero (VB's Format).
void roundTo(Decimal& d, int decimals)
{
    // keep counts digits from the left that survive. For 12.345 (digits "12345", point 2) at 2
    // decimals, keep is 4. The fifth digit '5' rounds "1234" up to "1235", which is 12.35.
    const int keep = d.point + decimals; // digits kept
    if (keep >= int(d.digits.size()))
        return;
    // The first kept place lies left of every digit, so the value is under half a unit of the last
    // place and becomes zero. The negative flag stays as it is.
    if (keep < 0) {
        d.digits = "0";
        d.point = 1;
        return;
    }
    const bool up = d.digits[std::size_t(keep)] >= '5';
    d.digits.resize(std::size_t(keep));
    // The carry runs leftward through nines. 9.99 at 1 decimal: "99" becomes "00" with i below 0,
    // so a '1' is prepended and point grows to 2, giving "100", that is 10.0.
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[std::size_t(i)] == '9') {
                d.digits[std::size_t(i)] = '0';
            } else {
                ++d.digits[std::size_t(i)];
                break;
            }
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    // Reached when keep is 0 and the value rounds down, as with 0.4 at 0 decimals. The digits
    // become a lone zero with the point after it. When 0.6 rounds up instead, the carry above
    // makes "1".
    if (d.digits.empty()) {
        d.digits = "0";
        d.point = std::max(d.point, 1);
    }
}

// Whole part without leading zeros ("" for zero) and the first `decimals` fraction digits.
std::string wholeDigits(const Decimal& d)
{
    // Digits left of the point, padded with zeros when point exceeds the digit count: "125" with
    // point 5 gives "12500". A point of zero or below gives nothing.
    std::string w;
    for (int i = 0; i < d.point; ++i)
        w += i < int(d.digits.size()) ? d.digits[std::size_t(i)] : '0';
    const auto nz = w.find_first_not_of('0');
    return nz == std::string::npos ? std::string() : w.substr(nz);
}

std::string fractionDigits(const Decimal& d, int decimals)
{
    std::string f;
    for (int i = 0; i < decimals; ++i) {
        // A negative index stands left of the first digit and gives '0'. For 0.05 (digits "5",
        // point -1) at 2 decimals the result is "05".
        const int idx = d.point + i;
        f += idx >= 0 && idx < int(d.digits.size()) ? d.digits[std::size_t(idx)] : '0';
    }
    return f;
}

// ---- number masks ---------------------------------------------------------------------------
enum class ItemKind { Zero, Hash, Point, Literal, Exponent };

// Merged literal text, or for an Exponent item the letter and its sign.
struct Item {
    ItemKind kind;
    QString text;        // Literal text; Exponent: "E+", "E-", "e+", "e-"
};

struct NumberSection {
    std::vector<Item> items;
    // Set when a comma stands between two digit placeholders of the whole part.
    bool grouping = false;
    bool percent = false;
    // The percent flag and the scale both shift the decimal point in renderNumber rather than
    // doing arithmetic.
    int scale = 0;           // how many times to divide by 1000
    bool empty = true;
};

// Splits a mask into its ';' sections, keeping quotes and escapes intact.
QStringList splitSections(const QString& mask)
{
    // A ';' inside quotes or after a backslash does not split. An unterminated quote runs to the
    // end of the mask. The result always has at least one section, so "0;;" gives three, the last
    // two empty.
    QStringList sections;
    QString current;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            current += c;
            current += mask.at(++i);
        } else if (c == QLatin1Char('"')) {
            const int end = mask.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? int(mask.size()) : end;
            current += mask.mid(i, stop - i + 1);
            i = stop;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

NumberSection parseNumberSection(const QString& mask)
{
    NumberSection s;
    s.empty = mask.isEmpty();
    // Adjacent literal characters join one item, so a run of text is written in a single step.
    auto literal = [&](const QString& t) {
        if (!s.items.empty() && s.items.back().kind == ItemKind::Literal)
            s.items.back().text += t;
        else
            s.items.push_back({ItemKind::Literal, t});
    };
    bool seenPoint = false;
    bool seenExponent = false;
    std::vector<int> commaPositions; // item index where a ',' stood (in the whole part)
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 < mask.size())
                literal(QString(mask.at(++i)));
        } else if (c == QLatin1Char('"')) {
            const int end = mask.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? int(mask.size()) : end;
            literal(mask.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == QLatin1Char('0')) {
            s.items.push_back({ItemKind::Zero, {}});
        } else if (c == QLatin1Char('#')) {
            s.items.push_back({ItemKind::Hash, {}});
        } else if (c == QLatin1Char('.') && !seenPoint && !seenExponent) {
            seenPoint = true;
            s.items.push_back({ItemKind::Point, {}});
        } else if (c == QLatin1Char(',') && !seenPoint && !seenExponent) {
            commaPositions.push_back(int(s.items.size()));
        } else if (c == QLatin1Char('%')) {
            s.percent = true;
            literal(QStringLiteral("%"));
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && !seenExponent && i + 1 < mask.size()
                   && (mask.at(i + 1) == QLatin1Char('+') || mask.at(i + 1) == QLatin1Char('-'))) {
            seenExponent = true;
            s.items.push_back({ItemKind::Exponent, mask.mid(i, 2)});
            ++i;
        } else {
            literal(QString(c));
        }
    }
    // A ',' with a digit placeholder on both sides groups thousands; the commas that stand
    // right before the decimal point (or the end of the whole part) each divide by 1000.
    auto isDigitItem = [&](int idx) {
        return idx >= 0 && idx < int(s.items.size())
               && (s.items[std::size_t(idx)].kind == ItemKind::Zero || s.items[std::size_t(idx)].kind == ItemKind::Hash);
    };
    // In "#,##0" the comma has '#' on both sides, so it groups. In "0,," neither comma has a
    // placeholder after it before the point or the end, so each adds to scale, and the value is
    // divided by a million.
    for (int pos : commaPositions) {
        bool digitBefore = false, digitAfter = false;
        for (int k = pos - 1; k >= 0; --k)
            if (isDigitItem(k)) { digitBefore = true; break; }
        for (int k = pos; k < int(s.items.size()); ++k) {
            const auto kind = s.items[std::size_t(k)].kind;
            if (kind == ItemKind::Point || kind == ItemKind::Exponent)
                break;
            if (isDigitItem(k)) { digitAfter = true; break; }
        }
        if (digitBefore && digitAfter)
            s.grouping = true;
        else if (digitBefore)
            ++s.scale;
    }
    return s;
}

QString renderNumber(Decimal value, const NumberSection& s, bool withSign)
{
    const auto settings = regionalSettings();
    // Shape of the mask.
    int wholePlaces = 0, minWhole = 0, fracPlaces = 0, minFrac = 0, expPlaces = 0, minExp = 0;
    bool hasExponent = false;
    {
        int part = 0; // 0 whole, 1 fraction, 2 exponent
        int firstZero = -1, count = 0;
        for (const Item& it : s.items) {
            if (it.kind == ItemKind::Point) { part = 1; continue; }
            if (it.kind == ItemKind::Exponent) { part = 2; hasExponent = true; continue; }
            if (it.kind != ItemKind::Zero && it.kind != ItemKind::Hash)
                continue;
            if (part == 0) {
                if (it.kind == ItemKind::Zero && firstZero < 0)
                    firstZero = count;
                ++count;
                ++wholePlaces;
            } else if (part == 1) {
                ++fracPlaces;
                if (it.kind == ItemKind::Zero)
                    minFrac = fracPlaces;
            } else {
                ++expPlaces;
                if (it.kind == ItemKind::Zero)
                    ++minExp;
            }
        }
        // In "#,#00" the first '0' is the third of four whole placeholders, so at least two whole
        // digits always show.
        minWhole = firstZero < 0 ? 0 : wholePlaces - firstZero;
    }

    // Percent multiplies by 100 by moving the point two places. Each scaling comma divides by
    // 1000.
    if (s.percent)
        value.point += 2;
    value.point -= 3 * s.scale;

    int exponent = 0;
    // The value is shifted until the whole part fills the whole placeholders, at least one. With
    // "0.00E+00", 12345 has its first digit at position 5, so the exponent is 4 and the value
    // 1.2345, rounded to 1.23. For 0.05 the first digit is at -1, so the exponent is -2 and the
    // value 5.00.
    if (hasExponent && !value.isZero()) {
        // Normalise so that the whole part has max(1, wholePlaces) digits... VB keeps one
        // digit per whole placeholder.
        const auto nz = value.digits.find_first_not_of('0');
        const int leading = value.point - int(nz);   // position of the first significant digit
        const int wanted = std::max(1, wholePlaces);
        exponent = leading - wanted;
        value.point -= exponent;
        roundTo(value, fracPlaces);
        const auto nz2 = value.digits.find_first_not_of('0');
        // 9.999 with "0.00E+00" rounds to 10.00, one digit too many. The exponent rises to 1 and
        // the point moves back, giving 1.00E+01.
        if (value.point - int(nz2) > wanted) { // rounding carried into a new digit
            ++exponent;
            value.point -= 1;
        }
    } else {
        roundTo(value, fracPlaces);
    }

    std::string whole = wholeDigits(value);
    // Padding up to minWhole turns the empty whole part of 0.5 under "0.00" into "0".
    if (int(whole.size()) < minWhole)
        whole.insert(0, std::size_t(minWhole - int(whole.size())), '0');
    std::string frac = fractionDigits(value, fracPlaces);
    // Optional '#' places drop trailing zeros: 1.5 under "0.##" keeps "5". The decimal separator
    // is still written when the fraction ends up empty.
    while (int(frac.size()) > minFrac && frac.back() == '0')
        frac.pop_back();

    QString out;
    // As VB: a negative value keeps its sign even when it rounds to zero (-0.4 -> "-0").
    if (withSign && value.negative)
        out += settings->negativeSign;

    const QString& group = settings->thousandsSeparator;
    const int wholeLen = int(whole.size());
    int emitted = 0; // whole digits written so far
    // A separator follows each digit that leaves a positive multiple of three digits behind it:
    // "1234567" becomes 1,234,567 with the regional separator.
    auto emitWholeDigits = [&](int count) {
        for (int k = 0; k < count; ++k) {
            out += QLatin1Char(whole[std::size_t(emitted)]);
            ++emitted;
            const int remaining = wholeLen - emitted;
            if (s.grouping && remaining > 0 && remaining % 3 == 0)
                out += group;
        }
    };

    int part = 0;
    int wholeIndex = 0; // placeholders of the whole part seen so far
    int fracIndex = 0;
    int expIndex = 0;
    QString expDigits;
    bool wholeDone = false;
    for (const Item& it : s.items) {
        switch (it.kind) {
        case ItemKind::Literal:
            out += it.text;
            break;
        case ItemKind::Point:
            // With no whole placeholders, as in ".00", the whole digits go right before the
            // separator: 12.5 renders as "12.50", and 0.5 as ".50".
            if (!wholeDone) { // no whole placeholders: the whole digits stand before the point
                emitWholeDigits(wholeLen - emitted);
                wholeDone = true;
            }
            out += settings->decimalSeparator;
            part = 1;
            break;
        case ItemKind::Exponent: {
            if (!wholeDone) {
                emitWholeDigits(wholeLen - emitted);
                wholeDone = true;
            }
            part = 2;
            const bool upper = it.text.at(0) == QLatin1Char('E');
            out += upper ? QLatin1Char('E') : QLatin1Char('e');
            // A minus is written for any negative exponent. A plus is written only when the mask
            // has E+ or e+.
            if (exponent < 0)
                out += QLatin1Char('-');
            else if (it.text.at(1) == QLatin1Char('+'))
                out += QLatin1Char('+');
            expDigits = QString::number(std::abs(exponent));
            if (expDigits.size() < minExp)
                expDigits = QString(minExp - expDigits.size(), QLatin1Char('0')) + expDigits;
            // With no '0' exponent placeholders, a zero exponent writes no digits at all.
            if (expDigits == QLatin1String("0") && minExp == 0)
                expDigits.clear();
            break;
        }
        case ItemKind::Zero:
        case ItemKind::Hash:
            if (part == 0) {
                // Placeholder number wholeIndex (from the left) of wholePlaces; the digits are
                // right-aligned, the extra ones going to the first placeholder.
                const int fromRight = wholePlaces - wholeIndex; // 1-based, counted from the right
                ++wholeIndex;
                // Digits align to the right. The first placeholder takes any surplus: 12345 under
                // "#0" writes "1234" there and "5" at the second. Under "##0", the value 5 fills
                // only the last placeholder, because the first two stand further right than the
                // digits reach.
                if (wholeIndex == 1 && wholeLen > wholePlaces)
                    emitWholeDigits(wholeLen - wholePlaces + 1);
                else if (fromRight <= wholeLen - emitted && fromRight <= wholeLen)
                    emitWholeDigits(1);
                if (wholeIndex == wholePlaces)
                    wholeDone = true;
            } else if (part == 1) {
                // Fraction places beyond the trimmed digits write nothing.
                if (fracIndex < int(frac.size()))
                    out += QLatin1Char(frac[std::size_t(fracIndex)]);
                ++fracIndex;
            } else {
                // The exponent digits are written at the last exponent placeholder.
                ++expIndex;
                if (expIndex == expPlaces)
                    out += expDigits;
            }
            break;
        }
    }
    // A mask without whole placeholders or a point, for instance only literal text, still gets the
    // whole digits at its end.
    if (!wholeDone)
        emitWholeDigits(wholeLen - emitted);
    return out;
}

QString formatWithMask(const Decimal& value, const QString& mask)
{
    const QStringList sections = splitSections(mask);
    const bool zero = value.isZero();
    // The section that applies: positive; negative (second); zero (third).
    if (value.negative && !zero && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        Decimal positive = value;
        positive.negative = false;
        return renderNumber(positive, parseNumberSection(sections.at(1)), false);
    }
    if (zero && sections.size() >= 3 && !sections.at(2).isEmpty())
        return renderNumber(value, parseNumberSection(sections.at(2)), false);
    // A value that rounds to zero in a signed section: VB shows it under the zero section
    // too, which the general rule above covers only for an exact zero.
    return renderNumber(value, parseNumberSection(sections.at(0)), true);
}

// ---- classification of masks ----------------------------------------------------------------
struct MaskTraits {
    bool digits = false; // 0 or #
    bool date = false;   // d m y h n s q w c t, AM/PM
    bool text = false;   // @ & < >
};

MaskTraits traitsOf(const QString& mask)
{
    // Quoted and escaped characters are skipped. More than one flag can be set, and formatText
    // decides from the combination.
    MaskTraits t;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"')) {
            const int end = mask.indexOf(QLatin1Char('"'), i + 1);
            i = end < 0 ? int(mask.size()) : end;
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            t.digits = true;
        else if (QStringLiteral("dmyhnsqwctDMYHNSQWCT").contains(c))
            t.date = true;
        else if (QStringLiteral("@&<>").contains(c))
            t.text = true;
    }
    return t;
}

// ---- dates -----------------------------------------------------------------------------------
QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

QString renderDate(Date d, const QString& mask)
{
    const auto settings = regionalSettings();
    // The calendar day is rebuilt from its parts, so negative serials give the same day that
    // yearOf, monthOf and dayOf report.
    const QDate day = DateSerial(yearOf(d), monthOf(d), dayOf(d)).toQDate();
    const int hour = hourOf(d), minute = minuteOf(d), second = secondOf(d);

    // Tokens first, so that "m" can look at its neighbours.
    struct Token { QChar letter; int count; QString literal; };
    std::vector<Token> tokens;
    bool twelveHour = false;
    // The mask is cut into tokens first: letter runs with their length, AM/PM markers, and literal
    // text. Rendering happens afterwards, so a marker anywhere affects every hour token.
    for (int i = 0; i < mask.size();) {
        const QChar c = mask.at(i);
        const QChar lc = c.toLower();
        if (c == QLatin1Char('\\')) {
            if (i + 1 < mask.size())
                tokens.push_back({QChar(), 0, QString(mask.at(i + 1))});
            i += 2;
            continue;
        }
        if (c == QLatin1Char('"')) {
            const int end = mask.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? int(mask.size()) : end;
            tokens.push_back({QChar(), 0, mask.mid(i + 1, stop - i - 1)});
            i = stop + 1;
            continue;
        }
        const QStringView rest = QStringView(mask).mid(i);
        // Markers become the letter '!' with a count that picks the style: am/pm is 1, AM/PM in
        // any other case is 2, a/p is 3, other A/P is 4, and AMPM (the regional designators) is 5.
        if (rest.startsWith(QLatin1String("AM/PM"), Qt::CaseInsensitive)) {
            tokens.push_back({QLatin1Char('!'), rest.startsWith(QLatin1String("am/pm")) ? 1 : 2, {}});
            twelveHour = true;
            i += 5;
            continue;
        }
        if (rest.startsWith(QLatin1String("A/P"), Qt::CaseInsensitive)) {
            tokens.push_back({QLatin1Char('!'), rest.startsWith(QLatin1String("a/p")) ? 3 : 4, {}});
            twelveHour = true;
            i += 3;
            continue;
        }
        if (rest.startsWith(QLatin1String("AMPM"), Qt::CaseInsensitive)) {
            tokens.push_back({QLatin1Char('!'), 5, {}});
            twelveHour = true;
            i += 4;
            continue;
        }
        // A run is case-insensitive and can mix cases: "Dd" is one two-letter day token.
        if (QStringLiteral("dmyhnswqct").contains(lc)) {
            int n = 1;
            while (i + n < mask.size() && mask.at(i + n).toLower() == lc)
                ++n;
            tokens.push_back({lc, n, {}});
            i += n;
            continue;
        }
        // '/' and ':' take the regional date and time separators; every other character is copied.
        if (c == QLatin1Char('/')) {
            tokens.push_back({QChar(), 0, settings->dateSeparator});
        } else if (c == QLatin1Char(':')) {
            tokens.push_back({QChar(), 0, settings->timeSeparator});
        } else {
            tokens.push_back({QChar(), 0, QString(c)});
        }
        ++i;
    }

    auto isLetter = [&](std::size_t k, char letter) {
        return k < tokens.size() && tokens[k].letter == QLatin1Char(letter);
    };
    QString out;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (t.letter.isNull()) {
            out += t.literal;
            continue;
        }
        const char letter = char(t.letter.unicode());
        const int n = t.count;
        switch (letter) {
        case 'd':
            // One d is the day, dd the padded day, ddd and dddd the regional short and full
            // weekday names, ddddd the short date, and six or more the long date.
            if (n == 1) out += QString::number(day.day());
            else if (n == 2) out += two(day.day());
            else if (n == 3) out += settings->dayAbbrevs.value(day.dayOfWeek() % 7);
            else if (n == 4) out += settings->dayNames.value(day.dayOfWeek() % 7);
            else if (n == 5) out += settings->locale.toString(day, settings->shortDateFormat);
            else out += settings->locale.toString(day, settings->longDateFormat);
            break;
        case 'w':
            if (n == 1) out += QString::number(day.dayOfWeek() % 7 + 1);
            else {
                // Week of the year, the week holding 1 January being week 1, weeks from Sunday.
                const QDate jan1(day.year(), 1, 1);
                // Week 1 holds 1 January, and weeks begin on Sunday. In 2024, 1 January is a
                // Monday, so offset is 1: Saturday 6 January gives (5+1)/7+1 = 1, and Sunday 7
                // January gives 2.
                const int offset = jan1.dayOfWeek() % 7; // 0 = Sunday
                out += QString::number((day.dayOfYear() - 1 + offset) / 7 + 1);
            }
            break;
        case 'm': {
            // Minutes right after an hour, or right before seconds.
            std::size_t p = k;
            bool afterHour = false;
            while (p > 0) {
                --p;
                if (!tokens[p].letter.isNull()) {
                    afterHour = tokens[p].letter == QLatin1Char('h');
                    break;
                }
            }
            std::size_t q = k + 1;
            while (q < tokens.size() && tokens[q].letter.isNull())
                ++q;
            const bool beforeSecond = isLetter(q, 's');
            if (n <= 2 && (afterHour || beforeSecond)) {
                out += n == 1 ? QString::number(minute) : two(minute);
            } else if (n == 1) out += QString::number(day.month());
            else if (n == 2) out += two(day.month());
            else if (n == 3) out += settings->monthAbbrevs.value(day.month() - 1);
            else out += settings->monthNames.value(day.month() - 1);
            break;
        }
        case 'q':
            out += QString::number((day.month() - 1) / 3 + 1);
            break;
        case 'y':
            // y is the day of the year, yy and yyy the two-digit year, and four or more the full
            // year.
            if (n == 1) out += QString::number(day.dayOfYear());
            else if (n < 4) out += two(day.year() % 100);
            else out += QString::number(day.year());
            break;
        case 'h': {
            int h = hour;
            // On the 12-hour clock hour 0 shows as 12 and hour 13 as 1.
            if (twelveHour) {
                h = hour % 12;
                if (h == 0)
                    h = 12;
            }
            out += n == 1 ? QString::number(h) : two(h);
            break;
        }
        case 'n':
            out += n == 1 ? QString::number(minute) : two(minute);
            break;
        case 's':
            out += n == 1 ? QString::number(second) : two(second);
            break;
        case 't':
            // Five or more t's give the regional time format; shorter runs are written back as
            // literal t's.
            if (n >= 5)
                out += settings->locale.toString(QTime(hour, minute, second), settings->timeFormat);
            else
                out += QString(n, QLatin1Char('t'));
            break;
        case 'c':
            // c prints the whole value as CStr would, whatever its length.
            out += dateToString(d);
            break;
        case '!': {
            const bool pm = hour >= 12;
            switch (n) {
            case 1: out += pm ? QStringLiteral("pm") : QStringLiteral("am"); break;
            case 2: out += pm ? QStringLiteral("PM") : QStringLiteral("AM"); break;
            case 3: out += pm ? QStringLiteral("p") : QStringLiteral("a"); break;
            case 4: out += pm ? QStringLiteral("P") : QStringLiteral("A"); break;
            // AMPM uses the regional designators, and falls back to AM/PM when the designator is
            // empty.
            default: {
                const QString sys = pm ? settings->pmDesignator : settings->amDesignator;
                out += sys.isEmpty() ? (pm ? QStringLiteral("PM") : QStringLiteral("AM")) : sys;
            }
            }
            break;
        }
        default:
            break;
        }
    }
    return out;
}

// ---- text masks ------------------------------------------------------------------------------
QString renderText(const QString& value, const QString& mask)
{
    // '>' upper-cases and wins over '<'. A mask without '@' or '&' returns only the case-changed
    // text.
    QString text = value;
    int placeholders = 0;
    for (QChar c : mask)
        if (c == QLatin1Char('@') || c == QLatin1Char('&'))
            ++placeholders;
    if (mask.contains(QLatin1Char('>')))
        text = text.toUpper();
    else if (mask.contains(QLatin1Char('<')))
        text = text.toLower();
    if (placeholders == 0)
        return text;
    // Placeholders fill from the right; characters beyond them stand in front.
    QString out;
    // Text fills the placeholders from the right. "abc" under "@@@@@" gives two blanks and "abc".
    // Text longer than the placeholders puts its surplus before the first one, so "abcdef" under
    // "@@@" writes "abc" and then "def".
    int fromRight = placeholders;
    const int extra = std::max(0, int(text.size()) - placeholders);
    int next = 0;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('@') || c == QLatin1Char('&')) {
            if (fromRight == placeholders) {
                out += text.left(extra);
                next = extra;
            }
            const int available = int(text.size()) - next;
            if (fromRight <= available)
                out += text.at(next++);
            else if (c == QLatin1Char('@'))
                out += QLatin1Char(' ');
            --fromRight;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!')) {
        } else if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            out += mask.at(++i);
        } else {
            out += c;
        }
    }
    return out;
}

// ---- named formats ---------------------------------------------------------------------------
QString localisedBool(bool v, int kind)
{
    // Polish words when the regional language is Polish, English otherwise. Kind 0 is Yes/No, 1 is
    // True/False, and anything else On/Off.
    const bool polish = regionalSettings()->locale.language() == QLocale::Polish;
    switch (kind) {
    case 0: return polish ? (v ? QStringLiteral("Tak") : QStringLiteral("Nie"))
                          : (v ? QStringLiteral("Yes") : QStringLiteral("No"));
    case 1: return polish ? (v ? QStringLiteral("Prawda") : QStringLiteral("Fałsz"))
                          : (v ? QStringLiteral("True") : QStringLiteral("False"));
    default: return polish ? (v ? QStringLiteral("Włączone") : QStringLiteral("Wyłączone"))
                           : (v ? QStringLiteral("On") : QStringLiteral("Off"));
    }
}

Decimal decimalOfValue(const Variant& v)
{
    // A Currency keeps its exact four decimals. A Single is read to 7 significant digits, so its
    // binary noise beyond that never shows.
    if (v.holds<Currency>())
        return decimalOf(v.get<Currency>());
    if (v.holds<float>())
        return decimalOf(double(v.get<float>()), 7);
    return decimalOf(v.toDouble());
}

QString currencyText(const Variant& v)
{
    const auto settings = regionalSettings();
    Decimal d = decimalOfValue(v);
    // Rounding comes before the sign test, so -0.004 gives an amount of zero and is printed as not
    // negative.
    roundTo(d, 2);
    const bool negative = d.negative && !d.isZero();
    d.negative = false;
    const QString amount = renderNumber(d, parseNumberSection(QStringLiteral("#,##0.00")), false);
    // The symbol where the locale puts it, with the locale's spacing.
    const QLocale& loc = settings->locale;
    // The locale's own currency text for 1.00 is searched for its plain 1.00. What precedes it
    // becomes the prefix and what follows the suffix, which carries the locale's spacing around
    // the symbol. If it is not found, a no-break space and the symbol are appended.
    const QString sample = loc.toCurrencyString(1.0, settings->currencySymbol, 2);
    const QString one = loc.toString(1.0, 'f', 2);
    const int at = sample.indexOf(one);
    const QString prefix = at < 0 ? QString() : sample.left(at);
    const QString suffix = at < 0 ? QString(QChar(0x00A0)) + settings->currencySymbol : sample.mid(at + one.size());
    const QString text = prefix + amount + suffix;
    if (!negative)
        return text;
    // Negative amounts are put in parentheses when the symbol comes first, and prefixed with the
    // regional minus sign otherwise.
    if (settings->currencySymbolFirst)
        return QLatin1Char('(') + text + QLatin1Char(')');
    return settings->negativeSign + text;
}

// The named number formats; returns false when `mask` is not one of them.
bool namedNumber(const Variant& v, const QString& name, QString* out)
{
    auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    // Single and Currency values print their own way. Other numeric types, except Boolean and
    // Double, use their string form. Booleans, Doubles and everything else print through
    // doubleToString.
    if (is("General Number")) {
        if (v.holds<float>())
            *out = singleToString(v.get<float>());
        else if (v.holds<Currency>())
            *out = currencyToString(v.get<Currency>());
        else if (v.isNumeric() && !v.holds<bool>() && !v.holds<double>())
            *out = v.toString();
        else
            *out = doubleToString(v.toDouble());
        return true;
    }
    if (is("Currency")) { *out = currencyText(v); return true; }
    if (is("Fixed")) { *out = formatWithMask(decimalOfValue(v), QStringLiteral("0.00")); return true; }
    if (is("Standard")) { *out = formatWithMask(decimalOfValue(v), QStringLiteral("#,##0.00")); return true; }
    if (is("Percent")) { *out = formatWithMask(decimalOfValue(v), QStringLiteral("0.00%")); return true; }
    if (is("Scientific")) { *out = formatWithMask(decimalOfValue(v), QStringLiteral("0.00E+00")); return true; }
    // Any nonzero value is true.
    if (is("Yes/No")) { *out = localisedBool(v.toDouble() != 0, 0); return true; }
    if (is("True/False")) { *out = localisedBool(v.toDouble() != 0, 1); return true; }
    if (is("On/Off")) { *out = localisedBool(v.toDouble() != 0, 2); return true; }
    return false;
}

bool namedDate(Date d, const QString& name, QString* out)
{
    const auto settings = regionalSettings();
    auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    const QDate day = DateSerial(yearOf(d), monthOf(d), dayOf(d)).toQDate();
    const QTime time(hourOf(d), minuteOf(d), secondOf(d));
    // Medium Date and the two shorter times go through renderDate with fixed masks; Medium Time
    // uses the regional AM/PM designators. The other named formats use the regional formats
    // directly.
    if (is("General Date")) *out = dateToString(d);
    else if (is("Short Date")) *out = settings->locale.toString(day, settings->shortDateFormat);
    else if (is("Long Date")) *out = settings->locale.toString(day, settings->longDateFormat);
    else if (is("Medium Date")) *out = renderDate(d, QStringLiteral("dd-mmm-yy"));
    else if (is("Long Time")) *out = settings->locale.toString(time, settings->timeFormat);
    else if (is("Medium Time")) *out = renderDate(d, QStringLiteral("hh:nn AMPM"));
    else if (is("Short Time")) *out = renderDate(d, QStringLiteral("hh:nn"));
    else return false;
    return true;
}

bool isNamedDate(const QString& name)
{
    // formatText checks this list before the named number formats, matching without regard to
    // case.
    for (const char* n : {"General Date", "Short Date", "Long Date", "Medium Date", "Long Time",
                          "Medium Time", "Short Time"})
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A value to treat as a number: numbers, Booleans, and text that CDbl reads.
bool asNumber(const Variant& v, Variant* number)
{
    // The value is used as it is. Text that parseNumber reads becomes a Double.
    if (v.isNumeric()) {
        *number = v;
        return true;
    }
    if (v.isString()) {
        double d = 0;
        if (parseNumber(v.get<QString>(), &d)) {
            *number = Variant(d);
            return true;
        }
    }
    return false;
}

bool asDate(const Variant& v, Date* date)
{
    if (v.isDate()) {
        *date = v.get<Date>();
        return true;
    }
    // Text is tried as date text first, then as a number inside VB's date range. Text outside that
    // range gives false without raising.
    if (v.isString()) {
        if (const auto d = parseDateText(v.get<QString>())) {
            *date = *d;
            return true;
        }
        double x = 0;
        if (parseNumber(v.get<QString>(), &x) && isValidSerial(x)) {
            *date = Date{x};
            return true;
        }
        return false;
    }
    // A numeric serial outside VB's date range raises Overflow. Booleans are never taken as dates.
    if (v.isNumeric() && !v.holds<bool>()) {
        const double x = v.toDouble();
        if (!isValidSerial(x))
            raise(err::Overflow);
        *date = Date{x};
        return true;
    }
    return false;
}

} // namespace

QString formatNumber(double value, const QString& mask)
{
    return formatText(Variant(value), mask);
}

QString formatDate(Date value, const QString& mask)
{
    return formatText(Variant(value), mask);
}

QString formatText(const Variant& value, const QString& mask)
{
    // Null renders zero through a fourth section when the mask has one: "0;;;\"n/a\"" gives "n/a".
    // With fewer sections the result is empty.
    if (value.isNull()) {
        const QStringList sections = splitSections(mask);
        if (sections.size() >= 4)
            return renderNumber(Decimal{"0", 1, false}, parseNumberSection(sections.at(3)), false);
        return QString();
    }
    if (value.isMissing() || value.holds<QByteArray>())
        raise(err::TypeMismatch);
    if (value.isEmpty())
        return QString();
    if (mask.isEmpty())
        return value.toString();

    Variant number;
    Date date;
    QString out;
    // A named date format on a value that cannot be read as a date returns the value's plain
    // string.
    if (isNamedDate(mask)) {
        if (asDate(value, &date) && namedDate(date, mask, &out))
            return out;
        return value.toString();
    }
    {
        const bool named = mask.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0
                           || mask.compare(QLatin1String("Currency"), Qt::CaseInsensitive) == 0
                           || mask.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0
                           || mask.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0
                           || mask.compare(QLatin1String("Percent"), Qt::CaseInsensitive) == 0
                           || mask.compare(QLatin1String("Scientific"), Qt::CaseInsensitive) == 0
                           || mask.compare(QLatin1String("Yes/No"), Qt::CaseInsensitive) == 0
                           || mask.compare(QLatin1String("True/False"), Qt::CaseInsensitive) == 0
                           || mask.compare(QLatin1String("On/Off"), Qt::CaseInsensitive) == 0;
        if (named) {
            Variant n;
            if (asNumber(value, &n) && namedNumber(n, mask, &out))
                return out;
            // A Date under a named number format is formatted by its serial.
            if (value.isDate() && namedNumber(Variant(value.get<Date>().serial), mask, &out))
                return out;
            return value.toString();
        }
    }

    // A mask counts as a date mask only without digit placeholders. It counts as a number mask
    // when it has digit placeholders or no recognised characters at all, so "x" appends the number
    // after the x.
    const MaskTraits traits = traitsOf(mask);
    const bool dateMask = traits.date && !traits.digits;
    const bool numberMask = traits.digits || (!traits.date && !traits.text);

    // A Date value goes to renderDate unless the mask counts as a number mask.
    if (value.isDate() && (dateMask || !numberMask))
        return renderDate(value.get<Date>(), mask);
    if (dateMask) {
        if (asDate(value, &date))
            return renderDate(date, mask);
        return value.toString();
    }
    if (numberMask) {
        // A Date under a number mask such as "0.00" is formatted by its serial.
        if (value.isDate())
            return formatWithMask(decimalOf(value.get<Date>().serial), mask);
        if (asNumber(value, &number))
            return formatWithMask(decimalOfValue(number), mask);
        return value.toString();
    }
    // What is left has text placeholders or case markers without digits or date letters.
    return renderText(value.toString(), mask);
}

Variant Format(const Variant& value, const QString& mask)
{
    // Null stays Null unless the mask has a fourth section to render it.
    if (value.isNull() && splitSections(mask).size() < 4)
        return Variant::null();
    return Variant(formatText(value, mask));
}

} // namespace vb
