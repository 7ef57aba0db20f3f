// Reading a stored document and its lines into the model.
#include "documents/document_loader.h"

#include <cmath>

#include "platform/dao/recordset.h"
#include "stock/lot_key.h"
#include "stock/source_text.h"
#include "stock/stock_lookup.h"

namespace documents {
namespace {

QString text(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

// The name of row `id` of a dictionary table (swkom, swrmg); empty when there is none.
QString nameOf(dao::Database& db, const QString& sql, qint32 id)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, {id});
    return rs.Eof() ? QString() : text(rs.value(QStringLiteral("Nazwa")));
}

void readCounterparty(dao::Database& db, DokumentMagazynowy& doc, const dao::Recordset& header)
{
    const vb::Variant indkon = header.value(QStringLiteral("Indkon"));
    const qint32 id = indkon.isNull() ? 0 : qint32(indkon.toLong());
    if (doc.kind == QLatin1String("PZ") || doc.kind == QLatin1String("WZ")) {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT Indkon, Nazwa, Kod, Miejscowosc, Ulica, Nrdomu FROM swkon WHERE indkon = ?"),
            dao::RecordsetType::Snapshot, 0, {id});
        if (rs.Eof())
            return; // a contractor since deleted leaves the counterparty empty
        doc.counterpartyId = id;
        doc.counterpartyName = text(rs.value(QStringLiteral("Nazwa")));
        doc.counterpartyAddress = QString(text(rs.value(QStringLiteral("Kod"))) + QLatin1Char(' ')
                                   + text(rs.value(QStringLiteral("Miejscowosc"))) + QLatin1Char(' ')
                                   + text(rs.value(QStringLiteral("Ulica"))) + QLatin1Char(' ')
                                   + text(rs.value(QStringLiteral("Nrdomu"))))
                                      .trimmed();
    } else if (doc.kind == QLatin1String("MP") || doc.kind == QLatin1String("MR")) {
        doc.counterpartyId = id;
        doc.counterpartyName = nameOf(db, QStringLiteral("SELECT Nazwa FROM swrmg WHERE indrmg = ?"), id);
    } else if (doc.kind == QLatin1String("PW") || doc.kind == QLatin1String("RW")
               || doc.kind == QLatin1String("ZW")) {
        doc.counterpartyId = id;
        doc.counterpartyName = nameOf(db, QStringLiteral("SELECT Nazwa FROM swkom WHERE indkom = ?"), id);
    } else {
        doc.counterpartyName = text(header.value(QStringLiteral("Nazkon")));
        doc.counterpartyAddress = text(header.value(QStringLiteral("Adrkon")));
    }
}

LiniaDokumentu readLine(dao::Database& db, const dao::Recordset& rs)
{
    LiniaDokumentu line;
    line.lp = int(rs.value(QStringLiteral("Pozycja")).toLong());
    line.productId = int(rs.value(QStringLiteral("Indpro")).toLong());
    const double quantity = std::fabs(rs.value(QStringLiteral("Ilosc")).toDouble());
    line.quantity = quantity;
    line.korekta = quantity;
    line.price = rs.value(QStringLiteral("Cenazak")).isNull() ? vb::Currency()
                                                             : rs.value(QStringLiteral("Cenazak")).toCurrency();
    const vb::Currency value = rs.value(QStringLiteral("WartNetto")).isNull()
                                   ? vb::Currency()
                                   : rs.value(QStringLiteral("WartNetto")).toCurrency();
    line.value = value < vb::Currency() ? -value : value;
    line.remarks = text(rs.value(QStringLiteral("Uwagi")));
    line.marker = text(rs.value(QStringLiteral("Indwks")));
    const int registerId = int(rs.value(QStringLiteral("Indrmg")).toLong());
    const vb::Variant zPozycja = rs.value(QStringLiteral("ZPozycja"));
    if (!zPozycja.isNull())
        line.source = stock::sourceText(stock::LotKey{registerId, text(rs.value(QStringLiteral("ZInddok"))),
                                                      text(rs.value(QStringLiteral("ZNumer"))),
                                                      int(zPozycja.toLong())});
    dao::Recordset product = db.OpenRecordset(
        QStringLiteral("SELECT Nazwa, Symbol, Indjed FROM swpro WHERE indpro = ?"), dao::RecordsetType::Snapshot, 0,
        {line.productId});
    if (!product.Eof()) {
        line.productName = text(product.value(QStringLiteral("Nazwa")));
        line.symbol = text(product.value(QStringLiteral("Symbol")));
        line.unit = text(product.value(QStringLiteral("Indjed")));
    }
    line.stan = stock::MagazynIlosc(db, registerId, line.productId);
    return line;
}

} // namespace

std::optional<DokumentMagazynowy> wczytajDokument(dao::Database& db, int registerId, const QString& kind,
                                                  const QString& number)
{
    dao::Recordset header = db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
        dao::RecordsetType::Snapshot, 0, {registerId, kind, number});
    if (header.Eof())
        return std::nullopt;
    DokumentMagazynowy doc;
    doc.registerId = registerId;
    doc.databaseName = db.Name();
    doc.kind = text(header.value(QStringLiteral("Inddok")));
    doc.number = text(header.value(QStringLiteral("Numer")));
    doc.storedKind = doc.kind;
    doc.storedNumber = doc.number;
    const vb::Variant date = header.value(QStringLiteral("Data"));
    if (!date.isNull())
        doc.date = date.toDate().toQDate();
    doc.podstawa = text(header.value(QStringLiteral("Podstawa")));
    doc.uwagi = text(header.value(QStringLiteral("Uwagi")));
    doc.indsdm = header.value(QStringLiteral("Indsdm"));
    readCounterparty(db, doc, header);

    dao::Recordset lines = db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ? ORDER BY Pozycja"),
        dao::RecordsetType::Snapshot, 0, {registerId, kind, number});
    for (; !lines.Eof(); lines.MoveNext())
        doc.lines.push_back(readLine(db, lines));
    return doc;
}

} // namespace documents
