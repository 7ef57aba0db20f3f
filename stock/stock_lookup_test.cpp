// Stock sums and product facts.
#include <gtest/gtest.h>
#include "stock/stock_lookup.h"

#include "stock/stock_test_fixture.h"

namespace stock::testing {
namespace {

using StockLookupTest = StockTest;

TEST_F(StockLookupTest, StockSumsLotsOrOneNamedDelivery)
{
    // Before any receipt, both the product's stock and a named delivery's stock are 0.
    EXPECT_EQ(MagazynIlosc(db, Register, Screw).toDouble(), 0.0);
    EXPECT_EQ(MagazynIlosc(db, Register, Screw, "1•PZ•1/2024•1").toDouble(), 0.0);

    // Screw gets 2,5 + 0,1 + 4 = 6,6. The Service lot and the register-2 row must not count
    // towards it.
    receipt("PZ", "1/2024", 1, day(2024, 3, 1), Screw, 2.5, 10);
    receipt("PZ", "1/2024", 2, day(2024, 3, 1), Screw, 0.1, 10);
    receipt("PZ", "2/2024", 1, day(2024, 3, 2), Screw, 4, 10);
    receipt("PZ", "2/2024", 2, day(2024, 3, 2), Service, 7, 10);
    db.Execute("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz) "
               "VALUES (2, 'PZ', '1/2024', 1, 1, 100, 100)"); // another register

    EXPECT_EQ(MagazynIlosc(db, Register, Screw).toDouble(), 6.6);
    EXPECT_EQ(MagazynIlosc(db, Register, Screw, "1•PZ•1/2024•2").toDouble(), 0.1);
    EXPECT_EQ(MagazynIlosc(db, Register, Screw, "1•PZ•2/2024•1").toDouble(), 4.0);
    // the delivery must be the product's and the register's
    EXPECT_EQ(MagazynIlosc(db, Register, Screw, "1•PZ•2/2024•2").toDouble(), 0.0);
    // The lot names register 2 while the query asks for register 1; both indrmg conditions must
    // hold, so the answer is 0.
    EXPECT_EQ(MagazynIlosc(db, Register, Screw, "2•PZ•1/2024•1").toDouble(), 0.0);
    // a text that names no lot, or one with a quote, is no SQL
    EXPECT_EQ(MagazynIlosc(db, Register, Screw, "1•PZ•1/2024' Or '1'='1•1").toDouble(), 0.0);
    // Neither this text nor the quoted one widens the match to every lot: the answer is 0, not
    // 6,6.
    EXPECT_EQ(MagazynIlosc(db, Register, Screw, "1•PZ•1/2024•1 Or 1=1").toDouble(), 0.0);
}

TEST_F(StockLookupTest, ZeroAndNegativeLotsCount)
{
    db.Execute("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz) VALUES "
               "(1, 'PZ', '1', 1, 1, 5, 5), (1, 'PZ', '1', 2, 1, 0, 5), (1, 'PZ', '1', 3, 1, -1.5, 5)");
    // 5 + 0 − 1,5 = 3,5: zero and negative lots are summed, not skipped.
    EXPECT_EQ(MagazynIlosc(db, Register, Screw).toDouble(), 3.5);
}

TEST_F(StockLookupTest, LargeLotsAndLotsOfAnEarlierVersionAddUpAtTheirThreePlaces)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 50000.7, 10);
    receipt("PZ", "1", 2, day(2024, 3, 1), Screw, 123456.78, 10);
    // 50 000,7 + 123 456,78 = 173 457,48, which is 173 457 480 thousandths.
    EXPECT_EQ(MagazynIlosc(db, Register, Screw), Quantity::fromThousandths(173457480));
    // An earlier version's Singles (50000.69921875 for 50 000,7): each read as written for.
    db.Execute("UPDATE mgkar SET Ilosc = ? WHERE Pozycja = 1", dao::dbFailOnError, {50000.7f});
    db.Execute("UPDATE mgkar SET Ilosc = ? WHERE Pozycja = 2", dao::dbFailOnError, {123456.8f});
    // Summed as raw Singles, 50000.69921875 + 123456.796875 = 173457.49609375, which would give
    // 173 457,496. Each value read as its 7 significant digits gives 50 000,7 + 123 456,8 = 173
    // 457,5.
    EXPECT_EQ(MagazynIlosc(db, Register, Screw), Quantity::fromThousandths(173457500)); // not 173 457,496
    EXPECT_EQ(MagazynIlosc(db, Register, Screw, "1•PZ•1•1"), Quantity::fromThousandths(50000700));
}

TEST_F(StockLookupTest, ProductNameAndKind)
{
    EXPECT_EQ(NazwaProduktu(db, Screw), QString("Śruba M8"));
    EXPECT_EQ(NazwaProduktu(db, 99), QString());

    vb::Currency price = money(7);
    EXPECT_TRUE(OdczytRodzajProduktu(db, Screw, price));
    // The caller's 7 is overwritten with 0 because Screw's Cenazak is Null.
    EXPECT_EQ(price, money(0)); // no price: 0
    EXPECT_FALSE(OdczytRodzajProduktu(db, Service, price));
    // Service is not goods, yet its price of 40 is still written to `price`.
    EXPECT_EQ(price, money(40));
    price = money(7);
    EXPECT_FALSE(OdczytRodzajProduktu(db, 99, price));
    EXPECT_EQ(price, money(7)); // untouched
}

TEST_F(StockLookupTest, ProductDataWithNullsAsEmptyAndAMissingProductLeavingTheOutputs)
{
    db.Execute("UPDATE swpro SET Symbol = 'ŚR-8', Numkat = NULL WHERE Indpro = 1");
    QString symbol = "x", unit = "x", catalogue = "x";
    EXPECT_EQ(OdczytProduktu(db, Screw, symbol, unit, catalogue), QString("Śruba M8"));
    EXPECT_EQ(symbol, QString("ŚR-8"));
    EXPECT_EQ(unit, QString("szt"));
    EXPECT_EQ(catalogue, QString()); // Null reads as empty
    symbol = unit = catalogue = "kept";
    EXPECT_EQ(OdczytProduktu(db, 99, symbol, unit, catalogue), QString());
    // Product 99 has no row, so none of the three outputs is assigned.
    EXPECT_EQ(symbol + unit + catalogue, QString("keptkeptkept"));
}

} // namespace
} // namespace stock::testing
