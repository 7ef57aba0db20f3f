// Loading a stocktaking sheet. The source rows are read first (from another database before
// anything of the current one is touched), the questions are asked with no transaction
// open, and then the deletion and every appended line are one transaction, so a load that
// fails half way leaves the sheet as it was.
#include "stocktaking/sheet_load.h"

#include <optional>
#include <QFileInfo>
#include <QWidget>

#include "app/database/record_values.h"
#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "app/shell/window_registry.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"
#include "platform/vb/functions.h"
#include "platform/vb/numbers.h"
#include "stock/register_record.h"
#include "stock/stock_quantity.h"
#include "stocktaking/opening_balance.h"
#include "stocktaking/sheet_lines.h"

namespace stock {

namespace {

// Texts shown by WczytajPozycjeRem: the question before reading another database, the refusal to
// delete an opening-balance sheet whose lots were issued, the question before appending to such a
// sheet, and the note shown after every opening-balance load.
const QString PytanieInnaBaza = QStringLiteral(
    "Wczytywanie z innej bazy wymaga zgodności indeksów towarów. Jeżeli nastąpi próba wczytania indeksu, który nie "
    "istnieje w aktualnej bazie danych wystapi błąd. Wczytywanie z innej bazy należy stosować przy przenoszeniu "
    "stanów magazynowych z ubiegłorocznej bazy danych. Nową bazę należy tworzyć używając jako wzorca ubiegłoroczną "
    "bazę. Wczytać stany na podstawie danych z innej bazy?");
const QString TytulInnaBaza = QStringLiteral("Wcztywanie danych...");
const QString OdmowaUsuwaniaBO = QStringLiteral(
    "Wszystkie towary z remanentu nie mogą zostać usunięte ponieważ występują w dokumentach magazynowych. Możesz "
    "jednak usuwać i modyfikować pojedyncze pozycje. Wyłącz opcję usuwania pozycji i spróbuj ponownie.");
const QString PytanieNowePozycjeBO =
    QStringLiteral("Wprowadzone zostaną nowe pozycje do remanentu początkowego magazynu. Wprowadzić nowe pozycje?");
const QString NotaBO = QStringLiteral(
    "Wczytywanie stanów do remenentu początkowego nie aktualizuje stanów kartoteki. Po uzgodnieniu stanów remanentu "
    "należy zaktualizować stany magazynowe wykonując test spójności bazy (menu Narzędzia, polecenie Test spójności "
    "bazy).");
const QString TytulNotaBO = QStringLiteral("Stany magazynowe");

// A message to show once no transaction is open any more.
struct LoadMessage {
    QString text;
    // symbolMismatch raises this to an exclamation; the refusal to delete keeps the default.
    int style = ui::vbInformation;
};

// Every query yields seven columns in the order odczytajZrodlo reads them by position: Indpro,
// Symbol, Numkat, Nazwa, Indjed, price, quantity. Indeks lists the active products of groups of
// kind 'Towary' at their purchase price with quantity 0 and takes no register parameter. The other
// two kinds take the register first and the group second.
QString sourceSql(ZrodloPozycji kind, bool withGroup)
{
    const QString group = withGroup ? QStringLiteral(" AND swpro.Indgpr = ?") : QString();
    switch (kind) {
    case ZrodloPozycji::Indeks:
        return QStringLiteral("SELECT swpro.Indpro, swpro.Symbol, swpro.Numkat, swpro.Nazwa, swpro.Indjed, "
                              "swpro.Cenazak, 0 FROM swpro INNER JOIN swgpr ON swpro.Indgpr = swgpr.Indgpr "
                              "WHERE swpro.Aktywny = True AND swgpr.Rodzaj = 'Towary'")
               + group + QStringLiteral(" ORDER BY swpro.Nazwa, swpro.Indpro");
    case ZrodloPozycji::Magazyn:
        // Every lot, a product's lots one after another: odczytajZrodlo adds them up.
        return QStringLiteral("SELECT swpro.Indpro, swpro.Symbol, swpro.Numkat, swpro.Nazwa, swpro.Indjed, "
                              "swpro.Cenazak, mgkar.Ilosc FROM mgkar INNER JOIN swpro "
                              "ON mgkar.Indpro = swpro.Indpro WHERE mgkar.Indrmg = ?")
               + group + QStringLiteral(" ORDER BY swpro.Nazwa, swpro.Indpro");
    // Each lot stays a row of its own with the lot's own price, ordered by date and document
    // within a product.
    case ZrodloPozycji::Dostawy:
        return QStringLiteral("SELECT swpro.Indpro, swpro.Symbol, swpro.Numkat, swpro.Nazwa, swpro.Indjed, "
                              "mgkar.Cenazak, mgkar.Ilosc FROM mgkar INNER JOIN swpro "
                              "ON mgkar.Indpro = swpro.Indpro WHERE mgkar.Indrmg = ?")
               + group
               + QStringLiteral(" ORDER BY swpro.Nazwa, swpro.Indpro, mgkar.Data, mgkar.Inddok, mgkar.Numer, "
                                "mgkar.Pozycja");
    }
    // Reached only for a value outside the three kinds; the empty text then reaches OpenRecordset.
    return QString();
}

// The rows of another database, opened read-only in a workspace of its own that is closed
// again however the reading ends.
QList<PozycjaZrodla> readOtherDatabase(const WczytanieRem& w)
{
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QStringLiteral("dlgWczytajRem"), QStringLiteral("admin"));
    // Closes the workspace on return and on an exception alike. Its own failure is swallowed,
    // because a destructor that throws while an exception unwinds would end the program.
    struct Closer {
        dao::Workspace& ws;
        ~Closer()
        {
            try {
                ws.Close();
            } catch (...) {
            }
        }
    } closer{ws};
    dao::Database source = ws.OpenDatabase(w.sourcePath, false, true, w.sourcePassword);
    // The register id and group are used as they are, so they must name the same register and
    // group in the source database.
    QList<PozycjaZrodla> rows = odczytajZrodlo(source, w.source, w.registerId, w.group);
    source.Close();
    return rows;
}

// True when an issue line of the register drew on an opening-balance lot.
bool openingBalanceIssued(dao::Database& db, int registerId)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM mgpoz WHERE Indrmg = ? AND ZInddok = 'BO'"),
                                         dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId});
    // Nz turns a Null count into 0.
    const bool issued = !rs.Eof() && vb::Nz(rs.Fields(0).Value(), 0).toLong() > 0;
    rs.Close();
    return issued;
}

