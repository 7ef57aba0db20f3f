// The import dialog offscreen: its load and dictionary choice, the state of its buttons, the
// simulation stopped half way, and a whole import from file to table.
#include <gtest/gtest.h>
#include "dictionaries/windows/dlg_import.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/shell/window_factory.h"
#include "controls/zan_combo.h"
#include "controls/zan_param.h"
#include "dictionaries/import_test_fixture.h"
#include "dictionaries/windows/import_window.h"
#include "platform/ui/flex_grid.h"

namespace zz::testing {
namespace {

class DlgImport : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        // The dialog is built only after the base SetUp, so its load (contractors chosen,
        // parameter sheet given the current database) sees the database the base prepared.
        dlg = new dlgImport;
    }
    void TearDown() override
    {
        // Deleted before the base TearDown, the reverse of SetUp, so the dialog is gone before
        // what the base set up is taken down.
        delete dlg;
        ImportTest::TearDown();
    }
    // Ticks Średnik because every test file here separates its fields with ';'. A case that wants
    // another separator ticks it after this call.
    void useFile(const QByteArray& bytes)
    {
        dlg->rbSrednik->setChecked(true);
        dlg->txtPlik->setText(writeFile(bytes));
    }
    // The row is selected first because setParValue writes into the selected row of tabParam. Row
    // 1 is the group in both dictionaries: the contractor group, or "Grupa produktów".
    void setParameter(int row, const vb::Variant& value)
    {
        dlg->tabParam->setRow(row);
        dlg->tabParam->setParValue(value);
    }
    dlgImport* dlg = nullptr;
};

TEST_F(DlgImport, LoadsForContractorsAndSwitchesToProducts)
{
    EXPECT_EQ(dlg->objectName(), QStringLiteral("dlgImport"));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Import danych słownikowych"));
    EXPECT_EQ(dlg->cmbSlownik->Text(), QStringLiteral("Kontrahenci"));
    EXPECT_EQ(dlg->cmbSlownik->ListCount(), 2);
    EXPECT_TRUE(dlg->rbPrzecinek->isChecked());
    // 18 columns are column 0 (the "  " marker) plus 17 data columns. That matches the 17 fields
    // of the contractor lines used further down: a name, 15 empty fields and an external number.
    EXPECT_EQ(dlg->gridSym->Cols(), 18);
    EXPECT_EQ(dlg->gridSym->TextMatrix(0, 0), QStringLiteral("  "));
    EXPECT_EQ(dlg->gridSym->TextMatrix(0, 1), QStringLiteral("A.Nazwa kontrahenta* [255]"));
    EXPECT_EQ(dlg->tabParam->Rows(), 4);
    dlg->tabParam->setRow(3);
    EXPECT_EQ(dlg->tabParam->ParName(), QStringLiteral("Identyfikator"));
    EXPECT_TRUE(dlg->cbRoznice->isChecked());
    // cbUsun starts disabled because cbRoznice starts ticked.
    EXPECT_FALSE(dlg->cbUsun->isEnabled());
    EXPECT_FALSE(dlg->cmdImport->isEnabled());
    EXPECT_FALSE(dlg->cmdStop->isEnabled());

    dlg->cmbSlownik->setListIndex(1);
    // Products have 7 columns: the marker plus A to F, so column 6 is "F.Uwagi".
    EXPECT_EQ(dlg->gridSym->Cols(), 7);
    EXPECT_EQ(dlg->gridSym->TextMatrix(0, 6), QStringLiteral("F.Uwagi [255]"));
    dlg->tabParam->setRow(1);
    EXPECT_EQ(dlg->tabParam->ParName(), QStringLiteral("Grupa produktów"));
    EXPECT_FALSE(dlg->cbRoznice->isChecked());
    EXPECT_TRUE(dlg->cbRoznice->isHidden());
    EXPECT_TRUE(dlg->cbUsun->isEnabled());

    // Back to contractors: cbRoznice shows again as it was left.
    dlg->cbUsun->setChecked(true);
    // cbRoznice comes back unticked, as the products switch left it. Since it is unticked, cbUsun
    // stays enabled and keeps its tick.
    dlg->cmbSlownik->setListIndex(0);
    EXPECT_FALSE(dlg->cbRoznice->isHidden());
    EXPECT_FALSE(dlg->cbRoznice->isChecked());
    EXPECT_TRUE(dlg->cbUsun->isEnabled());
    EXPECT_TRUE(dlg->cbUsun->isChecked());
}

