// Registers created with their opening-balance sheet, deleted whole, their parameters saved
// under the numbering rules, and the rights that guard every write.
#include <gtest/gtest.h>
#include "app/database/database_parameters.h"
#include "platform/ui/prompt_constants.h"
#include "stock/register_delete.h"
#include "stock/register_month.h"
#include "stock/register_opening_sheet.h"
#include "stock/register_save.h"
#include "stock/register_test_fixture.h"
#include "stock/register_wizard_texts.h"

namespace stock::testing {
namespace {

TEST_F(RegisterTest, CreatingStoresTheRowAndItsOpeningBalanceSheet)
{
    // The fixture's create goes through the wizard's routine with rejestr()'s defaults, so the
    // checks below read those defaults back.
    const long id = create(QStringLiteral("Magazyn główny"));
    ASSERT_GT(id, 0);
    const std::optional<RejestrMg> stored = rejestrOdczyt(db(), id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->nazwa, QStringLiteral("Magazyn główny"));
    EXPECT_EQ(stored->Dokumenty, QStringLiteral("PZ;WZ;MR;"));
    EXPECT_EQ(stored->NumSzablon, QStringLiteral("Numer/Miesiąc/Rok[2]"));
    EXPECT_TRUE(stored->NumAuto);
    // The fixture leaves StartDok empty, and it reads back empty.
    EXPECT_TRUE(stored->StartDok.isEmpty());
    // The fields are read by position, in the SELECT's order: 0 Inddok, 1 Numer, 2 Nazwa, 3
    // Sposob.
    dao::Recordset sheet = db().OpenRecordset(QStringLiteral("SELECT Inddok, Numer, Nazwa, Sposob FROM mgrea WHERE Indrmg = ?"),
                                              dao::RecordsetType::Snapshot, 0, {qint32(id)});
    ASSERT_FALSE(sheet.Eof());
    EXPECT_EQ(sheet[0].Value().toString(), QStringLiteral("BO"));
    EXPECT_EQ(sheet[1].Value().toString(), QStringLiteral("0"));
    EXPECT_EQ(sheet[2].Value().toString(), QStringLiteral("Remanent początkowy"));
    EXPECT_EQ(sheet[3].Value().toString(), QStringLiteral("Spis z natury"));
    sheet.Close();
    // A sheet that exists already is kept.
    EXPECT_TRUE(UtworzArkRem(db(), id));
    // One sheet only: the true answer came from the branch that finds an existing sheet, not from
    // a second insert.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgrea WHERE Indrmg = ?"), {qint32(id)}), 1);
}

TEST_F(RegisterTest, ANameTakenInAnyCaseIsRefused)
{
    create(QStringLiteral("Magazyn 'A'"));
    // The expected message carries the name as typed, differing from the stored one in case only;
    // quotes in the name reach the lookup as a bound parameter.
    prompts.expectMessage(nazwaZajetaKomunikat(QStringLiteral("MAGAZYN 'a'")), ui::vbOK, ui::vbInformation);
    long id = 0;
    EXPECT_FALSE(UtworzMgRejestr(ws(), db(), rejestr(QStringLiteral("MAGAZYN 'a'")), id));
    // On refusal id keeps its value, and the single swrmg row shows nothing was added.
    EXPECT_EQ(id, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM swrmg")), 1);
}

TEST_F(RegisterTest, CreatingFailsWholeWhenTheSheetCannotBeStored)
{
    // The trigger aborts every insert into mgrea, so creation fails at the opening sheet, after
    // the register row.
    db().Execute(QStringLiteral("CREATE TRIGGER stop_sheet BEFORE INSERT ON mgrea BEGIN SELECT RAISE(ABORT, 'stop'); END"));
    long id = 0;
    EXPECT_FALSE(UtworzMgRejestr(ws(), db(), rejestr(QStringLiteral("Magazyn")), id));
    // No register row remains, so the row and its sheet are stored together or not at all.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM swrmg")), 0);
    // Exactly one report, labelled by the sheet step, so the failure is shown once.
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QStringLiteral("UtworzArkRem"));
}

TEST_F(RegisterTest, DeletingRemovesTheRegisterWithEverythingInIt)
{
    const long id = create(QStringLiteral("Do usunięcia"));
    const long other = create(QStringLiteral("Zostaje"));
    // Twelve documents in the register to delete and one in another register, so the deletion must
    // stay within id.
    for (int i = 1; i <= 12; ++i)
        document(id, QStringLiteral("%1/03/25").arg(i), QDate(2025, 3, i));
    document(other, QStringLiteral("1/03/25"), QDate(2025, 3, 1));
    // A stocktaking line of the opening sheet, so the deletion must also reach mgrem.
    db().Execute(QStringLiteral("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Ilosc) VALUES (?, 'BO', '0', 1, 3)"),
                 dao::dbFailOnError, {qint32(id)});
    long found = 0;
    // PustaKartoteka answers false for a register with documents and fills the count, 12 here,
    // which the summary then shows.
    EXPECT_FALSE(PustaKartoteka(db(), QStringLiteral("mgdok"), QStringLiteral("swrmg"), qint32(id), found));
    EXPECT_EQ(found, 12);
    EXPECT_EQ(podsumowanieUsuwania(QStringLiteral("Do usunięcia"), found),
              QStringLiteral("Zedezaz: Do usunięcia\nLiczba dokumentów: 12\nOperacja: Usunięcie magazynu."));

    long deleted = 0;
    ASSERT_TRUE(UsunMgRejestr(ws(), db(), id, deleted));
    // deleted receives the number of documents removed, matching the count taken before.
    EXPECT_EQ(deleted, 12);
    // Every table keyed by Indrmg is checked for the deleted register; the streamed name tells
    // which table still holds rows.
    for (const char* table : {"mgdok", "mgpoz", "mgkar", "mgrem", "mgrea", "swrmg"}) {
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM %1 WHERE Indrmg = ?").arg(QLatin1String(table)), {qint32(id)}), 0)
            << table;
    }
    // The other register keeps its document and its own opening sheet.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE Indrmg = ?"), {qint32(other)}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgrea WHERE Indrmg = ?"), {qint32(other)}), 1);
}

TEST_F(RegisterTest, ADeletionFailingHalfWayLeavesTheRegisterWhole)
{
    const long id = create(QStringLiteral("Magazyn"));
    for (int i = 1; i <= 12; ++i)
        document(id, QStringLiteral("%1/03/25").arg(i), QDate(2025, 3, i));
    // Lines and lots go first; the documents' headers then refuse to go.
    db().Execute(QStringLiteral("CREATE TRIGGER keep_documents BEFORE DELETE ON mgdok BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    // -1 shows that deleted is left untouched when the deletion fails.
    long deleted = -1;
    EXPECT_FALSE(UsunMgRejestr(ws(), db(), id, deleted));
    EXPECT_EQ(deleted, -1);
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QStringLiteral("Daroduv magazynów:UsunMgRejestr"));
    // All twelve rows are back in the tables cleared before mgdok, so the whole deletion ran in
    // one transaction that was rolled back.
    for (const char* table : {"mgdok", "mgpoz", "mgkar"})
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM %1 WHERE Indrmg = ?").arg(QLatin1String(table)), {qint32(id)}), 12)
            << table;
    // The opening sheet and the register row survive as well.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgrea WHERE Indrmg = ?"), {qint32(id)}), 1);
    EXPECT_TRUE(rejestrOdczyt(db(), id));
}

TEST_F(RegisterTest, UsersWhoMayNotChangeAreRefusedAtTheMomentOfWriting)
{
    const long id = create(QStringLiteral("Magazyn"));
    document(id, QStringLiteral("1/03/25"), QDate(2025, 3, 1));
    // Each of the three rights levels must refuse both deletion and save with the rights message.
    for (const QString& level : {zz::RightsView, zz::RightsViewPrint, zz::RightsEditDocuments}) {
        SCOPED_TRACE(level.toStdString());
        zz::setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan Kowalski"), false, level);
        prompts.expectMessage(BrakUprawnienKomunikat, ui::vbOK, ui::vbInformation);
        long deleted = 0;
        EXPECT_FALSE(UsunMgRejestr(ws(), db(), id, deleted));
        // Every refusal shows its own message, so each level expects two.
        prompts.expectMessage(BrakUprawnienKomunikat, ui::vbOK, ui::vbInformation);
        RejestrMg changed = rejestr(QStringLiteral("Nowa nazwa"));
        // The rights check refuses before the try block, so MGAUTOMP is not stored in this case.
        EXPECT_EQ(ZapiszParametryRejestru(db(), id, changed, true), ZapisRejestru::NieZapisano);
    }
    // After all three levels the row, its name and the single document are unchanged.
    EXPECT_TRUE(rejestrOdczyt(db(), id));
    EXPECT_EQ(rejestrOdczyt(db(), id)->nazwa, QStringLiteral("Magazyn"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok")), 1);

    // "EDW" edits documents, so it may create registers; read-only levels may not.
    zz::setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan Kowalski"), false, zz::RightsView);
    // Creating under a read-only level is refused with the same message, and no row is added.
    prompts.expectMessage(BrakUprawnienKomunikat, ui::vbOK, ui::vbInformation);
    long newId = 0;
    EXPECT_FALSE(UtworzMgRejestr(ws(), db(), rejestr(QStringLiteral("Drugi")), newId));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM swrmg")), 1);
}

class RegisterSaveTest : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        // id is the register under test; "Hurtownia" exists only so that a rename can clash with
        // it.
        id = create(QStringLiteral("Magazyn"));
        create(QStringLiteral("Hurtownia"));
    }
    long id = 0;
};

TEST_F(RegisterSaveTest, StoresTheParametersAndTheDatabaseWideChoice)
{
    // rejestr() gives the defaults; method, markers, start kind and template are then changed so
    // that each column's round trip is seen.
    RejestrMg r = rejestr(QStringLiteral("Sklep"));
    r.Metoda = MetodaWyceny::LIFO;
    r.Wyrozniki = QStringLiteral("WZ;");
    r.StartDok = QStringLiteral("WZ");
    r.NumSzablon = QStringLiteral("Numer/Rok[4]/MG");
    // The register has no documents, so any template may be stored, and one without a month passes
    // because NumMiesieczna is false by default.
    ASSERT_EQ(ZapiszParametryRejestru(db(), id, r, true), ZapisRejestru::Zapisano);
    const RejestrMg stored = *rejestrOdczyt(db(), id);
    EXPECT_EQ(stored.nazwa, QStringLiteral("Sklep"));
    EXPECT_EQ(stored.Metoda, MetodaWyceny::LIFO);
    EXPECT_EQ(stored.Wyrozniki, QStringLiteral("WZ;"));
    EXPECT_EQ(stored.StartDok, QStringLiteral("WZ"));
    EXPECT_EQ(stored.NumSzablon, QStringLiteral("Numer/Rok[4]/MG"));
    EXPECT_EQ(zz::BaseParRead(db(), QStringLiteral("MGAUTOMP"), QString()), QStringLiteral("Tak"));

    // An empty StartDok must be stored as Null, not as an empty string.
    r.StartDok.clear();
    ASSERT_EQ(ZapiszParametryRejestru(db(), id, r, false), ZapisRejestru::Zapisano);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM swrmg WHERE Indrmg = ? And StartDok Is Null"), {qint32(id)}), 1);
    // autoMP false stores "Nie", replacing the earlier "Tak".
    EXPECT_EQ(zz::BaseParRead(db(), QStringLiteral("MGAUTOMP"), QString()), QStringLiteral("Nie"));
}

TEST_F(RegisterSaveTest, ARenameMustStayUnique)
{
    prompts.expectMessage(nazwaZajetaKomunikat(QStringLiteral("HURTOWNIA")), ui::vbOK, ui::vbInformation);
    // The other register's name in another case is refused, and the row keeps its name.
    EXPECT_EQ(ZapiszParametryRejestru(db(), id, rejestr(QStringLiteral("HURTOWNIA")), true), ZapisRejestru::NieZapisano);
    EXPECT_EQ(rejestrOdczyt(db(), id)->nazwa, QStringLiteral("Magazyn"));
    // The choice for MR documents is stored whatever became of the row.
    EXPECT_EQ(zz::BaseParRead(db(), QStringLiteral("MGAUTOMP"), QString()), QStringLiteral("Tak"));
    // Its own name in another case is no clash.
    EXPECT_EQ(ZapiszParametryRejestru(db(), id, rejestr(QStringLiteral("MAGAZYN")), true), ZapisRejestru::Zapisano);
    // The register's own name in another case is stored as typed.
    EXPECT_EQ(rejestrOdczyt(db(), id)->nazwa, QStringLiteral("MAGAZYN"));
}

TEST_F(RegisterSaveTest, AnEmptyNameIsRefusedAndTheChoiceForMrStillStored)
{
    // The literal is the text of BrakNazwyRejestruKomunikat.
    prompts.expectMessage(QStringLiteral("Wprowadź nazwę magazynu i spróbuj ponownie."), ui::vbOK, ui::vbInformation);
    // BrakNazwy comes only after the row was found; here it exists.
    EXPECT_EQ(ZapiszParametryRejestru(db(), id, rejestr(QString()), true), ZapisRejestru::BrakNazwy);
    EXPECT_EQ(rejestrOdczyt(db(), id)->nazwa, QStringLiteral("Magazyn"));
    // No register row with a Null or empty name was written.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM swrmg WHERE Nazwa Is Null Or Nazwa = ''")), 0);
    EXPECT_EQ(zz::BaseParRead(db(), QStringLiteral("MGAUTOMP"), QString()), QStringLiteral("Tak"));
}

TEST_F(RegisterSaveTest, MonthlyNumberingWithoutTheMonthIsRefused)
{
    RejestrMg r = rejestr(QStringLiteral("Magazyn"));
    r.NumMiesieczna = true;
    // Monthly continuity with a template lacking "/Miesiąc".
    r.NumSzablon = QStringLiteral("Numer/Rok[4]");
    prompts.expectMessage(NumeracjaBezMiesiacaKomunikat, ui::vbOK, ui::vbInformation);
    // This check comes before everything else, so nothing at all is stored.
    EXPECT_EQ(ZapiszParametryRejestru(db(), id, r, true), ZapisRejestru::BrakMiesiaca);
    EXPECT_FALSE(rejestrOdczyt(db(), id)->NumMiesieczna);
    // MGAUTOMP was never written, so the read falls back on its default.
    EXPECT_EQ(zz::BaseParRead(db(), QStringLiteral("MGAUTOMP"), QStringLiteral("Nie")), QStringLiteral("Nie"));
}

TEST_F(RegisterSaveTest, TheNumberingOfARegisterWithDocumentsStays)
{
    // The stored template ends in the cut text "Rok[4", the one change later allowed.
    db().Execute(QStringLiteral("UPDATE swrmg SET NumSzablon = 'Numer/Rok[4]/Rok[4' WHERE Indrmg = ?"), dao::dbFailOnError,
                 {qint32(id)});
    // Written meanwhile by another window: the save asks again.
    document(id, QStringLiteral("1/2025"), QDate(2025, 3, 1));
    struct Case { QString numberTemplate; bool monthly; bool stored; };
    // Traced: adding a month changes the template, refused; monthly continuity changes continuity,
    // refused; the same template with the same continuity is stored; clearing the cut text gives
    // "Numer/Rok[4]", stored.
    const Case cases[] = {
        {"Numer/Miesiąc/Rok[4]", false, false},
        {"Numer/Rok[4]/Rok[4", true, false},
        {"Numer/Rok[4]/Rok[4", false, true},
        {"Numer/Rok[4]", false, true}, // the cut text cleared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numberTemplate.toStdString());
        RejestrMg r = rejestr(QStringLiteral("Magazyn"));
        r.NumSzablon = c.numberTemplate;
        r.NumMiesieczna = c.monthly;
        // A monthly case gets a template with "/Miesiąc", so it passes the first check and its
        // refusal comes from the documents rule, not from BrakMiesiaca.
        if (c.monthly)
            r.NumSzablon = QStringLiteral("Numer/Miesiąc/Rok[4]");
        if (!c.stored)
            prompts.expectMessage(NumeracjaZDokumentamiKomunikat, ui::vbOK, ui::vbInformation);
        // Compared as a bool: each refusal here returns NieZapisano, and each stored case returns
        // Zapisano.
        EXPECT_EQ(ZapiszParametryRejestru(db(), id, r, false) == ZapisRejestru::Zapisano, c.stored);
    }
    // The last case left the cleared template stored.
    EXPECT_EQ(rejestrOdczyt(db(), id)->NumSzablon, QStringLiteral("Numer/Rok[4]"));
    // Once cleared, it cannot come back.
    prompts.expectMessage(NumeracjaZDokumentamiKomunikat, ui::vbOK, ui::vbInformation);
    RejestrMg back = rejestr(QStringLiteral("Magazyn"));
    back.NumSzablon = QStringLiteral("Numer/Rok[4]/Rok[4");
    // The stored template no longer holds a cut text, so the old one is now a real change and is
    // refused.
    EXPECT_EQ(ZapiszParametryRejestru(db(), id, back, false), ZapisRejestru::NieZapisano);
}

TEST(RegisterWizardTexts, TheNumberingExampleRunsFourWeeksAhead)
{
    // The fixed today is passed in, so the example numbers start in its month.
    const vb::Date today = vb::Date::fromQDate(QDate(2025, 3, 15));
    // The four parts are joined in order, and an empty part adds nothing.
    const QString numberTemplate = szablonPrzykladu(QStringLiteral("Numer"), QStringLiteral("/Miesiąc"),
                                                    QStringLiteral("/Rok[2]"), QString());
    EXPECT_EQ(numberTemplate, QStringLiteral("Numer/Miesiąc/Rok[2]"));
    // Four numbers a week apart cross into the next month: with yearly continuity the counter runs
    // on (3, 4), with monthly continuity it starts again at 1.
    EXPECT_EQ(przykladNumeracji(numberTemplate, false, today),
              QStringLiteral("Przykładowe numery:\n1/03/25; 2/03/25; 3/04/25; 4/04/25"));
    EXPECT_EQ(przykladNumeracji(numberTemplate, true, today),
              QStringLiteral("Przykładowe numery:\n1/03/25; 2/03/25; 1/04/25; 2/04/25"));
    // Without a month part all four numbers fall in one year, and the counter runs 1 to 4 whatever
    // the continuity.
    EXPECT_EQ(przykladNumeracji(szablonPrzykladu(QStringLiteral("Numer"), QString(), QStringLiteral("/Rok[4]"),
                                                 QStringLiteral("MG")),
                                false, today),
              QStringLiteral("Przykładowe numery:\n1/2025/MG; 2/2025/MG; 3/2025/MG; 4/2025/MG"));
}

TEST(RegisterWizardTexts, TheSummaryNamesThePartsByTheirCaptions)
{
    // NumSzablon stays empty: the summary builds the number's form from the parts passed in, and
    // shows the unset NumMiesieczna and NumEdycja as "Roczna" and "Nie".
    RejestrMg r;
    r.nazwa = QStringLiteral("Magazyn");
    r.Dokumenty = QStringLiteral("PZ;WZ;");
    r.NumAuto = true;
    EXPECT_EQ(podsumowanieNowego(r, QStringLiteral("/Miesiąc"), QString(), QStringLiteral("MG"),
                                 {QStringLiteral("Miesiąc"), QStringLiteral("(brak)"),
                                  QStringLiteral("FIFO - pierwsze przyszło pierwsze wyszło")}),
              QStringLiteral("Nazwa magazynu: Magazyn\nDokumenty: PZ;WZ;\nCiągłość numeracji: Roczna\n"
                             "Numeruj automatycznie: Tak\nEdycja numeru: Nie\nPostać numeru: Numer/Miesiąc/MG\n"
                             "Sposób wyceny dokumentów rozchodowych: FIFO - pierwsze przyszło pierwsze wyszło"));
}

} // namespace
} // namespace stock::testing
