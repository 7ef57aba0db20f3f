// Reading, proposing, saving and deleting stocktaking sheet headers for the sheet wizard.
#include "stocktaking/sheet_headers.h"

#include <QSet>

#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/functions.h"
#include "stock/register_record.h"
#include "stocktaking/opening_balance.h"

namespace stock {

namespace {

// The four commission columns of mgrea, index for index with SheetHeader::komisja; both the read
// and the save walk them.
const char* const KomisjaColumns[] = {"Komisja0", "Komisja1", "Komisja2", "Komisja3"};

// Reads a text column by name with Null as an empty QString, so a header read back holds no Null
// texts.
QString text(const dao::Recordset& rs, const char* column)
{
    return vb::Nz(rs.value(QString::fromLatin1(column)), QString()).toString();
}

// Joins the check-page lines; the tests expect CR LF between them.
const QString CRLF = QStringLiteral("\r\n");

} // namespace

// Loads every number the register uses into a set, then probes "1" to "99" as exact strings: sheet
// "0" never blocks a proposal, and "01" or "A1" do not block "1". With "1" and "3" taken the
// answer is "2"; with all of 1 to 99 taken it is "100", which is returned without a lookup.
QString ProponowanyNumerArkusza(dao::Database& db, int registerId)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Numer FROM mgrea WHERE indrmg = ?"),
                                         dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId});
    QSet<QString> taken;
    for (; !rs.Eof(); rs.MoveNext())
        taken.insert(vb::Nz(rs.Fields(0).Value(), QString()).toString());
    rs.Close();
    for (int n = 1; n <= 99; ++n)
        if (!taken.contains(QString::number(n)))
            return QString::number(n);
    return QStringLiteral("100");
}

// Takes the row with exactly this register and number; the commission is left empty in the
// initializer and filled from its four columns afterwards. Dates stay the column Variants, so a
// Null date stays Null.
std::optional<SheetHeader> OdczytArkusza(dao::Database& db, int registerId, const QString& numer)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM mgrea WHERE indrmg = ? And Numer = ?"),
                                         dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId, numer});
    std::optional<SheetHeader> header;
    if (!rs.Eof()) {
        header = SheetHeader{text(rs, "numer"), text(rs, "nazwa"), text(rs, "sposob"), rs.value(QStringLiteral("data")),
                             rs.value(QStringLiteral("dataod")), rs.value(QStringLiteral("datado")), {},
                             text(rs, "Uwagi")};
        for (int i = 0; i < 4; ++i)
            header->komisja[i] = text(rs, KomisjaColumns[i]);
    }
    rs.Close();
    return header;
}

// Only the number is looked up; the commission is copied from `current` so the wizard's fields
// keep what the user entered.
SheetHeader NowyArkusz(dao::Database& db, int registerId, const vb::Date& today, const SheetHeader& current)
{
    return SheetHeader{ProponowanyNumerArkusza(db, registerId), QString(), QStringLiteral("Spis z natury"), today,
                       today, today, current.komisja, QString()};
}

std::optional<QString> ZapiszArkuszOdmowa(dao::Database& db, int registerId, const SheetHeader& header,
                                          bool newSheet)
{
    // The rights check comes first and holds on both paths; the modify path has no other check, so
    // an existing sheet, sheet "0" included, saves under its own number.
    if (zz::RightsReadOnly(QStringLiteral("swrmg"), registerId))
        return BrakUprawnienKomunikat;
    if (!newSheet)
        return std::nullopt;
    const QString taken = QStringLiteral("Arkusz spisowy o numerze %1 już istnieje. Wprowadź inny numer arkusza.");
    // Trimmed before comparing, so " 0 " is refused as well; the message quotes the number as
    // typed.
    if (header.numer.trimmed() == ArkuszBO)
        return taken.arg(header.numer);
    // Compared as the user sees numbers, without letter case.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Numer FROM mgrea WHERE indrmg = ?"),
                                         dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId});
    bool exists = false;
    // Stops at the first match; the comparison ignores letter case only, so "a1" clashes with a
    // stored "A1".
    for (; !rs.Eof() && !exists; rs.MoveNext())
        exists = vb::Nz(rs.Fields(0).Value(), QString()).toString().compare(header.numer, Qt::CaseInsensitive) == 0;
    rs.Close();
    if (exists)
        return taken.arg(header.numer);
    return std::nullopt;
}