TEST_F(DlgImport, TheSimulationNeedsASeparatorAndAFileAndTheFileDialogMayBeCancelled)
{
    // Inny with an empty txtSeparator gives "" as the separator, which the simulation refuses
    // before it looks at the file.
    dlg->rbInny->setChecked(true);
    prompts.expectMessage(QStringLiteral("Nieokreślany separator danych pliku importu. Wskaż separator i spróbuj ponownie"),
                          ui::vbOK, ui::vbInformation);
    dlg->cmdSymulacja->click();

    // A two-character separator passes the separator check, so the next refusal is about the
    // missing file.
    dlg->txtSeparator->setText(QStringLiteral("||"));
    dlg->txtPlik->setText(dir.filePath(QStringLiteral("brak.csv")));
    prompts.expectMessage(QStringLiteral("Brak pliku importu. Wskaż plik z danymi do importu i spróbuj ponownie"),
                          ui::vbOK, ui::vbInformation);
    dlg->cmdSymulacja->click();

    const QString title = QStringLiteral("Wskaż plik importowanych danych");
    // A cancelled file dialog must leave the earlier path in txtPlik; a chosen one replaces it.
    prompts.expectOpenFile(title, std::nullopt);
    dlg->cmdPrzegladaj->click();
    EXPECT_EQ(dlg->txtPlik->text(), dir.filePath(QStringLiteral("brak.csv")));
    prompts.expectOpenFile(title, QStringLiteral("/tmp/dane.csv"));
    dlg->cmdPrzegladaj->click();
    EXPECT_EQ(dlg->txtPlik->text(), QStringLiteral("/tmp/dane.csv"));
    // Neither refusal nor the file dialog touched gridSym. It still has the two rows that a
    // dictionary change also leaves.
    EXPECT_EQ(dlg->gridSym->Rows(), 2);
}

TEST_F(DlgImport, StoppedHalfWayKeepsTheRowsAndLeavesImportLocked)
{
    useFile("a;1\r\nb;2\r\nc;3\r\nd;4\r\n");
    bool lockedWhileRunning = false;
    dlg->afterRow = [&](int row) {
        // row is the grid row just filled. At row 2 (the line "b") the grid holds header, "a" and
        // "b", and the stop ends the run after that line.
        if (row != 2)
            return;
        lockedWhileRunning = !dlg->cmbSlownik->isEnabled() && !dlg->cmdSymulacja->isEnabled()
                             && !dlg->cmdAnuluj->isEnabled() && !dlg->cmdPrzegladaj->isEnabled()
                             && dlg->cmdStop->isEnabled() && dlg->simulating();
        // reject during a simulation stops it instead of closing, which is why the dialog is still
        // visible afterwards.
        dlg->reject(); // closing while it runs acts as Przerwij
    };
    dlg->show();
    dlg->cmdSymulacja->click();
    EXPECT_TRUE(lockedWhileRunning);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->gridSym->Rows(), 3);
    EXPECT_EQ(dlg->gridSym->TextMatrix(2, 1), QStringLiteral("b"));
    // The end of the file was not reached, so "Importuj" stays locked and the choices are unlocked
    // again.
    EXPECT_FALSE(dlg->cmdImport->isEnabled());
    EXPECT_FALSE(dlg->cmdStop->isEnabled());
    EXPECT_TRUE(dlg->cmbSlownik->isEnabled());
    EXPECT_TRUE(dlg->cmdAnuluj->isEnabled());

    // A simulation to the end unlocks "Importuj"; another dictionary locks it again.
    dlg->afterRow = nullptr;
    dlg->cmdSymulacja->click();
    // 5 rows: the header plus the four lines a to d.
    EXPECT_EQ(dlg->gridSym->Rows(), 5);
    EXPECT_EQ(dlg->labLicznik->text(), QStringLiteral("Symulacja importu, wiersz: 4, kolumna: 1"));
    EXPECT_TRUE(dlg->cmdImport->isEnabled());
    // Changing the dictionary relocks "Importuj" and resets the grid, so each import needs a fresh
    // simulation.
    dlg->cmbSlownik->setListIndex(1);
    EXPECT_FALSE(dlg->cmdImport->isEnabled());
    EXPECT_EQ(dlg->gridSym->Rows(), 2);
}

