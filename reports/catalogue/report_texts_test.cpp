// The template texts: a document's heading, supplier caption, kind mark, issuer, footer
// and amount in words; its original and copy marks with the repeat flag; the duplicate and
// transfer marks; the list lines; the accounting note's balances; the contractor card's
// sections; and the envelope's size and placing.
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "platform/vb/dates.h"
#include "platform/vb/format.h"
#include "reports/catalogue/catalogue_test_support.h"
#include "reports/catalogue/rap_kokon1.h"
#include "reports/catalogue/report_definitions.h"
#include "reports/catalogue/report_factory.h"
#include "reports/catalogue/report_texts.h"
#include "reports/engine/amount_to_words.h"
#include "reports/engine/rap_par.h"

namespace zz::testing {
namespace {

// Each test starts on a fresh database holding one footer, one user and one PZ document. The
// dialog carries the document group's caller parameters, and the parameter table's marks are
// "brak".
class ReportTextsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        resetReportFactory();
        registerReportDefinitions();
        openDatabase();
        // This is the first swsdm row, which document() reaches through its footer key 1.
        BaseDb().Execute("INSERT INTO swsdm (Nazwa, Tresc) VALUES ('Stopka', 'Towar odebrano bez zastrzeżeń')");
        BaseDb().Execute("INSERT INTO dboso (Indoso, Imie, Nazwisko) VALUES ('JK', 'Jan', 'Kowalski')");
        // A receipt (Rodzaj 1) of register 1, valued 1234.5 in March 2026 and issued by JK. It is
        // the source of the issuer line and of the note test's March receipt.
        BaseDb().Execute("INSERT INTO mgdok (Indrmg, Inddok, Numer, Rodzaj, Indsdm, Indoso, WartNetto, Data, Rok, Miesiac) "
                         "VALUES (1, 'PZ', '5/2026', 1, 1, 'JK', 1234.5, #2026-03-02#, 2026, 3)");
        dialog.group = QStringLiteral("DOKMG");
        document("PZ", "5/2026", 1234.5);
        marks("brak");
    }
    void TearDown() override
    {
        // Clearing the parameter table keeps one test's rows from reaching the next.
        RapParClear();
        resetReportFactory();
        DatabaseTest::TearDown();
    }
    void document(const char* kind, const char* number, double value)
    {
        // The caller parameters, in the order documentTexts reads them as ParRap(1) to ParRap(5):
        // register 1, kind, number, footer key 1 and value.
        dialog.parameters[0] = vb::Variant(std::int32_t(1));
        dialog.parameters[1] = vb::Variant(kind);
        dialog.parameters[2] = vb::Variant(number);
        dialog.parameters[3] = vb::Variant(std::int32_t(1));
        dialog.parameters[4] = vb::Variant(value);
    }
    // The document group's rows: 4 the marks (key), 5 duplicate, 6 the transfer marks.
    void marks(const char* key, const char* duplicate = "Nie", const char* transfer = "Nie")
    {
        // Rows 1 to 3 are blank. The marks row carries its key as both value and text, because
        // documentTexts reads the marks as a value and the duplicate and transfer rows as text.
        parameters({{vb::Variant(), ""}, {vb::Variant(), ""}, {vb::Variant(), ""}, {vb::Variant(key), key},
                    {vb::Variant(), duplicate}, {vb::Variant(), transfer}});
    }
    void parameters(const std::vector<std::pair<vb::Variant, QString>>& rows)
    {
        RapParClear();
        for (const auto& [value, text] : rows) {
            RapPar r;
            r.Value = value;
            RapParAdd(r);
            // ValueText is written on the list's last entry, the row RapParAdd just added.
            RapParList().back().ValueText = text;
        }
    }
    report::ReportDefinition& fresh(const char* name)
    {
        // Unloading and loading again gives a definition in the template's own state. Text and
        // visibility then reflect only this run, not earlier runs in the same test.
        report::ReportDefinition* r = ReportByName(QString::fromLatin1(name));
        ReportUnload(r);
        r = ReportByName(QString::fromLatin1(name));
        EXPECT_NE(r, nullptr);
        return *r;
    }
    QString text(report::ReportDefinition& r, const char* name) { return r.Object(QString::fromLatin1(name)).text(); }
    bool shown(report::ReportDefinition& r, const char* name) { return !r.Object(QString::fromLatin1(name)).Suppress(); }

    PlainPrintState dialog;
    bool repeat = false;
};

