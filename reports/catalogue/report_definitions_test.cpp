// The catalogue's definitions: every one built carries the sections and the named objects
// that the report style, the template texts and its handlers address; the list reports
// print their fixture rows, totals, rounded quantities and the customer captions.
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "reports/catalogue/list_report.h"
#include "reports/catalogue/report_definitions.h"
#include "reports/catalogue/report_definitions_test_support.h"
#include "reports/catalogue/report_factory.h"

namespace zz::testing {
namespace {

// One catalogue entry as the first test checks it: the template name, the section numbers its
// definition must have, and the objects it must carry beyond the common ones the test adds by
// kind.
struct Expected {
    const char* name;
    std::vector<int> sections;
    QStringList objects;
};

// What every house-style definition carries for the report style and the texts.
const QStringList house{"picLogo", "nagRap1", "nagRap2", "nagRap3", "boxNaglowek", "rapIdent", "rapPakiet"};
// What the list reports carry besides: their title and the register, date and filter lines.
const QStringList listLines{"rapFiltr", "tytRaport", "ptyRejestr", "tytData"};

// Sections 1 to 5, the layout most entries share.
const std::vector<int> plain{1, 2, 3, 4, 5};

// rapSWPRO3's five columns followed by picRys1 to picRys100, the hundred row pictures that the
// first test also counts by kind.
QStringList pictureObjects()
{
    QStringList names{"numLp", "txtSymbol", "txtNumkat", "txtNazwa", "numCena"};
    for (int n = 1; n <= 100; ++n)
        names << QStringLiteral("picRys%1").arg(n);
    return names;
}

// One entry for each of the 47 catalogue names. The first test only compares the count with
// reportTemplateNames() and then looks every entry up, so a misspelled name fails at the null
// check rather than at the count.
std::vector<Expected> expectedDefinitions()
{
    // Shared by the six rapDOKMG layouts; each one adds only the columns that set it apart.
    const std::vector<int> document{1, 2, 3, 5, 6, 7, 8, 14, 15, 18};
    const QStringList documentObjects{"tytDokument", "uwaStopka", "txtSlownie", "rapWystawil", "rapOryginal",
                                      "rapKopia", "tytDuplikat", "txtSymDok2", "kolNabywca", "numIlosc"};
    return {
        {"rapDOKMG1", document, documentObjects},
        {"rapDOKMG2", document, documentObjects + QStringList{"kolCena", "txtVat"}},
        {"rapDOKMG3", document, documentObjects + QStringList{"kolCena", "kolWartosc", "sumWartosc"}},
        {"rapDOKMG4", document, documentObjects + QStringList{"kolCena", "kolWartosc", "boxNabywca"}},
        {"rapDOKMG5", document, documentObjects + QStringList{"kolCena", "kolWartosc", "numCenaSprz"}},
        {"rapDOKMG6", document, documentObjects + QStringList{"txtSymbol"}},
        {"rapWIKON1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {"txtNazwa", "txtTelefon", "uwaUwagi", "tytRaport", "rapFiltr"}},
        {"rapWIKON2", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {"txtNazwa", "txtRachunek"}},
        {"rapKOKON1", plain, {"Box1", "adrAdres", "txtOplata"}},
        {"rapWIPRO1", plain, {"txtNazwa", "numCenaBrutto", "tytRaport"}},
        {"rapSWPRO3", {1, 2, 3, 4, 5, 6}, pictureObjects()},
        {"rapMGDOK1", plain, {"kolWartosc", "numWartosc", "sumWartosc"}},
        {"rapMGDOK2", plain, {"kolWartosc", "txtPodstawa"}},
        {"rapMGDOK3", plain, {"kolWartosc", "uwaUwagi"}},
        {"rapMGPOZ1", plain, {"numIlosc", "numWartosc"}},
        {"rapMGPOZ2", plain, {"numIlosc", "numCena", "txtKontrahent"}},
        {"rapMGKAR1", plain, {"txtSymbol", "numIlosc", "numCena"}},
        {"rapMGKAR2", plain, {"txtNumkat", "numIlosc"}},
        {"rapMGKAR3", plain, {"txtNumkat", "txtDostawa"}},
        {"rapMGKAR4", plain, {"txtSymbol", "txtNumkat", "numWartosc"}},
        {"rapMGKAR5", plain, {"txtSymbol", "numWartosc"}},
        {"rapMGASP1", plain, {"numIlosc", "uwaUwagi"}},
        {"rapMGASP2", plain, {"numIlosc", "numCena"}},
        {"rapMGASP3", plain, {"numIlosc", "numNetto", "kolNetto"}},
        {"rapSWKON1", plain, {"txtNIP", "txtNazwa"}},
        {"rapSWKON2", plain, {"txtTelefon", "txtFaks"}},
        {"rapSWKON3", {1, 2, 3, 4, 5, 6}, {"txtTelefon", "txtEmail", "txtGrupa1"}},
        {"rapSWKON4", {1, 2, 3, 4, 5, 6}, {"txtEmail", "txtBank", "txtRachunek"}},
        {"rapSWPRO1", plain, {"txtSymbol", "numCenaNetto", "txtVat", "numCenaBrutto"}},
        {"rapSWPRO2", plain, {"txtNumkat", "numCenaNetto"}},
        {"rapSWKLA1", plain, {"txtKlasyfikacja", "uwaUwagi"}},
        {"rapMGKON1", {1, 2, 3, 4, 5, 6, 7}, {"txtGrupa1", "sumWartoscGrupa1"}},
        {"rapMGDZI1", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"txtGrupa1", "txtGrupa2", "txtIloscGrupa2"}},
        {"rapMGMGM1", {1, 2, 3, 4, 5, 6, 7}, {"numLiczba", "numPrzychody", "numRozchody"}},
        {"rapMGNAR1", plain, {"kolBilans", "numBilans"}},
        {"rapMGNAR2", plain, {"kolBilans", "numBilans"}},
        {"rapMGNOT1", {1, 2, 3, 4, 5, 6, 7, 8}, {"numNetto", "sumStanpocz", "numPrzychody", "numRozchody", "sumStankonc"}},
        {"rapMGNOW1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {"numNetto"}},
        {"rapGRPRO1", {1, 2, 3, 4, 5, 7}, {"numLiczba", "numIlosc", "numNetto"}},
        {"rapGRKON1", {1, 2, 3, 4, 5, 7}, {"numLiczba", "numWartosc"}},
        {"rapMGSTA3", plain, {"txtSymbol", "numIlosc"}},
        {"rapMGSTA1", plain, {"numIlosc", "numCena", "numWartosc", "sumWartosc"}},
        {"rapMGSTA4", plain, {"numIlosc", "numCena", "numWartosc", "sumWartosc"}},
        {"rapMGRIN1", plain, {"numIloscMag", "numIloscArk", "numRoznica"}},
        {"rapMGOBS1", plain, {"numIloscPocz", "numWartPocz", "numIloscKonc", "sumWartPocz", "sumWartKonc"}},
        {"rapMGOBS2", plain, {"numIloscPrzych", "numWartRozch", "sumWartPrzych", "sumWartRozch"}},
        {"rapMGPRO1", {1, 2, 3, 4, 5, 6, 7}, {"numIloscPocz", "numWartPocz", "numIloscKonc", "numWartKonc"}},
    };
}

// SetUp resets before registering, so each test starts with every maker present and nothing
// loaded. TearDown resets before DatabaseTest::TearDown, so no loaded definition outlives the
// test's database.
class ReportDefinitionsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        resetReportFactory();
        registerReportDefinitions();
    }
    // The fixture folder from DatabaseTest; each fixtureRecordset call writes its own database
    // file there, named after its table.
    QString fixturePath() const { return dir.path(); }
    void TearDown() override
    {
        resetReportFactory();
        DatabaseTest::TearDown();
    }
};

TEST_F(ReportDefinitionsTest, EveryDefinitionCarriesItsSectionsAndNamedObjects)
{
    ASSERT_EQ(expectedDefinitions().size(), reportTemplateNames().size()) << "every template of the catalogue";
    // rapWIKON2 resolves to rapWIKON1's definition, so the definition made for rapWIKON1 must
    // carry both entries' objects. The unload at the end of each pass makes the second lookup
    // build a fresh one.
    for (const Expected& e : expectedDefinitions()) {
        const QString name = QString::fromLatin1(e.name);
        SCOPED_TRACE(e.name);
        report::ReportDefinition* r = ReportByName(name);
        ASSERT_NE(r, nullptr);
        for (int n : e.sections)
            EXPECT_NE(r->section(n), nullptr) << "Section" << n;
        // Group sections come in pairs, so a layout ending on a group header also has its footer.
        EXPECT_LE(r->sectionItem(r->sectionCount())->number(), e.sections.back() + 1) << "no section beyond the layout's";
        // Every name except the rapDOKMG documents, the rapWI cards, rapKOKON1 and rapSWPRO3
        // counts as a list report and must also carry listLines.
        const bool list = !name.startsWith(QLatin1String("rapDOKMG")) && !name.startsWith(QLatin1String("rapWI")) &&
                          name != QLatin1String("rapKOKON1") && name != QLatin1String("rapSWPRO3");
        // The envelope prints the sender's lines and logo, no header frame and no footer.
        const QStringList common = name == QLatin1String("rapKOKON1")
                                       ? QStringList{"picLogo", "nagRap1", "nagRap2", "nagRap3"}
                                       : house + (list ? listLines : QStringList());
        for (const QString& o : common + e.objects)
            EXPECT_NE(r->object(o), nullptr) << o.toStdString();
        EXPECT_FALSE(r->ReportComments.isEmpty()) << "the layout's title";
        // Sections and their items are both indexed from 1 through their counts; each Picture
        // object adds one through the bool-to-int conversion.
        int pictures = 0;
        for (int i = 1; i <= r->sectionCount(); ++i)
            for (int j = 1; j <= r->sectionItem(i)->Count(); ++j)
                pictures += r->sectionItem(i)->Item(j)->Kind() == report::ObjectKind::Picture;
        // rapSWPRO3 expects 101, which is picLogo plus picRys1 to picRys100; every other layout,
        // the envelope included, has only the logo.
        EXPECT_EQ(pictures, name == QLatin1String("rapSWPRO3") ? 101 : 1) << "the logo, and the hundred row pictures";
        // Unloading destroys the definition, so the next pass, including rapWIKON2 after
        // rapWIKON1, starts from a new object.
        ReportUnload(r);
    }
}

// A document list of two documents: their rows, the net total, a quantity rounded to three
// decimals, and the captions the customer asked for only under its exact company name.
std::vector<FixtureRow> documentListRows()
{
    // Fifteen fields in the document list's order; only kind, number, contractor (7th) and value
    // (8th) vary between rows.
    auto row = [](const char* kind, const char* number, const char* contractor, std::int64_t value) {
        return FixtureRow{vb::Variant(std::int32_t(1)), vb::Variant(std::int32_t(1)), vb::Variant(kind),
                          vb::Variant(number), vb::Variant(vb::Date::fromQDate(QDate(2026, 3, 2))),
                          vb::Variant(std::int32_t(7)), vb::Variant(contractor),
                          vb::Variant(vb::Currency::fromRaw(value)), vb::Variant("Faktura"), vb::Variant("uwagi"),
                          vb::Variant(std::int32_t(0)), vb::Variant(std::int32_t(3)), vb::Variant(std::int32_t(2026)),
                          vb::Variant("AB"), vb::Variant(std::int32_t(0))};
    };
    // The expected texts read raw 12345000 as 1 234,50 and raw 5000 as 0,50, so the net total is 1
    // 235,00. The contractor names carry non-ASCII letters and an apostrophe, and these must print
    // unchanged.
    return {row("PZ", "1/2026", "Żabka Sp. z o.o.", 12345000), row("WZ", "2/2026", "O'Brien", 5000)};
}

TEST_F(ReportDefinitionsTest, DocumentListPrintsItsRowsAndTotal)
{
    report::ReportDefinition* r = ReportByName(QStringLiteral("rapMGDOK1"));
    ASSERT_NE(r, nullptr);
    // The rows reach the report through this recordset; the fixture's SELECT orders them by lp, so
    // they print in the order given.
    r->SetDataSource(fixtureRecordset(fixturePath(), QStringLiteral("dok"), documentListRows()));
    const report::PageModel& pages = r->layOut();
    // Two rows fit on one page, so every expectation below reads that single page.
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(textsOf(pages, QStringLiteral("txtKontrahent")), (QStringList{"Żabka Sp. z o.o.", "O'Brien"}));
    // Thousands are separated by a no-break space and decimals by a comma, with two places for
    // money.
    EXPECT_EQ(textsOf(pages, QStringLiteral("numWartosc")), (QStringList{"1\u00a0234,50", "0,50"}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("sumWartosc")), QStringList{"1\u00a0235,00"});
    EXPECT_EQ(textsOf(pages, QStringLiteral("datData")), (QStringList{"02.03.2026", "02.03.2026"}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("kolWartosc")), QStringList{"Wartość netto"});
    EXPECT_EQ(textsOf(pages, QStringLiteral("tytRaport")), QStringList{"Dokumenty magazynowe"});
}

TEST_F(ReportDefinitionsTest, CustomerCaptionsOnlyForTheExactCompanyName)
{
    const struct {
        const char* company;
        const char* value;
    } cases[] = {{"KELMORIN", "Wartość"}, {"kelmorin", "Wartość netto"}, {"KELMORIN ", "Wartość netto"}, {"", "Wartość netto"}};
    // Numbers the fixture tables dok1 to dok4, so every pass writes its own database file.
    int table = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        // Set before ReportByName. Because each pass unloads its definition, the next lookup makes
        // a new one while this setting holds.
        settings().InstallCompany = QString::fromUtf8(c.company);
        report::ReportDefinition* r = ReportByName(QStringLiteral("rapMGDOK2"));
        ASSERT_NE(r, nullptr);
        r->SetDataSource(fixtureRecordset(fixturePath(), QStringLiteral("dok%1").arg(++table), documentListRows()));
        EXPECT_EQ(textsOf(r->layOut(), QStringLiteral("kolWartosc")), QStringList{QString::fromUtf8(c.value)});
        ReportUnload(r);
    }
}

