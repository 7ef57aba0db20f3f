// The report style: its dbpar keys read and stored, the name rules and packed font settings,
// and a small definition restyled under the standard and the own style, with margins, the
// company header and logo.
#include <gtest/gtest.h>


#include "app/database/base_connection.h"
#include "app/database/database_parameters.h"
#include "app/database/database_test_support.h"
#include "app/shell/registry_routines.h"
#include "platform/dao/recordset.h"
#include "platform/report/application_printer.h"
#include "platform/report/printer_source.h"
#include "platform/report/report_definition.h"
#include "platform/report/report_object.h"
#include "reports/engine/company_logo_test_support.h"
#include "reports/engine/rap_styl.h"
#include "reports/engine/report_style.h"
#include "reports/engine/report_style_step.h"

namespace zz::testing {
namespace {

using report::ObjectKind;

// A definition carrying every object the style addresses by name, plus a few styled ones.
class StyledSample : public report::ReportDefinition {
public:
    // Section 2 holds the header objects the style names, section 3 one detail field bound to
    // column 1, and section 5 the footer line at left 500 and width 10000 used for right-logo
    // placement.
    StyledSample()
    {
        section(2)->setHeight(1200);
        section(2)->add(QStringLiteral("boxNaglowek"), ObjectKind::Box, 0, 0, 11000, 1000);
        section(2)->add(QStringLiteral("picLogo"), ObjectKind::Picture, 200, 100, 1500, 800);
        for (int i = 1; i <= 3; ++i)
            section(2)->add(QStringLiteral("nagRap%1").arg(i), ObjectKind::Text, 2000, 100 + 250 * (i - 1), 5000, 240);
        section(2)->add(QStringLiteral("nagInny"), ObjectKind::Field, 2000, 900, 5000, 240);
        section(2)->add(QStringLiteral("rapFiltr"), ObjectKind::Text, 0, 1000, 5000, 200);
        // Design text "PROJ" lets a test see that an empty identifier leaves it in place.
        section(2)->add(QStringLiteral("rapIdent"), ObjectKind::Text, 6000, 1000, 2000, 200).SetText(QStringLiteral("PROJ"));
        auto& kol = section(2)->add(QStringLiteral("kolNazwa"), ObjectKind::Text, 0, 1000, 2000, 200);
        // kolNazwa has a bottom border only, so the tests can tell a restyled existing border from
        // an absent one.
        kol.props().BottomLineStyle = report::lineSingle;
        section(2)->add(QStringLiteral("linia1"), ObjectKind::Line, 0, 1190, 11000, 0);
        section(3)->add(QStringLiteral("txtNazwa"), ObjectKind::Field, 0, 0, 3000, 200).bindColumn(1);
        section(5)->add(QStringLiteral("rapPakiet"), ObjectKind::Text, 500, 0, 10000, 200);
    }
    // Object fails on an unknown name, so a typo in a test name fails the test.
    report::ReportObject::Props& props(const char* name) { return Object(QString::fromLatin1(name)).props(); }
};

// Each test gets a private registry, so stored printer margins do not carry over. It also gets one
// printer "Biuro" with an A4 page, which is the default, and an open database.
class ReportStyleTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        usePrivateRegistry();
        // The previous printer source is kept so TearDown can put it back.
        m_previousSource = report::setPrinterSource(&m_printers);
        openDatabase();
    }
    // TearDown undoes every global the tests touch: the printer source, the installed style step
    // and the shared style record. A later test therefore starts with an empty Standard.
    void TearDown() override
    {
        report::setPrinterSource(m_previousSource);
        setReportStyleStep({});
        rapStyl() = RapStyl();
        DatabaseTest::TearDown();
    }

    static QString par(const char* key) { return BaseParRead(BaseDb(), QString::fromLatin1(key), QStringLiteral("?")); }
    // Counts how many of the style keys already have a row in dbpar.
    static int keysStored()
    {
        int stored = 0;
        for (const QString& key : rapStyleKeys()) {
            dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT Wartosc FROM dbpar WHERE Indpar = ?"),
                                                       dao::RecordsetType::Snapshot, 0, {key});
            stored += rs.Eof() ? 0 : 1;
        }
        return stored;
    }
    // The defaults read from the database, switched to the own style.
    static RapStyl ownStyle()
    {
        RapStyl s;
        RapStyleRead(s);
        s.Standard = QStringLiteral("0");
        return s;
    }
    // The default header has two filled lines and one empty one; they do not join to empty, so the
    // header and logo stay.
    void apply(StyledSample& r, RapStyl& s, bool withoutLogo = false, const QString& paper = QStringLiteral("A4"),
               const QStringList& header = {QStringLiteral("Firma"), QStringLiteral("ul. Długa 1"), QString()})
    {
        RepSetStyle(r, s, header, QString(), QStringLiteral("Opis"), paper, QString(), withoutLogo);
    }

    report::ListPrinterSource m_printers{{printer()}, QStringLiteral("Biuro")};
    report::PrinterSource* m_previousSource = nullptr;