TEST_F(ReportTextsTest, AReceiptDocumentGetsItsHeadingSupplierIssuerFooterAndWords)
{
    // The receipt template in preview should get the PZ heading, the DOSTAWCA caption, the issuer,
    // the footer and the value in words.
    report::ReportDefinition& r = fresh("rapDOKMG1");
    RapUstawTeksty(dialog, r, QStringLiteral("rapDOKMG1"), QStringLiteral("Podglad"), repeat);
    EXPECT_EQ(text(r, "tytDokument"), QStringLiteral("PZ - Przyjęcie z zewnątrz"));
    EXPECT_EQ(text(r, "kolNabywca"), QStringLiteral("DOSTAWCA"));
    EXPECT_EQ(text(r, "txtSymDok2"), QStringLiteral("PZ"));
    EXPECT_EQ(text(r, "rapWystawil"), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(text(r, "uwaStopka"), QStringLiteral("Towar odebrano bez zastrzeżeń"));
    EXPECT_EQ(text(r, "txtSlownie"),
              QStringLiteral("Słownie: ") + AmountToWords(vb::Currency::fromDouble(1234.5), QString()));

    report::ReportDefinition& block = fresh("rapDOKMG4");
    RapUstawTeksty(dialog, block, QStringLiteral("rapDOKMG4"), QStringLiteral("Podglad"), repeat);
    // rapDOKMG4 drops the heading's first four characters and keeps the leading space.
    EXPECT_EQ(text(block, "tytDokument"), QStringLiteral(" Przyjęcie z zewnątrz"));

    // A WZ document, numbered 9/2026 with value 10, that no mgdok row matches.
    document("WZ", "9/2026", 10);
    report::ReportDefinition& issue = fresh("rapDOKMG1");
    RapUstawTeksty(dialog, issue, QStringLiteral("rapDOKMG1"), QStringLiteral("Podglad"), repeat);
    // WZ's direction is not 1, so the template's caption stays.
    EXPECT_EQ(text(issue, "kolNabywca"), QStringLiteral("NABYWCA")) << "an issue keeps the buyer caption";
    EXPECT_EQ(text(issue, "rapWystawil"), QString()) << "no such document";
}

// The value in words is the document's value to the grosz, a half grosz going to the even
// one on the decimal value (161,595 is stored as a double just below its half).
TEST_F(ReportTextsTest, TheValueInWordsIsRoundedOnItsDecimalValue)
{
    // Each pair is a document value and the amount the words must name.
    const std::pair<double, double> values[] = {{161.595, 161.6}, {12.245, 12.24}, {1.015, 1.02}, {1234.5, 1234.5}};
    for (const auto& [value, words] : values) {
        SCOPED_TRACE(value);
        document("PZ", "5/2026", value);
        report::ReportDefinition& r = fresh("rapDOKMG1");
        RapUstawTeksty(dialog, r, QStringLiteral("rapDOKMG1"), QStringLiteral("Podglad"), repeat);
        EXPECT_EQ(text(r, "txtSlownie").toStdString(),
                  QString(QStringLiteral("Słownie: ") + AmountToWords(vb::Currency::fromDouble(words), QString())).toStdString());
    }
}

TEST_F(ReportTextsTest, OriginalAndCopyMarks)
{
    // Each case gives the marks key and the repeat flag before the call, which marks must show,
    // and the flag after. Only ory+kop reads or changes the flag.
    struct Case {
        const char* key;
        bool repeatBefore, original, copy, repeatAfter;
    } cases[] = {{"ory", false, true, false, false},     {"kop", false, false, true, false},
                 {"orykop", false, true, true, false},   {"ory+kop", false, true, false, true},
                 {"ory+kop", true, false, true, false},  {"brak", false, false, false, false},
                 {"inne", false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.repeatBefore ? " repeat" : ""));
        marks(c.key);
        repeat = c.repeatBefore;
        // A fresh definition per case, so a mark shown in the previous case does not carry over.
        report::ReportDefinition& r = fresh("rapDOKMG3");
        RapUstawTeksty(dialog, r, QStringLiteral("rapDOKMG3"), QStringLiteral("Drukuj"), repeat);
        EXPECT_EQ(shown(r, "rapOryginal"), c.original);
        EXPECT_EQ(shown(r, "rapKopia"), c.copy);
        EXPECT_EQ(repeat, c.repeatAfter);
    }
}