TEST_F(ReportDefinitionsTest, QuantitiesPrintRoundedToThreeDecimals)
{
    // Eighteen fields in the position list's order, with the quantity ninth; only the quantity
    // varies.
    auto line = [](double quantity) {
        return FixtureRow{vb::Variant("PZ"), vb::Variant("1/2026"), vb::Variant(std::int32_t(1)),
                          vb::Variant(vb::Date::fromQDate(QDate(2026, 3, 2))), vb::Variant("Kontrahent"),
                          vb::Variant(std::int32_t(5)), vb::Variant("SYM"), vb::Variant("Towar"), vb::Variant(quantity),
                          vb::Variant("szt"), vb::Variant(vb::Currency::fromInt(2)), vb::Variant(vb::Currency::fromInt(4)),
                          vb::Variant("A"), vb::Variant(""), vb::Variant(""), vb::Variant(""),
                          vb::Variant(std::int32_t(0)), vb::Variant(vb::NullT{})};
    };
    report::ReportDefinition* r = ReportByName(QStringLiteral("rapMGPOZ1"));
    ASSERT_NE(r, nullptr);
    r->SetDataSource(fixtureRecordset(fixturePath(), QStringLiteral("poz"), {line(12), line(2.5), line(1.23456), line(0.0004)}));
    // Quantities are rounded to three decimals and trailing zeros are dropped: 1.23456 gives
    // 1,235, 2.5 gives 2,5, 12 gives 12, and 0.0004 rounds to 0.
    EXPECT_EQ(textsOf(r->layOut(), QStringLiteral("numIlosc")), (QStringList{"12", "2,5", "1,235", "0"}));
}

