// Whether a stored receipt may be saved with the quantities the user edited: no line may
// fall below what has already been issued from its lot.
#include "stock/document_checks.h"

#include <optional>

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_service.h"
#include "stock/check_quantities.h"
#include "stock/lot_table.h"

namespace stock {

using detail::storedDecimal;

namespace {

// The lot a receipt line created: remaining is mgkar.ilosc and received is mgkar.iloscpocz.
struct LotState {
    Quantity remaining;
    Quantity received;
};

// Answers empty when mgkar holds no row for the line. refusalFor treats that as the lot issued in
// full.
std::optional<LotState> readLot(dao::Database& db, const LotKey& lot)
{
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT mgkar.ilosc, mgkar.iloscpocz FROM mgkar WHERE mgkar.indrmg = ? And mgkar.inddok = ? "
                       "And mgkar.Numer = ? And mgkar.Pozycja = ?"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, detail::keyParameters(lot));
    std::optional<LotState> state;
    if (!rs.Eof())
        state = LotState{storedDecimal(rs.Fields(0).Value()), storedDecimal(rs.Fields(1).Value())};
    rs.Close();
    return state;
}

// The edited quantity of the product: the sum of its lines, each at its three places.
Quantity editedQuantity(const std::vector<EditedLine>& lines, int productId)
{
    Quantity sum;
    for (const EditedLine& line : lines)
        if (line.productId == productId)
            sum += Quantity::ofDecimal(line.quantity);
    return sum;
}

// The refusal for one stored line, or an empty text when the line may change so.
QString refusalFor(const QString& name, const QString& unit, Quantity stored, Quantity wanted,
                   const std::optional<LotState>& lot)
{
    const QString product = QStringLiteral("Towar: ") + name;
    const QString tail = QStringLiteral(" Zapis zabroniony.");
    if (!lot) {
        // Without a lot, any lowering is refused and the message names the stored quantity as the
        // floor. Keeping or raising the quantity passes.
        if (stored > wanted)
            return product + QStringLiteral(" został już rozchodowany w całości. Nie można zmienić ilości poniżej: ")
                   + stored.text() + QLatin1Char(' ') + unit
                   + QStringLiteral(". Zwiększ ilość towaru lub usuń dokumenty rozchodujące ten towar i spróbuj "
                                    "ponownie.")
                   + tail;
        return QString();
    }
    // Issued is received minus remaining; for example, received 10 and remaining 4 give 6.
    const QString issued = (lot->received - lot->remaining).text();
    // Removing the line (wanted zero or less) is refused as soon as anything of the lot was
    // issued.
    if (wanted <= Quantity() && lot->received > lot->remaining)
        return product + QStringLiteral(" został już rozchodowany w ilości: ") + issued + QLatin1Char(' ') + unit
               + QStringLiteral(". Nie możesz usunąć towaru gdy był już rozchodowany. Przywróć ten towar w "
                                "dokumencie i spróbuj ponownie.")
               + tail;
    // Lowering takes stored − wanted out of the lot and must fit in what remains. For stored 10,
    // remaining 4 and wanted 5, 5 > 4 is refused, and the floor shown is 10 − 4 = 6.
    if (stored - wanted > lot->remaining)
        return product + QStringLiteral(" został już rozchodowany w ilości: ") + issued + QLatin1Char(' ') + unit
               + QStringLiteral(". Nie możesz przekroczyć ilości poniżej: ") + (stored - lot->remaining).text()
               + QLatin1Char(' ') + unit
               + QStringLiteral(". Zwiększ ilość towaru lub usuń dokumenty rozchodujące ten towar i spróbuj ponownie.")
               + tail;
    return QString();
}

} // namespace

// Walks the stored lines in line order and stops at the first refusal, showing it; true when every
// line passes.
bool MagazynMoznaPoprawicDokP(dao::Database& db, int registerId, const QString& kind, const QString& number,
                              const std::vector<EditedLine>& lines)
{
    try {
        // Joining swpro supplies the product name and unit used in the messages.
        dao::Recordset stored = db.OpenRecordset(
            QStringLiteral("SELECT mgpoz.Pozycja, mgpoz.Indpro, mgpoz.Ilosc, swpro.nazwa, swpro.indjed "
                           "FROM mgpoz, swpro WHERE mgpoz.indrmg = ? And mgpoz.inddok = ? And mgpoz.Numer = ? "
                           "And mgpoz.Indpro = swpro.Indpro ORDER BY mgpoz.Pozycja"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId, kind, number});
        for (; !stored.Eof(); stored.MoveNext()) {
            const int productId = stored.value(QStringLiteral("Indpro")).toLong();
            const vb::Variant name = stored.value(QStringLiteral("nazwa"));
            const vb::Variant unit = stored.value(QStringLiteral("indjed"));
            // A Null name or unit becomes an empty text in the message.
            const QString refusal = refusalFor(
                name.isNull() ? QString() : name.toString(), unit.isNull() ? QString() : unit.toString(),
                storedDecimal(stored.value(QStringLiteral("Ilosc"))), editedQuantity(lines, productId),
                readLot(db, LotKey{registerId, kind, number, stored.value(QStringLiteral("Pozycja")).toLong()}));
            if (!refusal.isEmpty()) {
                // The recordset is closed before the modal message box is shown.
                stored.Close();
                ui::MsgBox(refusal, ui::vbExclamation);
                return false;
            }
        }
        stored.Close();
        return true;
    } catch (...) {
        // Any exception is reported under this label and refuses the save.
        zz::ErrorShow(QStringLiteral("MagazynMoznaPoprawicDokP"));
        return false;
    }
}

} // namespace stock
