// The sheet window offscreen: a product added and then edited in place with its value and
// sums, the number check of an edit, the opening balance's lot kept in step and its date
// question, deleting lines, the list with no sheet chosen, the cell walk, and a user who may
// only read writing nothing by any path.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/cardfile/sum_bar.h"
#include "app/database/current_user.h"
#include "app/shell/window_factory.h"
#include "platform/ui/prompt_constants.h"
#include "stocktaking/windows/kar_mgrem.h"
#include "stocktaking/windows/kre_arkusz.h"
#include "stocktaking/windows/sheet_windows_test_fixture.h"
#include "testing/scripted_prompts.h"

namespace stock::testing {
namespace {

using zz::karMGREM;
using zz::testing::ScriptedPrompts;

// The tail of every refused-number message; the tests build each expected prompt as "Błędna
// wartość pola: " plus the typed text plus this.
const QString WrongNumber = QStringLiteral(" - wprowadź liczbę, znakiem separującym część dziesiętną jest przecinek.");
// Matched whole by the opening-balance tests, so a change to the window's wording of this question
// must be copied here.
const QString DateQuestion = QStringLiteral(
    "Przed wprowadzeniem bilansu otwarcia wymagane jest wprowadzenie parametrów bilansu. Chcesz wprowadzić parametry "
    "teraz?");

// Adds helpers on top of the shared sheet fixture: edit a cell the way the grid does, read a total
// off the sum bar, choose a sheet, and read a stored line back.
class SheetWindowTest : public SheetWindowsTest {
protected:
    // Types `text` into cell (row, column) as the grid hands a finished edit to the model.
    bool type(karMGREM& w, int row, int column, const QString& text)
    {
        // setData on the grid model is the path a finished grid edit takes, so the window's check
        // and write both run; false means the edit was refused and nothing was stored.
        zz::KarGridModel* model = w.grid()->gridModel();
        return model->setData(model->index(row, column), text);
    }
    // The total under grid column `column` (the sum bar's first column stands under the
    // grid's row headers).
    QString sum(karMGREM& w, int column)
    {
        // The sum grid has one extra leading column, so grid column 8 ("Wartość") is read from sum
        // column 9; a cell with no item yields "".
        QTableWidgetItem* item = w.sumBar()->sumGrid()->item(0, column + 1);
        return item ? item->text() : QString();
    }
    void choose(karMGREM& w, const QString& sheetNumber)
    {
        // ASSERT_EQ in a void helper ends only the helper; the caller carries on, but the test is
        // already marked failed.
        w.cmbArkusz->setValue(vb::Variant(sheetNumber));
        ASSERT_EQ(w.chosenSheet(), sheetNumber);
    }
    QString lineValues(int position, const QString& sheetNumber)
    {
        // Reads by register, sheet and position, so the result does not depend on the grid's sort
        // or current row.
        dao::Recordset rs = db().OpenRecordset(
            QStringLiteral("SELECT Ilosc, Cenazak, WartNetto, Uwagi FROM mgrem WHERE Indrmg = ? And Numer = ? "
                           "And Pozycja = ?"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, {qint32(reg), sheetNumber, position});
        QStringList values;
        // Null is written as "Null" so an untouched remark differs from an empty one; four fields
        // are joined by '|', e.g. "2,5|4|10|półka 3".
        for (int i = 0; i < 4; ++i)
            values << (rs.Fields(i).Value().isNull() ? QStringLiteral("Null") : rs.Fields(i).Value().toString());
        rs.Close();
        return values.join(QLatin1Char('|'));
    }
};

TEST_F(SheetWindowTest, AnAddedProductIsEditedInPlaceWithItsValueAndSums)
{
    sheet(QStringLiteral("1"), QStringLiteral("Spis roczny"));
    karMGREM w;
    // Sort columns are list-query numbers (index + 1): 5 is ColNazwa and 7 is ColJm, so lines sort
    // by name, then unit.
    EXPECT_EQ(w.SortOrder(), QStringLiteral("5, 7"));
    choose(w, QStringLiteral("1"));
    // The filter description names the chosen sheet by its name, not its number.
    EXPECT_EQ(w.FiltrOpis(), QStringLiteral("Nazwa spisu = Spis roczny; "));

    w.WpiszSWPRO(product(1));
    w.WpiszSWPRO(product(2));
    ASSERT_EQ(w.DataSource()->RecordCount(), 2);
    // The new line is current in "Ilość", counting nothing yet.
    EXPECT_EQ(w.grid()->currentIndex().column(), karMGREM::ColIlosc);
    // The line added last (position 2) is the current one.
    EXPECT_EQ(w.grid()->cellValue(w.grid()->currentRow(), karMGREM::ColPozycja).toLong(), 2);
    // A fresh line stores quantity, price and value 0 and a Null remark.
    EXPECT_EQ(lineValues(1, QStringLiteral("1")), QStringLiteral("0|0|0|Null"));
    // The line also stores values taken from the product and the sheet, checked here as one
    // '|'-joined string.
    EXPECT_EQ(value(QStringLiteral("SELECT Inddok & '|' & Symbol & '|' & Numkat & '|' & Indjed FROM mgrem "
                                   "WHERE Numer = '1' And Pozycja = 1")).toString(),
              QStringLiteral("AS|SR8|K-1|szt"));

    // Shown and summed so the sum bar has items to read.
    w.resize(900, 400);
    w.show();
    w.KarSumuj(true);
    // Gwóźdź sorts before Śruba: row 0 is line 2.
    const int screw = 1;
    ASSERT_EQ(w.grid()->cellValue(screw, karMGREM::ColPozycja).toLong(), 1);
    // The comma is the decimal separator, so "2,5" is accepted.
    EXPECT_TRUE(type(w, screw, karMGREM::ColIlosc, QStringLiteral("2,5")));
    EXPECT_TRUE(type(w, screw, karMGREM::ColCena, QStringLiteral("4")));
    EXPECT_TRUE(type(w, screw, karMGREM::ColUwagi, QStringLiteral("półka 3")));
    // The value is derived on write: 2,5 × 4 = 10.
    EXPECT_EQ(lineValues(1, QStringLiteral("1")), QStringLiteral("2,5|4|10|półka 3"));
    // The value cell shows two decimals while the table holds 10.
    EXPECT_EQ(w.grid()->gridModel()->cellText(screw, karMGREM::ColWartosc), QStringLiteral("10,00"));
    EXPECT_EQ(sum(w, karMGREM::ColWartosc), QStringLiteral("10,00"));
    // A count sheet writes no lot.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM mgkar")), 0);
}

TEST_F(SheetWindowTest, AnEditNeedsNumbersInBothNumberCells)
{
    sheet(QStringLiteral("1"), QStringLiteral("Spis"));
    line(QStringLiteral("1"), 1, 1, 3, vb::Variant(2.0));
    line(QStringLiteral("1"), 2, 2, 1, vb::Variant::null(), QStringLiteral("Gwóźdź"));
    karMGREM w;
    choose(w, QStringLiteral("1"));
    // Sorted by name, the nail is row 0 and the screw row 1.
    const int nail = 0, screw = 1;
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Błędna wartość pola: abc") + WrongNumber, ui::vbOK, ui::vbInformation);
    EXPECT_FALSE(type(w, screw, karMGREM::ColIlosc, QStringLiteral("abc")));
    // The price cell is empty: every edit of the line is refused naming its (empty) text.
    prompts.expectMessage(QStringLiteral("Błędna wartość pola: ") + WrongNumber, ui::vbOK);
    EXPECT_FALSE(type(w, nail, karMGREM::ColUwagi, QStringLiteral("uwaga")));
    prompts.expectMessage(QStringLiteral("Błędna wartość pola: 1.5") + WrongNumber, ui::vbOK);
    // A dot is not a decimal separator here, so "1.5" is refused like any text.
    EXPECT_FALSE(type(w, screw, karMGREM::ColCena, QStringLiteral("1.5")));
    // All three refusals left both lines as they were: 3 × 2 = 6 on the screw line, Nulls on the
    // nail line.
    EXPECT_EQ(lineValues(1, QStringLiteral("1")), QStringLiteral("3|2|6|Null"));
    EXPECT_EQ(lineValues(2, QStringLiteral("1")), QStringLiteral("1|Null|Null|Null"));
    // A refused edit leaves the cell on its old text, not on what was typed.
    EXPECT_EQ(w.grid()->gridModel()->cellText(screw, karMGREM::ColIlosc), QStringLiteral("3"));
}

TEST_F(SheetWindowTest, TheOpeningBalanceAsksForItsDateThenKeepsItsLotInStep)
{
    // An opening-balance line with zero quantity and no lot yet.
    line(QStringLiteral("0"), 1, 1, 0, vb::Variant(0.0));
    karMGREM w;
    choose(w, QStringLiteral("0"));
    ScriptedPrompts prompts;
    // No date yet: neither a new product nor an edit goes on, and no lot is written undated.
    prompts.expectMessage(DateQuestion, ui::vbNo, ui::vbYesNo | ui::vbQuestion);
    // Answering No stops the add before the product picker opens.
    w.cmdNowy_Click();
    EXPECT_EQ(zz::findLoadedWindow(QStringLiteral("dajSWPRO")), nullptr);
    prompts.expectMessage(DateQuestion, ui::vbNo);
    // An edit on sheet "0" asks the same question and is refused on No.
    EXPECT_FALSE(type(w, 0, karMGREM::ColIlosc, QStringLiteral("10")));
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM mgkar")), 0);
    EXPECT_EQ(lineValues(1, QStringLiteral("0")), QStringLiteral("0|0|0|Null"));

    // The date is written to the sheet header outside the window; only the refresh makes the
    // window read it again.
    dateOpeningSheet(QDate(2025, 1, 1));
    w.KarRefresh(false);
    EXPECT_FALSE(w.sheetDate().isNull());
    EXPECT_TRUE(type(w, 0, karMGREM::ColIlosc, QStringLiteral("10")));
    EXPECT_TRUE(type(w, 0, karMGREM::ColCena, QStringLiteral("5")));
    // Remarks also run the rules: the lot takes them with the sheet's date.
    EXPECT_TRUE(type(w, 0, karMGREM::ColUwagi, QStringLiteral("bilans")));
    EXPECT_EQ(lineValues(1, QStringLiteral("0")), QStringLiteral("10|5|50|bilans"));
    // The lot copies the line: remaining and starting quantity both 10, value 10 × 5 = 50, and the
    // sheet's date.
    EXPECT_EQ(value(QStringLiteral("SELECT Ilosc & '|' & Iloscpocz & '|' & Cenazak & '|' & WartNetto & '|' & Uwagi & "
                                   "'|' & Data FROM mgkar WHERE Inddok = 'BO' And Numer = '0' And Pozycja = 1"))
                  .toString(),
              QStringLiteral("10|10|5|50|bilans|01.01.2025"));

    // Issued 4: the quantity may not fall below it, and the cell keeps its value.
    issue(QStringLiteral("1"), 1, 4, 5, QDate(2025, 1, 1));
    // After the issue of 4 from 10, the lot's remaining quantity is set to 6 by hand.
    db().Execute("UPDATE mgkar SET Ilosc = 6 WHERE Inddok = 'BO'");
    // The floor is what has been issued from the lot, so any quantity under 4 is refused.
    prompts.expectMessageStartingWith(QStringLiteral("Ilość towaru nie może być mniejsza niż 4"), ui::vbOK);
    EXPECT_FALSE(type(w, 0, karMGREM::ColIlosc, QStringLiteral("3")));
    EXPECT_EQ(w.grid()->gridModel()->cellText(0, karMGREM::ColIlosc), QStringLiteral("10"));
    // 12 is accepted: the starting quantity becomes 12 and the remaining one 12 − 4 = 8.
    EXPECT_TRUE(type(w, 0, karMGREM::ColIlosc, QStringLiteral("12")));
    EXPECT_EQ(number(QStringLiteral("SELECT Ilosc FROM mgkar WHERE Inddok = 'BO'")), 8.0);
    EXPECT_EQ(number(QStringLiteral("SELECT Iloscpocz FROM mgkar WHERE Inddok = 'BO'")), 12.0);
}

TEST_F(SheetWindowTest, YesToTheDateQuestionOpensTheWizardOnItsModifyOptionAndReadsTheDateAfter)
{
    karMGREM w;
    choose(w, QStringLiteral("0"));
    ScriptedPrompts prompts;
    prompts.expectMessage(DateQuestion, ui::vbYes);
    bool modifyChosen = false;
    // The wizard is modal: the user enters the date while it is open, then closes it.
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<zz::kreArkusz*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        // The window asked for the wizard on its modify option, so opZapisz must already be
        // checked.
        modifyChosen = wizard->opZapisz->isChecked();
        dateOpeningSheet(QDate(2025, 1, 1));
        // Rejecting only closes the dialog; the window still rereads the sheet date afterwards.
        wizard->reject();
    });
    w.cmdNowy_Click();
    EXPECT_TRUE(modifyChosen);
    EXPECT_EQ(w.sheetDate().toString(), QStringLiteral("01.01.2025"));
    // Even with the date now entered, this click does not go on to the product picker.
    EXPECT_EQ(zz::findLoadedWindow(QStringLiteral("dajSWPRO")), nullptr);
}

TEST_F(SheetWindowTest, DeletingALineLeavesOtherSheetsAndTakesANeverEditedOpeningLine)
{
    sheet(QStringLiteral("1"), QStringLiteral("Pierwszy"));
    sheet(QStringLiteral("2"), QStringLiteral("Drugi"));
    for (int position = 1; position <= 3; ++position) {
        line(QStringLiteral("1"), position, 1, position, vb::Variant(1.0), QStringLiteral("Towar %1").arg(position));
        line(QStringLiteral("2"), position, 1, position, vb::Variant(1.0), QStringLiteral("Towar %1").arg(position));
    }
    karMGREM w;
    choose(w, QStringLiteral("1"));
    // Sort column 1 is ColPozycja, so row 2 is position 3.
    w.setSortOrder(QStringLiteral("1"));
    w.KarRefresh(false);
    w.grid()->setCurrentRow(2);
    ScriptedPrompts prompts;
    // The names were refreshed from the product when the window opened.
    prompts.expectMessage(QStringLiteral("Pozycja: Śruba M8 zostanie usunięta z arkusza spisowego. Usunąć pozycje "
                                         "arkusza spisowego?"),
                          ui::vbNo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    // No keeps all three lines of sheet "1".
    w.cmdUsun_Click();
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM mgrem WHERE Numer = '1'")), 3);
    prompts.expectMessageStartingWith(QStringLiteral("Pozycja: Śruba M8"), ui::vbYes);
    w.cmdUsun_Click();
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM mgrem WHERE Numer = '1'")), 2);
    // Deletion is bounded by sheet: sheet "2" keeps its own position 3.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM mgrem WHERE Numer = '2' And Pozycja = 3")), 1);
    // The last line went: the one before it is current.
    EXPECT_EQ(w.grid()->cellValue(w.grid()->currentRow(), karMGREM::ColPozycja).toLong(), 2);

    // A line added to sheet "0" and never edited has neither lot nor issues: it may go.
    line(QStringLiteral("0"), 1, 1, 0, vb::Variant(0.0));
    // Choosing sheet "0" reloads the list with that sheet's single line.
    choose(w, QStringLiteral("0"));
    w.grid()->setCurrentRow(0);
    prompts.expectMessageStartingWith(QStringLiteral("Pozycja: Śruba M8"), ui::vbYes);
    w.cmdUsun_Click();
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM mgrem WHERE Numer = '0'")), 0);
}

TEST_F(SheetWindowTest, WithNoSheetChosenTheListShowsEverySheetAndTakesNoLines)
{
    sheet(QStringLiteral("1"), QStringLiteral("Pierwszy"));
    line(QStringLiteral("0"), 1, 1, 1, vb::Variant(1.0));
    line(QStringLiteral("1"), 1, 1, 2, vb::Variant(1.0));
    karMGREM w;
    // List index -1 clears the choice; the refresh then loads the lines of every sheet.
    w.cmbArkusz->setListIndex(-1);
    w.KarRefresh(false);
    ASSERT_EQ(w.chosenSheet(), QString());
    EXPECT_EQ(w.DataSource()->RecordCount(), 2);
    w.resize(900, 400);
    w.show();
    w.KarSumuj(true);
    // The quantity total spans both sheets: 1 + 2 = 3.
    EXPECT_EQ(sum(w, karMGREM::ColIlosc), QStringLiteral("3"));
    EXPECT_TRUE(w.grid()->gridModel()->columnsLocked());
    // Counts writes from here on, so the last check covers every path tried below.
    countWrites();
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Wybierz arkusz spisowy i spróbuj ponownie."), ui::vbOK);
    w.cmdNowy_Click();
    prompts.expectMessage(QStringLiteral("Wybierz arkusz spisowy i spróbuj ponownie."), ui::vbOK);
    w.cmdUsun_Click();
    // Without a chosen sheet the picker callback stores no line.
    w.WpiszSWPRO(product(1));
    EXPECT_FALSE(type(w, 0, karMGREM::ColIlosc, QStringLiteral("7")));
    EXPECT_EQ(writes(), 0);
}

TEST_F(SheetWindowTest, AUserWhoMayOnlyReadWritesNothingByAnyPath)
{
    sheet(QStringLiteral("1"), QStringLiteral("Spis"));
    line(QStringLiteral("1"), 1, 1, 3, vb::Variant(2.0));
    // A plain widget stands in for the loading dialog, so the enabled-button check needs no real
    // dialog.
    zz::registerWindowMaker(QStringLiteral("dlgWczytajRem"), [] { return new QWidget; });
    {
        // In its own scope, a window opened under the default user has the button enabled, to
        // contrast with the read-only user below.
        karMGREM w;
        EXPECT_TRUE(w.button(QStringLiteral("cmdWczytaj"))->isEnabled());
    }
    // From here on the user has view rights only.
    zz::setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan Kowalski"), false, zz::RightsView);
    karMGREM w;
    choose(w, QStringLiteral("1"));
    for (const char* name : {"cmdNowy", "cmdWczytaj", "cmdUsun"})
        EXPECT_FALSE(w.button(QLatin1String(name))->isEnabled()) << name;
    EXPECT_FALSE(w.cmdArkusz->isEnabled());
    EXPECT_TRUE(w.grid()->gridModel()->columnsLocked());
    countWrites();
    w.cmdNowy_Click();
    w.cmdUsun_Click();
    w.WpiszSWPRO(product(1));
    w.cmdArkusz_Click();
    w.cmdWczytaj_Click();
    EXPECT_FALSE(type(w, 0, karMGREM::ColIlosc, QStringLiteral("7")));
    // Even an unlocked grid refuses the write.
    w.grid()->setColumnsLocked(false);
    ScriptedPrompts prompts;
    prompts.expectMessage(stock::BrakUprawnienKomunikat, ui::vbOK);
    EXPECT_FALSE(type(w, 0, karMGREM::ColIlosc, QStringLiteral("7")));
    EXPECT_EQ(writes(), 0);
}

TEST_F(SheetWindowTest, TheCurrentCellStaysOnTheEditableColumns)
{
    struct Case { int from, to, expected; };
    // Each case is {from, to, expected}: moving left off "Ilość" stays on 5, "Jm" (6) is skipped
    // in both directions, "Wartość" (8) is skipped between 7 and 9, and jumps between editable
    // columns are kept.
    const Case cases[] = {{5, 0, 5}, {0, 4, 5}, {5, 6, 7}, {7, 6, 5}, {7, 8, 9}, {9, 8, 7}, {5, 7, 7}, {7, 9, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(karMGREM::editColumn(c.from, c.to), c.expected) << c.from << "->" << c.to;
}

TEST_F(SheetWindowTest, ARegisterChangeShowsTheNewRegistersSheets)
{
    sheet(QStringLiteral("1"), QStringLiteral("Spis"));
    line(QStringLiteral("1"), 1, 1, 3, vb::Variant(2.0));
    karMGREM w;
    // A second register with no sheets of its own yet.
    const long other = create(QStringLiteral("Zapasowy"));
    registerPicker.Refresh();
    registerPicker.setValue(qint32(other));
    // The register is read again before the broadcast, as it would be after a real change.
    zz::OdczytMgRejestr();
    w.RejestrChange();
    EXPECT_EQ(w.cmbArkusz->ListCount(), 1);
    // The new register's only sheet is "0", and it is chosen; it has no lines yet.
    EXPECT_EQ(w.chosenSheet(), QStringLiteral("0"));
    EXPECT_EQ(w.DataSource()->RecordCount(), 0);
}

} // namespace
} // namespace stock::testing
