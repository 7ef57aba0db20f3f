// The save of a warehouse document. Everything that can be asked is settled before the
// transaction begins; inside it only the engine's own consistency questions remain, and the
// register's number of a new document is taken there, under the write lock, so two copies
// saving at once never meet on one number. The transaction guard lives in `writeDocument`, so
// it has rolled back before any refusal or error is shown and no write lock is held under a
// message box.
#include "documents/document_save.h"

#include <algorithm>
#include <map>
#include <QWidget>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/period_check.h"
#include "app/database/record_check.h"
#include "app/database/record_values.h"
#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "app/shell/guarded_step.h"
#include "app/shell/report_print.h"
#include "app/shell/window_registry.h"
#include "documents/auto_mp.h"
#include "documents/numbering_gap.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/regional.h"
#include "stock/document_checks.h"
#include "stock/document_kind.h"
#include "stock/document_number.h"
#include "stock/document_removal.h"
#include "stock/issue_repricing.h"
#include "stock/issue_value.h"
#include "stock/register_month.h"
#include "stock/register_record.h"
#include "stock/source_text.h"
#include "stock/stock_issue.h"
#include "stock/stock_quantity.h"
#include "stock/stock_receipts.h"
#include "stock/working_context.h"

namespace documents {

QString innyRejestrKomunikat()
{
    return QStringLiteral("Dokument pochodzi z innego rejestru magazynowego lub innej bazy danych niż bieżące. "
                          "Zamknij dokument i otwórz go ponownie. Zapis zabroniony.");
}
QString dokumentIstniejeKomunikat(const QString& kind, const QString& number)
{
    return QStringLiteral("Dokument ") + kind + QStringLiteral(" nr ") + number
           + QStringLiteral(" już istnieje. Zmień numer dokumentu. Zapis zabroniony.");
}
QString pozostalosciKomunikat(const QString& kind, const QString& number)
{
    return QStringLiteral("Pod numerem ") + kind + QStringLiteral(" nr ") + number
           + QStringLiteral(" pozostały pozycje lub dostawy innego dokumentu. Uruchom test spójności danych. "
                            "Zapis zabroniony.");
}
QString zmianaRodzajuKomunikat()
{
    return QStringLiteral("Nie można zmienić rodzaju poprawianego dokumentu. Zapis zabroniony.");
}
QString zmianaTowaruKomunikat(int position)
{
    return QStringLiteral("Nie można zmienić towaru w pozycji ") + QString::number(position)
           + QStringLiteral(" poprawianego dokumentu. Wyzeruj pozycję i dodaj nową. Zapis zabroniony.");
}
QString numerZKropkaKomunikat()
{
    return QStringLiteral("Numer dokumentu nie może zawierać znaku \u2022. Popraw numer i spróbuj ponownie.");
}
QString brakNumeruKomunikat()
{
    return QStringLiteral("Nie można ustalić numeru dokumentu. Sprawdź sposób numeracji rejestru. Zapis zabroniony.");
}
QString brakDokumentuKomunikat(const QString& kind, const QString& number)
{
    return QStringLiteral("Dokument ") + kind + QStringLiteral(" nr ") + number
           + QStringLiteral(" nie istnieje. Zapis zabroniony.");
}
QString autoMPBrakKomunikat(const QString& mrNumber, const QString& registerName)
{
    return QStringLiteral("Nie znaleziono dokumentu MP wystawionego do dokumentu MR nr ") + mrNumber
           + QStringLiteral(" w magazynie ") + registerName
           + QStringLiteral(". Dokument MR został poprawiony, żaden dokument MP nie został zmieniony ani wystawiony.");
}
QString autoMPRozchodowanyKomunikat(const QString& mpNumber, const QString& productName)
{
    return QStringLiteral("Nie można poprawić dokumentu MP nr ") + mpNumber
           + QStringLiteral(", gdyż towary z tego dokumentu zostały już rozchodowane. Towar: ") + productName
           + QStringLiteral(". Zapis zabroniony.");
}
QString autoMPZamknietyKomunikat(const QString& mpNumber, const QString& registerName)
{
    return QStringLiteral("Dokument MP") + (mpNumber.isEmpty() ? QString() : QStringLiteral(" nr ") + mpNumber)
           + QStringLiteral(" magazynu ") + registerName
           + QStringLiteral(" należy do zamkniętego miesiąca. Zapis zabroniony.");
}
QString autoMPIstniejeKomunikat(const QString& mpNumber, const QString& registerName, const QString& mrNumber)
{
    return QStringLiteral("W magazynie ") + registerName + QStringLiteral(" istnieje już dokument MP nr ") + mpNumber
           + QStringLiteral(" wystawiony do dokumentu MR nr ") + mrNumber + QStringLiteral(". Zapis zabroniony.");
}
QString autoMPNumerKomunikat(const QString& registerName)
{
    return QStringLiteral("Nie można ustalić numeru dokumentu MP w magazynie ") + registerName
           + QStringLiteral(". Sprawdź sposób numeracji tego magazynu. Zapis zabroniony.");
}

namespace {

const QString Mgdok = QStringLiteral("mgdok");
const QString Swrmg = QStringLiteral("swrmg");
const QString DataColumn = QStringLiteral("data");

void tell(const QString& text, int icon)
{
    ui::MsgBox(text, ui::vbOKOnly | icon);
}

bool askedYes(const QString& text)
{
    return ui::MsgBox(text, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) == ui::vbYes;
}

vb::Date asDate(const QDate& d)
{
    return vb::Date::fromQDate(d);
}

long count(dao::Database& db, const QString& sql, const dao::Parameters& parameters)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, parameters);
    return rs.Eof() ? 0 : rs[0].Value().toLong();
}

