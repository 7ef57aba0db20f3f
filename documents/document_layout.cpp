// The kind layout table, the firm text of the protocol kinds and the longest number.
#include "documents/document_layout.h"

#include <QDate>

#include "app/database/record_values.h"
#include "platform/dao/recordset.h"
#include "stock/number_template.h"

namespace documents {

// Codes compare exactly and case-sensitively, so "pz" or any unlisted code falls through to the
// protocol layout with Firma as the source.
UkladRodzaju ukladRodzaju(const QString& kind)
{
    if (kind == QLatin1String("PZ"))
        return {QStringLiteral("Dostawca (kontrahent)"), ZrodloKontrahenta::Kontrahent};
    if (kind == QLatin1String("WZ"))
        return {QStringLiteral("Odbiorca (kontrahent)"), ZrodloKontrahenta::Kontrahent};
    if (kind == QLatin1String("MP"))
        return {QStringLiteral("Dostawca (magazyn)"), ZrodloKontrahenta::Rejestry};
    if (kind == QLatin1String("MR"))
        return {QStringLiteral("Odbiorca (magazyn)"), ZrodloKontrahenta::Rejestry};
    if (kind == QLatin1String("RW"))
        return {QStringLiteral("Odbiorca (dział, wydział)"), ZrodloKontrahenta::Dzialy};
    if (kind == QLatin1String("ZW") || kind == QLatin1String("PW"))
        return {QStringLiteral("Dostawca (dział, wydział)"), ZrodloKontrahenta::Dzialy};
    return {QStringLiteral("Zedezaz (operacja wewnętrzna)"), ZrodloKontrahenta::Firma};
}

// Only Rejestry and Dzialy produce a query; registerId is used only to leave out the current
// register, so 7 gives "WHERE indrmg <> 7".
QString listaKontrahentowSql(ZrodloKontrahenta zrodlo, int registerId)
{
    switch (zrodlo) {
    case ZrodloKontrahenta::Rejestry:
        return QStringLiteral("SELECT indrmg, Nazwa FROM swrmg WHERE indrmg <> ") + QString::number(registerId)
               + QStringLiteral(" ORDER BY nazwa");
    case ZrodloKontrahenta::Dzialy:
        return QStringLiteral("SELECT indkom, Nazwa FROM swkom ORDER BY nazwa");
    default:
        return QString();
    }
}

bool pokazAutoMP(const QString& kind, bool autoMP)
{
    // True only for MR with the option on; MP never shows the mark.
    return autoMP && kind == QLatin1String("MR");
}

// Reads only the first row of dbfir; an empty table gives nullopt.
std::optional<DaneFirmy> firmaKontrahent(dao::Database& db, const QString& registerName)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dbfir"), dao::RecordsetType::Snapshot);
    if (rs.Eof())
        return std::nullopt;
    const auto text = [&](const char* column) { return zz::RstToText(rs.Fields(QLatin1String(column))).toString(); };
    DaneFirmy firm;
    firm.nazwa = QStringLiteral("Zedezaz: ") + registerName + QStringLiteral(" - ") + text("nazwa");
    // The parts are joined by single blanks without skipping empty ones, so a missing street
    // leaves two blanks between the town and the house number.
    firm.adres = text("Kod") + QLatin1Char(' ') + text("Miejscowosc") + QLatin1Char(' ') + text("Ulica")
                 + QLatin1Char(' ') + text("Nrdomu");
    const QString flat = text("Nrlokalu");
    // The "/" and the flat are appended only when Nrlokalu is not empty.
    if (!flat.isEmpty())
        firm.adres += QLatin1Char('/') + flat;
    return firm;
}

QString najdluzszyNumer(const stock::NumeracjaRejestru& numeracja, int maxLength)
{
    // Editable numbering or a blank template gives maxLength zeros; for example, 10 gives ten "0"
    // characters.
    if (numeracja.NumEdycja || numeracja.NumSzablon.trimmed().isEmpty())
        return QString(maxLength, QLatin1Char('0'));
    // Fills the template with a six-digit running number and a fixed late date to get the longest
    // text it can produce, then cuts it to maxLength.
    const QString longest = stock::NumberUtworz(999999, vb::Date::fromQDate(QDate(2099, 12, 31)), numeracja.NumSzablon);
    return longest.left(maxLength);
}

} // namespace documents
