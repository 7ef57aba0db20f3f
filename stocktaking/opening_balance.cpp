// Keeping a line of the opening-balance sheet and its stock lot in step.
#include "stocktaking/opening_balance.h"

#include <optional>

#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/functions.h"
#include "stock/check_quantities.h"
#include "stock/issue_repricing.h"
#include "stock/lot_order.h"
#include "stock/lot_table.h"
#include "stock/stock_line.h"
#include "stock/stock_lookup.h"
#include "stock/stock_quantity.h"
#include "stock/stock_receipts.h"

namespace stock {

namespace {

// This question is shown only by WpiszBO, after a pass returned AskPrice.
const QString PytanieOZmianeCeny = QStringLiteral(
    "Zmiana ceny towaru ma wpływ na wartość wystawionych dokumentów rozchodowych. Zmienić cenę zakupu w pozycji "
    "arkusza spisowego oraz we wszystkich dokumentach rozchodowych?");

// A message to show once the transaction is rolled back.
struct RefusalMessage {
    QString text;
    int style = ui::vbOKOnly;
};

LotKey openingLot(int registerId, int position)
{
    // An opening-balance lot is keyed by kind BO, sheet ArkuszBO and the sheet line's position.
    return LotKey{registerId, QStringLiteral("BO"), ArkuszBO, position};
}

// What the issue lines drawn on the lot took: the summed quantity (Null when no line draws
// on it), their average price (Null likewise), and the quantity line by line at its three
// places.
struct Issued {
    vb::Variant sum;
    vb::Variant averagePrice;
    Quantity quantity;
};

Issued issuedFrom(dao::Database& db, int registerId, int position)
{
    // The aggregate query returns one row even when no line matches, with both values Null. That
    // is why sum and averagePrice are Null when nothing draws on the lot.
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT sum(Ilosc), avg(Cenazak) FROM mgpoz WHERE indrmg = ? And ZInddok = 'BO' "
                       "And ZNumer = '0' And ZPozycja = ?"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId, position});
    Issued issued{vb::Variant::null(), vb::Variant::null(), Quantity()};
    if (!rs.Eof())
        issued = Issued{rs.Fields(0).Value(), rs.Fields(1).Value(), Quantity()};
    rs.Close();
    // The exact quantity is summed line by line at three places only when some line exists. When
    // none does, quantity stays at the zero Quantity().
    if (!issued.sum.isNull())
        issued.quantity = detail::quantitySum(db,
                                              QStringLiteral("SELECT Ilosc FROM mgpoz WHERE indrmg = ? And ZInddok = 'BO' "
                                                             "And ZNumer = '0' And ZPozycja = ?"),
                                              {registerId, position});
    return issued;
}

// The issued quantity as the user's number format writes it.
QString quantityText(Quantity quantity)
{
    // The text goes through CStr, so the decimal separator follows the user's settings.
    return vb::CStr(vb::Variant(quantity.toDouble())).toString();
}

StockLine engineLine(const SheetLineEdit& e)
{
    // The same edit is handed to the stock engine as a line of kind BO on sheet ArkuszBO.
    return StockLine{e.registerId, QStringLiteral("BO"), ArkuszBO, e.position, e.date,
                     e.productId, e.quantity, e.price, e.remarks};
}

// The outcome of one pass of WpiszBO inside its transaction.
enum class WriteStep { Written, Refused, AskPrice };
struct Outcome {
    WriteStep step = WriteStep::Refused;
    RefusalMessage message;
};

Outcome refused(const QString& text, int style)
{
    return Outcome{WriteStep::Refused, RefusalMessage{text, style}};
}

// Carries a new price into the issue lines drawn on the lot when the user agreed to it.
std::optional<Outcome> reprice(dao::Database& db, const SheetLineEdit& e)
{
    QString refusal;
    if (MagazynAktualR(db, engineLine(e), refusal))
        return std::nullopt;
    return refused(refusal, ui::vbInformation);
}

