// The filter chooser over the framework's test card file end to end: the list, applying a
// filter (status bar, description, rows), dropping it with "Wybierz", HAVING conditions, a
// tampered filter and a failing one, the target rule, deleting, and the editor's round trip.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_test_support.h"
#include "app/cardtools/windows/dlg_filtr_edycja.h"
#include "app/cardtools/windows/dlg_filtr_ustaw.h"
#include "app/cardtools/windows/filter_test_support.h"
#include "app/shell/error_show.h"
#include "app/shell/status_text.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "platform/registry/registry_store.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

// The registry section every saved filter here is written under; the chooser lists them because it
// reads its section from the target card file's RegSection.
const QString Section = QStringLiteral("Testy");

// Each test gets its own registry file, a status bar routed into `status` and `indicator`, five
// rows, and a shown, active card file for filterTargetWindow to pick as the target.
class FilterChooserTest : public KarTest {
protected:
    void SetUp() override
    {
        KarTest::SetUp();
        registry::RegistryStore::setInstanceFile(dir.filePath(QStringLiteral("registry.ini")));
        // The previous status target is kept so TearDown can restore it.
        previous = setStatusTarget({[this](const QString& text) { status = text; },
                                    [this](bool on) { indicator = on; }, {}});
        // The rows are added before KarLoad so that the card file reads all five.
        addRows(5);
        card = new TestCardFile;
        card->KarLoad();
        card->show();
        QApplication::setActiveWindow(card);
    }
    void TearDown() override
    {
        delete card;
        setStatusTarget(previous);
        registry::RegistryStore::setInstanceFile(QString());
        KarTest::TearDown();
    }
    // Rows counted in the data source, that is, the rows the applied filter lets through.
    long rows() const { return card->DataSource()->RecordCount(); }
    TestCardFile* card = nullptr;
    StatusTarget previous;
    QString status;
    bool indicator = false;
};

TEST_F(FilterChooserTest, AppliesTheChosenFilterAndWybierzDropsIt)
{
    // Kwota > 2.5 passes rows 3, 4 and 5, and the Or on the name adds row 1, so four rows are
    // shown below.
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("duże"),
                                 {w(QStringLiteral("Kwota"), QStringLiteral("tkon.kwota"), QStringLiteral(">"), QStringLiteral("2.5")),
                                  w(QStringLiteral("Nazwa"), QStringLiteral("tkon.nazwa"), QStringLiteral("LIKE"), QStringLiteral("'*001*'"), QStringLiteral("Or"))}));
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("Ala"),
                                 {w(QStringLiteral("Symbol"), QStringLiteral("tkon.symbol"), QStringLiteral("="), QStringLiteral("'S002'"))}));
    dlgFiltrUstaw dlg;
    EXPECT_EQ(dlg.target(), card);
    // The list is in name order, "Ala" before "duże", even though "Ala" was written second.
    EXPECT_EQ(dlg.lstFiltr->keys(), (QList<vb::Variant>{vb::Variant(QStringLiteral("Ala")), vb::Variant(QStringLiteral("duże"))}));
    EXPECT_EQ(dlg.lstFiltr->Text(), QStringLiteral("Ala"));
    dlg.lstFiltr->setValue(vb::Variant(QStringLiteral("duże")));
    // OK runs zastosuj and closes as Accepted only when the target took the filter.
    dlg.cmdOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(rows(), 4); // 3, 4, 5 and 1
    EXPECT_EQ(card->FilterName(), QStringLiteral("duże"));
    EXPECT_EQ(card->FiltrOpis(), QStringLiteral("Kwota > 2.5; Nazwa podobna do '*001*'; "));
    // The filter's conditions are bracketed and joined to the list's own query with And.
    EXPECT_EQ(card->shownQuery().conditions(), QStringLiteral(" And ( tkon.kwota > 2.5 Or tkon.nazwa LIKE '*001*' )"));
    EXPECT_EQ(status, QStringLiteral("Filtr: duże"));
    EXPECT_TRUE(indicator);

    // The card's cmdWybierz drops the applied filter: all five rows come back and the indicator
    // goes off.
    card->button(QStringLiteral("cmdWybierz"))->click();
    EXPECT_EQ(rows(), 5);
    EXPECT_TRUE(card->FilterName().isEmpty());
    EXPECT_TRUE(card->FiltrOpis().isEmpty());
    EXPECT_FALSE(indicator);
}

