// The sheet wizard offscreen: its three paths page by page, the proposed numbers, the checks
// of its pages, the refusals (a taken or "0" number on the new path, deleting sheet "0", a
// user who may only read, no register), the re-dating of sheet "0" with its lots and issues,
// and the sheet window's picker following a save or a delete.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "app/database/current_user.h"
#include "app/database/form_data.h"
#include "controls/zan_date.h"
#include "platform/ui/prompt_constants.h"
#include "stocktaking/windows/kar_mgrem.h"
#include "stocktaking/windows/kre_arkusz.h"
#include "stocktaking/windows/sheet_windows_test_fixture.h"
#include "testing/scripted_prompts.h"

namespace stock::testing {
namespace {

using zz::kreArkusz;
using zz::testing::ScriptedPrompts;

// Builds on the sheet-window fixture, so each test starts with register "Główny" current, its
// opening sheet "0" and two products; the helpers below only drive the wizard and read headers
// back.
class SheetWizardTest : public SheetWindowsTest {
protected:
    // From "Start" on the new path to the check page with `name`.
    void newSheetToCheck(kreArkusz& k, const QString& name)
    {
        // The new path leads from "Start" straight to "Nazwa", skipping the "Arkusz" page where an
        // existing sheet is chosen.
        k.opNowy->setChecked(true);
        k.cmdDalejClick();
        ASSERT_EQ(k.Strona(), QStringLiteral("Nazwa"));
        k.txtNazwa->setText(name);
        // Each click leaves one page, and a failed check keeps that page, so the ASSERT stops the
        // helper; callers reach "Sprawdz" only with every page's check passed.
        for (const char* page : {"Sposob", "Komisja", "Uwagi", "Sprawdz"}) {
            k.cmdDalejClick();
            ASSERT_EQ(k.Strona(), QLatin1String(page));
        }
    }
    // Reads the expression `columns` from the header of `sheetNumber` in the fixture's register;
    // Access-style `&` joins with '|' let one call check several columns at once.
    QString header(const QString& sheetNumber, const QString& columns)
    {
        return value(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM mgrea WHERE Indrmg = ? And Numer = ?"),
                     {qint32(reg), sheetNumber})
            .toString();
    }
};

TEST_F(SheetWizardTest, ProposedNumbersFillTheGaps)
{
    // Each case gives the count-sheet numbers already present and the expected proposal: none
    // gives "1", "1" and "2" give "3", and "1" and "3" give the gap "2".
    struct Case { QStringList taken; QString proposed; };
    const std::vector<Case> cases{{{}, QStringLiteral("1")},
                                  {{QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("3")},
                                  {{QStringLiteral("1"), QStringLiteral("3")}, QStringLiteral("2")}};
    for (const Case& c : cases) {
        // Only the opening sheet "0" is kept, so each case starts from the same state; with "0"
        // present the first proposal is still "1".
        db().Execute("DELETE FROM mgrea WHERE Numer <> '0'");
        for (const QString& n : c.taken)
            sheet(n, QStringLiteral("Arkusz ") + n);
        // A fresh wizard for each case; one click from "Start" on the default path reaches the
        // page that shows the proposed number.
        kreArkusz k;
        k.cmdDalejClick();
        EXPECT_EQ(k.txtNumer->text(), c.proposed) << c.taken.join(QLatin1Char(',')).toStdString();
        // On the new path the number stays editable; when an existing sheet is changed, the number
        // field is disabled (see the re-dating test).
        EXPECT_TRUE(k.txtNumer->isEnabled());
        EXPECT_EQ(k.txtSposob->text(), QStringLiteral("Spis z natury"));
    }
}

TEST_F(SheetWizardTest, ANewSheetIsCreatedAsACountSheetAndChosenInTheSheetWindow)
{
    // The sheet window is opened first so the test can check that its sheet list is refilled and
    // the new sheet chosen after the save.
    zz::karMGREM window;
    kreArkusz k;
    newSheetToCheck(k, QStringLiteral("Spis roczny"));
    EXPECT_EQ(k.cmdDalej->text(), QStringLiteral("Utwórz"));
    EXPECT_TRUE(k.txtParam->toPlainText().startsWith(QStringLiteral("Operacja: Zostanie utworzony nowy arkusz spisowy.")));
    k.cmdDalejClick();
    EXPECT_EQ(k.Strona(), QStringLiteral("Koniec"));
    EXPECT_EQ(k.txtKoniec->toPlainText(), QStringLiteral("Arkusz został poprawnie zapisany."));
    EXPECT_EQ(k.cmdAnuluj->text(), QStringLiteral("Zamknij"));
    // The dialog is never shown here, so visibility relative to the dialog is what proves the
    // button was hidden on the end page.
    EXPECT_FALSE(k.cmdDalej->isVisibleTo(&k));
    // The new sheet gets "1", proposed because only "0" exists, with kind "AS" and the default
    // method left untouched.
    EXPECT_EQ(header(QStringLiteral("1"), QStringLiteral("Inddok & '|' & Nazwa & '|' & sposob")),
              QStringLiteral("AS|Spis roczny|Spis z natury"));
    // Empty commission members and remarks are stored as empty texts.
    EXPECT_EQ(header(QStringLiteral("1"), QStringLiteral("IIf(Komisja1 Is Null, 'Null', '[' & Komisja1 & ']')")),
              QStringLiteral("[]"));
    EXPECT_EQ(window.chosenSheet(), QStringLiteral("1"));
}

TEST_F(SheetWizardTest, TheNewPathRefusesATakenNumberOrZeroAndTheChecksKeepThePage)
{
    // "A1" is taken so that the typed "a1" later collides with it; the refusal quotes the number
    // as typed, so a number differing only in case counts as taken.
    sheet(QStringLiteral("A1"), QStringLiteral("Stary"));
    kreArkusz k;
    // Each expected message must be queued before the click that shows it; an unexpected prompt
    // fails the test.
    ScriptedPrompts prompts;
    k.cmdDalejClick();
    // Clearing the proposed number trips the first check on "Nazwa", which uses the information
    // style.
    k.txtNumer->clear();
    prompts.expectMessage(QStringLiteral("Wprowdź numer arkusza i spróbuj ponownie."), ui::vbOK, ui::vbInformation);
    k.cmdDalejClick();
    EXPECT_EQ(k.Strona(), QStringLiteral("Nazwa"));
    // The number is now filled but the name is still empty, so the next click stops at the name
    // check and the page stays on "Nazwa".
    k.txtNumer->setText(QStringLiteral("a1"));
    prompts.expectMessage(QStringLiteral("Wprowdź nazwę arkusza i spróbuj ponownie."), ui::vbOK);
    k.cmdDalejClick();
    k.txtNazwa->setText(QStringLiteral("Nowy"));
    k.cmdDalejClick();
    ASSERT_EQ(k.Strona(), QStringLiteral("Sposob"));
    k.txtSposob->clear();
    prompts.expectMessage(QStringLiteral("Wprowdź sposób przeprowadzenia spisu, np. Spis z natury, inwentaryzacja, itp."),
                          ui::vbOK);
    k.cmdDalejClick();
    k.txtSposob->setText(QStringLiteral("Inwentaryzacja"));
    // A mistyped date is no date.
    k.txtData->setText(QStringLiteral("31.02.2025"));
    prompts.expectMessage(QStringLiteral("Wprowdź datę sporządzenia spisu."), ui::vbOK);
    k.cmdDalejClick();
    EXPECT_EQ(k.Strona(), QStringLiteral("Sposob"));
    k.txtData->setText(QStringLiteral("28.02.2025"));
    // Sposob to Komisja to Uwagi to Sprawdz.
    for (int i = 0; i < 3; ++i)
        k.cmdDalejClick();
    ASSERT_EQ(k.Strona(), QStringLiteral("Sprawdz"));
    // From here on, triggers count every row written, so the test can show that neither refused
    // creation wrote anything.
    countWrites();
    prompts.expectMessage(QStringLiteral("Arkusz spisowy o numerze a1 już istnieje. Wprowadź inny numer arkusza."),
                          ui::vbOK);
    k.cmdDalejClick();
    EXPECT_EQ(k.Strona(), QStringLiteral("Sprawdz"));
    // Uwagi, Komisja, Sposob, Nazwa: going back keeps every field as it was.
    for (int i = 0; i < 4; ++i)
        k.cmdWsteczClick();
    ASSERT_EQ(k.Strona(), QStringLiteral("Nazwa"));
    // "0" is the opening sheet that the fixture already made, so it is refused as taken in the
    // same way as "a1".
    k.txtNumer->setText(QStringLiteral("0"));
    for (int i = 0; i < 4; ++i)
        k.cmdDalejClick();
    prompts.expectMessage(QStringLiteral("Arkusz spisowy o numerze 0 już istnieje. Wprowadź inny numer arkusza."),
                          ui::vbOK);
    k.cmdDalejClick();
    // Both refusals left the tables untouched, and the existing "A1" kept its name.
    EXPECT_EQ(writes(), 0);
    EXPECT_EQ(header(QStringLiteral("A1"), QStringLiteral("Nazwa")), QStringLiteral("Stary"));
}

TEST_F(SheetWizardTest, ReDatingTheOpeningBalanceMovesItsLinesLotsAndIssues)
{
    // The opening sheet is dated 1 January with one line (10 pieces at 5), its lot (6 of 10 left)
    // and a WZ issue of 4 drawn on that lot, so re-dating can be seen in every table.
    dateOpeningSheet(QDate(2025, 1, 1));
    line(QStringLiteral("0"), 1, 1, 10, vb::Variant(5.0));
    lot(1, 1, 6, 10, 5, QDate(2025, 1, 1));
    issue(QStringLiteral("1"), 1, 4, 5, QDate(2025, 1, 1));
    kreArkusz k;
    k.opZapisz->setChecked(true);
    k.cmdDalejClick();
    ASSERT_EQ(k.Strona(), QStringLiteral("Arkusz"));
    EXPECT_EQ(k.labZapisz->text(), QStringLiteral("Zapisz arkusz spisowy"));
    // Chooses the opening sheet "0" on the "Arkusz" page of the change path.
    k.cmbArkusz->setValue(vb::Variant(QStringLiteral("0")));
    k.cmdDalejClick();
    ASSERT_EQ(k.Strona(), QStringLiteral("Nazwa"));
    // An existing sheet keeps its number; only its other fields can change.
    EXPECT_FALSE(k.txtNumer->isEnabled());
    EXPECT_EQ(k.labNazwa->text(), QStringLiteral("Modyfikacja arkusza spisowego"));
    k.cmdDalejClick();
    // The date is on "Sposob", one click after "Nazwa".
    k.txtData->setText(QStringLiteral("15.01.2025"));
    for (int i = 0; i < 3; ++i)
        k.cmdDalejClick();
    ASSERT_EQ(k.Strona(), QStringLiteral("Sprawdz"));
    EXPECT_EQ(k.cmdDalej->text(), QStringLiteral("Zapisz"));
    EXPECT_TRUE(k.txtParam->toPlainText().startsWith(
        QStringLiteral("Operacja: Zapisanie bilansu otwarcia - towary zawarte w arkuszu bilans otwarcia zostaną "
                       "wprowadzone do kartoteki magazynowej.\nData sporządzenia arkusza: 15.01.2025")));
    k.cmdDalejClick();
    EXPECT_EQ(k.Strona(), QStringLiteral("Koniec"));
    EXPECT_EQ(header(QStringLiteral("0"), QStringLiteral("Inddok & '|' & Data")), QStringLiteral("BO|15.01.2025"));
    // The sheet's lines, the lot and the issue's source date (ZData) all follow the new header
    // date.
    EXPECT_EQ(value(QStringLiteral("SELECT Data FROM mgrem WHERE Numer = '0'")).toString(), QStringLiteral("15.01.2025"));
    EXPECT_EQ(value(QStringLiteral("SELECT Data FROM mgkar WHERE Inddok = 'BO'")).toString(), QStringLiteral("15.01.2025"));
    EXPECT_EQ(value(QStringLiteral("SELECT ZData FROM mgpoz WHERE ZInddok = 'BO'")).toString(),
              QStringLiteral("15.01.2025"));
}

TEST_F(SheetWizardTest, TheDeletePathRemovesACountSheetAndRefusesSheetZero)
{
    // Sheet "1" and the opening sheet "0" both get a line, so the test can show that refusing "0"
    // keeps its line and deleting "1" removes its line.
    sheet(QStringLiteral("1"), QStringLiteral("Do usunięcia"));
    line(QStringLiteral("1"), 1, 1, 2, vb::Variant(1.0));
    line(QStringLiteral("0"), 1, 1, 2, vb::Variant(1.0));
    zz::karMGREM window;
    kreArkusz k;
    k.opUsun->setChecked(true);
    k.cmdDalejClick();
    EXPECT_EQ(k.labZapisz->text(), QStringLiteral("Usuń arkusz spisowy"));
    k.cmbArkusz->setValue(vb::Variant(QStringLiteral("0")));
    // On the delete path the click from "Arkusz" goes straight to "Sprawdz", skipping the field
    // pages.
    k.cmdDalejClick();
    ASSERT_EQ(k.Strona(), QStringLiteral("Sprawdz"));
    EXPECT_EQ(k.cmdDalej->text(), QStringLiteral("Usuń"));
    // The summary's second line names the operation; its first line names the sheet, as checked
    // further down.
    EXPECT_EQ(k.txtParam->toPlainText().section(QLatin1Char('\n'), 1, 1),
              QStringLiteral("Operacja: Usunięcie arkusza spisowego."));
    ScriptedPrompts prompts;
    // Deleting the opening sheet is refused with an information message; the page stays and its
    // line remains.
    prompts.expectMessageStartingWith(QStringLiteral("Nie można usunąć całego arkusza zawierającego remanent"),
                                      ui::vbOK, ui::vbInformation);
    k.cmdDalejClick();
    EXPECT_EQ(k.Strona(), QStringLiteral("Sprawdz"));
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM mgrem WHERE Numer = '0'")), 1);

    // On the delete path one step back from "Sprawdz" returns to "Arkusz".
    k.cmdWsteczClick();
    ASSERT_EQ(k.Strona(), QStringLiteral("Arkusz"));
    k.cmbArkusz->setValue(vb::Variant(QStringLiteral("1")));
    k.cmdDalejClick();
    EXPECT_TRUE(k.txtParam->toPlainText().startsWith(QStringLiteral("Arkusz: Do usunięcia\n")));
    k.cmdDalejClick();
    EXPECT_EQ(k.txtKoniec->toPlainText(), QStringLiteral("Operacja usunięcia arkusza zakończyła się pomyślnie."));
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM mgrea WHERE Numer = '1'")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM mgrem WHERE Numer = '1'")), 0);
    // The open sheet window's picker no longer lists the deleted sheet.
    EXPECT_FALSE(window.cmbArkusz->Exists(vb::Variant(QStringLiteral("1"))));
}

