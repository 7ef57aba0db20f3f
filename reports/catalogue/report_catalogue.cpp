// The twenty-three report groups as data, and the group load with its side steps. The sort
// lists name columns of each template's record source by position; where two groups print
// from different select lists, each group has its own list, so that a choice sorts by the
// column its caption names.
#include "reports/catalogue/report_catalogue.h"

#include <functional>
#include <map>
#include <QApplication>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/database_parameters.h"
#include "app/database/user_rights.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/vb/dates.h"
#include "reports/catalogue/rap_zrodlo_sql.h"
#include "reports/engine/rap_print_state.h"
#include "reports/engine/report_mail_source.h"
#include "stock/document_kinds.h"
#include "stock/working_context.h"

namespace zz {

namespace {

// Row sources.
const QString Q3 = QStringLiteral("SELECT Indrmg, Nazwa FROM swrmg ORDER BY Nazwa ");
// Each row source selects two columns: the key the parameter stores first, then the text the combo
// shows, so Q9 repeats Indjed to show the key itself.
const QString Q4 = QStringLiteral("SELECT Indgko, Nazwa FROM swgko ORDER BY Nazwa ");
const QString Q5 = QStringLiteral("SELECT Indkom, Nazwa FROM swkom ORDER BY Nazwa ");
const QString Q6 = QStringLiteral("SELECT Indgpr, Nazwa FROM swgpr WHERE Rodzaj = 'Towary' ORDER BY Nazwa ");
// DISTINCT keeps one entry per year found in dboko; CStr makes the shown column text while the key
// stays the numeric Rok.
const QString Q7 = QStringLiteral("SELECT DISTINCT Rok, CStr(Rok) FROM dboko ORDER BY Rok ");
// The key is month and year joined by a dot without padding, while the shown text pads the month
// to two digits: month 3 gives key "3." plus the year and shows "03." plus the year, since Right
// of "03.YYYY" with 7 keeps all of it, while month 12 yields "012.YYYY" and Right cuts it back to
// "12.YYYY". The unpadded key has the same shape as currentPeriod, so that default matches an
// entry.
const QString Q8 = QStringLiteral("SELECT miesiac & '.' & rok, Right('0' & miesiac & '.' & rok,7) FROM mgdok GROUP BY "
                                  "rok, miesiac ORDER BY rok DESC, miesiac DESC");
const QString Q9 = QStringLiteral("SELECT Indjed, Indjed FROM swjed ORDER BY Indjed ");
const QString Q10 = QStringLiteral("SELECT Indgpr, Nazwa FROM swgpr ORDER BY Nazwa ");
// The key joins the register number and the sheet number with '#', so register 5 and sheet "12"
// give "5#12"; sheets numbered '0' are left out of the list.
const QString Q11 = QStringLiteral("SELECT CStr(mgrea.Indrmg) & '#' &  mgrea.Numer, mgrea.Nazwa & ' (' & mgrea.Numer & "
                                   "'/' & swrmg.Nazwa & ')' FROM mgrea, swrmg WHERE mgrea.Indrmg = swrmg.Indrmg And "
                                   "mgrea.Numer <> '0' ORDER BY swrmg.Nazwa, mgrea.Numer");
// A LIST source is "key;caption" pairs split by '|': the part before the semicolon is the stored
// value and the part after is the shown text, so a row's default value must equal one of the keys.
const QString L1 = QStringLiteral("LIST brak;(brak)|ory;Oryginał|kop;Kopia|orykop;Oryginał/Kopia|ory+kop;Oryginał+Kopia");
// Both keys equal their captions; yesNoRow defaults to the key "Nie".
const QString L2 = QStringLiteral("LIST Nie;Nie|Tak;Tak");
const QString L3 = QStringLiteral("LIST Z;Wskazany wiersz|W;Wszystkie");
const QString L4 = QStringLiteral("LIST #10;#10 4 1/8 x 9 1/2”|DL;DL 110 x 220 mm|C6;C6 114 x 162 mm|B0; B0 132 x 220 "
                                  "mm|C5;C5 162 x 229 mm|B5;B5 176 x 250 mm|A4;A4 210 x 297 mm");
const QString L5 = QStringLiteral("LIST L;Z lewej strony|C;Wyśrodkowane|P;Z prawej strony");
const QString L6 = QStringLiteral("LIST P;Od początku strony|K;Od końca strony");
const QString L7 = QStringLiteral("LIST B;(brak)|N;Nazwa, adres, telefon|L;Logo, nazwa, adres");
// In sort lists the key is a column position in the template's record source, so "18" sorts by the
// eighteenth column, captioned "Nazwa produktu".
const QString L8 = QStringLiteral("LIST 14;Pozycja arkusza|16;Symbol produktu|17;Nr katalogowy|18;Nazwa produktu");
// The keys ASC and DESC are what sortRow stores as the sort direction.
const QString L9 = QStringLiteral("LIST ASC;Rosnąco|DESC;Malejąco");
const QString L10 = QStringLiteral("LIST PZ;Przyjęcie z zewnątrz|WZ;Wydanie na zewnąrz|RW;Rozchód wewnętrzny|ZW;Zwrot "
                                   "wewnętrzny|MP;Przychód z innego magazynu|MR;Rozchód do innego magazynu|PL;Protokół "
                                   "likwidacji");
// The document list (RPDOK).
const QString L11 = QStringLiteral("LIST 3;Dokument|4;Numer dokumentu|5;Data wystawienia|7;Nazwa kontrahenta|8;Wartość "
                                   "Netto|9;Podstawa wystawienia|10;Uwagi");
// The movements by contractor print the address in column 8, so value, basis and remarks
// follow one column later than in the document list.
const QString L11Kontrahenci = QStringLiteral("LIST 3;Dokument|4;Numer dokumentu|5;Data wystawienia|7;Nazwa "
                                              "kontrahenta|9;Wartość Netto|10;Podstawa wystawienia|11;Uwagi");
// Same kinds as L10 but with the kind code shown before each caption, and used by MGKON.
const QString L12 = QStringLiteral("LIST PZ;PZ - Przyjęcie z zewnątrz|WZ;WZ - Wydanie na zewnąrz|RW;RW - Rozchód "
                                   "wewnętrzny|ZW;ZW - Zwrot wewnętrzny|MP;MP - Przychód z innego magazynu|MR;MR - "
                                   "Rozchód do innego magazynu|PL;PL - Protokół likwidacji");
// Kinds offered by the department report; unlike L12 it adds PW and leaves out the kinds exchanged
// with outside parties and other registers.
const QString L13 = QStringLiteral("LIST RW;RW - Rozchód wewnętrzny|ZW;ZW - Zwrot wewnętrzny|PW;PW - Przyjęcie z "
                                   "produkcji|PL;PL - Protokół likwidacji");
// The internal movements by department (MGDZI).
const QString L14 = QStringLiteral("LIST 1;Dokument|2;Numer dokumentu|4;Data wystawienia|12;Cena zakupu|13;Wartość netto");
// The movements by product have no contractor key column, so price and value come one
// column earlier than in the department report.
const QString L14Produkty = QStringLiteral("LIST 1;Dokument|2;Numer dokumentu|4;Data wystawienia|11;Cena "
                                           "zakupu|12;Wartość netto");
// The fullest kind list, used by the product movements so every kind a line can belong to can be
// chosen.
const QString L15 = QStringLiteral("LIST PZ;PZ - Przyjęcie z zewnątrz|WZ;WZ - Wydanie na zewnątrz|RW;RW - Rozchód "
                                   "wewnętrzny|ZW;ZW - Zwrot wewnętrzny|PW;PW - Przyjęcie z produkcji|MP;MP - Przychód "
                                   "z innego magazynu|MR;MR - Rozchód do innego magazynu|PL;PL - Protokół likwidacji");
// The purchases by product have seven columns: the average price is the sixth, the value
// the seventh.
const QString L16 = QStringLiteral("LIST 1;Liczba zakupów|2;Symbol towaru|3;Nazwa towaru|4;Ilość|5;Jednostka "
                                   "miary|6;Średnia cena netto|7;Wartość netto");
// Column positions of the purchases by contractor; GRKON's default "3" picks the contractor name.
const QString L17 = QStringLiteral("LIST 1;Liczba zakupów|2;Symbol kontrahenta|3;Nazwa kontrahenta|4;Wartość netto");
// Column 5 is not offered; the stock reports default to 6, the product name.
const QString L18 = QStringLiteral("LIST 3;Symbol|4;Nr katalogowy|6;Nazwa towaru");

// Rows given None start without a value; the DOKMG rows pass the caller's ParRap values instead,
// which may themselves be missing.
const vb::Variant None = vb::Variant::missing();

// Copies each argument into the matching RapPar field, turning the UTF-8 literals into QString;
// rows is already a QString because it may be built at run time, as in DOKMG.
RapPar row(bool remembered, const char* caption, const char* clause, const char* editor, const vb::Variant& value,
           const char* valueType, const char* field, const char* op, const QString& rows, const char* emptyRow)
{
    RapPar r;
    r.Zapamietaj = remembered;
    r.nazwa = QString::fromUtf8(caption);
    r.Symbol = QString::fromUtf8(clause);
    r.ControlType = QString::fromUtf8(editor);
    r.Value = value;
    r.ValueType = QString::fromUtf8(valueType);
    r.FieldName = QString::fromUtf8(field);
    r.Operator = QString::fromUtf8(op);
    r.ComboSQL = rows;
    r.ComboNullValue = QString::fromUtf8(emptyRow);
    return r;
}

// Wraps a UTF-8 literal as a text variant, used for combo defaults that must equal a LIST key.
vb::Variant text(const char* t)
{
    return vb::Variant(QString::fromUtf8(t));
}

// A caller parameter as text; empty where the caller gave none.
QString parameterText(const vb::Variant& v)
{
    // Missing, null and empty all become an empty string, so callers need test only isEmpty.
    return v.isMissing() || v.isNull() || v.isEmpty() ? QString() : v.toString();
}

// The caller's register key as a whole number for the document lists (0 when it is not one).
QString registerKeyText(const RapPrintState& dialog)
{
    // The key is trimmed and parsed as a 64-bit number: " 12 " gives "12", while "abc" or a
    // missing parameter gives "0", so only digits are spliced into the DOKMG SQL text.
    bool ok = false;
    const qint64 key = parameterText(dialog.ParRap(1)).trimmed().toLongLong(&ok);
    return QString::number(ok ? key : 0);
}

vb::Variant currentRegister()
{
    // The working register from the context, as a 32-bit number to match the NUMBER rows keyed by
    // Indrmg.
    return vb::Variant(qint32(RejestrId()));
}

vb::Variant currentPeriod()
{
    // Month and year joined by a dot without padding, the same shape as the keys of Q8.
    return vb::Variant(QString::number(AktMiesiac()) + QLatin1Char('.') + QString::number(AktRok()));
}

vb::Variant todayText()
{
    // Today's date as text, the default of the stock-on-day and comparison rows.
    return vb::Variant(vb::dateToString(vb::today()));
}

// The contractor filter ("Kontrahent"): only the contractors' documents and their lines,
// since a department's or a register's key in mgdok.Indkon may equal the contractor's.
RapPar contractorRow()
{
    // The row starts as a CLICK editor with no value and no list of its own.
    RapPar r = row(false, "Kontrahent", "WHERE", "CLICK", None, "NUMBER", "mgdok.indkon", "=", QString(), "");
    // The condition is put in front of the field, so FieldName reads "<condition> And
    // mgdok.indkon" and the "=" operator then applies to indkon only.
    r.FieldName = contractorDocumentsCondition() + QStringLiteral(" And ") + r.FieldName;
    return r;
}

// Every register row is captioned "Zedezaz", defaults to the working register and lists Q3; groups
// that may print all registers pass "... (wszystkie)" as the empty row, the others pass "".
RapPar registerRow(const char* field, const char* emptyRow)
{
    return row(false, "Zedezaz", "WHERE", "COMBO", currentRegister(), "NUMBER", field, "=", Q3, emptyRow);
}

// Date rows are remembered; value stays None unless a default is given, as MGSTA and MGRIN pass
// today.
RapPar dateRow(const char* caption, const char* field, const char* op, const vb::Variant& value = None)
{
    return row(true, caption, "WHERE", "DATE", value, "DATE", field, op, QString(), "");
}

// The value is a column position that must be a key of list, so orderRow("4", L11) preselects
// "Numer dokumentu".
RapPar orderRow(const char* value, const QString& list)
{
    return row(true, "Sortuj wg kolumny", "ORDER", "COMBO", text(value), "TEXT", "", "", list, "");
}

// Every sort row offers L9, so value must be "ASC" or "DESC".
RapPar sortRow(const char* value)
{
    return row(true, "Porządek sortowania", "SORT", "COMBO", text(value), "TEXT", "", "", L9, "");
}

// Defaults to "Nie"; clause is empty where the template reads the row itself and "PARAM" where
// MGRIN passes it as a parameter.
RapPar yesNoRow(bool remembered, const char* caption, const char* clause)
{
    return row(remembered, caption, clause, "COMBO", text("Nie"), "TEXT", "", "", L2, "");
}

using Rows = std::vector<RapPar>;
using Templates = std::vector<ReportTemplate>;

// Both parts are called with the dialog each time a group loads, so defaults such as the register,
// period or caller parameters reflect that moment and not the time the table was built.
struct Group {
    std::function<Rows(const RapPrintState&)> rows;
    std::function<Templates(const RapPrintState&)> templates;
};

// Each triple is designer name, paper and description, in the field order of ReportTemplate.
Templates fixed(std::initializer_list<std::array<const char*, 3>> list)
{
    Templates t;
    for (const auto& e : list)
        t.push_back({QString::fromUtf8(e[0]), QString::fromUtf8(e[1]), QString::fromUtf8(e[2])});
    return t;
}

// The templates are captured by value and a copy is returned on each call, whatever the dialog
// holds.
Group fixedGroup(std::function<Rows(const RapPrintState&)> rows, Templates templates)
{
    return {std::move(rows), [templates](const RapPrintState&) { return templates; }};
}

// Used by groups that print from the caller's selection and have no parameter rows, so
// RapGroupLoad skips RapParShow for them.
Rows noRows(const RapPrintState&)
{
    return {};
}

const std::map<QString, Group>& groups()
{
    // The table is built once, on the first call, as a function-local static; the row and template
    // callables inside it still run on every load.
    static const std::map<QString, Group> table = [] {
        std::map<QString, Group> g;
        // DOKMG is the only group whose templates depend on the dialog; its rows draw their
        // defaults from the caller's ParRap 2 and 3.
        g[QStringLiteral("DOKMG")] = {
            [](const RapPrintState& d) {
                // Lists the distinct kinds present in the caller's register only; registerKeyText
                // gives register 0 when ParRap1 is not a number.
                const QString q1 = QStringLiteral("SELECT DISTINCT Inddok, Inddok FROM mgdok WHERE indrmg = ")
                                   + registerKeyText(d) + QStringLiteral(" ORDER BY Inddok ");
                // Numbers are ordered by year, month, then numeric value, so "10" follows "9"
                // instead of "1".
                const QString q2 = QStringLiteral("SELECT numer, numer FROM mgdok WHERE indrmg = ") + registerKeyText(d)
                                   + QStringLiteral(" ORDER BY rok, miesiac, Val(numer)");
                // "Od numeru" and "Do numeru" both start at ParRap3, so by default the range
                // covers just the caller's document; neither row sets an operator.
                return Rows{row(false, "Dokument", "WHERE", "COMBO", d.ParRap(2), "TEXT", "mgdok.Inddok", "", q1, ""),
                            row(false, "Od numeru", "WHERE", "COMBO", d.ParRap(3), "TEXT", "mgdok.Numer", "", q2, ""),
                            row(false, "Do numeru", "WHERE", "COMBO", d.ParRap(3), "TEXT", "mgdok.Numer", "", q2, ""),
                            row(true, "Oryginał, Kopia", "", "COMBO", text("(brak)"), "TEXT", "", "", L1, ""),
                            yesNoRow(true, "Duplikat", ""),
                            yesNoRow(true, "Stosuj oznaczenie MM+, MM-", ""),
                            yesNoRow(true, "Grupuj pozycje", "")};
            },
            [](const RapPrintState& d) {
                // These five templates are listed for every DOKMG load.
                Templates t = fixed({{"rapDOKMG1", "A4", "Dokument - ilość"},
                                     {"rapDOKMG6", "A4", "Dokument - symbol, ilość"},
                                     {"rapDOKMG2", "A4", "Dokument - ilość, cena, stawka vat"},
                                     {"rapDOKMG3", "A4", "Dokument - ilosć, cena, wartość netto, razem netto"},
                                     {"rapDOKMG4", "A4", "Dokument blokowy - ilosć, cena, wartość netto, razem netto"}});
                // A missing ParRap8 or one equal to "WZ" adds rapDOKMG5: "PZ" yields five
                // templates and a missing value yields six.
                const vb::Variant kind = d.ParRap(8);
                if (kind.isMissing() || parameterText(kind) == QLatin1String("WZ"))
                    t.push_back({QStringLiteral("rapDOKMG5"), QStringLiteral("A4<->"),
                                 QStringLiteral("Dokument blokowy - ilosć, cena zakupu + cena sprzedaży")});
                return t;
            }};
        // MGDOK has no rows and shares its three templates with RPDOK, which adds the filters.
        g[QStringLiteral("MGDOK")] = fixedGroup(
            noRows, fixed({{"rapMGDOK1", "A4", "Dokument, Kontrahent, Wartość netto"},
                           {"rapMGDOK2", "A4<->", "Dokument, Kontrahent, Wartość netto, Podstawa"},
                           {"rapMGDOK3", "A4<->", "Dokument, Kontrahent, Wartość netto, Podstawa, Uwagi"}}));
        g[QStringLiteral("MGPOZ")] = fixedGroup(
            noRows, fixed({{"rapMGPOZ1", "A4", "Dokument, Towar, Ilość, Jm, Wartość netto"},
                           {"rapMGPOZ2", "A4<->", "Dokument, Towar, Ilość, Jm, Cena, Wartość, Kontrahent"}}));
        g[QStringLiteral("MGKAR")] = fixedGroup(
            noRows, fixed({{"rapMGKAR1", "A4", "Symbol, Nazwa towar, Ilość, Jm, Cena zakupu"},
                           {"rapMGKAR5", "A4", "Symbol, Nazwa towar, Ilość, Jm, Cena zakupu, Wartość netto"},
                           {"rapMGKAR2", "A4", "Nr katalogowy, Nazwa towar, Ilość, Jm, Cena zakupu"},
                           {"rapMGKAR3", "A4<->", "Nr katalogowy, Nazwa towar, Ilość, Jm, Cena, Dostawa"},
                           {"rapMGKAR4", "A4", "Symbol, Nr katal., Nazwa towar, Ilość, Jm, Cena, Wartość netto"}}));
        // All six rows are PARAM rows whose defaults are LIST keys: Z, #10, L, P and B, and a
        // 16-bit zero for the offset.
        g[QStringLiteral("WIKON")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{row(true, "Zakres drukowania", "PARAM", "COMBO", text("Z"), "TEXT", "", "", L3, ""),
                            row(true, "Format koperty", "PARAM", "COMBO", text("#10"), "TEXT", "", "", L4, ""),
                            row(true, "Podawanie", "PARAM", "COMBO", text("L"), "TEXT", "", "", L5, ""),
                            row(true, "Kierunek drukowania", "PARAM", "COMBO", text("P"), "TEXT", "", "", L6, ""),
                            row(true, "Dane nadawcy", "PARAM", "COMBO", text("B"), "TEXT", "", "", L7, ""),
                            row(true, "Przesunięcie danych nadawcy[mm]", "PARAM", "NUMBER", vb::Variant(std::int16_t(0)),
                                "NUMER", "", "", QString(), "")};
            },
            fixed({{"rapWIKON1", "A4", "Wizytówka - Dane podstawowe"},
                   {"rapWIKON2", "A4", "Wizytówka - Pełna"},
                   {"rapKOKON1", "A4<->", "Adres na kopercie"}}));
        g[QStringLiteral("SWKON")] = fixedGroup(
            noRows, fixed({{"rapSWKON1", "A4", "NIP, Nazwa, Adres"},
                           {"rapSWKON2", "A4<->", "NIP, Nazwa, Adres, Telefon, Faks"},
                           {"rapSWKON3", "A4", "NIP, Nazwa, Adres, Telefon, E-Mail"},
                           {"rapSWKON4", "A4<->", "NIP, Nazwa, Adres, Telefon, E-Mail, Bank"}}));
        // The same print-range row as WIKON, with only one template.
        g[QStringLiteral("WIPRO")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{row(true, "Zakres drukowania", "PARAM", "COMBO", text("Z"), "TEXT", "", "", L3, "")};
            },
            fixed({{"rapWIPRO1", "A4", "Wywieszka - Standard"}}));
        g[QStringLiteral("SWPRO")] = fixedGroup(
            noRows, fixed({{"rapSWPRO1", "A4", "Symbol, Nazwa, Cena netto, St.VAT, Cena brutto"},
                           {"rapSWPRO2", "A4", "Nr katal., Nazwa, Cena netto, St.VAT, Cena brutto"},
                           {"rapSWPRO3", "A4", "Symbol, Nr katal., Nazwa, Cena, Rysunek - 2 kolumny"}}));
        g[QStringLiteral("SWKLA")] = fixedGroup(noRows, fixed({{"rapSWKLA1", "A4", "Klasyfikacja, Symbol, Nazwa, Uwagi"}}));
        // Defaults to sorting ascending by column 18, the product name in L8.
        g[QStringLiteral("MGASP")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{yesNoRow(true, "Ukryj ilość", ""), yesNoRow(true, "Ilość wieksza od zera", ""),
                            orderRow("18", L8), sortRow("ASC")};
            },
            fixed({{"rapMGASP1", "A4", "Symbol, Nazwa, Ilość, Jm, Uwagi"},
                   {"rapMGASP2", "A4", "Symbol, Nazwa, Ilość, Jm, Cena, Uwagi"},
                   {"rapMGASP3", "A4", "Symbol, Nazwa, Ilość, Jm, Cena, Wartośc netto"}}));
        // The register row allows all registers; the default sort column 4 is the document number
        // in L11.
        g[QStringLiteral("RPDOK")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{registerRow("mgdok.Indrmg", "... (wszystkie)"),
                            dateRow("Od daty", "mgdok.data", ">="),
                            dateRow("Do daty", "mgdok.data", "<="),
                            row(true, "Dokument", "WHERE", "COMBO", None, "TEXT", "mgdok.inddok", "=", L10, "..."),
                            contractorRow(),
                            orderRow("4", L11),
                            sortRow("ASC")};
            },
            fixed({{"rapMGDOK1", "A4", "Dokument, Kontrahent, Wartość netto"},
                   {"rapMGDOK2", "A4<->", "Dokument, Kontrahent, Wartość netto, Podstawa"},
                   {"rapMGDOK3", "A4<->", "Dokument, Kontrahent, Wartość netto, Podstawa, Uwagi"}}));
        // The department row prefixes its field with a kind test, so a department key only matches
        // RW and ZW documents, whose Indkon holds a department; sorting uses L11Kontrahenci
        // because of the extra address column.
        g[QStringLiteral("MGKON")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{registerRow("mgdok.Indrmg", "... (wszystkie)"),
                            dateRow("Od daty", "mgdok.data", ">="),
                            dateRow("Do daty", "mgdok.data", "<="),
                            row(true, "Dokument", "WHERE", "COMBO", None, "TEXT", "mgdok.inddok", "=", L12, "..."),
                            row(true, "Grupa kontrahentów", "WHERE", "COMBO", None, "NUMBER", "swkon.Indgko", "=", Q4,
                                "..."),
                            contractorRow(),
                            row(true, "Dział firmy", "WHERE", "COMBO", None, "NUMBER",
                                "(mgdok.Inddok = 'RW'or mgdok.Inddok = 'ZW') And mgdok.Indkon", "=", Q5, "..."),
                            orderRow("4", L11Kontrahenci),
                            sortRow("ASC")};
            },
            fixed({{"rapMGKON1", "A4", "Dokument, Podstawa, Uwagi, Wartość netto"}}));
        // Register and dates filter on mgpoz, the document lines; the register row has no "all"
        // entry, and the department row here carries no kind test.
        g[QStringLiteral("MGDZI")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{registerRow("mgpoz.Indrmg", ""),
                            dateRow("Od daty", "mgpoz.data", ">="),
                            dateRow("Do daty", "mgpoz.data", "<="),
                            row(true, "Dokument", "WHERE", "COMBO", None, "TEXT", "mgdok.inddok", "=", L13, "..."),
                            row(true, "Grupa towarów", "WHERE", "COMBO", None, "NUMBER", "swpro.Indgpr", "=", Q6, "..."),
                            row(false, "Produkt", "WHERE", "CLICK", None, "NUMBER", "mgpoz.indpro", "=", QString(), ""),
                            row(true, "Dział firmy", "WHERE", "COMBO", None, "NUMBER", "mgdok.Indkon", "=", Q5, "..."),
                            orderRow("4", L14),
                            sortRow("ASC")};
            },
            fixed({{"rapMGDZI1", "A4", "Dział firmy, Dokument, Towar, Wartość netto"}}));
        // Like MGDZI but with the contractor filter and the kind-tested department row;
        // L14Produkty shifts the price and value columns by one.
        g[QStringLiteral("MGPRO")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{registerRow("mgpoz.Indrmg", ""),
                            dateRow("Od daty", "mgpoz.data", ">="),
                            dateRow("Do daty", "mgpoz.data", "<="),
                            row(true, "Dokument", "WHERE", "COMBO", None, "TEXT", "mgdok.inddok", "=", L15, "..."),
                            row(true, "Grupa towarów", "WHERE", "COMBO", None, "NUMBER", "swpro.Indgpr", "=", Q6, "..."),
                            row(false, "Produkt", "WHERE", "CLICK", None, "NUMBER", "mgpoz.indpro", "=", QString(), ""),
                            contractorRow(),
                            row(true, "Dział firmy", "WHERE", "COMBO", None, "NUMBER",
                                "(mgdok.Inddok = 'RW'or mgdok.Inddok = 'ZW') And mgdok.Indkon", "=", Q5, "..."),
                            orderRow("4", L14Produkty),
                            sortRow("ASC")};
            },
            fixed({{"rapMGPRO1", "A4", "Dokument, Kontrahent, Wartość netto"}}));
        // No rows: the template prints every register with its document count and value.
        g[QStringLiteral("MGMGM")] =
            fixedGroup(noRows, fixed({{"rapMGMGM1", "A4", "Zedezaz, Liczba dokumentów, Wartość netto"}}));
        // The year row lists only years found in dboko.
        g[QStringLiteral("MGNAR")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{registerRow("mgdok.Indrmg", "... (wszystkie)"),
                            row(true, "Rok", "WHERE", "COMBO", None, "NUMBER", "mgdok.Rok", "=", Q7, "...")};
            },
            fixed({{"rapMGNAR1", "A4", "Rok, Miesiąc, Przychody, Rozchody, Bilans"},
                   {"rapMGNAR2", "A4<->", "Rok, Miesiąc, Przychody, Rozchody, Narastająco"}}));
        // Shared by MGNOT and MGNOW; the month row is a PARAM row whose default from currentPeriod
        // matches a Q8 key when the working period has documents.
        auto noteRows = [](const RapPrintState&) {
            return Rows{registerRow("mgdok.Indrmg", ""),
                        row(true, "Miesiąc", "PARAM", "COMBO", currentPeriod(), "STRING", "mgdok.Rok", "=", Q8, "...")};
        };
        // Only the template and its description differ between the two note groups.
        g[QStringLiteral("MGNOT")] =
            fixedGroup(noteRows, fixed({{"rapMGNOT1", "A4", "Wg dokumentów, wyróżników, Wartość Netto "}}));
        g[QStringLiteral("MGNOW")] =
            fixedGroup(noteRows, fixed({{"rapMGNOW1", "A4", "Wg działów, wyróżników, Wartość Netto "}}));
        // Product groups come from Q6, which lists only groups of kind 'Towary'; the default is
        // column 3 in descending order.
        g[QStringLiteral("GRPRO")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{registerRow("mgpoz.Indrmg", "... (wszystkie)"),
                            dateRow("Od daty", "mgpoz.data", ">="),
                            dateRow("Do daty", "mgpoz.data", "<="),
                            row(true, "Grupa produktów", "WHERE", "COMBO", None, "NUMBER", "swpro.Indgpr", "=", Q6, "..."),
                            row(true, "Jednostaka miary", "WHERE", "COMBO", None, "TEXT", "swpro.Indjed", "=", Q9, "..."),
                            orderRow("3", L16),
                            sortRow("DESC")};
            },
            fixed({{"rapGRPRO1", "A4", "Nazwa towaru, Liczba zakupów, Ilość, Jm, Netto"}}));
        // Unlike GRPRO it lists every product group (Q10); column 3 in L17 is the contractor name.
        g[QStringLiteral("GRKON")] = fixedGroup(
            [](const RapPrintState&) {
                // The unit is the product's: document lines carry no unit of their own.
                return Rows{registerRow("mgpoz.Indrmg", "... (wszystkie)"),
                            dateRow("Od daty", "mgpoz.data", ">="),
                            dateRow("Do daty", "mgpoz.data", "<="),
                            row(true, "Grupa produktów", "WHERE", "COMBO", None, "NUMBER", "swpro.Indgpr", "=", Q10,
                                "..."),
                            row(true, "Jednostaka miary", "WHERE", "COMBO", None, "TEXT", "swpro.Indjed", "=", Q9, "..."),
                            orderRow("3", L17),
                            sortRow("DESC")};
            },
            fixed({{"rapGRKON1", "A4", "Nazwa kontrahenta, Liczba zakupów, Wartość netto"}}));
        // The register filter applies to mgrem, not mgpoz; the stock day defaults to today, and
        // sorting defaults to column 6, the product name.
        g[QStringLiteral("MGSTA")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{registerRow("mgrem.Indrmg", ""),
                            dateRow("Stan w dniu", "mgpoz.data", ">=", todayText()),
                            row(true, "Grupa produktów", "WHERE", "COMBO", None, "NUMBER", "swpro.Indgpr", "=", Q10,
                                "..."),
                            row(true, "Jednostaka miary", "WHERE", "COMBO", None, "TEXT", "swpro.Indjed", "=", Q9, "..."),
                            orderRow("6", L18),
                            sortRow("ASC")};
            },
            fixed({{"rapMGSTA3", "A4", "Symbol, Nazwa towaru, Ilość, Jm"},
                   {"rapMGSTA1", "A4", "Symbol, Nazwa towaru, Ilość, Jm, Cena średnia, Wartość netto"},
                   {"rapMGSTA4", "A4", "Symbol, Nazwa towaru, Ilość, Jm, Cena średnia, Wartość brutto"}}));
        // The sheet row starts null and is not remembered, so each load begins with "(brak)"; its
        // keys are the "register#number" pairs of Q11.
        g[QStringLiteral("MGRIN")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{row(false, "Arkusz spisowy (magazyn)", "PARAM", "COMBO", vb::Variant::null(), "NUMBER", "",
                                "=", Q11, "(brak)"),
                            dateRow("Porównaj ze stanem w dniu", "mgpoz.data", ">=", todayText()),
                            yesNoRow(true, "Tylko towary z arkusza", "PARAM"),
                            yesNoRow(true, "Tylko braki i nadmiary", "PARAM"),
                            row(true, "Grupa produktów", "WHERE", "COMBO", None, "NUMBER", "swpro.Indgpr", "=", Q10,
                                "..."),
                            row(true, "Jednostaka miary", "WHERE", "COMBO", None, "TEXT", "swpro.Indjed", "=", Q9, "..."),
                            orderRow("6", L18),
                            sortRow("ASC")};
            },
            fixed({{"rapMGRIN1", "A4", "Symbol, Nazwa towaru, Ilość, Jm, Ilość w mag., Ilość wg. ark, Różnica "}}));
        // Same filters as MGSTA but with a date range; the two templates share a description and
        // differ only in paper.
        g[QStringLiteral("MGOBS")] = fixedGroup(
            [](const RapPrintState&) {
                return Rows{registerRow("mgrem.Indrmg", ""),
                            dateRow("Od daty", "mgpoz.data", ">="),
                            dateRow("Do daty", "mgpoz.data", "<="),
                            row(true, "Grupa produktów", "WHERE", "COMBO", None, "NUMBER", "swpro.Indgpr", "=", Q10,
                                "..."),
                            row(true, "Jednostaka miary", "WHERE", "COMBO", None, "TEXT", "swpro.Indjed", "=", Q9, "..."),
                            orderRow("6", L18),
                            sortRow("ASC")};
            },
            fixed({{"rapMGOBS2", "A4", "Symbol, Nazwa towaru, Jm, Stany ilościowe, wartościowe"},
                   {"rapMGOBS1", "A4<->", "Symbol, Nazwa towaru, Jm, Stany ilościowe, wartościowe"}}));
        // The map holds twenty-three groups, the same codes reportGroupCodes lists; adding a group
        // means adding it in both places.
        return g;
    }();
    return table;
}

