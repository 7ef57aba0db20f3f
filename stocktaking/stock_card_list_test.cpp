// The stock-card list's selects over a small register: per lot, per product, and the sums.
#include <gtest/gtest.h>

#include "platform/vb/functions.h"
#include "stocktaking/stock_card_list.h"
#include "stocktaking/stock_card_test_fixture.h"

namespace {

using namespace stock;
using stock::testing::Main;
using stock::testing::Second;

// Builds the SQL under test from the list's own parts (lot and product selects, register
// condition, grouping, default order) and runs it on the shared database, so each test checks the
// text the list itself composes.
class StockCardListTest : public stock::testing::StockCardTest {
protected:
    // The first row of `sql` as a recordset's values.
    static std::vector<vb::Variant> firstRow(const QString& sql)
    {
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly);
        std::vector<vb::Variant> row;
        // An empty result leaves the vector empty, so the callers' size assertions fail rather
        // than indexing past its end.
        if (!rs.Eof())
            for (int i = 0; i < rs.FieldsCount(); ++i)
                row.push_back(rs.Fields(i).Value());
        rs.Close();
        return row;
    }
    static QString lots(qint32 reg, const QString& more = {})
    {
        // `more` lands right after the register condition, so it must start with AND; ORDER BY 15,
        // 17 counts from 1, meaning the 0-based columns 14 and 16 the tests read, which is why
        // Gwóźdź's lots come as 1|2 before 3|1.
        return stockCardLotSelect() + stockCardRegisterCondition(reg) + more + QStringLiteral(" ORDER BY ")
            + StockCardDefaultOrder + QStringLiteral(", 15, 17");
    }
    static QString products(qint32 reg)
    {
        return stockCardProductSelect() + stockCardRegisterCondition(reg) + QStringLiteral(" GROUP BY ")
            + stockCardGroupBy() + QStringLiteral(" ORDER BY ") + StockCardDefaultOrder;
    }
};

TEST_F(StockCardListTest, LotsOfTheRegisterOnlyOneRowEachSortedByProductName)
{
    // Column 6 is the product's name; the lot key follows in columns 14 to 17.
    EXPECT_EQ(rows(lots(Main), {0, 3, 5, 13, 14, 16}),
              (QStringList{"2|G1|Gwóźdź|PZ|1|2", "2|G1|Gwóźdź|PZ|3|1", "3|k1|Klej 'Super'|PZ|3|2",
                           "1|S8|Śruba M8|PZ|1|1", "1|S8|Śruba M8|PZ|2|1"}));
    // Register 2 holds a single lot of product 1, so the register condition keeps the two
    // registers' lots apart.
    EXPECT_EQ(rows(lots(Second), {0, 13, 14, 16}), (QStringList{"1|PZ|1|1"}));
    EXPECT_TRUE(rows(lots(0), {0}).isEmpty()); // no register, no lots
    // Lot rows must be as wide as the product and sums rows below, all measured against
    // StockCardColumnCount.
    ASSERT_EQ(int(firstRow(lots(Main)).size()), int(StockCardColumnCount));
}

TEST_F(StockCardListTest, ProductRowsAddUpTheirLotsAndAverageThePricesPlainly)
{
    dao::Recordset rs = db().OpenRecordset(products(Main), dao::RecordsetType::Snapshot, dao::dbReadOnly);
    ASSERT_EQ(rs.FieldsCount(), int(StockCardColumnCount));
    struct Expected { int product; double stan, pocz, cena, wartosc; };
    // Rows come in name order (products 2, 3, 1); product 1 sums 1 + 99 = 100 in stock, 1 + 100 =
    // 101 received and 10 + 1980 = 1990 in value.
    const Expected expected[] = {{2, 2, 2, 0.004, 0.008}, {3, 5, 5, 2, 10}, {1, 100, 101, 15, 1990}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.product);
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Fields(ColIndpro).Value().toLong(), e.product);
        EXPECT_DOUBLE_EQ(rs.Fields(ColIlosc).Value().toDouble(), e.stan);
        EXPECT_DOUBLE_EQ(rs.Fields(ColIloscpocz).Value().toDouble(), e.pocz);
        // 10 and 20 held 1 and 99: the plain average 15, not the weighted 19.9.
        EXPECT_NEAR(rs.Fields(ColCenazak).Value().toDouble(), e.cena, 1e-9);
        // 0.004 twice is 0.008 here; the sums round lot by lot.
        EXPECT_NEAR(rs.Fields(ColWartNetto).Value().toDouble(), e.wartosc, 1e-9);
        for (int c = ColUwagi; c <= ColPozycja; ++c)
            EXPECT_TRUE(rs.Fields(c).Value().isNull()) << c; // a grouped row carries no lot key
        rs.MoveNext();
    }
    // Exactly three groups: one per product of register 1 and nothing after them.
    EXPECT_TRUE(rs.Eof());
    rs.Close();
}

TEST_F(StockCardListTest, SumsRoundEachLotsValueBeforeAddingInBothViews)
{
    struct Case { QString conditions; double stan; double wartosc; };
    // Register 1 holds 100 + 2 + 5 = 107; its values 10 + 1980 + 0.004 + 0.004 + 10 come to
    // 2000.008 raw but to 2000 once each lot is rounded first.
    const Case cases[] = {
        {stockCardRegisterCondition(Main) + QStringLiteral(" AND mgkar.indpro = 2 "), 2, 0}, // 0.004 + 0.004 -> 0
        {stockCardRegisterCondition(Main), 107, 2000},
        {stockCardRegisterCondition(0), 0, 0}, // no register: an empty row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conditions.toStdString());
        // The sums select takes no grouping, so even a register with no lots yields one row, with
        // its sums Null.
        const std::vector<vb::Variant> sums = firstRow(stockCardSumsSelect() + c.conditions);
        ASSERT_EQ(int(sums.size()), int(StockCardColumnCount));
        // Nz reads those Nulls as 0, which is what the empty register's case expects.
        EXPECT_NEAR(vb::Nz(sums[ColIlosc], 0).toDouble(), c.stan, 1e-9);
        EXPECT_NEAR(vb::Nz(sums[ColWartNetto], 0).toDouble(), c.wartosc, 1e-9);
        for (int col : {ColIndpro, ColNazwa, ColIndjed, ColCenazak, ColUwagi, ColPozycja})
            EXPECT_TRUE(sums[col].isNull()) << col;
    }
}

TEST_F(StockCardListTest, TheStockReadsAsQuantityOfReceived)
{
    // Numer '2' narrows register 1 to its single lot PZ 2/1, 99 of 100 received.
    const std::vector<vb::Variant> lot = firstRow(lots(Main, QStringLiteral(" AND mgkar.Numer = '2' ")));
    ASSERT_EQ(int(lot.size()), int(StockCardColumnCount));
    EXPECT_EQ(lot[ColStanpocz].toString(), QStringLiteral("99 z 100"));
    // The flag only changes captions here: with true the value column drops "netto".
    EXPECT_EQ(stockCardCaptions(false)[ColWartNetto], QStringLiteral("Wartość netto"));
    EXPECT_EQ(stockCardCaptions(true)[ColWartNetto], QStringLiteral("Wartość"));
    EXPECT_EQ(stockCardCaptions(true)[ColCenazak], QStringLiteral("Cena zakupu"));
}

} // namespace
