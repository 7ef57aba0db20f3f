// Every list window the program registers, each made by its maker over one database that
// gives each of them rows: after every way of reloading ("Wybierz", Enter in a quick-filter
// box, F5, a header click, the automatic refresh) the first row is current and the commands
// that need a current row work; a saved row stays current; Ctrl+Enter typed in a picker's
// quick-filter box picks once; the context menu's edit items follow each list's rule; and
// every column of every list's select list can carry a saved filter's condition.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_list_window.h"
#include "app/cardfile/kar_picker_window.h"
#include "app/cardfile/list_window_makers.h"
#include "app/cardtools/filter_values.h"
#include "app/shell/error_show.h"
#include "app/shell/main_window_items.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "documents/stock_card_test_fixture.h"
#include "documents/windows/daj_dokument.h"
#include "documents/windows/documents_windows.h"
#include "masterdata/windows/masterdata_windows.h"
#include "program/main_commands.h"
#include "program/mdi_menu.h"
#include "stocktaking/windows/kar_mgrem.h"
#include "stocktaking/windows/stocktaking_windows.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace documents::testing {
namespace {

// The window a picker hands its pick to, whatever the picker's entity.
class AnyReceiver : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void WpiszSWKON(const dao::Recordset&) { ++picks; }
    Q_INVOKABLE void WpiszSWPRO(const dao::Recordset&) { ++picks; }
    Q_INVOKABLE void WpiszSWKLA(const dao::Recordset&) { ++picks; }
    Q_INVOKABLE void WpiszMGKAR(const dao::Recordset&, const QString&) { ++picks; }
    Q_INVOKABLE bool WpiszMGDOK(const dao::Recordset&, const dao::Recordset&, const QString&) { return ++picks; }
    Q_INVOKABLE bool WpiszFADOK(const dao::Recordset&, const dao::Recordset&, const QString&) { return ++picks; }
    Q_INVOKABLE bool WpiszZMDOK(const dao::Recordset&, const dao::Recordset&, const QString&) { return ++picks; }
    int picks = 0;
};

