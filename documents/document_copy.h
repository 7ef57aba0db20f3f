// Copying another document into the warehouse document being written: which lines of a
// warehouse document, a sales document or an order enter it and how each becomes a line of
// the editor, the basis text a sale or an order leaves, and whether the source's
// counterparty can follow. Kept apart from the editor so the mapping is tested as a table.
#pragma once
#include <optional>
#include <vector>
#include <QString>

#include "documents/document_model.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace documents {

// Lines copied from a warehouse document (the rows of `lines`, mgpoz, from its current row
// on) as WpiszMGPOZ reads them, then made new lines of the document being written (see
// jakoNowePozycje), with "Stan" the stock of register `registerId`, where they will be
// issued or received. The answer is WpiszMGPOZ's marker answer.
std::optional<QString> kopiujPozycjeMG(dao::Database& db, std::vector<LiniaDokumentu>& out, dao::Recordset& lines,
                                       int registerId);

// Fills `line` from the current row of `rs` (fapoz) priced at `cena`, the product's purchase
// price: position, product, its name, symbol and unit as the line has them, quantity and
// value (cena × quantity, to cents) as positive numbers, "Stan" in `registerId`, and the
// line's marker when it carries one. Errors propagate.
void WpiszWierszFAPOZ(dao::Database& db, LiniaDokumentu& line, const dao::Recordset& rs, vb::Currency cena,
                      int registerId);
// The lines of a sales document (`lines`, fapoz, walked from its first row) that enter a
// warehouse document, appended to the emptied `out` as they are read: the lines without the
// correction flag whose product is goods (OdczytRodzajProduktu), at the product's purchase
// price; then made new lines (jakoNowePozycje). An error ends the walk and propagates; the
// lines read so far stay in `out`.
void WpiszFAPOZ(dao::Database& db, std::vector<LiniaDokumentu>& out, dao::Recordset& lines, int registerId);

// Fills `line` from the current row of `rs` (zmpoz) as WpiszWierszFAPOZ does, priced at the
// line's own "Cena". A cell that cannot be read is left as it was and the next one is filled.
void WpiszWierszZMPOZ(dao::Database& db, LiniaDokumentu& line, const dao::Recordset& rs, int registerId);
// The lines of an order (`lines`, zmpoz, from its first row) whose product is goods, each at
// its own price, appended to the emptied `out`, then made new lines. Errors propagate.
void WpiszZMPOZ(dao::Database& db, std::vector<LiniaDokumentu>& out, dao::Recordset& lines, int registerId);

// Makes copied lines new lines of the document being written: "L.p." 1..n in their order,
// no delivery named ("Źródło" empty: the engine chooses) and "Korekta" 0 (not a stored line,
// also when copied into a document under correction).
void jakoNowePozycje(std::vector<LiniaDokumentu>& lines);
// The same for one line, given its "L.p." `lp`.
void jakoNowePozycje(LiniaDokumentu& line, int lp);

// The basis text of a copied sales document: its Inddok + " nr " + Numer.
QString podstawaFA(const dao::Recordset& header);
// The basis text of a copied order: "Zamówienie" for Inddok "ZAM", else "Zapytanie
// ofertowe", + " nr " + Numer.
QString podstawaZM(const dao::Recordset& header);

// Whether the counterparty of a source document of kind `sourceKind` may become that of a
// document of kind `targetKind`: only when both take the same kind of counterparty
// (contractor, department or register); the protocols' fixed counterparty never moves. A
// sales document's or order's contractor counts as of kind "PZ".
bool kontrahentPrzechodzi(const QString& sourceKind, const QString& targetKind);

} // namespace documents
