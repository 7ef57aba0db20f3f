// Document kind direction, source texts, quantity normalisation and quantities at three places.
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

TEST(StockQuantity, DropsTheSingleTailAndIssuesRoundToThreePlaces)
{
    EXPECT_EQ(normalizeQuantity(0.1f), 0.1);
    EXPECT_EQ(normalizeQuantity(double(0.1f) + double(0.2f)), 0.3);
    EXPECT_EQ(normalizeQuantity(1.0 / 3.0), 0.3333333);
    EXPECT_EQ(issueQuantity(2.0004f), 2.0);
    EXPECT_EQ(issueQuantity(0.1f), 0.1);
    EXPECT_EQ(storedQuantity(0.3), 0.3f);
}

TEST(StockQuantity, ComparesAndAddsAtTheThreeStoredPlaces)
{
    // Issues of 2,9 and 5,901 stored as Singles add up to exactly the 8,801 received, whether
    // added here or summed by the database as doubles.
    EXPECT_EQ(Quantity::ofSingle(2.9f) + Quantity::ofSingle(5.901f), Quantity::ofSingle(8.801f));
    EXPECT_EQ(Quantity::ofDecimal(double(2.9f) + double(5.901f)), Quantity::ofSingle(8.801f));
    EXPECT_EQ(Quantity::ofSingle(8.801f).thousandths(), 8801);
    EXPECT_EQ((Quantity::ofSingle(0.1f) + Quantity::ofSingle(0.1f) + Quantity::ofSingle(0.1f)).toSingle(), 0.3f);
    // A stored Single is read through the 7 digits it prints (0.0005: a half, to the even 0),
    // a Double through its 15 (0.000500000023749: above the half).
    EXPECT_EQ(Quantity::ofValue(vb::Variant(0.0005f)).thousandths(), 0);
    EXPECT_EQ(Quantity::ofValue(vb::Variant(double(0.0005f))).thousandths(), 1);
    EXPECT_EQ(Quantity::ofValue(vb::Variant(2.0004f)), Quantity::fromThousandths(2000));
    EXPECT_EQ(Quantity::ofDecimal(-1.0005).thousandths(), -1000);
    EXPECT_THROW(Quantity::ofValue(vb::Variant::null()), vb::VbError);
    EXPECT_EQ(Quantity::ofSingle(8.801f).text(), QStringLiteral("8,801"));
}

TEST(StockQuantity, ValuesAreTheExactProductRoundedOnce)
{
    EXPECT_EQ(valueOf(Quantity::ofSingle(38.22f), vb::Currency::fromRaw(132500), 2), vb::Currency::fromRaw(5064200));
    EXPECT_EQ(valueOf(Quantity::ofSingle(1.5f), vb::Currency::fromRaw(1), 4), vb::Currency::fromRaw(2));
    EXPECT_EQ(wartoscPozycjiRozchodu(1.0f, vb::Currency::fromRaw(10150)), vb::Currency::fromRaw(10200));
    EXPECT_EQ(wartoscPozycjiRozchodu(15.5f, vb::Currency::fromRaw(499900)), vb::Currency::fromRaw(7748400));
}

} // namespace
} // namespace stock