// The lookup is exact and case-sensitive; an unknown code gives nullptr, which every caller
// checks.
const Group* groupOf(const QString& code)
{
    const auto it = groups().find(code);
    return it == groups().end() ? nullptr : &it->second;
}

// Runs one step and swallows any exception it throws, so one failing step does not stop those
// after it.
template <class Step>
void standAlone(const Step& step)
{
    try {
        step();
    } catch (...) {
    }
}

// The printed document's contractor, read by register, kind and number.
void documentMailSource(const RapPrintState& dialog)
{
    // Only kinds in contractorDocumentKinds go on; for others Indkon may hold a department or
    // register key.
    const QString kind = parameterText(dialog.ParRap(2));
    if (!contractorDocumentKinds().contains(kind))
        return;
    // The three values are bound to the placeholders in order: register (0 when ParRap1 is not a
    // number), kind, number.
    dao::Recordset rs = BaseDb().OpenRecordset(
        QStringLiteral("SELECT Indkon FROM mgdok WHERE Indrmg = ? AND Inddok = ? AND Numer = ?"),
        dao::RecordsetType::Snapshot, 0,
        {vb::Variant(registerKeyText(dialog).toInt()), vb::Variant(kind), vb::Variant(parameterText(dialog.ParRap(3)))});
    // With no matching document or a null Indkon the mail recipient is left as it was.
    if (!rs.Eof() && !rs.Fields(0).Value().isNull())
        RapEmailSourceSet(QStringLiteral("swkon"), rs.Fields(0).Value().toLong());
    rs.Close();
}

