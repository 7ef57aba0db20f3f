// The MP counter-document of an MR: written with the MR, rewritten under its number by a
// correction (found again after the sending register was renamed), refused when it cannot be
// written or rewritten, and rolling the MR back when its write fails; an MR without its MP is
// corrected without one and says so; an MP typed by hand while the option is on is asked about.
#include <gtest/gtest.h>
#include "documents/auto_mp.h"

#include "documents/document_delete.h"
#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"
#include "stock/register_save.h"

namespace documents::testing {
namespace {

class AutoMPTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        setAutoMP(true);
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2)}));
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 4), {line(Screw, 6, 3)}));
    }
    // MR of `quantity` screws to register 2 with the Auto MP mark.
    static DokumentMagazynowy mr(double quantity)
    {
        DokumentMagazynowy doc = document(QStringLiteral("MR"), QDate(2025, 3, 10), {line(Screw, quantity, 0)});
        doc.counterpartyId = Second;
        doc.counterpartyName = QStringLiteral("Magazyn 2");
        doc.autoMP = true;
        return doc;
    }
    static QStringList mpRows()
    {
        return rows(QStringLiteral("SELECT Numer, Indkon, Nazkon, Adrkon, Podstawa, WartNetto, Miesiac FROM mgdok WHERE "
                                   "indrmg = 2 And inddok = 'MP' ORDER BY Numer"));
    }
    static QStringList mpLots()
    {
        return rows(QStringLiteral("SELECT Numer, Pozycja, Ilosc, Iloscpocz, Cenazak FROM mgkar WHERE indrmg = 2 ORDER "
                                   "BY Pozycja"));
    }
    // Stored MR `number` loaded for correction, its lines replaced by one of `quantity` screws.
    static DokumentMagazynowy correction(const QString& number, double quantity)
    {
        DokumentMagazynowy doc = *wczytajDokument(db(), Main, QStringLiteral("MR"), number);
        doc.lines = {line(Screw, quantity, 0)};
        doc.lines[0].lp = 1;
        doc.autoMP = true;
        return doc;
    }
    // The sending register renamed through its parameters, as the parameters window stores it.
    void renameMain(const QString& name)
    {
        std::optional<stock::RejestrMg> r = stock::rejestrOdczyt(db(), Main);
        ASSERT_TRUE(r);
        r->nazwa = name;
        ASSERT_EQ(stock::ZapiszParametryRejestru(db(), Main, *r, true), stock::ZapisRejestru::Zapisano);
        useRegister(Main);
        ASSERT_EQ(zz::workingContext().RejestrNazwa, name);
    }
    // What the user is told when a corrected MR has no MP to rewrite.
    static QString noMpNote(const QString& mrNumber)
    {
        return QStringLiteral("Nie znaleziono dokumentu MP wystawionego do dokumentu MR nr ") + mrNumber
               + QStringLiteral(" w magazynie Magazyn 2. Dokument MR został poprawiony, żaden dokument MP nie "
                                "został zmieniony ani wystawiony.");
    }
    // MR 1/2025 of 5 screws, stored without an MP, corrected twice to 2 and 3 screws: each
    // save goes through as with the option off, says so, and writes no MP.
    void expectCorrectedWithoutMP()
    {
        for (const double quantity : {2.0, 3.0}) {
            prompts.expectMessage(noMpNote(QStringLiteral("1/2025")), ui::vbOK, ui::vbOKOnly | ui::vbInformation);
            DokumentMagazynowy corrected = correction(QStringLiteral("1/2025"), quantity);
            ASSERT_TRUE(ZapiszDokument(corrected)) << reportedLabels().join(QLatin1Char(',')).toStdString();
            EXPECT_TRUE(prompts.pending().isEmpty());
            EXPECT_EQ(rows(QStringLiteral("SELECT Ilosc, Cenazak, WartNetto, ZNumer FROM mgpoz WHERE indrmg = 1 And "
                                          "inddok = 'MR'")),
                      QStringList{QStringLiteral("%1|2|%2|1/2025").arg(quantity).arg(2 * quantity)});
            EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Ilosc FROM mgkar WHERE indrmg = 1 ORDER BY Numer")),
                      (QStringList{QStringLiteral("1/2025|%1").arg(4 - quantity), QStringLiteral("2/2025|6")}));
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE indrmg = 2")), 0);
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgpoz WHERE indrmg = 2")), 0);
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar WHERE indrmg = 2")), 0);
        }
    }
};