TEST_F(DlgImport, ImportsTheSimulatedProductsAndLocksImport)
{
    dlg->cmbSlownik->setListIndex(1);
    // The second line has only three fields, and it is still imported. "12,50" has a decimal comma
    // and is stored as 12.5.
    useFile("P1;K1;Pierwszy;12,50;15\r\nP2;K2;Drugi\r\n");
    dlg->cmdSymulacja->click();
    ASSERT_TRUE(dlg->cmdImport->isEnabled());
    setParameter(1, productGroup);
    setParameter(2, QStringLiteral("szt"));
    setParameter(3, QStringLiteral("23"));
    const QString question =
        QStringLiteral("Dane z tablicy symulacji zostaną wczytane do słownika: Produkty. Wczytać dane?");
    // Answering No to the confirmation writes nothing, so swpro stays empty and "Importuj" stays
    // open for a second try.
    prompts.expectMessage(question, ui::vbNo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    dlg->cmdImport->click();
    EXPECT_EQ(count(QStringLiteral("swpro")), 0);
    prompts.expectMessage(question, ui::vbYes)
        .expectMessage(QStringLiteral("Dane zostały poprawnie zaimportowane. Zaimportowano wierszy: 2."), ui::vbOK);
    dlg->cmdImport->click();
    EXPECT_EQ(count(QStringLiteral("swpro")), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT Cenazak FROM swpro WHERE Symbol = 'P1'")).toDouble(), 12.5);
    EXPECT_FALSE(dlg->cmdImport->isEnabled());
}

TEST_F(DlgImport, ContractorsWithAStoredExternalNumberAreLeftOutAndAMissingGroupKeepsImportOpen)
{
    exec(QStringLiteral("INSERT INTO swkon (Indgko, Nazwa, NumZew) VALUES (?, 'Stary', 'Z-1')"), {group});
    // The second line repeats the stored external number Z-1 in its 17th field. The simulation
    // leaves it out, so the grid holds only the header and "Nowy".
    useFile("Nowy;;;;;;;;;;;;;;;;Z-2\r\nStary;;;;;;;;;;;;;;;;Z-1\r\n");
    dlg->cmdSymulacja->click();
    EXPECT_EQ(dlg->gridSym->Rows(), 2);
    EXPECT_EQ(dlg->gridSym->TextMatrix(1, 1), QStringLiteral("Nowy"));
    prompts.expectMessageStartingWith(QStringLiteral("Dane z tablicy symulacji"), ui::vbYes)
        .expectMessageStartingWith(QStringLiteral("Ustaw parametry importu [grupa kontrahentów] i spróbuj"), ui::vbOK);
    dlg->cmdImport->click();
    // Without a contractor group the import is refused with a message, and "Importuj" stays
    // unlocked so it can be retried once the parameter is set.
    EXPECT_TRUE(dlg->cmdImport->isEnabled());
    setParameter(1, group);
    prompts.expectMessageStartingWith(QStringLiteral("Dane z tablicy symulacji"), ui::vbYes)
        .expectMessage(QStringLiteral("Dane zostały poprawnie zaimportowane. Zaimportowano wierszy: 1."), ui::vbOK);
    dlg->cmdImport->click();
    // 2 contractors: the stored "Stary" plus the one imported "Nowy".
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);
    EXPECT_FALSE(dlg->cmdImport->isEnabled());
}

// "Importuj" is unlocked only by a simulation that found a row to write; otherwise the
// simulation says why there is nothing to import.
TEST_F(DlgImport, ImportIsUnlockedOnlyWhenTheSimulationFoundRowsToWrite)
{
    const QString nothing = QStringLiteral("Symulacja nie znalazła danych do zaimportowania.\n");
    const QString noData = QStringLiteral("Tablica symulacji nie zawiera danych. Sprawdź plik i separator danych.");
    // For each case, an empty message means "Importuj" must unlock with no prompt; otherwise
    // exactly that information box is expected and "Importuj" stays locked.
    const struct {
        const char* name;
        QByteArray bytes;
        bool comma;
        QString message; // empty: "Importuj" unlocked without a word
    } cases[] = {
        {"an empty file", "", false, nothing + noData},
        {"a wrong separator", "Firma;a\r\nDruga;b\r\n", true, nothing + noData},
        {"no contractor named", ";a\r\n  ;b\r\n", false,
         nothing + QStringLiteral("Pominięto wierszy: 2.\nWiersz 1: kolumna A.Nazwa kontrahenta* musi zawierać dane.\n"
                                  "Wiersz 2: kolumna A.Nazwa kontrahenta* musi zawierać dane.")},
        {"one contractor named", ";a\r\nFirma;b\r\n", false, QString()},
    };
    for (const auto& c : cases) {
        useFile(c.bytes);
        // Ticked after useFile, overriding Średnik, so this file's ';' lines are read with a comma
        // separator.
        if (c.comma)
            dlg->rbPrzecinek->setChecked(true);
        if (!c.message.isEmpty())
            prompts.expectMessage(c.message, ui::vbOK, ui::vbInformation);
        dlg->cmdSymulacja->click();
        // Each case reuses the same dialog, so a locked result also shows that the previous case's
        // unlock did not carry over.
        EXPECT_EQ(dlg->cmdImport->isEnabled(), c.message.isEmpty()) << c.name;
    }
}

TEST_F(DlgImport, TheMakerOpensItByName)
{
    // The maker must be registered before loadWindow can find "dlgImport" by name.
    registerImportWindow();
    QWidget* w = loadWindow(QStringLiteral("dlgImport"));
    ASSERT_NE(w, nullptr);
    EXPECT_NE(qobject_cast<dlgImport*>(w), nullptr);
}

TEST_F(DlgImport, EverySimulationColumnShowsItsCaptionWhole)
{
    const QFontMetrics metrics = dlg->gridSym->horizontalHeader()->fontMetrics();
    // Column 0 is skipped because it holds only the row marker.
    for (int col = 1; col < dlg->gridSym->Cols(); ++col) {
        const QString caption = dlg->gridSym->TextMatrix(0, col);
        EXPECT_GE(dlg->gridSym->columnWidth(col), metrics.horizontalAdvance(caption)) << caption.toStdString();
    }
}

} // namespace
} // namespace zz::testing
