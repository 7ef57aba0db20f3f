// The stock-card list's selects, grouping, sums and columns (see stock_card_list.h).
#include "stocktaking/stock_card_list.h"

namespace stock {

namespace {

// The joins are written as WHERE conditions, so each caller appends its conditions as " AND ...".
// A lot whose product or group is missing matches no row and is not listed.
const QString From = QStringLiteral(
    "FROM mgkar, swpro, swgpr WHERE mgkar.Indpro = swpro.Indpro AND swpro.indgpr = swgpr.indgpr ");

// The product columns 0 to 5, the same in both views.
const QString ProductColumns =
    QStringLiteral("mgkar.indpro, swpro.Indgpr, swgpr.Nazwa, swpro.Symbol, swpro.Numkat, swpro.Nazwa, ");

} // namespace

// Each lot rounds on its own: Round(1.0004*1000,0)/1000 = Round(1000.4,0)/1000 = 1. Stanpocz joins
// the two rounded numbers as text, e.g. "1 z 1".
QString stockCardLotSelect()
{
    return QStringLiteral("SELECT ") + ProductColumns
        + QStringLiteral("Round(mgkar.Ilosc*1000,0)/1000 As [Ilosc], Round(mgkar.Iloscpocz*1000,0)/1000 As [Iloscpocz], "
                         "Round(mgkar.Ilosc*1000,0)/1000 & ' z ' & Round(mgkar.Iloscpocz*1000,0)/1000 As [Stanpocz], "
                         "swpro.Indjed, mgkar.cenazak, mgkar.WartNetto, mgkar.uwagi, mgkar.inddok, mgkar.Numer, "
                         "mgkar.Data, mgkar.Pozycja ")
        + From;
}

// Rounds after summing, so two lots of 1.0004 show 2.001 where the lot view shows 1 twice. The
// price is the plain average of the lots' prices, not weighted by quantity. The five trailing
// Nulls keep all 17 positions, so captions and formats fit both views.
QString stockCardProductSelect()
{
    return QStringLiteral("SELECT ") + ProductColumns
        + QStringLiteral("Round(sum(mgkar.Ilosc),3) As [Ilosc], Round(sum(mgkar.Iloscpocz),3) As [Iloscpocz], "
                         "Round(sum(mgkar.Ilosc),3) & ' z ' & Round(sum(mgkar.Iloscpocz),3) As [Stanpocz], "
                         "swpro.Indjed, avg(mgkar.cenazak) As [cenazak], sum(mgkar.WartNetto) As [WartNetto], "
                         "Null As [uwagi], Null As [inddok], Null As [Numer], Null As [Data], Null As [Pozycja] ")
        + From;
}

// Must name every non-aggregated column of stockCardProductSelect, including Indjed, which comes
// after the sums there.
QString stockCardGroupBy()
{
    return QStringLiteral(
        "mgkar.indpro, swpro.Indgpr, swgpr.nazwa, swpro.Symbol, swpro.Numkat, swpro.Nazwa, swpro.Indjed ");
}

// 17 outputs, one under each column. Rounding each lot's value before adding differs from rounding
// the total: two lots worth 0.004 each give 0, where the unrounded sum 0.008 would round to 0.01.
QString stockCardSumsSelect()
{
    return QStringLiteral("SELECT Null, Null, Null, Null, Null, Null, Round(sum(mgkar.Ilosc),3), "
                          "Round(sum(mgkar.Iloscpocz),3), "
                          "Round(sum(mgkar.Ilosc),3) & ' z ' & Round(sum(mgkar.Iloscpocz),3), Null, Null, "
                          "sum(round(mgkar.WartNetto,2)), Null, Null, Null, Null, Null ")
        + From;
}

// The key is written into the SQL as a number. The leading " AND" and the trailing space let it
// sit between other conditions.
QString stockCardRegisterCondition(qint32 rejestrId)
{
    return QStringLiteral(" AND mgkar.indrmg = ") + QString::number(rejestrId) + QLatin1Char(' ');
}

// In StockCardColumn order; only the value column's caption depends on `kelmorin`.
QStringList stockCardCaptions(bool kelmorin)
{
    return {QStringLiteral("Nr produktu"),
            QStringLiteral("Nr grupy"),
            QStringLiteral("Grupa"),
            QStringLiteral("Symbol"),
            QStringLiteral("Numer katalogowy"),
            QStringLiteral("Nazwa towaru"),
            QStringLiteral("Stan"),
            QStringLiteral("Stan początkowy"),
            QStringLiteral("Stan z dostawy"),
            QStringLiteral("Jm."),
            QStringLiteral("Cena zakupu"),
            kelmorin ? QStringLiteral("Wartość") : QStringLiteral("Wartość netto"),
            QStringLiteral("Uwagi"),
            QStringLiteral("Z.Dokument"),
            QStringLiteral("Z.Numer"),
            QStringLiteral("Z.Data"),
            QStringLiteral("Z.Pozycja")};
}

QStringList stockCardNumberFormats()
{
    // StockCardColumnCount entries, empty except the two set here.
    QStringList formats(StockCardColumnCount);
    formats[ColIlosc] = QStringLiteral("General Number");
    formats[ColData] = QStringLiteral("Short Date");
    return formats;
}

// Pairs each filterable expression with its type. The three computed entries repeat the lot
// select's expressions character for character, so they must change together with
// stockCardLotSelect.
QList<zz::KarField> stockCardFilterFields()
{
    using zz::KarFieldType;
    return {{QStringLiteral("mgkar.indpro"), KarFieldType::Number},
            {QStringLiteral("swpro.Indgpr"), KarFieldType::Number},
            {QStringLiteral("swgpr.Nazwa"), KarFieldType::Text},
            {QStringLiteral("swpro.Symbol"), KarFieldType::Text},
            {QStringLiteral("swpro.Numkat"), KarFieldType::Text},
            {QStringLiteral("swpro.Nazwa"), KarFieldType::Text},
            {QStringLiteral("mgkar.Ilosc"), KarFieldType::Number},
            {QStringLiteral("mgkar.Iloscpocz"), KarFieldType::Number},
            // the computed columns as the list's select writes them
            {QStringLiteral("Round(mgkar.Ilosc*1000,0)/1000"), KarFieldType::Number},
            {QStringLiteral("Round(mgkar.Iloscpocz*1000,0)/1000"), KarFieldType::Number},
            {QStringLiteral("Round(mgkar.Ilosc*1000,0)/1000 & ' z ' & Round(mgkar.Iloscpocz*1000,0)/1000"),
             KarFieldType::Text},
            {QStringLiteral("swpro.Indjed"), KarFieldType::Text},
            {QStringLiteral("mgkar.cenazak"), KarFieldType::Number},
            {QStringLiteral("mgkar.WartNetto"), KarFieldType::Number},
            {QStringLiteral("mgkar.uwagi"), KarFieldType::Text},
            {QStringLiteral("mgkar.inddok"), KarFieldType::Text},
            {QStringLiteral("mgkar.Numer"), KarFieldType::Text},
            {QStringLiteral("mgkar.Data"), KarFieldType::Date},
            {QStringLiteral("mgkar.Pozycja"), KarFieldType::Number}};
}

} // namespace stock