TEST_F(AutoMPTest, MRWritesItsMPAndACorrectionRewritesTheSameMP)
{
    saved(mr(5));
    EXPECT_EQ(mpRows(), QStringList{QStringLiteral("1/2025|1|Magazyn główny| - dokument wewnętrzny|MR 1/2025 Magazyn "
                                                   "główny|11|3")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Ilosc, Cenazak, WartNetto, ZInddok, ZNumer, ZPozycja FROM mgpoz "
                                  "WHERE indrmg = 2 ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|4|2|8|MP|1/2025|1"), QStringLiteral("2|1|3|3|MP|1/2025|2")}));
    EXPECT_EQ(mpLots(), (QStringList{QStringLiteral("1/2025|1|4|4|2"), QStringLiteral("1/2025|2|1|1|3")}));

    DokumentMagazynowy corrected = *wczytajDokument(db(), Main, QStringLiteral("MR"), QStringLiteral("1/2025"));
    corrected.lines = {line(Screw, 2, 0)};
    corrected.lines[0].lp = 1;
    corrected.autoMP = true;
    ASSERT_TRUE(ZapiszDokument(corrected));
    EXPECT_EQ(mpRows(), QStringList{QStringLiteral("1/2025|1|Magazyn główny| - dokument wewnętrzny|MR 1/2025 Magazyn "
                                                   "główny|4|3")});
    EXPECT_EQ(mpLots(), QStringList{QStringLiteral("1/2025|1|2|2|2")});
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgpoz WHERE indrmg = 2")), 1);
}

TEST_F(AutoMPTest, CorrectionIsRefusedWhenItsMPCannotBeRewritten)
{
    saved(mr(5));
    DokumentMagazynowy corrected = *wczytajDokument(db(), Main, QStringLiteral("MR"), QStringLiteral("1/2025"));
    corrected.autoMP = true;

    // Goods of the MP already issued in the receiving register.
    useRegister(Second);
    DokumentMagazynowy wz = document(QStringLiteral("WZ"), QDate(2025, 3, 12), {line(Screw, 1, 0)});
    saved(wz);
    useRegister(Main);
    prompts.expectMessage(autoMPRozchodowanyKomunikat(QStringLiteral("1/2025"), QStringLiteral("Śruba M8")), ui::vbOK);
    EXPECT_FALSE(ZapiszDokument(corrected));

    // Its month closed.
    exec(QStringLiteral("DELETE * FROM mgpoz WHERE indrmg = 2 And inddok = 'WZ'"));
    exec(QStringLiteral("DELETE * FROM mgdok WHERE indrmg = 2 And inddok = 'WZ'"));
    exec(QStringLiteral("UPDATE mgkar SET Ilosc = Iloscpocz WHERE indrmg = 2"));
    exec(QStringLiteral("UPDATE mgdok SET Wskzam = True WHERE indrmg = 2"));
    prompts.expectMessage(autoMPZamknietyKomunikat(QStringLiteral("1/2025"), QStringLiteral("Magazyn 2")), ui::vbOK);
    EXPECT_FALSE(ZapiszDokument(corrected));
    EXPECT_EQ(rows(QStringLiteral("SELECT Ilosc FROM mgpoz WHERE indrmg = 1 And inddok = 'MR' ORDER BY Pozycja")),
              (QStringList{QStringLiteral("4"), QStringLiteral("1")}));
}

TEST_F(AutoMPTest, MRSavedBeforeTheOptionIsCorrectedWithoutAnMP)
{
    setAutoMP(false);
    DokumentMagazynowy before = mr(5);
    before.autoMP = false;
    saved(before);
    setAutoMP(true);
    expectCorrectedWithoutMP();
}

TEST_F(AutoMPTest, MRWhoseMPWasDeletedByHandIsCorrectedWithoutAnMP)
{
    saved(mr(5));
    useRegister(Second);
    prompts.expectMessage(autoMPUsunKomunikat(), ui::vbYes);
    prompts.expectMessage(usunPotwierdzenie(QStringLiteral("1/2025")), ui::vbYes);
    ASSERT_EQ(UsunDokument(db(), UsuwanyDokument{Second, QStringLiteral("MP"), QStringLiteral("1/2025"),
                                                 QDate(2025, 3, 10), false}),
              WynikUsuwania::Usuniety);
    useRegister(Main);
    expectCorrectedWithoutMP();
}