TEST_F(ReportDefinitionsTest, InternalTurnoverTotalsQuantityWithThreeDecimals)
{
    // Nineteen fields, with the department fifth, its name sixth, the product seventh and the
    // quantity tenth; the rows are given already ordered by department, then product.
    auto line = [](std::int32_t department, std::int32_t product, double quantity) {
        return FixtureRow{vb::Variant("RW"), vb::Variant("1/2026"), vb::Variant(std::int32_t(1)),
                          vb::Variant(vb::Date::fromQDate(QDate(2026, 3, 2))), vb::Variant(department),
                          vb::Variant(QStringLiteral("Dział %1").arg(department)), vb::Variant(product), vb::Variant("SYM"),
                          vb::Variant(QStringLiteral("Towar %1").arg(product)), vb::Variant(quantity), vb::Variant("kg"),
                          vb::Variant(vb::Currency::fromInt(1)), vb::Variant(vb::Currency::fromInt(3)), vb::Variant("A"),
                          vb::Variant(""), vb::Variant(""), vb::Variant(""), vb::Variant(std::int32_t(0)),
                          vb::Variant(vb::NullT{})};
    };
    report::ReportDefinition* r = ReportByName(QStringLiteral("rapMGDZI1"));
    ASSERT_NE(r, nullptr);
    r->SetDataSource(fixtureRecordset(fixturePath(), QStringLiteral("dzi"),
                                      {line(1, 5, 1000.5), line(1, 5, 234.25), line(1, 6, 2), line(2, 5, 0.0004)}));
    const report::PageModel& pages = r->layOut();
    // Group totals keep three fixed decimals: 1000.5 + 234.25 gives 1 234,750, the single 2 gives
    // 2,000, and 0.0004 gives 0,000.
    EXPECT_EQ(textsOf(pages, QStringLiteral("txtIloscGrupa2")), (QStringList{"1\u00a0234,750", "2,000", "0,000"}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("txtGrupa1")), (QStringList{"Dział 1", "Dział 2"}));
    // Each of the four lines carries a value of 3, so the grand total is 12,00.
    EXPECT_EQ(textsOf(pages, QStringLiteral("sumWartosc")), QStringList{"12,00"});
}