QString registerName(dao::Database& db, int id)
{
    const std::optional<stock::RejestrMg> r = stock::rejestrOdczyt(db, id);
    return r ? r->nazwa : QString::number(id);
}

// One line as the transaction handles it: the model's line, or a stored receipt line the
// model lacks, which counts as cleared.
struct LineToWrite {
    LiniaDokumentu line;
    bool loaded = false; // a receipt line of the stored document: its lot is changed, not created
};

// What the checks settled for the transaction.
struct Plan {
    QString mode;                 // "Nowy" or "Popraw"
    int direction = 1;
    std::optional<stock::MetodaWyceny> method;
    QString lookupKind, lookupNumber;
    bool numberedByRegister = false; // a new document's number is the register's: taken in the transaction
    std::vector<LineToWrite> lines;
    bool autoMP = false;
    int receivingRegister = 0;
    QString senderName;
    QString mpNumber;
    std::optional<QString> oldMpNumber; // the MP an earlier save wrote, rewritten
    int oldMpRegister = 0;
    QString noMpNote; // a corrected MR without an MP to rewrite: saved without one, told after the commit
    std::uint8_t month = 0;
    std::int16_t year = 0;
};

// What the transaction ended with; shown only after its guard has rolled back.
struct Outcome {
    bool committed = false;
    QString refusal;
    int icon = ui::vbExclamation;
    vb::Currency total;
};

Outcome refused(const QString& text = QString(), int icon = ui::vbExclamation)
{
    Outcome o;
    o.refusal = text;
    o.icon = icon;
    return o;
}

// What stands under a document key already.
enum class KeyUse {
    Free,
    Header,    // a stored document
    Leftovers, // lines or lots without their header
};

KeyUse keyUse(dao::Database& db, int registerId, const QString& kind, const QString& number)
{
    const dao::Parameters key{registerId, kind, number};
    if (count(db, QStringLiteral("SELECT Count(*) FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"), key))
        return KeyUse::Header;
    if (count(db, QStringLiteral("SELECT Count(*) FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ?"), key)
        || count(db, QStringLiteral("SELECT Count(*) FROM mgkar WHERE indrmg = ? And inddok = ? And numer = ?"), key))
        return KeyUse::Leftovers;
    return KeyUse::Free;
}

// The refusal for a key in use; empty for a free one.
QString keyUseRefusal(KeyUse use, const QString& kind, const QString& number)
{
    switch (use) {
    case KeyUse::Header:
        return dokumentIstniejeKomunikat(kind, number);
    case KeyUse::Leftovers:
        return pozostalosciKomunikat(kind, number);
    case KeyUse::Free:
        break;
    }
    return QString();
}

// A number that the register's numbering could not give ("" or "?...").
bool noNumber(const QString& number)
{
    return number.isEmpty() || number.startsWith(QLatin1Char('?'));
}

// The counterparty check by kind; sets the address the header stores.
bool checkCounterparty(DokumentMagazynowy& doc)
{
    const QString& k = doc.kind;
    if (k == QLatin1String("PZ") || k == QLatin1String("WZ")) {
        if (doc.counterpartyId > 0)
            return true;
        tell(QStringLiteral("Wprowadź dostawcę, odbiorcę (kontrahenta) i spróbuj ponownie."), ui::vbInformation);
        return false;
    }
    if (k == QLatin1String("PW") || k == QLatin1String("RW") || k == QLatin1String("ZW")) {
        doc.counterpartyAddress = QStringLiteral(" - dokument wewnętrzny");
        if (!doc.counterpartyName.isEmpty())
            return true;
        tell(QStringLiteral("Dla dokumentu wewnętrznego wymagane jest wprowadzenie działu firmy: menu Słownik, "
                            "polecenie Działy firmy. Uzupełnij dane i spróbuj ponownie."),
             ui::vbInformation);
        return false;
    }
    if (k == QLatin1String("MP") || k == QLatin1String("MR")) {
        doc.counterpartyAddress = QStringLiteral("- dokument wewnętrzny");
        if (doc.counterpartyName.isEmpty()) {
            tell(QStringLiteral("Dla dokumentu międzymagazynowego wymagane jest istnienie innych magazynów, utwórz "
                                "magazyn: menu Narzędzia, polecenie Daroduv magazynów i spróbuj ponownie."),
                 ui::vbInformation);
            return false;
        }
        if (k == QLatin1String("MP") && zz::workingContext().AutoMP)
            return askedYes(QStringLiteral(
                "Ustawiona jest opcja automatycznego wystawiania dokumentu MP na podstawie dokumentu MR. Zaleca się "
                "wystawienie dokumentu MR, co zapewni zgodność obu dokumentów. Zapisać dokument MP?"));
        return true;
    }
    if (k == QLatin1String("PL") || k == QLatin1String("P+") || k == QLatin1String("P-")) {
        if (!doc.counterpartyName.isEmpty())
            return true;
        tell(QStringLiteral("Dla dokumentu wewnętrznego wymagane jest wprowadzenie danych firmy: menu Baza, polecenie "
                            "Dane firmy. Zamknij dokument, uzupełnij dane i wystaw dokument ponownie."),
             ui::vbInformation);
        return false;
    }
    tell(QStringLiteral("Nierozpoznany rodzaj dokumentu: ") + k, ui::vbExclamation);
    return false;
}

