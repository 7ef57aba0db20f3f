// Amounts in words: the digit tables and the grouping by thousands.
#include "reports/engine/amount_to_words.h"

#include <array>

namespace zz {

namespace {

using Column = std::array<const char*, 10>;

// Each word is indexed by its digit and padded with one blank on each side, so joined words sit
// two blanks apart. Index 0 is empty, so a units digit 0 adds nothing: "0" with rest "x" gives
// "x".
const Column Units = {"", " jeden ", " dwa ", " trzy ", " cztery ", " pięć ", " sześć ", " siedem ", " osiem ",
                      " dziewięć "};
// Used only when the tens digit is 1, indexed by the units digit: units "5" gives " piętnaście ",
// units "0" gives " dziesięć ".
const Column Teens = {" dziesięć ", " jedenaście ", " dwanaście ", " trzynaście ", " czternaście ", " piętnaście ",
                      " szesnaście ", " siedemnaście ", " osiemnaście ", " dziewiętnaście "};
// Entries 0 and 1 are empty because TripleToWords sends tens 0 to Units and tens 1 to Teens. The
// only other caller that reaches this table with "1" is a direct call, which gives `rest` alone.
const Column Tens = {"", "", " dwadzieścia ", " trzydzieści ", " czterdzieści ", " pięćdziesiąt ",
                     " sześćdziesiąt ", " siedemdziesiąt ", " osiemdziesiąt ", " dziewięćdziesiąt "};
// Index 0 is empty, so a group below 100 starts with its tens or units word.
const Column Hundreds = {"", " sto ", " dwieście ", " trzysta ", " czterysta ", " pięćset ", " sześćset ",
                         " siedemset ", " osiemset ", " dziewięćset "};

// Scale words of the groups above the units: one, two to four, five and more.
struct Scale {
    const char* one;
    const char* few;
    const char* many;
};
// Scales[g - 1] belongs to group g, counted from the units group 0: g = 1 is thousands and g = 4
// is " bilion ". Four scales plus the units group allow at most 15 whole digits.
const std::array<Scale, 4> Scales = {{{" tysiąc ", " tysiące ", " tysięcy "},
                                      {" milion ", " miliony ", " milionów "},
                                      {" miliard ", " miliardy ", " miliardów "},
                                      {" bilion ", " biliony ", " bilionów "}}};

// A digit text that is not exactly one digit character leaves `rest` unchanged. This includes the
// empty text that digit(k) gives past the number's length. Otherwise the column's word is put in
// front of `rest`.
QString wordOf(const Column& column, const QString& digit, const QString& rest)
{
    if (digit.size() != 1 || !digit.at(0).isDigit())
        return rest;
    return QString::fromUtf8(column[digit.at(0).digitValue()]) + rest;
}

} // namespace

QString UnitsToWords(const QString& digit, const QString& rest) { return wordOf(Units, digit, rest); }
QString TeensToWords(const QString& digit, const QString& rest) { return wordOf(Teens, digit, rest); }
QString TensToWords(const QString& digit, const QString& rest) { return wordOf(Tens, digit, rest); }
QString HundredsToWords(const QString& digit, const QString& rest) { return wordOf(Hundreds, digit, rest); }

QString TripleToWords(const QString& units, const QString& tens, const QString& hundreds, const QString& rest)
{
    QString text;
    // An empty tens digit, as in a one-digit number, takes the last branch. There TensToWords
    // returns its `rest` unchanged, so units "5" with tens "" gives " pięć ".
    if (tens == QLatin1String("0"))
        text = UnitsToWords(units, rest);
    else if (tens == QLatin1String("1"))
        text = TeensToWords(units, rest);
    else
        text = TensToWords(tens, UnitsToWords(units, rest));
    // Hundreds go in front last, so the order is hundreds, tens or teens, units, rest. For units
    // "5", tens "1", hundreds "2" this gives " dwieście  piętnaście ".
    return HundredsToWords(hundreds, text);
}

QString AmountToWords(vb::Currency amount, const QString& suffix)
{
    try {
        // The raw value is in ten-thousandths of a złoty. 123400 gives whole 12 and fraction 3400.
        std::int64_t raw = amount.raw();
        QString prefix;
        // The sign only sets the prefix. Below 1 zł a negative amount still reads "minus zero".
        if (raw < 0) {
            raw = -raw;
            prefix = QStringLiteral("minus ");
        }
        const std::int64_t whole = raw / vb::Currency::Scale;
        const QString digits = QString::number(whole);
        // k counts from the right. For digits "12", digit(1) is "2", digit(2) is "1" and digit(3)
        // is "", which every *ToWords helper skips.
        auto digit = [&](int k) { // k = 1: the last digit
            return k <= digits.size() ? QString(digits.at(digits.size() - k)) : QString();
        };
        QString words;
        if (whole == 0) {
            words = QStringLiteral(" zero ");
        } else {
            words = TripleToWords(digit(1), digit(2), digit(3), QString());
            // More than 3 * (4 + 1) = 15 whole digits gives "***" instead of words.
            if (digits.size() > 3 * (int(Scales.size()) + 1))
                return QStringLiteral("***");
            std::int64_t scale = 1;
            // Each pass multiplies scale by 1000 to cut out group g, and stops once the digits do
            // not reach past 3 * g. The group's words and its scale word are put in front of the
            // text built so far, so lower groups stay at the end.
            for (int g = 1; g <= int(Scales.size()) && digits.size() > 3 * g; ++g) {
                scale *= 1000;
                const int group = int((whole / scale) % 1000);
                if (group == 0)
                    continue; // a group of zeros says nothing, not even its scale word
                const int lastTwo = group % 100;
                const int last = group % 10;
                const Scale& s = Scales[std::size_t(g - 1)];
                // Last digit 2 to 4 takes the "few" form, except 12 to 14. So 102 gives "tysiące",
                // 112 gives "tysięcy", and 101 also gives "tysięcy" because its last digit is 1.
                const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
                // "one" only when the whole group equals 1. Any other group ending in 1 takes
                // "many".
                const char* word = group == 1 ? s.one : few ? s.few : s.many;
                // Positions 3g+1 to 3g+3 are this group's units, tens and hundreds digits. The
                // scale word goes between them and the lower groups' words.
                words = TripleToWords(digit(3 * g + 1), digit(3 * g + 2), digit(3 * g + 3),
                                      QString::fromUtf8(word) + words);
            }
        }
        // Grosze: the fraction times 100, halves to the even neighbour.
        const std::int64_t fraction = raw % vb::Currency::Scale;
        // The fraction is in ten-thousandths. Dividing by 100 gives whole grosze and rest the
        // leftover hundredths of a grosz. For 10150: grosze 1, rest 50, and 1 is odd, so the
        // result is 2. For 10050: grosze 0, rest 50, and 0 is even, so it stays 0.
        std::int64_t grosze = fraction / 100;
        const std::int64_t rest = fraction % 100;
        if (rest > 50 || (rest == 50 && grosze % 2 == 1))
            ++grosze;
        // Grosze are printed without padding: 5 gives "5/100". The suffix follows the blank after
        // "/100".
        const QString result = prefix + words + QString::number(grosze) + QStringLiteral("/100 ") + suffix;
        // Only the outer blanks go. The double blanks between words stay.
        return result.trimmed();
    } catch (...) {
        // Any exception during the conversion gives "***".
        return QStringLiteral("***");
    }
}

} // namespace zz
