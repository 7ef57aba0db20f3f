// Document kind direction, source texts and quantities at three places.
#include <gtest/gtest.h>

#include "stock/document_kind.h"
#include "platform/vb/vb_error.h"
#include "stock/issue_value.h"
#include "stock/source_text.h"
#include "stock/stock_quantity.h"

namespace stock {
namespace {

TEST(KierunekDok, ReceiptsAreExactlyTheSixCodes)
{
    for (const char* kind : {"PZ", "BO", "PW", "ZW", "MP", "P+"})
        EXPECT_EQ(KierunekDok(kind), 1) << kind;
    for (const char* kind : {"WZ", "RW", "MR", "PL", "P-", "pz", "Pz", " PZ", "", "XX"})
        EXPECT_EQ(KierunekDok(kind), -1) << kind;
}

TEST(ZrodloCzesc, SplitsAtTheBullets)
{
    const QString bullet(SourceSeparator);
    const QString text = "5" + bullet + "PZ" + bullet + "12/2024" + bullet + "3";
    struct Case { QString text; int part; QString expected; };
    const Case cases[] = {
        {text, 1, "5"}, {text, 2, "PZ"}, {text, 3, "12/2024"}, {text, 4, "3"},
        {text, 0, ""}, {text, 5, ""},
        {"5/PZ/12/3", 1, ""}, {"5/PZ/12/3", 4, ""}, {"", 1, ""},
        // part 4 is everything after the third bullet
        {"1" + bullet + "PZ" + bullet + "A" + bullet + "B" + bullet + "7", 4, "B" + bullet + "7"},
        {"1" + bullet + "PZ", 2, "PZ"}, {"1" + bullet + "PZ", 3, ""}, {"1" + bullet + "PZ", 4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZrodloCzesc(c.text, c.part), c.expected) << c.text.toStdString() << " part " << c.part;
}

TEST(SourceText, NamesALotOnlyWithFourPartsAndWholeNumbers)
{
    const LotKey lot{5, "PZ", "12/2024", 3};
    EXPECT_EQ(parseSourceText(sourceText(lot)), lot);
    EXPECT_EQ(sourceText(lot), QString("5•PZ•12/2024•3"));
    const QString bullet(SourceSeparator);
    for (const QString& bad : {QString(), QString("5•PZ•12"), QString("x•PZ•1•3"), QString("5•PZ•1•3a"),
                               QString("5•PZ•1•"), QString("5•PZ•A•B•3"), QString("5•PZ•1•99999999999"),
                               QString("1••X•3"), QString("1•PZ• •3")})
        EXPECT_FALSE(parseSourceText(bad).has_value()) << bad.toStdString();
}

TEST(StockQuantity, ComparesAndAddsAtTheThreePlaces)
{
    // Issues of 2,9 and 5,901 add up to exactly the 8,801 received, whether added here or
    // summed as doubles.
    EXPECT_EQ(Quantity::ofDecimal(2.9) + Quantity::ofDecimal(5.901), Quantity::ofDecimal(8.801));
    EXPECT_EQ(Quantity::ofDecimal(2.9 + 5.901), Quantity::ofDecimal(8.801));
    EXPECT_EQ(Quantity::ofDecimal(8.801).thousandths(), 8801);
    EXPECT_EQ((Quantity::ofDecimal(0.1) + Quantity::ofDecimal(0.1) + Quantity::ofDecimal(0.1)).toDouble(), 0.3);
    // Beyond three places the decimal of 15 digits rounds, halves to the even digit.
    EXPECT_EQ(Quantity::ofDecimal(2.0004), Quantity::fromThousandths(2000));
    EXPECT_EQ(Quantity::ofDecimal(-1.0005).thousandths(), -1000);
    EXPECT_EQ(Quantity::ofDecimal(1.0055).thousandths(), 1006);
    EXPECT_EQ(Quantity::ofDecimal(0.0005).thousandths(), 0);
    EXPECT_EQ(Quantity::ofValue(vb::Variant(double(0.0005f))).thousandths(), 1); // 0.000500000023749
    EXPECT_THROW(Quantity::ofValue(vb::Variant::null()), vb::VbError);
    EXPECT_EQ(Quantity::ofDecimal(8.801).text(), QStringLiteral("8,801"));
    EXPECT_EQ(Quantity::ofDecimal(123456.78).text(), QStringLiteral("123456,78"));
}

TEST(StockQuantity, EveryQuantityOfThreePlacesIsStoredAndReadBackAsItself)
{
    // Large quantities of fuel or bulk goods, far beyond a Single's 7 digits at three places.
    for (double q : {9999.9, 12345.678, 16500.2, 20000.3, 50000.7, 100000.1, 123456.8, 123456.78, 524288.125,
                     1048576.001, 9999999.999, 123456789.123})
        EXPECT_EQ(Quantity::ofValue(vb::Variant(Quantity::ofDecimal(q).toDouble())).toDouble(), q) << q;
    // Every multiple of an eighth below a Single's limit: the only decimals of three places a
    // Single holds exactly, so the only ones an earlier version's Single could be taken for.
    for (std::int64_t eighths = 0; eighths < 8 * 524288; ++eighths) {
        const Quantity q = Quantity::fromThousandths(125 * eighths);
        ASSERT_EQ(Quantity::ofDecimal(q.toDouble()), q) << q.toDouble();
    }
}

TEST(StockQuantity, AFileOfAnEarlierVersionReadsAsTheQuantitiesItWasWrittenFor)
{
    // Earlier versions stored the Single of a quantity's 7-digit decimal in the Double column.
    struct Written {
        float single;
        std::int64_t thousandths;
    };
    const Written written[] = {
        {0.1f, 100},       {12345.68f, 12345680}, {8.801f, 8801},          {2.9f, 2900},
        {16500.2f, 16500200}, {50000.7f, 50000700}, {123456.8f, 123456800}, {100000.1f, 100000100},
        {-20000.3f, -20000300}, {0.333f, 333},    {1.0f, 1000},            {524287.9f, 524287900},
    };
    for (const Written& w : written) {
        const vb::Variant stored(double(w.single)); // as the Double column holds it
        EXPECT_EQ(Quantity::ofValue(stored).thousandths(), w.thousandths) << double(w.single);
    }
    // A Single beyond three places reads at three (0.3333333: 0,333).
    EXPECT_EQ(Quantity::ofValue(vb::Variant(double(1.0f / 3.0f))).thousandths(), 333);
}

TEST(StockQuantity, ValuesAreTheExactProductRoundedOnce)
{
    EXPECT_EQ(valueOf(Quantity::ofDecimal(38.22), vb::Currency::fromRaw(132500), 2), vb::Currency::fromRaw(5064200));
    EXPECT_EQ(valueOf(Quantity::ofDecimal(1.5), vb::Currency::fromRaw(1), 4), vb::Currency::fromRaw(2));
    EXPECT_EQ(wartoscPozycjiRozchodu(Quantity::ofDecimal(1), vb::Currency::fromRaw(10150)), vb::Currency::fromRaw(10200));
    EXPECT_EQ(wartoscPozycjiRozchodu(Quantity::ofDecimal(15.5), vb::Currency::fromRaw(499900)),
              vb::Currency::fromRaw(7748400));
    EXPECT_EQ(wartoscPozycjiRozchodu(Quantity::ofDecimal(12345.678), vb::Currency::fromRaw(200000)),
              vb::Currency::fromRaw(2469135600));
}

} // namespace
} // namespace stock
