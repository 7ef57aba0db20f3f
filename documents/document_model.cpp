// The document model's small computations: the total of the lines and a new document.
#include "documents/document_model.h"

namespace documents {

vb::Currency DokumentMagazynowy::total() const
{
    vb::Currency sum;
    for (const LiniaDokumentu& line : lines)
        sum += line.value;
    return sum;
}

DokumentMagazynowy nowyDokument(int registerId, const QString& databaseName, const QString& kind,
                                std::optional<QDate> date)
{
    DokumentMagazynowy doc;
    doc.registerId = registerId;
    doc.databaseName = databaseName;
    doc.kind = kind;
    doc.date = date;
    return doc;
}

} // namespace documents
