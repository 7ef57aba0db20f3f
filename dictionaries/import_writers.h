// Writing the simulated rows of an import as new contractors (`swkon`) or products
// (`swpro`). The dialog hands over its grid and what its sheet and check boxes hold; the
// writers ask, write in one transaction and report, so they run and are tested without the
// dialog.
#pragma once
#include <array>
#include <QString>

#include "platform/vb/variant.h"

namespace zz {

struct ImportGrid;

// What the dialog holds when the user confirms an import.
struct ImportChoices {
    // The sheet's values of rows 1 to 3 (ParValue). A value counts as not chosen when it is
    // Null, Empty, the empty text or the null entry "(brak)".
    std::array<vb::Variant, 3> parameters;
    // "Usuń dane ze słownika przed importem" is ticked.
    bool deleteFirst = false;
    // The dictionary list's text ("Kontrahenci", "Produkty"), named in the delete question.
    QString dictionaryText;
};

// The message shown when the current user may not import.
inline const QString ImportBrakUprawnien = QStringLiteral("Nie masz uprawnień do wykonania tej operacji.");

// True when the current user may write imported rows: an administrator, and the database
// picker shows no replica.
bool importAllowed();

// Adds one contractor to `swkon` for each data row of `grid` (columns A to Q), with the
// group, payment form and identifier kind of the parameters, "Aktywny" true, "TerPlat"
// "[data]", the user and the time. Refuses (information message, nothing written) without
// rights or without a group. A row whose starred column is empty or that holds a control
// character (importRowRefusal), and a row the table's rules refuse (rstCheckMessage), is
// left out and named in the one closing message, which also says how many rows were
// written. Without a row to write it says so and asks nothing. With deleteFirst asks first
// and empties `swkon`; the deletion and the rows are one transaction, rolled back when no
// row was written or on any database error (reported by ErrorShow with "Błąd importu
// danych, rekord: " and the grid row), so the table then stays as it was. Refreshes an
// open "karSWKON" without its saved filter. True when rows were written (the dialog then
// locks "Importuj").
bool ImportujKontrahentow(const ImportGrid& grid, const ImportChoices& choices);

// The same for products (`swpro`, columns A to F): group, unit and VAT rate are required, in
// this order, each with its own message; prices of 0 or less are not written; refreshes an
// open "karSWPRO".
bool ImportujProdukty(const ImportGrid& grid, const ImportChoices& choices);

} // namespace zz