TEST_F(ReportTextsTest, DuplicateAndTransferMarks)
{
    // Duplicate and transfer rows both read Tak, with an MR document.
    marks("brak", "Tak", "Tak");
    document("MR", "1/2026", 0);
    report::ReportDefinition& r = fresh("rapDOKMG2");
    RapUstawTeksty(dialog, r, QStringLiteral("rapDOKMG2"), QStringLiteral("Podglad"), repeat);
    EXPECT_TRUE(shown(r, "tytDuplikat"));
    EXPECT_EQ(text(r, "tytDuplikat"), QStringLiteral("DUPLIKAT DOKUMENTU - data wystawienia: ") +
                                          vb::formatDate(vb::Date::fromQDate(QDate::currentDate()), QStringLiteral("Short Date")));
    EXPECT_EQ(text(r, "txtSymDok2"), QStringLiteral("MM-"));

    // A PZ with transfer Tak keeps its plain kind, because only MP and MR are replaced. Duplicate
    // Nie leaves the heading hidden.
    document("PZ", "5/2026", 0);
    marks("brak", "Nie", "Tak");
    report::ReportDefinition& plain = fresh("rapDOKMG2");
    RapUstawTeksty(dialog, plain, QStringLiteral("rapDOKMG2"), QStringLiteral("Podglad"), repeat);
    EXPECT_FALSE(shown(plain, "tytDuplikat"));
    EXPECT_EQ(text(plain, "txtSymDok2"), QStringLiteral("PZ"));
}

TEST_F(ReportTextsTest, ListLinesAndTheStocktakingSheetsHiddenQuantities)
{
    dialog.group = QStringLiteral("MGOBS");
    // Row 1 is the register text; rows 2 and 3 are the two dates that are joined with " - ".
    parameters({{vb::Variant(std::int32_t(1)), "Główny"}, {vb::Variant(), "01.03.2026"}, {vb::Variant(), "31.03.2026"}});
    report::ReportDefinition& r = fresh("rapMGOBS1");
    RapUstawTeksty(dialog, r, QStringLiteral("rapMGOBS1"), QStringLiteral("Podglad"), repeat);
    EXPECT_EQ(text(r, "ptyRejestr"), QStringLiteral("Zedezaz: Główny"));
    EXPECT_EQ(text(r, "tytData"), QStringLiteral("01.03.2026 - 31.03.2026"));

    dialog.group = QStringLiteral("MGASP");
    // MGASP takes its register line from caller parameter 1 rather than from the table.
    dialog.parameters[0] = vb::Variant("BO 0 - Bilans otwarcia");
    // Row 1 reading Tak hides the quantity and net value columns.
    parameters({{vb::Variant(), "Tak"}});
    report::ReportDefinition& sheet = fresh("rapMGASP3");
    RapUstawTeksty(dialog, sheet, QStringLiteral("rapMGASP3"), QStringLiteral("Podglad"), repeat);
    EXPECT_EQ(text(sheet, "ptyRejestr"), QStringLiteral("BO 0 - Bilans otwarcia"));
    EXPECT_FALSE(shown(sheet, "numIlosc"));
    EXPECT_FALSE(shown(sheet, "numNetto"));
}

TEST_F(ReportTextsTest, AccountingNoteBalances)
{
    // Dictionary rows for product 1, which the opening-balance position names in Indpro.
    BaseDb().Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary', 'Towary')");
    BaseDb().Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
    BaseDb().Execute("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 23)");
    BaseDb().Execute("INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat) VALUES ('Śruba', 1, 'szt', '23')");
    // The opening-balance sheet of register 1: 500.
    BaseDb().Execute("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, WartNetto) VALUES (1, 'BO', '0', 1, 1, 500)");
    // An issue (Rodzaj -1) of 200 dated February 2026. Together with the fixture's March receipt
    // of 1234.5 it gives each period case a different mix.
    BaseDb().Execute("INSERT INTO mgdok (Indrmg, Inddok, Numer, Rodzaj, WartNetto, Data, Rok, Miesiac) "
                     "VALUES (1, 'WZ', '1/2026', -1, 200, #2026-02-10#, 2026, 2)");
    struct Case {
        const char* period;
        double opening, receipts, issues, closing;
    } cases[] = {{"1.2026", 500, 0, 0, 500},          // nothing before or in January
                 {"3.2026", 300, 1234.5, 0, 1534.5}, // February's issue before, March's receipt in
                 {"", 500, 1234.5, 200, 1534.5}};     // no month: all periods
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        vb::Currency o, r, i, k;
        // An empty period is passed as Null, which yields no month and so covers all periods.
        RapSumyNoty(vb::Variant(std::int32_t(1)), *c.period ? vb::Variant(c.period) : vb::Variant::null(), o, r, i, k);
        EXPECT_DOUBLE_EQ(o.toDouble(), c.opening);
        EXPECT_DOUBLE_EQ(r.toDouble(), c.receipts);
        EXPECT_DOUBLE_EQ(i.toDouble(), c.issues);
        EXPECT_DOUBLE_EQ(k.toDouble(), c.closing);
    }
    vb::Currency o, r, i, k;
    // Register 2 has no rows, so every sum is Null and the amounts stay at 0.
    RapSumyNoty(vb::Variant(std::int32_t(2)), vb::Variant("3.2026"), o, r, i, k);
    EXPECT_EQ(o.toDouble(), 0.0) << "a register without an opening-balance sheet";
}

