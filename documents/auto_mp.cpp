// Writing and finding the automatic MP counter-document.
#include "documents/auto_mp.h"

#include "app/database/record_check.h"
#include "app/database/record_values.h"
#include "platform/dao/recordset.h"
#include "stock/document_kind.h"
#include "stock/source_text.h"
#include "stock/stock_receipts.h"

namespace documents {

QString podstawaAutoMP(const QString& kind, const QString& number, const QString& senderName)
{
    return kind + QLatin1Char(' ') + number + QLatin1Char(' ') + senderName;
}

bool WystawAutoMP(dao::Database& db, int sendingRegister, const QString& senderName, const QString& kind,
                  const QString& number, int receivingRegister, const QString& mpNumber, const QString& userId,
                  QString& message)
{
    const QString mp = QStringLiteral("MP");
    dao::Recordset mr = db.OpenRecordset(
        QStringLiteral("SELECT * FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
        dao::RecordsetType::Snapshot, 0, {sendingRegister, kind, number});
    if (mr.Eof()) {
        message = QStringLiteral("Auto MP - Brak dokumentu MR");
        return false;
    }
    const vb::Variant date = mr.value(QStringLiteral("Data"));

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
    header[QStringLiteral("Podstawa")] = podstawaAutoMP(kind, number, senderName).left(50);
    header[QStringLiteral("WartNetto")] = mr.value(QStringLiteral("WartNetto"));
    header[QStringLiteral("Uwagi")] = mr.value(QStringLiteral("Uwagi"));
    header[QStringLiteral("Indsdm")] = mr.value(QStringLiteral("Indsdm"));
    header[QStringLiteral("Miesiac")] = mr.value(QStringLiteral("Miesiac"));
    header[QStringLiteral("Rok")] = mr.value(QStringLiteral("Rok"));
    header[QStringLiteral("Indoso")] = zz::EmptyToNull(userId);
    if (const std::optional<QString> missing = zz::rstCheckMessage(db, header, QStringLiteral("MGDOK"))) {
        header.CancelUpdate();
        message = *missing;
        return false;
    }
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
    for (; !lines.Eof(); lines.MoveNext()) {
        const int position = int(lines.value(QStringLiteral("Pozycja")).toLong());
        const float quantity = float(lines.value(QStringLiteral("Ilosc")).toDouble());
        const vb::Variant uwagi = lines.value(QStringLiteral("Uwagi"));
        const stock::StockLine lot{receivingRegister,
                                   mp,
                                   mpNumber,
                                   position,
                                   lines.value(QStringLiteral("Data")).toDate(),
                                   int(lines.value(QStringLiteral("Indpro")).toLong()),
                                   quantity,
                                   lines.value(QStringLiteral("Cenazak")).toCurrency(),
                                   uwagi.isNull() ? QString() : uwagi.toString()};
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
        for (const char* column : {"Data", "Pozycja", "Indpro", "Ilosc", "Cenazak", "WartNetto", "Indwks", "Uwagi",
                                   "Miesiac", "Rok"})
            out[QString::fromLatin1(column)] = lines.value(QString::fromLatin1(column));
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
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT Numer FROM mgdok WHERE indrmg = ? And inddok = 'MP' And indkon = ? And podstawa = ?"),
        dao::RecordsetType::Snapshot, 0,
        {receivingRegister, sendingRegister, podstawaAutoMP(kind, number, senderName).left(50)});
    if (rs.Eof())
        return std::nullopt;
    return rs[0].Value().toString();
}

} // namespace documents
