// Removing a document with its stock movements.
#include "stock/document_removal.h"

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/functions.h"
#include "stock/consistency.h"
#include "stock/document_kind.h"
#include "stock/lot_table.h"
#include "stock/source_text.h"
#include "stock/stock_lookup.h"
#include "stock/stock_receipts.h"

namespace stock {

namespace {

// The lot an issue line drew from, or std::nullopt when its reference is incomplete.
std::optional<LotKey> sourceLot(const dao::Recordset& line, int registerId)
{
    const QString kind = vb::Nz(line.value(QStringLiteral("ZInddok"))).toString();
    const QString number = vb::Nz(line.value(QStringLiteral("ZNumer"))).toString();
    const vb::Variant position = line.value(QStringLiteral("ZPozycja"));
    // Nz makes a null kind or number empty, so null and '' are refused alike; the position only
    // needs to be present.
    if (kind.isEmpty() || number.isEmpty() || position.isNull())
        return std::nullopt;
    return LotKey{registerId, kind, number, position.toLong()};
}

// Undoes one stored line; false with `refusal` (possibly empty after a reported error) when
// the write refused or failed.
bool undoLine(dao::Database& db, const dao::Recordset& line, int registerId, const QString& kind,
              const QString& number, QString& refusal)
{
    const vb::Variant rodzaj = line.value(QStringLiteral("Rodzaj"));
    // Rodzaj decides when it is stored; a null Rodzaj falls back to the direction of the
    // document's kind.
    const bool issueLine = rodzaj.isNull() ? KierunekDok(kind) < 0 : rodzaj.toLong() < 0;
    const vb::Variant price = line.value(QStringLiteral("Cenazak"));
    // The quantity takes the document's direction, reversed: a receipt line of 10 (10000
    // thousandths) becomes -10 and is taken out of its lot, and an issue line of 3 becomes +3 and
    // is given back. A null price becomes a default Currency.
    StockLine undo{registerId,
                   kind,
                   number,
                   line.value(QStringLiteral("Pozycja")).toLong(),
                   line.value(QStringLiteral("Data")).toDate(),
                   line.value(QStringLiteral("Indpro")).toLong(),
                   Quantity::fromThousandths(-KierunekDok(kind)
                                             * Quantity::ofValue(line.value(QStringLiteral("Ilosc"))).thousandths()),
                   price.isNull() ? vb::Currency() : price.toCurrency(),
                   vb::Nz(line.value(QStringLiteral("Uwagi"))).toString()};
    // Stays empty for a receipt line; only issue lines name a lot to give back to.
    QString source;
    if (issueLine) {
        const std::optional<LotKey> lot = sourceLot(line, registerId);
        if (!lot) {
            // No lot may be keyed with empty parts: without its source the line cannot go back.
            refusal = refusalText(QStringLiteral("Operacja przerwana - brak pozycji źródłowej dokumentu: ")
                                  + detail::describeLine(kind, number, undo.position) + QStringLiteral(" towaru: ")
                                  + NazwaProduktu(db, undo.productId));
            return false;
        }
        source = sourceText(*lot);
        // A lot re-created by the give-back keeps its place in FIFO order: the delivery's date.
        const vb::Variant deliveryDate = line.value(QStringLiteral("ZData"));
        // Without ZData the line keeps its own date.
        if (!deliveryDate.isNull())
            undo.date = deliveryDate.toDate();
    }
    // A refusal or an error from MagazynWpisz comes back as false, with `refusal` as MagazynWpisz
    // set it.
    return MagazynWpisz(db, undo, source, refusal);
}

} // namespace

bool MagazynUsunDok(dao::Database& db, int registerId, const QString& kind, const QString& number)
{
    try {
        const dao::Parameters document{registerId, kind, number};
        dao::Recordset lines = db.OpenRecordset(
            QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ? ORDER BY pozycja"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, document);
        // Lines are undone one by one in position order; the first that fails stops the removal
        // before any row is deleted, and the undos already made for earlier lines are left for the
        // caller to roll back.
        for (; !lines.Eof(); lines.MoveNext()) {
            QString refusal;
            if (!undoLine(db, lines, registerId, kind, number, refusal)) {
                lines.Close();
                // An empty refusal means the error was already reported, so nothing more is shown.
                if (!refusal.isEmpty())
                    ui::MsgBox(refusal, ui::vbExclamation);
                return false;
            }
        }
        lines.Close();
        // Rows are deleted only once every line has been undone.
        db.Execute(QStringLiteral("DELETE FROM MGPOZ WHERE indrmg = ? And inddok = ? And numer = ?"),
                   dao::dbFailOnError, document);
        db.Execute(QStringLiteral("DELETE FROM MGDOK WHERE indrmg = ? And inddok = ? And numer = ?"),
                   dao::dbFailOnError, document);
        // The sweep removes every lot of the register at 0, those of other documents included, not
        // just the ones this removal emptied.
        db.Execute(QStringLiteral("DELETE FROM MGKAR WHERE indrmg = ? And Ilosc = 0"), dao::dbFailOnError,
                   {registerId});
        return true;
    } catch (...) {
        // Any exception from reading, undoing or deleting lands here, with only the kind in the
        // label.
        zz::ErrorShow(QStringLiteral("MagazynUsunDok:") + kind);
        return false;
    }
}

} // namespace stock
