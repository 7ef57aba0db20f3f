// The columns and parameters of the two import files.
#include "dictionaries/import_definitions.h"

namespace zz {

// Each list is built on the first call and kept as a function-local static, so the returned
// reference stays valid for the whole run. QString's == is case-sensitive, so "SWKON" or any key
// other than ImportContractors and ImportProducts gets the shared empty list.
const std::vector<ImportColumn>& importColumns(const QString& dictionary)
{
    // Position matters. simulateImport writes file field i into grid column i+1, so entry i must
    // be the column with letter A+i. simulateImport also reads the external number at field 16
    // (the 17th entry, Q). SprawdzRoznice takes this list's back() for the NumZew width, so Q must
    // stay last. Each bracketed number becomes the cell's length limit through importColumnWidth.
    static const std::vector<ImportColumn> contractors = {
        {QStringLiteral("A.Nazwa kontrahenta* [255]"), 2100, QStringLiteral("nazwa")},
        {QStringLiteral("B.Skrót nazwy [60]"), 1400, QStringLiteral("Skrot")},
        {QStringLiteral("C.Symbol [10]"), 1200, QStringLiteral("symbol")},
        {QStringLiteral("D.Kod pocztowy [10]"), 1500, QStringLiteral("Kod")},
        {QStringLiteral("E.Miejscowość [40]"), 1500, QStringLiteral("Miejscowosc")},
        {QStringLiteral("F.Ulica [40]"), 1500, QStringLiteral("Ulica")},
        {QStringLiteral("G.Nr domu/lokalu [15]"), 1000, QStringLiteral("Nrdomu")},
        {QStringLiteral("H.NIP/Regon/Pesel [20]"), 2000, QStringLiteral("NumIde")},
        {QStringLiteral("I.Telefon [150]"), 1200, QStringLiteral("Telefon")},
        {QStringLiteral("J.Faks [50]"), 800, QStringLiteral("Faks")},
        {QStringLiteral("K.Nazwa banku [60]"), 1500, QStringLiteral("Bank")},
        {QStringLiteral("L.Nr rachunku [60]"), 1500, QStringLiteral("Rachunek")},
        {QStringLiteral("M.Odroczenie terminu płatności, w dniach [3]"), 3000, QStringLiteral("TerDni")},
        {QStringLiteral("N.Email kontrahenta [255]"), 1500, QStringLiteral("Email")},
        {QStringLiteral("O.Adres www kontrahenta [255]"), 2000, QStringLiteral("Www")},
        {QStringLiteral("P.Uwagi [255]"), 2000, QStringLiteral("Uwagi")},
        {QStringLiteral("Q.Oznaczenie zewnętrzne kontrahenta [20]"), 2800, QStringLiteral("NumZew")},
    };
    // The product columns A to F. The same rule holds: the entry's position is the file field
    // index, and the bracketed number caps the cell's length.
    static const std::vector<ImportColumn> products = {
        {QStringLiteral("A.Symbol produktu [24]"), 2000, QStringLiteral("symbol")},
        {QStringLiteral("B.Nr katalogowy [30]"), 2000, QStringLiteral("Numkat")},
        {QStringLiteral("C.Nazwa produktu [255]"), 2000, QStringLiteral("nazwa")},
        {QStringLiteral("D.Cena zakupu netto [15]"), 2000, QStringLiteral("Cenazak")},
        {QStringLiteral("E.Cena sprzedaży netto [15]"), 2000, QStringLiteral("Cenanet")},
        {QStringLiteral("F.Uwagi [255]"), 2000, QStringLiteral("Uwagi")},
    };
    // The result for an unknown key, so callers can loop over it without a check.
    static const std::vector<ImportColumn> none;
    if (dictionary == ImportContractors)
        return contractors;
    if (dictionary == ImportProducts)
        return products;
    return none;
}

// number, text, brak and emptyText are only read while the statics are initialized on the first
// call. Later calls build these locals and throw them away unused.
const std::vector<ImportParameter>& importParameters(const QString& dictionary)
{
    const QString number = QStringLiteral("NUMBER");
    const QString text = QStringLiteral("TEXT");
    const QString brak = QStringLiteral("(brak)");
    // An empty string as a start value. It differs from vb::Variant::missing(), which the header
    // describes as a parameter with no start value.
    const vb::Variant emptyText{QString()};
    // The rows of the sheet, in order. The group has no null entry (an empty QString) and starts
    // as empty text. The payment form and the identifier offer "(brak)" and start Missing. The
    // identifier's choices come from a fixed LIST instead of SQL.
    static const std::vector<ImportParameter> contractors = {
        {QStringLiteral("Grupa kontrahentów"), QStringLiteral("indgrk"), number, QStringLiteral("indgrk"),
         QStringLiteral("SELECT Indgko, Nazwa FROM swgko ORDER BY Nazwa"), QString(), emptyText},
        {QStringLiteral("Preferowana forma płatności"), QStringLiteral("indfpl"), number, QStringLiteral("indfpl"),
         QStringLiteral("SELECT Indfpl, Nazwa FROM swfpl ORDER BY Nazwa"), brak, vb::Variant::missing()},
        {QStringLiteral("Identyfikator"), QStringLiteral("symide"), text, QStringLiteral("SymIde"),
         QStringLiteral("LIST NIP;NIP|Regon;Regon|PESEL;PESEL"), brak, vb::Variant::missing()},
    };
    // All three product parameters offer "(brak)" and start as empty text. Unlike the group, the
    // unit and the VAT rate are typed TEXT.
    static const std::vector<ImportParameter> products = {
        {QStringLiteral("Grupa produktów"), QStringLiteral("indgpr"), number, QStringLiteral("indgpr"),
         QStringLiteral("SELECT Indgpr, Nazwa FROM swgpr ORDER BY Nazwa"), brak, emptyText},
        {QStringLiteral("Jednostka miary"), QStringLiteral("indjed"), text, QStringLiteral("indjed"),
         QStringLiteral("SELECT Indjed, Nazwa FROM swjed ORDER BY Nazwa"), brak, emptyText},
        {QStringLiteral("Stawka podatku VAT"), QStringLiteral("indvat"), text, QStringLiteral("indvat"),
         QStringLiteral("SELECT Indvat, Indvat & ' - ' & Nazwa FROM swvat ORDER BY Nazwa"), brak, emptyText},
    };
    static const std::vector<ImportParameter> none;
    if (dictionary == ImportContractors)
        return contractors;
    if (dictionary == ImportProducts)
        return products;
    return none;
}

} // namespace zz