TEST_F(AutoMPTest, CorrectionAfterTheSenderWasRenamedRewritesItsMP)
{
    saved(mr(5));
    renameMain(QStringLiteral("Magazyn centralny"));
    DokumentMagazynowy corrected = correction(QStringLiteral("1/2025"), 2);
    ASSERT_TRUE(ZapiszDokument(corrected)) << reportedLabels().join(QLatin1Char(',')).toStdString();
    // The one MP rewritten under its number, its basis naming the register as it is called now.
    EXPECT_EQ(mpRows(), QStringList{QStringLiteral("1/2025|1|Magazyn centralny| - dokument wewnętrzny|MR 1/2025 "
                                                   "Magazyn centralny|4|3")});
    EXPECT_EQ(mpLots(), QStringList{QStringLiteral("1/2025|1|2|2|2")});
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgpoz WHERE indrmg = 2")), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Ilosc FROM mgkar WHERE indrmg = 1 ORDER BY Numer")),
              (QStringList{QStringLiteral("1/2025|2"), QStringLiteral("2/2025|6")}));
}

TEST_F(AutoMPTest, OfTwoMPsNamingTheMRTheOneThatIsStillItsIsRewritten)
{
    saved(mr(5));
    // A second MP naming MR 1/2025 under another name, of its date and value, as an older
    // program could leave one; it sorts first.
    exec(QStringLiteral("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Indkon, Nazkon, Podstawa, WartNetto, Rodzaj, "
                        "Miesiac, Rok) VALUES (2, 'MP', '0/2025', #2025-03-10#, 1, 'Magazyn dawny', 'MR 1/2025 "
                        "Magazyn dawny', 11, 1, 3, 2025)"));
    const QString stray = QStringLiteral("0/2025|1|Magazyn dawny|Null|MR 1/2025 Magazyn dawny|11|3");
    // First the one naming the register as it is called; after a rename, where neither does,
    // the one still of the MR's date and value (the first correction made it 4, not 11).
    for (const bool renamed : {false, true}) {
        if (renamed)
            renameMain(QStringLiteral("Magazyn centralny"));
        const double quantity = renamed ? 3 : 2;
        DokumentMagazynowy corrected = correction(QStringLiteral("1/2025"), quantity);
        ASSERT_TRUE(ZapiszDokument(corrected)) << reportedLabels().join(QLatin1Char(',')).toStdString();
        const QString name = zz::workingContext().RejestrNazwa;
        EXPECT_EQ(mpRows(), (QStringList{stray, QStringLiteral("1/2025|1|%1| - dokument wewnętrzny|MR 1/2025 %1|%2|3")
                                                    .arg(name)
                                                    .arg(2 * quantity)}))
            << "renamed: " << renamed;
        EXPECT_EQ(mpLots(), QStringList{QStringLiteral("1/2025|1|%1|%1|2").arg(quantity)});
    }
}

TEST_F(AutoMPTest, MPOfAnMRWhoseNumberOpensWithAnotherMRsIsNotTakenForIt)
{
    exec(QStringLiteral("UPDATE swrmg SET NumEdycja = True WHERE indrmg = 1"));
    useRegister(Main);
    // MR "7" stored without an MP; MR "7 A" with its MP, whose basis opens as MR 7's would (a
    // month apart, where neither leaves a gap in the other's numbering).
    setAutoMP(false);
    DokumentMagazynowy seven = mr(1);
    seven.number = QStringLiteral("7");
    seven.autoMP = false;
    saved(seven);
    setAutoMP(true);
    DokumentMagazynowy sevenA = mr(1);
    sevenA.number = QStringLiteral("7 A");
    sevenA.date = QDate(2025, 4, 10);
    saved(sevenA);
    ASSERT_EQ(mpRows(), QStringList{QStringLiteral("1/2025|1|Magazyn główny| - dokument wewnętrzny|MR 7 A Magazyn "
                                                   "główny|2|4")});
    renameMain(QStringLiteral("Magazyn centralny"));

    prompts.expectMessage(noMpNote(QStringLiteral("7")), ui::vbOK);
    DokumentMagazynowy corrected = correction(QStringLiteral("7"), 2);
    ASSERT_TRUE(ZapiszDokument(corrected));
    EXPECT_EQ(mpRows(), QStringList{QStringLiteral("1/2025|1|Magazyn główny| - dokument wewnętrzny|MR 7 A Magazyn "
                                                   "główny|2|4")});
    EXPECT_EQ(mpLots(), QStringList{QStringLiteral("1/2025|1|1|1|2")});

    // MR "7 A" still finds its own.
    DokumentMagazynowy correctedA = correction(QStringLiteral("7 A"), 2);
    ASSERT_TRUE(ZapiszDokument(correctedA));
    EXPECT_EQ(mpRows(), QStringList{QStringLiteral("1/2025|1|Magazyn centralny| - dokument wewnętrzny|MR 7 A Magazyn "
                                                   "centralny|4|4")});
}

