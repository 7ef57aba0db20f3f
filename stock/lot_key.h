// The key of one stock lot in mgkar: the receipt line that created it. Issue lines carry the
// same four values in their Z... columns, and a source text spells them joined by "•".
#pragma once
#include <QString>

namespace stock {

struct LotKey {
    int registerId = 0; // Indrmg
    QString kind;       // Inddok of the receipt ("PZ", ..., "BO")
    QString number;     // Numer of the receipt ("0" for opening-balance lots)
    int position = 0;   // Pozycja of the receipt line

    friend bool operator==(const LotKey&, const LotKey&) = default;
};

} // namespace stock