class ListWindowsTest : public StockCardViewTest {
protected:
    ListWindowsTest() { programs = {QStringLiteral("MG"), QStringLiteral("FA"), QStringLiteral("ZM")}; }
    void SetUp() override
    {
        StockCardViewTest::SetUp();
        qRegisterMetaType<dao::Recordset>();
        exec(QStringLiteral("INSERT INTO swkon (Indgko, Nazwa, Symbol, RachLk, RachBank, Rachunek) VALUES "
                            "(1, 'Łódzka Spółka', 'LS', '12', '10201026', '0000123')"));
        exec(QStringLiteral("UPDATE swkon SET Aktywny = True"));
        exec(QStringLiteral("INSERT INTO swksp (Indksp, Nazwa) VALUES ('PKWiU', 'Klasyfikacja wyrobów')"));
        exec(QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa) VALUES ('PKWiU', '25.94', 'Śruby'), "
                            "('PKWiU', '25.93', 'Wyroby z drutu')"));
        exec(QStringLiteral("INSERT INTO mgrea (Indrmg, Inddok, Numer, Nazwa, sposob) VALUES (1, 'AS', '1', "
                            "'Spis roczny', 'Spis z natury')"));
        exec(QStringLiteral("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Nazwa, Indjed, Ilosc) VALUES "
                            "(1, 'AS', '1', 1, 1, 'Śruba M8', 'szt', 3), (1, 'AS', '1', 2, 2, 'Nakrętka M8', 'szt', 4)"));
        exec(QStringLiteral("INSERT INTO swrsp (Indrsp, Nazwa, PodstawaVAT, SposobVAT) VALUES "
                            "(1, 'Sprzedaż A', 'NETTO', 'POZYCJE')"));
        exec(QStringLiteral("INSERT INTO fadok (Indrsp, Inddok, Numer, Indkon) VALUES (1, 'FV', '1/2025', 1), "
                            "(1, 'FV', '2/2025', 1)"));
        exec(QStringLiteral("INSERT INTO fapoz (Indrsp, Numer, Pozycja, Wskkor, Indpro, Ilosc) VALUES "
                            "(1, '1/2025', 1, False, 1, 2), (1, '2/2025', 1, False, 2, 1)"));
        exec(QStringLiteral("INSERT INTO swrzm (Indrzm, Nazwa, PodstawaVAT, Rodzaj) VALUES (1, 'Zamówienia A', 'NETTO', 'O')"));
        exec(QStringLiteral("INSERT INTO swspd (Indspd, Nazwa) VALUES (1, 'Kurier')"));
        exec(QStringLiteral("INSERT INTO swstz (Indstz, Nazwa, Rodzaj) VALUES (1, 'Nowe', 'O')"));
        exec(QStringLiteral("INSERT INTO zmdok (Indrzm, Inddok, Numer, Indkon, Indspd, Indstz) VALUES "
                            "(1, 'ZAM', 'Z1', 1, 1, 1), (1, 'ZAM', 'Z2', 1, 1, 1)"));
        exec(QStringLiteral("INSERT INTO zmpoz (Indrzm, Numer, Pozycja, Indpro, Ilosc, Cena) VALUES "
                            "(1, 'Z1', 1, 1, 2, 3), (1, 'Z2', 1, 2, 1, 5)"));
        zz::resetWindowMakers();
        zz::registerMasterdataWindows();
        zz::registerDocumentWindows();
        zz::registerStocktakingWindows();
    }
    void TearDown() override
    {
        QWidget keys; // Ctrl+Enter leaves Qt believing Ctrl is held
        QTest::keyRelease(&keys, Qt::Key_Control);
        for (QWidget* w : zz::loadedWindows())
            zz::discardWindow(w);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zz::resetWindowMakers();
        StockCardViewTest::TearDown();
    }

    // The list `name`, loaded, shown and given at least two rows where its filter bar needs a
    // choice (a register, a sheet).
    zz::KarListWindow* open(const QString& name)
    {
        auto* list = qobject_cast<zz::KarListWindow*>(zz::loadWindow(name));
        EXPECT_NE(list, nullptr) << name.toStdString();
        if (!list)
            return nullptr;
        list->resize(900, 500);
        list->show();
        if (auto* picker = qobject_cast<zz::DajDokument*>(list)) {
            for (int key : {1, 2})
                if (picker->DataSource()->RecordCount() < 2)
                    picker->cmbRejestr->setValue(vb::Variant(std::int32_t(key)));
        }
        if (auto* sheets = qobject_cast<zz::karMGREM*>(list))
            sheets->cmbArkusz->setValue(vb::Variant(QStringLiteral("1")));
        EXPECT_GE(list->DataSource()->RecordCount(), 2) << name.toStdString();
        return list;
    }
    static QLineEdit* quickBox(zz::KarListWindow* list)
    {
        for (QLineEdit* box : list->findChildren<QLineEdit*>())
            if (box->objectName().startsWith(QLatin1String("txt")) && box->isVisibleTo(list))
                return box;
        return nullptr;
    }
    // Right-clicks row `row` of the list's grid; `whileShown` runs while its context menu is
    // open, which is then closed.
    static void rightClick(zz::KarListWindow* list, int row, const std::function<void(QMenu*)>& whileShown = {})
    {
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            closer.stop();
            if (whileShown)
                whileShown(menu);
            menu->close();
        });
        closer.start(10);
        const QRect cell = list->grid()->visualRect(list->grid()->model()->index(row, 0));
        QTest::mouseClick(list->grid()->viewport(), Qt::RightButton, {}, cell.center());
    }
    QStringList reported() const
    {
        QStringList labels;
        for (const zz::ErrorReport& r : errors.reports())
            labels << r.label;
        return labels;
    }

    zz::RecordingErrorReporter errors;
    zz::ScopedErrorReporter errorScope{&errors};
};

TEST_F(ListWindowsTest, EveryWayOfReloadingLeavesTheFirstRowCurrent)
{
    const QStringList names = zz::registeredListWindows();
    ASSERT_EQ(names.size(), 14);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        zz::KarListWindow* list = open(name);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->grid()->currentRow(), 0) << "after loading";
        QLineEdit* box = quickBox(list);
        ASSERT_NE(box, nullptr);
        const std::vector<std::pair<const char*, std::function<void()>>> ways = {
            {"Wybierz", [&] { list->button(QStringLiteral("cmdWybierz"))->click(); }},
            {"Enter", [&] { QTest::keyClick(box, Qt::Key_Return); }},
            {"F5", [&] { QTest::keyClick(list->grid(), Qt::Key_F5); }},
            {"header", [&] { Q_EMIT list->grid()->horizontalHeader()->sectionClicked(1); }},
            {"automatic refresh", [&] { zz::callMember(list, "KarRefresh", {true}); }},
        };
        for (const auto& [way, reload] : ways) {
            list->grid()->setCurrentRow(1);
            ASSERT_EQ(list->grid()->currentRow(), 1) << way;
            reload();
            EXPECT_EQ(list->grid()->currentRow(), 0) << way;
            EXPECT_FALSE(list->currentKey().isEmpty()) << way;
        }
        // A saved row stays current wherever it stands.
        if (name != QLatin1String("karMGDOK") && !qobject_cast<zz::DajDokument*>(list)) {
            const QString key = list->DataSource()->value(1, list->DataSource()->fieldIndex(list->keyFieldName())).toString();
            zz::callMember(list, "KarRefreshRow", {QStringLiteral("Popraw"), QVariant(key)});
            EXPECT_EQ(list->currentKey().toString(), key);
        }
        zz::discardWindow(list);
    }
    EXPECT_TRUE(reported().isEmpty()) << reported().join(u',').toStdString();
}