TEST_F(ReportTextsTest, ContractorCardBasicHidesTheFullSections)
{
    // The group does not choose the path: RapUstawTeksty goes by template name.
    dialog.group = QStringLiteral("WIKON");
    report::ReportDefinition& basic = fresh("rapWIKON1");
    RapUstawTeksty(dialog, basic, QStringLiteral("rapWIKON1"), QStringLiteral("Podglad"), repeat);
    EXPECT_TRUE(basic.section(8)->Suppress());
    EXPECT_TRUE(basic.section(10)->Suppress());
    // rapWIKON2 takes the list path, matches no group and keeps its sections as the template has
    // them.
    report::ReportDefinition& full = fresh("rapWIKON2");
    RapUstawTeksty(dialog, full, QStringLiteral("rapWIKON2"), QStringLiteral("Podglad"), repeat);
    EXPECT_FALSE(full.section(8)->Suppress());
    EXPECT_FALSE(full.section(10)->Suppress());
}

TEST_F(ReportTextsTest, EnvelopePlacing)
{
    dialog.group = QStringLiteral("WIKON");
    // The usable page height envelopeTexts computes once the margins are zero, and the DL box size
    // in twips.
    const double page = 209 / 25.4 * 1440;
    const double h = 4.33 * 1440, w = 8.66 * 1440;
    auto envelope = [&](const char* format, const char* feed, const char* direction, const char* sender,
                        const char* option) -> report::ReportDefinition& {
        // Rows 2 to 6 are format, feed, direction, sender and shift; envelopeTexts does not read
        // row 1. The shift of 0 limits the sender lines' moves to v and x.
        parameters({{vb::Variant("Z"), "Z"}, {vb::Variant(format), format}, {vb::Variant(feed), feed},
                    {vb::Variant(direction), direction}, {vb::Variant(sender), sender},
                    {vb::Variant(std::int16_t(0)), "0"}});
        report::ReportDefinition& r = fresh("rapKOKON1");
        RapUstawTeksty(dialog, r, QStringLiteral("rapKOKON1"), QString::fromLatin1(option), repeat);
        return r;
    };
    {
        // DL centred (C) and pushed right (K), with sender N, in the preview: the address, the box
        // and the sender lines all move by v and x.
        report::ReportDefinition& r = envelope("DL", "C", "K", "N", "Podglad");
        const double v = (page - h) / 2, x = static_cast<RapKOKON1&>(r).sectionWidth() - w;
        EXPECT_EQ(r.LeftMargin, 0);
        EXPECT_NEAR(r.Object("adrAdres").Top(), h / 2 + v, 0.01);
        EXPECT_NEAR(r.Object("adrAdres").Left(), w / 3 + x, 0.01);
        EXPECT_EQ(r.Object("adrAdres").props().Font.Size, 12);
        EXPECT_TRUE(shown(r, "Box1"));
        EXPECT_NEAR(r.Object("Box1").Top(), v, 0.01);
        // The box keeps its DL height, its bottom moving down by v together with its top.
        EXPECT_NEAR(r.Object("Box1").Bottom(), h + v, 0.01);
        EXPECT_NEAR(r.Object("Box1").Left(), x, 0.01);
        // N hides the logo but keeps the lines.
        EXPECT_FALSE(shown(r, "picLogo"));
        EXPECT_TRUE(shown(r, "nagRap1"));
    }
    {
        report::ReportDefinition& r = envelope("DL", "C", "K", "N", "Drukuj");
        EXPECT_FALSE(shown(r, "Box1")) << "the outline shows in the preview only";
    }
    {
        // A4 fed with L (no vertical shift) and the unknown sender B: the box fills the page and
        // the section, and the whole sender block is hidden.
        report::ReportDefinition& r = envelope("A4", "L", "P", "B", "Podglad");
        EXPECT_NEAR(r.Object("Box1").Right(), static_cast<RapKOKON1&>(r).sectionWidth(), 0.01);
        EXPECT_NEAR(r.Object("Box1").Bottom(), page, 0.01);
        EXPECT_EQ(r.Object("adrAdres").props().Font.Size, 16);
        for (const char* o : {"picLogo", "nagRap1", "nagRap2", "nagRap3"})
            EXPECT_FALSE(shown(r, o)) << o;
    }
}

} // namespace
} // namespace zz::testing
