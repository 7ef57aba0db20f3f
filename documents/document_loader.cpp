// Reading a stored document and its lines into the model: the loader of a correction
// (wczytajDokument, PoprawMGDOK) and the line filler it shares with the copy of a document.
#include "documents/document_loader.h"

#include <cmath>

#include "app/shell/error_show.h"
#include "app/shell/guarded_step.h"
#include "documents/document_save.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "stock/document_kinds.h"
#include "stock/lot_key.h"
#include "stock/source_text.h"
#include "stock/stock_lookup.h"

namespace documents {
namespace {

// The name of row `id` of a dictionary table (swkom, swrmg); empty when there is none.
QString nameOf(dao::Database& db, const QString& sql, qint32 id)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, {id});
    return rs.Eof() ? QString() : textOrEmpty(rs.value(QStringLiteral("Nazwa")));
}

// Fills the counterparty by kind: contractor kinds look the contractor up in swkon, MP and MR take
// a name from swrmg, PW, RW and ZW a name from swkom, and every other kind keeps the header's own
// Nazkon and Adrkon text.
void readCounterparty(dao::Database& db, DokumentMagazynowy& doc, const dao::Recordset& header)
{
    const vb::Variant indkon = header.value(QStringLiteral("Indkon"));
    // A null Indkon becomes id 0, which then matches no contractor and usually no dictionary row
    // either, so the name stays empty.
    const qint32 id = indkon.isNull() ? 0 : qint32(indkon.toLong());
    if (zz::contractorDocumentKinds().contains(doc.kind)) {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT Indkon, Nazwa, Kod, Miejscowosc, Ulica, Nrdomu FROM swkon WHERE indkon = ?"),
            dao::RecordsetType::Snapshot, 0, {id});
        if (rs.Eof())
            return; // a contractor since deleted leaves the counterparty empty
        doc.counterpartyId = id;
        doc.counterpartyName = textOrEmpty(rs.value(QStringLiteral("Nazwa")));
        // Example: Kod "00-001", Miejscowosc "Warszawa", Ulica "Prosta", Nrdomu "1" give "00-001
        // Warszawa Prosta 1"; trimming only drops spaces left by empty outer parts, and an empty
        // middle part leaves a double space.
        doc.counterpartyAddress = QString(textOrEmpty(rs.value(QStringLiteral("Kod"))) + QLatin1Char(' ')
                                   + textOrEmpty(rs.value(QStringLiteral("Miejscowosc"))) + QLatin1Char(' ')
                                   + textOrEmpty(rs.value(QStringLiteral("Ulica"))) + QLatin1Char(' ')
                                   + textOrEmpty(rs.value(QStringLiteral("Nrdomu"))))
                                      .trimmed();
    } else if (doc.kind == QLatin1String("MP") || doc.kind == QLatin1String("MR")) {
        // The id is set even when swrmg has no such register, so only the name is left empty.
        doc.counterpartyId = id;
        doc.counterpartyName = nameOf(db, QStringLiteral("SELECT Nazwa FROM swrmg WHERE indrmg = ?"), id);
    } else if (doc.kind == QLatin1String("PW") || doc.kind == QLatin1String("RW")
               || doc.kind == QLatin1String("ZW")) {
        doc.counterpartyId = id;
        doc.counterpartyName = nameOf(db, QStringLiteral("SELECT Nazwa FROM swkom WHERE indkom = ?"), id);
    } else {
        doc.counterpartyName = textOrEmpty(header.value(QStringLiteral("Nazkon")));
        doc.counterpartyAddress = textOrEmpty(header.value(QStringLiteral("Adrkon")));
    }
}