// The highest position of the register's opening-balance lots; 0 without any.
int highestOpeningLot(dao::Database& db, int registerId)
{
    // Only lots of the opening-balance document, number '0', count here.
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT Max(Pozycja) FROM mgkar WHERE Indrmg = ? AND Inddok = 'BO' AND Numer = '0'"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId});
    const int highest = rs.Eof() ? 0 : int(vb::Nz(rs.Fields(0).Value(), 0).toLong());
    rs.Close();
    return highest;
}

QString symbolText(const vb::Variant& symbol)
{
    // A Null and an empty symbol both give empty text, so the two compare equal.
    return symbol.isNull() || symbol.isEmpty() ? QString() : symbol.toString();
}

// The first product of `rows` whose symbol differs in `db` (compared without letter case, as
// the database compares text), as the message naming it. A product `db` lacks is left to the
// sheet's relation to the products, which refuses its line.
std::optional<LoadMessage> symbolMismatch(dao::Database& db, const QList<PozycjaZrodla>& rows)
{
    // Runs one query per row and stops at the first mismatch. For example, "ŚR8" here and "śr8"
    // there match, while "ŚR8" against an empty symbol differs.
    for (const PozycjaZrodla& row : rows) {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Symbol FROM swpro WHERE Indpro = ?"),
                                             dao::RecordsetType::Snapshot, dao::dbReadOnly, {row.indpro});
        if (rs.Eof()) {
            rs.Close();
            continue;
        }
        const QString here = symbolText(rs.Fields(0).Value());
        rs.Close();
        const QString there = symbolText(row.symbol);
        if (here.compare(there, Qt::CaseInsensitive) != 0)
            return LoadMessage{QStringLiteral("Indeksy towarów w bazach nie są zgodne: towar o indeksie ")
                               + QString::number(row.indpro) + QStringLiteral(" ma w bazie źródłowej symbol \"")
                               + there + QStringLiteral("\", a w aktualnej bazie danych symbol \"") + here
                               + QStringLiteral("\". Pozycje arkusza nie zostały wczytane."),
                           ui::vbExclamation};
    }
    return std::nullopt;
}

