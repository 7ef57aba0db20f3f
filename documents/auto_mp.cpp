// Writing and finding the automatic MP counter-document. Nothing but data links an MP to its
// MR, and the sending register's name in its podstawa goes stale with a rename, so the finder
// keys on the MR's kind and number and on the registers, and uses the name only to choose.
#include "documents/auto_mp.h"

#include <algorithm>

#include "app/database/record_check.h"
#include "app/database/record_values.h"
#include "platform/dao/recordset.h"
#include "stock/document_kind.h"
#include "stock/source_text.h"
#include "stock/stock_receipts.h"

namespace documents {

namespace {

// The width of mgdok.Podstawa: a longer podstawa is stored cut.
constexpr int PodstawaWidth = 50;

// An MP of the receiving register whose podstawa opens as an MR's does.
struct MpCandidate {
    // The MP's Numer, which znajdzAutoMP returns for the candidate it settles on.
    QString number;
    QString podstawa;
    // Data and WartNetto are kept as variants so that a null in either stays visible; mirroringMR
    // passes over any candidate with either one null.
    vb::Variant date;
    vb::Variant value;
};

// Selects the MPs in the receiving register whose Indkon is the sending register and whose
// podstawa starts with `opening`. The results are in Numer order, and znajdzAutoMP's last fallback
// takes the first of them.
std::vector<MpCandidate> mpCandidates(dao::Database& db, int sendingRegister, const QString& opening,
                                      int receivingRegister)
{
    std::vector<MpCandidate> out;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT Numer, Podstawa, Data, WartNetto FROM mgdok WHERE indrmg = ? And inddok = 'MP' And "
                       "indkon = ? And Left(Podstawa, ?) = ? ORDER BY Numer"),
        dao::RecordsetType::Snapshot, 0, {receivingRegister, sendingRegister, int(opening.size()), opening});
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back(MpCandidate{rs[0].Value().toString(), rs[1].Value().toString(), rs[2].Value(), rs[3].Value()});
    return out;
}

// The podstawa openings of the other MRs of the sending register whose numbers open with
// `number` and a blank: an MP whose podstawa opens with one of them belongs to that MR.
QStringList longerOpenings(dao::Database& db, int sendingRegister, const QString& kind, const QString& number)
{
    // The trailing blank limits the match to longer numbers. For number "7" the stem is "7 ",
    // which matches MR "7 A" but not MR "70".
    const QString stem = number + QLatin1Char(' ');
    QStringList out;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT Numer FROM mgdok WHERE indrmg = ? And inddok = ? And Left(Numer, ?) = ?"),
        dao::RecordsetType::Snapshot, 0, {sendingRegister, kind, int(stem.size()), stem});
    // Each opening is cut to the column width, as the stored podstawa is, so that a long number
    // still compares with what was actually stored.
    for (; !rs.Eof(); rs.MoveNext())
        out << podstawaAutoMP(kind, rs[0].Value().toString(), QString()).left(PodstawaWidth);
    return out;
}

bool opensWithAny(const QString& podstawa, const QStringList& openings)
{
    // The match ignores case.
    return std::any_of(openings.begin(), openings.end(),
                       [&](const QString& o) { return podstawa.startsWith(o, Qt::CaseInsensitive); });
}

// The candidates that still carry the date and value of the stored MR (`kind`, `number`).
std::vector<MpCandidate> mirroringMR(dao::Database& db, const std::vector<MpCandidate>& found, int sendingRegister,
                                     const QString& kind, const QString& number)
{
    std::vector<MpCandidate> out;
    dao::Recordset mr = db.OpenRecordset(
        QStringLiteral("SELECT Data, WartNetto FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
        dao::RecordsetType::Snapshot, 0, {sendingRegister, kind, number});
    // When the MR is gone or has no date or value, nothing can mirror it. The empty result makes
    // znajdzAutoMP fall back to every remaining candidate.
    if (mr.Eof() || mr[0].Value().isNull() || mr[1].Value().isNull())
        return out;
    const vb::Date date = mr[0].Value().toDate();
    const vb::Currency value = mr[1].Value().toCurrency();
    for (const MpCandidate& c : found)
        if (!c.date.isNull() && !c.value.isNull() && c.date.toDate() == date && c.value.toCurrency() == value)
            out.push_back(c);
    return out;
}

} // namespace