// Runs only for DOKMG and WIKON; other codes have no side steps.
void sideSteps(const QString& code, const RapPrintState& dialog)
{
    if (code == QLatin1String("DOKMG")) {
        standAlone([&] {
            // Nothing is stored when RightsReadOnly reports read-only rights.
            if (RightsReadOnly(QString(), 0))
                return;
            // Without a document (a list with no current row) the name of the last printed
            // document stays, rather than a bare " Nr ".
            const QString kind = parameterText(dialog.ParRap(2)).trimmed();
            const QString number = parameterText(dialog.ParRap(3)).trimmed();
            if (kind.isEmpty() || number.isEmpty())
                return;
            // The value joins kind and number, so kind "WZ" with number "15/3" stores "WZ Nr 15/3"
            // under "rap" + UserId + "ExpPlik".
            BaseParSave(BaseDb(), QStringLiteral("rap") + UserId() + QStringLiteral("ExpPlik"),
                        kind + QStringLiteral(" Nr ") + number);
        });
        // A separate step, so a failure while saving the file name still lets the mail recipient
        // be set.
        standAlone([&] { documentMailSource(dialog); });
    } else if (code == QLatin1String("WIKON")) {
        standAlone([&] {
            // ParRap1 may arrive as a number or as text; a numeric variant is taken as is, text is
            // trimmed and parsed, so "  42 " names contractor 42 and "abc" names none.
            const vb::Variant key = dialog.ParRap(1);
            bool ok = false;
            const qint32 k = key.isNumeric() ? key.toLong() : key.toString().trimmed().toInt(&ok);
            if (key.isNumeric() || ok)
                RapEmailSourceSet(QStringLiteral("swkon"), k);
        });
    }
}

} // namespace

