// The checks the line editor runs before it writes a line into the document's grid, in their
// fixed order: the first that fails names its message, its icon and the field that takes the
// focus, and nothing is written.
#pragma once
#include <optional>
#include <QString>

namespace documents {

// What the line editor holds when "Dodaj" is pressed.
struct PozycjaDoSprawdzenia {
    bool valueOverflow = false;      // the value field shows "#" (too large for it)
    int productId = 0;               // 0 or below: no product chosen
    std::optional<double> quantity;  // nullopt: the quantity box is empty
    int direction = 0;               // +1 receipt, -1 (or 0) issue
    std::optional<double> price;     // nullopt: the price box is empty (receipts only)
    double stock = 0;                // the stock shown (issues only)
    QString name;                    // the product's name
};

// The field a failed check sends the focus to.
enum class PoleBledu { Brak, Ilosc, Cena, Nazwa };

struct BladPozycji {
    QString text;
    int icon = 0; // ui::vbInformation or ui::vbExclamation
    PoleBledu field = PoleBledu::Brak;
};

// The first failing check, or nullopt when the line may be written. An issue may take the
// whole shown stock but no more; a receipt may have quantity 0 and price 0.
std::optional<BladPozycji> sprawdzPozycje(const PozycjaDoSprawdzenia& line);

} // namespace documents
