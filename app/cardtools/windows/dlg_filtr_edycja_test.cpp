// The filter editor over the framework's test card file: a new filter built condition by
// condition, a stored one changed, renamed onto another and emptied, and what asks.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/cardfile/kar_test_support.h"
#include "app/cardtools/windows/dlg_filtr_edycja.h"
#include "app/cardtools/windows/filter_test_support.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_number.h"
#include "platform/registry/registry_store.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

// Each test gets its own registry file in the fixture's directory, and a loaded test card file
// with three rows. TearDown puts the registry back after deleting the card.
class FilterEditorTest : public KarTest {
protected:
    void SetUp() override
    {
        KarTest::SetUp();
        registry::RegistryStore::setInstanceFile(dir.filePath(QStringLiteral("registry.ini")));
        addRows(3);
        card = new TestCardFile;
        card->KarLoad();
    }
    void TearDown() override
    {
        delete card;
        registry::RegistryStore::setInstanceFile(QString());
        KarTest::TearDown();
    }
    TestCardFile* card = nullptr;
    // Three conditions given as caption, field, operator and stored value. The third is joined
    // with Or.
    const WarunkiFiltra three{w(QStringLiteral("Symbol"), QStringLiteral("tkon.symbol"), QStringLiteral("="), QStringLiteral("'S001'")),
                              w(QStringLiteral("Kwota"), QStringLiteral("tkon.kwota"), QStringLiteral(">"), QStringLiteral("2")),
                              w(QStringLiteral("Nazwa"), QStringLiteral("tkon.nazwa"), QStringLiteral("LIKE"), QStringLiteral("'*ab*'"), QStringLiteral("Or"))};
};

TEST_F(FilterEditorTest, NewFilterIsBuiltConditionByConditionAndANeverStoredOneIsDropped)
{
    dlgFiltrEdycja dlg;
    dlg.Odczyt(QStringLiteral("Nowy"), card, QString());
    // The field expressions come from the card's select list, in grid column order.
    EXPECT_EQ(dlg.Pola(), (QStringList{QStringLiteral("tkon.indkon"), QStringLiteral("tkon.symbol"), QStringLiteral("tkon.nazwa"),
                                       QStringLiteral("tkon.kwota"), QStringLiteral("tkon.notatka")}));
    EXPECT_FALSE(dlg.cmdUsun->isEnabled());
    EXPECT_FALSE(dlg.cmbKolumna->isEnabled());
    // All five grid columns are offered, even before any condition exists.
    EXPECT_EQ(dlg.cmbKolumna->ListCount(), 5);

    dlg.cmdNowy->click();
    EXPECT_TRUE(dlg.cmbKolumna->isEnabled());
    dlg.cmbKolumna->setValue(vb::Variant(qint32(2)));
    // Column 2 (Nazwa) is a text column, so five operators are offered.
    EXPECT_EQ(dlg.cmbOperpor->ListCount(), 5); // a text column
    dlg.cmbOperpor->setValue(vb::Variant(QStringLiteral("LIKE")));
    // The apostrophe checks that the stored LIKE value doubles it.
    dlg.txtWartosc->setText(QStringLiteral("O'Brien"));
    dlg.cmdNowy->click(); // stores the shown condition first
    dlg.cmbKolumna->setValue(vb::Variant(qint32(3)));
    // Column 3 (Kwota) is a number, so the number box replaces the text box.
    EXPECT_FALSE(dlg.txtWartosc->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.numWartosc->isVisibleTo(&dlg));
    dlg.cmbOperpor->setValue(vb::Variant(QStringLiteral("<")));
    dlg.cmbOperlog->setValue(vb::Variant(QStringLiteral("Or")));
    // A comma decimal is stored as 12.5.
    dlg.numWartosc->setText(QStringLiteral("12,5"));
    dlg.cmdDodaj->click();
    dlg.cmdNowy->click();                              // a third one, never stored:
    // Moving to another row only shows that row; the third, empty condition is dropped on saving.
    dlg.lstWarunek->setValue(vb::Variant(qint32(0))); // the user moved to another row
    // A slash is allowed in a name, unlike a backslash.
    dlg.txtNazwa->setText(QStringLiteral("Mój/filtr"));
    dlg.cmdZapisz->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // "Testy" is the test card's registry section.
    EXPECT_EQ(readSavedFilter(QStringLiteral("Testy"), QStringLiteral("Mój/filtr")),
              (WarunkiFiltra{w(QStringLiteral("Nazwa"), QStringLiteral("tkon.nazwa"), QStringLiteral("LIKE"), QStringLiteral("'*O''Brien*'")),
                             w(QStringLiteral("Kwota"), QStringLiteral("tkon.kwota"), QStringLiteral("<"), QStringLiteral("12.5"), QStringLiteral("Or"))}));
    // Saving selects the row again, so the first condition's text is shown.
    EXPECT_EQ(dlg.lstWarunek->Text(), QStringLiteral("1.\ti Kolumna[Nazwa] podobna do 'O''Brien'"));
}