TEST_F(SheetWizardTest, AUserWhoMayOnlyReadSavesAndDeletesNothing)
{
    sheet(QStringLiteral("1"), QStringLiteral("Spis"));
    // RightsView lets the user only view: both paths reach the check page, but the final click is
    // refused with the no-rights message.
    zz::setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan Kowalski"), false, zz::RightsView);
    countWrites();
    // One script serves both blocks, and each wizard is destroyed at the end of its block.
    ScriptedPrompts prompts;
    {
        kreArkusz k;
        newSheetToCheck(k, QStringLiteral("Nowy"));
        prompts.expectMessage(stock::BrakUprawnienKomunikat, ui::vbOK);
        k.cmdDalejClick();
        EXPECT_EQ(k.Strona(), QStringLiteral("Sprawdz"));
    }
    {
        kreArkusz k;
        k.opUsun->setChecked(true);
        k.cmdDalejClick();
        k.cmbArkusz->setValue(vb::Variant(QStringLiteral("1")));
        k.cmdDalejClick();
        prompts.expectMessage(stock::BrakUprawnienKomunikat, ui::vbOK);
        k.cmdDalejClick();
        EXPECT_EQ(k.Strona(), QStringLiteral("Sprawdz"));
    }
    // Counted from before both attempts: neither path wrote a row.
    EXPECT_EQ(writes(), 0);
}

TEST_F(SheetWizardTest, WithoutARegisterTheWizardAsksForOneAndDoesNotOpen)
{
    // Leaves no current register.
    zz::resetWorkingContext();
    kreArkusz k;
    ScriptedPrompts prompts;
    // The offer to define a register is answered No, so exec returns Rejected without showing the
    // dialog.
    prompts.expectMessageStartingWith(QStringLiteral("Dla wykonania operacji niezbędne jest zdefiniowanie"), ui::vbNo);
    EXPECT_EQ(k.exec(), QDialog::Rejected);
    prompts.expectMessageStartingWith(QStringLiteral("Dla wykonania operacji niezbędne jest zdefiniowanie"), ui::vbNo);
    // The first click checks for a register again and, after No, leaves the wizard on "Start".
    k.cmdDalejClick();
    EXPECT_EQ(k.Strona(), QStringLiteral("Start"));
}

} // namespace
} // namespace stock::testing
