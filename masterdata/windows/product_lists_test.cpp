// The product card file and picker over a real database: goods only, the picker's group box
// offering every group, one pick per Ctrl+Enter reaching the receiver, a new product from the
// picker starting active, the delete question, and the registration by name.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/database/form_data.h"
#include "app/shell/registry_routines.h"
#include "controls/zan_combo.h"
#include "masterdata/contractor_test_fixture.h"
#include "masterdata/windows/daj_swpro.h"
#include "masterdata/windows/dok_swpro.h"
#include "masterdata/windows/kar_swpro.h"
#include "masterdata/windows/masterdata_windows.h"
#include "platform/ui/prompt_constants.h"
#include "platform/vb/vb_error.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

// A window that takes products, as a document line or a stocktaking sheet would.
class ProductReceiver : public QWidget {
    Q_OBJECT
public:
    // Records the Symbol of each product passed to it, so a test can count and check the picks.
    Q_INVOKABLE void WpiszSWPRO(const dao::Recordset& rs)
    {
        dao::Recordset r = rs;
        picked << r.Fields(QStringLiteral("Symbol")).Value().toString();
    }
    QStringList picked;
};

// Fixture with three groups, two of them for goods, and three products: active goods T1, inactive
// goods T2 and active service U1.
class ProductListsTest : public ContractorTest {
protected:
    void SetUp() override
    {
        ContractorTest::SetUp();
        // Stores both lists' order settings so their rows come in a fixed order for the checks
        // that use row positions.
        RegParProgSave(QStringLiteral("Order Produkty"), QStringLiteral("1"));
        RegParProgSave(QStringLiteral("Order Wpisz produkt"), QStringLiteral("1"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Artykuły', 'Towary')"));  // 1
        BaseDb().Execute(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Transport', 'Usługi')")); // 2
        // A second goods group, after the first by name: an editor shows the first when given none.
        BaseDb().Execute(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Narzędzia', 'Towary')")); // 3
        BaseDb().Execute(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 23)"));
        add(QStringLiteral("T1"), QStringLiteral("Śruba"), 1, true, QStringLiteral("K-10"));
        add(QStringLiteral("T2"), QStringLiteral("Nakrętka"), 1, false, QStringLiteral("K-20"));
        add(QStringLiteral("U1"), QStringLiteral("Przewóz"), 2, true, QString());
    }
    void add(const QString& symbol, const QString& nazwa, int group, bool active, const QString& numkat)
    {
        // An empty `numkat` is stored as Null, not as empty text.
        BaseDb().Execute(QStringLiteral("INSERT INTO swpro (Symbol, Aktywny, Indgpr, Nazwa, Numkat, Indjed, Indvat) "
                                        "VALUES (?, ?, ?, ?, ?, 'szt', '23')"),
                         dao::dbFailOnError,
                         {vb::Variant(symbol), vb::Variant(active), vb::Variant(std::int32_t(group)), vb::Variant(nazwa),
                          numkat.isEmpty() ? vb::Variant::null() : vb::Variant(numkat)});
    }
    ScriptedPrompts prompts;
};

TEST_F(ProductListsTest, CardFileListsGoodsOnlyAndOffersGoodsGroups)
{
    karSWPRO w;
    EXPECT_EQ(w.DataSource()->RecordCount(), 2) << "the service is not listed, the inactive product is";
    EXPECT_EQ(w.cmbGrupa->ListCount(), 3) << "the empty entry and the two goods groups";
    // Filtering by "K-2" leaves only T2, whose Numkat is K-20, out of T1 with K-10 and T2.
    w.txtNrkatal->setText(QStringLiteral("K-2"));
    w.button(QStringLiteral("cmdWybierz"))->click();
    EXPECT_EQ(w.DataSource()->RecordCount(), 1);
    // Column 4 of the list holds the symbol.
    EXPECT_EQ(w.DataSource()->value(0, 4).toString(), QStringLiteral("T2"));
}

TEST_F(ProductListsTest, PickerPicksOncePerCtrlEnterAndAServiceGroupGivesAnEmptyList)
{
    // The receiver becomes the picker's parent window, which is where picks are sent.
    auto* receiver = new ProductReceiver;
    dajSWPRO p;
    EXPECT_EQ(p.DataSource()->RecordCount(), 2);
    EXPECT_EQ(p.cmbGrupa->ListCount(), 4) << "every group is offered";
    p.setOknoParent(receiver);
    p.show();
    p.grid()->setCurrentRow(0);
    // Ctrl+Enter on row 0 passes the record exactly once and hides the picker.
    QTest::keyClick(p.grid(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(receiver->picked.size(), 1);
    EXPECT_FALSE(p.isVisible());

    // Group 2 holds only the service, which the picker does not list, so filtering by it leaves no
    // rows.
    p.cmbGrupa->setValue(vb::Variant(std::int32_t(2)));
    p.button(QStringLiteral("cmdWybierz"))->click();
    EXPECT_EQ(p.DataSource()->RecordCount(), 0);
    delete receiver;
}

TEST_F(ProductListsTest, NewProductFromThePickerStartsActiveAndUnchanged)
{
    dajSWPRO p;
    p.show();
    // The picker reuses one editor: unchecking active and hiding it, then asking for a new product
    // again, must show it active and with no unsaved change.
    p.cmdNowy_Click();
    auto* editor = qobject_cast<dokSWPRO*>(p.EditorWindow());
    ASSERT_NE(editor, nullptr);
    editor->cbAktywny->setChecked(false);
    editor->hide();
    p.cmdNowy_Click();
    EXPECT_TRUE(editor->cbAktywny->isChecked());
    EXPECT_FALSE(FormDataChanged(editor));
    editor->hide();
}

// The picker's "&Nowy" presets the editor's group from the picker's group box, as the card
// file's does; Esc closes the picker; Ctrl+Enter in the card file's grid edits the product.
TEST_F(ProductListsTest, PickerNowyTakesItsGroupEscClosesItAndCtrlEnterEditsInTheCardFile)
{
    dajSWPRO p;
    p.show();
    // Group 3 sorts after Artykuły by name, so an editor given no group would show group 1
    // instead.
    p.cmbGrupa->setValue(vb::Variant(std::int32_t(3)));
    p.button(QStringLiteral("cmdNowy"))->click();
    auto* editor = qobject_cast<dokSWPRO*>(p.EditorWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->cmbGrupa->Value().toLong(), 3) << "the picker's group, not the list's first";
    EXPECT_TRUE(editor->cbAktywny->isChecked());
    editor->hide();
    // Esc in the name filter closes the picker.
    QTest::keyClick(p.txtNazwa, Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible());

    karSWPRO w;
    w.show();
    // Ctrl+Enter on row 1 of the card file opens the editor on that row's key.
    w.grid()->setCurrentRow(1);
    QTest::keyClick(w.grid(), Qt::Key_Return, Qt::ControlModifier);
    auto* edited = qobject_cast<dokSWPRO*>(w.EditorWindow());
    ASSERT_NE(edited, nullptr);
    EXPECT_TRUE(edited->isVisible());
    EXPECT_EQ(edited->keyText(), w.currentKey().toString());
    edited->hide();
    QWidget keys;
    QTest::keyRelease(&keys, Qt::Key_Control);
}

// A receiver whose taking of the product fails.
class FailingReceiver : public QWidget {
    Q_OBJECT
public:
    // Counts the call before throwing, so the test can tell a receiver that failed from one never
    // reached.
    Q_INVOKABLE void WpiszSWPRO(const dao::Recordset&)
    {
        ++calls;
        throw vb::runtimeError(5);
    }
    int calls = 0;
};

// A pick whose record cannot be read, or whose receiver fails, is passed over without a
// message from the picker; the picker hides all the same.
TEST_F(ProductListsTest, APickThatFailsIsPassedOverSilently)
{
    // One pass renames the table away so reading the pick fails before the receiver is called; the
    // other uses a receiver that throws.
    for (const bool recordGone : {true, false}) {
        SCOPED_TRACE(recordGone ? "the record cannot be read" : "the receiver fails");
        FailingReceiver receiver;
        dajSWPRO p;
        p.setOknoParent(&receiver);
        p.show();
        ASSERT_GE(p.DataSource()->RecordCount(), 1);
        if (recordGone)
            BaseDb().Execute(QStringLiteral("ALTER TABLE swpro RENAME TO swpro_gone"));
        QTest::keyClick(p.grid(), Qt::Key_Return, Qt::ControlModifier);
        QWidget keys;
        QTest::keyRelease(&keys, Qt::Key_Control);
        EXPECT_EQ(receiver.calls, recordGone ? 0 : 1);
        EXPECT_FALSE(p.isVisible());
        // Neither kind of failure leaves a report.
        EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(u',').toStdString();
        if (recordGone)
            BaseDb().Execute(QStringLiteral("ALTER TABLE swpro_gone RENAME TO swpro"));
    }
}

TEST_F(ProductListsTest, DeleteAsksByTheProductsName)
{
    karSWPRO w;
    w.grid()->setCurrentRow(0);
    // Column 6 holds the name the delete question quotes.
    const QString name = w.DataSource()->value(0, 6).toString();
    prompts.expectMessage(QStringLiteral("Produkt: ") + name + QStringLiteral(" zostanie usunięty. Usunąć produkt?"),
                          ui::vbYes);
    w.cmdUsun_Click();
    // Answering Yes deletes one of the three products.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM swpro")).toLong(), 2);
}

TEST_F(ProductListsTest, RegistrationMakesTheCardFileAndThePickerByName)
{
    // Registration puts both windows under their own names, which loadWindow then looks up.
    registerMasterdataWindows();
    for (const char* name : {"karSWPRO", "dajSWPRO"}) {
        QWidget* w = loadWindow(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->objectName(), QString::fromLatin1(name));
    }
}

} // namespace
} // namespace zz::testing

#include "product_lists_test.moc"
