// The catalogue's groups: every group's templates and rows with their defaults, the mended
// sort lists, and the group load with its side steps (export file name, mail recipient)
// over a real database.
#include <set>
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "app/database/database_parameters.h"
#include "platform/dao/database.h"
#include "platform/vb/dates.h"
#include "reports/catalogue/catalogue_test_support.h"
#include "reports/catalogue/print_range.h"
#include "reports/catalogue/report_catalogue.h"
#include "reports/catalogue/report_factory.h"
#include "reports/engine/rap_par_to_sql.h"
#include "reports/engine/report_mail_source.h"
#include "stock/working_context.h"

namespace zz::testing {
namespace {

// Collects each template's designerName in catalogue order, so a joined result can be compared
// with a space-separated string.
QStringList names(const std::vector<ReportTemplate>& templates)
{
    QStringList n;
    for (const ReportTemplate& t : templates)
        n << t.designerName;
    return n;
}

// Collects each row's caption (nazwa) in sheet order, for joined comparison.
QStringList captions(const std::vector<RapPar>& rows)
{
    QStringList c;
    for (const RapPar& r : rows)
        c << r.nazwa;
    return c;
}

// Each test gets a fresh PlainPrintState. TearDown empties the parameter sheet and the mail
// source, which RapGroupLoad fills, so no rows or recipient carry over into the next test.
class CatalogueTest : public DatabaseTest {
protected:
    void TearDown() override
    {
        RapParClear();
        RapEmailSourceClear();
        DatabaseTest::TearDown();
    }
    PlainPrintState dialog;
};

// Checks four things for every group against the table: the code's place in the catalogue order,
// its row count with an empty dialog, the order of its templates, and that each template has a
// definition name and A4 or A4<-> paper.
TEST_F(CatalogueTest, EveryGroupListsItsTemplatesAndRows)
{
    // Each entry gives a group code, the number of rows it adds with no caller parameters, and its
    // template designer names in catalogue order, separated by spaces.
    const struct {
        const char* code;
        int rows;
        const char* templates;
    } groups[] = {
        {"DOKMG", 7, "rapDOKMG1 rapDOKMG6 rapDOKMG2 rapDOKMG3 rapDOKMG4 rapDOKMG5"},
        {"MGDOK", 0, "rapMGDOK1 rapMGDOK2 rapMGDOK3"},
        {"MGPOZ", 0, "rapMGPOZ1 rapMGPOZ2"},
        {"MGKAR", 0, "rapMGKAR1 rapMGKAR5 rapMGKAR2 rapMGKAR3 rapMGKAR4"},
        {"WIKON", 6, "rapWIKON1 rapWIKON2 rapKOKON1"},
        {"SWKON", 0, "rapSWKON1 rapSWKON2 rapSWKON3 rapSWKON4"},
        {"WIPRO", 1, "rapWIPRO1"},
        {"SWPRO", 0, "rapSWPRO1 rapSWPRO2 rapSWPRO3"},
        {"SWKLA", 0, "rapSWKLA1"},
        {"MGASP", 4, "rapMGASP1 rapMGASP2 rapMGASP3"},
        {"RPDOK", 7, "rapMGDOK1 rapMGDOK2 rapMGDOK3"},
        {"MGKON", 9, "rapMGKON1"},
        {"MGDZI", 9, "rapMGDZI1"},
        {"MGPRO", 10, "rapMGPRO1"},
        {"MGMGM", 0, "rapMGMGM1"},
        {"MGNAR", 2, "rapMGNAR1 rapMGNAR2"},
        {"MGNOT", 2, "rapMGNOT1"},
        {"MGNOW", 2, "rapMGNOW1"},
        {"GRPRO", 7, "rapGRPRO1"},
        {"GRKON", 7, "rapGRKON1"},
        {"MGSTA", 6, "rapMGSTA3 rapMGSTA1 rapMGSTA4"},
        {"MGRIN", 8, "rapMGRIN1"},
        {"MGOBS", 7, "rapMGOBS2 rapMGOBS1"},
    };
    // This is a fatal assertion, so the index at(i++) below cannot run past the end of the
    // catalogue's code list.
    ASSERT_EQ(reportGroupCodes().size(), std::size(groups));
    std::set<QString> all;
    int i = 0;
    for (const auto& g : groups) {
        const QString code = QString::fromLatin1(g.code);
        // The counter pairs the i-th catalogue code with the i-th table entry, which makes the
        // table's order a requirement.
        EXPECT_EQ(reportGroupCodes().at(i++), code) << "catalogue order";
        EXPECT_EQ(int(reportGroupRows(code, dialog).size()), g.rows) << g.code;
        const QStringList t = names(reportGroupTemplates(code, dialog));
        EXPECT_EQ(t.join(QLatin1Char(' ')), QString::fromLatin1(g.templates)) << g.code;
        for (const QString& n : t) {
            all.insert(n);
            EXPECT_EQ(reportDefinitionName(n).isEmpty(), false) << n.toStdString();
        }
        for (const ReportTemplate& rt : reportGroupTemplates(code, dialog))
            EXPECT_TRUE(rt.paper == QLatin1String("A4") || rt.paper == QLatin1String("A4<->")) << rt.designerName.toStdString();
    }
    // The table names 50 templates in all, but RPDOK repeats MGDOK's three. The set therefore
    // holds 50 - 3 = 47 distinct names.
    EXPECT_EQ(all.size(), 47u);
    // reportTemplateNames has the same 47 entries, so it lists each shared template only once.
    EXPECT_EQ(reportTemplateNames().size(), 47);
    EXPECT_TRUE(reportGroupRows(QStringLiteral("dokmg"), dialog).empty()) << "codes compare with case";
    // An unknown code yields an empty template list rather than failing.
    EXPECT_TRUE(reportGroupTemplates(QStringLiteral("XXXXX"), dialog).empty());
}

// Caller parameter 0 is the register key, 1 the document kind and 2 its number. The single number
// "7/2024" becomes the default of both the "Od numeru" and the "Do numeru" rows.
TEST_F(CatalogueTest, DefaultsComeFromTheCallerTheRegisterAndToday)
{
    dialog.parameters[0] = vb::Variant(std::int32_t(3));
    dialog.parameters[1] = vb::Variant("WZ");
    dialog.parameters[2] = vb::Variant("7/2024");
    const std::vector<RapPar> dok = reportGroupRows(QStringLiteral("DOKMG"), dialog);
    EXPECT_EQ(captions(dok).join(QLatin1Char('|')),
              QStringLiteral("Dokument|Od numeru|Do numeru|Oryginał, Kopia|Duplikat|Stosuj oznaczenie MM+, MM-|"
                             "Grupuj pozycje"));
    EXPECT_EQ(dok[0].Value, vb::Variant("WZ"));
    EXPECT_EQ(dok[1].Value, vb::Variant("7/2024"));
    EXPECT_EQ(dok[2].Value, vb::Variant("7/2024"));
    // The register key 3 is written into both choice queries as a literal.
    EXPECT_EQ(dok[0].ComboSQL, QStringLiteral("SELECT DISTINCT Inddok, Inddok FROM mgdok WHERE indrmg = 3 ORDER BY Inddok "));
    EXPECT_EQ(dok[1].ComboSQL,
              QStringLiteral("SELECT numer, numer FROM mgdok WHERE indrmg = 3 ORDER BY rok, miesiac, Val(numer)"));
    // Row 3 starts as "(brak)" and has Zapamietaj set, while the caller-filled row 0 does not.
    EXPECT_EQ(dok[3].Value, vb::Variant("(brak)"));
    EXPECT_TRUE(dok[3].Zapamietaj);
    EXPECT_FALSE(dok[0].Zapamietaj);

    // A key that is not a whole number is written as 0, so none of the text "3 OR 1=1" reaches the
    // query.
    dialog.parameters[0] = vb::Variant("3 OR 1=1");
    EXPECT_EQ(reportGroupRows(QStringLiteral("DOKMG"), dialog)[0].ComboSQL,
              QStringLiteral("SELECT DISTINCT Inddok, Inddok FROM mgdok WHERE indrmg = 0 ORDER BY Inddok "))
        << "the register key enters as a whole number";

    // For MGSTA, row 0 takes the register from RejestrId, row 1 takes today's date as a string,
    // and row 2 starts missing.
    const std::vector<RapPar> sta = reportGroupRows(QStringLiteral("MGSTA"), dialog);
    EXPECT_EQ(sta[0].Value, vb::Variant(std::int32_t(RejestrId())));
    EXPECT_FALSE(sta[0].Zapamietaj);
    EXPECT_EQ(sta[1].Value, vb::Variant(vb::dateToString(vb::today())));
    EXPECT_TRUE(sta[1].Zapamietaj);
    EXPECT_TRUE(sta[2].Value.isMissing());
    // The MGRIN row starts null and shows "(brak)" as its null choice.
    const std::vector<RapPar> rin = reportGroupRows(QStringLiteral("MGRIN"), dialog);
    EXPECT_TRUE(rin[0].Value.isNull());
    EXPECT_EQ(rin[0].ComboNullValue, QStringLiteral("(brak)"));
    const std::vector<RapPar> wikon = reportGroupRows(QStringLiteral("WIKON"), dialog);
    // WIKON row 5 defaults to a 16-bit zero with ValueType NUMER.
    EXPECT_EQ(wikon[5].Value, vb::Variant(std::int16_t(0)));
    EXPECT_EQ(wikon[5].ValueType, QStringLiteral("NUMER"));
    const std::vector<RapPar> note = reportGroupRows(QStringLiteral("MGNOT"), dialog);
    // The default has the form month.year with no zero padding, since QString::number is used;
    // month 3 of 2025 gives "3.2025".
    EXPECT_EQ(note[1].Value, vb::Variant(QString::number(AktMiesiac()) + QLatin1Char('.') + QString::number(AktRok())));
    const std::vector<RapPar> grkon = reportGroupRows(QStringLiteral("GRKON"), dialog);
    EXPECT_EQ(grkon[4].FieldName, QStringLiteral("swpro.Indjed")) << "document lines carry no unit";
    const std::vector<RapPar> grpro = reportGroupRows(QStringLiteral("GRPRO"), dialog);
    // Both defaults are strings, not numbers.
    EXPECT_EQ(grpro[5].Value, vb::Variant("3"));
    EXPECT_EQ(grpro[6].Value, vb::Variant("DESC"));
}

// Positions are counted from 1 and turned into vector indexes. listKeys pulls the keys out of a
// row's choice list. The expected keys are field positions in each report's record source. For
// example, RPDOK's 3 4 5 7 8 9 10 match documentList's Dokument, Numer, Data, Kontrahent, Wartosc,
// Podstawa and Uwagi.
TEST_F(CatalogueTest, SortChoicesNameTheColumnsOfTheirOwnReport)
{
    auto keys = [&](const char* code, int position) {
        return listKeys(reportGroupRows(QString::fromLatin1(code), dialog)[std::size_t(position - 1)].ComboSQL)
            .join(QLatin1Char(' '));
    };
    EXPECT_EQ(keys("RPDOK", 6), QStringLiteral("3 4 5 7 8 9 10"));
    EXPECT_EQ(keys("MGKON", 8), QStringLiteral("3 4 5 7 9 10 11"));
    EXPECT_EQ(keys("MGDZI", 8), QStringLiteral("1 2 4 12 13"));
    EXPECT_EQ(keys("MGPRO", 9), QStringLiteral("1 2 4 11 12"));
    EXPECT_EQ(keys("GRPRO", 6), QStringLiteral("1 2 3 4 5 6 7"));
    EXPECT_EQ(keys("GRKON", 6), QStringLiteral("1 2 3 4"));
    EXPECT_EQ(keys("MGSTA", 5), QStringLiteral("3 4 6"));
    EXPECT_EQ(keys("MGASP", 3), QStringLiteral("14 16 17 18"));
    const RapPar kon = reportGroupRows(QStringLiteral("MGKON"), dialog)[7];
    // The choice list holds key;caption pairs separated by "|", so each key names a caption.
    EXPECT_TRUE(kon.ComboSQL.contains(QStringLiteral("9;Wartość Netto|10;Podstawa wystawienia|11;Uwagi")));
}

// With parameters[7] unset or "WZ", all six DOKMG templates are listed; "PZ" drops one, leaving
// five.
TEST_F(CatalogueTest, DocumentTemplateForPurchasePricesOnlyForIssuesOrUnnamedKinds)
{
    EXPECT_TRUE(names(reportGroupTemplates(QStringLiteral("DOKMG"), dialog)).contains(QStringLiteral("rapDOKMG5")));
    dialog.parameters[7] = vb::Variant("WZ");
    EXPECT_EQ(names(reportGroupTemplates(QStringLiteral("DOKMG"), dialog)).size(), 6);
    dialog.parameters[7] = vb::Variant("PZ");
    EXPECT_EQ(names(reportGroupTemplates(QStringLiteral("DOKMG"), dialog)).size(), 5);
}

// The fixture opens the database and logs in user AD with rights E+W. It adds contractor 5 and two
// register-1 documents for it: PZ "1'A" with Rodzaj 1 and RW "2" with Rodzaj -1. The quote in 1'A
// is doubled inside the SQL literal.
class CatalogueLoadTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        openDatabase();
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Odbiorcy')"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swkon (Indkon, Symbol, Nazwa, Indgko, Aktywny) "
                                        "VALUES (5, 'K5', 'Kowalski', 1, True)"));
        BaseDb().Execute(QStringLiteral("INSERT INTO mgdok (Indrmg, Inddok, Numer, Rok, Miesiac, Rodzaj, Data, Indkon) "
                                        "VALUES (1, 'PZ', '1''A', 2025, 3, 1, '2025-03-05', 5)"));
        BaseDb().Execute(QStringLiteral("INSERT INTO mgdok (Indrmg, Inddok, Numer, Rok, Miesiac, Rodzaj, Data, Indkon) "
                                        "VALUES (1, 'RW', '2', 2025, 3, -1, '2025-03-05', 5)"));
    }
    // Resets the sheet, the template list, the parameters and the mail source before each load.
    // Without this, rows and a recipient from an earlier load would still be there.
    void loadDocument(const char* kind, const char* number)
    {
        RapParClear();
        dialog.templates.clear();
        dialog.group = QStringLiteral("DOKMG");
        dialog.parameters = noReportParameters();
        dialog.parameters[0] = vb::Variant(std::int32_t(1));
        dialog.parameters[1] = vb::Variant(kind);
        dialog.parameters[2] = vb::Variant(QString::fromUtf8(number));
        RapEmailSourceClear();
        RapGroupLoad(dialog);
    }
    // Reads the export file name from the base parameter rapADExpPlik, or "-" when it has not been
    // written.
    QString exportName() { return BaseParRead(BaseDb(), QStringLiteral("rapADExpPlik"), QStringLiteral("-")); }
};