// This path is taken when no lot exists at the line's position. Issues may still name that
// position once the lot has been used up and removed.
Outcome writeWithoutLot(dao::Database& db, const SheetLineEdit& e, bool priceAgreed)
{
    const Quantity quantity = e.quantity;
    const Issued issued = issuedFrom(db, e.registerId, e.position);
    const Quantity taken = issued.quantity;
    // When nothing was issued, whether because no line exists or because the lines sum to zero,
    // the ordinary engine receipt writes the lot, and then the sheet line is updated.
    if (taken == Quantity()) {
        QString refusal;
        if (!MagazynWpisz(db, engineLine(e), QString(), refusal))
            return refused(refusal, ui::vbExclamation);
        ZapiszPozycjeRem(db, e);
        return Outcome{WriteStep::Written, {}};
    }
    // The sheet line may not drop below what was issued. The refusal names the product, the issued
    // quantity and the product's unit.
    if (quantity < taken) {
        QString symbol, unit, catalogueNumber;
        const QString name = OdczytProduktu(db, e.productId, symbol, unit, catalogueNumber);
        return refused(QStringLiteral("Towar ") + name + QStringLiteral(" został rozchodowany w ilości ")
                           + quantityText(taken) + QStringLiteral(" ") + unit
                           + QStringLiteral(". Usuń dokumenty rozchodowe i spróbuj ponownie."),
                       ui::vbExclamation);
    }
    // The price is compared with the average price of the issue lines, since no lot is left to
    // hold a price. A Null average counts as zero.
    const vb::Currency issuePrice =
        issued.averagePrice.isNull() ? vb::Currency() : vb::Currency::fromDouble(issued.averagePrice.toDouble());
    const bool priceChanged = taken > Quantity() && issuePrice != e.price;
    if (priceChanged && !priceAgreed)
        return Outcome{WriteStep::AskPrice, {}};
    // The used-up lot comes back holding what was not issued of the line's quantity, as an
    // opening-balance lot always does; the engine's receipt write would count the issued
    // quantity twice.
    const LotKey lot = openingLot(e.registerId, e.position);
    // Example: a line of 10 with 4 issued gives a lot holding 6 of 10 received, at the new price.
    detail::addLot(db, detail::NewLot{lot, e.date, e.productId, quantity - taken, quantity,
                                      e.price, e.remarks, placeOfLot(db, lot, e.productId, e.date)});
    // Repricing runs after the lot is written and inside the same transaction, so its failure
    // leaves the transaction uncommitted.
    if (priceChanged)
        if (std::optional<Outcome> failed = reprice(db, e))
            return *failed;
    ZapiszPozycjeRem(db, e);
    return Outcome{WriteStep::Written, {}};
}

