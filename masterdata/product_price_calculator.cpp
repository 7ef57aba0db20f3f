/*
 * Keeps a product editor's price boxes consistent. Each box holds an optional value held at two
 * decimals, and each write that changes a box tells the observer and runs the steps tied to that
 * box, which write further boxes; chains end because writing the value a box already holds does
 * nothing. The VAT code turns net prices into gross ones and back, a group read through the
 * injected reader gives three discounts and so three discounted prices, and the purchase price
 * gives the markups. load sets m_blokadaCen so that the stored net and gross prices are not
 * reworked from each other as they arrive.
 */
#include "masterdata/product_price_calculator.h"

#include <cmath>
#include <Qt>

#include "masterdata/vat_rate.h"

namespace zz {

namespace {

// PriceBox values index m_boxes directly, so they must run from 0 to below PriceBoxCount.
int index(PriceBox box)
{
    return static_cast<int>(box);
}

// The k-th entries of these three arrays belong together: discount k gives price k, and price k
// gives markup k.
constexpr std::array<PriceBox, 3> Prices{PriceBox::Cenasp1, PriceBox::Cenasp2, PriceBox::Cenasp3};
constexpr std::array<PriceBox, 3> Discounts{PriceBox::Upust1, PriceBox::Upust2, PriceBox::Upust3};
constexpr std::array<PriceBox, 3> Markups{PriceBox::Narzut1, PriceBox::Narzut2, PriceBox::Narzut3};

double orZero(PriceValue v)
{
    return v.value_or(0.0);
}

// Empty, zero and negative values all fail, which keeps the divisions guarded by it from dividing
// by zero.
bool aboveZero(PriceValue v)
{
    return v && *v > 0;
}

} // namespace

// Worked example: 2.675 gives a 15-digit text of 267.5 after multiplying by 100, which rounds to
// 268 and so 2.68. NaN, infinity and empty values give empty.
PriceValue heldAtTwoDecimals(PriceValue value)
{
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    // The decimal texts drop the binary noise (2.675 * 100 is 267.49999...), as the box's
    // display does with its 15 significant digits.
    const double significant = QString::number(*value, 'g', 15).toDouble();
    const double cents = std::round(QString::number(significant * 100.0, 'g', 15).toDouble());
    const double held = cents / 100.0;
    return held == 0.0 ? 0.0 : held; // no "-0,00"
}

ProductPriceCalculator::ProductPriceCalculator(DiscountReader readDiscounts)
    : m_readDiscounts(std::move(readDiscounts))
{
}

PriceValue ProductPriceCalculator::value(PriceBox box) const
{
    return m_boxes[index(box)];
}

double ProductPriceCalculator::rate() const
{
    return vatRateOfCode(m_vatCode);
}

void ProductPriceCalculator::write(PriceBox box, PriceValue value)
{
    const PriceValue held = heldAtTwoDecimals(value);
    if (held == m_boxes[index(box)])
        return; // the box already shows it: no Change, which ends the chains
    m_boxes[index(box)] = held;
    // The observer sees each box before that box's own steps run, so it sees boxes in the order
    // the chain writes them.
    if (m_observer)
        m_observer(box, held);
    changed(box);
}

void ProductPriceCalculator::changed(PriceBox box)
{
    // Only these four boxes start steps; writes to discounts, markups, discounted prices and
    // Cenasp end here.
    switch (box) {
    case PriceBox::CenazakMG:
        purchaseGrossStep();
        break;
    case PriceBox::Cenazak:
        Oblicz_Narzut();
        break;
    case PriceBox::Cenaspnet:
        Oblicz_Cenabr();
        // The net price first gives the gross price, then the discounted prices and markups.
        basePriceStep();
        break;
    case PriceBox::Cenabr:
        Oblicz_Cenaspnet();
        break;
    default:
        break;
    }
}

void ProductPriceCalculator::enter(PriceBox box, PriceValue value)
{
    write(box, value);
}

void ProductPriceCalculator::keyUp(PriceBox box, int qtKey, bool keypad)
{
    // Only main-keyboard digits and Backspace, Delete and Insert run a step; keypad digits and
    // other keys leave the boxes alone.
    const bool mainDigit = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9 && !keypad;
    const bool editing = qtKey == Qt::Key_Backspace || qtKey == Qt::Key_Delete || qtKey == Qt::Key_Insert;
    if (!mainDigit && !editing)
        return;
    // A typed markup rebuilds the base price from the purchase price; a typed base price reworks
    // the discounted prices and markups at once, while the net price follows it only on lostFocus.
    if (box == PriceBox::Narzut)
        markupEntry();
    else if (box == PriceBox::Cenasp)
        basePriceStep();
}

void ProductPriceCalculator::lostFocus(PriceBox box)
{
    if (box == PriceBox::Cenasp)
        write(PriceBox::Cenaspnet, value(PriceBox::Cenasp));
}

void ProductPriceCalculator::chooseVatRate(const QString& code)
{
    m_vatCode = code;
    // A new rate changes both the sale gross price and the purchase gross price.
    Oblicz_Cenabr();
    purchaseGrossStep();
}

void ProductPriceCalculator::chooseGroup(std::optional<qint32> group)
{
    m_group = group;
    // With no group, the discounts and markups are emptied and each discounted price equals the
    // base price.
    if (!group) {
        for (int k = 0; k < 3; ++k) {
            write(Discounts[k], std::nullopt);
            write(Markups[k], std::nullopt);
            write(Prices[k], value(PriceBox::Cenasp));
        }
        return;
    }
    // A rate the reader leaves untouched, or no reader at all, counts as a discount of 0.
    std::array<double, 3> rates{0, 0, 0};
    if (m_readDiscounts)
        m_readDiscounts(*group, rates);
    for (int k = 0; k < 3; ++k)
        write(Discounts[k], rates[k]);
    for (int k = 0; k < 3; ++k)
        Oblicz_Cenasp(Prices[k], value(Discounts[k]));
    Oblicz_Narzut();
}

void ProductPriceCalculator::Oblicz_Cenabr()
{
    if (m_blokadaCen)
        return;
    const PriceValue net = value(PriceBox::Cenaspnet);
    if (!net) {
        write(PriceBox::Cenabr, std::nullopt);
        return;
    }
    // Worked example: a net price of 100 at rate 23 gives 100 + 2300 / 100 = 123.
    const double gross = *net + (rate() * *net) / 100.0;
    write(PriceBox::Cenabr, std::isfinite(gross) ? PriceValue(gross) : std::nullopt);
}

void ProductPriceCalculator::Oblicz_Cenaspnet()
{
    if (m_blokadaCen)
        return;
    const PriceValue gross = value(PriceBox::Cenabr);
    const double r = rate();
    // A rate of -100 turns every net price into a gross of 0, from which no net price can be
    // worked back: the committed net price stays as it is.
    if (r != -100.0) {
        if (gross)
            write(PriceBox::Cenaspnet, *gross - (r * *gross) / (r + 100.0));
        else
            write(PriceBox::Cenaspnet, std::nullopt);
    }
    // Cenasp follows the net price so that the discounted prices and markups are worked from it.
    write(PriceBox::Cenasp, value(PriceBox::Cenaspnet));
    basePriceStep();
}

void ProductPriceCalculator::Oblicz_Cenasp(PriceBox box, PriceValue discount)
{
    const PriceValue net = value(PriceBox::Cenasp);
    // Worked example: base 200 with discount 10 gives (100 - 10) * 200 / 100 = 180. An empty
    // discount counts as 0, and a base of 0 or less empties the price.
    if (aboveZero(net))
        write(box, ((100.0 - orZero(discount)) * *net) / 100.0);
    else
        write(box, std::nullopt);
}

void ProductPriceCalculator::Oblicz_Upust()
{
    const PriceValue net = value(PriceBox::Cenasp);
    for (int k = 0; k < 3; ++k) {
        const PriceValue price = value(Prices[k]);
        // An empty discounted price is no discount, not a discount of 100 %.
        if (aboveZero(net) && price)
            write(Discounts[k], 100.0 * ((*net - *price) / *net));
        else
            write(Discounts[k], std::nullopt);
    }
}

void ProductPriceCalculator::Oblicz_Narzut()
{
    const PriceValue purchase = value(PriceBox::Cenazak);
    if (!aboveZero(purchase)) {
        write(PriceBox::Narzut, std::nullopt);
        for (PriceBox m : Markups)
            write(m, std::nullopt);
        return;
    }
    // A markup is shown only beside a price: an empty sale price has none (not -100 %).
    const double p = *purchase;
    const auto markupOf = [p](PriceValue price) -> PriceValue {
        if (!price)
            return std::nullopt;
        // Worked example: a purchase price of 100 and a price of 125 give 100 * (25 / 100) = 25.
        return 100.0 * ((*price - p) / p);
    };
    write(PriceBox::Narzut, markupOf(value(PriceBox::Cenasp)));
    for (int k = 0; k < 3; ++k)
        write(Markups[k], markupOf(value(Prices[k])));
}

void ProductPriceCalculator::basePriceStep()
{
    for (int k = 0; k < 3; ++k)
        Oblicz_Cenasp(Prices[k], value(Discounts[k]));
    Oblicz_Narzut();
}

void ProductPriceCalculator::markupEntry()
{
    // Worked example: a markup of 25 on a purchase price of 80 gives 125 * 80 / 100 = 100. An
    // empty markup or purchase price counts as 0.
    write(PriceBox::Cenasp, ((100.0 + orZero(value(PriceBox::Narzut))) * orZero(value(PriceBox::Cenazak))) / 100.0);
    // The discounts are worked back from the unchanged discounted prices, not the prices from the
    // discounts.
    Oblicz_Upust();
}

void ProductPriceCalculator::purchaseGrossStep()
{
    const PriceValue purchase = value(PriceBox::CenazakMG);
    if (purchase) {
        const double gross = *purchase + (rate() * *purchase) / 100.0;
        write(PriceBox::CenazakbrMG, std::isfinite(gross) ? PriceValue(gross) : std::nullopt);
    } else {
        write(PriceBox::CenazakbrMG, std::nullopt);
    }
    // Writing Cenazak last runs the markup step, so the markups follow the purchase price.
    write(PriceBox::Cenazak, purchase);
}

void ProductPriceCalculator::load(const StoredPrices& prices)
{
    // The lock stops only Oblicz_Cenabr and Oblicz_Cenaspnet, so a stored gross price is shown as
    // stored even when it differs from net plus VAT.
    m_blokadaCen = true;
    chooseVatRate(prices.indvat);
    // The group's prices are worked here from a still-empty base; the stored discounted prices
    // written below replace them, and Oblicz_Upust then works the shown discounts back from those
    // prices.
    chooseGroup(prices.indgrb);
    write(PriceBox::Cenazak, prices.cenazak);
    // CenazakMG copies Cenazak; its step fills CenazakbrMG and writes Cenazak again with the same
    // value, which ends there.
    write(PriceBox::CenazakMG, value(PriceBox::Cenazak));
    write(PriceBox::Cenasp, prices.cenanet);
    write(PriceBox::Cenabr, prices.cenabr);
    write(PriceBox::Cenaspnet, prices.cenanet);
    write(PriceBox::Cenasp1, prices.cenanet1);
    write(PriceBox::Cenasp2, prices.cenanet2);
    write(PriceBox::Cenasp3, prices.cenanet3);
    Oblicz_Upust();
    // The markups shown so far were worked out before the stored discounted prices arrived;
    // they are worked out again from the prices that are shown.
    Oblicz_Narzut();
    // From here on, a change to the net or gross price reworks the other one again.
    m_blokadaCen = false;
}

void ProductPriceCalculator::commitBeforeSave()
{
    // Commits a typed base price that has not lost focus yet, so that stored() sees the net price
    // and its consequences.
    lostFocus(PriceBox::Cenasp);
    Oblicz_Narzut();
}

void ProductPriceCalculator::clear()
{
    for (int i = 0; i < PriceBoxCount; ++i)
        write(static_cast<PriceBox>(i), std::nullopt);
    // A step run by a later clearing may have refilled an earlier box (an empty markup entry
    // gives 0.00); the clearing leaves them all empty.
    for (int i = 0; i < PriceBoxCount; ++i)
        write(static_cast<PriceBox>(i), std::nullopt);
}

// Cenasp, not Cenaspnet, is stored as cenanet; the markups, discounts and purchase gross prices
// are not part of the stored prices.
StoredPrices ProductPriceCalculator::stored() const
{
    StoredPrices s;
    s.cenazak = value(PriceBox::Cenazak);
    s.cenanet = value(PriceBox::Cenasp);
    s.cenabr = value(PriceBox::Cenabr);
    s.cenanet1 = value(PriceBox::Cenasp1);
    s.cenanet2 = value(PriceBox::Cenasp2);
    s.cenanet3 = value(PriceBox::Cenasp3);
    s.indvat = m_vatCode;
    s.indgrb = m_group;
    return s;
}

} // namespace zz
