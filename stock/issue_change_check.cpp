// Whether a stored issue may be saved with the quantities the user edited: removing the
// stored document gives back all it took, so each product may take that plus what its lots
// still hold.
#include "stock/document_checks.h"

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_service.h"
#include "stock/check_quantities.h"
#include "stock/source_text.h"

namespace stock {

using detail::quantitySum;

namespace {

// The line's quantity with every other line of its product added: all of them when it names
// no delivery, those naming the same delivery when it names one.
Quantity wantedQuantity(const std::vector<EditedLine>& lines, std::size_t row)
{
    const EditedLine& line = lines[row];
    Quantity wanted = Quantity::ofDecimal(line.quantity);
    for (std::size_t other = 0; other < lines.size(); ++other)
        if (other != row && lines[other].productId == line.productId
            && (line.source.isEmpty() || lines[other].source == line.source))
            wanted += Quantity::ofDecimal(lines[other].quantity);
    return wanted;
}

// The stock left in the register's lots of the product, or in the one delivery the line
// names (nothing when the delivery text names no lot in a readable form), lot by lot.
Quantity availableQuantity(dao::Database& db, int registerId, const EditedLine& line)
{
    QString sql = QStringLiteral("SELECT mgkar.ilosc FROM mgkar WHERE indrmg = ? And indpro = ? And ilosc > 0");
    dao::Parameters parameters{registerId, line.productId};
    if (!line.source.isEmpty()) {
        const std::optional<LotKey> lot = parseSourceText(line.source);
        if (!lot)
            return Quantity();
        sql += QStringLiteral(" And inddok = ? And numer = ? And pozycja = ?");
        parameters.insert(parameters.end(), {lot->kind, lot->number, lot->position});
    }
    return quantitySum(db, sql, parameters);
}

} // namespace

bool MagazynMoznaPoprawicDokR(dao::Database& db, int registerId, const QString& kind, const QString& number,
                              const std::vector<EditedLine>& lines)
{
    try {
        for (std::size_t row = 0; row < lines.size(); ++row) {
            const EditedLine& line = lines[row];
            const Quantity wanted = wantedQuantity(lines, row);
            const Quantity issued = quantitySum(db,
                                                QStringLiteral("SELECT mgpoz.Ilosc FROM mgpoz WHERE mgpoz.indrmg = ? "
                                                               "And mgpoz.inddok = ? And mgpoz.Numer = ? "
                                                               "And mgpoz.Indpro = ?"),
                                                {registerId, kind, number, line.productId});
            const Quantity available = availableQuantity(db, registerId, line);
            if (wanted - issued > available) {
                ui::MsgBox(QStringLiteral("Towar: ") + line.productName
                               + QStringLiteral(" nie może być rozchodowany w ilości większej niż: ")
                               + (issued + available).text() + QLatin1Char(' ') + line.unit
                               + QStringLiteral(". Nie możesz przekroczyć tej ilości. Zmniejsz ilość towaru lub "
                                                "wybierz inną dostawę i spróbuj ponownie. Zapis zabroniony."),
                           ui::vbExclamation);
                return false;
            }
        }
        return true;
    } catch (...) {
        zz::ErrorShow(QStringLiteral("MagazynMoznaPoprawicDokR"));
        return false;
    }
}

} // namespace stock