std::vector<stock::EditedLine> editedLines(const std::vector<LineToWrite>& lines)
{
    std::vector<stock::EditedLine> out;
    for (const LineToWrite& l : lines)
        out.push_back(stock::EditedLine{l.line.productId, l.line.productName, l.line.unit, l.line.quantity,
                                        l.line.source});
    return out;
}

// The stored receipt lines by position: product and quantity.
std::map<int, std::pair<int, double>> storedLines(dao::Database& db, int registerId, const QString& kind,
                                                  const QString& number)
{
    std::map<int, std::pair<int, double>> out;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT Pozycja, Indpro, Ilosc FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ?"),
        dao::RecordsetType::Snapshot, 0, {registerId, kind, number});
    for (; !rs.Eof(); rs.MoveNext())
        out[int(rs[0].Value().toLong())] = {int(rs[1].Value().toLong()), rs[2].Value().toDouble()};
    return out;
}

// Where the save may run: the model made in the current register and database, a user who
// may change the register, a correction that keeps its kind. The register's record, or
// nullopt when stopped (the message has been shown).
std::optional<stock::RejestrMg> checkContext(dao::Database& db, const DokumentMagazynowy& doc)
{
    const zz::WorkingContext& ctx = zz::workingContext();
    if (doc.registerId != ctx.RejestrId || doc.databaseName != db.Name()) {
        tell(innyRejestrKomunikat(), ui::vbExclamation);
        return std::nullopt;
    }
    if (zz::RightsReadOnly(Swrmg, doc.registerId)) {
        tell(stock::BrakUprawnienKomunikat, ui::vbInformation);
        return std::nullopt;
    }
    if (doc.isCorrection() && doc.kind != doc.storedKind) {
        tell(zmianaRodzajuKomunikat(), ui::vbExclamation);
        return std::nullopt;
    }
    std::optional<stock::RejestrMg> reg = stock::rejestrOdczyt(db, doc.registerId);
    if (!reg)
        tell(innyRejestrKomunikat(), ui::vbExclamation);
    return reg;
}

// 1. The editor's checks in its order: number, date, accounting period, closed month,
// counterparty, lines, zero values, markers. Sets the plan's month and year.
bool checkEntries(dao::Database& db, DokumentMagazynowy& doc, const stock::RejestrMg& reg, Plan& plan)
{
    if (doc.number.isEmpty()) {
        tell(QStringLiteral("Wprowadź numer dokumentu i spróbuj ponownie."), ui::vbInformation);
        return false;
    }
    if (doc.number.contains(stock::SourceSeparator)) {
        tell(numerZKropkaKomunikat(), ui::vbInformation);
        return false;
    }
    if (!doc.date) {
        tell(QStringLiteral("Wprowadź datę wystawienia dokumentu i spróbuj ponownie."), ui::vbInformation);
        return false;
    }
    if (!zz::PeriodCheck(db, vb::Variant(asDate(*doc.date)), plan.year, plan.month))
        return false;
    if (stock::ZamknietyRejestr(db, Mgdok, vb::Variant(Swrmg), vb::Variant(doc.registerId), plan.month, plan.year)) {
        tell(QStringLiteral("Dokument należy do zamkniętego miesiąca. Zapis zabroniony."), ui::vbExclamation);
        return false;
    }
    if (!checkCounterparty(doc))
        return false;
    if (doc.lines.empty() || doc.lines.front().lp <= 0) {
        tell(QStringLiteral("Wprowadź pozycje dokumentu i spróbuj ponownie."), ui::vbInformation);
        return false;
    }
    if (plan.direction > 0) {
        vb::Currency smallest = doc.lines.front().value;
        for (const LiniaDokumentu& l : doc.lines)
            smallest = std::min(smallest, l.value);
        if (!(smallest > vb::Currency())
            && !askedYes(QStringLiteral("Dokument zawiera pozycje o zerowej wartości. Zapisać dokument?")))
            return false;
    }
    if (reg.Wyrozniki.contains(doc.kind)) {
        const bool unmarked = std::any_of(doc.lines.begin(), doc.lines.end(),
                                          [](const LiniaDokumentu& l) { return l.marker.isEmpty(); });
        if (unmarked && !askedYes(QStringLiteral("Pozycje dokumentu nie mają przypisanych wyrózników. Zapisać dokument?")))
            return false;
    }
    return true;
}