// The header's fields and counterparty; the kind and number become the stored ones.
void readHeader(dao::Database& db, DokumentMagazynowy& doc, const dao::Recordset& header)
{
    // The kind must be set before readCounterparty runs, because that function branches on
    // doc.kind.
    doc.kind = textOrEmpty(header.value(QStringLiteral("Inddok")));
    doc.number = textOrEmpty(header.value(QStringLiteral("Numer")));
    doc.storedKind = doc.kind;
    doc.storedNumber = doc.number;
    // A null Data leaves doc.date as it was: the new document's date in PoprawMGDOK, the default
    // in wczytajDokument.
    const vb::Variant date = header.value(QStringLiteral("Data"));
    if (!date.isNull())
        doc.date = date.toDate().toQDate();
    doc.podstawa = textOrEmpty(header.value(QStringLiteral("Podstawa")));
    doc.uwagi = textOrEmpty(header.value(QStringLiteral("Uwagi")));
    // Indsdm is kept as a Variant, so a null stays null rather than becoming a number or text.
    doc.indsdm = header.value(QStringLiteral("Indsdm"));
    readCounterparty(db, doc, header);
}

// Whether register `registerId` still offers document kind `kind`.
bool registerOffers(dao::Database& db, int registerId, const QString& kind)
{
    // A missing register row also counts as not offering the kind, so the correction is refused.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Dokumenty FROM swrmg WHERE indrmg = ?"),
                                         dao::RecordsetType::Snapshot, 0, {registerId});
    return !rs.Eof() && zz::allowedDocumentKinds(textOrEmpty(rs.value(QStringLiteral("Dokumenty")))).contains(kind);
}

} // namespace

void WpiszWierszMGPOZ(dao::Database& db, LiniaDokumentu& line, const dao::Recordset& rs)
{
    // Position and product id are read before the product lookup; if Indpro cannot be read,
    // productId keeps its earlier value and the lookup below uses that.
    zz::runIgnoringErrors([&] { line.lp = int(rs.value(QStringLiteral("Pozycja")).toLong()); });
    zz::runIgnoringErrors([&] { line.productId = int(rs.value(QStringLiteral("Indpro")).toLong()); });
    zz::runIgnoringErrors([&] {
        QString symbol;
        QString unit;
        QString catalogue;
        // Name is the return value, while symbol, unit and catalogue come back through the
        // references; the catalogue is not kept.
        const QString name = stock::OdczytProduktu(db, line.productId, symbol, unit, catalogue);
        line.productName = name;
        line.symbol = symbol;
        line.unit = unit;
    });
    zz::runIgnoringErrors([&] {
        // The sign is dropped, so a stored -5 and 5 both load as 5, and korekta starts equal to
        // the loaded quantity.
        const double quantity = std::fabs(stock::Quantity::ofValue(rs.value(QStringLiteral("Ilosc"))).toDouble());
        line.quantity = quantity;
        line.korekta = quantity;
    });
    zz::runIgnoringErrors([&] {
        const vb::Variant price = rs.value(QStringLiteral("Cenazak"));
        line.price = price.isNull() ? vb::Currency() : price.toCurrency();
    });
    zz::runIgnoringErrors([&] {
        const vb::Variant stored = rs.value(QStringLiteral("WartNetto"));
        const vb::Currency value = stored.isNull() ? vb::Currency() : stored.toCurrency();
        // The value is made non-negative the same way, so -12.50 loads as 12.50, and a null loads
        // as a zero Currency.
        line.value = value < vb::Currency() ? -value : value;
    });
    zz::runIgnoringErrors([&] { line.remarks = textOrEmpty(rs.value(QStringLiteral("Uwagi"))); });
    zz::runIgnoringErrors([&] { line.marker = textOrEmpty(rs.value(QStringLiteral("Indwks"))); });
    // This read has no guard: if it fails, the error reaches the caller, where WpiszMGPOZ reports
    // it and wczytajDokument passes it on.
    const int registerId = int(rs.value(QStringLiteral("Indrmg")).toLong());
    // Stan is looked up for the row's own register and the productId read above, not for the
    // document being built.
    zz::runIgnoringErrors([&] { line.stan = stock::MagazynIlosc(db, registerId, line.productId).toDouble(); });
    zz::runIgnoringErrors([&] {
        const vb::Variant zPozycja = rs.value(QStringLiteral("ZPozycja"));
        // Without ZPozycja, line.source is left as it was, which is empty for a newly created
        // line.
        if (!zPozycja.isNull())
            line.source =
                stock::sourceText(stock::LotKey{registerId, textOrEmpty(rs.value(QStringLiteral("ZInddok"))),
                                                textOrEmpty(rs.value(QStringLiteral("ZNumer"))), int(zPozycja.toLong())});
    });
}