TEST_F(FilterEditorTest, StoredFilterShownWithoutChangeRemovalRenumbersAndEmptyingAsks)
{
    ASSERT_TRUE(writeSavedFilter(QStringLiteral("Testy"), QString(), QStringLiteral("Trzy"), three));
    {
        dlgFiltrEdycja dlg;
        dlg.Odczyt(QStringLiteral("Popraw"), card, QStringLiteral("Trzy"));
        EXPECT_EQ(dlg.txtNazwa->text(), QStringLiteral("Trzy"));
        EXPECT_EQ(dlg.cmbKolumna->Text(), QStringLiteral("Symbol"));
        EXPECT_EQ(dlg.txtWartosc->text(), QStringLiteral("S001"));
        // No ScriptedPrompts here: showing a row is no edit, so Anuluj closes without asking.
        dlg.lstWarunek->setValue(vb::Variant(qint32(2))); // showing changes nothing: no question
        EXPECT_EQ(dlg.cmbOperpor->Text(), QStringLiteral("podobna do"));
        EXPECT_EQ(dlg.txtWartosc->text(), QStringLiteral("ab"));
        EXPECT_FALSE(dlg.cmdZapisz->isEnabled());
        EXPECT_FALSE(dlg.cmdDodaj->isEnabled());
        dlg.cmdAnuluj->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    {
        dlgFiltrEdycja dlg;
        dlg.Odczyt(QStringLiteral("Popraw"), card, QStringLiteral("Trzy"));
        dlg.lstWarunek->setValue(vb::Variant(qint32(1)));
        // Removing the middle condition renumbers the rows, so row 1 is now the Nazwa condition.
        dlg.cmdUsun->click();
        dlg.lstWarunek->setValue(vb::Variant(qint32(1)));
        EXPECT_EQ(dlg.cmbKolumna->Text(), QStringLiteral("Nazwa"));
        dlg.cmdZapisz->click();
        EXPECT_EQ(readSavedFilter(QStringLiteral("Testy"), QStringLiteral("Trzy")), (WarunkiFiltra{three[0], three[2]}));
    }
    {
        ScriptedPrompts prompts;
        dlgFiltrEdycja dlg;
        dlg.Odczyt(QStringLiteral("Popraw"), card, QStringLiteral("Trzy"));
        // Each removal selects the first row, so two clicks remove both conditions.
        dlg.cmdUsun->click();
        dlg.cmdUsun->click();
        // No keeps the stored filter and the dialog open; OK stays enabled.
        prompts.expectMessage(QStringLiteral("Filtr: Trzy nie ma żadnego warunku i zostanie usunięty. Usunąć filtr?"), ui::vbNo);
        dlg.cmdZapisz->click();
        EXPECT_EQ(readSavedFilter(QStringLiteral("Testy"), QStringLiteral("Trzy")).size(), 2u); // No keeps both
        // Anuluj asks because OK is still enabled. Yes saves, and the emptied filter then asks to
        // be deleted.
        prompts.expectMessage(QStringLiteral("Dane filtra: Trzy zostały zmienione. Zapisać zmiany?"), ui::vbYes);
        prompts.expectMessage(QStringLiteral("Filtr: Trzy nie ma żadnego warunku i zostanie usunięty. Usunąć filtr?"), ui::vbYes);
        dlg.cmdAnuluj->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_FALSE(savedFilterExists(QStringLiteral("Testy"), QStringLiteral("Trzy")));
    }
}

TEST_F(FilterEditorTest, SavingUnderAnotherFiltersNameAsksAndReplacesItWhole)
{
    ASSERT_TRUE(writeSavedFilter(QStringLiteral("Testy"), QString(), QStringLiteral("Trzy"), three));
    ASSERT_TRUE(writeSavedFilter(QStringLiteral("Testy"), QString(), QStringLiteral("Jeden"), {three[1]}));
    ScriptedPrompts prompts;
    dlgFiltrEdycja dlg;
    dlg.Odczyt(QStringLiteral("Popraw"), card, QStringLiteral("Jeden"));
    // Another case of an existing name still counts as that name.
    dlg.txtNazwa->setText(QStringLiteral("TRZY"));
    prompts.expectMessage(QStringLiteral("Filtr: TRZY już istnieje. Zastąpić go?"), ui::vbNo);
    dlg.cmdZapisz->click();
    // No closes nothing, so the result stays Rejected and Trzy is untouched.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(readSavedFilter(QStringLiteral("Testy"), QStringLiteral("Trzy")), three);
    prompts.expectMessage(QStringLiteral("Filtr: TRZY już istnieje. Zastąpić go?"), ui::vbYes);
    dlg.cmdZapisz->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The replacement keeps only the edited filter's condition, and the name Jeden is gone.
    EXPECT_EQ(readSavedFilter(QStringLiteral("Testy"), QStringLiteral("Trzy")), WarunkiFiltra{three[1]});
    EXPECT_EQ(savedFilterNames(QStringLiteral("Testy")), QStringList{QStringLiteral("Trzy")});

    dlgFiltrEdycja bad;
    bad.Odczyt(QStringLiteral("Popraw"), card, QStringLiteral("Trzy"));
    bad.txtNazwa->setText(QStringLiteral("a\\b"));
    // The backslash is refused before anything is written.
    prompts.expectMessage(QStringLiteral("Nazwa filtra nie może zawierać znaku \"\\\" ani znaków sterujących."), ui::vbOK);
    bad.cmdZapisz->click();
    EXPECT_EQ(savedFilterNames(QStringLiteral("Testy")), QStringList{QStringLiteral("Trzy")});
}

TEST_F(FilterEditorTest, ValueBoxKeepsRoomForAShortValueBesideALongColumnName)
{
    dlgFiltrEdycja dlg;
    dlg.Odczyt(QStringLiteral("Nowy"), card, QString());
    dlg.show();
    QApplication::processEvents();
    // The thirteen characters fit within the fourteen average character widths kept for the value
    // box.
    EXPECT_GE(dlg.txtWartosc->width(), dlg.txtWartosc->fontMetrics().horizontalAdvance(QStringLiteral("Warszawa 2026")));
}

} // namespace
} // namespace zz::testing