TEST_F(ListWindowsTest, CtrlEnterInAPickersQuickFilterBoxPicksOnce)
{
    for (const QString& name : zz::registeredListWindows()) {
        if (!name.startsWith(QLatin1String("daj")))
            continue;
        auto* picker = qobject_cast<zz::KarPickerWindow*>(open(name));
        ASSERT_NE(picker, nullptr) << name.toStdString();
        SCOPED_TRACE(name.toStdString());
        AnyReceiver receiver;
        picker->setOknoParent(&receiver);
        QLineEdit* box = quickBox(picker);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // A filter typed but not applied: a reload before the pick would change the query.
        QTest::keyClicks(box, QStringLiteral("1"));
        const QString source = picker->DataSource()->RecordSource();
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(receiver.picks, 1);
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(picker->DataSource()->RecordSource().toStdString(), source.toStdString());
        QWidget keys;
        QTest::keyRelease(&keys, Qt::Key_Control);
        zz::discardWindow(picker);
    }
    EXPECT_TRUE(reported().isEmpty()) << reported().join(u',').toStdString();
}

// The edit items of the context menu, as each list enables them: "&Nowy", "&Popraw" and
// "&Usuń" follow the list's "&Nowy" button in the master-data lists, its pickers and the
// sheets, are always on in the sales-document picker and always off in the others.
TEST_F(ListWindowsTest, TheContextMenusEditItemsFollowEachListsRule)
{
    zz::mdiMenu main;
    const std::map<QString, bool> enabled = {
        {QStringLiteral("karSWKON"), true},  {QStringLiteral("karSWPRO"), true},  {QStringLiteral("karSWKLA"), true},
        {QStringLiteral("karMGDOK"), false}, {QStringLiteral("karMGPOZ"), false}, {QStringLiteral("karMGKAR"), false},
        {QStringLiteral("karMGREM"), true},  {QStringLiteral("dajSWKON"), true},  {QStringLiteral("dajSWPRO"), true},
        {QStringLiteral("dajMGKAR"), false}, {QStringLiteral("dajSWKLA"), true},  {QStringLiteral("dajFADOK"), true},
        {QStringLiteral("dajMGDOK"), false}, {QStringLiteral("dajZMDOK"), false},
    };
    for (const QString& name : zz::registeredListWindows()) {
        SCOPED_TRACE(name.toStdString());
        zz::KarListWindow* list = open(name);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(enabled.count(name));
        for (bool before : {true, false}) {
            QAction* nowy = zz::mainMenuItem(QStringLiteral("mnuRSNowy"));
            ASSERT_NE(nowy, nullptr);
            nowy->setEnabled(before);
            rightClick(list, 0);
            for (const char* item : {"mnuRSNowy", "mnuRSPopraw", "mnuRSUsun"})
                EXPECT_EQ(zz::mainMenuItem(QLatin1String(item))->isEnabled(), enabled.at(name)) << item;
        }
        zz::discardWindow(list);
    }
}

