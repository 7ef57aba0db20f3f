// The stock-card view's reads: the product by a bound number, and its second tab's lines,
// a lot's issues or a product's receipts, within the current register, oldest first.
#include <gtest/gtest.h>
#include "documents/stock_card_movements.h"

#include "documents/stock_card_test_fixture.h"

namespace documents::testing {
namespace {

class StockCardReadTest : public StockCardViewTest {
protected:
    // Wraps the generated source in an outer SELECT of five columns, with the ORDER BY placed
    // inside the subquery. Each row comes back as its columns joined by "|".
    static QStringList movements(qint32 reg, const StockCardLot& lot)
    {
        return rows(QStringLiteral("SELECT inddok, numer, Pozycja, Ilosc, Nazkon FROM (")
                              + movementsSelect(reg, lot) + QStringLiteral(" ORDER BY ") + MovementsOrder
                    + QStringLiteral(")"));
    }
};

TEST_F(StockCardReadTest, ALotListsTheIssuesThatDrewFromItInItsRegisterOnly)
{
    const StockCardLot first{QStringLiteral("1"), QStringLiteral("PZ"), QStringLiteral("1/2025"), QStringLiteral("1")};
    EXPECT_TRUE(showsLotIssues(first));
    EXPECT_EQ(movementsCaption(first), QStringLiteral("Rozchody"));
    EXPECT_EQ(movements(Main, first), (QStringList{QStringLiteral("WZ|1/2025|1|3|Hurtownia Bolt"),
                                                   QStringLiteral("WZ|2/2025|1|4|Hurtownia Bolt")}));
    EXPECT_EQ(movements(Second, first), (QStringList{QStringLiteral("WZ|1/2025|1|2|Hurtownia Bolt")}));
    const StockCardLot second{QStringLiteral("1"), QStringLiteral("PZ"), QStringLiteral("2/2025"), QStringLiteral("1")};
    // Only the line that named this delivery drew from it.
    EXPECT_EQ(movements(Main, second), (QStringList{QStringLiteral("WZ|2/2025|2|2|Hurtownia Bolt")}));
    // A lot nobody drew from, and lot texts carrying quotes, list nothing and break nothing.
    const StockCardLot nuts{QStringLiteral("2"), QStringLiteral("PZ"), QStringLiteral("1/2025"), QStringLiteral("2")};
    EXPECT_TRUE(movements(Main, nuts).isEmpty());
    const StockCardLot quoted{QStringLiteral("1"), QStringLiteral("P'"), QStringLiteral("1' OR 'a'='a"),
                              QStringLiteral("1 OR 1=1")};
    // The kind and number are quoted, and the position is no whole number, so it too becomes a
    // quoted literal. The query runs and matches nothing.
    EXPECT_TRUE(movements(Main, quoted).isEmpty());
}

// Receipts are the Rodzaj > 0 lines of product 1: 10 and 5 in register 1, and 5 in register 2.
TEST_F(StockCardReadTest, NoLotListsTheProductsReceiptsOfTheRegister)
{
    const StockCardLot product{QStringLiteral("1"), {}, {}, {}};
    EXPECT_FALSE(showsLotIssues(product));
    EXPECT_EQ(movementsCaption(product), QStringLiteral("Dostawy"));
    EXPECT_EQ(movements(Main, product), (QStringList{QStringLiteral("PZ|1/2025|1|10|Hurtownia Bolt"),
                                                     QStringLiteral("PZ|2/2025|1|5|Hurtownia Bolt")}));
    EXPECT_EQ(movements(Second, product), (QStringList{QStringLiteral("PZ|1/2025|1|5|Hurtownia Bolt")}));
    // "0" parses but matches no product. The other three fail the whole-number check and get "1 =
    // 0".
    for (const char* number : {"0", "", "1 OR 1=1", "x"}) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(movements(Main, {QString::fromLatin1(number), {}, {}, {}}).isEmpty());
    }
}

// The expected fields are product 1 as the shared document fixture stores it.
TEST_F(StockCardReadTest, TheProductIsReadByAWholeNumberOnly)
{
    const std::optional<StockCardProduct> screw = readStockCardProduct(db(), QStringLiteral("1"));
    ASSERT_TRUE(screw.has_value());
    EXPECT_EQ(screw->indpro, 1);
    EXPECT_EQ(screw->symbol, QStringLiteral("S8"));
    EXPECT_EQ(screw->nazwa, QStringLiteral("Śruba M8"));
    EXPECT_EQ(screw->indjed, QStringLiteral("szt"));
    EXPECT_EQ(screw->indgpr.toLong(), 1);
    // "0" and "99" parse but find no row. "1 OR 1=1", "abc" and "" fail the parse and return
    // before any query runs.
    for (const char* number : {"0", "99", "1 OR 1=1", "abc", ""}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(readStockCardProduct(db(), QString::fromLatin1(number)).has_value());
    }
}

} // namespace
} // namespace documents::testing