bool ZapiszArkusz(dao::Workspace& ws, dao::Database& db, int registerId, const SheetHeader& header, bool newSheet,
                  const QString& caption)
{
    // The check runs inside the try so a database error while checking is reported under the
    // caption too; the refusal itself is shown after the try, with no transaction open.
    std::optional<QString> refusal;
    try {
        refusal = ZapiszArkuszOdmowa(db, registerId, header, newSheet);
        if (!refusal) {
            dao::Transaction txn(ws);
            // An exact lookup by number: the modify path edits that row, while a new number that
            // passed the check finds none and is added.
            dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM mgrea WHERE indrmg = ? And Numer = ?"),
                                                 dao::RecordsetType::Dynaset, 0, {registerId, header.numer});
            // Only an added row gets register, kind "AS" and number; an edited row keeps them, so
            // sheet "0" keeps its kind "BO".
            if (rs.Eof()) {
                rs.AddNew();
                rs[QStringLiteral("Indrmg")] = registerId;
                rs[QStringLiteral("Inddok")] = QStringLiteral("AS");
                rs[QStringLiteral("numer")] = header.numer;
            } else {
                rs.Edit();
            }
            rs[QStringLiteral("nazwa")] = header.nazwa;
            rs[QStringLiteral("sposob")] = header.sposob;
            for (int i = 0; i < 4; ++i)
                rs[QString::fromLatin1(KomisjaColumns[i])] = header.komisja[i];
            rs[QStringLiteral("Uwagi")] = header.uwagi;
            rs[QStringLiteral("data")] = header.data;
            rs[QStringLiteral("dataod")] = header.dataod;
            rs[QStringLiteral("datado")] = header.datado;
            rs.Update();
            rs.Close();
            if (header.numer == ArkuszBO) {
                // The opening balance's lines, lots and the issues drawn on them carry the
                // sheet's date: all move together or none does.
                const dao::Parameters dated{header.data, registerId};
                db.Execute(QStringLiteral("UPDATE mgrem SET data = ? WHERE indrmg = ? And Numer = '0'"),
                           dao::dbFailOnError, dated);
                db.Execute(QStringLiteral("UPDATE mgkar SET data = ? WHERE indrmg = ? And Inddok = 'BO' And Numer = '0'"),
                           dao::dbFailOnError, dated);
                db.Execute(
                    QStringLiteral("UPDATE mgpoz SET ZData = ? WHERE indrmg = ? And ZInddok = 'BO' And ZNumer = '0'"),
                    dao::dbFailOnError, dated);
            }
            // Reached only after every update ran; the test of the opening-balance date shows a
            // failure in the last update leaving header and lots at their earlier date.
            txn.commit();
        }
    } catch (...) {
        zz::ErrorShow(caption + QStringLiteral(":Zapisz arkusz"));
        return false;
    }
    if (refusal) {
        ui::MsgBox(*refusal, ui::vbInformation);
        return false;
    }
    return true;
}

bool UsunArkusz(dao::Workspace& ws, dao::Database& db, int registerId, const QString& numer)
{
    // Refused before the try and before the rights check, so even a user who may only read sees
    // the opening-balance message.
    if (numer == ArkuszBO) {
        ui::MsgBox(QStringLiteral("Nie można usunąć całego arkusza zawierającego remanent początkowy magazynu. Możesz "
                                  "modyfikować pozycje arkusza, zmieniać ilość i/lub cenę. Możesz usuwać pojedyncze "
                                  "pozycje."),
                   ui::vbInformation);
        return false;
    }
    try {
        if (zz::RightsReadOnly(QStringLiteral("swrmg"), registerId)) {
            ui::MsgBox(BrakUprawnienKomunikat, ui::vbInformation);
            return false;
        }
        dao::Transaction txn(ws);
        // Lines first, then the header, in one transaction; the filter is register and number, so
        // another register's sheet with the same number stays.
        db.Execute(QStringLiteral("DELETE FROM mgrem WHERE indrmg = ? And numer = ?"), dao::dbFailOnError,
                   {registerId, numer});
        db.Execute(QStringLiteral("DELETE FROM mgrea WHERE indrmg = ? And numer = ?"), dao::dbFailOnError,
                   {registerId, numer});
        txn.commit();
    } catch (...) {
        zz::ErrorShow(QStringLiteral("UsunArkusz"));
        return false;
    }
    return true;
}

QString PokazParametry(const SheetHeader& header, bool newSheet, const std::array<QString, 3>& dates)
{
    // The new-sheet text wins, so the opening-balance text appears only when sheet "0" is
    // modified.
    QString operation;
    if (newSheet)
        operation = QStringLiteral("Zostanie utworzony nowy arkusz spisowy.");
    else if (header.numer == ArkuszBO)
        operation = QStringLiteral("Zapisanie bilansu otwarcia - towary zawarte w arkuszu bilans otwarcia zostaną "
                                   "wprowadzone do kartoteki magazynowej.");
    else
        operation = QStringLiteral("Zapisanie parametrów arkusza spisowego.");
    // The first member is always taken, even when empty, the others only when filled, so {"", "",
    // "Kowal", ""} gives ", Kowal".
    QString komisja = header.komisja[0];
    for (int i = 1; i < 4; ++i)
        if (!header.komisja[i].isEmpty())
            komisja += QStringLiteral(", ") + header.komisja[i];
    // Start and end joined as "start - end"; the same text fills the period line and the last
    // line.
    const QString period = dates[1] + QStringLiteral(" - ") + dates[2];
    return QStringList{QStringLiteral("Operacja: ") + operation,
                       QStringLiteral("Data sporządzenia arkusza: ") + dates[0],
                       QStringLiteral("Okres przeprowadzenia spisu: ") + period,
                       QStringLiteral("Sposób przeprowadzenia spisu: ") + header.sposob,
                       QStringLiteral("Komisja: ") + komisja,
                       QStringLiteral("Data przeprowadzenia spisu: ") + period}
        .join(CRLF);
}

// Three lines joined by CR LF: the sheet's name, the operation, and the note that opening-balance
// goods can only be removed while nothing was issued from them.
QString PokazUsuniecie(const QString& name)
{
    return QStringList{QStringLiteral("Arkusz: ") + name, QStringLiteral("Operacja: Usunięcie arkusza spisowego."),
                       QStringLiteral("Uwaga: Usunięcie towarów stanowiących remanent początkowy magazynu jest "
                                      "możliwe tylko w przypadku, gdy towary nie były rozchodowane dokumentami "
                                      "magazynowymi.")}
        .join(CRLF);
}

} // namespace stock