std::optional<QString> WpiszMGPOZ(dao::Database& db, DokumentMagazynowy& doc, const QString& opcja,
                                  dao::Recordset& lines)
{
    Q_UNUSED(opcja);
    // The lines are cleared up front, so a failure partway keeps the lines already pushed.
    doc.lines.clear();
    try {
        std::optional<QString> first;
        bool differ = false;
        // Reading starts at the recordset's current row, so rows the caller has already moved past
        // are not loaded.
        for (; !lines.Eof(); lines.MoveNext()) {
            LiniaDokumentu line;
            WpiszWierszMGPOZ(db, line, lines);
            doc.lines.push_back(line);
            // Examples: markers K1, "", K1 give K1, since a line without a marker never differs;
            // "", K1 give nullopt, since K1 differs from the first line's empty marker; with no
            // rows, first stays nullopt.
            if (!first)
                first = line.marker;
            else if (!line.marker.isEmpty() && line.marker != *first)
                differ = true;
        }
        return differ ? std::nullopt : first;
    } catch (...) {
        zz::ErrorShow(QStringLiteral("WpiszMGPOZ"));
        return std::nullopt;
    }
}

QString rodzajNiedostepnyKomunikat(const QString& kind, const QString& number)
{
    return QStringLiteral("Rejestr magazynowy nie obejmuje już dokumentów ") + kind + QStringLiteral(". Dokument ")
           + kind + QStringLiteral(" nr ") + number + QStringLiteral(" nie może zostać poprawiony.");
}

bool PoprawMGDOK(dao::Database& db, DokumentMagazynowy& doc, dao::Recordset& header, dao::Recordset& lines,
                 std::optional<QString>* wyroznik)
{
    // doc is reset before anything is read, so every return false and every caught error leaves it
    // as this new document.
    DokumentMagazynowy fresh = nowyDokument(doc.registerId, db.Name(), doc.kind, doc.date);
    doc = fresh;
    try {
        // Only the working copy takes the header's register; the reset doc keeps the register it
        // had before.
        fresh.registerId = int(header.value(QStringLiteral("Indrmg")).toLong());
        // The header and lines are read into a copy, and doc is replaced only once the whole load
        // succeeds.
        DokumentMagazynowy loaded = fresh;
        readHeader(db, loaded, header);
        // The stored kind is the record's own: a kind the register no longer lists would
        // otherwise be saved under another kind's name.
        if (!registerOffers(db, loaded.registerId, loaded.kind)) {
            ui::MsgBox(rodzajNiedostepnyKomunikat(loaded.kind, loaded.number), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Komunikat"));
            return false;
        }
        std::optional<QString> marker = WpiszMGPOZ(db, loaded, QStringLiteral("Popraw"), lines);
        // wyroznik is written only on success; a refusal or an error leaves it untouched.
        if (wyroznik)
            *wyroznik = marker;
        doc = std::move(loaded);
        return true;
    } catch (...) {
        zz::ErrorShow(CaptionPoprawa + QStringLiteral(":PoprawMGDOK"));
        return false;
    }
}

std::optional<DokumentMagazynowy> wczytajDokument(dao::Database& db, int registerId, const QString& kind,
                                                  const QString& number)
{
    // Unlike PoprawMGDOK, this loader neither checks the register's kinds nor catches errors;
    // database failures propagate.
    dao::Recordset header = db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
        dao::RecordsetType::Snapshot, 0, {registerId, kind, number});
    if (header.Eof())
        return std::nullopt;
    DokumentMagazynowy doc;
    doc.registerId = registerId;
    doc.databaseName = db.Name();
    readHeader(db, doc, header);

    // The lines are filled row by row in Pozycja order, with no marker comparison, so gaps in the
    // positions stay as stored.
    dao::Recordset lines = db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ? ORDER BY Pozycja"),
        dao::RecordsetType::Snapshot, 0, {registerId, kind, number});
    for (; !lines.Eof(); lines.MoveNext()) {
        LiniaDokumentu line;
        WpiszWierszMGPOZ(db, line, lines);
        doc.lines.push_back(line);
    }
    return doc;
}

} // namespace documents
