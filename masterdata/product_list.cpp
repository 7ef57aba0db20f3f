/*
 * Builds the product lists' SQL and grid texts from fixed strings. Both selects join swpro to
 * swgpr on indgpr and end with the goods-only condition and no ORDER BY. Each caption list follows
 * its select column for column, and the filter fields follow the card file's select. The delete
 * question wraps the product's name.
 */
#include "masterdata/product_list.h"

namespace zz {

namespace {

// Only goods are listed: the condition every refresh puts first.
const QString GoodsOnly = QStringLiteral(" AND swgpr.Rodzaj = 'Towary' ");

} // namespace

QString productCardFileSelect()
{
    // These 19 columns match the 19 captions of productCardFileCaptions position by position, so a
    // new column needs a caption at the same place.
    return QStringLiteral(
               "SELECT swpro.indpro, swpro.Aktywny, swgpr.nazwa, swgpr.Rodzaj, swpro.Symbol, swpro.numkat, swpro.Nazwa, "
               "swpro.indjed, swpro.cenazak, swpro.cenanet, swpro.indvat, swpro.cenabr, swpro.cenanet1, swpro.cenanet2, "
               "swpro.cenanet3, swpro.Indksp, swpro.Symksp, swpro.Uwagi, swpro.Rysunek FROM swpro, swgpr "
               "WHERE swpro.indgpr = swgpr.indgpr")
        + GoodsOnly;
}

QString productPickerSelect()
{
    // These 13 columns match productPickerCaptions; unlike the card file, the VAT code comes
    // before the prices and the purchase price comes after them, and the kind, discounted prices,
    // remarks and picture are left out.
    return QStringLiteral(
               "SELECT swpro.indpro, swpro.Aktywny, swgpr.nazwa, swpro.Symbol, swpro.Numkat, swpro.Nazwa, swpro.indjed, "
               "swpro.indvat, swpro.cenanet, swpro.cenabr, swpro.cenazak, swpro.indksp, swpro.symksp FROM swpro, swgpr "
               "WHERE swpro.indgpr = swgpr.indgpr")
        + GoodsOnly;
}

QStringList productCardFileCaptions()
{
    return {QStringLiteral("Nr produktu"),      QStringLiteral("Aktywny"),          QStringLiteral("Grupa"),
            QStringLiteral("Rodzaj"),           QStringLiteral("Symbol"),           QStringLiteral("Nr katalogowy"),
            QStringLiteral("Nazwa produktu"),   QStringLiteral("J.m."),             QStringLiteral("Cena zakupu"),
            QStringLiteral("Cena sp.netto"),    QStringLiteral("St.VAT"),           QStringLiteral("Cena sp.brutto"),
            QStringLiteral("Cena sp.netto R1"), QStringLiteral("Cena sp.netto R2"), QStringLiteral("Cena sp.netto R3"),
            QStringLiteral("Klasyfikacja"),     QStringLiteral("Symbol klasyfikacji"), QStringLiteral("Uwagi"),
            QStringLiteral("Plik rysunku")};
}

QStringList productPickerCaptions()
{
    return {QStringLiteral("Nr produktu"),   QStringLiteral("Aktywny"),       QStringLiteral("Grupa"),
            QStringLiteral("Symbol"),        QStringLiteral("Nr katalogowy"), QStringLiteral("Nazwa produktu"),
            QStringLiteral("Jm."),           QStringLiteral("St.VAT"),        QStringLiteral("Cena sp.netto"),
            QStringLiteral("Cena sp.brutto"), QStringLiteral("Cena zakupu"),  QStringLiteral("Klasyfikacja"),
            QStringLiteral("Symbol klasyfikacji")};
}

QList<KarField> productFilterFields()
{
    const KarFieldType text = KarFieldType::Text;
    const KarFieldType number = KarFieldType::Number;
    // Each entry is a card-file column, with its table prefix and its kind, in select order;
    // Aktywny is the one Boolean, the key and prices are numbers, and indvat is a code held as
    // text.
    return {{QStringLiteral("swpro.indpro"), number},   {QStringLiteral("swpro.Aktywny"), KarFieldType::Boolean},
            {QStringLiteral("swgpr.nazwa"), text},      {QStringLiteral("swgpr.Rodzaj"), text},
            {QStringLiteral("swpro.Symbol"), text},     {QStringLiteral("swpro.numkat"), text},
            {QStringLiteral("swpro.Nazwa"), text},      {QStringLiteral("swpro.indjed"), text},
            {QStringLiteral("swpro.cenazak"), number},  {QStringLiteral("swpro.cenanet"), number},
            {QStringLiteral("swpro.indvat"), text},     {QStringLiteral("swpro.cenabr"), number},
            {QStringLiteral("swpro.cenanet1"), number}, {QStringLiteral("swpro.cenanet2"), number},
            {QStringLiteral("swpro.cenanet3"), number}, {QStringLiteral("swpro.Indksp"), text},
            {QStringLiteral("swpro.Symksp"), text},     {QStringLiteral("swpro.Uwagi"), text},
            {QStringLiteral("swpro.Rysunek"), text}};
}

QString productDeleteQuestion(const QString& nazwa)
{
    // The name is joined in as it stands, for display only.
    return QStringLiteral("Produkt: ") + nazwa + QStringLiteral(" zostanie usunięty. Usunąć produkt?");
}

} // namespace zz