// The codes follow the same order as the groups are filled in the table.
const QStringList& reportGroupCodes()
{
    static const QStringList codes = {
        QStringLiteral("DOKMG"), QStringLiteral("MGDOK"), QStringLiteral("MGPOZ"), QStringLiteral("MGKAR"),
        QStringLiteral("WIKON"), QStringLiteral("SWKON"), QStringLiteral("WIPRO"), QStringLiteral("SWPRO"),
        QStringLiteral("SWKLA"), QStringLiteral("MGASP"), QStringLiteral("RPDOK"), QStringLiteral("MGKON"),
        QStringLiteral("MGDZI"), QStringLiteral("MGPRO"), QStringLiteral("MGMGM"), QStringLiteral("MGNAR"),
        QStringLiteral("MGNOT"), QStringLiteral("MGNOW"), QStringLiteral("GRPRO"), QStringLiteral("GRKON"),
        QStringLiteral("MGSTA"), QStringLiteral("MGRIN"), QStringLiteral("MGOBS")};
    return codes;
}

std::vector<RapPar> reportGroupRows(const QString& code, const RapPrintState& dialog)
{
    const Group* g = groupOf(code);
    // An unknown code gives an empty list; a throwing rows callable propagates to the caller here.
    return g ? g->rows(dialog) : std::vector<RapPar>{};
}