Outcome writeLot(dao::Database& db, const SheetLineEdit& e, bool priceAgreed)
{
    dao::Recordset lot = detail::openLot(db, openingLot(e.registerId, e.position));
    if (lot.Eof()) {
        lot.Close();
        return writeWithoutLot(db, e, priceAgreed);
    }
    // The lot at this position must belong to the edited product. A mismatch refuses with a
    // critical message and changes nothing.
    if (vb::Nz(lot.value(QStringLiteral("Indpro")), 0).toLong() != e.productId) {
        lot.Close();
        return refused(QStringLiteral("Zmieniony został towar w pozycji arkusza spisowego. Mogło być to spowodowane "
                                      "nieprawidłowym działaniem programu. Sprawdź integralność danych (menu "
                                      "Narzędzia, polecenie Test spójności bazy."),
                       ui::vbCritical);
    }
    const vb::Variant storedPrice = lot.value(QStringLiteral("Cenazak"));
    const vb::Currency lotPrice = storedPrice.isNull() ? vb::Currency() : storedPrice.toCurrency();
    const Quantity taken = issuedFrom(db, e.registerId, e.position).quantity;
    // The price question comes before the quantity check, so a pass that was agreed can still end
    // refused.
    const bool priceChanged = taken > Quantity() && lotPrice != e.price;
    if (priceChanged && !priceAgreed) {
        lot.Close();
        return Outcome{WriteStep::AskPrice, {}};
    }
    const Quantity quantity = e.quantity;
    if (quantity < taken) {
        lot.Close();
        return refused(QStringLiteral("Ilość towaru nie może być mniejsza niż ") + quantityText(taken)
                           + QStringLiteral("."),
                       ui::vbExclamation);
    }
    // Example: a new quantity of 10 with 4 issued leaves 6. The value is recomputed from the 6
    // that remain, not from the 10.
    const Quantity left = quantity - taken;
    lot.Edit();
    lot.Fields(QStringLiteral("Ilosc")).setValue(left.toDouble());
    lot.Fields(QStringLiteral("Iloscpocz")).setValue(quantity.toDouble());
    lot.Fields(QStringLiteral("Cenazak")).setValue(e.price);
    lot.Fields(QStringLiteral("WartNetto")).setValue(detail::lotValue(left, e.price));
    lot.Fields(QStringLiteral("Uwagi")).setValue(e.remarks);
    lot.Fields(QStringLiteral("Data")).setValue(e.date);
    lot.Update();
    lot.Close();
    if (priceChanged)
        if (std::optional<Outcome> failed = reprice(db, e))
            return *failed;
    // The sheet line is updated last, so it changes only when the lot and the repricing have both
    // succeeded.
    ZapiszPozycjeRem(db, e);
    return Outcome{WriteStep::Written, {}};
}

// Why line `position` of sheet "0" may not go, or nothing when it may.
std::optional<RefusalMessage> deleteRefusal(dao::Database& db, int registerId, int position)
{
    // A lot that exists may go only if nothing was drawn from it, that is, if what it holds is not
    // below what it received.
    dao::Recordset lot = db.OpenRecordset(
        QStringLiteral("SELECT iloscpocz, ilosc FROM mgkar WHERE Indrmg = ? And Inddok = 'BO' And Numer = '0' "
                       "And Pozycja = ?"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId, position});
    if (!lot.Eof()) {
        const Quantity received = detail::storedDecimal(lot.Fields(0).Value());
        const Quantity left = detail::storedDecimal(lot.Fields(1).Value());
        lot.Close();
        if (left < received)
            return RefusalMessage{QStringLiteral("Towar został częściowo rozchodowany z magazynu. Pozycja bilansu otwarcia "
                                          "nie może zostać usunięta."),
                           ui::vbInformation};
        return std::nullopt;
    }
    lot.Close();
    // Without a lot, the issues decide. None means the line may go. Issues equal to the sheet
    // quantity mean everything was issued. Any other amount is refused as a critical
    // inconsistency.
    const Issued issued = issuedFrom(db, registerId, position);
    // A line never edited has neither lot nor issues: nothing stands for it in stock.
    if (issued.sum.isNull())
        return std::nullopt;
    dao::Recordset line = db.OpenRecordset(
        QStringLiteral("SELECT Ilosc FROM mgrem WHERE Indrmg = ? And Numer = '0' And Pozycja = ?"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId, position});
    // A missing sheet line counts as a quantity of zero.
    const Quantity quantity = line.Eof() ? Quantity() : detail::storedDecimal(line.Fields(0).Value());
    line.Close();
    if (issued.quantity == quantity)
        return RefusalMessage{QStringLiteral("Towar został w całości rozchodowany z magazynu. Pozycja bilansu otwarcia nie "
                                      "może zostać usunięta."),
                       ui::vbInformation};
    return RefusalMessage{QStringLiteral("Brak towaru w kartotece magazynowej mino iż nie został on w całości rozchodowany. "
                                  "Może to być spowodowane nieprawidłowym działaniem programu. Sprawdź integralność "
                                  "danych - menu Narzędzia, polecenie Test spójności bazy."),
                   ui::vbCritical};
}

} // namespace

