// The delete of a warehouse document: every question is asked before the transaction, so no
// write lock is held under a message box; only the engine's own refusals come from inside it.
#include "documents/document_delete.h"

#include "app/database/base_connection.h"
#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "stock/document_checks.h"
#include "stock/document_number.h"
#include "stock/document_removal.h"
#include "stock/working_context.h"

namespace documents {

// The rule texts are returned by functions so the tests can expect exactly the message the prompt
// service receives.
QString zamknietyMiesiacKomunikat()
{
    return QStringLiteral("Dokument należy do zamkniętego miesiąca. Otwórz miesiąc (menu Narzędzia, polecenie "
                          "Zamknięcie miesiąca) i spróbuj ponownie.");
}
QString tylkoOstatniKomunikat()
{
    return QStringLiteral("Usunięty może zostać tylko ostatni dokument. Możesz poprawić dokument z niezamkniętego "
                          "miesiąca. Chcesz poprawić dokument teraz?");
}
QString edycjaNumeracjiKomunikat()
{
    return QStringLiteral("Ustawiona jest opcja edycji numerowania przez użytkownika. Program nie może stwierdzić "
                          "czy usuwany dokument jest ostatnim dokumentem w rejestrze. Usunąć dokument?");
}
QString autoMPUsunKomunikat()
{
    return QStringLiteral(
        "Ustawiona jest opcja automatycznego wystawiania dokumentu MP na podstawie dokumentu MR. Usunięcie "
        "dokumentu nie powoduje usunięcia dokumentu z drugiego magazynu. Przed usunięciem zaleca się sprawdzić, "
        "czy powiązany dokument w drugim magazynie jest ostatnim dokumentem, bo w przeciwnym razie nie będzie mógł "
        "być usuniety. Usunąć dokument?");
}
// productName sits between two fixed parts; an empty name still gives the whole sentence, with
// nothing after the colon.
QString rozchodowanyKomunikat(const QString& productName)
{
    return QStringLiteral("Dokument nie może zostać usunięty ponieważ niektóre towary zostały rozchodowane z "
                          "magazynu. Sprawdź towar: ")
           + productName
           + QStringLiteral(". Usunąć dokument można tylko wtedy, gdy wszystkie towary przyjęte do magazynu tym "
                            "dokumentem znajdują się w magazynie.");
}
QString usunPotwierdzenie(const QString& number)
{
    return QStringLiteral("Dokument: ") + number + QStringLiteral(" zostanie usunięty. Usunąć dokument?");
}

namespace {

// The default title shared by yes() and warnClosed().
const QString Komunikat = QStringLiteral("Komunikat");

// vbYesNo is ORed into the caller's icon and default-button flags; any answer other than vbYes
// counts as No.
bool yes(const QString& text, int style, const QString& title = Komunikat)
{
    return ui::MsgBox(text, ui::vbYesNo | style, title) == ui::vbYes;
}

void warnClosed()
{
    ui::MsgBox(zamknietyMiesiacKomunikat(), ui::vbOKOnly | ui::vbExclamation, Komunikat);
}

// The outcome of the transaction step, mapped to WynikUsuwania by the caller after the Transaction
// object has left scope.
enum class Zapis { Usuniety, Brak, Zamkniety, Odmowa };

// Rule 7: the header read again under the transaction, then the engine.
Zapis removeInTransaction(dao::Database& db, const UsuwanyDokument& row, const QString& kind)
{
    // Opened first so the re-read and the engine run inside it; every early return below skips
    // commit() and leaves the guard to roll back.
    dao::Transaction transaction(zz::BaseWs());
    // Looks up the header by its full key (register, upper-cased kind, number) inside the
    // transaction, so a row read earlier for the list is checked against what is stored now.
    dao::Recordset header =
        db.OpenRecordset(QStringLiteral("SELECT Wskzam FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
                         dao::RecordsetType::Snapshot, 0, {row.registerId, kind, row.number});
    // No row means the document is gone since the list was read; this outcome is returned without
    // a message.
    if (header.Eof())
        return Zapis::Brak;
    const vb::Variant closed = header.value(QStringLiteral("Wskzam"));
    // A Null Wskzam counts as open and only a stored true refuses; the caller shows the warning
    // once the transaction has rolled back.
    if (!closed.isNull() && closed.toBool())
        return Zapis::Zamkniety;
    header.Close();
    // The engine shows its own refusal, so false only becomes Odmowa and the work is rolled back.
    if (!stock::MagazynUsunDok(db, row.registerId, kind, row.number))
        return Zapis::Odmowa;
    // The only path that commits.
    transaction.commit();
    return Zapis::Usuniety;
}

} // namespace

// Every question is asked before removeInTransaction; any exception, from a query or a message
// box, lands in the catch and ends in Przerwany.
WynikUsuwania UsunDokument(dao::Database& db, const UsuwanyDokument& row)
{
    try {
        // 1. Rights: every path to the delete ends here for a view-only register.
        if (zz::RightsReadOnly(QStringLiteral("swrmg"), row.registerId))
            return WynikUsuwania::Przerwany;
        // 2. Closed month.
        if (row.closed) {
            warnClosed();
            return WynikUsuwania::Przerwany;
        }
        // 3. Only the last number of its kind.
        qint64 lastRunning = 0;
        vb::Date lastDate;
        // Passes row.kind as the row shows it, not upper-cased; the result is then compared with
        // the row's number as exact text.
        const QString last = stock::MagNumerOstatni(db, QStringLiteral("mgdok"), QStringLiteral("swrmg"),
                                                    QStringLiteral("data"), row.registerId, row.kind,
                                                    vb::Date::fromQDate(row.date), lastRunning, lastDate);
        // Example: with WZ numbers 1 and 2 stored, deleting WZ 1 returns the number of WZ 2 here,
        // so this branch runs.
        if (last != row.number) {
            // Without editable numbering the delete cannot go on: Yes returns Popraw so the caller
            // can open the document, and No stops.
            if (!zz::workingContext().RejestrNumEdycja)
                return yes(tylkoOstatniKomunikat(), ui::vbQuestion | ui::vbDefaultButton2) ? WynikUsuwania::Popraw
                                                                                           : WynikUsuwania::Przerwany;
            // Under editable numbering the last-number check is not reliable, so the user decides;
            // No is the default button.
            if (!yes(edycjaNumeracjiKomunikat(), ui::vbInformation | ui::vbDefaultButton2))
                return WynikUsuwania::Przerwany;
        }
        // Upper-cased once and used for the MP/MR test, the receipt check and the transaction's
        // key, so a kind stored as "mr" is treated as MR.
        const QString kind = row.kind.toUpper();
        // 4. The MP pair made automatically from an MR stays in the other warehouse.
        if ((kind == QLatin1String("MP") || kind == QLatin1String("MR")) && zz::workingContext().AutoMP
            && ui::MsgBox(autoMPUsunKomunikat(), ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes)
            return WynikUsuwania::Przerwany;
        // 5. A receipt whose goods were issued from.
        QString productName;
        // On refusal productName is filled with the product whose goods were issued, and the
        // message names it.
        if (!stock::MagazynMoznaUsunacDokP(db, row.registerId, kind, row.number, productName)) {
            ui::MsgBox(rozchodowanyKomunikat(productName), ui::vbOKOnly | ui::vbInformation,
                       QStringLiteral("Kartoteka magazynowa"));
            return WynikUsuwania::Przerwany;
        }
        // 6. Confirmation.
        if (!yes(usunPotwierdzenie(row.number), ui::vbQuestion))
            return WynikUsuwania::Przerwany;
        // 7. The transaction; its guard has rolled back before any message below.
        switch (removeInTransaction(db, row, kind)) {
        case Zapis::Usuniety:
            return WynikUsuwania::Usuniety;
        // The month was closed after the row was read; the warning is shown here, once the guard
        // has rolled back, so no write lock is held under the box.
        case Zapis::Zamkniety:
            warnClosed();
            return WynikUsuwania::Przerwany;
        // Brak stays silent, and Odmowa too, because the engine has already reported its refusal.
        case Zapis::Brak:
        case Zapis::Odmowa:
            return WynikUsuwania::Przerwany;
        }
    } catch (...) {
        // The error is shown under this tag, and control falls through to the Przerwany below.
        zz::ErrorShow(QStringLiteral("Dokumenty magazynowe:UsunDokument"));
    }
    return WynikUsuwania::Przerwany;
}

} // namespace documents
