// Amounts in words: the table of printed values, with the rows for a group of zeros, for
// "sto jeden tysięcy", for amounts under 1 zł, for billions and for the fifteen digits of the
// largest amounts.
#include <cstdint>
#include <gtest/gtest.h>

#include "reports/engine/amount_to_words.h"

namespace zz {
namespace {

// Each row's raw value goes through AmountToWords with an empty suffix. The expected text keeps
// two blanks between words and one before the grosze, which is the trailing blank of the last
// word.
TEST(AmountToWords, TableOfAmounts)
{
    // The INT64_MAX row traces as whole 922337203685477 and fraction 5807, giving grosze 58 with
    // rest 7.
    const struct {
        // 10000 is 1 zł and 123400 is 12.34 zł.
        std::int64_t raw; // ten-thousandths
        const char* words;
    } cases[] = {
        {10000, "jeden 0/100"},
        {123400, "dwanaście 34/100"},
        {1210500, "sto  dwadzieścia  jeden 5/100"},
        {1100000, "sto  dziesięć 0/100"},
        {10000000, "jeden  tysiąc 0/100"},
        {25005000, "dwa  tysiące  pięćset 50/100"},
        {120000000, "dwanaście  tysięcy 0/100"},
        {220000000, "dwadzieścia  dwa  tysiące 0/100"},
        {1010000000, "sto  jeden  tysięcy 0/100"},
        {1020000000, "sto  dwa  tysiące 0/100"},
        {1120000000, "sto  dwanaście  tysięcy 0/100"},
        {10010000000, "jeden  milion  jeden  tysiąc 0/100"},
        {10000000000, "jeden  milion 0/100"},
        {50001230000, "pięć  milionów  sto  dwadzieścia  trzy 0/100"},
        {9999999999900, "dziewięćset  dziewięćdziesiąt  dziewięć  milionów  dziewięćset  dziewięćdziesiąt  dziewięć  "
                        "tysięcy  dziewięćset  dziewięćdziesiąt  dziewięć 99/100"},
        {10000000000000, "jeden  miliard 0/100"},
        {20000000000000, "dwa  miliardy 0/100"},
        {123450000000000, "dwanaście  miliardów  trzysta  czterdzieści  pięć  milionów 0/100"},
        // Fifteen digits, the most a currency amount holds: billions of billions ("biliony").
        {1234567890123456700, "sto  dwadzieścia  trzy  biliony  czterysta  pięćdziesiąt  sześć  miliardów  siedemset  "
                              "osiemdziesiąt  dziewięć  milionów  dwanaście  tysięcy  trzysta  czterdzieści  pięć 67/100"},
        {INT64_MAX, "dziewięćset  dwadzieścia  dwa  biliony  trzysta  trzydzieści  siedem  miliardów  dwieście  trzy  "
                    "miliony  sześćset  osiemdziesiąt  pięć  tysięcy  czterysta  siedemdziesiąt  siedem 58/100"},
        {-1000000000000000000, "minus  sto  bilionów 0/100"},
        {-152000, "minus  piętnaście 20/100"},
        {5000, "zero 50/100"},
        {0, "zero 0/100"},
        {-5000, "minus  zero 50/100"},
        {10500, "jeden 5/100"},
        {10050, "jeden 0/100"},  // half a grosz to the even neighbour
        {10150, "jeden 2/100"},
    };
    // Streaming the raw value names the failing row in the message.
    for (const auto& c : cases)
        EXPECT_EQ(AmountToWords(vb::Currency::fromRaw(c.raw), QString()), QString::fromUtf8(c.words)) << c.raw;
    // The suffix is added after "/100 ", so "zł" comes out one blank after the grosze.
    EXPECT_EQ(AmountToWords(vb::Currency::fromRaw(123400), QStringLiteral("zł")), QStringLiteral("dwanaście 34/100 zł"));
}

// The digit helpers are called directly. Units "0" and tens "1" have empty entries, and an empty
// digit text passes `rest` through unchanged.
TEST(AmountToWords, DigitWordsKeepTheirBlanks)
{
    EXPECT_EQ(UnitsToWords(QStringLiteral("0"), QStringLiteral("x")), QStringLiteral("x"));
    // Teens index 0 keeps the blank on both sides even with an empty rest.
    EXPECT_EQ(TeensToWords(QStringLiteral("0"), QString()), QStringLiteral(" dziesięć "));
    EXPECT_EQ(TensToWords(QStringLiteral("1"), QStringLiteral("r")), QStringLiteral("r"));
    EXPECT_EQ(HundredsToWords(QString(), QStringLiteral("r")), QStringLiteral("r"));
    // Teens[5] first, then Hundreds[2] in front of it, which leaves two blanks between the words.
    EXPECT_EQ(TripleToWords(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2"), QString()),
              QStringLiteral(" dwieście  piętnaście "));
}

} // namespace
} // namespace zz
