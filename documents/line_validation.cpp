// The line checks in their fixed order.
#include "documents/line_validation.h"

#include "platform/ui/prompt_constants.h"
#include "stock/stock_quantity.h"

namespace documents {

// The checks run in a fixed order and return at the first failure. The value overflow comes first,
// so an overflowing line reports the overflow even when no product is chosen.
std::optional<BladPozycji> sprawdzPozycje(const PozycjaDoSprawdzenia& line)
{
    if (line.valueOverflow)
        return BladPozycji{QStringLiteral("Przekroczony został zakres maksymalnej wielkości pola. Zmniejsz wartość pola "
                                          "Ilość lub Cena i spróbuj ponownie."),
                           ui::vbExclamation, PoleBledu::Brak};
    if (line.productId <= 0)
        return BladPozycji{QStringLiteral("Wprowadź produkt ze słownika produktów i spróbuj ponownie."),
                           ui::vbInformation, PoleBledu::Brak};
    // An empty quantity (nullopt) fails here. A quantity of 0 passes this check and the next.
    if (!line.quantity)
        return BladPozycji{QStringLiteral("Wprowadź ilość towaru i spróbuj ponownie."), ui::vbInformation,
                           PoleBledu::Ilosc};
    if (*line.quantity < 0)
        return BladPozycji{QStringLiteral("Wartość pola Ilość nie może być liczbą ujemną. Popraw wartość i spróbuj "
                                          "ponownie."),
                           ui::vbInformation, PoleBledu::Ilosc};
    // Only a positive direction counts as a receipt, and receipts need a price, 0 included.
    // Direction 0 or below is treated as an issue: its price is never checked, and its quantity is
    // compared with the shown stock.
    if (line.direction > 0) {
        if (!line.price)
            return BladPozycji{QStringLiteral("Wprowadź cenę towaru i spróbuj ponownie."), ui::vbInformation,
                               PoleBledu::Cena};
    } else if (stock::Quantity::ofDecimal(*line.quantity) > stock::Quantity::ofDecimal(line.stock)) {
        // Both sides at their three places, so that a quantity typed equal to the shown stock passes.
        return BladPozycji{QStringLiteral("Wprowadzona ilość przekracza stan towaru w magazynie. Popraw ilość i spróbuj "
                                          "ponownie."),
                           ui::vbExclamation, PoleBledu::Ilosc};
    }
    // The name is checked last, so a receipt with neither price nor name reports the price.
    if (line.name.isEmpty())
        return BladPozycji{QStringLiteral("Wprowadź nazwę towaru i spróbuj ponownie."), ui::vbInformation,
                           PoleBledu::Nazwa};
    return std::nullopt;
}

} // namespace documents