TEST_F(AutoMPTest, MPThatCannotBeNumberedOrFallsInAClosedMonthIsRefused)
{
    exec(QStringLiteral("UPDATE swrmg SET NumAuto = False WHERE indrmg = 2"));
    prompts.expectMessage(autoMPNumerKomunikat(QStringLiteral("Magazyn 2")), ui::vbOK);
    DokumentMagazynowy unnumbered = mr(5);
    EXPECT_FALSE(ZapiszDokument(unnumbered));

    exec(QStringLiteral("UPDATE swrmg SET NumAuto = True WHERE indrmg = 2"));
    exec(QStringLiteral("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Miesiac, Rok, Wskzam) VALUES (2, 'PZ', "
                        "'1/2025', #2025-03-01#, 3, 2025, True)"));
    prompts.expectMessage(autoMPZamknietyKomunikat(QString(), QStringLiteral("Magazyn 2")), ui::vbOK);
    DokumentMagazynowy doc = mr(5);
    EXPECT_FALSE(ZapiszDokument(doc));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE inddok = 'MR'")), 0);
}

TEST_F(AutoMPTest, NewMRIsRefusedWhenAnMPForItsNumberIsLeft)
{
    saved(mr(5));
    // The MR deleted by hand, its MP left in the receiving register; found under the sending
    // register's name then and after a rename.
    exec(QStringLiteral("DELETE * FROM mgpoz WHERE inddok = 'MR'"));
    exec(QStringLiteral("DELETE * FROM mgdok WHERE inddok = 'MR'"));
    for (const bool renamed : {false, true}) {
        if (renamed)
            renameMain(QStringLiteral("Magazyn centralny"));
        prompts.expectMessage(autoMPIstniejeKomunikat(QStringLiteral("1/2025"), QStringLiteral("Magazyn 2"),
                                                      QStringLiteral("1/2025")),
                              ui::vbOK);
        DokumentMagazynowy doc = mr(1);
        EXPECT_FALSE(ZapiszDokument(doc)) << "renamed: " << renamed;
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE inddok = 'MP'")), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE inddok = 'MR'")), 0);
    }
}

TEST_F(AutoMPTest, FailingMPRollsTheMRBack)
{
    // A stray lot under the MP's first key: adding to it would pass its delivery size.
    exec(QStringLiteral("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, Cenazak) "
                        "VALUES (2, 'MP', '1/2025', 1, #2025-03-01#, 1, 5, 5, 2)"));
    prompts.expectMessageStartingWith(QStringLiteral("Próba aktualizacji magazynu do stanu przekraczającego"), ui::vbNo);
    prompts.expectMessage(QStringLiteral("Auto MP - Błąd wpisywania towaru do magazynu"), ui::vbOK);
    DokumentMagazynowy doc = mr(5);
    EXPECT_FALSE(ZapiszDokument(doc));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE inddok In ('MR', 'MP')")), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Ilosc FROM mgkar WHERE indrmg = 1 ORDER BY Numer")),
              (QStringList{QStringLiteral("1/2025|4"), QStringLiteral("2/2025|6")}));
}

TEST_F(AutoMPTest, MPByHandIsAskedAboutWhileTheOptionIsOn)
{
    useRegister(Second);
    DokumentMagazynowy mp = document(QStringLiteral("MP"), QDate(2025, 3, 10), {line(Screw, 1, 1)});
    const QString question = QStringLiteral(
        "Ustawiona jest opcja automatycznego wystawiania dokumentu MP na podstawie dokumentu MR. Zaleca się wystawienie "
        "dokumentu MR, co zapewni zgodność obu dokumentów. Zapisać dokument MP?");
    prompts.expectMessage(question, ui::vbNo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    EXPECT_FALSE(ZapiszDokument(mp));
    prompts.expectMessage(question, ui::vbYes);
    EXPECT_TRUE(ZapiszDokument(mp));
}

} // namespace
} // namespace documents::testing