private:
    static report::PrinterInfo printer()
    {
        report::PrinterInfo p;
        p.deviceName = QStringLiteral("Biuro");
        p.driverName = QStringLiteral("drv");
        p.pageSize = report::a4PageTwips();
        return p;
    }
};

TEST_F(ReportStyleTest, ReadingAddsAllKeysWithDefaultsAndStandardSaveKeepsTheOwnStyle)
{
    ASSERT_EQ(keysStored(), 0);
    RapStyl s;
    RapStyleRead(s);
    // Reading a fresh database writes every one of the 25 keys with its default value.
    EXPECT_EQ(keysStored(), 25);
    EXPECT_EQ(rapStyleKeys().size(), 25);
    EXPECT_EQ(s.Standard, QStringLiteral("1"));
    EXPECT_EQ(s.RamStyl, 1);
    EXPECT_EQ(s.RamKolTla, 16777215);
    EXPECT_EQ(s.LogoMiejsce, QStringLiteral("Lewy"));
    EXPECT_EQ(s.LinieStyl, 1);
    EXPECT_TRUE(s.ElePoleInne.isEmpty());

    s.Standard = QStringLiteral("0");
    s.RamKolLini = RapWindowFrameColour;
    s.RamGrub = 40;
    s.ElePoleNume = QStringLiteral("1,0,0,255");
    RapStyleSave(s);
    // RapWindowFrameColour is stored as its signed number written as text.
    EXPECT_EQ(par("RapRamKolLini"), QStringLiteral("-2147483642"));
    EXPECT_EQ(par("RapElePoleNume"), QStringLiteral("1,0,0,255"));

    // Under the standard style only RapStandard is stored; the own style comes back.
    RapStyl standard = s;
    standard.Standard = QStringLiteral("1");
    // RamGrub 70 is never written, because only RapStandard is stored under the standard style;
    // the stored 40 stays.
    standard.RamGrub = 70;
    RapStyleSave(standard);
    EXPECT_EQ(par("RapStandard"), QStringLiteral("1"));
    EXPECT_EQ(par("RapRamGrub"), QStringLiteral("40"));

    // A value that cannot be converted leaves the field as it was.
    BaseParSave(BaseDb(), QStringLiteral("RapRamCien"), QStringLiteral("x"));
    RapStyl again;
    // The preset 7 shows that the unconvertible stored "x" leaves the field untouched.
    again.RamCien = 7;
    RapStyleRead(again);
    EXPECT_EQ(again.RamCien, 7);
    EXPECT_EQ(again.RamKolLini, RapWindowFrameColour);
    EXPECT_EQ(again.ElePoleNume, QStringLiteral("1,0,0,255"));
}

TEST(ReportStyleNames, PrefixOrderAndWholeNames)
{
    // Every setting gets distinct text, so each result shows which member was chosen.
    RapStyl s;
    s.EleNaglowek = QStringLiteral("nag");
    s.EleNagKolum = QStringLiteral("kol");
    s.ElePoleText = QStringLiteral("txt");
    s.ElePoleNume = QStringLiteral("num");
    s.ElePoleData = QStringLiteral("dat");
    s.ElePoleSuma = QStringLiteral("sum");
    s.ElePoleUwag = QStringLiteral("uwa");
    s.ElePoleOpis = QStringLiteral("opi");
    s.EleTytulRap = QStringLiteral("tyt");
    s.ElePodtytul = QStringLiteral("pty");
    s.EleFiltrRap = QStringLiteral("filtr");
    s.EleIdentRap = QStringLiteral("ident");
    s.ElePoleInne = QStringLiteral("inne");
    const struct {
        const char* name;
        const char* setting;
    } cases[] = {
        {"nagRap1", "nag"},   {"nagkolumna", "nag"}, {"kolNazwa", "kol"}, {"txtNazwa", "txt"},
        {"numIlosc", "num"},  {"datWyst", "dat"},   {"sumWart", "sum"}, {"uwaga", "uwa"},
        {"opisPola", "opi"},  {"tytul", "tyt"},     {"ptytul", "pty"},  {"rapFiltr", "filtr"},
        {"rapIdent", "ident"}, {"rapfiltr", "inne"}, {"RAPIDENT", "inne"}, {"Nag1", "inne"},
        {"rapPakiet", "inne"}, {"", "inne"},
    };
    // "nagkolumna" shows that the prefix wins. "rapfiltr" and "RAPIDENT" show that the whole names
    // are case-sensitive, and "Nag1" shows the same for the prefixes.
    for (const auto& c : cases)
        EXPECT_EQ(rapElementSetting(s, QString::fromLatin1(c.name)), QString::fromLatin1(c.setting)) << c.name;
}

