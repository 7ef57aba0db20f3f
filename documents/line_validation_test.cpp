// The line checks: one table of lines, each with the first check it fails (or none).
#include "documents/line_validation.h"

#include <gtest/gtest.h>

#include "platform/ui/prompt_constants.h"

namespace documents {
namespace {

// Builds a table of cases from two lines that pass: a receipt and an issue that takes the whole
// stock. Several cases break two checks at once so that the order is tested: "no product" also
// lacks a quantity but must report the product.
TEST(LineValidation, TheFirstFailingCheckNamesItsMessageIconAndField)
{
    const auto receipt = [] {
        PozycjaDoSprawdzenia l;
        l.productId = 3;
        l.quantity = 2;
        l.direction = 1;
        l.price = 1.5;
        l.name = QStringLiteral("Śruba");
        return l;
    };
    const auto issue = [] {
        PozycjaDoSprawdzenia l;
        l.productId = 3;
        l.quantity = 2.5;
        l.direction = -1;
        l.stock = 2.5;
        l.name = QStringLiteral("Śruba");
        return l;
    };
    struct Case {
        const char* name;
        PozycjaDoSprawdzenia line;
        QString textStart; // "" when the line passes
        int icon;
        PoleBledu field;
    };
    std::vector<Case> cases;
    cases.push_back({"receipt passes", receipt(), QString(), 0, PoleBledu::Brak});
    {
        PozycjaDoSprawdzenia l = receipt();
        l.quantity = 0;
        l.price = 0;
        cases.push_back({"receipt of quantity 0 at price 0 passes", l, QString(), 0, PoleBledu::Brak});
    }
    {
        PozycjaDoSprawdzenia l = receipt();
        l.valueOverflow = true;
        l.productId = 0; // the overflow is tested first
        cases.push_back({"value too large", l, QStringLiteral("Przekroczony został zakres"), ui::vbExclamation,
                         PoleBledu::Brak});
    }
    {
        PozycjaDoSprawdzenia l = receipt();
        l.productId = 0;
        l.quantity.reset();
        cases.push_back({"no product", l, QStringLiteral("Wprowadź produkt ze słownika"), ui::vbInformation,
                         PoleBledu::Brak});
    }
    {
        // The quantity is checked before the price, so this case reports the quantity.
        PozycjaDoSprawdzenia l = receipt();
        l.quantity.reset();
        l.price.reset();
        cases.push_back({"no quantity", l, QStringLiteral("Wprowadź ilość towaru"), ui::vbInformation,
                         PoleBledu::Ilosc});
    }
    {
        PozycjaDoSprawdzenia l = issue();
        l.quantity = -1;
        cases.push_back({"negative quantity", l, QStringLiteral("Wartość pola Ilość nie może być liczbą ujemną"),
                         ui::vbInformation, PoleBledu::Ilosc});
    }
    {
        // The price is checked before the name, so the missing price is reported.
        PozycjaDoSprawdzenia l = receipt();
        l.price.reset();
        l.name.clear();
        cases.push_back({"receipt without a price", l, QStringLiteral("Wprowadź cenę towaru"), ui::vbInformation,
                         PoleBledu::Cena});
    }
    // A quantity of 2,5 against a stock of 2,5 passes: an issue may take the whole stock.
    cases.push_back({"issue of the whole shown stock passes", issue(), QString(), 0, PoleBledu::Brak});
    {
        PozycjaDoSprawdzenia l = issue();
        // 2,501 is one thousandth, the smallest quantity step, above the stock of 2,5.
        l.quantity = 2.501;
        cases.push_back({"issue above the shown stock", l, QStringLiteral("Wprowadzona ilość przekracza stan"),
                         ui::vbExclamation, PoleBledu::Ilosc});
    }
    {
        PozycjaDoSprawdzenia l = issue();
        // Both values are compared as stock::Quantity at three places, where they give the same
        // quantity, so the issue passes.
        l.quantity = 0.1 + 0.2; // typed as 0,3: equal to the stock of 0,3 as a Single
        l.stock = double(0.3f);
        cases.push_back({"issue equal to the stock in single precision passes", l, QString(), 0, PoleBledu::Brak});
    }
    {
        PozycjaDoSprawdzenia l = issue();
        // Clearing the price changes nothing for an issue; only the missing name fails.
        l.price.reset(); // issues have no price
        l.name.clear();
        cases.push_back({"no name", l, QStringLiteral("Wprowadź nazwę towaru"), ui::vbInformation, PoleBledu::Nazwa});
    }
    for (const Case& c : cases) {
        const std::optional<BladPozycji> fault = sprawdzPozycje(c.line);
        // An empty expected text means the line must pass.
        if (c.textStart.isEmpty()) {
            EXPECT_FALSE(fault) << c.name << ": " << (fault ? fault->text.toStdString() : std::string());
            continue;
        }
        // ASSERT stops the case at a missing fault because the checks below dereference it. Every
        // message must end with "spróbuj ponownie.".
        ASSERT_TRUE(fault) << c.name;
        EXPECT_TRUE(fault->text.startsWith(c.textStart)) << c.name << ": " << fault->text.toStdString();
        EXPECT_TRUE(fault->text.endsWith(QStringLiteral("spróbuj ponownie."))) << c.name;
        EXPECT_EQ(fault->icon, c.icon) << c.name;
        EXPECT_EQ(fault->field, c.field) << c.name;
    }
}

} // namespace
} // namespace documents