QString podstawaAutoMP(const QString& kind, const QString& number, const QString& senderName)
{
    // With an empty sender name the result ends in a blank: ("MR", "7", "") gives "MR 7 ". That
    // trailing blank is what keeps "MR 7 " from opening "MR 70 Magazyn".
    return kind + QLatin1Char(' ') + number + QLatin1Char(' ') + senderName;
}

bool WystawAutoMP(dao::Database& db, int sendingRegister, const QString& senderName, const QString& kind,
                  const QString& number, int receivingRegister, const QString& mpNumber, const QString& userId,
                  QString& message)
{
    const QString mp = QStringLiteral("MP");
    // The MR is read back from the database inside the running transaction, so the MP copies what
    // the save has just stored.
    dao::Recordset mr = db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
        dao::RecordsetType::Snapshot, 0, {sendingRegister, kind, number});
    if (mr.Eof()) {
        message = QStringLiteral("Auto MP - Brak dokumentu MR");
        return false;
    }
    // The MP header carries the MR's date.
    const vb::Variant date = mr.value(QStringLiteral("Data"));

    // This recordset is opened only to add the new header row through it.
    dao::Recordset header = db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgdok WHERE indrmg = 0 And inddok = '' And numer = ''"));
    header.AddNew();
    header[QStringLiteral("Indrmg")] = receivingRegister;
    header[QStringLiteral("Inddok")] = mp;
    header[QStringLiteral("Numer")] = zz::EmptyToNull(mpNumber);
    header[QStringLiteral("Data")] = date;
    header[QStringLiteral("Indkon")] = sendingRegister;
    header[QStringLiteral("Nazkon")] = zz::EmptyToNull(senderName);
    header[QStringLiteral("Adrkon")] = QStringLiteral(" - dokument wewnętrzny");
    header[QStringLiteral("Rodzaj")] = std::int16_t(stock::KierunekDok(mp));
    // The podstawa is cut to the column width so that it equals the text znajdzAutoMP builds later
    // as `today`.
    header[QStringLiteral("Podstawa")] = podstawaAutoMP(kind, number, senderName).left(PodstawaWidth);
    header[QStringLiteral("WartNetto")] = mr.value(QStringLiteral("WartNetto"));
    header[QStringLiteral("Uwagi")] = mr.value(QStringLiteral("Uwagi"));
    header[QStringLiteral("Indsdm")] = mr.value(QStringLiteral("Indsdm"));
    header[QStringLiteral("Miesiac")] = mr.value(QStringLiteral("Miesiac"));
    header[QStringLiteral("Rok")] = mr.value(QStringLiteral("Rok"));
    header[QStringLiteral("Indoso")] = zz::EmptyToNull(userId);
    // When a required field is missing, the pending AddNew is cancelled before returning, so that
    // Update is never reached for an incomplete row.
    if (const std::optional<QString> missing = zz::rstCheckMessage(db, header, QStringLiteral("MGDOK"))) {
        header.CancelUpdate();
        message = *missing;
        return false;
    }
    // The header is stored before the MR's lines are read. A missing-lines failure below therefore
    // returns false after the header has already been written.
    header.Update();

    dao::Recordset lines = db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ? ORDER BY Pozycja"),
        dao::RecordsetType::Snapshot, 0, {sendingRegister, kind, number});
    if (lines.Eof()) {
        message = QStringLiteral("Auto MP - Brak pozycji dokumentu MR");
        return false;
    }
    dao::Recordset out = db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = 0 And inddok = '' And numer = ''"));
    // The loop handles one MR line at a time. It writes the lot into the receiving register first
    // and only then writes the MP line that refers to that lot, and it stops at the first refusal.
    for (; !lines.Eof(); lines.MoveNext()) {
        const int position = int(lines.value(QStringLiteral("Pozycja")).toLong());
        const stock::Quantity quantity = stock::Quantity::ofValue(lines.value(QStringLiteral("Ilosc")));
        const vb::Variant uwagi = lines.value(QStringLiteral("Uwagi"));
        // The lot keeps the MR line's date, product, quantity and purchase price, but its key is
        // the MP's register, kind, number and the same position.
        const stock::StockLine lot{receivingRegister,
                                   mp,
                                   mpNumber,
                                   position,
                                   lines.value(QStringLiteral("Data")).toDate(),
                                   int(lines.value(QStringLiteral("Indpro")).toLong()),
                                   quantity,
                                   lines.value(QStringLiteral("Cenazak")).toCurrency(),
                                   uwagi.isNull() ? QString() : uwagi.toString()};
        // The engine's own reason goes into `refusal`, but `message` receives only the fixed text.
        QString refusal;
        if (!stock::MagazynWpisz(db, lot,
                                 stock::sourceText(stock::LotKey{receivingRegister, mp, mpNumber, position}),
                                 refusal)) {
            message = QStringLiteral("Auto MP - Błąd wpisywania towaru do magazynu");
            return false;
        }
        out.AddNew();
        out[QStringLiteral("Indrmg")] = receivingRegister;
        out[QStringLiteral("Inddok")] = mp;
        out[QStringLiteral("Rodzaj")] = std::int16_t(stock::KierunekDok(mp));
        out[QStringLiteral("Numer")] = mpNumber;
        // These columns are copied unchanged from the MR line, so each MP line keeps its MR line's
        // position, quantity and value.
        for (const char* column : {"Data", "Pozycja", "Indpro", "Ilosc", "Cenazak", "WartNetto", "Indwks", "Uwagi",
                                   "Miesiac", "Rok"})
            out[QString::fromLatin1(column)] = lines.value(QString::fromLatin1(column));
        // The Z columns point the line at the lot just written: the same MP kind, number and
        // position, and the line's date.
        out[QStringLiteral("ZInddok")] = mp;
        out[QStringLiteral("ZNumer")] = mpNumber;
        out[QStringLiteral("ZPozycja")] = position;
        out[QStringLiteral("ZData")] = lines.value(QStringLiteral("Data"));
        if (const std::optional<QString> missing = zz::rstCheckMessage(db, out, QStringLiteral("MGPOZ"))) {
            out.CancelUpdate();
            message = *missing;
            return false;
        }
        out.Update();
    }
    return true;
}