std::vector<ReportTemplate> reportGroupTemplates(const QString& code, const RapPrintState& dialog)
{
    const Group* g = groupOf(code);
    // Unknown codes yield no templates, mirroring reportGroupRows.
    return g ? g->templates(dialog) : std::vector<ReportTemplate>{};
}

void RapGroupLoad(RapPrintState& dialog)
{
    // Paired with the restore at the end; the steps in between that can throw are wrapped in
    // standAlone.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // MasSzab is the group code; a code not in the table loads nothing and only toggles the
    // cursor.
    const QString code = dialog.MasSzab();
    if (groupOf(code)) {
        std::vector<RapPar> rows;
        // If building the rows throws, the list stays empty, so no rows are added and RapParShow
        // is skipped.
        standAlone([&] { rows = reportGroupRows(code, dialog); });
        // Rows are appended in table order, the order other parts read them by position.
        for (RapPar& r : rows)
            RapParAdd(std::move(r));
        if (!rows.empty())
            standAlone([&] { dialog.RapParShow(); });
        std::vector<ReportTemplate> templates;
        standAlone([&] { templates = reportGroupTemplates(code, dialog); });
        for (const ReportTemplate& t : templates)
            standAlone([&] { dialog.RapSzablonAdd(t.designerName, t.paper, t.description); });
        // Side steps run last, after rows and templates are in place.
        sideSteps(code, dialog);
    }
    QApplication::restoreOverrideCursor();
}

} // namespace zz