TEST(ReportStyleFont, PackedSettings)
{
    const struct {
        const char* setting;
        bool bold, italic, underline;
        std::int32_t colour;
    } cases[] = {
        {"", true, true, false, 77},         // empty: as designed
        {"0,0,0,1", false, false, false, 77}, // flags off, colour kept
        {"1,0,1,255", true, false, true, 255},
        {"0,1,0,0", false, true, false, 0},   // 0 makes the text black
        {"0.6,abc,0,12x", true, false, false, 12},
        {"1", false, false, false, 77},      // no commas: the flags stay 0, "1" keeps the colour
    };
    // Each case starts from bold and italic on, underline off and colour 77, so values the setting
    // leaves alone stay visible.
    for (const auto& c : cases) {
        report::ReportObject o(QStringLiteral("txtA"), ObjectKind::Text);
        o.props().Font.bold = true;
        o.props().Font.italic = true;
        o.props().TextColor = 77;
        RapSetFont(o, QString::fromLatin1(c.setting));
        EXPECT_EQ(o.props().Font.bold, c.bold) << c.setting;
        EXPECT_EQ(o.props().Font.italic, c.italic) << c.setting;
        EXPECT_EQ(o.props().Font.underline, c.underline) << c.setting;
        EXPECT_EQ(o.props().TextColor, c.colour) << c.setting;
    }
}

TEST_F(ReportStyleTest, StandardStyleKeepsTheDesignAndPlacesTheLogoLeft)
{
    storeCompanyLogo();
    RapStyl s;
    RapStyleRead(s);
    // "Prawy" is overwritten with "Lewy" under the standard style. The logo therefore stays at its
    // design left of 200, and the header stays at 2000.
    s.LogoMiejsce = QStringLiteral("Prawy");
    StyledSample r;
    r.props("txtNazwa").TextColor = 5;
    apply(r, s);
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(',').toStdString();
    EXPECT_EQ(s.LogoMiejsce, QStringLiteral("Lewy"));
    EXPECT_EQ(r.selectedPrinter(), QStringLiteral("Biuro"));
    EXPECT_EQ(r.PaperOrientation, 1);
    EXPECT_EQ(r.props("nagRap1").text, QStringLiteral("Firma"));
    EXPECT_EQ(r.props("nagRap2").text, QStringLiteral("ul. Długa 1"));
    EXPECT_EQ(r.props("nagRap1").Left, 2000);
    EXPECT_EQ(r.props("picLogo").Left, 200);
    EXPECT_FALSE(r.props("picLogo").Suppress);
    // The stored company logo is loaded into the report's Logo image.
    EXPECT_EQ(r.Logo.size(), QSize(40, 20));
    EXPECT_EQ(r.props("txtNazwa").TextColor, 5);
    EXPECT_EQ(r.props("rapPakiet").text, rapFooterText());
    EXPECT_TRUE(rapFooterText().startsWith(QStringLiteral("BRV Zedezaz - ")));
    EXPECT_EQ(r.props("rapIdent").text, QStringLiteral("PROJ")); // empty identifier: design text
    EXPECT_EQ(r.ReportComments, QStringLiteral("Opis"));
    EXPECT_FALSE(r.Section(QStringLiteral("Section2")).Suppress());
    // 360 is the definition's own margin; nothing is stored in the private registry, so the
    // stored-margin step is skipped.
    EXPECT_EQ(r.LeftMargin, 360); // nothing stored: the definition's margins

    // Without logo, under the standard style too, the header moves to 120 twips.
    StyledSample bare;
    apply(bare, s, true);
    EXPECT_TRUE(bare.props("picLogo").Suppress);
    EXPECT_EQ(bare.props("nagRap3").Left, 120);
    // nagInny is a field, not one of the three header lines, yet it moves too, because only the
    // name prefix counts.
    EXPECT_EQ(bare.props("nagInny").Left, 120);
}

