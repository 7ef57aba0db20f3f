// The MP counter-document of an MR: written with the MR, rewritten under its number by a
// correction, refused when it cannot be written or rewritten, and rolling the MR back when
// its write fails; an MP typed by hand while the option is on is asked about.
#include <gtest/gtest.h>
#include "documents/auto_mp.h"

#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"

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
                                   "indrmg = 2 And inddok = 'MP'"));
    }
    static QStringList mpLots()
    {
        return rows(QStringLiteral("SELECT Numer, Pozycja, Ilosc, Iloscpocz, Cenazak FROM mgkar WHERE indrmg = 2 ORDER "
                                   "BY Pozycja"));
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

    // Its month closed, or the MP gone.
    exec(QStringLiteral("DELETE * FROM mgpoz WHERE indrmg = 2 And inddok = 'WZ'"));
    exec(QStringLiteral("DELETE * FROM mgdok WHERE indrmg = 2 And inddok = 'WZ'"));
    exec(QStringLiteral("UPDATE mgkar SET Ilosc = Iloscpocz WHERE indrmg = 2"));
    exec(QStringLiteral("UPDATE mgdok SET Wskzam = True WHERE indrmg = 2"));
    prompts.expectMessage(autoMPZamknietyKomunikat(QStringLiteral("1/2025"), QStringLiteral("Magazyn 2")), ui::vbOK);
    EXPECT_FALSE(ZapiszDokument(corrected));
    exec(QStringLiteral("UPDATE mgdok SET Podstawa = 'inna' WHERE indrmg = 2"));
    prompts.expectMessage(autoMPBrakKomunikat(QStringLiteral("1/2025")), ui::vbOK);
    EXPECT_FALSE(ZapiszDokument(corrected));
    EXPECT_EQ(rows(QStringLiteral("SELECT Ilosc FROM mgpoz WHERE indrmg = 1 And inddok = 'MR' ORDER BY Pozycja")),
              (QStringList{QStringLiteral("4"), QStringLiteral("1")}));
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
    // The MR deleted by hand, its MP left in the receiving register.
    exec(QStringLiteral("DELETE * FROM mgpoz WHERE inddok = 'MR'"));
    exec(QStringLiteral("DELETE * FROM mgdok WHERE inddok = 'MR'"));
    prompts.expectMessage(autoMPIstniejeKomunikat(QStringLiteral("1/2025"), QStringLiteral("Magazyn 2"),
                                                  QStringLiteral("1/2025")),
                          ui::vbOK);
    DokumentMagazynowy doc = mr(1);
    EXPECT_FALSE(ZapiszDokument(doc));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE inddok = 'MP'")), 1);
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
