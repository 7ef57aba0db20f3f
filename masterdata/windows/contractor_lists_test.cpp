// The contractor card file and picker over a real database: the quick-filter SQL of the
// list, the saved filter kept and dropped by the right actions, sort toggling, delete with
// re-positioning, the pick calling its receiver once, and the picker's remembered width.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/shell/form_routines.h"
#include "app/shell/registry_routines.h"
#include "controls/zan_combo.h"
#include "masterdata/contractor_list.h"
#include "masterdata/contractor_test_fixture.h"
#include "masterdata/windows/daj_swkon.h"
#include "masterdata/windows/kar_swkon.h"
#include "masterdata/windows/masterdata_windows.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/twips.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

// The message shown by KarSaveParam("0"). Every test that resets expects it through
// ScriptedPrompts and answers OK.
const QString Standard = QStringLiteral("Standardowa szerokość kolumn tablicy zostanie ustawiona po ponownym otwarciu "
                                        "okna.");

// Records each contractor handed to WpiszSWKON as "Nazwa/Symbol", in the order of the calls.
// Q_INVOKABLE lets it be called by name through Qt's meta-object system.
class Receiver : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void WpiszSWKON(const dao::Recordset& rs)
    {
        dao::Recordset r = rs;
        picked << r.Fields(QStringLiteral("Nazwa")).Value().toString() + QLatin1Char('/')
                + r.Fields(QStringLiteral("Symbol")).Value().toString();
    }
    QStringList picked;
};

class ContractorListsTest : public ContractorTest {
protected:
    void SetUp() override
    {
        ContractorTest::SetUp();
        // The remembered orders live for the whole test process: each test starts from "1".
        RegParProgSave(QStringLiteral("Order Kontrahenci"), QStringLiteral("1"));
        RegParProgSave(QStringLiteral("Order Wpisz kontrahenta"), QStringLiteral("1"));
        // Keys follow insertion: 1 AB1, 2 AC2, 3 XY3. AB1 carries the NIP "5261020", so "526"
        // typed in the name box finds it. XY3 is inactive, so the picker lists only two rows.
        addContractor(QStringLiteral("AB1"), QStringLiteral("O'Brien Polska"), 1, true, QStringLiteral("5261020"));
        addContractor(QStringLiteral("AC2"), QStringLiteral("Kowalski"), 2);
        addContractor(QStringLiteral("XY3"), QStringLiteral("Kowal i syn"), 1, false);
        // Only contractor 2 has a town and a street, so the town and street cases each match one
        // row.
        BaseDb().Execute(QStringLiteral("UPDATE swkon SET Miejscowosc = 'Łódź', Ulica = 'Długa' WHERE Indkon = 2"));
    }
    // Empties the four text boxes and the group box. Blocking clicks around the group's setValue
    // keeps the clearing from triggering the reload that a group choice otherwise starts.
    static void clearQuick(karSWKON& w)
    {
        for (QLineEdit* box : {w.txtSymbol, w.txtNazwa, w.txtMiejscowosc, w.txtUlica})
            box->clear();
        w.cmbGrupa->setBlockClick(true);
        w.cmbGrupa->setValue(vb::Variant::null());
        w.cmbGrupa->setBlockClick(false);
    }
};

