// The discount group's rates as the price calculator reads them from swgrb.
#include <gtest/gtest.h>

#include "masterdata/contractor_test_fixture.h"
#include "masterdata/discount_group_rates.h"
#include "masterdata/product_price_calculator.h"

namespace zz::testing {
namespace {

// The same fixture; the test adds its own swgrb rows.
class DiscountGroupRatesTest : public ContractorTest {};

// Group 1's rates are read as currency at four decimals, group 2's Null rates keep the values
// passed in, and a group with no row leaves all three as they came.
TEST_F(DiscountGroupRatesTest, ReadsTheRatesAndKeepsWhatItCannotRead)
{
    BaseDb().Execute(QStringLiteral("INSERT INTO swgrb (Indgrb, Nazwa, rabat1, rabat2, rabat3) "
                                    "VALUES (1, 'Hurt', 10, 2.5, 7.123456)"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swgrb (Indgrb, Nazwa, rabat1, rabat2, rabat3) "
                                    "VALUES (2, 'Pusta', NULL, 4, NULL)"));
    std::array<double, 3> rates{0, 0, 0};
    readDiscountGroupRates(BaseDb(), 1, rates);
    EXPECT_DOUBLE_EQ(rates[0], 10);
    EXPECT_DOUBLE_EQ(rates[1], 2.5);
    EXPECT_DOUBLE_EQ(rates[2], 7.1235); // currency: four decimals

    rates = {1, 1, 1};
    readDiscountGroupRates(BaseDb(), 2, rates);
    // rabat1 and rabat3 are Null, so only the middle rate changes from 1 to 4.
    EXPECT_EQ(rates, (std::array<double, 3>{1, 4, 1}));
    rates = {0, 0, 0};
    readDiscountGroupRates(BaseDb(), 99, rates);
    EXPECT_EQ(rates, (std::array<double, 3>{0, 0, 0}));

    // The calculator's group step with the database reader.
    ProductPriceCalculator calc([](qint32 g, std::array<double, 3>& r) { readDiscountGroupRates(BaseDb(), g, r); });
    calc.enter(PriceBox::Cenasp, 200);
    calc.lostFocus(PriceBox::Cenasp);
    // Cenasp 200 has reached the net price through lostFocus; group 1 then gives discounts of 10,
    // 2.5 and 7.1235, so 200 * 90 / 100 = 180 and 200 * 97.5 / 100 = 195. The third discount is
    // held at 7.12, and (100 - 7.12) * 200 / 100 = 185.76.
    calc.chooseGroup(1);
    EXPECT_EQ(calc.value(PriceBox::Cenasp1), 180.0);
    EXPECT_EQ(calc.value(PriceBox::Cenasp2), 195.0);
    EXPECT_EQ(calc.value(PriceBox::Upust3), 7.12);
    EXPECT_EQ(calc.value(PriceBox::Cenasp3), 185.76);
}

} // namespace
} // namespace zz::testing