// Appends one line per source row from position `position` on.
void appendLines(dao::Database& db, const WczytanieRem& w, const QString& sheet, const QList<PozycjaZrodla>& rows,
                 int position)
{
    // The opening-balance sheet gets document kind 'BO'; every other sheet gets 'AS'.
    const QString kind = sheet == ArkuszBO ? QStringLiteral("BO") : QStringLiteral("AS");
    // The filter selects lines of register 0 with an empty sheet number, so the recordset is used
    // only to add lines.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM mgrem WHERE Indrmg = 0 AND Numer = ''"));
    for (const PozycjaZrodla& row : rows) {
        rs.AddNew();
        rs[QStringLiteral("Indrmg")].setValue(w.registerId);
        rs[QStringLiteral("Numer")].setValue(sheet);
        rs[QStringLiteral("Inddok")].setValue(kind);
        // A 16-bit column: a number past its range fails here, and the load with it.
        rs[QStringLiteral("Pozycja")].setValue(position);
        rs[QStringLiteral("Data")].setValue(w.today);
        rs[QStringLiteral("Indpro")].setValue(row.indpro);
        rs[QStringLiteral("Symbol")].setValue(row.symbol);
        rs[QStringLiteral("Numkat")].setValue(row.numkat);
        rs[QStringLiteral("Nazwa")].setValue(row.nazwa);
        rs[QStringLiteral("Cenazak")].setValue(row.cenazak);
        rs[QStringLiteral("Indjed")].setValue(row.indjed);
        // Without wpiszIlosc, Ilosc and WartNetto are not set on the new line.
        if (w.wpiszIlosc) {
            const Quantity quantity = Quantity::ofDecimal(row.ilosc);
            rs[QStringLiteral("Ilosc")].setValue(quantity.toDouble());
            rs[QStringLiteral("WartNetto")].setValue(valueOf(quantity, row.cenazak, 4));
        }
        rs.Update();
        // Positions run on without gaps: three rows starting at 6 get 6, 7 and 8.
        ++position;
    }
    rs.Close();
}

void refreshSheetWindow()
{
    QWidget* window = zz::findLoadedWindow(QStringLiteral("karMGREM"));
    if (!window)
        return;
    // The five-argument KarRefresh is tried first. When callMember reports that it failed, the
    // one-argument form is called instead.
    if (!zz::callMember(window, "KarRefresh", {false, QString(), QString(), QString(), QString()}))
        zz::callMember(window, "KarRefresh", {false});
}

} // namespace

QList<PozycjaZrodla> odczytajZrodlo(dao::Database& source, ZrodloPozycji kind, int registerId,
                                    const vb::Variant& group)
{
    // A group counts only when it is neither Null, empty nor missing.
    const bool withGroup = !group.isNull() && !group.isEmpty() && !group.isMissing();
    dao::Parameters parameters;
    // The parameters follow the order of the placeholders: register, then group. Indeks has no
    // register placeholder.
    if (kind != ZrodloPozycji::Indeks)
        parameters.push_back(registerId);
    if (withGroup)
        parameters.push_back(group);
    dao::Recordset rs =
        source.OpenRecordset(sourceSql(kind, withGroup), dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
    QList<PozycjaZrodla> rows;
    double lots = 0; // the current product's lots added up
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 indpro = rs.Fields(0).Value().toLong();
        double ilosc = vb::Nz(rs.Fields(6).Value(), 0).toDouble();
        // The query orders rows by name and then Indpro, so a product's lots arrive together. For
        // example, lots 1.2 and 2.3 give a running sum of 1.2 and then 3.5, each rounded to three
        // decimals.
        if (kind == ZrodloPozycji::Magazyn) {
            // A product's lots are added up before the sum is rounded; an earlier version's
            // Single (a file not yet upgraded) counts as its decimal.
            const std::optional<std::int64_t> single = vb::singleQuantityThousandths(ilosc);
            const double lot = single ? double(*single) / 1000.0 : ilosc;
            const bool sameProduct = !rows.isEmpty() && rows.last().indpro == indpro;
            // A new product restarts the sum at its own first lot.
            lots = sameProduct ? lots + lot : lot;
            ilosc = vb::roundDecimal(lots, 3);
            // A further lot of the same product only replaces the quantity. The symbol, name, unit
            // and price of its first lot are kept.
            if (sameProduct) {
                rows.last().ilosc = Quantity::ofDecimal(ilosc).toDouble();
                continue;
            }
        }
        PozycjaZrodla row;
        row.indpro = indpro;
        row.symbol = zz::RstToText(rs.Fields(1));
        row.numkat = zz::RstToText(rs.Fields(2));
        row.nazwa = zz::RstToText(rs.Fields(3));
        row.indjed = rs.Fields(4).Value();
        const vb::Variant price = rs.Fields(5).Value();
        // A Null price becomes a default-constructed Currency.
        row.cenazak = price.isNull() ? vb::Currency() : price.toCurrency();
        row.ilosc = Quantity::ofDecimal(ilosc).toDouble();
        rows.append(row);
    }
    rs.Close();
    return rows;
}