// A PZ document of two lines as its record source gives them (35 fields).
std::vector<FixtureRow> documentRows()
{
    // The position sits in fields 17 and 18, the item name in 21, the quantity in 23, the line
    // value in 26 and the footer text in 33; the header fields repeat on every line.
    auto line = [](std::int32_t position, const char* name, double quantity, std::int64_t value) {
        return FixtureRow{vb::Variant(std::int32_t(1)), vb::Variant(std::int32_t(1)), vb::Variant("PZ"),
                          vb::Variant("5/2026"), vb::Variant(vb::Date::fromQDate(QDate(2026, 3, 2))),
                          vb::Variant(std::int32_t(7)), vb::Variant("Hurtownia Łódź"), vb::Variant("ul. Długa 1"),
                          vb::Variant(vb::Currency::fromRaw(1500000)), vb::Variant("Faktura 12"), vb::Variant("pilne"),
                          vb::Variant(std::int32_t(1)), vb::Variant(std::int32_t(3)), vb::Variant(std::int32_t(2026)),
                          vb::Variant("AB"), vb::Variant(std::int32_t(0)), vb::Variant(position),
                          vb::Variant(std::int32_t(position)), vb::Variant("SYM"), vb::Variant("K1"), vb::Variant(name),
                          vb::Variant("23"), vb::Variant(quantity), vb::Variant("szt"),
                          vb::Variant(vb::Currency::fromInt(10)), vb::Variant(vb::Currency::fromRaw(value)),
                          vb::Variant(""), vb::Variant(""), vb::Variant(""), vb::Variant(""),
                          vb::Variant(std::int32_t(0)), vb::Variant(vb::NullT{}), vb::Variant("Dziękujemy za zakupy"),
                          vb::Variant(vb::Currency::fromInt(12)), vb::Variant(23.0)};
    };
    // Line values of raw 250000 and 1250000 read as 25,00 and 125,00, so the document total is
    // 150,00.
    return {line(1, "Śruba", 2.5, 250000), line(2, "Gwóźdź", 12, 1250000)};
}

