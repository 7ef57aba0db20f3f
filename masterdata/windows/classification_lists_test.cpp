// The classification symbols: the editor storing a 24-character symbol whole and refreshing
// its list, the card file's kind filter, preset and delete question, and the picker opened
// from the product editor preset to the product's kind, its pick filling the editor.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "masterdata/contractor_test_fixture.h"
#include "masterdata/windows/daj_swkla.h"
#include "masterdata/windows/dok_swkla.h"
#include "masterdata/windows/dok_swpro.h"
#include "masterdata/windows/kar_swkla.h"
#include "masterdata/windows/masterdata_windows.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

// Two kinds with one symbol each: 10.1 (PKWiU) is Lp 1 and 0911 (SWW) is Lp 2, and the tests
// expect the next stored symbol to get Lp 3.
class ClassificationTest : public ContractorTest {
protected:
    void SetUp() override
    {
        ContractorTest::SetUp();
        // Both list orders are set to "1", so the row positions used below are fixed.
        RegParProgSave(QStringLiteral("Order Symbole klasyfikacji statystycznych"), QStringLiteral("1"));
        RegParProgSave(QStringLiteral("Order Wpisz symbol klasyfikacji"), QStringLiteral("1"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swksp (Indksp, Nazwa) VALUES ('PKWiU', 'PKWiU')"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swksp (Indksp, Nazwa) VALUES ('SWW', 'SWW')"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa) VALUES ('PKWiU', '10.1', 'Mięso')"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa) VALUES ('SWW', '0911', 'Ryby')"));
    }
    // Answers each message box from a script; expectMessage checks the text, gives the answer and,
    // when passed, checks the buttons and icon.
    ScriptedPrompts prompts;
};

TEST_F(ClassificationTest, NewSymbolFromTheCardFileTakesItsKindAndIsStoredWhole)
{
    karSWKLA w;
    EXPECT_EQ(w.DataSource()->RecordCount(), 2);
    w.cmbGrupa->setValue(vb::Variant(QStringLiteral("SWW")));
    // Choosing SWW filters the list from both symbols to its one.
    EXPECT_EQ(w.DataSource()->RecordCount(), 1);
    // The new editor takes SWW from the list's kind box.
    w.cmdNowy_Click();
    auto* e = qobject_cast<dokSWKLA*>(w.EditorWindow());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Nowy symbol klasyfikacji"));
    EXPECT_EQ(e->cmbIndksp->Value().toString(), QStringLiteral("SWW"));
    e->txtSymksp->setText(QStringLiteral("123456789012345678901234"));
    // Marked modified, as typing would, so the save sees a change.
    e->txtSymksp->setModified(true);
    e->cmdZapisz_Click();
    EXPECT_FALSE(e->isVisible());
    // The hidden editor is cleared back to key "0".
    EXPECT_EQ(e->txtLp->text(), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Symksp FROM swkla WHERE Lp = 3")).toString(),
              QStringLiteral("123456789012345678901234"));
    // A name never typed is stored as Null, not as empty text.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Nazwa FROM swkla WHERE Lp = 3")).isNull());
    // The list is refreshed under the SWW filter: 0911 plus the new symbol, standing on the new
    // row, Lp 3.
    EXPECT_EQ(w.DataSource()->RecordCount(), 2);
    EXPECT_EQ(w.currentKey().toString(), QStringLiteral("3"));
}

TEST_F(ClassificationTest, DeleteAsksWithTheKindAndTheSymbol)
{
    karSWKLA w;
    w.grid()->setCurrentRow(0);
    prompts.expectMessage(QStringLiteral("Symbol kasyfikacji PKWiU: 10.1  zostanie usunięty. Usunąć symbol?"),
                          ui::vbYes, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
    w.cmdUsun_Click();
    // Answered Yes: one of the two symbols remains.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM swkla")).toLong(), 1);
}

TEST_F(ClassificationTest, PickerDeletesWithYesAsTheDefaultAndMovesToTheNextRow)
{
    // A third symbol gives the list a next row to move to after the delete.
    BaseDb().Execute(QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa) VALUES ('SWW', '0912', 'Raki')"));
    dajSWKLA w;
    w.KarSetRow(1);
    prompts.expectMessage(QStringLiteral("Symbol klasyfikacji: 10.1 - Mięso zostanie usunięty. Usunąć symbol?"),
                          ui::vbNo, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton1);
    w.cmdUsun_Click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM swkla")).toLong(), 3);
    prompts.expectMessage(QStringLiteral("Symbol klasyfikacji: 10.1 - Mięso zostanie usunięty. Usunąć symbol?"),
                          ui::vbYes, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton1);
    w.cmdUsun_Click();
    // Answered Yes: Lp 1 is gone, two rows remain and the picker stands on Lp 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM swkla WHERE Lp = 1")).toLong(), 0);
    EXPECT_EQ(w.DataSource()->RecordCount(), 2);
    EXPECT_EQ(w.currentKey().toString(), QStringLiteral("2"));
}

// Ctrl+Enter in the card file's grid opens the current symbol; Esc closes the picker.
TEST_F(ClassificationTest, CtrlEnterInTheCardFilesGridEditsAndEscClosesThePicker)
{
    karSWKLA card;
    card.show();
    card.grid()->setCurrentRow(1);
    // Ctrl+Return opens the current row in the editor in "Popraw" mode.
    QTest::keyClick(card.grid(), Qt::Key_Return, Qt::ControlModifier);
    auto* editor = qobject_cast<dokSWKLA*>(card.EditorWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->keyText(), card.currentKey().toString());
    EXPECT_EQ(editor->Tag(), QStringLiteral("Popraw"));
    editor->hide();
    QWidget keys;
    QTest::keyRelease(&keys, Qt::Key_Control);

    dajSWKLA picker;
    picker.show();
    // Esc in the symbol box closes the whole picker.
    QTest::keyClick(picker.txtSymksp, Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(ClassificationTest, PickerOpenedFromTheProductEditorPresetsTheKindAndFillsTheEditor)
{
    // Registered windows let txtSymksp_Click open the picker by name and let findLoadedWindow find
    // it.
    registerMasterdataWindows();
    BaseDb().Execute(QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa) "
                                    "VALUES ('SWW', '123456789012345678901234', 'Długi')"));
    // Made on the heap and freed with discardWindow at the end.
    auto* product = new dokSWPRO;
    product->setTag(QStringLiteral("Nowy"));
    product->show();
    product->cmbKlasyf->setValue(vb::Variant(QStringLiteral("SWW")));
    // Clicking the symbol box opens the picker preset to the product's kind, SWW.
    product->txtSymksp_Click();
    auto* picker = qobject_cast<dajSWKLA*>(findLoadedWindow(QStringLiteral("dajSWKLA")));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->cmbIndksp->Value().toString(), QStringLiteral("SWW"));
    // SWW lists 0911 and the long symbol: two rows.
    EXPECT_EQ(picker->DataSource()->RecordCount(), 2);
    // With only two rows listed, 3 stands on the long symbol, Lp 3.
    picker->KarSetRow(3);
    // Wpisz hides the picker and writes the whole 24-character symbol into the product editor,
    // whose kind stays SWW.
    picker->cmdWpisz_Click();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(product->txtSymksp->Text(), QStringLiteral("123456789012345678901234"));
    EXPECT_EQ(product->cmbKlasyf->Value().toString(), QStringLiteral("SWW"));
    discardWindow(picker);
    discardWindow(product);
}

} // namespace
} // namespace zz::testing