// The filter editor takes a condition's column from the list's select list: every column
// of every list is one its section's saved filters may name, of the type the list yields.
TEST_F(ListWindowsTest, EveryColumnOfEveryListCanCarryASavedFiltersCondition)
{
    for (const QString& name : zz::registeredListWindows()) {
        SCOPED_TRACE(name.toStdString());
        zz::KarListWindow* list = open(name);
        ASSERT_NE(list, nullptr);
        if (list->RegSection().isEmpty())
            continue; // a list without saved filters
        const QList<zz::KarField> fields = zz::sectionFields(list->RegSection());
        const QStringList pola = zz::WczytajPola(list->DataSource()->selectText());
        ASSERT_EQ(pola.size(), list->DataSource()->FieldsCount());
        for (int k = 0; k < pola.size(); ++k) {
            const zz::KarField* field = nullptr;
            for (const zz::KarField& f : fields)
                if (f.field.trimmed().compare(pola[k], Qt::CaseInsensitive) == 0)
                    field = &f;
            if (!field) {
                ADD_FAILURE() << "column " << k << " not registered: " << pola[k].toStdString();
                continue;
            }
            EXPECT_EQ(int(field->type), int(zz::filterFieldType(int(list->DataSource()->fieldType(k)))))
                << "column " << k << ": " << pola[k].toStdString();
            EXPECT_TRUE(list->KarRefresh(true, {{{pola[k], zz::KarOperator::IsNotNull, QString()}}}, {},
                                         QStringLiteral("niepusta"), QStringLiteral("Test")))
                << "column " << k << ": " << pola[k].toStdString();
        }
    }
    EXPECT_TRUE(reported().isEmpty()) << reported().join(u',').toStdString();
}

// The bank account, the contractor lists' computed column, filtered by a part of its number.
TEST_F(ListWindowsTest, TheContractorsBankAccountFiltersBothContractorLists)
{
    for (const char* name : {"karSWKON", "dajSWKON"}) {
        SCOPED_TRACE(name);
        zz::KarListWindow* list = open(QLatin1String(name));
        ASSERT_NE(list, nullptr);
        const QString pole = zz::WczytajPola(list->DataSource()->selectText()).last();
        EXPECT_EQ(pole, QStringLiteral("swkon.rachlk & ' ' & swkon.rachbank & ' ' & swkon.rachunek"));
        ASSERT_TRUE(list->KarRefresh(true, {{{pole, zz::KarOperator::Like, QStringLiteral("12 10201026*")}}}, {},
                                     QStringLiteral("Rachunek"), QStringLiteral("Bank")));
        ASSERT_EQ(list->DataSource()->RecordCount(), 1);
        EXPECT_EQ(list->grid()->cellValue(0, list->DataSource()->fieldIndex(QStringLiteral("Symbol"))).toString(),
                  QStringLiteral("LS"));
        zz::discardWindow(list);
    }
    EXPECT_TRUE(reported().isEmpty()) << reported().join(u',').toStdString();
}

// The context menu's "&Usuń" chosen over a picker that stands over an open card file of the
// same records: the picker deletes its own row, after its own question; the card file behind
// it is not asked. With no list active the command reaches nobody.
TEST_F(ListWindowsTest, TheContextMenusCommandsActOnTheListWhoseGridOpenedIt)
{
    zz::mdiMenu main;
    zz::installMainCommands(main);
    main.show();
    zz::KarListWindow* card = open(QStringLiteral("karSWKLA"));
    ASSERT_NE(card, nullptr);
    main.mdiArea()->setActiveSubWindow(main.mdiArea()->addSubWindow(card));
    card->parentWidget()->show();
    zz::KarListWindow* picker = open(QStringLiteral("dajSWKLA"));
    ASSERT_NE(picker, nullptr);
    QApplication::setActiveWindow(picker);
    ASSERT_EQ(zz::OknoKar(), picker);

    zz::testing::ScriptedPrompts prompts;
    const QString symbol = picker->grid()->cellValue(1, 2).toString();
    prompts.expectMessage(QStringLiteral("Symbol klasyfikacji: ") + symbol + QStringLiteral(" - ")
                              + picker->grid()->cellValue(1, 3).toString() + QStringLiteral(" zostanie usunięty. Usunąć symbol?"),
                          ui::vbYes);
    rightClick(picker, 1, [](QMenu* menu) {
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String("mnuRSUsun") && a->isVisible() && a->isEnabled())
                a->trigger();
    });
    EXPECT_TRUE(prompts.pending().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM swkla WHERE Symksp = ?"), {symbol}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM swkla")), 1);

    // A dialog active: neither list is reached.
    QDialog other(&main);
    other.show();
    QApplication::setActiveWindow(&other);
    for (const char* command : {"mnuRSNowy", "mnuRSPopraw", "mnuRSUsun"}) {
        main.command(QLatin1String(command))->setEnabled(true);
        main.runCommand(QLatin1String(command));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM swkla")), 1);
    EXPECT_EQ(card->EditorWindow(), nullptr);
    EXPECT_EQ(picker->EditorWindow(), nullptr);
    EXPECT_TRUE(reported().isEmpty()) << reported().join(u',').toStdString();
}

} // namespace
} // namespace documents::testing

#include "list_windows_test.moc"
