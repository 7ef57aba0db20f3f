// The texts the register wizard builds from its choices: the numbering example and the
// summaries shown before a register is created or deleted.
#pragma once
#include <QString>

#include "platform/vb/variant.h"
#include "stock/register_record.h"

namespace stock {

// The template of the wizard's number pickers: the three parts' values joined, then "/" and
// `text` when it is not empty.
QString szablonPrzykladu(const QString& part1, const QString& part2, const QString& part3, const QString& text);

// "Przykładowe numery:", a line break, then the numbers 1 and 2 on `today` and, 28 days later,
// 1 and 2 (monthly continuity) or 3 and 4 (yearly), joined by "; ". Template
// "Numer/Miesiąc/Rok[2]", yearly, 15 March 2025: "1/03/25; 2/03/25; 3/04/25; 4/04/25".
QString przykladNumeracji(const QString& numberTemplate, bool monthly, vb::Date today);

// Captions of the chosen date parts and of the method, as the pickers show them.
struct PodpisyRejestru {
    QString part2;   // caption of part 2 ("Miesiąc"), for a non-empty value
    QString part3;
    QString metoda;  // "FIFO - pierwsze przyszło pierwsze wyszło"
};

// The new-register summary, one line per setting.
QString podsumowanieNowego(const RejestrMg& r, const QString& part2Value, const QString& part3Value,
                           const QString& text, const PodpisyRejestru& captions);

// The deletion summary of register `name` holding `documents` documents.
QString podsumowanieUsuwania(const QString& name, long documents);

} // namespace stock