// A PZ load adds 7 rows, shows the sheet once and lists 6 templates, each as a tab-separated name,
// paper and caption. It writes "PZ Nr 1'A" as the export name and names contractor 5 in swkon as
// the recipient.
TEST_F(CatalogueLoadTest, DocumentLoadAddsRowsTemplatesTheExportNameAndTheRecipient)
{
    loadDocument("PZ", "1'A");
    EXPECT_EQ(RapParCount(), 7);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.templates.size(), 6);
    EXPECT_EQ(dialog.templates.first(), QStringLiteral("rapDOKMG1\tA4\tDokument - ilość"));
    EXPECT_EQ(exportName(), QStringLiteral("PZ Nr 1'A"));
    EXPECT_EQ(RapMailTabela(), QStringLiteral("swkon"));
    EXPECT_EQ(RapMailKlucz(), 5);

    loadDocument("RW", "2");
    EXPECT_EQ(exportName(), QStringLiteral("RW Nr 2"));
    EXPECT_EQ(RapMailTabela(), QString()) << "only a receipt or an issue from outside has a recipient";

    // Number 9 matches no document, yet the export name is still written as "PZ Nr 9", as the
    // later checks show.
    loadDocument("PZ", "9");
    EXPECT_EQ(RapMailTabela(), QString()) << "no such document";

    // The document list without a current row passes no kind and no number: the name of the
    // document printed last stays.
    RapParClear();
    dialog.parameters = noReportParameters();
    dialog.parameters[0] = vb::Variant(std::int32_t(1));
    RapGroupLoad(dialog);
    EXPECT_EQ(exportName(), QStringLiteral("PZ Nr 9"));
    // Empty kind and number strings act like absent ones and leave the stored name alone.
    loadDocument("", "");
    EXPECT_EQ(exportName(), QStringLiteral("PZ Nr 9"));

    // User PR has rights P only, so the load of PZ "1'A" leaves "PZ Nr 9" in place and reports no
    // error.
    setCurrentUser(QStringLiteral("PR"), QStringLiteral("Podgląd"), false, QStringLiteral("P"));
    loadDocument("PZ", "1'A");
    EXPECT_EQ(exportName(), QStringLiteral("PZ Nr 9")) << "a user who may only read writes nothing";
    EXPECT_TRUE(errors.reports().empty());
}