bool tenSamPlik(const QString& path, const dao::Database& db)
{
    // canonicalFilePath is empty for a file that does not exist, so such a path never counts as
    // the current database.
    const QString a = QFileInfo(path).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(db.Name()).canonicalFilePath();
}

bool WczytajPozycjeRem(dao::Workspace& ws, dao::Database& db, const WczytanieRem& w)
{
    // All errors of the load are reported under this label.
    const QString label = WczytajRemCaption + QStringLiteral(":Wczytaj");
    // An empty sheet number means the opening-balance sheet.
    const QString sheet = w.sheet.isEmpty() ? ArkuszBO : w.sheet;
    const bool opening = sheet == ArkuszBO;
    // A register the user may only read is refused before anything is read.
    if (zz::RightsReadOnly(QStringLiteral("swrmg"), w.registerId)) {
        ui::MsgBox(BrakUprawnienKomunikat, ui::vbInformation);
        return false;
    }
    QList<PozycjaZrodla> rows;
    bool other = false;
    // The first phase only reads and asks questions, so any failure in it leaves the database
    // untouched and is reported as a failed load.
    try {
        other = !w.sourcePath.isEmpty() && !tenSamPlik(w.sourcePath, db);
        // Reading another database happens only after an explicit Yes; the default button is No.
        if (other
            && ui::MsgBox(PytanieInnaBaza, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, TytulInnaBaza)
                   != ui::vbYes)
            return false;
        ui::WaitCursor wait;
        rows = other ? readOtherDatabase(w) : odczytajZrodlo(db, w.source, w.registerId, w.group);
        if (opening && openingBalanceIssued(db, w.registerId)) {
            // The wait cursor is given back before any question is asked.
            wait.restore();
            // A full replacement of issued opening-balance lines is refused outright. Appending to
            // the sheet still needs a Yes.
            if (w.usunPrzed) {
                ui::MsgBox(OdmowaUsuwaniaBO, ui::vbInformation);
                return false;
            }
            if (ui::MsgBox(PytanieNowePozycjeBO, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes)
                return false;
        }
    } catch (...) {
        zz::ErrorShow(label);
        return false;
    }

    // When a refusal is set, commit is skipped, so a deletion already made is not committed.
    std::optional<LoadMessage> refusal;
    try {
        ui::WaitCursor wait;
        dao::Transaction txn(ws);
        // When a sheet other than the opening-balance sheet is deleted, numbering restarts at 1.
        int position = 1;
        if (w.usunPrzed) {
            // Asked again inside the transaction: an issue saved since the question by
            // another copy of the program must not lose its opening-balance line.
            if (opening && openingBalanceIssued(db, w.registerId)) {
                refusal = LoadMessage{OdmowaUsuwaniaBO};
            } else {
                db.Execute(QStringLiteral("DELETE FROM mgrem WHERE Indrmg = ? AND Numer = ?"), dao::dbFailOnError,
                           {w.registerId, sheet});
                if (opening)
                    position = highestOpeningLot(db, w.registerId) + 1;
            }
        } else {
            // Without deletion the lines are appended after the sheet's highest position.
            position = NastepnaPozycjaRem(db, w.registerId, sheet);
        }
        if (!refusal && other)
            refusal = symbolMismatch(db, rows);
        if (!refusal) {
            appendLines(db, w, sheet, rows, position);
            txn.commit();
        }
    } catch (...) {
        zz::ErrorShow(label);
        return false;
    }
    if (refusal) {
        ui::MsgBox(refusal->text, refusal->style);
        return false;
    }

    // Only a completed load refreshes an open sheet window. For the opening-balance sheet it also
    // shows the note, and the answer to that note is ignored.
    refreshSheetWindow();
    if (opening)
        ui::MsgBox(NotaBO, ui::vbOKCancel | ui::vbInformation, TytulNotaBO);
    return true;
}

} // namespace stock
