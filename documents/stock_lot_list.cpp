// The stock-lot picker's queries, captions and the re-read of a pick.
#include "documents/stock_lot_list.h"

namespace documents {

namespace {

// The joins sit in the WHERE clause, so a lot whose product has no matching swgpr group is not
// listed. The leading and trailing spaces let it follow the column list and be followed by "And"
// conditions.
const QString FromJoins = QStringLiteral(
    " FROM mgkar, swpro, swgpr WHERE mgkar.Indpro = swpro.Indpro And swpro.indgpr = swgpr.indgpr ");

} // namespace

QString stockLotSelect(bool grouped)
{
    // Sums are rounded to three decimals, the price is the highest one among the lots, and values
    // are summed. The five Nulls stand in for uwagi, inddok, Numer, Data and Pozycja. This keeps
    // both forms at 16 columns, so the captions and formats fit either form.
    if (grouped)
        return QStringLiteral("SELECT mgkar.indpro, swpro.Indgpr, swgpr.nazwa, swpro.Symbol, swpro.Numkat, swpro.Nazwa, "
                              "Round(sum(mgkar.Ilosc),3) As [Ilosc], Round(sum(mgkar.Iloscpocz),3) As [Stanpocz], "
                              "swpro.Indjed, max(mgkar.cenazak) As [cenazak], sum(mgkar.WartNetto) As [WartNetto], "
                              "Null, Null, Null, Null, Null")
               + FromJoins;
    // Each lot's quantity is rounded to three decimals through Round(x*1000,0)/1000. For example
    // 2.1249999 becomes 2.125.
    return QStringLiteral("SELECT mgkar.indpro, swpro.Indgpr, swgpr.nazwa, swpro.Symbol, swpro.Numkat, swpro.Nazwa, "
                          "Round(mgkar.Ilosc*1000,0)/1000 As [Ilosc], Round(mgkar.Iloscpocz*1000,0)/1000 As "
                          "[Stanpocz], swpro.Indjed, mgkar.cenazak, mgkar.WartNetto, mgkar.uwagi, mgkar.inddok, "
                          "mgkar.Numer, mgkar.Data, mgkar.Pozycja")
           + FromJoins;
}

QString stockLotGroupBy(bool grouped)
{
    // These are exactly the seven columns the grouped SELECT does not aggregate. The flat list has
    // no grouping.
    return grouped ? QStringLiteral("mgkar.indpro, swpro.Indgpr, swgpr.nazwa, swpro.Symbol, swpro.Numkat, swpro.Nazwa, "
                                    "swpro.Indjed ")
                   : QString();
}

QString stockLotContext(int registerId)
{
    // The register id is a number; no text of the user's enters here.
    return QStringLiteral(" And mgkar.Indrmg = ") + QString::number(registerId)
           + QStringLiteral(" And swgpr.Rodzaj = 'Towary'");
}

QStringList stockLotCaptions()
{
    // Index i captions column i of stockLotSelect, from mgkar.indpro (0) to mgkar.Pozycja (15).
    return {QStringLiteral("Nr towaru"),   QStringLiteral("Nr grupy"),        QStringLiteral("Grupa"),
            QStringLiteral("Symbol"),      QStringLiteral("Numer katalogowy"), QStringLiteral("Nazwa towaru"),
            QStringLiteral("Stan"),        QStringLiteral("Stan początkowy"), QStringLiteral("Jm."),
            QStringLiteral("Cena zakupu"), QStringLiteral("WartNetto"),       QStringLiteral("Uwagi"),
            QStringLiteral("Z.Dokument"),  QStringLiteral("Z.Numer"),         QStringLiteral("Z.Data"),
            QStringLiteral("Z.Pozycja")};
}

QStringList stockLotFormats()
{
    // Sixteen empty entries, meaning no format. Set are the quantities (6, 7), price and value (9,
    // 10) and the date (14).
    QStringList formats(16);
    formats[6] = QStringLiteral("General Number");
    formats[7] = QStringLiteral("General Number");
    formats[9] = QStringLiteral("#,##0.00");
    formats[10] = QStringLiteral("#,##0.00");
    formats[14] = QStringLiteral("Short Date");
    return formats;
}

dao::Recordset stockLotRead(dao::Database& db, int registerId, const vb::Variant& product, const QString& kind,
                            const vb::Variant& number, const vb::Variant& position)
{
    QString sql = QStringLiteral("SELECT mgkar.indpro, mgkar.Inddok, mgkar.numer, mgkar.pozycja, swpro.Nazwa AS Nazwa, "
                                 "swpro.indjed AS indjed, mgkar.Ilosc, CStr(mgkar.Ilosc) & ' z ' & "
                                 "CStr(mgkar.Iloscpocz) AS Stanpocz, mgkar.cenazak, mgkar.Data FROM mgkar, swpro WHERE "
                                 "mgkar.indpro = swpro.indpro And mgkar.indrmg = ? And mgkar.indpro = ?");
    // The register and product are bound in the order of the two placeholders, with the register
    // converted to a 32-bit integer.
    dao::Parameters parameters{vb::Variant(std::int32_t(registerId)), product};
    // An empty kind leaves all of the product's lots. Otherwise kind, number and position are
    // bound in the order of the three added placeholders.
    if (!kind.isEmpty()) {
        sql += QStringLiteral(" And mgkar.inddok = ? And mgkar.numer = ? And mgkar.pozycja = ?");
        parameters.push_back(vb::Variant(kind));
        parameters.push_back(number);
        parameters.push_back(position);
    }
    // Oldest lot first, with position breaking ties within a date.
    sql += QStringLiteral(" ORDER BY mgkar.Data, mgkar.pozycja");
    // Read as a snapshot with no options; a failure propagates to the caller.
    return db.OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, parameters);
}

} // namespace documents
