// The VAT-rate change wizard offscreen: its pages in order with their titles, the summary
// rebuilt after going back, the change for all products or one group, and a failed change
// that stays on the summary until Dalej succeeds.
#include "dictionaries/windows/kre_vat.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/shell/window_factory.h"
#include "controls/zan_combo.h"
#include "dictionaries/vat_change_test_fixture.h"
#include "dictionaries/windows/dictionary_windows.h"
#include "platform/ui/prompt_constants.h"

namespace zz::testing {
namespace {

class KreVatTest : public VatChangeTest {
protected:
    // Registers the dictionary windows first, then loads the wizard by name; qobject_cast gives
    // null when the loaded window is not a kreVAT, and EXPECT_TRUE records that but still returns
    // the pointer, so each test's ASSERT_TRUE is what stops the test.
    kreVAT* open()
    {
        registerDictionaryWindows();
        auto* wizard = qobject_cast<kreVAT*>(loadWindow(QStringLiteral("kreVAT")));
        EXPECT_TRUE(wizard);
        return wizard;
    }
    // Carriage returns are dropped so the expected summaries can be written with '\n' alone,
    // whatever line ends the summary box holds.
    static QString summary(const kreVAT& w) { return w.txtParam->toPlainText().replace(QLatin1Char('\r'), QString()); }
};

// Walks Start, Grupa, Stawka and Sprawdz with Dalej, leaving the group at "... (wszystkie)", so
// the change reaches every product.
TEST_F(KreVatTest, PagesInOrderAndTheChangeForAllProducts)
{
    kreVAT* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Daroduv zmiany stawek podatku VAT"));
    EXPECT_EQ(w->Plansza(), QStringLiteral("Start"));
    EXPECT_EQ(w->labTytul->text(), QStringLiteral("Ten kreator pomoże Ci zmienić stawki podatku VAT. Kliknij Dalej> "
                                                  "aby przejść do następnej planszy."));
    EXPECT_TRUE(w->cmdWstecz->isHidden());
    EXPECT_EQ(w->cmbGrupa->Text(), QStringLiteral("... (wszystkie)"));
    EXPECT_EQ(w->cmbindvat->ListCount(), 3);

    w->cmdDalejClick();
    EXPECT_EQ(w->Plansza(), QStringLiteral("Grupa"));
    EXPECT_FALSE(w->cmdWstecz->isHidden());
    w->cmdDalejClick();
    EXPECT_EQ(w->Plansza(), QStringLiteral("Stawka"));
    EXPECT_EQ(w->labTytul->text(),
              QStringLiteral("Ustaw starą i nową stawke podaku VAT. Kliknij Dalej> aby przejść do następnej planszy."));
    // Old code 23 and new code zw; going back to Stawka later replaces zw with 8, and the summary
    // must show 8.
    w->cmbindvat->setText(QStringLiteral("23"));
    w->cmbindvat2->setText(QStringLiteral("zw"));
    w->cmdDalejClick();
    EXPECT_EQ(w->Plansza(), QStringLiteral("Sprawdz"));
    EXPECT_EQ(w->cmdDalej->text(), QStringLiteral("Dalej >"));
    EXPECT_EQ(summary(*w), QStringLiteral("Operacja: Zmiana stawki podatku VAT\nZakres zmian: ... (wszystkie)\n"
                                          "Zmiana stawki z 23 na zw"));

    // Back to the codes, another new code, and forward again: the summary follows.
    w->cmdWsteczClick();
    EXPECT_EQ(w->Plansza(), QStringLiteral("Stawka"));
    w->cmbindvat2->setText(QStringLiteral("8"));
    w->cmdDalejClick();
    EXPECT_EQ(summary(*w), QStringLiteral("Operacja: Zmiana stawki podatku VAT\nZakres zmian: ... (wszystkie)\n"
                                          "Zmiana stawki z 23 na 8"));
    // Still the codes from before the wizard: the summary page alone writes nothing.
    EXPECT_EQ(codes().join(' '), QStringLiteral("Śruba=23 Gwóźdź=23 Nakrętka=8 Podkładka=8 Książka=zw"))
        << "nothing changes before Dalej on the summary";

    // Snapshot of the fixture's untouched() data, compared after the change to show that the
    // change reaches nothing else.
    const QString before = untouched();
    w->cmdDalejClick();
    EXPECT_TRUE(w->naKoncu());
    // Worked case: Śruba and Gwóźdź go from 23 to 8, Nakrętka and Podkładka were already 8, and
    // Książka at zw is not the old code, so it stays.
    EXPECT_EQ(codes().join(' '), QStringLiteral("Śruba=8 Gwóźdź=8 Nakrętka=8 Podkładka=8 Książka=zw"));
    EXPECT_EQ(untouched(), before);
    EXPECT_EQ(w->txtKoniec->toPlainText(), QStringLiteral("Operacja zmiany stawki zakończyła się pomyślnie."));
    EXPECT_EQ(w->labTytul->text(), QStringLiteral("Kliknij Zamknij aby zakończyć pracę kreatora."));
    EXPECT_EQ(w->cmdAnuluj->text(), QStringLiteral("Zamknij"));
    EXPECT_TRUE(w->cmdDalej->isHidden() && w->cmdWstecz->isHidden());
}

// Limited to the group Materiały, 8 becomes 23 for Podkładka alone; Nakrętka, also at 8, stays, so
// it is outside that group.
TEST_F(KreVatTest, OneGroupAndAFailedChangeThatStaysOnTheSummary)
{
    kreVAT* w = open();
    ASSERT_TRUE(w);
    w->cmdDalejClick();
    w->cmbGrupa->setText(QStringLiteral("Materiały"));
    w->cmdDalejClick();
    w->cmbindvat->setText(QStringLiteral("8"));
    w->cmbindvat2->setText(QStringLiteral("23"));
    w->cmdDalejClick();
    EXPECT_TRUE(summary(*w).contains(QStringLiteral("Zakres zmian: Materiały\n")));

    // The trigger aborts every update of swpro, so the first Dalej on the summary fails inside the
    // change.
    exec(QStringLiteral("CREATE TRIGGER stop BEFORE UPDATE ON swpro BEGIN SELECT RAISE(ABORT, 'zablokowany'); END"));
    w->cmdDalejClick();
    EXPECT_EQ(w->Plansza(), QStringLiteral("Sprawdz"));
    EXPECT_FALSE(w->naKoncu());
    // Exactly one error report for the failed change, and every code as before.
    EXPECT_EQ(reported().size(), 1);
    EXPECT_EQ(codes().join(' '), QStringLiteral("Śruba=23 Gwóźdź=23 Nakrętka=8 Podkładka=8 Książka=zw"));

    // With the trigger gone, a second Dalej on the same summary page succeeds, with no need to go
    // back.
    exec(QStringLiteral("DROP TRIGGER stop"));
    w->cmdDalejClick();
    EXPECT_TRUE(w->naKoncu());
    EXPECT_EQ(codes().join(' '), QStringLiteral("Śruba=23 Gwóźdź=23 Nakrętka=8 Podkładka=23 Książka=zw"));
}

TEST_F(KreVatTest, AReadOnlyUserStaysOnTheSummary)
{
    // The user gets RightsView rights only, and the false argument is passed as well.
    setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, RightsView);
    kreVAT* w = open();
    ASSERT_TRUE(w);
    // Three clicks reach the summary page, as in the first test.
    for (int i = 0; i < 3; ++i)
        w->cmdDalejClick();
    // The refusal must come as an information box with OK, on the Dalej that would run the change;
    // the wizard then stays on Sprawdz.
    prompts.expectMessage(QStringLiteral("Nie masz uprawnień do wykonania tej operacji."), ui::vbOK, ui::vbInformation);
    w->cmdDalejClick();
    EXPECT_EQ(w->Plansza(), QStringLiteral("Sprawdz"));
    EXPECT_FALSE(w->naKoncu());
}

} // namespace
} // namespace zz::testing