// 3. A new document. A number the register gives is proposed again here and taken for good
// inside the transaction, where another copy's document cannot come between; a number the
// user typed must be free now. Then the question about a date before the kind's last
// document; without numbering settings MagNumerOstatni has said so, and the typed number
// stands.
bool planNewDocument(dao::Database& db, DokumentMagazynowy& doc, const stock::RejestrMg& reg, Plan& plan)
{
    plan.mode = QStringLiteral("Nowy");
    const vb::Date date = asDate(*doc.date);
    plan.numberedByRegister = reg.NumAuto && !reg.NumEdycja;
    if (plan.numberedByRegister) {
        doc.number = stock::NumerNastepny(db, Mgdok, Swrmg, DataColumn, doc.registerId, doc.kind, date);
        if (noNumber(doc.number)) {
            tell(brakNumeruKomunikat(), ui::vbExclamation);
            return false;
        }
    } else if (const QString taken = keyUseRefusal(keyUse(db, doc.registerId, doc.kind, doc.number), doc.kind,
                                                   doc.number);
               !taken.isEmpty()) {
        tell(taken, ui::vbExclamation);
        return false;
    }
    qint64 lastRunning = 0;
    vb::Date lastDate;
    stock::MagNumerOstatni(db, Mgdok, Swrmg, DataColumn, doc.registerId, doc.kind, date, lastRunning, lastDate);
    if (lastRunning > 0 && *doc.date < lastDate.toQDate()
        && !askedYes(QStringLiteral("Data dokumentu jest wcześniejsza od daty ostanio wystawionego dokumentu. "
                                    "Ostatni dokument wystawiono z datą: ")
                     + lastDate.toQDate().toString(vb::regional().shortDateFormat) + QStringLiteral(". Zapisać dokument?")))
        return false;
    plan.lookupKind = doc.kind;
    plan.lookupNumber = doc.number;
    return true;
}

// The lines of a corrected receipt in the order the transaction handles them: first every
// stored line by its position, kept, changed or cleared (a stored line the model lacks counts
// as cleared), then the lines new to the document in the grid's order. Each stored lot is so
// changed, moved down or emptied before any new line takes a running position, and a new
// line never lands on a lot still holding a stored line's stock: lines copied in over the
// stored ones give what clearing those and adding the copies by hand gives.
bool planReceiptLines(dao::Database& db, const DokumentMagazynowy& doc, Plan& plan)
{
    const auto stored = storedLines(db, doc.registerId, doc.storedKind, doc.storedNumber);
    std::map<int, LineToWrite> kept; // by stored position
    std::vector<LineToWrite> added;
    for (const LiniaDokumentu& l : doc.lines) {
        const auto it = stored.find(l.lp);
        if (!(l.korekta.value_or(0) > 0) || it == stored.end() || kept.count(l.lp)) {
            added.push_back(LineToWrite{l, false}); // no stored line there: written as a new line
            continue;
        }
        if (it->second.first != l.productId) {
            tell(zmianaTowaruKomunikat(l.lp), ui::vbExclamation);
            return false;
        }
        kept.emplace(l.lp, LineToWrite{l, true});
    }
    for (const auto& [position, line] : stored) {
        if (kept.count(position))
            continue;
        LineToWrite cleared;
        cleared.loaded = true;
        cleared.line.lp = position;
        cleared.line.productId = line.first;
        cleared.line.korekta = line.second;
        kept.emplace(position, cleared);
    }
    plan.lines.clear();
    for (auto& [position, line] : kept)
        plan.lines.push_back(std::move(line));
    plan.lines.insert(plan.lines.end(), added.begin(), added.end());
    return stock::MagazynMoznaPoprawicDokP(db, doc.registerId, doc.storedKind, doc.storedNumber,
                                           editedLines(plan.lines));
}

// The MP that an earlier save of the corrected MR wrote into `storedReceiver`: not issued
// from and not in a closed month, for the transaction to take back. An MR without one (saved
// before the option was on, or its MP deleted or renamed by hand) is saved as with the option
// off: writing an MP now could double one the user keeps under another basis.
bool planEarlierAutoMP(dao::Database& db, const DokumentMagazynowy& doc, Plan& plan, int storedReceiver)
{
    plan.oldMpNumber = znajdzAutoMP(db, doc.registerId, plan.senderName, doc.storedKind, doc.storedNumber,
                                    storedReceiver);
    plan.oldMpRegister = storedReceiver;
    if (!plan.oldMpNumber) {
        plan.noMpNote = autoMPBrakKomunikat(doc.storedNumber, registerName(db, storedReceiver));
        return true;
    }
    QString product;
    if (!stock::MagazynMoznaUsunacDokP(db, storedReceiver, QStringLiteral("MP"), *plan.oldMpNumber, product)) {
        tell(autoMPRozchodowanyKomunikat(*plan.oldMpNumber, product), ui::vbExclamation);
        return false;
    }
    if (count(db,
              QStringLiteral("SELECT Count(*) FROM mgdok WHERE indrmg = ? And inddok = 'MP' And numer = ? "
                             "And Wskzam = True"),
              {storedReceiver, *plan.oldMpNumber})) {
        tell(autoMPZamknietyKomunikat(*plan.oldMpNumber, registerName(db, storedReceiver)), ui::vbExclamation);
        return false;
    }
    return true;
}

