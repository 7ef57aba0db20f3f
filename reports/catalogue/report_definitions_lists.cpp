// The list reports' table. Column positions follow the field order of each family's record
// source; the captions are those the template list names.
#include "reports/catalogue/report_definitions_lists.h"

#include "reports/catalogue/report_factory.h"

namespace zz {

namespace {

using report::ColumnKind;
using report::TableColumn;

// All six helpers fill a TableColumn in this order: field name, caption, record-source position,
// kind, width, display mask and sum flag. Text columns take the caller's width and no mask.
TableColumn text(const char* name, const QString& caption, int position, double width)
{
    return {QString::fromLatin1(name), caption, position, ColumnKind::Text, width};
}
// Same as text except for the Remark kind, which the list reports use for free-form remarks.
TableColumn remark(const char* name, const QString& caption, int position, double width)
{
    return {QString::fromLatin1(name), caption, position, ColumnKind::Remark, width};
}
// Dates always get width 1000 and the "Short Date" format.
TableColumn date(const char* name, const QString& caption, int position)
{
    return {QString::fromLatin1(name), caption, position, ColumnKind::Date, 1000, QStringLiteral("Short Date")};
}
// Quantities always get width 1000 and quantityMask. The sum flag is off unless asked for.
TableColumn quantity(const char* name, const QString& caption, int position, bool sum = false)
{
    return {QString::fromLatin1(name), caption, position, ColumnKind::Number, 1000, quantityMask, sum};
}
// Money columns use moneyMask and default to width 1300. Wider totals, such as 1800 in the notes,
// pass their own width.
TableColumn money(const char* name, const QString& caption, int position, bool sum = false, double width = 1300)
{
    return {QString::fromLatin1(name), caption, position, ColumnKind::Number, width, moneyMask, sum};
}
// Whole numbers get width 900 and an empty mask.
TableColumn whole(const char* name, const QString& caption, int position, bool sum = false)
{
    return {QString::fromLatin1(name), caption, position, ColumnKind::Number, 900, QString(), sum};
}

// Document lists (rapMGDOK1 ... 3): Indrmg, Rodzaj, Inddok, Numer, Data, Indkon, Nazkon,
// WartNetto, Podstawa, Uwagi, ...
std::vector<TableColumn> documentList(bool basis, bool remarks)
{
    // Vector order is the order of columns on the page, while each position is a 1-based index
    // into the record source's fields. For example, Kontrahent at 7 reads Nazkon, the seventh
    // field. The value column is appended last, so it stays rightmost whatever flags are given.
    std::vector<TableColumn> c{text("Dokument", QStringLiteral("Dok."), 3, 500),
                               text("Numer", QStringLiteral("Numer"), 4, 1300), date("Data", QStringLiteral("Data"), 5),
                               text("Kontrahent", QStringLiteral("Kontrahent"), 7, 4000)};
    if (basis)
        c.push_back(text("Podstawa", QStringLiteral("Podstawa"), 9, 2200));
    if (remarks)
        c.push_back(remark("Uwagi", QStringLiteral("Uwagi"), 10, 2600));
    c.push_back(money("Wartosc", QStringLiteral("Wartość netto"), 8, true));
    return c;
}

// Document lines (rapMGPOZ1, 2): inddok, numer, Pozycja, data, Nazkon, Indpro, Symbol, Nazwa,
// Ilosc, Indjed, Cenazak, WartNetto, ...
std::vector<TableColumn> documentLines(bool wide)
{
    // The wide layout adds a price column, renames the value column, widens Towar from 3000 to
    // 3400 and ends with the contractor from field 5. The narrow layout has none of these.
    std::vector<TableColumn> c{text("Dokument", QStringLiteral("Dok."), 1, 500),
                               text("Numer", QStringLiteral("Numer"), 2, 1200), date("Data", QStringLiteral("Data"), 4),
                               text("Symbol", QStringLiteral("Symbol"), 7, 1300),
                               text("Nazwa", QStringLiteral("Towar"), 8, wide ? 3400 : 3000),
                               quantity("Ilosc", QStringLiteral("Ilość"), 9), text("Jm", QStringLiteral("Jm"), 10, 500)};
    if (wide)
        c.push_back(money("Cena", QStringLiteral("Cena"), 11));
    c.push_back(money("Wartosc", wide ? QStringLiteral("Wartość") : QStringLiteral("Wartość netto"), 12, true));
    if (wide)
        c.push_back(text("Kontrahent", QStringLiteral("Kontrahent"), 5, 2800));
    return c;
}

// Stock lots (rapMGKAR1 ... 5): indpro, Indgpr, swgpr.Nazwa, Symbol, Numkat, swpro.Nazwa, Ilosc,
// Iloscpocz, Stanpocz, Indjed, cenazak, WartNetto, uwagi, inddok, Numer, Data, Pozycja.
std::vector<TableColumn> stockLots(bool symbol, bool catalogue, bool value, bool delivery)
{
    // The symbol and catalogue flags add leading columns. The value flag adds a summed value at
    // 12. The delivery flag adds fields 14 to 16 (inddok, Numer, Data). The price caption reads
    // "Cena zakupu" only when neither value nor delivery is set.
    std::vector<TableColumn> c;
    if (symbol)
        c.push_back(text("Symbol", QStringLiteral("Symbol"), 4, 1400));
    if (catalogue)
        c.push_back(text("Numkat", QStringLiteral("Nr katalogowy"), 5, 1500));
    c.push_back(text("Nazwa", QStringLiteral("Nazwa towaru"), 6, 4000));
    c.push_back(quantity("Ilosc", QStringLiteral("Ilość"), 7));
    c.push_back(text("Jm", QStringLiteral("Jm"), 10, 500));
    c.push_back(money("Cena", delivery || value ? QStringLiteral("Cena") : QStringLiteral("Cena zakupu"), 11));
    if (value)
        c.push_back(money("Wartosc", QStringLiteral("Wartość netto"), 12, true));
    if (delivery) {
        c.push_back(text("Dostawa", QStringLiteral("Dostawa"), 14, 600));
        c.push_back(text("NumerDostawy", QStringLiteral("Numer"), 15, 1300));
        c.push_back(date("DataDostawy", QStringLiteral("Data"), 16));
    }
    return c;
}

// Contractors (rapSWKON1 ... 4): indkon, Aktywny, swgko.Nazwa, SymIde, NumIde, Symbol,
// swkon.Nazwa, Kod, Miejscowosc, Ulica, NrDomu, Telefon, Faks, Email, Www, Uwagi, Bank, Rachunek.
std::vector<TableColumn> contractors(bool phoneFax, bool email, bool bank)
{
    // The NIP column reads field 5, NumIde. Telefon appears with either phoneFax or email, so
    // rapSWKON3 (email only) gets Telefon and E-Mail but no Faks. The bank flag adds fields 17 and
    // 18.
    std::vector<TableColumn> c{text("NIP", QStringLiteral("NIP"), 5, 1400),
                               text("Nazwa", QStringLiteral("Nazwa"), 7, 3600),
                               text("Kod", QStringLiteral("Kod"), 8, 700),
                               text("Miejscowosc", QStringLiteral("Miejscowość"), 9, 1500),
                               text("Ulica", QStringLiteral("Ulica"), 10, 1700),
                               text("NrDomu", QStringLiteral("Nr"), 11, 600)};
    if (phoneFax || email)
        c.push_back(text("Telefon", QStringLiteral("Telefon"), 12, 1400));
    if (phoneFax)
        c.push_back(text("Faks", QStringLiteral("Faks"), 13, 1300));
    if (email)
        c.push_back(text("Email", QStringLiteral("E-Mail"), 14, 2000));
    if (bank) {
        c.push_back(text("Bank", QStringLiteral("Bank"), 17, 1600));
        c.push_back(text("Rachunek", QStringLiteral("Rachunek"), 18, 2600));
    }
    return c;
}

// Products (rapSWPRO1, 2): indpro, Aktywny, swgpr.Nazwa, Rodzaj, Symbol, numkat, swpro.Nazwa,
// indjed, cenazak, cenanet, indvat, cenabr, ...
std::vector<TableColumn> products(bool catalogue)
{
    // The catalogue flag swaps the leading Symbol (field 5) for Numkat (field 6). The price
    // columns read cenanet at 10, indvat at 11 and cenabr at 12.
    return {catalogue ? text("Numkat", QStringLiteral("Nr katal."), 6, 1500)
                      : text("Symbol", QStringLiteral("Symbol"), 5, 1500),
            text("Nazwa", QStringLiteral("Nazwa"), 7, 4200), text("Jm", QStringLiteral("Jm"), 8, 500),
            money("CenaNetto", QStringLiteral("Cena netto"), 10), text("Vat", QStringLiteral("St.VAT"), 11, 600),
            money("CenaBrutto", QStringLiteral("Cena brutto"), 12)};
}

// Stocktaking sheets (rapMGASP1 ... 3): Indrmg, Inddok, Numer, mgrea.Nazwa, Data, Dataod,
// Datado, Sposob, Komisja0 ... 3, mgrea.uwagi, Pozycja, indpro, Symbol, Numkat, mgrem.Nazwa,
// Ilosc, Indjed, cenazak, WartNetto, mgrem.uwagi. numIlosc and numNetto are the fields the
// sheet hides on request.
std::vector<TableColumn> sheet(bool price, bool value)
{
    // Lp reads Pozycja at field 14. The last column is either the summed net value at 22 or the
    // remarks at 23, so a sheet never shows both.
    std::vector<TableColumn> c{whole("Lp", QStringLiteral("Lp."), 14), text("Symbol", QStringLiteral("Symbol"), 16, 1400),
                               text("Nazwa", QStringLiteral("Nazwa"), 18, 3800),
                               quantity("Ilosc", QStringLiteral("Ilość"), 19), text("Jm", QStringLiteral("Jm"), 20, 500)};
    if (price)
        c.push_back(money("Cena", QStringLiteral("Cena"), 21));
    if (value)
        c.push_back(money("Netto", QStringLiteral("Wartość netto"), 22, true));
    else
        c.push_back(remark("Uwagi", QStringLiteral("Uwagi"), 23, 2200));
    return c;
}

// Builds the 28 list specs in designer-name order; listReportSpec returns the first spec with a
// matching name. Each group entry gives a key position and a heading position. For rapMGKON1, {6,
// 17, true} groups on Indkon and heads each group with field 17.
std::vector<ListReportSpec> makeSpecs()
{
    const QString documents = QStringLiteral("Dokumenty magazynowe");
    const QString cardFile = QStringLiteral("Kartoteka magazynowa");
    std::vector<ListReportSpec> s;
    s.push_back({QStringLiteral("rapMGDOK1"), documents, false, documentList(false, false), {},
                 QStringLiteral("kolWartosc"), {}});
    s.push_back({QStringLiteral("rapMGDOK2"), documents, true, documentList(true, false), {},
                 QStringLiteral("kolWartosc"), {}});
    s.push_back({QStringLiteral("rapMGDOK3"), documents, true, documentList(true, true), {},
                 QStringLiteral("kolWartosc"), {}});
    s.push_back({QStringLiteral("rapMGPOZ1"), documents, false, documentLines(false), {}, {}, {}});
    s.push_back({QStringLiteral("rapMGPOZ2"), documents, true, documentLines(true), {}, {}, {}});
    s.push_back({QStringLiteral("rapMGKAR1"), cardFile, false, stockLots(true, false, false, false), {}, {}, {}});
    s.push_back({QStringLiteral("rapMGKAR2"), cardFile, false, stockLots(false, true, false, false), {}, {}, {}});
    s.push_back({QStringLiteral("rapMGKAR3"), cardFile, true, stockLots(false, true, false, true), {}, {}, {}});
    s.push_back({QStringLiteral("rapMGKAR4"), cardFile, false, stockLots(true, true, true, false), {}, {}, {}});
    s.push_back({QStringLiteral("rapMGKAR5"), QStringLiteral("Stan magazynowy w dniu:"), false,
                 stockLots(true, false, true, false), {}, {}, {}});
    const QString sheetTitle = QStringLiteral("Arkusz spisowy");
    s.push_back({QStringLiteral("rapMGASP1"), sheetTitle, false, sheet(false, false), {}, {}, {}});
    s.push_back({QStringLiteral("rapMGASP2"), sheetTitle, false, sheet(true, false), {}, {}, {}});
    s.push_back({QStringLiteral("rapMGASP3"), sheetTitle, false, sheet(true, true), {}, QStringLiteral("kolNetto"), {}});
    const QString contractorsTitle = QStringLiteral("Kontrahenci");
    s.push_back({QStringLiteral("rapSWKON1"), contractorsTitle, false, contractors(false, false, false), {}, {}, {}});
    s.push_back({QStringLiteral("rapSWKON2"), contractorsTitle, true, contractors(true, false, false), {}, {}, {}});
    // The two layouts with telephone and e-mail list the contractors under their groups.
    s.push_back({QStringLiteral("rapSWKON3"), contractorsTitle, false, contractors(false, true, false), {{3, 3, false}},
                 {}, {}});
    s.push_back({QStringLiteral("rapSWKON4"), contractorsTitle, true, contractors(false, true, true), {{3, 3, false}},
                 {}, {}});
    s.push_back({QStringLiteral("rapSWPRO1"), QStringLiteral("Produkty"), false, products(false), {}, {}, {}});
    s.push_back({QStringLiteral("rapSWPRO2"), QStringLiteral("Produkty"), false, products(true), {}, {}, {}});
    // Classification symbols: lp, indksp, symksp, nazwa, uwagi.
    s.push_back({QStringLiteral("rapSWKLA1"), QStringLiteral("Symbole klasyfikacji"), false,
                 {text("Klasyfikacja", QStringLiteral("Klasyfikacja"), 2, 1300),
                  text("Symbol", QStringLiteral("Symbol"), 3, 1500), text("Nazwa", QStringLiteral("Nazwa"), 4, 4200),
                  remark("Uwagi", QStringLiteral("Uwagi"), 5, 3000)},
                 {},
                 {},
                 {}});
    // Turnover by contractor: Indrmg, Rodzaj, Inddok, Numer, Data, Indkon, Nazkon, Adrkon,
    // WartNetto, Podstawa, Uwagi, ..., and 17 the contractor's name; one group per contractor
    // (its key), headed by the contractor's own name rather than the name a document was
    // written with.
    s.push_back({QStringLiteral("rapMGKON1"), QStringLiteral("Obroty wg kontrahentów"), false,
                 {text("Dokument", QStringLiteral("Dok."), 3, 500), text("Numer", QStringLiteral("Numer"), 4, 1300),
                  date("Data", QStringLiteral("Data"), 5), text("Podstawa", QStringLiteral("Podstawa"), 10, 2200),
                  remark("Uwagi", QStringLiteral("Uwagi"), 11, 3000), money("Wartosc", QStringLiteral("Wartość netto"), 9, true)},
                 {{6, 17, true}},
                 {},
                 {}});
    // Inter-warehouse operations: Inddok, Indrmg, swrmg1.Nazwa, Indkon, swrmg2.Nazwa, Liczba,
    // Przychody, Rozchody; one group per warehouse.
    s.push_back({QStringLiteral("rapMGMGM1"), QStringLiteral("Operacje międzymagazynowe"), false,
                 {text("Dokument", QStringLiteral("Dok."), 1, 600), text("Zedezaz", QStringLiteral("Zedezaz"), 5, 2600),
                  whole("Liczba", QStringLiteral("Liczba dokumentów"), 6, true),
                  money("Przychody", QStringLiteral("Wartość netto przychodów"), 7, true, 1800),
                  money("Rozchody", QStringLiteral("Wartość netto rozchodów"), 8, true, 1800)},
                 {{2, 3, true}},
                 {},
                 {}});
    // Monthly totals: Rok, Miesiac, Nazwa, Przychody, Rozchody, Bilans.
    const QString monthly = QStringLiteral("Obroty narastająco");
    // A single loop builds both monthly layouts. Only layout 2 sets the third spec field, and it
    // captions column 6 "Narastająco" instead of "Bilans".
    for (int n = 1; n <= 2; ++n)
        s.push_back({QStringLiteral("rapMGNAR%1").arg(n), monthly, n == 2,
                     {whole("Rok", QStringLiteral("Rok"), 1), whole("Miesiac", QStringLiteral("Miesiąc"), 2),
                      text("Zedezaz", QStringLiteral("Zedezaz"), 3, 2400),
                      money("Przychody", QStringLiteral("Przychody"), 4, true, 1600),
                      money("Rozchody", QStringLiteral("Rozchody"), 5, true, 1600),
                      money("Bilans", n == 1 ? QStringLiteral("Bilans") : QStringLiteral("Narastająco"), 6, false, 1600)},
                     {},
                     {},
                     {}});
    // Accounting note: Rodzaj, Dokument, Nazwa, SumaNetto, grouped by kind and document.
    s.push_back({QStringLiteral("rapMGNOT1"), QStringLiteral("Nota księgowa magazynu"), false,
                 {text("Dokument", QStringLiteral("Dok."), 2, 700), text("Nazwa", QStringLiteral("Wyróżnik"), 3, 5000),
                  money("Netto", QStringLiteral("Wartość netto"), 4, true, 1800)},
                 {{1, 1, true}, {2, 0, false}},
                 {},
                 {}});
    // Internal-turnover note: Dzial, Dokument, indwks, Nazwa, SumaNetto, Liczrek.
    s.push_back({QStringLiteral("rapMGNOW1"), QStringLiteral("Nota obrotów wewnętrznych"), false,
                 {text("Dokument", QStringLiteral("Dok."), 2, 700), text("Wyroznik", QStringLiteral("Wyróżnik"), 3, 900),
                  text("Nazwa", QStringLiteral("Nazwa"), 4, 3600), whole("Liczba", QStringLiteral("Liczba"), 6),
                  money("Netto", QStringLiteral("Wartość netto"), 5, true, 1800)},
                 {{1, 1, true}, {2, 0, false}, {3, 0, false}},
                 {},
                 {}});
    // Purchases by product: Liczba, Symbol, Nazwa, Ilosc, Indjed, Cenanet, WartNetto.
    s.push_back({QStringLiteral("rapGRPRO1"), QStringLiteral("Zestawienie zakupów wg towarów"), false,
                 {text("Symbol", QStringLiteral("Symbol"), 2, 1400), text("Nazwa", QStringLiteral("Nazwa towaru"), 3, 3800),
                  whole("Liczba", QStringLiteral("Liczba zakupów"), 1), quantity("Ilosc", QStringLiteral("Ilość"), 4),
                  text("Jm", QStringLiteral("Jm"), 5, 500), money("Netto", QStringLiteral("Netto"), 7, true)},
                 {{2, 0, false}},
                 {},
                 {}});
    // Purchases by contractor: Liczba, Symbol, Nazwa, WartNetto.
    s.push_back({QStringLiteral("rapGRKON1"), QStringLiteral("Zestawienie zakupów wg kontrahentów"), false,
                 {text("Symbol", QStringLiteral("Symbol"), 2, 1400),
                  text("Nazwa", QStringLiteral("Nazwa kontrahenta"), 3, 5000),
                  whole("Liczba", QStringLiteral("Liczba zakupów"), 1), money("Wartosc", QStringLiteral("Wartość netto"), 4, true)},
                 {{2, 0, false}},
                 {},
                 {}});
    return s;
}

// The accounting note closes with the register's balances, which its texts compute: four
// captioned lines under the value column of the report footer.
void addNoteBalances(ListReport& note)
{
    // The objects are added to section 4. Each caption box ends 20 units left of the numNetto
    // column, and each value box takes that column's left edge and width. Lines are one rowHeight
    // apart, starting 120 below the footer's current height. With height H and row r, the footer
    // ends at H + 120 + 4r + 60.
    report::ReportSection& footer = *note.section(4);
    const report::ReportObject& column = note.Object(QStringLiteral("numNetto"));
    const double row = report::TableReportBuilder::rowHeight;
    double top = footer.Height() + 120;
    const char* names[] = {"sumStanpocz", "numPrzychody", "numRozchody", "sumStankonc"};
    const QString captions[] = {QStringLiteral("Stan początkowy:"), QStringLiteral("Przychody:"),
                                QStringLiteral("Rozchody:"), QStringLiteral("Stan końcowy:")};
    for (int i = 0; i < 4; ++i, top += row) {
        report::ReportObject& c = footer.add(QStringLiteral("opiBilans%1").arg(i + 1), report::ObjectKind::Text,
                                             column.Left() - 2600, top, 2580, row);
        c.SetText(captions[i]);
        c.props().Font.Size = 8;
        c.props().Align = report::TextAlign::Right;
        report::ReportObject& v = footer.add(QString::fromLatin1(names[i]), report::ObjectKind::Text, column.Left(), top,
                                             column.Width(), row);
        v.props().Font.Size = 8;
        v.props().Font.bold = i == 0 || i == 3;
        v.props().Align = report::TextAlign::Right;
    }
    // The footer is grown after the loop, so every added line lies inside it.
    footer.setHeight(top + 60);
}

} // namespace

// The table is built once, on first use, as a function-local static. The references and pointers
// handed out stay valid for the rest of the program.
const std::vector<ListReportSpec>& listReportSpecs()
{
    static const std::vector<ListReportSpec> specs = makeSpecs();
    return specs;
}

// Does a linear, exact, case-sensitive match on the name and returns nullptr for an unknown one.
const ListReportSpec* listReportSpec(const QString& name)
{
    for (const ListReportSpec& s : listReportSpecs())
        if (s.name == name)
            return &s;
    return nullptr;
}

// Each maker captures its own copy of the name and looks the spec up again each time it builds a
// report. The lookup always succeeds, because the name came from the same static table. Of all the
// list reports, only rapMGNOT1 gets the balance lines.
void registerListReportDefinitions()
{
    for (const ListReportSpec& s : listReportSpecs()) {
        const QString name = s.name;
        registerReportMaker(name, [name] {
            auto report = std::make_unique<ListReport>(*listReportSpec(name));
            if (name == QLatin1String("rapMGNOT1"))
                addNoteBalances(*report);
            return report;
        });
    }
}

} // namespace zz
