// Reading a stored warehouse document into the document model, as the editor takes it for
// correction: the header, the counterparty as it stands today, and the lines with their
// stored positions, quantities ("Korekta") and the lots they refer to.
#pragma once
#include <optional>
#include <QString>

#include "documents/document_model.h"
#include "platform/dao/database.h"

namespace documents {

// The document (registerId, kind, number) of `db`, or nullopt when it is not stored. The
// model is in correction mode: stored kind and number set, register and database name
// those it was read from. A PZ or WZ takes its contractor's present name and address; the
// internal kinds take the name of their department or register; the protocols keep the
// stored text. Each line keeps its stored position as "L.p." and its quantity as "Korekta";
// product name, symbol and unit come from the product record. Database errors propagate.
std::optional<DokumentMagazynowy> wczytajDokument(dao::Database& db, int registerId, const QString& kind,
                                                  const QString& number);

} // namespace documents