void ZapiszPozycjeRem(dao::Database& db, const SheetLineEdit& e)
{
    // Only the quantity, price, value and remarks change. The date and product of the sheet line
    // stay as stored.
    db.Execute(QStringLiteral("UPDATE mgrem SET Ilosc = ?, Cenazak = ?, WartNetto = ?, Uwagi = ? "
                              "WHERE Indrmg = ? AND Numer = ? AND Pozycja = ?"),
               dao::dbFailOnError,
               {e.quantity.toDouble(), e.price, valueOf(e.quantity, e.price, 4), e.remarks, e.registerId,
                e.sheet, e.position});
}

bool WpiszBO(dao::Workspace& ws, dao::Database& db, const SheetLineEdit& edit)
{
    // At most two passes run. AskPrice is returned only while priceAgreed is false, and the second
    // pass starts with it set to true.
    bool priceAgreed = false;
    for (;;) {
        Outcome outcome;
        try {
            // Each pass opens its own transaction and commits only a Written outcome. Refused and
            // AskPrice leave it uncommitted.
            dao::Transaction txn(ws);
            outcome = writeLot(db, edit, priceAgreed);
            if (outcome.step == WriteStep::Written)
                txn.commit();
        } catch (...) {
            zz::ErrorShow(QStringLiteral("WpiszBO"));
            return false;
        }
        switch (outcome.step) {
        case WriteStep::Written:
            return true;
        case WriteStep::Refused:
            // An empty text: the engine has reported its error itself.
            if (!outcome.message.text.isEmpty())
                ui::MsgBox(outcome.message.text, outcome.message.style);
            return false;
        case WriteStep::AskPrice:
            // Asked with no transaction open; the next pass reads everything again.
            if (ui::MsgBox(PytanieOZmianeCeny, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes)
                return false;
            priceAgreed = true;
            break;
        }
    }
}

bool MoznaUsunacPozRem(dao::Database& db, int registerId, const QString& sheet, int position, const QString& caption)
{
    // Only the opening-balance sheet has conditions on deletion. Lines of any other sheet may
    // always be deleted.
    if (sheet != ArkuszBO)
        return true;
    std::optional<RefusalMessage> refusal;
    try {
        // The check runs without a transaction. UsunPozycjeRem repeats it inside its own.
        refusal = deleteRefusal(db, registerId, position);
    } catch (...) {
        zz::ErrorShow(caption + QStringLiteral(":MoznaUsunacPozRem"));
        return false;
    }
    if (refusal)
        ui::MsgBox(refusal->text, refusal->style);
    return !refusal;
}

bool UsunPozycjeRem(dao::Workspace& ws, dao::Database& db, int registerId, const QString& sheet, int position,
                    const QString& caption)
{
    const bool opening = sheet == ArkuszBO;
    std::optional<RefusalMessage> refusal;
    try {
        // The refusal is checked again inside the transaction, so the deletion relies on the state
        // it actually sees.
        dao::Transaction txn(ws);
        if (opening)
            refusal = deleteRefusal(db, registerId, position);
        if (!refusal) {
            db.Execute(QStringLiteral("DELETE FROM mgrem WHERE Indrmg = ? AND Numer = ? AND Pozycja = ?"),
                       dao::dbFailOnError, {registerId, sheet, position});
            // For the opening-balance sheet, the lot at the same position is deleted as well. The
            // check has just ensured that nothing was drawn from it.
            if (opening)
                db.Execute(QStringLiteral("DELETE FROM mgkar WHERE Indrmg = ? And Inddok = 'BO' And Numer = '0' "
                                          "And Pozycja = ?"),
                           dao::dbFailOnError, {registerId, position});
            txn.commit();
        }
    } catch (...) {
        zz::ErrorShow(caption + QStringLiteral(":UsunClick"));
        return false;
    }
    // The refusal message is shown only after the transaction scope has closed without a commit.
    if (refusal) {
        ui::MsgBox(refusal->text, refusal->style);
        return false;
    }
    // The stock-lot view is refreshed only after an opening-balance deletion, since only that
    // deletion removes a lot.
    if (opening)
        zz::OdswiezKarMGKAR();
    return true;
}

} // namespace stock
