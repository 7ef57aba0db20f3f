// The sales-document and order pickers offscreen: the VAT column rules of a sales register,
// the correction column, the orders of all registers offered with their statuses and
// captions, and the register exclusion holding also with an empty or "all" register box.
#include <gtest/gtest.h>
#include <QLineEdit>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/database/database_parameters.h"
#include "controls/zan_combo.h"
#include "documents/windows/daj_fadok.h"
#include "documents/windows/daj_zmdok.h"
#include "documents/windows/document_editor_test_fixture.h"
#include "documents/windows/document_picker_test_support.h"
#include "platform/ui/prompt_constants.h"

namespace documents::testing {
namespace {

class SiblingPickerTest : public DocumentWindowTest {
protected:
    // The programs are set in the constructor, before SetUp runs; later the order test expects the
    // Nr faktury column to be visible because "FA" is in this list.
    SiblingPickerTest() { programs = {QStringLiteral("MG"), QStringLiteral("FA"), QStringLiteral("ZM")}; }
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        // Registering the type lets a dao::Recordset travel through the meta-object calls that
        // hand a pick to the receiver.
        qRegisterMetaType<dao::Recordset>();
        // The four registers cover each combination of PodstawaVAT NETTO/BRUTTO and SposobVAT
        // POZYCJE/STOPKA, and the rules table below checks them one by one.
        exec(QStringLiteral("INSERT INTO swrsp (Indrsp, Nazwa, PodstawaVAT, SposobVAT) VALUES "
                            "(1, 'Sprzedaż A', 'NETTO', 'POZYCJE'), (2, 'Sprzedaż B', 'NETTO', 'STOPKA'), "
                            "(3, 'Sprzedaż C', 'BRUTTO', 'POZYCJE'), (4, 'Sprzedaż D', 'BRUTTO', 'STOPKA')"));
        // Document 3/2025 names contractor 77, which the fixture gives no row, so the list leaves
        // it out; the KF document 2/2025 is the correction.
        exec(QStringLiteral("INSERT INTO fadok (Indrsp, Inddok, Numer, Indkon) VALUES (1, 'FV', '1/2025', 1), "
                            "(1, 'KF', '2/2025', 1), (1, 'FV', '3/2025', 77), (2, 'FV', '1/2025', 1), (3, 'FV', '1/2025', 1), "
                            "(4, 'FV', '1/2025', 1)"));
        // Position 1 of 2/2025 appears twice, once with Wskkor True and once with False, and these
        // become the "Jest" and "Było" lines.
        exec(QStringLiteral("INSERT INTO fapoz (Indrsp, Numer, Pozycja, Wskkor, Indpro, Ilosc) VALUES "
                            "(1, '2/2025', 1, True, 1, 5), (1, '2/2025', 1, False, 1, 3), "
                            "(1, '2/2025', 2, False, 2, 1)"));
        exec(QStringLiteral("INSERT INTO swrzm (Indrzm, Nazwa, PodstawaVAT, Rodzaj) VALUES "
                            "(1, 'Zamówienia A', 'NETTO', 'O'), (2, 'Zamówienia B', 'BRUTTO', 'Z')"));
        exec(QStringLiteral("INSERT INTO swspd (Indspd, Nazwa) VALUES (1, 'Kurier')"));
        // The status kinds are matched with LIKE '*kind*': order kind 'O' matches 'O' and 'OZ',
        // and an empty kind matches all three.
        exec(QStringLiteral("INSERT INTO swstz (Indstz, Nazwa, Rodzaj) VALUES (1, 'Nowe', 'O'), "
                            "(2, 'Zrealizowane', 'OZ'), (3, 'Inne', 'Z')"));
        // Z3 points at status 9, which swstz lacks, so the list's join drops it.
        exec(QStringLiteral("INSERT INTO zmdok (Indrzm, Inddok, Numer, Indkon, Indspd, Indstz) VALUES "
                            "(1, 'ZAM', 'Z1', 1, 1, 1), (2, 'ZAP', 'Z2', 1, 1, 3), (1, 'ZAM', 'Z3', 1, 1, 9)"));
        // Z1 has lines at positions 1 and 4, which is where the "1,4" in the picks comes from.
        exec(QStringLiteral("INSERT INTO zmpoz (Indrzm, Numer, Pozycja, Indpro, Ilosc, Cena) VALUES "
                            "(1, 'Z1', 1, 1, 2, 3), (1, 'Z1', 4, 2, 1, 5)"));
    }
    // Every picker opened by a test hands its picks to the same receiver.
    template <class Picker>
    Picker* openPicker(const char* name)
    {
        auto* picker = qobject_cast<Picker*>(zz::loadWindow(QLatin1String(name)));
        EXPECT_TRUE(picker);
        picker->setOknoParent(&receiver);
        picker->show();
        return picker;
    }
    // The document list's numbers, sorted.
    static QStringList numbers(zz::DajDokument* p, int column)
    {
        QStringList out;
        for (long r = 0; r < p->DataSource()->RecordCount(); ++r)
            out << p->DataSource()->value(r, column).toString();
        // Sorting keeps the assertions independent of the order in which the list returns its
        // rows.
        std::sort(out.begin(), out.end());
        return out;
    }
    // The last matching row becomes current; when nothing matches, the current row stays as it
    // was.
    static void choose(zz::DajDokument* p, int column, const QString& number)
    {
        for (long r = 0; r < p->DataSource()->RecordCount(); ++r)
            if (p->DataSource()->value(r, column).toString() == number)
                p->grid()->setCurrentRow(int(r));
    }
    // Shared by all pickers in a test, so picks accumulate across them; the exclusion test checks
    // that the list stays empty.
    PickReceiver receiver;
};

TEST_F(SiblingPickerTest, SalesPickerColumnsFollowTheRegistersVatRules)
{
    auto* p = openPicker<zz::dajFADOK>("dajFADOK");
    // Register 1 is chosen on opening; the box is sorted by name and 'Sprzedaż A' comes first.
    EXPECT_EQ(p->cmbRejestr->Value().toLong(), 1);
    EXPECT_EQ(p->DataSource()->RecordCount(), 0); // empty until the user chooses
    // Shown: "Cena netto", "Wartość netto", "Cena brutto", "Wartość brutto", "Kwota VAT".
    const struct {
        int reg;
        std::array<bool, 5> shown;
    } rules[] = {{2, {true, true, false, false, false}},
                 {3, {false, false, true, true, true}},
                 {4, {false, false, true, true, false}},
                 {1, {true, true, false, true, true}}};
    for (const auto& r : rules) {
        p->cmbRejestr->setValue(vb::Variant(r.reg));
        p->grid()->setCurrentRow(0); // the columns of a document's lines
        // Columns 7, 8, 9, 11 and 12 of the line grid are the five captions named above, in that
        // order.
        const std::array<bool, 5> shown{!p->gridPoz->isColumnHidden(7), !p->gridPoz->isColumnHidden(8),
                                        !p->gridPoz->isColumnHidden(9), !p->gridPoz->isColumnHidden(11),
                                        !p->gridPoz->isColumnHidden(12)};
        EXPECT_EQ(shown, r.shown) << "register " << r.reg;
    }
    // Register 1: a document whose contractor is gone is not listed.
    EXPECT_EQ(numbers(p, 2), (QStringList{QStringLiteral("1/2025"), QStringLiteral("2/2025")}));
    choose(p, 2, QStringLiteral("2/2025"));
    // The correction column 1 is shown only while the selected document is the KF correction.
    EXPECT_FALSE(p->gridPoz->isColumnHidden(1));
    EXPECT_EQ(p->dataPoz->RecordCount(), 3);
    EXPECT_EQ(p->dataPoz->value(0, 1).toString(), QStringLiteral("Jest"));
    EXPECT_EQ(p->dataPoz->value(1, 1).toString(), QStringLiteral("Było"));
    choose(p, 2, QStringLiteral("1/2025"));
    EXPECT_TRUE(p->gridPoz->isColumnHidden(1));

    choose(p, 2, QStringLiteral("2/2025"));
    // The pick passes the mode, the number and the positions of the lines.
    p->WpiszDokument(QStringLiteral("pozycje"));
    EXPECT_EQ(receiver.picks, QStringList{QStringLiteral("pozycje|2/2025|1,2,1")});
    EXPECT_FALSE(p->isVisible());
}

TEST_F(SiblingPickerTest, OrderPickerListsEveryRegisterOfferedWithItsStatuses)
{
    auto* p = openPicker<zz::dajZMDOK>("dajZMDOK");
    p->UkryjDotyczy();
    p->UstawRodzaj(QStringLiteral("O"));
    // With no single register chosen, there is no VAT basis and no kind, so the captions are gross
    // and every status is offered.
    EXPECT_EQ(p->cmbRejestr->Text(), QStringLiteral("... (wszystkie)"));
    EXPECT_EQ(numbers(p, 3), (QStringList{QStringLiteral("Z1"), QStringLiteral("Z2")})); // Z3 has no status
    EXPECT_LE(p->cmbDokum->ListCount(), 1);   // no kinds without a register
    EXPECT_EQ(p->cmbStatus->ListCount(), 4); // every status and the empty choice
    EXPECT_EQ(p->grid()->gridModel()->caption(12), QStringLiteral("Wartość brutto"));
    EXPECT_EQ(p->gridPoz->gridModel()->caption(7), QStringLiteral("Cena brutto"));
    EXPECT_TRUE(p->grid()->isColumnHidden(7));
    EXPECT_FALSE(p->grid()->isColumnHidden(6)); // the database has the invoicing program

    // Register 1 is NETTO with kind 'O', so the captions switch to net and the statuses narrow to
    // those that match 'O'.
    p->cmbRejestr->setValue(vb::Variant(1));
    EXPECT_EQ(numbers(p, 3), QStringList{QStringLiteral("Z1")});
    EXPECT_EQ(p->cmbStatus->ListCount(), 3); // "Nowe", "Zrealizowane" and the empty choice
    EXPECT_EQ(p->grid()->gridModel()->caption(12), QStringLiteral("Wartość netto"));
    EXPECT_EQ(p->gridPoz->gridModel()->caption(8), QStringLiteral("Wartość netto"));
    // Status 2 matches none of register 1's orders, since Z1 has status 1; clearing the box
    // removes the condition again.
    p->cmbStatus->setValue(vb::Variant(2));
    EXPECT_EQ(p->DataSource()->RecordCount(), 0);
    p->cmbStatus->setValue(vb::Variant::null());
    EXPECT_EQ(p->DataSource()->RecordCount(), 1);

    choose(p, 3, QStringLiteral("Z1"));
    EXPECT_EQ(p->dataPoz->RecordCount(), 2);
    // The first entry in picks shows that the receiver recorded the call even though it threw; the
    // picker stays open afterwards.
    receiver.answer = PickReceiver::Answer::Throw;
    p->WpiszDokument(QStringLiteral("pozycje"));
    EXPECT_TRUE(p->isVisible());
    receiver.answer = PickReceiver::Answer::Yes;
    p->cmdWpisz_Click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(receiver.picks, (QStringList{QStringLiteral("pozycje|Z1|1,4"), QStringLiteral("dokument|Z1|1,4")}));
}

TEST_F(SiblingPickerTest, HiddenRegistersStayHiddenWithAnEmptyOrAllRegistersBox)
{
    // Register 1 of the orders is excluded, so only Z2 of register 2 remains; excluding both
    // leaves nothing after BaseChange re-reads.
    ASSERT_TRUE(zz::BaseParSave(db(), QStringLiteral("WYKADswrzm"), QStringLiteral("1,")));
    auto* orders = openPicker<zz::dajZMDOK>("dajZMDOK");
    EXPECT_EQ(numbers(orders, 3), QStringList{QStringLiteral("Z2")});
    ASSERT_TRUE(zz::BaseParSave(db(), QStringLiteral("WYKADswrzm"), QStringLiteral("1,2,")));
    orders->BaseChange();
    EXPECT_EQ(orders->DataSource()->RecordCount(), 0);

    // With every sales register excluded, the register box is empty, a refresh lists nothing, and
    // Wpisz hands nothing over.
    ASSERT_TRUE(zz::BaseParSave(db(), QStringLiteral("WYKADswrsp"), QStringLiteral("1,2,3,4,")));
    auto* sales = openPicker<zz::dajFADOK>("dajFADOK");
    EXPECT_EQ(sales->cmbRejestr->ListCount(), 0);
    sales->KarRefresh(false);
    EXPECT_EQ(sales->DataSource()->RecordCount(), 0);
    sales->cmdWpisz_Click();
    EXPECT_TRUE(receiver.picks.isEmpty());
}

TEST_F(SiblingPickerTest, AFilterIsKeptBySortingAndTheLayoutResetAndDroppedByTheFilterBar)
{
    auto* p = openPicker<zz::dajFADOK>("dajFADOK");
    p->cmbRejestr->setValue(vb::Variant(1));
    const zz::KarConditions where{{{QStringLiteral("fadok.Numer"), zz::KarOperator::Equal, QStringLiteral("2/2025")}}};
    ASSERT_TRUE(p->KarRefresh(true, where, {}, QStringLiteral("Numer = 2/2025"), QStringLiteral("dwa")));
    EXPECT_EQ(numbers(p, 2), QStringList{QStringLiteral("2/2025")});
    // Re-sorting by a header click keeps the filter that KarRefresh applied.
    Q_EMIT p->grid()->headClick(2);
    EXPECT_EQ(numbers(p, 2), QStringList{QStringLiteral("2/2025")});
    prompts.expectMessage(QStringLiteral("Standardowa szerokość kolumn tablicy zostanie ustawiona po ponownym otwarciu "
                                         "okna."),
                          ui::vbOK);
    // After the layout reset the sort order becomes "2" and the filter still holds.
    p->KarSaveParam(QStringLiteral("0"));
    EXPECT_EQ(p->SortOrder(), QStringLiteral("2"));
    EXPECT_EQ(numbers(p, 2), QStringList{QStringLiteral("2/2025")});
    // Choosing a kind replaces the filter; FV leaves only 1/2025, because 3/2025 lacks its
    // contractor.
    p->cmbDokum->setValue(vb::Variant(QStringLiteral("FV"))); // the kind box drops it
    EXPECT_EQ(numbers(p, 2), QStringList{QStringLiteral("1/2025")});
    p->cmbDokum->setValue(vb::Variant::null());
    p->KarRefresh(false); // Wybierz
    EXPECT_EQ(numbers(p, 2), (QStringList{QStringLiteral("1/2025"), QStringLiteral("2/2025")}));
}

} // namespace
} // namespace documents::testing