TEST_F(FilterChooserTest, HavingOnlyFilterReplacesTheWhereFilterAndFailuresApplyNothing)
{
    // The sum field makes a HAVING condition; tkon.brak is registered so that "D brak" builds, yet
    // the refresh using it fails.
    registerSectionFields(Section, {{QStringLiteral("sum(tkon.kwota)"), KarFieldType::Number},
                                    {QStringLiteral("tkon.brak"), KarFieldType::Text}});
    // Kwota < 3 passes rows 1 and 2, the two rows expected after the first Zastosuj.
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("A"),
                                 {w(QStringLiteral("Kwota"), QStringLiteral("tkon.kwota"), QStringLiteral("<"), QStringLiteral("3"))}));
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("B sumy"),
                                 {w(QStringLiteral("Suma"), QStringLiteral("sum(tkon.kwota)"), QStringLiteral(">"), QStringLiteral("10"))}));
    // A value holding more than one literal makes UtworzFiltr raise, reported below under the
    // window title.
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("C zły"),
                                 {w(QStringLiteral("Nazwa"), QStringLiteral("tkon.nazwa"), QStringLiteral("="), QStringLiteral("'x' Or 1=1 Or 'y'"))}));
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("D brak"),
                                 {w(QStringLiteral("Brak"), QStringLiteral("tkon.brak"), QStringLiteral("="), QStringLiteral("'x'"))}));
    RecordingErrorReporter errors;
    ScopedErrorReporter scope(&errors);
    dlgFiltrUstaw dlg;
    // "A" is listed first, so it is selected; Zastosuj applies it and leaves the chooser open.
    dlg.cmdZastosuj->click();
    EXPECT_EQ(rows(), 2);

    dlg.lstFiltr->setValue(vb::Variant(QStringLiteral("B sumy")));
    BuiltFilter built;
    ASSERT_TRUE(dlg.UtworzFiltr(built));
    // A filter of HAVING conditions only builds no WHERE query, only queryHaving.
    EXPECT_TRUE(built.query.isEmpty());
    EXPECT_EQ(built.queryHaving, QStringLiteral(" And ( sum(tkon.kwota) > 10 )"));
    // Because `built.where` is empty, zastosuj first clears the target's filter, so "A"'s WHERE is
    // not kept under "B sumy".
    dlg.cmdZastosuj->click();
    EXPECT_EQ(card->FilterName(), QStringLiteral("B sumy"));
    EXPECT_EQ(card->FiltrOpis(), QStringLiteral("Suma > 10; "));
    EXPECT_TRUE(card->FilterWhere().empty()); // not the WHERE conditions of "A"
    EXPECT_EQ(rows(), 5);

    dlg.lstFiltr->setValue(vb::Variant(QStringLiteral("C zły")));
    dlg.cmdOK->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QStringLiteral("Wybierz filtr:UtwórzFiltr"));
    // UtworzFiltr raised before KarRefresh, so "B sumy" stays applied.
    EXPECT_EQ(card->FilterName(), QStringLiteral("B sumy")); // nothing applied

    dlg.lstFiltr->setValue(vb::Variant(QStringLiteral("D brak")));
    // This filter builds, but the card's KarRefresh fails and reports under its section; zastosuj
    // then clears the filter.
    dlg.cmdOK->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(errors.reports().size(), 2u);
    EXPECT_EQ(errors.reports()[1].label, QStringLiteral("Testy:KarRefresh"));
    EXPECT_TRUE(card->FilterName().isEmpty()); // the failing filter is not kept applied
    EXPECT_EQ(rows(), 5);
}

