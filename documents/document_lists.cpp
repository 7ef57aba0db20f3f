/*
 * Builds the SQL text, column captions, display formats, sort orders and filter fields for two
 * grids: warehouse document headers from mgdok, and document lines from mgpoz joined with swpro
 * (and, in the lines list, with mgdok). Each grid has a base SELECT that ends open for appended "
 * AND ..." conditions, a totals SELECT with the same column count, and captions, formats and
 * filter fields in the same column order. A column index therefore has to stay the same across all
 * of these lists. kontekstRejestruSql and zrodloPrzychoduSql build such AND fragments and also
 * fill a description of the filter for the caller.
 */
#include "documents/document_lists.h"

#include "platform/dao/sql_quote.h"
#include "platform/vb/vb_error.h"

namespace documents {

// "WHERE 1 = 1" lets callers append " AND ..." fragments without checking whether a condition is
// already there; the 15 columns match the captions and formats.
QString dokumentyListaSql()
{
    return QStringLiteral("SELECT mgdok.Indrmg, mgdok.Rodzaj, mgdok.Inddok, mgdok.Numer, mgdok.Data, mgdok.Indkon, "
                          "mgdok.Nazkon, mgdok.WartNetto, mgdok.Podstawa, mgdok.Uwagi, mgdok.Indsdm, mgdok.Miesiac, "
                          "mgdok.Rok, mgdok.Indoso, mgdok.Wskzam FROM mgdok WHERE 1 = 1 ");
}

// Also 15 columns so the totals row lines up with the list: the count sits under Numer (index 3)
// and the sum under WartNetto (index 7).
QString dokumentySumySql()
{
    return QStringLiteral("SELECT null, null, null, count(*), null, null, null, sum(mgdok.WartNetto), null, null, "
                          "null, null, null, null, null FROM mgdok WHERE 1 = 1 ");
}

QStringList dokumentyKolumny()
{
    return {QStringLiteral("Nr magazynu"), QStringLiteral("Rodzaj"), QStringLiteral("Dokument"),
            QStringLiteral("Numer"), QStringLiteral("Data"), QStringLiteral("Nr kontrahenta"),
            QStringLiteral("Nazwa kontrahenta, wydziału, oddziału"), QStringLiteral("Wartość netto"),
            QStringLiteral("Podstawa wystawienia"), QStringLiteral("Uwagi"), QStringLiteral("Nr stopki"),
            QStringLiteral("Miesiąc"), QStringLiteral("Rok"), QStringLiteral("Wprowadził"),
            QStringLiteral("Zamknięty")};
}

QStringList dokumentyFormaty()
{
    // One entry per column, all empty except Data (index 4) and Wskzam (index 14).
    QStringList formats(15);
    formats[4] = QStringLiteral("Short Date");
    formats[14] = QStringLiteral("Yes/No");
    return formats;
}

QString dokumentyNumerOrder()
{
    // The newest period comes first; Val(numer) sorts by the number's leading numeric value, so 10
    // comes before 9 rather than after it as text would.
    return QStringLiteral("mgdok.rok DESC, mgdok.miesiac DESC, Val(mgdok.numer) DESC, mgdok.Inddok DESC ");
}

QList<zz::KarField> dokumentyFiltrPola()
{
    using T = zz::KarFieldType;
    // Same order and count as the list's columns, so a filter on column i refers to field i.
    return {{QStringLiteral("mgdok.Indrmg"), T::Number},   {QStringLiteral("mgdok.Rodzaj"), T::Number},
            {QStringLiteral("mgdok.Inddok"), T::Text},     {QStringLiteral("mgdok.Numer"), T::Text},
            {QStringLiteral("mgdok.Data"), T::Date},       {QStringLiteral("mgdok.Indkon"), T::Number},
            {QStringLiteral("mgdok.Nazkon"), T::Text},     {QStringLiteral("mgdok.WartNetto"), T::Number},
            {QStringLiteral("mgdok.Podstawa"), T::Text},   {QStringLiteral("mgdok.Uwagi"), T::Text},
            {QStringLiteral("mgdok.Indsdm"), T::Number},   {QStringLiteral("mgdok.Miesiac"), T::Number},
            {QStringLiteral("mgdok.Rok"), T::Number},      {QStringLiteral("mgdok.Indoso"), T::Text},
            {QStringLiteral("mgdok.Wskzam"), T::Boolean}};
}

// The register id is written as a number while kind and number go through dao::sqlQuote; the inner
// join with swpro returns only lines whose product is in swpro.
QString pozycjeDokumentuSql(int registerId, const QString& kind, const QString& number)
{
    return QStringLiteral("SELECT mgpoz.Pozycja, mgpoz.Indpro, swpro.Symbol, swpro.Numkat, swpro.Nazwa, mgpoz.Ilosc, "
                          "swpro.Indjed, mgpoz.Cenazak, mgpoz.WartNetto, mgpoz.Uwagi, mgpoz.Indwks, mgpoz.ZInddok, "
                          "mgpoz.ZNumer, mgpoz.ZPozycja, mgpoz.ZData FROM mgpoz, swpro WHERE mgpoz.Indpro = "
                          "swpro.Indpro AND mgpoz.indrmg = ")
           + QString::number(registerId) + QStringLiteral(" AND mgpoz.Inddok = ") + dao::sqlQuote(kind)
           + QStringLiteral(" AND mgpoz.Numer = ") + dao::sqlQuote(number);
}

// kelmorin changes only the caption of the value column.
QStringList pozycjeDokumentuKolumny(bool kelmorin)
{
    return {QStringLiteral("Pozycja"), QStringLiteral("Nr produktu"), QStringLiteral("Symbol"),
            QStringLiteral("Numer katalogowy"), QStringLiteral("Nazwa towaru"), QStringLiteral("Ilość"),
            QStringLiteral("Jm"), QStringLiteral("Cena zakupu"),
            kelmorin ? QStringLiteral("Wartość") : QStringLiteral("Wartość netto"), QStringLiteral("Uwagi"),
            QStringLiteral("Wyróżnik"), QStringLiteral("Z-Dokument"), QStringLiteral("Z-Numer"),
            QStringLiteral("Z-Pozycja"), QStringLiteral("Z-Data")};
}

QStringList pozycjeDokumentuFormaty()
{
    // 15 entries: Ilosc (index 5) and ZData (index 14) get a format.
    QStringList formats(15);
    formats[5] = QStringLiteral("General Number");
    formats[14] = QStringLiteral("Short Date");
    return formats;
}

QString pozycjeListaSql()
{
    // 18 columns; the join with mgdok on register, number and kind supplies the counterparty name,
    // and the text ends after the joins so " AND ..." fragments extend it.
    return QStringLiteral("SELECT mgpoz.inddok, mgpoz.numer, mgpoz.Pozycja, mgpoz.data, mgdok.Nazkon, mgpoz.Indpro, "
                          "swpro.Symbol, swpro.Nazwa, mgpoz.Ilosc, swpro.Indjed, mgpoz.Cenazak, mgpoz.WartNetto, "
                          "mgpoz.indwks, mgpoz.Uwagi, mgpoz.ZInddok, mgpoz.ZNumer, mgpoz.ZPozycja, mgpoz.ZData "
                          "FROM mgpoz, mgdok, swpro WHERE mgpoz.indrmg = mgdok.indrmg And mgpoz.Numer = mgdok.Numer "
                          "And mgpoz.Inddok = mgdok.Inddok And mgpoz.Indpro = swpro.Indpro ");
}

QString pozycjeSumySql()
{
    // Count under index 0, rounded quantity sum under Ilosc (8), mean price under Cenazak (10);
    // each value is rounded before summing, so lines of 0.004 and 0.004 total 0, the sum of the
    // shown values.
    return QStringLiteral("SELECT count(*), null, null, null, null, null, null, null, Round(sum(mgpoz.Ilosc),3), "
                          "null, avg(mgpoz.Cenazak), sum(round(mgpoz.WartNetto,2)), null, null, null, null, null, "
                          "null FROM mgpoz, mgdok, swpro WHERE mgpoz.indrmg = mgdok.indrmg And mgpoz.Numer = "
                          "mgdok.Numer And mgpoz.Inddok = mgdok.Inddok And mgpoz.Indpro = swpro.Indpro ");
}

QStringList pozycjeKolumny()
{
    return {QStringLiteral("Dokument"), QStringLiteral("Numer"), QStringLiteral("Pozycja"), QStringLiteral("Data"),
            QStringLiteral("Kontrahent, Wydział, Oddział"), QStringLiteral("Nr produktu"),
            QStringLiteral("Symbol produktu"), QStringLiteral("Nazwa towaru"), QStringLiteral("Ilość"),
            QStringLiteral("Jm"), QStringLiteral("Cena zakupu"), QStringLiteral("Wartość netto"),
            QStringLiteral("Wyróżnik"), QStringLiteral("Uwagi"), QStringLiteral("Z Dokument"),
            QStringLiteral("Z Numer"), QStringLiteral("Z Pozycja"), QStringLiteral("Z Data")};
}

QStringList pozycjeFormaty()
{
    // 18 entries: data (index 3) and Ilosc (index 8) get a format.
    QStringList formats(18);
    formats[3] = QStringLiteral("Short Date");
    formats[8] = QStringLiteral("General Number");
    return formats;
}

QString pozycjeNumerOrder()
{
    // Sorts on the line's own year and month, newest first, then by position ascending within a
    // number.
    return QStringLiteral("mgpoz.rok DESC, mgpoz.miesiac DESC, Val(mgpoz.numer) DESC, mgpoz.Pozycja ");
}

QList<zz::KarField> pozycjeFiltrPola()
{
    using T = zz::KarFieldType;
    // Same order as the 18 list columns.
    return {{QStringLiteral("mgpoz.inddok"), T::Text},    {QStringLiteral("mgpoz.numer"), T::Text},
            {QStringLiteral("mgpoz.Pozycja"), T::Number}, {QStringLiteral("mgpoz.data"), T::Date},
            {QStringLiteral("mgdok.Nazkon"), T::Text},    {QStringLiteral("mgpoz.Indpro"), T::Number},
            {QStringLiteral("swpro.Symbol"), T::Text},    {QStringLiteral("swpro.Nazwa"), T::Text},
            {QStringLiteral("mgpoz.Ilosc"), T::Number},   {QStringLiteral("swpro.Indjed"), T::Text},
            {QStringLiteral("mgpoz.Cenazak"), T::Number}, {QStringLiteral("mgpoz.WartNetto"), T::Number},
            {QStringLiteral("mgpoz.indwks"), T::Text},    {QStringLiteral("mgpoz.Uwagi"), T::Text},
            {QStringLiteral("mgpoz.ZInddok"), T::Text},   {QStringLiteral("mgpoz.ZNumer"), T::Text},
            {QStringLiteral("mgpoz.ZPozycja"), T::Number}, {QStringLiteral("mgpoz.ZData"), T::Date}};
}

// Always limits to registerId; month and year are added only when both are positive, so month 3
// with year Y adds both conditions and sets opis to "Okres obliczeniowy = 3.Y; ".
QString kontekstRejestruSql(const QString& table, int registerId, int month, int year, QString& opis)
{
    QString sql = QStringLiteral(" AND ") + table + QStringLiteral(".indrmg = ") + QString::number(registerId)
                  + QLatin1Char(' ');
    // Cleared first, so with either value zero the caller gets an empty description along with the
    // register condition alone.
    opis.clear();
    if (month > 0 && year > 0) {
        sql += QStringLiteral(" AND ") + table + QStringLiteral(".miesiac = ") + QString::number(month)
               + QStringLiteral(" AND ") + table + QStringLiteral(".rok = ") + QString::number(year)
               + QLatin1Char(' ');
        opis = QStringLiteral("Okres obliczeniowy = %1.%2; ").arg(month).arg(year);
    }
    return sql;
}

QString zrodloPrzychoduSql(const QString& kind, const QString& kindText, const QString& number,
                           const QString& position, QString& opis)
{
    QString sql;
    // Each non-empty argument adds one AND condition; empty ones add nothing, so all three empty
    // give an empty string.
    if (!kind.isEmpty())
        sql += QStringLiteral(" AND mgpoz.ZInddok = ") + dao::sqlQuote(kind) + QLatin1Char(' ');
    // The number adds the condition built by zz::likePrefixCondition on ZNumer.
    if (!number.isEmpty())
        sql += zz::likePrefixCondition(QStringLiteral("mgpoz.ZNumer"), number);
    if (!position.isEmpty()) {
        bool ok = false;
        // The position is trimmed and must parse as an integer: " 12 " gives 12, while "x" or only
        // blanks throws VbError 13.
        const qint64 value = position.trimmed().toLongLong(&ok);
        if (!ok)
            throw vb::VbError(13, QStringLiteral("zrodloPrzychoduSql"), QStringLiteral("Type mismatch"));
        sql += QStringLiteral(" AND mgpoz.ZPozycja = ") + QString::number(value) + QLatin1Char(' ');
    }
    opis.clear();
    // A description is written only when a kind or number is given, so a position alone filters
    // without one; kindText, not kind, goes into it.
    if (!number.isEmpty() || !kind.isEmpty())
        opis = QStringLiteral("Źródło przychodu = ") + kindText + QStringLiteral(" Nr ") + number
               + QStringLiteral(" Poz. ") + position + QStringLiteral("; ");
    return sql;
}

} // namespace documents
