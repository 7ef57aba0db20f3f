// A numbering template taken apart into what the register windows edit (the three part
// pickers and the text box) and put back together. Pure functions: the windows copy the
// values to and from their controls.
#pragma once
#include <QString>

namespace stock {

// The pickers' values: "Numer" for part 1; for parts 2 and 3 the empty value (caption
// "(brak)"), "/Miesiąc", "/Rok[2]" or "/Rok[4]"; the text box holds the fixed text.
struct SzablonCzesci {
    QString part1 = QStringLiteral("Numer");
    QString part2;
    QString part3;
    QString text;
};

// Fills `parts` from the template, leaving what the template does not name as it was:
// "Numer/Rok[4]" sets part 2 to "/Rok[4]", empties the text and keeps part 3;
// "Numer/ABC" puts "ABC" into the text and keeps both pickers; "Numer/Miesiąc/Rok[4]/MG" sets
// both pickers and the text. An empty template changes nothing. Part 1 is never changed.
void SzablonRozbij(const QString& numberTemplate, SzablonCzesci& parts);

// The template of the parts: part 1, part 2, part 3, "/" and the text joined, each "//"
// made "/" (twice), one trailing "/" dropped. {"Numer", "/Miesiąc", "", "MG"} gives
// "Numer/Miesiąc/MG"; with an empty text "Numer/Miesiąc".
QString SzablonZloz(const SzablonCzesci& parts);

} // namespace stock