TEST_F(FilterChooserTest, VisiblePickerIsTheTargetAndDeletingAsks)
{
    // A shown picker is taken as the target over the card; the inner scope ends that chooser
    // before the picker is hidden.
    auto* picker = new TestPicker;
    picker->KarLoad();
    picker->show();
    {
        dlgFiltrUstaw dlg;
        EXPECT_EQ(dlg.target(), picker);
    }
    picker->hide();
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("Jedyny"),
                                 {w(QStringLiteral("Kwota"), QStringLiteral("tkon.kwota"), QStringLiteral("Is Null"), QString())}));
    ScriptedPrompts prompts;
    dlgFiltrUstaw dlg;
    // With the picker hidden, the card file is the target again.
    EXPECT_EQ(dlg.target(), card);
    // Answering No leaves the filter in place.
    prompts.expectMessage(QStringLiteral("Filtr: Jedyny zostanie usunięty z listy. Usunąć filtr?"), ui::vbNo);
    dlg.cmdUsun->click();
    EXPECT_EQ(dlg.lstFiltr->ListCount(), 1);
    prompts.expectMessage(QStringLiteral("Filtr: Jedyny zostanie usunięty z listy. Usunąć filtr?"), ui::vbYes);
    dlg.cmdUsun->click();
    // Once the last filter is gone, RefreshFiltr disables OK, Popraw and Usuń.
    EXPECT_EQ(dlg.lstFiltr->ListCount(), 0);
    EXPECT_FALSE(dlg.cmdOK->isEnabled());
    EXPECT_FALSE(dlg.cmdPopraw->isEnabled());
    EXPECT_FALSE(dlg.cmdUsun->isEnabled());
    // Zastosuj stays enabled; with no value, UtworzFiltr returns false and nothing is applied.
    dlg.cmdZastosuj->click(); // nothing to apply
    EXPECT_TRUE(card->FilterName().isEmpty());
    delete picker;
}

TEST_F(FilterChooserTest, NewFilterFromTheEditorIsSelectedAndACancelledOneSelectsTheFirst)
{
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("A"),
                                 {w(QStringLiteral("Kwota"), QStringLiteral("tkon.kwota"), QStringLiteral("<"), QStringLiteral("3"))}));
    dlgFiltrUstaw dlg;
    // The editor runs its own exec inside the cmdNowy click; a zero-delay timer runs `act` from
    // that loop, and findChild finds the editor because the chooser is its parent.
    auto inEditor = [&dlg](std::function<void(dlgFiltrEdycja&)> act) {
        QTimer::singleShot(0, &dlg, [&dlg, act] {
            auto* editor = dlg.findChild<dlgFiltrEdycja*>();
            ASSERT_NE(editor, nullptr);
            act(*editor);
        });
    };
    // Column 1 is Symbol; the saved value comes back quoted as 'S00*'.
    inEditor([](dlgFiltrEdycja& e) {
        e.txtNazwa->setText(QStringLiteral("Nowy"));
        e.cmdNowy->click();
        e.cmbKolumna->setValue(vb::Variant(qint32(1)));
        e.txtWartosc->setText(QStringLiteral("S00*"));
        e.cmbOperpor->setValue(vb::Variant(QStringLiteral("LIKE")));
        e.cmdZapisz->click();
    });
    dlg.cmdNowy->click();
    // For "Nowy", edytuj selects the name the editor left in txtNazwa.
    EXPECT_EQ(dlg.lstFiltr->Value().toString(), QStringLiteral("Nowy"));
    EXPECT_EQ(readSavedFilter(Section, QStringLiteral("Nowy")),
              WarunkiFiltra{w(QStringLiteral("Symbol"), QStringLiteral("tkon.symbol"), QStringLiteral("LIKE"), QStringLiteral("'S00*'"))});
    // Closed without saving, no filter carries the editor's name, so select falls back to the
    // first entry, "A".
    inEditor([](dlgFiltrEdycja& e) { e.close(); });
    dlg.cmdNowy->click();
    EXPECT_EQ(dlg.lstFiltr->Value().toString(), QStringLiteral("A"));
    // edytuj deletes the editor once its exec returns.
    EXPECT_EQ(dlg.findChild<dlgFiltrEdycja*>(), nullptr);
}

TEST_F(FilterChooserTest, WithNoFilterSavedTheListKeepsRoomAndNowyOpensTheEditor)
{
    dlgFiltrUstaw dlg;
    ASSERT_EQ(dlg.lstFiltr->ListCount(), 0);
    const QString caption = QStringLiteral("Kontrahenci z Warszawy");
    // The caption is 22 characters, under FilterNameChars average character widths, so the empty
    // list must still be at least as wide.
    EXPECT_GE(dlg.lstFiltr->minimumSizeHint().expandedTo(dlg.lstFiltr->minimumSize()).width(),
              dlg.lstFiltr->fontMetrics().horizontalAdvance(caption));
    bool opened = false;
    QTimer::singleShot(0, &dlg, [&dlg, &opened] {
        auto* editor = dlg.findChild<dlgFiltrEdycja*>();
        opened = editor != nullptr;
        if (editor)
            editor->close();
    });
    dlg.cmdNowy->click();
    EXPECT_TRUE(opened);
}

} // namespace
} // namespace zz::testing