TEST_F(ReportStyleTest, OwnStyleRightLogoLinesAndFrame)
{
    storeCompanyLogo();
    RapStyl s = ownStyle();
    s.LogoMiejsce = QStringLiteral("Prawy");
    s.LogoRamka = 1;
    // Both colours equal RapKeepColour, so the logo's design border colour 99 and the line colours
    // stay.
    s.LogoKolRamki = 1;
    s.RamStyl = 3;
    s.RamGrub = 40;
    // LinieStyl 0 hides linia1 and turns kolNazwa's existing bottom border into 0.
    s.LinieStyl = 0;
    s.LinieKolor = 1;
    s.ElePoleText = QStringLiteral("1,0,0,255");
    StyledSample r;
    r.props("picLogo").BorderColor = 99;
    apply(r, s);
    EXPECT_TRUE(reportedLabels().isEmpty());
    // Right edge 500 + 10000 of the footer line, minus the logo width 1500 and the 115-twip gap,
    // gives 8885.
    EXPECT_EQ(r.props("picLogo").Left, 500 + 10000 - 1500 - 115);
    EXPECT_EQ(r.props("picLogo").BorderColor, 99);
    EXPECT_EQ(r.props("picLogo").TopLineStyle, 1);
    EXPECT_EQ(r.props("nagRap1").Left, 120);
    EXPECT_EQ(r.props("nagInny").Left, 120);
    EXPECT_EQ(r.props("boxNaglowek").LineStyle, 3);
    EXPECT_EQ(r.props("boxNaglowek").LineThickness, 0); // thickness only on a single line
    EXPECT_FALSE(r.props("boxNaglowek").Suppress);
    EXPECT_TRUE(r.props("linia1").Suppress);
    EXPECT_EQ(r.props("kolNazwa").BottomLineStyle, 0); // an existing border removed
    EXPECT_EQ(r.props("kolNazwa").TopLineStyle, 0);     // an absent border stays absent
    EXPECT_TRUE(r.props("txtNazwa").Font.bold);
    EXPECT_EQ(r.props("txtNazwa").TextColor, 255);

    // Second pass: RamStyl 1 is a single line, so RamGrub applies. LinieKolor 0 paints the lines
    // black, and an empty logo place hides the logo and moves the header.
    s.RamStyl = 1;
    s.LinieStyl = 4;
    s.LinieKolor = 0;
    s.LogoMiejsce = QString();
    StyledSample framed;
    framed.props("linia1").LineColor = 8;
    apply(framed, s);
    EXPECT_EQ(framed.props("boxNaglowek").LineThickness, 40);
    EXPECT_EQ(framed.props("linia1").LineStyle, 4);
    EXPECT_EQ(framed.props("linia1").LineColor, 0);
    EXPECT_EQ(framed.props("kolNazwa").BottomLineStyle, 4);
    EXPECT_TRUE(framed.props("picLogo").Suppress);
    EXPECT_EQ(framed.props("nagRap2").Left, 120);
}