std::optional<QString> znajdzAutoMP(dao::Database& db, int sendingRegister, const QString& senderName,
                                    const QString& kind, const QString& number, int receivingRegister)
{
    // The search opens with the MR's kind, number and a blank and no register name, so an MP whose
    // podstawa names the register by a former name is still found.
    std::vector<MpCandidate> found =
        mpCandidates(db, sendingRegister, podstawaAutoMP(kind, number, QString()).left(PodstawaWidth),
                     receivingRegister);
    if (found.empty())
        return std::nullopt;
    const QStringList others = longerOpenings(db, sendingRegister, kind, number);
    // This drops any candidate whose podstawa belongs to a longer-numbered MR. For example, "MR 7
    // A Magazyn 1" opens with "MR 7 " but is MR "7 A"'s.
    std::erase_if(found, [&](const MpCandidate& c) { return opensWithAny(c.podstawa, others); });
    // When zero or one candidate remains, the answer is decided without looking at names, dates or
    // values.
    if (found.size() <= 1)
        return found.empty() ? std::nullopt : std::optional<QString>(found.front().number);
    // Among several candidates, an exact case-insensitive match with the podstawa that would be
    // written today decides first.
    const QString today = podstawaAutoMP(kind, number, senderName).left(PodstawaWidth);
    for (const MpCandidate& c : found)
        if (c.podstawa.compare(today, Qt::CaseInsensitive) == 0)
            return c.number;
    const std::vector<MpCandidate> mirroring = mirroringMR(db, found, sendingRegister, kind, number);
    // Otherwise the first candidate in Numer order wins, taken from those still mirroring the MR
    // when there are any, and from all remaining candidates when there are none.
    return (mirroring.empty() ? found : mirroring).front().number;
}

} // namespace documents
