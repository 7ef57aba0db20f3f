// The product price calculator driven through its boxes' events, as the editor drives it.
#include <gtest/gtest.h>

#include "masterdata/product_price_calculator.h"
#include "masterdata/vat_rate.h"

namespace zz {
namespace {

using B = PriceBox;

TEST(VatRate, LeadingNumberWithCommaOrFullStop)
{
    const struct {
        const char* code;
        double rate;
    } cases[] = {{"23", 23}, {"8,5", 8.5}, {"8.5", 8.5}, {"23%", 23}, {" 5", 5}, {"0", 0},
                 {"zw", 0},  {"np", 0},    {"", 0},      {"-100", -100}, {"7 %", 7}, {",5", 0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(vatRateOfCode(QString::fromUtf8(c.code)), c.rate) << c.code;
}

TEST(PriceBoxValue, HeldAtTwoDecimalsHalvesAwayFromZero)
{
    EXPECT_EQ(heldAtTwoDecimals(2.675), 2.68);
    EXPECT_EQ(heldAtTwoDecimals(-2.675), -2.68);
    EXPECT_EQ(heldAtTwoDecimals(1.005), 1.01);
    EXPECT_EQ(heldAtTwoDecimals(0.004), 0.0);
    EXPECT_EQ(heldAtTwoDecimals(std::nullopt), std::nullopt);
}

// A calculator whose discount groups are a fixed table: group 1 gives 10, 20 and 5 %, group 2
// has empty rates (the reader leaves them), any other group has no row.
ProductPriceCalculator makeCalculator()
{
    return ProductPriceCalculator([](qint32 group, std::array<double, 3>& rates) {
        if (group == 1)
            rates = {10, 20, 5};
    });
}

void typeAndLeave(ProductPriceCalculator& c, B box, PriceValue v)
{
    c.enter(box, v);
    c.keyUp(box, Qt::Key_1);
    c.lostFocus(box);
}

TEST(PriceCalculator, VatRateGivesGrossPricesFromNetPrices)
{
    const struct {
        const char* code;
        double saleGross;     // of a net sale price 100.00
        double purchaseGross; // of a purchase price 10.55
    } cases[] = {{"0", 100, 10.55}, {"5", 105, 11.08}, {"8", 108, 11.39},
                 {"23", 123, 12.98}, {"8,5", 108.5, 11.45}, {"zw", 100, 10.55}};
    for (const auto& c : cases) {
        ProductPriceCalculator calc = makeCalculator();
        calc.chooseVatRate(QString::fromUtf8(c.code));
        calc.enter(B::CenazakMG, 10.55);
        typeAndLeave(calc, B::Cenasp, 100);
        EXPECT_EQ(calc.value(B::Cenabr), c.saleGross) << c.code;
        EXPECT_EQ(calc.value(B::CenazakbrMG), c.purchaseGross) << c.code;
        EXPECT_EQ(calc.value(B::Cenaspnet), 100.0) << c.code;
        EXPECT_EQ(calc.value(B::Cenazak), 10.55) << c.code;
        // Another rate keeps the net prices and recomputes both gross prices.
        calc.chooseVatRate(QStringLiteral("23"));
        EXPECT_EQ(calc.value(B::Cenabr), 123.0) << c.code;
        EXPECT_EQ(calc.value(B::CenazakbrMG), 12.98) << c.code;
        EXPECT_EQ(calc.value(B::Cenaspnet), 100.0) << c.code;
        EXPECT_EQ(calc.value(B::Cenazak), 10.55) << c.code;
    }
}

TEST(PriceCalculator, CommittedNetPriceComesBackUnchangedForEveryCent)
{
    for (const char* code : {"0", "5", "8", "23", "8,5", "zw"}) {
        ProductPriceCalculator calc = makeCalculator();
        calc.chooseVatRate(QString::fromUtf8(code));
        for (int cents = 1; cents <= 20000; cents += 7) {
            const double net = cents / 100.0;
            calc.enter(B::Cenasp, net);
            calc.lostFocus(B::Cenasp);
            ASSERT_EQ(calc.value(B::Cenaspnet), net) << code << " " << cents;
            ASSERT_EQ(calc.value(B::Cenasp), net) << code << " " << cents;
        }
    }
}

TEST(PriceCalculator, RateOfMinusHundredKeepsTheNetPrices)
{
    ProductPriceCalculator calc = makeCalculator();
    calc.chooseVatRate(QStringLiteral("-100"));
    calc.enter(B::CenazakMG, 40);
    typeAndLeave(calc, B::Cenasp, 100);
    EXPECT_EQ(calc.value(B::Cenabr), 0.0);
    EXPECT_EQ(calc.value(B::Cenaspnet), 100.0);
    EXPECT_EQ(calc.value(B::Cenasp), 100.0);
    EXPECT_EQ(calc.value(B::CenazakbrMG), 0.0);
    EXPECT_EQ(calc.value(B::Cenazak), 40.0);
}

TEST(PriceCalculator, MarkupsAgainstThePurchasePrice)
{
    ProductPriceCalculator calc = makeCalculator();
    calc.chooseVatRate(QStringLiteral("23"));
    // No purchase price: no markups.
    typeAndLeave(calc, B::Cenasp, 100);
    EXPECT_EQ(calc.value(B::Narzut), std::nullopt);
    // A purchase price with a net sale price: the markups follow every typed character.
    calc.enter(B::CenazakMG, 80);
    EXPECT_EQ(calc.value(B::Narzut), 25.0);
    EXPECT_EQ(calc.value(B::Narzut1), 25.0);
    // An empty net sale price has no markup (not -100), and neither has an empty discounted
    // price; a sale price of 0 is a real one, 100 % below the purchase price.
    typeAndLeave(calc, B::Cenasp, std::nullopt);
    EXPECT_EQ(calc.value(B::Narzut), std::nullopt);
    EXPECT_EQ(calc.value(B::Cenasp1), std::nullopt);
    EXPECT_EQ(calc.value(B::Narzut1), std::nullopt);
    // A markup of -100 typed gives a net sale price of 0.
    calc.enter(B::Narzut, -100);
    calc.keyUp(B::Narzut, Qt::Key_0);
    EXPECT_EQ(calc.value(B::Cenasp), 0.0);
    // A purchase price of 0 empties the markups.
    calc.enter(B::CenazakMG, 0);
    EXPECT_EQ(calc.value(B::Narzut), std::nullopt);
    EXPECT_EQ(calc.value(B::Narzut3), std::nullopt);
}

TEST(PriceCalculator, OnlyTheListedKeysRecompute)
{
    ProductPriceCalculator calc = makeCalculator();
    calc.enter(B::CenazakMG, 100);
    calc.enter(B::Narzut, 12.5);
    calc.keyUp(B::Narzut, Qt::Key_Period);
    calc.keyUp(B::Narzut, Qt::Key_Comma);
    calc.keyUp(B::Narzut, Qt::Key_5, true); // numeric keypad
    calc.keyUp(B::Narzut, Qt::Key_Left);
    calc.keyUp(B::Narzut, Qt::Key_Tab);
    EXPECT_EQ(calc.value(B::Cenasp), std::nullopt);
    for (int key : {int(Qt::Key_5), int(Qt::Key_Backspace), int(Qt::Key_Delete), int(Qt::Key_Insert)}) {
        ProductPriceCalculator c = makeCalculator();
        c.enter(B::CenazakMG, 100);
        c.enter(B::Narzut, 12.5);
        c.keyUp(B::Narzut, key);
        EXPECT_EQ(c.value(B::Cenasp), 112.5) << key;
    }
    // A price typed into the working net price updates the discounted prices after each
    // digit; the gross price follows only when the box is left.
    calc.chooseGroup(1);
    calc.enter(B::Cenasp, 200);
    calc.keyUp(B::Cenasp, Qt::Key_0);
    EXPECT_EQ(calc.value(B::Cenasp1), 180.0);
    EXPECT_EQ(calc.value(B::Cenabr), std::nullopt);
    calc.lostFocus(B::Cenasp);
    EXPECT_EQ(calc.value(B::Cenabr), 200.0);
}

TEST(PriceCalculator, DiscountGroups)
{
    ProductPriceCalculator calc = makeCalculator();
    calc.chooseVatRate(QStringLiteral("23"));
    calc.enter(B::CenazakMG, 50);
    typeAndLeave(calc, B::Cenasp, 100);
    calc.chooseGroup(1);
    EXPECT_EQ(calc.value(B::Upust1), 10.0);
    EXPECT_EQ(calc.value(B::Cenasp1), 90.0);
    EXPECT_EQ(calc.value(B::Cenasp2), 80.0);
    EXPECT_EQ(calc.value(B::Cenasp3), 95.0);
    EXPECT_EQ(calc.value(B::Narzut2), 60.0);
    // The discounts stay and the discounted prices follow a new net price.
    typeAndLeave(calc, B::Cenasp, 200);
    EXPECT_EQ(calc.value(B::Cenasp1), 180.0);
    // A group with empty rates and a group with no row: discounts 0, prices equal the net.
    for (qint32 group : {2, 77}) {
        calc.chooseGroup(group);
        EXPECT_EQ(calc.value(B::Upust1), 0.0) << group;
        EXPECT_EQ(calc.value(B::Cenasp3), 200.0) << group;
    }
    // "(brak)": no discounts and no markups 1..3, prices equal the net.
    calc.chooseGroup(std::nullopt);
    EXPECT_EQ(calc.value(B::Upust2), std::nullopt);
    EXPECT_EQ(calc.value(B::Narzut2), std::nullopt);
    EXPECT_EQ(calc.value(B::Cenasp2), 200.0);
}

StoredPrices mismatchedProduct()
{
    StoredPrices s;
    s.indvat = QStringLiteral("23");
    s.indgrb = 1;
    s.cenazak = 50;
    s.cenanet = 100;
    s.cenabr = 130; // not 123: kept as stored
    s.cenanet1 = 90;
    s.cenanet2 = 75;
    s.cenanet3 = std::nullopt;
    return s;
}

TEST(PriceCalculator, LoadShowsTheStoredPricesAndDerivesTheDiscounts)
{
    ProductPriceCalculator calc = makeCalculator();
    calc.load(mismatchedProduct());
    EXPECT_FALSE(calc.blokadaCen());
    EXPECT_EQ(calc.value(B::Cenabr), 130.0);
    EXPECT_EQ(calc.value(B::Cenasp), 100.0);
    EXPECT_EQ(calc.value(B::Cenaspnet), 100.0);
    EXPECT_EQ(calc.value(B::CenazakMG), 50.0);
    EXPECT_EQ(calc.value(B::CenazakbrMG), 61.5);
    EXPECT_EQ(calc.value(B::Cenasp2), 75.0);
    EXPECT_EQ(calc.value(B::Upust1), 10.0);
    EXPECT_EQ(calc.value(B::Upust2), 25.0);
    EXPECT_EQ(calc.value(B::Narzut), 100.0);
    EXPECT_EQ(calc.value(B::Narzut2), 50.0); // of the stored 75.00, not of the group's 80.00
    // An empty discounted price is no discount.
    EXPECT_EQ(calc.value(B::Cenasp3), std::nullopt);
    EXPECT_EQ(calc.value(B::Upust3), std::nullopt);
    EXPECT_EQ(calc.value(B::Narzut3), std::nullopt);

    // A save that changes no price keeps the stored gross price.
    calc.commitBeforeSave();
    const StoredPrices s = calc.stored();
    EXPECT_EQ(s.cenabr, 130.0);
    EXPECT_EQ(s.cenanet, 100.0);
    EXPECT_EQ(s.cenanet2, 75.0);
    EXPECT_EQ(s.cenazak, 50.0);
    EXPECT_EQ(s.indvat, QStringLiteral("23"));
    EXPECT_EQ(s.indgrb, 1);

    // Committing a new net price recomputes the gross price.
    typeAndLeave(calc, B::Cenasp, 110);
    EXPECT_EQ(calc.value(B::Cenabr), 135.3);
}

TEST(PriceCalculator, SaveCommitsTheWorkingNetPrice)
{
    // A net price set through the markup and saved: kept, the gross follows.
    ProductPriceCalculator calc = makeCalculator();
    calc.load(mismatchedProduct());
    calc.enter(B::Narzut, 50);
    calc.keyUp(B::Narzut, Qt::Key_0);
    EXPECT_EQ(calc.value(B::Cenasp), 75.0);
    calc.commitBeforeSave();
    EXPECT_EQ(calc.stored().cenanet, 75.0);
    EXPECT_EQ(calc.stored().cenabr, 92.25);
    EXPECT_EQ(calc.value(B::Narzut), 50.0);

    // A net price typed and saved while its box still has the focus: kept, the gross follows.
    ProductPriceCalculator typed = makeCalculator();
    typed.load(mismatchedProduct());
    typed.enter(B::Cenasp, 120);
    typed.keyUp(B::Cenasp, Qt::Key_0);
    typed.commitBeforeSave();
    EXPECT_EQ(typed.stored().cenanet, 120.0);
    EXPECT_EQ(typed.stored().cenabr, 147.6);
    EXPECT_EQ(typed.value(B::Narzut), 140.0);
}

TEST(PriceCalculator, ClearingForANewProductEmptiesEveryBox)
{
    ProductPriceCalculator calc = makeCalculator();
    calc.load(mismatchedProduct());
    calc.clear();
    for (int i = 0; i < PriceBoxCount; ++i)
        EXPECT_EQ(calc.value(static_cast<B>(i)), std::nullopt) << i;
    // A net price typed then: discounted prices equal to it (no discounts).
    typeAndLeave(calc, B::Cenasp, 40);
    EXPECT_EQ(calc.value(B::Cenasp1), 40.0);
    EXPECT_EQ(calc.value(B::Cenasp3), 40.0);
}

} // namespace
} // namespace zz