TEST_F(ContractorListsTest, QuickFilterSqlOfTheList)
{
    karSWKON w;
    // Each case fills the boxes, reloads, and checks the exact conditions appended to the select,
    // the description and the row count. group 0 means no group is chosen.
    const struct {
        int group; // 0: none
        const char* symbol;
        const char* nazwa;
        const char* miejscowosc;
        const char* ulica;
        const char* conditions;
        const char* opis;
        int rows;
    } cases[] = {
        {0, "", "", "", "", "", "", 3},
        {2, "", "", "", "", " AND swkon.indgko = 2 ", "Grupa = Dostawcy; ", 1},
        {0, "AB", "", "", "", " AND swkon.symbol LIKE 'AB*' ", "Symbol = AB; ", 1},
        {0, "", "O'Brien", "", "", " AND swkon.nazwa LIKE 'O''Brien*' ", "Nazwa = O'Brien; ", 1},
        {0, "", "526", "", "", " AND swkon.numide LIKE '526*' ", "NIP = 526; ", 1},
        {0, "", "Kowal", "", "", " AND swkon.nazwa LIKE 'Kowal*' ", "Nazwa = Kowal; ", 2},
        {0, "", "", "łó", "", " AND swkon.Miejscowosc LIKE 'łó*' ", "Miejscowość = łó; ", 1},
        {0, "", "", "", "D?uga", " AND swkon.Ulica LIKE 'D?uga*' ", "Ulica = D?uga; ", 1},
        {1, "", "Kow", "", "", " AND swkon.indgko = 1  AND swkon.nazwa LIKE 'Kow*' ", "Grupa = Odbiorcy; Nazwa = Kow; ",
         1},
        {0, "", "' OR 1=1 OR nazwa LIKE '", "", "", " AND swkon.nazwa LIKE ''' OR 1=1 OR nazwa LIKE ''*' ",
         "Nazwa = ' OR 1=1 OR nazwa LIKE '; ", 0},
    };
    for (const auto& c : cases) {
        clearQuick(w);
        w.txtSymbol->setText(QString::fromUtf8(c.symbol));
        w.txtNazwa->setText(QString::fromUtf8(c.nazwa));
        w.txtMiejscowosc->setText(QString::fromUtf8(c.miejscowosc));
        w.txtUlica->setText(QString::fromUtf8(c.ulica));
        // A group choice reloads on its own. Without one, clicking "Wybierz" performs the reload.
        if (c.group)
            w.cmbGrupa->setValue(vb::Variant(std::int32_t(c.group))); // the choice reloads
        else
            w.button(QStringLiteral("cmdWybierz"))->click();
        const QString source = w.DataSource()->RecordSource();
        // " ORDER BY 1" comes from the order "1" that SetUp stored.
        EXPECT_EQ(source, contractorCardFileSelect() + QString::fromUtf8(c.conditions) + QStringLiteral(" ORDER BY 1"))
            << c.conditions;
        EXPECT_EQ(w.FiltrOpis(), QString::fromUtf8(c.opis));
        EXPECT_EQ(w.DataSource()->RecordCount(), c.rows) << c.conditions;
        // The shape the reports rely on: one WHERE, ORDER only in the trailing ORDER BY.
        EXPECT_EQ(source.count(QStringLiteral("WHERE"), Qt::CaseInsensitive), 1);
        EXPECT_EQ(source.count(QStringLiteral("ORDER"), Qt::CaseInsensitive), 1);
    }
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(ContractorListsTest, SavedFilterIsKeptByRefreshTrueAndDroppedWithTheCaptionByRefreshFalse)
{
    karSWKON w;
    // Nazwa LIKE 'Kowal*' matches Kowalski and "Kowal i syn": 2 rows.
    const KarConditions kowal = {{{QStringLiteral("swkon.Nazwa"), KarOperator::Like, QStringLiteral("Kowal*")}}};
    const auto apply = [&] {
        // Applies the conditions as a saved filter with the description "Nazwa jak Kowal*" and the
        // name "Kowale". Every use is checked to yield 2 rows.
        ASSERT_TRUE(w.KarRefresh(true, kowal, {}, QStringLiteral("Nazwa jak Kowal*"), QStringLiteral("Kowale")));
        ASSERT_EQ(w.DataSource()->RecordCount(), 2);
    };
    apply();
    // A quick condition joins the saved filter: its description comes first. AC plus Kowal* leaves
    // only Kowalski.
    w.txtSymbol->setText(QStringLiteral("AC"));
    ASSERT_TRUE(w.KarRefresh(true));
    EXPECT_EQ(w.FiltrOpis(), QStringLiteral("Symbol = AC; Nazwa jak Kowal*"));
    EXPECT_EQ(w.DataSource()->RecordCount(), 1);
    // Cleared so that the refreshes below again give the saved filter's 2 rows.
    w.txtSymbol->clear();

    // Kept: header click, KarRefreshRow, the reset of KarSaveParam.
    Q_EMIT w.grid()->horizontalHeader()->sectionClicked(6);
    EXPECT_EQ(w.FilterName(), QStringLiteral("Kowale"));
    // Re-reading row 2 after a change keeps the filter and the count of 2.
    w.KarRefreshRow(QStringLiteral("Popraw"), QVariant(2));
    EXPECT_EQ(w.DataSource()->RecordCount(), 2);
    ScriptedPrompts prompts;
    prompts.expectMessage(Standard, ui::vbOK);
    w.KarSaveParam(QStringLiteral("0"));
    EXPECT_EQ(w.DataSource()->RecordCount(), 2);
    EXPECT_EQ(w.FilterName(), QStringLiteral("Kowale"));

    // Dropped, caption back: "Wybierz", Enter in a box, a group choice, F5.
    const auto dropped = [&](const char* how) {
        EXPECT_TRUE(w.FilterName().isEmpty()) << how;
        EXPECT_TRUE(w.FilterDescription().isEmpty()) << how;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Kontrahenci")) << how;
        EXPECT_FALSE(w.DataSource()->RecordSource().contains(QStringLiteral("Kowal*"))) << how;
    };
    // The caption is given the filter's name first, so its restoration can be seen.
    w.setWindowTitle(QStringLiteral("Kontrahenci - Kowale"));
    w.button(QStringLiteral("cmdWybierz"))->click();
    dropped("Wybierz");
    apply();
    QTest::keyClick(w.txtUlica, Qt::Key_Return);
    dropped("Enter");
    apply();
    w.cmbGrupa->setValue(vb::Variant(std::int32_t(1)));
    dropped("group");
    // Group 1 would still be chosen here. Kowal* within group 1 gives only "Kowal i syn", and
    // apply's check for 2 rows would fail, so the boxes are cleared first.
    clearQuick(w);
    apply();
    QTest::keyClick(w.grid(), Qt::Key_F5);
    dropped("F5");
}

TEST_F(ContractorListsTest, HeaderClicksToggleTheSortAndTheResetSortsDescendingByKey)
{
    karSWKON w;
    // SetUp stored "1" as the remembered order.
    EXPECT_EQ(w.SortOrder(), QStringLiteral("1"));
    // Header section 6 counts from 0, so the order names SQL column 7. The first click sorts
    // ascending: "Kowal i syn" comes before "Kowalski" and "O'Brien Polska".
    Q_EMIT w.grid()->horizontalHeader()->sectionClicked(6);
    EXPECT_EQ(w.SortOrder(), QStringLiteral("7 ASC"));
    EXPECT_EQ(w.grid()->cellValue(0, 6).toString(), QStringLiteral("Kowal i syn"));
    // A second click on the same column flips the order to descending, and "O'Brien Polska" comes
    // first.
    Q_EMIT w.grid()->horizontalHeader()->sectionClicked(6);
    EXPECT_EQ(w.SortOrder(), QStringLiteral("7 DESC"));
    EXPECT_EQ(w.grid()->cellValue(0, 6).toString(), QStringLiteral("O'Brien Polska"));

    ScriptedPrompts prompts;
    prompts.expectMessage(Standard, ui::vbOK);
    // The reset sorts by key descending, so key 3 heads the list. It also writes the order to
    // "Order Kontrahenci" at once.
    w.KarSaveParam(QStringLiteral("0"));
    EXPECT_EQ(w.SortOrder(), QStringLiteral("1 DESC"));
    EXPECT_EQ(w.grid()->cellValue(0, 0).toString(), QStringLiteral("3"));
    EXPECT_EQ(RegParProgRead(QStringLiteral("Order Kontrahenci"), QStringLiteral("1")), QStringLiteral("1 DESC"));
}

TEST_F(ContractorListsTest, DeleteAsksByNameAndRepositionsTheList)
{
    // Row 1 is Kowalski, key 2. The question names the contractor, with No as the default button.
    karSWKON w; // keys 1, 2, 3
    ScriptedPrompts prompts;
    const int style = ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2;
    prompts.expectMessage(QStringLiteral("Kontrahent: Kowalski zostanie usunięty. Usunąć kontrahenta?"), ui::vbNo, style);
    w.grid()->setCurrentRow(1);
    w.cmdUsun_Click();
    // Answering No deletes nothing.
    EXPECT_EQ(w.DataSource()->RecordCount(), 3);

    prompts.expectMessage(QStringLiteral("Kontrahent: Kowalski zostanie usunięty. Usunąć kontrahenta?"), ui::vbYes, style);
    w.cmdUsun_Click();
    EXPECT_EQ(w.DataSource()->RecordCount(), 2);
    // After deleting key 2, the current row moves to the row that followed it, key 3.
    EXPECT_EQ(w.currentKey().toString(), QStringLiteral("3")) << "the next row";

    prompts.expectMessage(QStringLiteral("Kontrahent: Kowal i syn zostanie usunięty. Usunąć kontrahenta?"), ui::vbYes);
    w.cmdUsun_Click();
    // Key 3 was the last row. Once it is gone, the row before it, key 1, becomes current.
    EXPECT_EQ(w.currentKey().toString(), QStringLiteral("1")) << "the last row gone: the one before it";
}

TEST_F(ContractorListsTest, PickCallsTheReceiverOnceAndHidesAndListsActiveContractorsOnly)
{
    // Made with new so it can be deleted mid-test to check a receiver that is gone.
    auto* receiver = new Receiver;
    dajSWKON p;
    EXPECT_EQ(p.DataSource()->RecordCount(), 2) << "the inactive contractor is not listed";
    // The receiver is the window whose WpiszSWKON takes the pick.
    p.setOknoParent(receiver);
    p.show();
    p.KarSetRow(2);
    EXPECT_EQ(p.currentKey().toString(), QStringLiteral("2"));
    // Key 3 is inactive and not in the list, so the current row stays on key 2.
    p.KarSetRow(3); // inactive: not found, the row stays
    EXPECT_EQ(p.currentKey().toString(), QStringLiteral("2"));
    // One pick gives one call with Kowalski's row, and the picker hides.
    p.cmdWpisz_Click();
    EXPECT_EQ(receiver->picked, QStringList{QStringLiteral("Kowalski/AC2")});
    EXPECT_FALSE(p.isVisible());

    // Ctrl+Enter picks once; the hidden picker kept its filter and order.
    p.txtNazwa->setText(QStringLiteral("O'B"));
    // The filter is set while the picker is hidden and must still hold after show: 1 row, O'Brien.
    p.button(QStringLiteral("cmdWybierz"))->click();
    p.show();
    p.grid()->setCurrentRow(0);
    // Ctrl+Enter in the grid picks the current row, adding exactly one entry.
    QTest::keyClick(p.grid(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(receiver->picked.size(), 2);
    EXPECT_EQ(receiver->picked.last(), QStringLiteral("O'Brien Polska/AB1"));
    EXPECT_EQ(p.DataSource()->RecordCount(), 1);

    // A receiver closed meanwhile gets no call; the picker still hides.
    delete receiver;
    p.show();
    p.cmdWpisz_Click();
    EXPECT_FALSE(p.isVisible());
}

TEST_F(ContractorListsTest, PickerWidthIsRememberedAtOnceResetAndComputedAnewWhenItDoesNotFit)
{
    QWidget main;
    // The picker's width is computed against the registered main window, 760 by 560 here.
    main.setObjectName(MainWindowName);
    registerWindow(&main);
    main.setGeometry(0, 0, 760, 560);
    main.show();
    // Writes the stored width value, builds a new picker and returns its width.
    const auto widthWith = [](const QString& stored) {
        RegProgSave(PickerWidthValue, stored);
        dajSWKON p;
        return p.width();
    };
    // "0" means no stored width, so this is the computed width every rejected value falls back to.
    const int computed = widthWith(QStringLiteral("0"));
    EXPECT_EQ(widthWith(QStringLiteral("3000")), ui::twipsToPixelsX(3000));
    // 900000 is above 32767, -5 is below 1, and "abc", "" and "12.5" are not whole numbers, so
    // each gives the computed width.
    for (const char* unusable : {"900000", "-5", "abc", "", "12.5"})
        EXPECT_EQ(widthWith(QString::fromUtf8(unusable)), computed) << unusable;
    // Wider than the screen (the offscreen screen is 800 pixels): computed anew.
    EXPECT_EQ(widthWith(QString::number(ui::pixelsToTwipsX(5000))), computed);

    RegProgSave(PickerWidthValue, QStringLiteral("0"));
    dajSWKON p;
    p.resize(333, p.height());
    // Option "1" writes the width at once: 333 pixels, stored in twips.
    p.KarSaveParam(QStringLiteral("1"));
    EXPECT_EQ(RegProgRead(PickerWidthValue, QString()), QString::number(ui::pixelsToTwipsX(333)));
    ScriptedPrompts prompts;
    prompts.expectMessage(Standard, ui::vbOK);
    // Option "0" forgets the width and also resets the order to key descending.
    p.KarSaveParam(QStringLiteral("0"));
    EXPECT_EQ(RegProgRead(PickerWidthValue, QString()), QStringLiteral("0"));
    EXPECT_EQ(p.SortOrder(), QStringLiteral("1 DESC"));
}

TEST_F(ContractorListsTest, RegistrationMakesTheCardFileAndThePickerByName)
{
    registerMasterdataWindows();
    // Windows are made by name through the registration. The card file carries the Tag
    // "kartoteka".
    QWidget* card = loadWindow(QStringLiteral("karSWKON"));
    ASSERT_NE(card, nullptr);
    EXPECT_NE(qobject_cast<karSWKON*>(card), nullptr);
    EXPECT_EQ(card->property("Tag").toString(), QStringLiteral("kartoteka"));
    QWidget* picker = loadWindow(QStringLiteral("dajSWKON"));
    ASSERT_NE(picker, nullptr);
    // The picker is made without a parent.
    EXPECT_EQ(picker->parentWidget(), nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Wpisz kontrahenta"));
}

} // namespace
} // namespace zz::testing

#include "contractor_lists_test.moc"