// The contractor key arrives as the string "5" and still names recipient 5. WIKON adds its 6 rows.
TEST_F(CatalogueLoadTest, ContractorLoadNamesItsRecipientAndGroupsWithoutRowsLeaveTheSheet)
{
    dialog.group = QStringLiteral("WIKON");
    dialog.parameters[0] = vb::Variant("5");
    RapGroupLoad(dialog);
    EXPECT_EQ(RapMailTabela(), QStringLiteral("swkon"));
    EXPECT_EQ(RapMailKlucz(), 5);
    EXPECT_EQ(RapParCount(), 6);

    RapParClear();
    RapEmailSourceClear();
    dialog.parameters[0] = vb::Variant::missing();
    RapGroupLoad(dialog);
    EXPECT_EQ(RapMailTabela(), QString()) << "no current row, no recipient";

    RapParClear();
    dialog.templates.clear();
    dialog.shown = 0;
    // SWKON has no rows, and ABCDE and "" are unknown, so none of them shows the sheet or leaves
    // rows. Only SWKON adds templates, which gives the four counted after the loop.
    for (const char* code : {"SWKON", "ABCDE", ""}) {
        dialog.group = QString::fromLatin1(code);
        RapGroupLoad(dialog);
        EXPECT_EQ(dialog.shown, 0) << code;
        EXPECT_FALSE(RapParExists()) << code;
    }
    EXPECT_EQ(dialog.templates.size(), 4);
}

// For every group and both modes, the range is one run, run 1 can be selected, and selecting it
// leaves the caller's document kind untouched.
TEST_F(CatalogueTest, PrintRangeIsOneRunOfTheCallersDocument)
{
    for (const QString& code : reportGroupCodes()) {
        dialog.group = code;
        dialog.parameters[1] = vb::Variant("PZ");
        EXPECT_EQ(RapLiczbaDok(dialog, QStringLiteral("drukuj")), 1);
        EXPECT_EQ(RapLiczbaDok(dialog, QStringLiteral("podglad")), 1);
        EXPECT_TRUE(RapWybierzDok(dialog, 1));
        EXPECT_EQ(dialog.parameters[1], vb::Variant("PZ"));
    }
}

} // namespace
} // namespace zz::testing