// 4. A correction: the stored row there and in an open month, a new number free and not
// taken from an issued receipt, the engine's change check on the plan of lines, the MP an
// earlier save wrote, and the gap the rewrite leaves in the stored month (asked before
// anything is written).
bool planCorrection(dao::Database& db, const DokumentMagazynowy& doc, Plan& plan)
{
    plan.mode = QStringLiteral("Popraw");
    plan.lookupKind = doc.storedKind;
    plan.lookupNumber = doc.storedNumber;
    dao::Recordset stored = db.OpenRecordset(
        QStringLiteral("SELECT Miesiac, Rok, Wskzam, Indkon FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
        dao::RecordsetType::Snapshot, 0, {doc.registerId, doc.storedKind, doc.storedNumber});
    if (stored.Eof()) {
        tell(brakDokumentuKomunikat(doc.storedKind, doc.storedNumber), ui::vbExclamation);
        return false;
    }
    if (stored.value(QStringLiteral("Wskzam")).toBool()) {
        tell(QStringLiteral("Dokument ") + doc.storedKind + QStringLiteral(" nr ") + doc.storedNumber
                 + QStringLiteral(" należy do zamkniętego miesiąca. Zapis zabroniony."),
             ui::vbExclamation);
        return false;
    }
    const QString storedMonth = stored.value(QStringLiteral("Miesiac")).toString();
    const QString storedYear = stored.value(QStringLiteral("Rok")).toString();
    const int storedReceiver = int(stored.value(QStringLiteral("Indkon")).toLong());
    if (doc.number != doc.storedNumber) {
        if (count(db, QStringLiteral("SELECT Count(*) FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
                  {doc.registerId, doc.kind, doc.number})) {
            tell(dokumentIstniejeKomunikat(doc.kind, doc.number), ui::vbExclamation);
            return false;
        }
        if (plan.direction > 0
            && count(db,
                     QStringLiteral("SELECT Count(*) FROM mgpoz WHERE indrmg = ? And Rodzaj < 0 And ZInddok = ? "
                                    "And ZNumer = ?"),
                     {doc.registerId, doc.storedKind, doc.storedNumber})) {
            tell(QStringLiteral("Nie można zmienić numeru dokumentu ") + doc.storedKind + QLatin1Char(' ')
                     + doc.storedNumber
                     + QStringLiteral(", gdyż towary z tego dokumentu zostały już częściowo lub w całości "
                                      "rozchodowane. Możesz usunąć dokumenty rozchodowe i spróbować ponownie, "
                                      "zaleca się jednak korygowanie błędów dokumentami P+ i P-. Zapis zabroniony."),
                 ui::vbExclamation);
            return false;
        }
    }
    if (plan.direction < 0) {
        if (!stock::MagazynMoznaPoprawicDokR(db, doc.registerId, doc.storedKind, doc.storedNumber,
                                             editedLines(plan.lines)))
            return false;
    } else if (!planReceiptLines(db, doc, plan)) {
        return false;
    }
    if (doc.autoMP && !planEarlierAutoMP(db, doc, plan, storedReceiver))
        return false;
    const bool staysInMonth = QString::number(plan.month) == storedMonth && QString::number(plan.year) == storedYear;
    return !BladCiagloscNumeracjiMag(db, Mgdok, QStringLiteral("indrmg"), doc.registerId, doc.storedKind, storedMonth,
                                     storedYear, doc.storedNumber, staysInMonth ? doc.number : QString());
}

// 8, settled before the transaction: the MP's number and month in the receiving register.
bool planAutoMP(dao::Database& db, const DokumentMagazynowy& doc, Plan& plan)
{
    plan.autoMP = true;
    plan.receivingRegister = doc.counterpartyId;
    const QString receiverName = registerName(db, plan.receivingRegister);
    if (!doc.isCorrection() && !plan.numberedByRegister) {
        // An MP left by an MR of the same number (the MR deleted since) is never doubled; a
        // register's number is looked at once it is taken (takeNumber).
        if (const std::optional<QString> earlier =
                znajdzAutoMP(db, doc.registerId, plan.senderName, doc.kind, doc.number, plan.receivingRegister)) {
            tell(autoMPIstniejeKomunikat(*earlier, receiverName, doc.number), ui::vbExclamation);
            return false;
        }
    }
    if (plan.oldMpNumber && plan.oldMpRegister == plan.receivingRegister)
        plan.mpNumber = *plan.oldMpNumber;
    else
        plan.mpNumber = stock::NumerNastepny(db, Mgdok, Swrmg, DataColumn, plan.receivingRegister, QStringLiteral("MP"),
                                             asDate(*doc.date));
    if (noNumber(plan.mpNumber)) {
        tell(autoMPNumerKomunikat(receiverName), ui::vbExclamation);
        return false;
    }
    if (stock::ZamknietyRejestr(db, Mgdok, vb::Variant(Swrmg), vb::Variant(plan.receivingRegister), plan.month,
                                plan.year)) {
        tell(autoMPZamknietyKomunikat(QString(), receiverName), ui::vbExclamation);
        return false;
    }
    return true;
}

// Every check before the transaction, in the editor's order; false: stopped (the message or
// the question has been shown).
bool prepare(dao::Database& db, DokumentMagazynowy& doc, Plan& plan)
{
    const std::optional<stock::RejestrMg> reg = checkContext(db, doc);
    if (!reg)
        return false;
    plan.method = reg->Metoda;
    plan.direction = stock::KierunekDok(doc.kind);
    plan.senderName = reg->nazwa;
    if (!checkEntries(db, doc, *reg, plan))
        return false;
    for (const LiniaDokumentu& l : doc.lines)
        plan.lines.push_back(LineToWrite{l, false});
    if (!(doc.isCorrection() ? planCorrection(db, doc, plan) : planNewDocument(db, doc, *reg, plan)))
        return false;
    // A corrected MR found without its MP goes on as with the option off.
    return !doc.autoMP || !plan.noMpNote.isEmpty() || planAutoMP(db, doc, plan);
}

// The lot a stored line names: its key and date, and for an issue line the lot's place among
// the lots of its date, so that the lot takes it again when the line gives it back.
struct NamedLot {
    stock::LotKey key;
    vb::Date date;
    vb::Variant place; // Null on a receipt line
};

// One mgpoz row from the open empty recordset `rs`; the field's message when one is missing.
std::optional<QString> addLine(dao::Database& db, dao::Recordset& rs, const DokumentMagazynowy& doc, const Plan& plan,
                               int position, const LiniaDokumentu& line, stock::Quantity quantity, vb::Currency price,
                               vb::Currency value, const NamedLot& lot)
{
    rs.AddNew();
    rs[QStringLiteral("Indrmg")] = doc.registerId;
    rs[QStringLiteral("Inddok")] = doc.kind;
    rs[QStringLiteral("Numer")] = doc.number;
    rs[QStringLiteral("Pozycja")] = std::int16_t(position);
    rs[QStringLiteral("Rodzaj")] = std::int16_t(plan.direction);
    rs[QStringLiteral("Data")] = asDate(*doc.date);
    rs[QStringLiteral("Indpro")] = line.productId;
    rs[QStringLiteral("Ilosc")] = quantity.toDouble();
    rs[QStringLiteral("Cenazak")] = price;
    rs[QStringLiteral("WartNetto")] = value;
    rs[QStringLiteral("Indwks")] = zz::EmptyToNull(line.marker);
    rs[QStringLiteral("Uwagi")] = zz::EmptyToNull(line.remarks);
    rs[QStringLiteral("Miesiac")] = plan.month;
    rs[QStringLiteral("Rok")] = plan.year;
    rs[QStringLiteral("ZInddok")] = lot.key.kind;
    rs[QStringLiteral("ZNumer")] = lot.key.number;
    rs[QStringLiteral("ZPozycja")] = lot.key.position;
    rs[QStringLiteral("ZData")] = lot.date;
    rs[QStringLiteral("ZKolejnosc")] = lot.place;
    if (std::optional<QString> missing = zz::rstCheckMessage(db, rs, QStringLiteral("MGPOZ"))) {
        rs.CancelUpdate();
        return missing;
    }
    rs.Update();
    return std::nullopt;
}

// The register's number of a new document, taken under the transaction's write lock: when
// another copy stored a document under the number proposed before, the next one is proposed
// now. An MR's number must not be named by an MP still in the receiving register. The
// refusal when no number is free (empty: taken).
QString takeNumber(dao::Database& db, DokumentMagazynowy& doc, Plan& plan)
{
    KeyUse use = keyUse(db, doc.registerId, doc.kind, doc.number);
    if (use == KeyUse::Header) {
        const QString proposed =
            stock::NumerNastepny(db, Mgdok, Swrmg, DataColumn, doc.registerId, doc.kind, asDate(*doc.date));
        if (noNumber(proposed))
            return brakNumeruKomunikat();
        doc.number = proposed;
        use = keyUse(db, doc.registerId, doc.kind, doc.number);
    }
    plan.lookupNumber = doc.number;
    if (use != KeyUse::Free)
        return keyUseRefusal(use, doc.kind, doc.number);
    if (plan.autoMP) {
        if (const std::optional<QString> earlier =
                znajdzAutoMP(db, doc.registerId, plan.senderName, doc.kind, doc.number, plan.receivingRegister))
            return autoMPIstniejeKomunikat(*earlier, registerName(db, plan.receivingRegister), doc.number);
    }
    return QString();
}

// The MP's number in the receiving register: proposed again when another copy has stored an
// MP under it meanwhile (what stands under the key without a header is left to the writer);
// the MP of an earlier save, taken back in this transaction, keeps its own. The refusal when
// no number is free (empty: taken).
QString takeMpNumber(dao::Database& db, const DokumentMagazynowy& doc, Plan& plan)
{
    if (plan.oldMpNumber && plan.oldMpRegister == plan.receivingRegister)
        return QString();
    const QString mp = QStringLiteral("MP");
    if (keyUse(db, plan.receivingRegister, mp, plan.mpNumber) != KeyUse::Header)
        return QString();
    const QString proposed =
        stock::NumerNastepny(db, Mgdok, Swrmg, DataColumn, plan.receivingRegister, mp, asDate(*doc.date));
    if (noNumber(proposed))
        return autoMPNumerKomunikat(registerName(db, plan.receivingRegister));
    plan.mpNumber = proposed;
    return keyUse(db, plan.receivingRegister, mp, plan.mpNumber) == KeyUse::Header
               ? dokumentIstniejeKomunikat(mp, plan.mpNumber)
               : QString();
}

// Steps 4.4 to 10 in one transaction; the guard rolls back on every way out but the commit.
Outcome writeDocument(dao::Database& db, DokumentMagazynowy& doc, Plan& plan)
{
    dao::Transaction transaction(zz::BaseWs());
    QString refusal;
    const bool correction = doc.isCorrection();
    const vb::Date date = asDate(*doc.date);
    if (plan.numberedByRegister) {
        if (const QString taken = takeNumber(db, doc, plan); !taken.isEmpty())
            return refused(taken);
    }
    if (correction) {
        if (plan.direction < 0) {
            if (!stock::MagazynUsunDok(db, doc.registerId, doc.storedKind, doc.storedNumber))
                return refused();
        } else if (doc.number != doc.storedNumber) {
            db.Execute(QStringLiteral("UPDATE mgkar SET Numer = ? WHERE indrmg = ? And inddok = ? And numer = ?"),
                       dao::dbFailOnError, {doc.number, doc.registerId, doc.storedKind, doc.storedNumber});
        }
        db.Execute(QStringLiteral("DELETE * FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
                   dao::dbFailOnError, {doc.registerId, doc.storedKind, doc.storedNumber});
    }

    // 5. The header.
    dao::Recordset header =
        db.OpenRecordset(QStringLiteral("SELECT * FROM mgdok WHERE indrmg = 0 And inddok = '' And numer = ''"));
    header.AddNew();
    header[QStringLiteral("Indrmg")] = doc.registerId;
    header[QStringLiteral("Inddok")] = doc.kind;
    header[QStringLiteral("Numer")] = doc.number;
    header[QStringLiteral("Data")] = date;
    header[QStringLiteral("Indkon")] = doc.counterpartyId;
    header[QStringLiteral("Nazkon")] = zz::EmptyToNull(doc.counterpartyName);
    header[QStringLiteral("Adrkon")] = zz::EmptyToNull(doc.counterpartyAddress);
    header[QStringLiteral("Rodzaj")] = std::int16_t(plan.direction);
    header[QStringLiteral("Podstawa")] = zz::EmptyToNull(doc.podstawa);
    header[QStringLiteral("WartNetto")] = doc.total();
    header[QStringLiteral("Uwagi")] = zz::EmptyToNull(doc.uwagi);
    header[QStringLiteral("Indsdm")] = doc.indsdm;
    header[QStringLiteral("Miesiac")] = plan.month;
    header[QStringLiteral("Rok")] = plan.year;
    header[QStringLiteral("Indoso")] = zz::EmptyToNull(zz::UserId());
    if (const std::optional<QString> missing = zz::rstCheckMessage(db, header, QStringLiteral("MGDOK"))) {
        header.CancelUpdate();
        return refused(*missing, ui::vbInformation);
    }
    try {
        header.Update();
    } catch (const dao::DaoError& e) {
        if (e.number() != dao::err::DuplicateKey)
            throw;
        header.CancelUpdate();
        return refused(dokumentIstniejeKomunikat(doc.kind, doc.number));
    }

    // 6. The lines.
    db.Execute(QStringLiteral("DELETE * FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ?"), dao::dbFailOnError,
               {doc.registerId, plan.lookupKind, plan.lookupNumber});
    dao::Recordset rows =
        db.OpenRecordset(QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = 0 And inddok = '' And numer = ''"));
    int position = 1;
    vb::Currency total;
    for (const LineToWrite& item : plan.lines) {
        const LiniaDokumentu& line = item.line;
        if (plan.direction < 0) {
            const stock::IssueLineDraws drawn =
                stock::drawIssueLine(db, doc.registerId, plan.method, line.productId,
                                     stock::Quantity::ofDecimal(line.quantity), line.source);
            if (!drawn.ok)
                return refused(drawn.refusal);
            for (const stock::StockDraw& draw : drawn.draws) {
                const vb::Currency value = stock::wartoscPozycjiRozchodu(draw.taken, draw.price);
                if (std::optional<QString> missing = addLine(db, rows, doc, plan, position, line, draw.taken,
                                                             draw.price, value, {draw.lot, draw.date, draw.place}))
                    return refused(*missing, ui::vbInformation);
                total += value;
                ++position;
            }
            continue;
        }
        const stock::Quantity quantity = stock::Quantity::ofDecimal(line.quantity);
        if (item.loaded) {
            const stock::StockLine lot{doc.registerId, doc.kind, doc.number, line.lp, date,
                                       line.productId, quantity,  line.price, line.remarks};
            if (!stock::MagazynPoprawP(db, lot, refusal) || !stock::MagazynAktualR(db, lot, refusal)
                || !stock::MagazynAktualLp(db, doc.registerId, doc.kind, doc.number, line.lp, position, refusal))
                return refused(refusal);
        } else if (quantity > stock::Quantity()) {
            // Every lot the save creates carries the running position, the key of its line.
            const stock::StockLine lot{doc.registerId, doc.kind, doc.number, position, date,
                                       line.productId, quantity,  line.price, line.remarks};
            if (!stock::MagazynWpisz(db, lot, line.source, refusal))
                return refused(refusal);
        }
        if (quantity > stock::Quantity()) {
            if (std::optional<QString> missing =
                    addLine(db, rows, doc, plan, position, line, quantity, line.price, line.value,
                            {stock::LotKey{doc.registerId, doc.kind, doc.number, position}, date, vb::Variant::null()}))
                return refused(*missing, ui::vbInformation);
            ++position;
        }
    }
    if (correction && plan.direction > 0) {
        // A lot of the receipt left holding nothing goes, as a lot the issues use up goes: a
        // line lowered to what was issued from it, or a cleared line's lot at 0 of 0 that no
        // later line took the position of. Its issue lines remember its place; giving them back
        // makes it again.
        db.Execute(QStringLiteral("DELETE * FROM mgkar WHERE indrmg = ? And inddok = ? And numer = ? And Ilosc = 0"),
                   dao::dbFailOnError, {doc.registerId, doc.kind, doc.number});
        // The issues drawn from this receipt's lots carry the lot's date.
        db.Execute(QStringLiteral("UPDATE mgpoz SET ZData = ? WHERE indrmg = ? And Rodzaj < 0 And ZInddok = ? "
                                  "And ZNumer = ?"),
                   dao::dbFailOnError, {date, doc.registerId, doc.kind, doc.number});
    }

    // 7. The issue total.
    if (plan.direction < 0)
        db.Execute(QStringLiteral("UPDATE mgdok SET WartNetto = ? WHERE indrmg = ? And inddok = ? And numer = ?"),
                   dao::dbFailOnError, {total, doc.registerId, doc.kind, doc.number});
    else
        total = doc.total();

    // 8. The MP of an MR: an earlier one is taken back and written again under its number.
    if (plan.autoMP) {
        if (const QString taken = takeMpNumber(db, doc, plan); !taken.isEmpty())
            return refused(taken);
        if (plan.oldMpNumber
            && !stock::MagazynUsunDok(db, plan.oldMpRegister, QStringLiteral("MP"), *plan.oldMpNumber))
            return refused();
        QString message;
        if (!WystawAutoMP(db, doc.registerId, plan.senderName, doc.kind, doc.number, plan.receivingRegister,
                          plan.mpNumber, zz::UserId(), message))
            return refused(message);
    }

    // 10. Commit.
    transaction.commit();
    Outcome done;
    done.committed = true;
    done.total = total;
    return done;
}

// Step 11: each step on its own; a failing one is passed over.
void afterCommit(DokumentMagazynowy& doc, const Plan& plan, vb::Currency total)
{
    zz::runIgnoringErrors([&] {
        if (!plan.noMpNote.isEmpty())
            tell(plan.noMpNote, ui::vbInformation);
    });
    zz::runIgnoringErrors([&] {
        QWidget* list = nullptr;
        if (zz::FormFind(QStringLiteral("karMGDOK"), list))
            zz::callMember(list, "KarRefreshRow", {plan.mode, doc.kind, doc.number, *doc.date});
    });
    zz::runIgnoringErrors([&] {
        QWidget* list = nullptr;
        if (zz::FormFind(QStringLiteral("karMGPOZ"), list))
            zz::callMember(list, "KarRefresh", {true});
    });
    zz::runIgnoringErrors([&] {
        QWidget* list = nullptr;
        if (zz::FormFind(QStringLiteral("karMGKAR"), list))
            zz::callMember(list, "KarRefresh", {true});
    });
    zz::runIgnoringErrors([] { zz::OdswiezKarMGKAR(); });
    zz::runIgnoringErrors([&] {
        if (!doc.drukuj || !zz::reportPrinter())
            return;
        zz::ReportParameters p = zz::noReportParameters();
        p[0] = vb::Variant(std::int32_t(doc.registerId));
        p[1] = vb::Variant(doc.kind);
        p[2] = vb::Variant(doc.number);
        p[3] = doc.indsdm;
        p[4] = vb::Variant(total);
        zz::reportPrinter()->ReportPrint(zz::findLoadedWindow(zz::MainWindowName), QStringLiteral("DOKMG"), QString(),
                                         QStringLiteral("Drukuj - Dokument magazynowy"), p, false);
    });
    zz::runIgnoringErrors([&] {
        DokumentMagazynowy fresh = nowyDokument(doc.registerId, doc.databaseName, doc.kind, doc.date);
        fresh.number = stock::NumerNastepny(zz::BaseDb(), Mgdok, Swrmg, DataColumn, doc.registerId, doc.kind,
                                            asDate(*doc.date));
        doc = fresh;
    });
}

} // namespace

bool ZapiszDokument(DokumentMagazynowy& doc)
{
    const QString label = (doc.isCorrection() ? CaptionPoprawa : CaptionNowy) + QStringLiteral(":ZapiszDokument");
    Plan plan;
    Outcome outcome;
    try {
        dao::Database& db = zz::BaseDb();
        if (!prepare(db, doc, plan))
            return false;
        outcome = writeDocument(db, doc, plan);
    } catch (...) {
        // The transaction guard has rolled back by now.
        zz::ErrorShow(label);
        return false;
    }
    if (!outcome.committed) {
        if (!outcome.refusal.isEmpty())
            tell(outcome.refusal, outcome.icon);
        return false;
    }
    afterCommit(doc, plan, outcome.total);
    return true;
}

} // namespace documents
