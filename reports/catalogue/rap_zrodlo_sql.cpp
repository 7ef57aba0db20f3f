// The record sources of the templates, family by family.
#include "reports/catalogue/rap_zrodlo_sql.h"

#include <cmath>
#include <optional>
#include <QWidget>

#include "app/cardfile/kar_contract.h"
#include "app/cardfile/kar_data_source.h"
#include "app/database/base_connection.h"
#include "app/database/text_split.h"
#include "app/shell/window_registry.h"
#include "platform/dao/sql_quote.h"
#include "reports/catalogue/rap_header_read.h"
#include "reports/engine/rap_par.h"
#include "reports/engine/rap_par_to_sql.h"
#include "reports/engine/rap_print_state.h"
#include "reports/engine/sql_words.h"
#include "stock/document_kinds.h"

namespace zz {

namespace {

// The joins of the document query, shared by its plain and its grouped form.
const QString DocumentJoins = QStringLiteral(
    "FROM swvat INNER JOIN (swpro INNER JOIN ( mgpoz INNER JOIN ( mgdok LEFT JOIN swsdm ON mgdok.Indsdm = "
    "swsdm.Indsdm ) ON mgpoz.indrmg = mgdok.indrmg And mgpoz.Inddok = mgdok.Inddok And mgpoz.numer = mgdok.numer "
    ") ON swpro.Indpro = mgpoz.Indpro ) ON swvat.Indvat = swpro.Indvat ");

// The columns are document header fields first, then line, product and footer fields, ending with
// the product's net price and the VAT rate value. The grouped form and any position-bound
// definition depend on this order.
const QString DocumentSelect = QStringLiteral(
    "SELECT mgdok.Indrmg, mgdok.Rodzaj, mgdok.Inddok, mgdok.Numer, mgdok.Data, mgdok.Indkon, mgdok.Nazkon, "
    "mgdok.Adrkon, mgdok.WartNetto, mgdok.Podstawa, mgdok.Uwagi, mgdok.Indsdm, mgdok.Miesiac, mgdok.Rok, "
    "mgdok.Indoso, mgdok.Wskzam, mgpoz.Pozycja, mgpoz.Indpro, swpro.Symbol, swpro.Numkat, swpro.Nazwa, "
    "swpro.Indvat, Round(mgpoz.Ilosc*1000,0)/1000 As [Ilosc], swpro.Indjed, mgpoz.Cenazak, mgpoz.WartNetto, "
    "mgpoz.Uwagi, mgpoz.Indwks, mgpoz.ZInddok, mgpoz.ZNumer, mgpoz.ZPozycja, mgpoz.ZData, swsdm.Tresc, "
    "swpro.cenanet, swvat.wartosc ");

// The grouped form keeps the plain form's 35 columns in their order, so that a definition
// binding by position reads the same fields: the line number, the source-lot fields and the
// footer text are Null, the merged figures carry the plain form's names.
const QString DocumentGroupedSelect = QStringLiteral(
    "SELECT mgdok.Indrmg, mgdok.Rodzaj, mgdok.Inddok, mgdok.Numer, mgdok.Data, mgdok.Indkon, mgdok.Nazkon, "
    "mgdok.Adrkon, mgdok.WartNetto, mgdok.Podstawa, mgdok.Uwagi, mgdok.Indsdm, mgdok.Miesiac, mgdok.Rok, "
    "mgdok.Indoso, mgdok.Wskzam, Null As [Pozycja], mgpoz.Indpro, swpro.Symbol, swpro.Numkat, swpro.Nazwa, "
    "swpro.Indvat, sum(Round(mgpoz.Ilosc*1000,0)/1000) As [Ilosc], swpro.Indjed, avg(mgpoz.Cenazak) As [Cenazak], "
    "sum(mgpoz.WartNetto) As [WartNetto], mgpoz.Uwagi, mgpoz.Indwks, Null As [ZInddok], Null As [ZNumer], "
    "Null As [ZPozycja], Null As [ZData], Null As [Tresc], avg(swpro.cenanet) As [cenanet], swvat.wartosc ");

// Lists every column of DocumentGroupedSelect that is neither aggregated nor Null. Lines are
// merged into one row only when all of these agree, including the line's own Uwagi and Indwks.
// documentSource also uses this list as the ORDER BY.
const QString DocumentGroupList = QStringLiteral(
    "mgdok.Indrmg, mgdok.Rodzaj, mgdok.Inddok, mgdok.Numer, mgdok.Data, mgdok.Indkon, mgdok.Nazkon, mgdok.Adrkon, "
    "mgdok.WartNetto, mgdok.Podstawa, mgdok.Uwagi, mgdok.Indsdm, mgdok.Miesiac, mgdok.Rok, mgdok.Indoso, "
    "mgdok.Wskzam, mgpoz.Indpro, swpro.Symbol, swpro.Numkat, swpro.Nazwa, swpro.Indvat,  swpro.Indjed, "
    "mgpoz.Uwagi, mgpoz.Indwks, swvat.wartosc ");

// The representatives are LEFT JOINed. A contractor with no representatives still gives one row,
// with Null representative fields; one with three representatives gives three rows. The text has
// no WHERE, because contractorCardSource appends the card file list's own condition.
const QString ContractorCardSelect = QStringLiteral(
    "SELECT swkon.indkon, swkon.Aktywny, swgko.nazwa, swkon.SymIde, swkon.NumIde, swkon.Symbol, swkon.Nazwa, "
    "swkon.Kod, swkon.Miejscowosc, swkon.Ulica, swkon.NrDomu, swkon.Telefon, swkon.Faks, swkon.Email, swkon.Www, "
    "swkon.Bank, swkon.Rachunek, swkon.Uwagi, swpko.Stanowisko, swpko.Imie, swpko.Nazwisko, swpko.Telefon, "
    "swpko.Email FROM swgko INNER JOIN ( swkon LEFT JOIN swpko ON swkon.Indkon = swpko.Indkon) ON swgko.indgko = "
    "swkon.indgko ");

// Replaces the head "SELECT mgrem.Pozycja" of the sheet-lines list, so the mgrea header fields
// come before the line position. Any columns the list selects after Pozycja stay in place.
const QString SheetHeaderSelect = QStringLiteral(
    "SELECT mgrea.Indrmg, mgrea.Inddok, mgrea.Numer, mgrea.Nazwa, mgrea.Data, mgrea.Dataod, mgrea.Datado, "
    "mgrea.Sposob, mgrea.Komisja0, mgrea.Komisja1, mgrea.Komisja2, mgrea.Komisja3, mgrea.Uwagi, mgrem.Pozycja");

// Val() orders the text document numbers numerically, so "10" comes after "9" instead of before
// it.
const QString DocumentOrder = QStringLiteral("ORDER BY mgdok.rok, mgdok.miesiac, Val(mgdok.numer)");
// Descending mirror of DocumentOrder, used when the builder's choice on the number column is DESC.
const QString DocumentOrderDesc = QStringLiteral("ORDER BY mgdok.rok DESC, mgdok.miesiac DESC, Val(mgdok.numer) DESC");
// Has no "ORDER BY " head, so callers can append it after a comma or put the head in front
// themselves.
const QString LineOrderAsc = QStringLiteral("mgpoz.Rok, mgpoz.Miesiac, Val(mgpoz.Numer), mgpoz.Pozycja ");
// Descending mirror of LineOrderAsc, with the same bare-list form.
const QString LineOrderDesc =
    QStringLiteral("mgpoz.Rok DESC, mgpoz.Miesiac DESC, Val(mgpoz.Numer) DESC, mgpoz.Pozycja DESC ");

// Six UNION parts, each labelled with a leading digit so that ORDER BY 1 prints them as sections 1
// to 6. Parts 1 and 2 split documents by the sign of Rodzaj; parts 3 and 4 split lines by sign and
// distinguisher; parts 5 and 6 split transfer documents by the other warehouse. noteSource
// replaces WARWHERE on document parts and POZWHERE on line parts.
const QString NoteText = QStringLiteral(
    "SELECT '1. Przychody wg dokumentów' As [Rodzaj], mgdok.Inddok As [Dokument], switch(mgdok.Inddok = 'PZ', "
    "'Przyjęcie z zewnątrz', mgdok.Inddok = 'PW', 'Przyjęcie wyrobu z produkcji', mgdok.Inddok = 'ZW', 'Zwrot "
    "wewnętrzny', mgdok.Inddok = 'MP', 'Przyjęcie z innego magazynu', mgdok.Inddok = 'P+', 'Protokół różnic "
    "dodatnich') As [Nazwa], sum(mgdok.WartNetto) As [SumaNetto] FROM mgdok WHERE mgdok.Rodzaj > 0 WARWHERE GROUP "
    "BY mgdok.Inddok "
    "UNION SELECT '2. Rozchody wg dokumentów' As [Rodzaj], mgdok.Inddok As [Dokument], switch(mgdok.Inddok = "
    "'WZ', 'Wydanie na zewnątrz', mgdok.Inddok = 'RW', 'Rozchód wewnętrzny', mgdok.Inddok = 'MR', 'Rozchód do "
    "innego magazynu', mgdok.Inddok = 'P-', 'Protokół różnic ujemnych', mgdok.Inddok = 'PL', 'Protokół "
    "likwidacji') As [Nazwa], sum(mgdok.WartNetto) As [SumaNetto] FROM mgdok WHERE mgdok.Rodzaj < 0 WARWHERE "
    "GROUP BY mgdok.Inddok "
    "UNION SELECT '3. Przychody wg dokumentów, wyróżników' As [Rodzaj], mgpoz.Inddok As [Dokument], swwks.Nazwa "
    "As [Nazwa], sum(mgpoz.WartNetto) As [SumaNetto] FROM mgpoz LEFT JOIN swwks ON mgpoz.Indwks = swwks.Indwks "
    "WHERE mgpoz.Rodzaj > 0 And ( swwks.Indprg = 'MG' Or swwks.Indprg IS NULL ) POZWHERE GROUP BY mgpoz.Inddok, "
    "swwks.Nazwa "
    "UNION SELECT '4. Rozchody wg dokumentów, wyróżników' As [Rodzaj], mgpoz.Inddok As [Dokument], swwks.Nazwa "
    "As [Nazwa], sum(mgpoz.WartNetto) As [SumaNetto] FROM mgpoz LEFT JOIN swwks ON mgpoz.Indwks = swwks.Indwks "
    "WHERE mgpoz.Rodzaj < 0 And ( swwks.Indprg = 'MG' Or swwks.Indprg IS NULL ) POZWHERE GROUP BY mgpoz.Inddok, "
    "swwks.Nazwa "
    "UNION SELECT '5. Przychody z innych magazynów' As [Rodzaj], mgdok.Inddok As [Dokument], swrmg.Nazwa As "
    "[Nazwa], sum(mgdok.WartNetto) As [SumaNetto] FROM mgdok, swrmg WHERE mgdok.Indkon = swrmg.Indrmg And "
    "mgdok.Inddok = 'MP' WARWHERE GROUP BY mgdok.Inddok, swrmg.Nazwa "
    "UNION SELECT '6. Rozchody do innych magazynów' As [Rodzaj], mgdok.Inddok As [Dokument], swrmg.Nazwa As "
    "[Nazwa], sum(mgdok.WartNetto) As [SumaNetto] FROM mgdok, swrmg WHERE mgdok.Indkon = swrmg.Indrmg And "
    "mgdok.Inddok = 'MR' WARWHERE GROUP BY mgdok.Inddok, swrmg.Nazwa ");

// Groups by department (mgdok.nazkon), document kind and distinguisher. It keeps only RW, ZW and
// PW lines, summing Rodzaj * WartNetto so the sign follows the line's direction. Liczrek is a
// constant 1 per grouped row. Only the POZWHERE placeholder appears here.
const QString DepartmentNoteText = QStringLiteral(
    "SELECT mgdok.nazkon As [Dzial], mgpoz.inddok As [Dokument], mgpoz.indwks, swwks.Nazwa As [Nazwa], "
    "sum(mgpoz.rodzaj * mgpoz.WartNetto) As [SumaNetto], 1 As [Liczrek] FROM mgdok INNER JOIN ( mgpoz LEFT JOIN "
    "swwks ON mgpoz.Indwks = swwks.Indwks ) ON mgpoz.indrmg = mgdok.indrmg And mgpoz.Inddok = mgdok.Inddok And "
    "mgpoz.numer = mgdok.numer WHERE ( mgpoz.inddok = 'RW' or mgpoz.inddok = 'ZW' or mgpoz.inddok = 'PW' ) And ( "
    "swwks.Indprg = 'MG' Or swwks.Indprg IS NULL ) POZWHERE GROUP BY mgdok.nazkon, mgpoz.inddok, mgpoz.indwks, "
    "swwks.Nazwa ");

// The MP part swaps Indrmg and Indkon, so both halves of a transfer land on the same pair. An MR
// from warehouse A to B gives column 2 = A and column 4 = B. The matching MP at B, whose Indkon is
// A, also gives A then B. ORDER BY 2,3,4,5 then sets the issue and the receipt side by side.
const QString TransfersText = QStringLiteral(
    "SELECT mgdok.Inddok, mgdok.Indrmg, swrmg1.Nazwa, mgdok.Indkon, swrmg2.Nazwa, count(*) As [Liczba], "
    "sum(iif(mgdok.Inddok = 'MP', mgdok.WartNetto,0)) As [Przychody], sum(iif(mgdok.Inddok = 'MR', "
    "mgdok.WartNetto,0)) As [Rozchody] FROM mgdok, swrmg swrmg1, swrmg swrmg2 WHERE mgdok.Inddok = 'MR' And "
    "mgdok.Indrmg = swrmg1.Indrmg And mgdok.Indkon = swrmg2.Indrmg GROUP BY mgdok.Inddok, mgdok.Indrmg, "
    "swrmg1.Nazwa, mgdok.Indkon, swrmg2.Nazwa "
    "UNION SELECT mgdok.Inddok, mgdok.Indkon, swrmg2.Nazwa, mgdok.Indrmg, swrmg1.Nazwa, count(*) As [Liczba], "
    "sum(iif(mgdok.Inddok = 'MP', mgdok.WartNetto,0)) As [Przychody], sum(iif(mgdok.Inddok = 'MR', "
    "mgdok.WartNetto,0)) As [Rozchody] FROM mgdok, swrmg swrmg1, swrmg swrmg2 WHERE mgdok.Inddok = 'MP' And "
    "mgdok.Indrmg = swrmg1.Indrmg And mgdok.Indkon = swrmg2.Indrmg GROUP BY mgdok.Inddok, mgdok.Indrmg, "
    "swrmg1.Nazwa, mgdok.Indkon, swrmg2.Nazwa "
    " ORDER BY 2,3,4,5 ");

// A key as the whole number it names; nothing for no value or a text that is no number.
std::optional<qint64> wholeKey(const vb::Variant& v)
{
    // A Null, missing or empty variant gives no key.
    if (v.isNull() || v.isMissing() || v.isEmpty())
        return std::nullopt;
    // A numeric variant is rounded to the nearest whole number; llround sends halves away from
    // zero, so 2.5 gives 3. Infinity and NaN give no key.
    if (v.isNumeric()) {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        return qint64(std::llround(d));
    }
    bool ok = false;
    // Text is trimmed and must parse wholly as an integer: " 42 " gives 42, while "4.2" or "abc"
    // give nothing.
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Row `position` of the report parameter table; nullptr when the group has no such row.
const RapPar* parameterRow(int position)
{
    // Positions count from 1 into this list, so index 0 is never returned.
    const std::vector<RapPar>& list = RapParList();
    // A position of 0 or less, or one at or past the list size, yields nullptr.
    return position > 0 && std::size_t(position) < list.size() ? &list[std::size_t(position)] : nullptr;
}

// Gives a missing variant instead of nullptr, so callers can compare or test it without checking
// the row first.
vb::Variant parameterValue(int position)
{
    const RapPar* row = parameterRow(position);
    return row ? row->Value : vb::Variant::missing();
}

// Only Null and missing count as absent here. An empty variant passes this test, although wholeKey
// rejects it.
bool isGiven(const vb::Variant& v)
{
    return !v.isNull() && !v.isMissing();
}

// What a card-file list window offers the reports: its record source and filter description.
struct CardFile {
    // Set only when the window is a list contract with a data source; otherwise the two strings
    // stay empty.
    bool found = false;
    QString recordSource;
    // Filled only when the window is also a card file contract.
    QString filtrOpis;
};

// Reads the window by name through findLoadedWindow. A window that is not a list, or a list
// without a data source, yields the default value with found false.
CardFile cardFile(const QString& windowName)
{
    CardFile c;
    QWidget* window = findLoadedWindow(windowName);
    auto* list = dynamic_cast<KarListContract*>(window);
    if (!list || !list->DataSource())
        return c;
    c.found = true;
    c.recordSource = list->DataSource()->RecordSource();
    if (auto* card = dynamic_cast<KarCardFileContract*>(window))
        c.filtrOpis = card->FiltrOpis();
    return c;
}

// The parameter builder's output; all three empty when the group has no rows.
struct Built {
    // A condition without a leading " And "; andCondition adds it.
    QString condition;
    // Either empty or a full "ORDER BY ..." clause, which callers compare against forms such as
    // "ORDER BY 2 ASC".
    QString order;
    QString description;
};

// RapParToSql runs only when RapParExists reports rows, so a group without parameters gives three
// empty strings.
Built buildParameters()
{
    Built b;
    if (RapParExists())
        RapParToSql(b.condition, b.order, b.description);
    return b;
}

// Turns "x = 1" into " And x = 1" and leaves an empty condition empty, so callers can append the
// result without checking it.
QString andCondition(const QString& condition)
{
    return condition.isEmpty() ? QString() : QStringLiteral(" And ") + condition;
}

// The layout breaks a group wherever consecutive rows differ in its columns, so a grouped
// report's rows come ordered by the group's columns first (`groupTerms`) and by the chosen
// order (`order`, "ORDER BY ..." or empty) within each group: each group then prints once,
// with all its rows, sums and balances.
QString groupedOrder(const QString& groupTerms, const QString& order)
{
    // mid(9) drops the nine characters of "ORDER BY ". For example, "ORDER BY 2 ASC" with terms
    // "swpro.Nazwa, mgpoz.Indpro" gives "ORDER BY swpro.Nazwa, mgpoz.Indpro, 2 ASC ". An empty
    // order gives just the group terms.
    const QString within = order.trimmed().mid(9).trimmed(); // without "ORDER BY "
    return QStringLiteral("ORDER BY ") + groupTerms + (within.isEmpty() ? QString() : QStringLiteral(", ") + within)
        + QLatin1Char(' ');
}

// `text` with its trailing ORDER BY (outside literals) put under groupedOrder.
QString withGroupedOrder(const QString& text, const QString& groupTerms)
{
    // The position of the first ORDER found by sqlIndexOf; everything from there on is treated as
    // the old order clause.
    const qsizetype at = sqlIndexOf(text, QStringLiteral("ORDER"));
    // With no order clause, the group terms alone become the order, appended after a space.
    if (at < 0)
        return text + QLatin1Char(' ') + groupedOrder(groupTerms, QString());
    // Keeps the text before ORDER and places the old terms after the group terms. "... ORDER BY
    // swkon.Nazwa" with "3" gives "... ORDER BY 3, swkon.Nazwa ".
    return text.left(at) + groupedOrder(groupTerms, text.mid(at));
}

// Builds the query for one document, identified by the dialog's register, kind and number.
QString documentSource(const RapPrintState& dialog)
{
    // A register that does not read as a whole number becomes the literal Null. "indrmg = Null" is
    // never true in SQL, so that case selects no rows.
    const std::optional<qint64> rejestr = wholeKey(dialog.ParRap(1));
    // Kind and number pass through dao::sqlQuote before being joined into the condition.
    const QString where = QStringLiteral("WHERE mgdok.indrmg = ")
        + (rejestr ? QString::number(*rejestr) : QStringLiteral("Null"))
        + QStringLiteral(" And mgdok.Inddok = ") + dao::sqlQuote(dialog.ParRap(2).toString())
        + QStringLiteral(" And mgdok.numer = ") + dao::sqlQuote(dialog.ParRap(3).toString()) + QLatin1Char(' ');
    // When parameter row 7 holds "Tak", lines with the same group columns merge into one row:
    // quantities and net values are summed, prices averaged. Rows are ordered by the group list
    // itself.
    if (parameterValue(7).toString() == QLatin1String("Tak"))
        return DocumentGroupedSelect + DocumentJoins + where + QStringLiteral("GROUP BY ") + DocumentGroupList
            + QStringLiteral("ORDER BY ") + DocumentGroupList;
    // Otherwise each line prints on its own, in line order.
    return DocumentSelect + DocumentJoins + where + QStringLiteral(" ORDER BY mgpoz.Pozycja ");
}

// "Z" on parameter 1: the report covers the card file's indicated row only.
bool indicatedRowOnly()
{
    // Reads the group's first parameter row; a missing row compares unequal, so the whole list is
    // printed.
    return parameterValue(1).toString() == QLatin1String("Z");
}

// Starts from the card file list's record source unchanged. An absent window gives an empty
// source.
QString oneRowSource(const RapPrintState& dialog, const QString& windowName, const QString& keyField,
                     QString& description, bool setDescription)
{
    const CardFile card = cardFile(windowName);
    QString text = card.recordSource;
    // With "Z", the key condition goes right after WHERE and is joined with And to the list's own
    // condition: "WHERE swpro.indpro = 17 And ...".
    if (indicatedRowOnly()) {
        const std::optional<qint64> key = wholeKey(dialog.ParRap(1));
        // A dialog key that is no whole number gives an empty source, so nothing is printed.
        if (!key)
            return {};
        text = sqlReplace(text, QStringLiteral("WHERE"),
                          QStringLiteral("WHERE ") + keyField + QStringLiteral(" = ") + QString::number(*key)
                              + QStringLiteral(" And "));
    }
    // Only the product row passes true; the contractor row leaves the caller's description as it
    // was.
    if (setDescription && card.found)
        description = QLatin1Char(' ') + card.filtrOpis;
    return text;
}

// Applies the list's WHERE to the fixed contractor select, not the list's select.
QString contractorCardSource(const RapPrintState& dialog, QString& description)
{
    // Without the contractor list window there is nothing to print.
    const CardFile card = cardFile(QStringLiteral("karSWKON"));
    if (!card.found)
        return {};
    QString where = SqlWhereGet(card.recordSource);
    if (indicatedRowOnly()) {
        const std::optional<qint64> key = wholeKey(dialog.ParRap(1));
        // With "Z" but no readable key, the source is empty.
        if (!key)
            return {};
        where += QStringLiteral(" And swkon.indkon = ") + QString::number(*key) + QLatin1Char(' ');
    }
    // Stored without the leading space that the other card-file families add.
    description = card.filtrOpis;
    // One card per contractor, its representatives' rows together: the list's order, then
    // the contractor's key for contractors the order does not tell apart.
    const QString order = SqlOrderGet(card.recordSource).trimmed();
    // For example, "ORDER BY swkon.Nazwa" becomes "ORDER BY swkon.Nazwa, swkon.indkon"; an empty
    // list order becomes just "ORDER BY swkon.indkon".
    return ContractorCardSelect + where
        + (order.isEmpty() ? QStringLiteral("ORDER BY swkon.indkon") : order + QStringLiteral(", swkon.indkon"));
}

// Rewrites the sheet-lines list source (karMGREM) into a join with the sheet header table mgrea.
QString sheetSource()
{
    const CardFile card = cardFile(QStringLiteral("karMGREM"));
    if (!card.found)
        return {};
    // Swaps the select head for the header columns.
    QString text = sqlReplace(card.recordSource, QStringLiteral("SELECT mgrem.Pozycja"), SheetHeaderSelect);
    // Puts mgrea first in the FROM list.
    text = sqlReplace(text, QStringLiteral("FROM "), QStringLiteral("FROM mgrea, "));
    // Joins header and line on register, kind and number. The text ends in "And " so the list's
    // own condition follows.
    QString join = QStringLiteral(
        "WHERE mgrea.Indrmg = mgrem.Indrmg And mgrea.Inddok = mgrem.Inddok And mgrea.Numer = mgrem.Numer And ");
    const RapPar* positive = parameterRow(2);
    // When parameter row 2's shown text is "Tak", only lines with a positive quantity are kept.
    if (positive && positive->ValueText == QLatin1String("Tak"))
        join += QStringLiteral(" mgrem.ilosc > 0 And ");
    text = sqlReplace(text, QStringLiteral("WHERE "), join);
    // Only the builder's order is used here; its condition and description are not.
    const Built b = buildParameters();
    const qsizetype orderAt = sqlIndexOf(text, QStringLiteral("ORDER"));
    // The builder's order replaces the list's order clause only when both exist.
    if (!b.order.isEmpty() && orderAt >= 0)
        text = text.left(orderAt) + b.order;
    return text;
}

// Document list and MGKON: the document-number choice `column` maps to the period and
// number order, ascending or descending.
QString documentOrder(const QString& order, int column)
{
    // An empty order, or an ascending choice on the given number column, gives period-then-number
    // order. For example, with column 4, "ORDER BY 4 DESC" gives DocumentOrderDesc.
    if (order.isEmpty() || order == QStringLiteral("ORDER BY %1 ASC").arg(column))
        return DocumentOrder;
    if (order == QStringLiteral("ORDER BY %1 DESC").arg(column))
        return DocumentOrderDesc;
    // Any other choice passes through unchanged.
    return order;
}

// Lists documents by the builder's condition.
QString documentListSource(QString& description)
{
    const Built b = buildParameters();
    description = b.description;
    // "WHERE 1 = 1 " lets andCondition follow whether or not there is a condition.
    return QStringLiteral(
               "SELECT mgdok.Indrmg, mgdok.Rodzaj, mgdok.Inddok, mgdok.Numer, mgdok.Data, mgdok.Indkon, "
               "mgdok.Nazkon, mgdok.WartNetto, mgdok.Podstawa, mgdok.Uwagi, mgdok.Indsdm, mgdok.Miesiac, mgdok.Rok, "
               "mgdok.Indoso, mgdok.Wskzam FROM mgdok ")
        + QStringLiteral("WHERE 1 = 1 ") + andCondition(b.condition) + documentOrder(b.order, 4);
}

// The contractors' documents only, each contractor's under its own name: the contractor's
// name follows the document list's sixteen columns, for the group's heading.
QString byContractorSource(QString& description)
{
    // Keeps only the kinds in contractorDocumentsCondition and joins each document to its
    // contractor.
    const Built b = buildParameters();
    description = b.description;
    // Grouping by name and then key keeps two contractors with the same name in separate groups.
    // With no chosen order the result is "ORDER BY swkon.Nazwa, mgdok.Indkon, mgdok.rok,
    // mgdok.miesiac, Val(mgdok.numer) ".
    return QStringLiteral(
               "SELECT mgdok.Indrmg, mgdok.Rodzaj, mgdok.Inddok, mgdok.Numer, mgdok.Data, mgdok.Indkon, "
               "mgdok.Nazkon, mgdok.Adrkon, mgdok.WartNetto, mgdok.Podstawa, mgdok.Uwagi, mgdok.Indsdm, "
               "mgdok.Miesiac, mgdok.Rok, mgdok.Indoso, mgdok.Wskzam, swkon.Nazwa As [Kontrahent] FROM mgdok, swkon ")
        + QStringLiteral("WHERE mgdok.Indkon = swkon.Indkon And ") + contractorDocumentsCondition()
        + QLatin1Char(' ') + andCondition(b.condition)
        + groupedOrder(QStringLiteral("swkon.Nazwa, mgdok.Indkon"), documentOrder(b.order, 3));
}

// Lists RW, ZW and PW lines, with quantity and value multiplied by Rodzaj so that the sign follows
// direction.
QString internalIssueSource(QString& description)
{
    const Built b = buildParameters();
    description = b.description;
    // Department, then product: the two group levels, each by its name and its key.
    QString order = QStringLiteral("ORDER BY mgdok.nazkon, mgdok.indkon, swpro.nazwa, mgpoz.Indpro ");
    // The builder's terms follow the group terms, without their "ORDER BY " head.
    if (!b.order.isEmpty())
        order += QStringLiteral(", ") + b.order.mid(9);
    // For a choice on column 2, the full period, number and position order follows as well, so
    // lines within one number stay in sequence.
    if (b.order == QLatin1String("ORDER BY 2 ASC"))
        order += QStringLiteral(", ") + LineOrderAsc;
    else if (b.order == QLatin1String("ORDER BY 2 DESC"))
        order += QStringLiteral(", ") + LineOrderDesc;
    return QStringLiteral(
               "SELECT mgpoz.inddok, mgpoz.numer, mgpoz.Pozycja, mgpoz.data, mgdok.indkon, mgdok.Nazkon, mgpoz.Indpro, "
               "swpro.Symbol, swpro.Nazwa, mgpoz.Rodzaj * mgpoz.Ilosc As [Ilosc], swpro.Indjed, mgpoz.Cenazak, "
               "mgpoz.Rodzaj * mgpoz.WartNetto As [WartNetto], mgpoz.indwks, mgpoz.Uwagi, mgpoz.ZInddok, "
               "mgpoz.ZNumer, mgpoz.ZPozycja, mgpoz.ZData FROM mgpoz, mgdok, swpro ")
        + QStringLiteral(
               "WHERE mgpoz.indrmg = mgdok.indrmg And mgpoz.Numer = mgdok.Numer And mgpoz.Inddok = mgdok.Inddok And "
               "mgpoz.Indpro = swpro.Indpro And ( mgpoz.inddok = 'RW' or mgpoz.inddok = 'ZW' or mgpoz.inddok = "
               "'PW' ) ")
        + andCondition(b.condition) + order;
}

// Lists every document line joined to its document and product.
QString linesSource(QString& description)
{
    const Built b = buildParameters();
    description = b.description;
    QString order = b.order;
    // Maps the builder's positional choices to full orders. "ORDER BY 4 ASC" sorts by date and
    // then Rodzaj DESC, so receipts come before issues on the same day. Other choices pass
    // through.
    if (order.isEmpty())
        order = QStringLiteral("ORDER BY mgpoz.rok, mgpoz.miesiac, Val(mgpoz.numer), mgpoz.pozycja ");
    else if (order == QLatin1String("ORDER BY 2 ASC"))
        order = QStringLiteral("ORDER BY ") + LineOrderAsc;
    else if (order == QLatin1String("ORDER BY 2 DESC"))
        order = QStringLiteral("ORDER BY ") + LineOrderDesc;
    else if (order == QLatin1String("ORDER BY 4 ASC"))
        order = QStringLiteral("ORDER BY mgpoz.data, mgpoz.Rodzaj DESC ");
    // One group per product, by name.
    order = groupedOrder(QStringLiteral("swpro.Nazwa, mgpoz.Indpro"), order);
    return QStringLiteral(
               "SELECT mgpoz.inddok, mgpoz.numer, mgpoz.Pozycja, mgpoz.data, mgdok.Nazkon, mgpoz.Indpro, "
               "swpro.Symbol, swpro.Nazwa, mgpoz.Rodzaj * mgpoz.Ilosc As [Ilosc], swpro.Indjed, mgpoz.Cenazak, "
               "mgpoz.Rodzaj * mgpoz.WartNetto As [WartNetto], mgpoz.indwks, mgpoz.Uwagi, mgpoz.ZInddok, "
               "mgpoz.ZNumer, mgpoz.ZPozycja, mgpoz.ZData FROM mgpoz, mgdok, swpro ")
        + QStringLiteral(
               "WHERE mgpoz.indrmg = mgdok.indrmg And mgpoz.Numer = mgdok.Numer And mgpoz.Inddok = mgdok.Inddok And "
               "mgpoz.Indpro = swpro.Indpro ")
        + andCondition(b.condition) + order;
}

// Per year and month, Przychody sums documents with Rodzaj > 0 and Rozchody sums all others.
// Bilans is the signed sum. dboko supplies the month's name.
QString monthlyTotalsSource(QString& description)
{
    const Built b = buildParameters();
    description = b.description;
    // The builder's order is ignored here; the rows always run by year, then month.
    return QStringLiteral(
               "SELECT mgdok.Rok, mgdok.Miesiac, dboko.Nazwa, sum(iif(mgdok.Rodzaj > 0, mgdok.WartNetto,0)) As "
               "[Przychody], sum(iif(mgdok.Rodzaj > 0 , 0, mgdok.WartNetto)) As [Rozchody], sum(mgdok.Rodzaj * "
               "mgdok.WartNetto) As [Bilans] FROM mgdok, dboko ")
        + QStringLiteral(" WHERE mgdok.Miesiac = dboko.Miesiac And mgdok.Rok = dboko.Rok ") + andCondition(b.condition)
        + QStringLiteral("GROUP BY mgdok.Miesiac, mgdok.Rok, dboko.Nazwa ")
        + QStringLiteral("ORDER BY mgdok.Rok, mgdok.Miesiac");
}

// Summarises PZ lines per product: a count of lines, total quantity, average price and total
// value.
QString purchasesByProductSource(QString& description)
{
    const Built b = buildParameters();
    description = b.description;
    // The swkon join keeps only lines whose document contractor exists in swkon. A chosen order
    // replaces the name and unit default.
    return QStringLiteral(
               "SELECT count(*) As [Liczba], swpro.Symbol, swpro.Nazwa, sum(mgpoz.Ilosc) As [Ilosc], swpro.Indjed, "
               "avg(mgpoz.Cenazak) As [Cenanet],  sum(mgpoz.WartNetto) As [WartNetto] FROM mgpoz, swpro, mgdok, "
               "swkon ")
        + QStringLiteral(
               "WHERE mgpoz.Inddok = 'PZ' And mgpoz.Indrmg = mgdok.Indrmg And mgpoz.Inddok = mgdok.Inddok And "
               "mgpoz.Numer = mgdok.Numer And mgpoz.Indpro = swpro.Indpro And mgdok.Indkon = swkon.Indkon ")
        + andCondition(b.condition) + QStringLiteral("GROUP BY swpro.Symbol, swpro.Nazwa, swpro.Indjed ")
        + (b.order.isEmpty() ? QStringLiteral("ORDER BY swpro.Nazwa, swpro.Indjed ") : b.order);
}

// Summarises PZ lines per contractor symbol and name.
QString purchasesByContractorSource(QString& description)
{
    const Built b = buildParameters();
    description = b.description;
    // The swgpr and swpro joins keep only lines whose product and product group both exist.
    return QStringLiteral(
               "SELECT count(*) As [Liczba], swkon.Symbol, swkon.Nazwa, sum(mgpoz.WartNetto) As [WartNetto] FROM "
               "mgpoz, swpro, swgpr, mgdok, swkon ")
        + QStringLiteral(
               "WHERE mgpoz.Inddok = 'PZ' And mgpoz.Indrmg = mgdok.Indrmg And mgpoz.Inddok = mgdok.Inddok And "
               "mgpoz.Numer = mgdok.Numer And mgpoz.Indpro = swpro.Indpro And swpro.Indgpr = swgpr.Indgpr And "
               "mgdok.Indkon = swkon.Indkon ")
        + andCondition(b.condition) + QStringLiteral("GROUP BY swkon.Symbol, swkon.Nazwa ")
        + (b.order.isEmpty() ? QStringLiteral("ORDER BY swkon.Nazwa") : b.order);
}

// The accounting and the internal note: the placeholders take the builder's condition and
// the chosen month, on the documents and (renamed) on the lines.
QString noteSource(const QString& text, QString& description)
{
    const Built b = buildParameters();
    description = b.description;
    QString extra = andCondition(b.condition);
    // PeriodSplit fills month and year from parameter row 2.
    std::uint8_t month = 0;
    std::int16_t year = 0;
    PeriodSplit(parameterValue(2), month, year);
    // The period is added only when both parts are positive, so zeros leave all periods in.
    if (month > 0 && year > 0)
        extra += QStringLiteral(" And mgdok.Miesiac = ") + QString::number(month) + QStringLiteral(" And mgdok.Rok = ")
            + QString::number(year);
    QString out = sqlReplace(text, QStringLiteral("WARWHERE"), extra);
    // The same extra condition goes to the line parts with every "mgdok" turned into "mgpoz": "
    // And mgdok.Rok = 2" becomes " And mgpoz.Rok = 2".
    out = sqlReplace(out, QStringLiteral("POZWHERE"), sqlReplace(extra, QStringLiteral("mgdok"), QStringLiteral("mgpoz")));
    // Sorts by label, kind and name. The labels' leading digits order NoteText's sections; for the
    // department note, column 1 is the department.
    return out + QStringLiteral("ORDER BY 1, 2, 3");
}

// Positions of the product-group and unit parameters: 3 and 4 by default, 5 and 6 for MGRIN, 4 and
// 5 for MGOBS.
QString productListSource(const QString& group, QString& description)
{
    int groupAt = 3;
    int unitAt = 4;
    if (group == QLatin1String("MGRIN")) {
        groupAt = 5;
        unitAt = 6;
    } else if (group == QLatin1String("MGOBS")) {
        groupAt = 4;
        unitAt = 5;
    }
    // Only MGSTA also selects the VAT key.
    const QString select = group == QLatin1String("MGSTA")
        ? QStringLiteral("SELECT swpro.indpro, swpro.Indgpr, swpro.Symbol, swpro.Numkat, swgpr.Nazwa, swpro.Nazwa, "
                         "swpro.Indjed, swpro.Indvat FROM swpro, swgpr ")
        : QStringLiteral("SELECT swpro.indpro, swpro.Indgpr, swpro.Symbol, swpro.Numkat, swgpr.Nazwa, swpro.Nazwa, "
                         "swpro.Indjed FROM swpro, swgpr ");
    QString where = QStringLiteral("WHERE swpro.Indgpr = swgpr.Indgpr ");
    const vb::Variant productGroup = parameterValue(groupAt);
    // A given group that does not read as a number becomes "Indgpr = Null", which matches no row.
    // This includes an empty variant, which isGiven accepts.
    if (isGiven(productGroup)) {
        // The group key is a number; a value that does not read as one selects nothing.
        const std::optional<qint64> key = wholeKey(productGroup);
        where += QStringLiteral(" And swpro.Indgpr = ") + (key ? QString::number(*key) : QStringLiteral("Null"))
            + QLatin1Char(' ');
    }
    // The unit is compared by its shown text (ValueText), quoted, not by its value.
    const RapPar* unit = parameterRow(unitAt);
    if (unit && isGiven(unit->Value))
        where += QStringLiteral(" And swpro.Indjed = ") + dao::sqlQuote(unit->ValueText) + QLatin1Char(' ');
    const Built b = buildParameters();
    description = b.description;
    // A chosen order replaces the default of name, then unit.
    return select + where + (b.order.isEmpty() ? QStringLiteral("ORDER BY swpro.Nazwa, swpro.Indjed ") : b.order);
}

// The family of a template name; Unknown for none.
enum class Family {
    // A name outside every table; RapZrodloSQL returns at once without reading the header.
    Unknown,
    Document,
    DocumentCard,
    CardFile,
    ProductRow,
    ContractorRow,
    ContractorCard,
    Sheet,
    ByContractor,
    InternalIssue,
    Lines,
    MonthlyTotals,
    PurchasesByProduct,
    PurchasesByContractor,
    Note,
    DepartmentNote,
    Transfers,
    ProductList,
};

// The card-file window of the templates that print a list unchanged.
QString unchangedWindow(const QString& name)
{
    // Each prefix covers the numbers 1 to last: rapSWKON1 to rapSWKON4 all map to karSWKON, while
    // only rapSWKLA1 maps to karSWKLA.
    static const struct {
        const char* prefix;
        int last;
        const char* window;
    } lists[] = {
        {"rapMGPOZ", 2, "karMGPOZ"}, {"rapMGKAR", 5, "karMGKAR"}, {"rapSWKON", 4, "karSWKON"},
        {"rapSWPRO", 3, "karSWPRO"}, {"rapSWKLA", 1, "karSWKLA"},
    };
    for (const auto& l : lists) {
        for (int n = 1; n <= l.last; ++n) {
            if (name == QLatin1String(l.prefix) + QString::number(n))
                return QLatin1String(l.window);
        }
    }
    // An empty result means the name is not a card-file template; familyOf relies on this.
    return {};
}

// The list layouts that print a card file under group headings, and the group's column in
// the card file's select (the contractor group, the product group).
QString cardFileGroupOrder(const QString& name)
{
    // "3" is the positional column of the group in the list's select; withGroupedOrder puts it
    // before the list's own order.
    for (const char* grouped : {"rapSWKON3", "rapSWKON4", "rapSWPRO3"})
        if (name == QLatin1String(grouped))
            return QStringLiteral("3");
    return {};
}

Family familyOf(const QString& name)
{
    // rapDOKMG1 to rapDOKMG6 print one document.
    for (int n = 1; n <= 6; ++n) {
        if (name == QStringLiteral("rapDOKMG%1").arg(n))
            return Family::Document;
    }
    // The numbers 1 to 3 serve both the document cards (rapMGDOK) and the sheets (rapMGASP).
    for (int n = 1; n <= 3; ++n) {
        if (name == QStringLiteral("rapMGDOK%1").arg(n))
            return Family::DocumentCard;
        if (name == QStringLiteral("rapMGASP%1").arg(n))
            return Family::Sheet;
    }
    // Card-file names come from unchangedWindow's table, so a name added there needs no entry
    // here.
    if (!unchangedWindow(name).isEmpty())
        return Family::CardFile;
    static const struct {
        const char* name;
        Family family;
    } single[] = {
        {"rapWIPRO1", Family::ProductRow},
        {"rapKOKON1", Family::ContractorRow},
        {"rapWIKON1", Family::ContractorCard},
        {"rapWIKON2", Family::ContractorCard},
        {"rapMGKON1", Family::ByContractor},
        {"rapMGDZI1", Family::InternalIssue},
        {"rapMGPRO1", Family::Lines},
        {"rapMGNAR1", Family::MonthlyTotals},
        {"rapMGNAR2", Family::MonthlyTotals},
        {"rapGRPRO1", Family::PurchasesByProduct},
        {"rapGRKON1", Family::PurchasesByContractor},
        {"rapMGNOT1", Family::Note},
        {"rapMGNOW1", Family::DepartmentNote},
        {"rapMGMGM1", Family::Transfers},
        {"rapMGSTA1", Family::ProductList},
        {"rapMGSTA3", Family::ProductList},
        {"rapMGSTA4", Family::ProductList},
        {"rapMGRIN1", Family::ProductList},
        {"rapMGOBS1", Family::ProductList},
        {"rapMGOBS2", Family::ProductList},
    };
    // Exact names only; a number outside the table gives Unknown.
    for (const auto& s : single) {
        if (name == QLatin1String(s.name))
            return s.family;
    }
    return Family::Unknown;
}

} // namespace

// Each kind from contractorDocumentKinds is quoted with dao::sqlQuote and the kinds are joined
// with commas inside "mgdok.Inddok In (...)".
QString contractorDocumentsCondition()
{
    QStringList kinds;
    for (const QString& kind : contractorDocumentKinds())
        kinds << dao::sqlQuote(kind);
    return QStringLiteral("mgdok.Inddok In (") + kinds.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Picks the template's family, reads the header lines, then builds that family's source. An empty
// return means there is nothing to print.
QString RapZrodloSQL(const RapPrintState& dialog, const QString& name, QStringList& headerLines,
                     QString& description)
{
    const Family family = familyOf(name);
    if (family == Family::Unknown)
        return {};
    // Header lines are read for every known family, before the source is built.
    RapHeaderRead(BaseDb(), headerLines);
    // Any exception ends in an empty source. headerLines, and possibly description, may already be
    // filled by then.
    try {
        switch (family) {
        case Family::Unknown:
            return {};
        case Family::Document:
            description.clear();
            return documentSource(dialog);
        case Family::DocumentCard:
            // From the document list (MGDOK), the list's source prints unchanged. From RPDOK, the
            // list is rebuilt from the parameters. Any other caller gets an empty source.
            if (dialog.MasSzab() == QLatin1String("MGDOK")) {
                const CardFile card = cardFile(QStringLiteral("karMGDOK"));
                if (card.found)
                    description = QLatin1Char(' ') + card.filtrOpis;
                return card.recordSource;
            }
            if (dialog.MasSzab() == QLatin1String("RPDOK"))
                return documentListSource(description);
            return {};
        case Family::CardFile: {
            // Grouped layouts get the group order only when the list source is not empty.
            const CardFile card = cardFile(unchangedWindow(name));
            if (card.found)
                description = QLatin1Char(' ') + card.filtrOpis;
            const QString groups = cardFileGroupOrder(name);
            return groups.isEmpty() || card.recordSource.isEmpty() ? card.recordSource
                                                                   : withGroupedOrder(card.recordSource, groups);
        }
        case Family::ProductRow:
            // Only the product row sets the description from the list's filter.
            return oneRowSource(dialog, QStringLiteral("karSWPRO"), QStringLiteral("swpro.indpro"), description, true);
        case Family::ContractorRow:
            return oneRowSource(dialog, QStringLiteral("karSWKON"), QStringLiteral("swkon.indkon"), description, false);
        case Family::ContractorCard:
            return contractorCardSource(dialog, description);
        case Family::Sheet:
            description.clear();
            return sheetSource();
        case Family::ByContractor:
            return byContractorSource(description);
        case Family::InternalIssue:
            return internalIssueSource(description);
        case Family::Lines:
            return linesSource(description);
        case Family::MonthlyTotals:
            return monthlyTotalsSource(description);
        case Family::PurchasesByProduct:
            return purchasesByProductSource(description);
        case Family::PurchasesByContractor:
            return purchasesByContractorSource(description);
        case Family::Note:
            return noteSource(NoteText, description);
        case Family::DepartmentNote:
            return noteSource(DepartmentNoteText, description);
        case Family::Transfers:
            description.clear();
            return TransfersText;
        case Family::ProductList:
            // Characters 3 to 7 of the name select the group: "rapMGSTA1" gives "MGSTA".
            return productListSource(name.mid(3, 5), description);
        }
    } catch (...) {
        // A list window or the parameter sheet that cannot be read: nothing to print; the
        // report run says so.
    }
    return {};
}

} // namespace zz