TEST_F(ReportDefinitionsTest, DocumentPrintsItsLinesTotalAndCustomerCaptions)
{
    // The empty company name gets the default net captions; the exact name gets the shorter ones.
    for (const auto& [company, price, value] : {std::tuple{"", "Cena netto", "Wartość netto"},
                                                 std::tuple{"KELMORIN", "Cena", "Wartość"}}) {
        SCOPED_TRACE(company);
        settings().InstallCompany = QString::fromLatin1(company);
        report::ReportDefinition* r = ReportByName(QStringLiteral("rapDOKMG3"));
        ASSERT_NE(r, nullptr);
        // qstrlen gives 0 and 8 here, so the two passes write dokument0 and dokument8 as separate
        // database files.
        r->SetDataSource(fixtureRecordset(fixturePath(), QStringLiteral("dokument%1").arg(qstrlen(company)), documentRows()));
        const report::PageModel& pages = r->layOut();
        ASSERT_EQ(pages.pageCount(), 1);
        EXPECT_EQ(textsOf(pages, "numIlosc"), (QStringList{"2,5", "12"}));
        EXPECT_EQ(textsOf(pages, "txtNazwa"), (QStringList{"Śruba", "Gwóźdź"}));
        EXPECT_EQ(textsOf(pages, "sumWartosc"), QStringList{"150,00"});
        EXPECT_EQ(textsOf(pages, "uwaStopka"), QStringList{"Dziękujemy za zakupy"});
        EXPECT_EQ(textsOf(pages, "txtNazkon"), QStringList{"Hurtownia Łódź"});
        EXPECT_EQ(textsOf(pages, "kolCena"), QStringList{QString::fromUtf8(price)});
        EXPECT_EQ(textsOf(pages, "kolWartosc"), QStringList{QString::fromUtf8(value)});
        EXPECT_TRUE(textsOf(pages, "rapOryginal").isEmpty()) << "the marks stay hidden until the texts show them";
        ReportUnload(r);
    }
}

} // namespace
} // namespace zz::testing
