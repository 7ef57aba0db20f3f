// The product editor's price calculator without its widgets: the price, markup and discount
// boxes as values held at two decimals, driven through the same events the number boxes and
// combo boxes raise (a change of the shown value, the release of a key, the loss of the
// focus, the choice of an entry). Kept apart from the window so that every chain of
// recomputations is tested on its own; the editor forwards its boxes' events here and shows
// the values.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <QString>

namespace zz {

// The calculator's boxes, by the names of the editor's fields.
enum class PriceBox {
    CenazakMG,   // txtCenazakMG: net purchase price on the first tab
    CenazakbrMG, // txtCenazakbrMG: gross purchase price (computed)
    Cenaspnet,   // txtCenaspnet: committed net sale price (hidden)
    Cenabr,      // txtCenabr: gross sale price (hidden; stored)
    Cenazak,     // txtCenazak: net purchase price (stored)
    Narzut,      // txtNarzut: markup of the net sale price
    Cenasp,      // txtCenasp: working net sale price (stored)
    Upust1, Upust2, Upust3,    // discounts k
    Cenasp1, Cenasp2, Cenasp3, // net prices after discount k (stored)
    Narzut1, Narzut2, Narzut3, // markups of the discounted prices
};
inline constexpr int PriceBoxCount = 16;

// A box's value: a number, or empty (Null).
using PriceValue = std::optional<double>;

// A value as a box with the mask "#,##0.00" holds it: rounded to two decimals, halves away
// from zero, after taking its 15 significant digits (so 2.675 gives 2.68).
PriceValue heldAtTwoDecimals(PriceValue value);

// The stored prices of a product, as the load gives them to the calculator.
struct StoredPrices {
    PriceValue cenazak;
    PriceValue cenanet;
    PriceValue cenabr;
    PriceValue cenanet1, cenanet2, cenanet3;
    QString indvat;                // the VAT rate code ("" for none)
    std::optional<qint32> indgrb;  // the discount group (none for "(brak)")
};

class ProductPriceCalculator {
public:
    // Reads a discount group's three discounts into `rates`; what it cannot read keeps the
    // value it came with (OdczytRabat). The editor passes the database reader.
    using DiscountReader = std::function<void(qint32 group, std::array<double, 3>& rates)>;

    explicit ProductPriceCalculator(DiscountReader readDiscounts = {});

    // What a box shows.
    PriceValue value(PriceBox box) const;
    QString vatCode() const { return m_vatCode; }
    std::optional<qint32> group() const { return m_group; }
    bool blokadaCen() const { return m_blokadaCen; }

    // The observer told of every value a box takes (the window shows it); optional.
    void setObserver(std::function<void(PriceBox, PriceValue)> observer) { m_observer = std::move(observer); }

    // The user typed into a box (or code wrote its Value): the box takes the value held at
    // two decimals and raises its Change when what it shows changed.
    void enter(PriceBox box, PriceValue value);
    // A key was released in a box: only a digit of the main keyboard (`keypad` false),
    // Backspace, Delete or Insert raises KeyUp; txtNarzut's runs the markup entry, txtCenasp's
    // the base-price step.
    void keyUp(PriceBox box, int qtKey, bool keypad = false);
    // A box lost the focus; txtCenasp's commits the working net sale price.
    void lostFocus(PriceBox box);
    // An entry of the VAT rate list was chosen ("" for none).
    void chooseVatRate(const QString& code);
    // An entry of the discount group list was chosen (none for "(brak)").
    void chooseGroup(std::optional<qint32> group);

    // Loads a stored product's prices with blokadaCen raised throughout, so the stored gross
    // sale price is shown as it is stored even when it does not match the net price and rate;
    // the discounts and the markups are derived from the stored prices.
    void load(const StoredPrices& prices);
    // The step before every save: the working net sale price is committed as leaving its box
    // commits it (the gross price follows only when the net price changed), then the markups
    // are recomputed. A price set through the markup or typed and saved at once is kept.
    void commitBeforeSave();
    // The editor cleared its fields for a new product: every price, markup and discount box
    // is empty afterwards (the changes the clearing raises run their steps on the way).
    void clear();
    // The stored columns as the boxes hold them.
    StoredPrices stored() const;

    // The discount-to-price step (Oblicz_Cenasp): box Pk gets the net sale price less the
    // discount, or empty when the net sale price is not above 0.
    void Oblicz_Cenasp(PriceBox box, PriceValue discount);

private:
    void write(PriceBox box, PriceValue value);
    void changed(PriceBox box);
    double rate() const;
    void Oblicz_Cenabr();
    void Oblicz_Cenaspnet();
    void Oblicz_Upust();
    void Oblicz_Narzut();
    void basePriceStep();
    void markupEntry();
    void purchaseGrossStep();

    std::array<PriceValue, PriceBoxCount> m_boxes{};
    QString m_vatCode;
    std::optional<qint32> m_group;
    bool m_blokadaCen = false;
    DiscountReader m_readDiscounts;
    std::function<void(PriceBox, PriceValue)> m_observer;
};

} // namespace zz
