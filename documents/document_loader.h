// Reading a stored warehouse document into the document model, as the editor takes it for
// correction: the header, the counterparty as it stands today, and the lines with their
// stored positions, quantities ("Korekta") and the lots they refer to. The same line filler
// serves a copy of a warehouse document into the editor.
#pragma once
#include <optional>
#include <QString>

#include "documents/document_model.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace documents {

// The document (registerId, kind, number) of `db`, or nullopt when it is not stored. The
// model is in correction mode: stored kind and number set, register and database name
// those it was read from. A PZ or WZ takes its contractor's present name and address; the
// internal kinds take the name of their department or register; the protocols keep the
// stored text. Each line keeps its stored position as "L.p." and its quantity as "Korekta";
// product name, symbol and unit come from the product record. Database errors propagate.
std::optional<DokumentMagazynowy> wczytajDokument(dao::Database& db, int registerId, const QString& kind,
                                                  const QString& number);

// Fills `line` from the current row of `lines` (a recordset of mgpoz rows): position,
// product, quantity and value as positive numbers, price, remarks, marker, "Korekta" (the
// stored quantity), "Źródło" only when the row names a source position, "Stan" of the row's
// register, and name, symbol and unit from the product record (empty without one). A cell
// whose value cannot be read is left as it was and the next one is still filled.
void WpiszWierszMGPOZ(dao::Database& db, LiniaDokumentu& line, const dao::Recordset& lines);

// Replaces the lines of `doc` with the rows of `lines` from its current row on, in the
// recordset's order, each filled by WpiszWierszMGPOZ. `opcja` ("Popraw", "Wpisz") only names
// the caller. The answer is the marker for the editor's header marker box: the first line's
// marker (empty when it has none) when no later line carries a different one (a line without
// a marker never differs); nullopt when the markers differ or there are no lines, and the box
// keeps what it had. An error is reported as "WpiszMGPOZ"; the lines loaded so far stay and
// the answer is nullopt.
std::optional<QString> WpiszMGPOZ(dao::Database& db, DokumentMagazynowy& doc, const QString& opcja,
                                  dao::Recordset& lines);

// The correction refused because the register no longer offers the document's kind.
QString rodzajNiedostepnyKomunikat(const QString& kind, const QString& number);

// Loads the stored document in the current row of `header` (a recordset of mgdok) with the
// rows of `lines` (its mgpoz rows in position order) into `doc` for correction. `doc` is
// first reset to a new, empty document of the header's register in `db`; then it takes the
// header's kind, which is also its stored kind, its number, which is its stored number,
// date, basis, remarks and footer, the counterparty as wczytajDokument takes it, and the
// lines through WpiszMGPOZ("Popraw"), whose marker answer goes to `wyroznik` when given.
// Nothing is locked or checked beyond the kind: a kind that the register no longer offers
// is refused with a warning. False when refused, or when an error was reported as
// "Dokument magazynowy [Poprawa]:PoprawMGDOK"; `doc` is then the new, empty document it was
// reset to, never a half-loaded correction.
bool PoprawMGDOK(dao::Database& db, DokumentMagazynowy& doc, dao::Recordset& header, dao::Recordset& lines,
                 std::optional<QString>* wyroznik = nullptr);

} // namespace documents