TEST_F(ReportStyleTest, MarginsHeaderAndTexts)
{
    RapStyl s;
    RapStyleRead(s);
    // Stored for Biuro on A4: standard 0, top 15, bottom 15, left 20 millimetres.
    RegPrintKeySave(QStringLiteral("Biuro"), QStringLiteral("A4"), 0, 15, 15, 20);
    StyledSample r;
    RepSetStyle(r, s, {QString(), QString(), QString()}, QStringLiteral("Magazyn 1"), QStringLiteral("Opis"),
                QStringLiteral("A4"), QStringLiteral("ABC-1"), false);
    // 20 × 56.7 = 1134, the right margin (25 − 20) × 56.7 = 283.5, and 15 × 56.7 = 850.5 for the
    // top and bottom.
    EXPECT_DOUBLE_EQ(r.LeftMargin, 1134);
    EXPECT_DOUBLE_EQ(r.RightMargin, 283.5);
    EXPECT_DOUBLE_EQ(r.TopMargin, 850.5);
    EXPECT_DOUBLE_EQ(r.BottomMargin, 850.5);
    // Empty header lines: the header and the logo are not printed, the rest of the page
    // header (title, filter line, column headings) is.
    EXPECT_FALSE(r.Section(QStringLiteral("Section2")).Suppress());
    for (const char* name : {"nagRap1", "nagRap2", "nagRap3", "picLogo"})
        EXPECT_TRUE(r.props(name).Suppress) << name;
    EXPECT_FALSE(r.props("rapFiltr").Suppress);
    EXPECT_EQ(r.props("rapFiltr").text, QStringLiteral("Magazyn 1"));
    EXPECT_EQ(r.props("rapIdent").text, QStringLiteral("ABC-1"));

    // Left 25 is the upper edge of the rule: it is accepted and leaves a right margin of 0.
    RegPrintKeySave(QStringLiteral("Biuro"), QStringLiteral("A4"), 0, 10, 10, 25);
    StyledSample wide;
    apply(wide, s);
    EXPECT_DOUBLE_EQ(wide.LeftMargin, 25 * 56.7);
    EXPECT_DOUBLE_EQ(wide.RightMargin, 0);

    // A landscape template looks up its own width and, with nothing stored, keeps its margins.
    StyledSample landscape;
    // The margins are stored under "A4" only, so the "A4<->" lookup finds nothing and the design's
    // 360 stays.
    apply(landscape, s, false, QStringLiteral("A4<->"));
    EXPECT_EQ(landscape.PaperOrientation, 2);
    EXPECT_EQ(landscape.LeftMargin, 360);

    // Margins that leave no page are not used.
    RegPrintKeySave(QStringLiteral("Biuro"), QStringLiteral("A4"), 0, 200, 200, 30);
    StyledSample broken;
    apply(broken, s);
    EXPECT_EQ(broken.LeftMargin, 360);
    EXPECT_EQ(broken.TopMargin, 360);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(ReportStyleTest, MissingNamedObjectIsReportedAndEndsTheStyling)
{
    RapStyl s;
    RapStyleRead(s);
    // This definition has no nagRap1, so the header-line step fails. ReportComments, set later,
    // stays empty.
    report::ReportDefinition bare;
    RepSetStyle(bare, s, {QStringLiteral("Firma")}, QString(), QStringLiteral("Opis"), QStringLiteral("A4"), QString(),
                false);
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("RepSetStyle")});
    EXPECT_TRUE(bare.ReportComments.isEmpty());

    // A definition without the footer line (the envelope) is styled without a message.
    errors.clear();
    // No rapPakiet, boxNaglowek, rapFiltr or rapIdent here. With empty filter and identifier none
    // of them is looked up through Object, so nothing fails.
    report::ReportDefinition envelope;
    for (int i = 1; i <= 3; ++i)
        envelope.section(2)->add(QStringLiteral("nagRap%1").arg(i), ObjectKind::Text, 2000, 0, 3000, 240);
    envelope.section(2)->add(QStringLiteral("picLogo"), ObjectKind::Picture, 100, 0, 1500, 800);
    RepSetStyle(envelope, s, {QStringLiteral("Firma")}, QString(), QStringLiteral("Koperta"), QStringLiteral("A4<->"),
                QString(), false);
    EXPECT_TRUE(reportedLabels().isEmpty());
    EXPECT_EQ(envelope.Object(QStringLiteral("nagRap1")).text(), QStringLiteral("Firma"));
    EXPECT_EQ(envelope.ReportComments, QStringLiteral("Koperta"));
}

TEST_F(ReportStyleTest, InstalledStepReadsOnceAndAgainAfterADatabaseChange)
{
    installReportStyle();
    // The first call reads, because TearDown of earlier tests leaves Standard empty.
    reportStyleStep().readWhenEmpty();
    EXPECT_EQ(rapStyl().Standard, QStringLiteral("1"));
    BaseParSave(BaseDb(), QStringLiteral("RapStandard"), QStringLiteral("0"));
    // Same database name: the changed RapStandard is not read again.
    reportStyleStep().readWhenEmpty();
    EXPECT_EQ(rapStyl().Standard, QStringLiteral("1")); // read once per database

    // A database with another name makes the next call read again and pick up the stored "0".
    openDatabase(QStringLiteral("druga.mdb"));
    BaseParSave(BaseDb(), QStringLiteral("RapStandard"), QStringLiteral("0"));
    reportStyleStep().readWhenEmpty();
    EXPECT_EQ(rapStyl().Standard, QStringLiteral("0"));

    StyledSample r;
    // withoutLogo is true here, so the logo is hidden even though a header line is given.
    reportStyleStep().apply(r, {{QStringLiteral("Firma")}, QString(), QStringLiteral("Opis"), QStringLiteral("A4"),
                                QString(), true});
    EXPECT_EQ(r.props("nagRap1").text, QStringLiteral("Firma"));
    EXPECT_TRUE(r.props("picLogo").Suppress);
}

} // namespace
} // namespace zz::testing
