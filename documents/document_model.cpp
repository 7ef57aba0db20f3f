// The document model's small computations: the total and the value of one issued lot.
#include "documents/document_model.h"

#include "platform/vb/numbers.h"
#include "stock/stock_quantity.h"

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

vb::Currency wartoscPozycjiRozchodu(float taken, vb::Currency price)
{
    // The quantity passes through its text as thousandths of a Single, so its binary tail
    // does not tip a half cent.
    const double quantity = stock::normalizeQuantity(double(taken) * 1000.0) / 1000.0;
    return vb::Currency::fromDouble(vb::Round(quantity * price.toDouble(), 2));
}

} // namespace documents
