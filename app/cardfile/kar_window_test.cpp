// The card file, picker and editor over a fixture table: quick search, sorting by header
// clicks, the saved filter's life, reloads that keep the row's screen line, delete, layout
// persistence, the menu states on activation, the picker's callback and FormCloseAll.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/cardfile/grid_context_menu.h"
#include "app/cardfile/grid_rows.h"
#include "app/cardfile/progress_bar.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/shell/main_window_items.h"
#include "app/cardfile/kar_test_support.h"
#include "app/cardfile/menu_card.h"
#include "app/shell/form_routines.h"
#include "app/cardfile/sum_bar.h"
#include "platform/vb/format.h"
#include "app/shell/layout_persistence.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

// Receives the picker's callback after the picker is given it through setOknoParent; WpiszTEST is
// Q_INVOKABLE, so Qt's meta-object system can invoke it by name, and it only records what it was
// handed.
class PickReceiver : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void WpiszTEST(const dao::Recordset& rs)
    {
        dao::Recordset r = rs;
        // Records the picked record's nazwa field as text, so the test can check both which record
        // arrived and how many callbacks came.
        picked << r.Fields(QStringLiteral("nazwa")).Value().toString();
    }
    // Names in the order the callbacks arrived; the picker test checks its size to show that a
    // deleted record brings no second entry.
    QStringList picked;
};

// Reads one column's cell text over the grid's visible rows, top to bottom, so expectations
// compare rows in the order shown; a grid with no rows gives an empty list.
QStringList column(KarGrid* grid, int col)
{
    QStringList values;
    for (int r = 0; r < grid->visibleRowsCount(); ++r)
        values << grid->cellValue(r, col).toString();
    return values;
}

// Empty subclass, so every test below gets its own fixture name while KarTest supplies the setup
// and the helpers called unqualified here.
class KarWindowTest : public KarTest {};

TEST_F(KarWindowTest, QuickSearchMatchesPrefixesWithQuotedTextAndRefusesBadPatterns)
{
    addRows(12);
    BaseDb().Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa) VALUES ('O''B', 'apostrof')"));
    TestCardFile w;
    w.KarLoad();
    // The twelve rows from addRows plus the inserted one make 13; the doubled quote in the SQL
    // literal stores a single apostrophe, so the new row's symbol is O'B.
    EXPECT_EQ(w.DataSource()->RecordCount(), 13);

    // Pairs the text typed into the quick-search box with the symbols expected in column 1, in the
    // sort order set just below.
    struct Case { QString typed; QStringList symbols; };
    const std::vector<Case> cases{
        {QStringLiteral("S01"), {QStringLiteral("S010"), QStringLiteral("S011"), QStringLiteral("S012")}},
        {QStringLiteral("s00?"), {}},                 // wildcards of the user keep working
        {QStringLiteral("O'"), {QStringLiteral("O'B")}},
        {QStringLiteral("S01[!0]"), {QStringLiteral("S011"), QStringLiteral("S012")}},
        {QStringLiteral("x' OR 1=1 --"), {}},
    };
    // Order "2" sorts by the query's second column, which grid section 1 shows as Symbol, so each
    // expected list is in symbol order.
    w.setSortOrder(QStringLiteral("2"));
    for (const Case& c : cases) {
        w.symbol->setText(c.typed);
        // Quick search without the saved filter; the typed text is streamed into the message, so a
        // failure names its case.
        ASSERT_TRUE(w.KarRefresh(false)) << c.typed.toStdString();
        // Lowercase "s00?" is checked by count: 9 rows (S001 through S009) show that matching
        // ignores case and that "?" stands for exactly one character.
        if (c.typed == QLatin1String("s00?"))
            EXPECT_EQ(w.DataSource()->RecordCount(), 9);
        else
            EXPECT_EQ(column(w.grid(), 1), c.symbols) << c.typed.toStdString();
    }
    // The description keeps the typed text verbatim after "Symbol = " and ends with "; ", even
    // though the search treated that text as plain characters and found nothing.
    EXPECT_EQ(w.FiltrOpis(), QStringLiteral("Symbol = x' OR 1=1 --; "));

    w.symbol->setText(QStringLiteral("S[0"));
    // An unclosed bracket is not a valid pattern: KarRefresh returns false instead of running a
    // query.
    EXPECT_FALSE(w.KarRefresh(false));
    // The refusal is reported exactly once, under a label made of the section name and the method
    // name.
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("Testy:KarRefresh")});

    // A saved filter's value with a quote finds its row, and only that row.
    w.symbol->clear();
    // With the quick-search box cleared first, only the saved condition narrows this refresh, and
    // the new row's name contains an apostrophe.
    BaseDb().Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa) VALUES ('OB2', 'O''Brien')"));
    ASSERT_TRUE(w.KarRefresh(true, {{{QStringLiteral("tkon.nazwa"), KarOperator::Equal, QStringLiteral("O'Brien")}}},
                             {}, QStringLiteral("Nazwa = O'Brien"), QStringLiteral("Irlandczyk")));
    // An Equal condition whose value contains a quote matches only OB2, so the value is compared
    // as text and not spliced into the SQL.
    EXPECT_EQ(column(w.grid(), 1), QStringList{QStringLiteral("OB2")});
}

TEST_F(KarWindowTest, HeaderClicksToggleTheSortAndKeepTheSavedFilter)
{
    addRows(20);
    TestCardFile w;
    w.KarLoad();
    // A saved filter with kwota <= 5 leaves 5 of the 20 rows; the two trailing strings are its
    // description and its name.
    ASSERT_TRUE(w.KarRefresh(true, {{{QStringLiteral("tkon.kwota"), KarOperator::LessOrEqual, QStringLiteral("5")}}},
                             {}, QStringLiteral("Kwota <= 5"), QStringLiteral("Małe")));
    EXPECT_EQ(w.DataSource()->RecordCount(), 5);

    // Clicking section 2 sorts by order number 3 (the section index plus one), ascending on the
    // first click, so the first name is Nazwa 001.
    Q_EMIT w.grid()->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(w.SortOrder(), QStringLiteral("3 ASC"));
    EXPECT_EQ(column(w.grid(), 2).first(), QStringLiteral("Nazwa 001"));
    // A second click on the same section flips the sort to DESC; the filter still keeps 001 to
    // 005, so Nazwa 005 now comes first.
    Q_EMIT w.grid()->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(w.SortOrder(), QStringLiteral("3 DESC"));
    EXPECT_EQ(column(w.grid(), 2).first(), QStringLiteral("Nazwa 005"));
    EXPECT_EQ(w.DataSource()->RecordCount(), 5) << "the filter survives header clicks";
    // The query text ends with the new ORDER BY, and the saved condition stays ANDed in, in
    // parentheses, so sorting rebuilds the query without dropping the filter.
    EXPECT_TRUE(w.DataSource()->RecordSource().endsWith(QStringLiteral(" ORDER BY 3 DESC")));
    EXPECT_TRUE(w.DataSource()->RecordSource().contains(QStringLiteral(" And ( tkon.kwota <= 5 )")));

    // With no conditions passed, KarRefresh(true) applies the filter saved last, including its
    // name.
    ASSERT_TRUE(w.KarRefresh(true)); // re-applies the filter last set
    EXPECT_EQ(w.DataSource()->RecordCount(), 5);
    EXPECT_EQ(w.FilterName(), QStringLiteral("Małe"));

    // A condition on a column the section lacks, or a value that is no number, is refused
    // and leaves the saved filter as it was.
    EXPECT_FALSE(w.KarRefresh(true, {{{QStringLiteral("haslo"), KarOperator::Equal, QStringLiteral("x")}}}, {}, {}, {}));
    // "1; DROP" is not a number for the numeric kwota column, so the condition is refused before
    // any query runs.
    EXPECT_FALSE(w.KarRefresh(true, {{{QStringLiteral("tkon.kwota"), KarOperator::Equal, QStringLiteral("1; DROP")}}},
                              {}, {}, {}));
    // Each refusal adds one report: the unknown column and the non-numeric value make 2.
    EXPECT_EQ(reportedLabels().size(), 2);
    // Neither refused call replaced the saved filter, so reapplying it still gives 5 rows.
    ASSERT_TRUE(w.KarRefresh(true));
    EXPECT_EQ(w.DataSource()->RecordCount(), 5);

    // A column of another list of the section that this list's query lacks: the database
    // refuses the query, the list shows no rows rather than stale ones.
    registerSectionFields(QStringLiteral("Testy"), {{QStringLiteral("tkon.brak"), KarFieldType::Text}});
    EXPECT_FALSE(w.KarRefresh(true, {{{QStringLiteral("tkon.brak"), KarOperator::Equal, QStringLiteral("x")}}}, {}, {}, {}));
    // The database rejects the query, and the grid is emptied instead of keeping the previous 5
    // rows.
    EXPECT_EQ(w.grid()->model()->rowCount(), 0);
    // The database failure is reported too, making the third report.
    EXPECT_EQ(reportedLabels().size(), 3);

    // KarRefresh(false) drops the saved filter: all 20 rows come back, and both the filter name
    // and its description are cleared.
    ASSERT_TRUE(w.KarRefresh(false)); // "Wybierz", F5, a group change
    EXPECT_EQ(w.DataSource()->RecordCount(), 20);
    EXPECT_TRUE(w.FilterName().isEmpty());
    EXPECT_TRUE(w.FiltrOpis().isEmpty());
}

TEST_F(KarWindowTest, RefreshRowKeepsTheScreenLineAndANewRecordBecomesCurrent)
{
    addRows(60);
    TestCardFile w;
    w.resize(600, 300);
    w.show();
    w.KarLoad();
    w.grid()->setCurrentRow(30);
    w.grid()->setFirstVisibleRow(26);
    ASSERT_EQ(w.grid()->currentScreenLine(), 4);
    // The key is copied as a string before any rows are deleted, so the comparison below does not
    // depend on the old row.
    const QVariant key = QVariant(w.currentKey().toString());

    // Deleting keys 1 to 10 removes ten rows above the current record, so in order "1" it moves
    // from row 30 to row 20.
    BaseDb().Execute(QStringLiteral("DELETE FROM tkon WHERE indkon <= 10"));
    w.KarRefreshRow(QStringLiteral("Popraw"), key);
    EXPECT_EQ(w.currentKey().toString(), key.toString());
    EXPECT_EQ(w.grid()->currentRow(), 20);
    EXPECT_EQ(w.grid()->currentScreenLine(), 4);

    // The editor saves a new record; the list makes it current.
    w.cmdNowy_Click();
    auto* editor = dynamic_cast<TestEditor*>(w.EditorWindow());
    ASSERT_NE(editor, nullptr);
    // cmdNowy opens the editor in "Nowy" mode, the tag a save treats as an insert.
    EXPECT_EQ(editor->Tag(), QStringLiteral("Nowy"));
    editor->nazwa->setText(QStringLiteral("Nowy kontrahent"));
    ASSERT_TRUE(editor->KarZapisz(editor->Tag()));
    // After the first save the tag becomes "Popraw", so later saves update this record, and the
    // list makes it current with its new name.
    EXPECT_EQ(editor->Tag(), QStringLiteral("Popraw"));
    EXPECT_EQ(w.grid()->cellValue(w.grid()->currentRow(), 2).toString(), QStringLiteral("Nowy kontrahent"));
    // The second save updates the same record.
    editor->nazwa->setText(QStringLiteral("Zmieniony"));
    ASSERT_TRUE(editor->KarZapisz(editor->Tag()));
    // 50 rows survived the delete; the new record makes 51, so the second save updated the record
    // and did not insert another.
    EXPECT_EQ(w.DataSource()->RecordCount(), 51);

    // The open editor follows the list's row.
    w.grid()->setCurrentRow(0);
    // Moving the list to row 0 reloads the open editor; after the delete, row 0 holds key 11, so
    // the editor shows Nazwa 011.
    EXPECT_EQ(editor->keyText(), w.currentKey().toString());
    EXPECT_EQ(editor->nazwa->text(), QStringLiteral("Nazwa 011"));
}

TEST_F(KarWindowTest, DeleteAsksAndMovesToTheNextRowOrThePreviousAtTheEnd)
{
    addRows(5);
    TestCardFile w;
    w.KarLoad(); // order "1": keys 1..5
    ScriptedPrompts prompts;
    // The question names the record's nazwa and has Yes/No buttons with the second (No) as the
    // default; answering Yes deletes key 2 from row 1.
    prompts.expectMessage(QStringLiteral("Rekord: Nazwa 002 zostanie usunięty. Usunąć?"), ui::vbYes,
                          ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
    w.grid()->setCurrentRow(1);
    w.cmdUsun_Click();
    EXPECT_EQ(w.DataSource()->RecordCount(), 4);
    // After a delete in the middle, the next row (key 3) becomes current.
    EXPECT_EQ(w.currentKey().toString(), QStringLiteral("3"));

    // Keys 1, 3, 4 and 5 remain, so row 3 is key 5, the last one; after it is deleted the previous
    // row, key 4, becomes current.
    prompts.expectMessage(QStringLiteral("Rekord: Nazwa 005 zostanie usunięty. Usunąć?"), ui::vbYes);
    w.grid()->setCurrentRow(3);
    w.cmdUsun_Click();
    EXPECT_EQ(w.currentKey().toString(), QStringLiteral("4"));

    // Answering No leaves the table as it was: 3 rows.
    prompts.expectMessage(QStringLiteral("Rekord: Nazwa 001 zostanie usunięty. Usunąć?"), ui::vbNo);
    w.grid()->setCurrentRow(0);
    w.cmdUsun_Click();
    EXPECT_EQ(w.DataSource()->RecordCount(), 3);

    // A read-only user reaches nothing, whatever calls the delete.
    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), false, QStringLiteral("P"));
    // No prompt is queued for this call under the "P" user, and the row count stays at 3.
    w.cmdUsun_Click();
    EXPECT_EQ(w.DataSource()->RecordCount(), 3);
}

TEST_F(KarWindowTest, LayoutIsSavedAndRestoredPerScreenWidth)
{
    addRows(3);
    {
        TestCardFile w;
        w.KarLoad();
        // Widen section 2, hide section 4 and sort by section 1, then save with "1"; the block
        // ends so the window is gone before the values are read back.
        w.grid()->horizontalHeader()->resizeSection(2, 210);
        w.grid()->horizontalHeader()->setSectionHidden(4, true);
        Q_EMIT w.grid()->horizontalHeader()->sectionClicked(1);
        w.KarSaveParam(QStringLiteral("1"));
    }
    // Section 1 became order "2 ASC", stored under the key "Order Testy".
    EXPECT_EQ(RegParProgRead(QStringLiteral("Order Testy"), QString()), QStringLiteral("2 ASC"));
    // The column layout's key ends in a backslash followed by the screen width, so each width
    // keeps its own layout.
    EXPECT_TRUE(columnKey(QStringLiteral("Testy")).endsWith(QLatin1Char('\\') + screenWidthText()));
    {
        TestCardFile w;
        w.KarLoad();
        EXPECT_EQ(w.SortOrder(), QStringLiteral("2 ASC"));
        // A fresh window gets the saved width back, allowing 2 pixels either way.
        EXPECT_NEAR(w.grid()->horizontalHeader()->sectionSize(2), 210, 2);
        EXPECT_TRUE(w.grid()->horizontalHeader()->isSectionHidden(4));
        EXPECT_FALSE(w.grid()->horizontalHeader()->isSectionHidden(3));
        // "0" returns to the standard order at once and to the designed columns next time.
        ScriptedPrompts().expectMessage(
            QStringLiteral("Standardowa szerokość kolumn tablicy zostanie ustawiona po ponownym otwarciu okna."),
            ui::vbOK);
        // "0" sets the order back to "1 DESC" at once, while the message says column widths return
        // to standard only when the window is reopened.
        w.KarSaveParam(QStringLiteral("0"));
        EXPECT_EQ(w.SortOrder(), QStringLiteral("1 DESC"));
    }
    {
        TestCardFile w;
        w.KarLoad();
        // The reopened window shows section 4 again, so "0" dropped the saved columns.
        EXPECT_FALSE(w.grid()->horizontalHeader()->isSectionHidden(4));
    }
    // A remembered order that is not the window's own form is not used.
    RegParProgSave(QStringLiteral("Order Testy"), QStringLiteral("1; DELETE FROM tkon"));
    TestCardFile w;
    w.KarLoad();
    // The stored order text is not of the form this window uses, so the window falls back to "1"
    // and the table keeps its 3 rows.
    EXPECT_EQ(w.SortOrder(), QStringLiteral("1"));
    EXPECT_EQ(w.DataSource()->RecordCount(), 3);
}

// A main window with the items the card-file commands switch.
struct FakeMain {
    // Builds the object named "mdiMenu" with one disabled action per menu item the commands
    // switch, plus a toolbar whose third action is Sumuj, and registers it so the card-file code
    // can reach it.
    FakeMain()
    {
        window.setObjectName(QStringLiteral("mdiMenu"));
        for (const char* name : {"mnuKarZnajdz", "mnuKarFiltr", "mnuEdycjaZaznaczWiersze", "mnuEdycjaKopiujWiersze",
                                 "mnuEdycjaKopiujAdres", "mnuKarSumuj", "mnuBazaDrukuj", "mnuRSDrukuj", "mnuRSFiltr",
                                 "mnuRSSumuj"}) {
            auto* a = new QAction(&window);
            a->setObjectName(QLatin1String(name));
            a->setEnabled(false);
        }
        auto* bar = new QToolBar(&window);
        for (const char* tip : {"Drukuj...", "Filtr...", "Sumuj"}) {
            QAction* a = bar->addAction(QLatin1String(tip));
            a->setToolTip(QLatin1String(tip));
        }
        registerWindow(&window);
    }
    // The name must be one of the actions created above; for any other name findChild returns
    // nullptr.
    bool on(const char* name) const { return window.findChild<QAction*>(QLatin1String(name))->isEnabled(); }
    QWidget window;
};

TEST_F(KarWindowTest, CardFileCommandsFollowActivation)
{
    FakeMain main;
    TestCardFile w;
    w.KarLoad();
    // Activating a loaded card file enables its search, filter, row, copy and print items.
    w.setActive(true);
    for (const char* name : {"mnuKarZnajdz", "mnuKarFiltr", "mnuEdycjaZaznaczWiersze", "mnuEdycjaKopiujWiersze",
                             "mnuBazaDrukuj", "mnuRSFiltr"})
        EXPECT_TRUE(main.on(name)) << name;
    // Sumuj stays off because this window has no sum bar.
    EXPECT_FALSE(main.on("mnuKarSumuj")) << "a card file without a sum bar keeps Sumuj off";
    // The contractor-like list has no sum bar: the "Sumuj" button is disabled.
    w.show();
    QApplication::setActiveWindow(&w);
    // The toolbar actions follow their creation order, so index 2 is the "Sumuj" button.
    QAction* sumuj = main.window.findChild<QToolBar*>()->actions().at(2);
    sumuj->setEnabled(true);
    // The button is turned on by hand first, so disabling it here shows the sync acting on the
    // active window, which has no sum bar.
    GridSumMenuSync();
    EXPECT_FALSE(sumuj->isEnabled());
    // Deactivating turns the card-file items off again.
    w.setActive(false);
    for (const char* name : {"mnuKarZnajdz", "mnuKarFiltr", "mnuEdycjaKopiujWiersze", "mnuBazaDrukuj"})
        EXPECT_FALSE(main.on(name)) << name;

    // Printing: "P+W" prints even with no card file active, "P" never.
    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), false, QStringLiteral("P+W"));
    // A "P+W" user gets Drukuj enabled even with no card file active.
    MenuPrintEnable(false);
    EXPECT_TRUE(main.on("mnuBazaDrukuj"));
    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), false, QStringLiteral("P"));
    // A "P" user gets both print items off, even when a card file is active.
    MenuPrintEnable(true);
    EXPECT_FALSE(main.on("mnuBazaDrukuj"));
    EXPECT_FALSE(main.on("mnuRSDrukuj"));
}

TEST_F(KarWindowTest, PickerCallsBackWithTheRecordAndHides)
{
    addRows(4);
    PickReceiver receiver;
    TestPicker p;
    p.KarLoad();
    // The receiver named here is the object whose WpiszTEST the picker calls when a record is
    // chosen.
    p.setOknoParent(&receiver);
    p.show();
    // KarSetRow counts from 1 in this list: 3 lands on key 3, while 0 leaves the current row as it
    // was.
    p.KarSetRow(3);
    EXPECT_EQ(p.currentKey().toString(), QStringLiteral("3"));
    p.KarSetRow(0); // nothing
    EXPECT_EQ(p.currentKey().toString(), QStringLiteral("3"));
    // Passes the current record to the receiver, which records Nazwa 003, and hides the picker.
    p.cmdWpisz_Click();
    EXPECT_EQ(receiver.picked, QStringList{QStringLiteral("Nazwa 003")});
    EXPECT_FALSE(p.isVisible());

    // A record deleted by someone else since the list was read gets no callback.
    p.show();
    BaseDb().Execute(QStringLiteral("DELETE FROM tkon WHERE indkon = 3"));
    // The record is read again before the callback; because it was deleted, no callback comes, yet
    // the picker still hides.
    p.cmdWpisz_Click();
    EXPECT_EQ(receiver.picked.size(), 1);
    EXPECT_FALSE(p.isVisible());
}

TEST_F(KarWindowTest, APickersButtonsAreNeverCutAtItsOwnSize)
{
    // A picker with the quick-search boxes of the product picker, at a picker's size: its
    // buttons wrap to a row of their own rather than lose letters of their captions.
    class SearchingPicker : public TestPicker {
    public:
        // Three quick-search boxes and two extra buttons crowd a 640-pixel-wide picker to force
        // its buttons to wrap.
        SearchingPicker()
        {
            addQuickText(new QLineEdit, QStringLiteral("Symbol"), QStringLiteral("tkon.symbol"));
            addQuickText(new QLineEdit, QStringLiteral("Nazwa produktu"), QStringLiteral("tkon.nazwa"));
            addQuickText(new QLineEdit, QStringLiteral("Nr katalogowy"), QStringLiteral("tkon.notatka"));
            addButton(QStringLiteral("cmdNowy"), QStringLiteral("&Nowy"), [] {});
            addButton(QStringLiteral("cmdPopraw"), QStringLiteral("&Popraw"), [] {});
        }
    };
    addRows(2);
    SearchingPicker p;
    p.resize(640, 600);
    p.show();
    p.KarLoad();
    QApplication::processEvents();
    const QList<QPushButton*> buttons = p.findChildren<QPushButton*>();
    // The two buttons added here, together with the picker's own buttons, make five.
    ASSERT_EQ(buttons.size(), 5);
    for (QPushButton* b : buttons) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_TRUE(b->isVisible());
        // A button at least as wide as its size hint shows its whole caption, and its rectangle
        // must lie inside the picker.
        EXPECT_GE(b->width(), b->sizeHint().width());
        const QRect shown(b->mapTo(&p, QPoint(0, 0)), b->size());
        EXPECT_TRUE(p.rect().contains(shown));
    }
}

TEST_F(KarWindowTest, FormCloseAllStopsAtAnEditorThatRefusesToClose)
{
    addRows(3);
    // Made on the heap, because FormCloseAll closes the windows and they are deleted afterwards.
    auto* w = new TestCardFile;
    w->KarLoad();
    w->grid()->setCurrentRow(0);
    w->cmdPopraw_Click();
    auto* editor = dynamic_cast<TestEditor*>(w->EditorWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->nazwa->text(), QStringLiteral("Nazwa 001"));
    editor->nazwa->setText(QStringLiteral("zmiana"));
    // Marking the field as modified makes closing the editor ask whether to save.
    editor->nazwa->setModified(true);

    ScriptedPrompts prompts;
    // The list asks its editor to close first; the walk then reaches the editor itself.
    prompts.expectMessage(QStringLiteral("Dane zostały zmienione. Zapisać zmiany?"), ui::vbCancel,
                          ui::vbYesNoCancel + ui::vbQuestion);
    // Two prompts are queued: the list asks its editor first, then the walk reaches the editor
    // itself; Cancel both times stops FormCloseAll, and both windows stay loaded.
    prompts.expectMessage(QStringLiteral("Dane zostały zmienione. Zapisać zmiany?"), ui::vbCancel);
    EXPECT_FALSE(FormCloseAll());
    EXPECT_NE(findLoadedWindow(QStringLiteral("karTEST")), nullptr);
    EXPECT_NE(findLoadedWindow(QStringLiteral("dokTEST")), nullptr);

    // One No now discards the edit, so every window closes and FormCloseAll returns true.
    prompts.expectMessage(QStringLiteral("Dane zostały zmienione. Zapisać zmiany?"), ui::vbNo);
    EXPECT_TRUE(FormCloseAll());
    // Pending deferred deletions are run before checking that no window is still registered.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(loadedWindows().isEmpty());
}

TEST_F(KarWindowTest, CancelHidesTheEditorForReuse)
{
    addRows(3);
    TestCardFile w;
    w.KarLoad();
    w.grid()->setCurrentRow(1);
    w.cmdPopraw_Click();
    KarEditorWindow* editor = w.EditorWindow();
    ASSERT_NE(editor, nullptr);
    // Cancel hides the editor and sets its key to "0" without destroying it.
    editor->cmdAnuluj_Click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->keyText(), QStringLiteral("0"));
    w.cmdNowy_Click();
    // cmdNowy reuses that same editor object and switches it to "Nowy".
    EXPECT_EQ(w.EditorWindow(), editor);
    EXPECT_EQ(editor->Tag(), QStringLiteral("Nowy"));
}

TEST_F(KarWindowTest, CopyRowsGivesHeaderAndCellsWithLineBreaksReplaced)
{
    // The parameterised insert carries CR LF, a tab and a lone LF in notatka, the characters the
    // copy must flatten.
    BaseDb().Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa, kwota, notatka) VALUES (?, ?, ?, ?)"),
                     dao::dbFailOnError,
                     {vb::Variant(QStringLiteral("A")), vb::Variant(QStringLiteral("Jeden")), vb::Variant(1.5),
                      vb::Variant(QStringLiteral("linia.\r\ndruga\tkolumna\nkoniec."))});
    BaseDb().Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa) VALUES ('B', 'Dwa')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa) VALUES ('C', 'Trzy')"));
    TestCardFile w;
    w.KarLoad();
    // Each cell is followed by a tab and each line ends in CR LF; with nothing marked, only the
    // header is copied.
    const QString header = QStringLiteral("Nr\tSymbol\tNazwa\tKwota\tNotatka\t\r\n");
    EXPECT_EQ(gridCopyText(*w.grid()), header);

    w.grid()->gridModel()->markRow(2);
    w.grid()->gridModel()->markRow(0);
    // Rows come in marking order (row 2, then row 0), empty fields give empty cells, 1.5 prints as
    // "1,5", and each break or tab becomes one space.
    EXPECT_EQ(gridCopyText(*w.grid()),
              header + QStringLiteral("3\tC\tTrzy\t\t\t\r\n") + QStringLiteral("1\tA\tJeden\t1,5\tlinia. druga kolumna koniec.\t\r\n"));

    // After "Zaznacz wiersze" on the active window every row is copied and the marks go.
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_EQ(QApplication::activeWindow(), &w);
    // KarMarkAll marks all three rows of the active window; GridCopyRows then copies them in grid
    // order and clears the marks.
    KarMarkAll();
    EXPECT_EQ(w.grid()->gridModel()->markedCount(), 3);
    GridCopyRows();
    EXPECT_EQ(QApplication::clipboard()->text(),
              header + QStringLiteral("1\tA\tJeden\t1,5\tlinia. druga kolumna koniec.\t\r\n2\tB\tDwa\t\t\t\r\n3\tC\tTrzy\t\t\t\r\n"));
    EXPECT_EQ(w.grid()->gridModel()->markedCount(), 0);
}

TEST_F(KarWindowTest, SumBarTotalsEqualADirectQueryOverTheRowsShown)
{
    addRows(30);
    FakeMain main;
    TestSumCardFile w;
    w.resize(800, 400);
    w.show();
    w.KarLoad();
    QApplication::setActiveWindow(&w);
    QTableWidget* sum = w.sumBar()->sumGrid();
    // Text of the totals row in column col, or an empty string when that cell has no item.
    auto cell = [sum](int col) { return sum->item(0, col) ? sum->item(0, col)->text() : QString(); };
    // Runs the count and the sum straight on tkon, formatting the sum with "0.00", to give the
    // values the sum bar must match.
    auto direct = [](const QString& where) {
        dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT count(*), sum(kwota) FROM tkon WHERE ") + where,
                                                   dao::RecordsetType::Snapshot);
        const QStringList totals{rs.Fields(0).Value().toString(), vb::formatText(rs.Fields(1).Value(), QStringLiteral("0.00"))};
        rs.Close();
        return totals;
    };

    w.KarSumuj(true);
    EXPECT_TRUE(w.sumBar()->isVisible());
    // Sum column 1 (under Nr) holds the count, and column 4 (under Kwota) holds the sum, over all
    // rows.
    EXPECT_EQ((QStringList{cell(1), cell(4)}), direct(QStringLiteral("1 = 1")));
    GridSumMenuSync();
    QAction* button = main.window.findChild<QToolBar*>()->actions().at(2);
    EXPECT_TRUE(button->isEnabled());
    // With the sum bar shown, the Sumuj button is both enabled and checked.
    EXPECT_TRUE(button->isChecked());

    // The condition value "7,5" uses a decimal comma; the totals must equal a direct query with
    // kwota > 7.5.
    ASSERT_TRUE(w.KarRefresh(true, {{{QStringLiteral("tkon.kwota"), KarOperator::Greater, QStringLiteral("7,5")}}}, {},
                             QStringLiteral("opis"), QStringLiteral("duże")));
    EXPECT_EQ((QStringList{cell(1), cell(4)}), direct(QStringLiteral("kwota > 7.5")));
    // 23 of the 30 rows pass the filter, and the count cell shows that number.
    EXPECT_EQ(cell(1), QStringLiteral("23"));

    // Column widths follow the grid; a hidden column has width 0 under it.
    w.grid()->setColumnWidth(3, 140);
    // Sum columns sit one to the right of grid columns, so grid column 3 at 140 gives sum column 4
    // the width 140.
    EXPECT_EQ(sum->columnWidth(4), 140);
    w.grid()->setColumnHidden(2, true);
    w.KarSumuj(true);
    // After grid column 2 is hidden, sum column 3 under it is given width 0 when the sums are
    // redrawn.
    EXPECT_EQ(sum->columnWidth(3), 0);

    // An empty list shows an empty row, no "0" in the count.
    ASSERT_TRUE(w.KarRefresh(true, {{{QStringLiteral("tkon.kwota"), KarOperator::Greater, QStringLiteral("1000")}}}, {},
                             {}, {}));
    // No rows match kwota > 1000, and both cells are empty rather than showing 0.
    EXPECT_EQ(cell(1), QString());
    EXPECT_EQ(cell(4), QString());

    w.KarSumuj(false);
    EXPECT_FALSE(w.sumBar()->isVisible());
    GridSumMenuSync();
    // Hiding the sum bar unchecks the button at the next sync, and no error was reported along the
    // way.
    EXPECT_FALSE(button->isChecked());
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(KarWindowTest, GridKeysEditDeleteAndReload)
{
    addRows(4);
    TestCardFile w;
    w.show();
    w.KarLoad();
    // kwota < 3 leaves keys 1 and 2, so row 1 is key 2.
    ASSERT_TRUE(w.KarRefresh(true, {{{QStringLiteral("tkon.kwota"), KarOperator::Less, QStringLiteral("3")}}}, {}, {},
                             QStringLiteral("f")));
    w.grid()->setCurrentRow(1);
    // F4 on the grid opens the editor in "Popraw" mode on the current key.
    QTest::keyClick(w.grid(), Qt::Key_F4);
    ASSERT_NE(w.EditorWindow(), nullptr);
    EXPECT_EQ(w.EditorWindow()->Tag(), QStringLiteral("Popraw"));
    EXPECT_EQ(w.EditorWindow()->keyText(), QStringLiteral("2"));
    w.EditorWindow()->cmdAnuluj_Click();

    ScriptedPrompts().expectMessage(QStringLiteral("Rekord: Nazwa 002 zostanie usunięty. Usunąć?"), ui::vbYes);
    // Delete on the grid asks the same question as cmdUsun; Yes leaves one row.
    QTest::keyClick(w.grid(), Qt::Key_Delete);
    EXPECT_EQ(w.DataSource()->RecordCount(), 1);
    // F5 reloads without the saved filter: 4 rows less the deleted one gives 3.
    QTest::keyClick(w.grid(), Qt::Key_F5);
    EXPECT_EQ(w.DataSource()->RecordCount(), 3) << "F5 reloads without the saved filter";
}

TEST_F(KarWindowTest, ClosingAChangedEditorSavesOnYesAndStaysWhenTheSaveIsRefused)
{
    addRows(2);
    TestCardFile w;
    w.KarLoad();
    w.grid()->setCurrentRow(0);
    w.cmdPopraw_Click();
    auto* editor = dynamic_cast<TestEditor*>(w.EditorWindow());
    ASSERT_NE(editor, nullptr);
    editor->nazwa->setText(QStringLiteral("Poprawiona"));
    editor->nazwa->setModified(true);
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Dane zostały zmienione. Zapisać zmiany?"), ui::vbYes);
    EXPECT_TRUE(editor->close());
    // Answering Yes on close saves the change, and the list shows the new name in row 0.
    EXPECT_EQ(w.grid()->cellValue(0, 2).toString(), QStringLiteral("Poprawiona"));

    // A user who may only read is not asked; his edits are not saved.
    w.cmdPopraw_Click();
    editor = dynamic_cast<TestEditor*>(w.EditorWindow());
    ASSERT_NE(editor, nullptr);
    editor->nazwa->setText(QStringLiteral("Nie zapisze"));
    editor->nazwa->setModified(true);
    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), false, QStringLiteral("P"));
    // For a "P" user the save is refused, and closing then asks nothing.
    EXPECT_FALSE(editor->KarZapisz(QStringLiteral("Popraw")));
    EXPECT_TRUE(editor->close());
    w.KarRefresh(true);
    // Reloading still shows the earlier saved name, so the refused edit never reached the table.
    EXPECT_EQ(w.grid()->cellValue(0, 2).toString(), QStringLiteral("Poprawiona"));
}

TEST_F(KarWindowTest, SumBarIsLowWhenTheColumnsFitAndHighWhenTheyDoNot)
{
    addRows(3);
    TestSumCardFile w;
    w.resize(900, 400);
    w.show();
    w.KarLoad();
    // Five columns of 60 pixels fit easily in the 900-pixel-wide window, so the sum grid needs no
    // horizontal scroll bar.
    for (int c = 0; c < 5; ++c)
        w.grid()->setColumnWidth(c, 60);
    w.KarSumuj(true);
    QTableWidget* sums = w.sumBar()->sumGrid();
    // The totals' row is wholly in view: under the sum grid's scroll bar when there is one.
    const auto rowShown = [sums] {
        const int rowBottom = sums->rowViewportPosition(0) + sums->rowHeight(0);
        return sums->isVisible() && rowBottom <= sums->viewport()->height() && sums->rowHeight(0) >= sums->fontMetrics().height();
    };
    // The twip constants divided by 15 give pixel floors for the low and high bar heights.
    EXPECT_GE(w.sumBar()->height(), SumBarLowTwips / 15);
    EXPECT_TRUE(rowShown());
    const int low = w.sumBar()->height();
    // A 2000-pixel column overflows, so the bar grows by at least the height of its new scroll bar
    // and still shows the whole totals row.
    w.grid()->setColumnWidth(2, 2000);
    QApplication::processEvents();
    EXPECT_GE(w.sumBar()->height(), SumBarHighTwips / 15);
    EXPECT_GE(w.sumBar()->height(), low + sums->horizontalScrollBar()->sizeHint().height());
    EXPECT_TRUE(sums->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(rowShown());
    EXPECT_EQ(sums->columnWidth(3), 2000);
}

// Every total stands under its own column, and the last column's total reads whole when
// that column ends at the window's right edge, with and without the grid's vertical scroll
// bar, before anything is scrolled.
TEST_F(KarWindowTest, EveryTotalStandsUnderItsColumnAndTheLastReadsWhole)
{
    // 3 rows fit without the grid's vertical scroll bar and 200 rows need it, as the assert below
    // checks.
    for (const int rows : {3, 200}) {
        SCOPED_TRACE(rows);
        // Each pass clears the table first, so it starts from exactly `rows` rows.
        BaseDb().Execute(QStringLiteral("DELETE FROM tkon"));
        addRows(rows);
        TestSumCardFile w;
        w.resize(900, 400);
        w.show();
        w.KarLoad();
        w.KarSumuj(true);
        QApplication::processEvents();
        KarGrid* grid = w.grid();
        ASSERT_EQ(grid->verticalScrollBar()->isVisible(), rows > 3);
        // The columns fill the grid's cells exactly: the last one ends at the right edge.
        const int columns = 5;
        for (int c = 0; c + 1 < columns; ++c)
            grid->setColumnWidth(c, 120);
        // The last column takes whatever the first four leave: a 700-pixel viewport would make it
        // 700 - 480 = 220 wide, ending at the right edge.
        grid->setColumnWidth(columns - 1, grid->viewport()->width() - 4 * 120);
        QApplication::processEvents();
        ASSERT_EQ(grid->columnViewportPosition(columns - 1) + grid->columnWidth(columns - 1), grid->viewport()->width());

        QTableWidget* sums = w.sumBar()->sumGrid();
        ASSERT_TRUE(sums->isVisible());
        for (int c = 0; c < columns; ++c) {
            const int gridLeft = grid->viewport()->mapToGlobal(QPoint(grid->columnViewportPosition(c), 0)).x();
            // Sum column c+1 sits under grid column c, since sum column 0 is an extra leading
            // column; global x coordinates compare the two grids directly.
            const int sumLeft = sums->viewport()->mapToGlobal(QPoint(sums->columnViewportPosition(c + 1), 0)).x();
            EXPECT_EQ(sumLeft, gridLeft) << "column " << c;
            EXPECT_EQ(sums->columnWidth(c + 1), grid->columnWidth(c)) << "column " << c;
        }
        // The count under "Nr" and the last column's cell lie wholly inside the sum grid.
        EXPECT_EQ(sums->item(0, 1)->text(), QString::number(rows));
        // The last total's right edge must not pass the sum grid's viewport, so its text is not
        // cut.
        const int lastRight = sums->columnViewportPosition(columns) + sums->columnWidth(columns);
        EXPECT_LE(lastRight, sums->viewport()->width());
        // A column-1 position below column 0's width would mean the sum grid had already scrolled
        // right.
        EXPECT_GE(sums->columnViewportPosition(1), sums->columnWidth(0)); // nothing scrolled away
    }
}

TEST_F(KarWindowTest, CommandsFollowTheActiveMdiChild)
{
    FakeMain main;
    auto* area = new QMdiArea(&main.window);
    main.window.resize(900, 600);
    area->resize(900, 600);
    // The card-file commands follow this area's active child from here on.
    setMdiHost(area);
    main.window.show();
    QApplication::setActiveWindow(&main.window);
    auto* list = new TestCardFile;
    list->KarLoad();
    auto* other = new QWidget;
    area->addSubWindow(list)->show();
    area->addSubWindow(other)->show();
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->parentWidget()));
    EXPECT_TRUE(main.on("mnuKarZnajdz"));
    // OknoKar returns the active MDI child's widget, here the card file.
    EXPECT_EQ(OknoKar(), list);
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(other->parentWidget()));
    EXPECT_FALSE(main.on("mnuKarZnajdz"));
    // With a plain widget active, the card-file items go off and OknoKar returns that widget.
    EXPECT_EQ(OknoKar(), other);
    // Unhooks the host and the list before main and its child area are destroyed.
    setMdiHost(nullptr);
    unregisterWindow(list);
}

TEST(GridContextMenu, ItemsEachKindShows)
{
    // The full context-menu list minus the items the given kind hides.
    auto shown = [](const QString& kind) {
        QStringList items = contextMenuItems();
        for (const QString& hidden : contextMenuHiddenItems(kind))
            items.removeAll(hidden);
        return items;
    };
    EXPECT_EQ(shown(QStringLiteral("dajdok")), (QStringList{QStringLiteral("mnuRSZnajdz"), QStringLiteral("mnuRSFiltr"),
                                                            QStringLiteral("mnuRSSep6"), QStringLiteral("mnuRSZapisz")}));
    EXPECT_EQ(contextMenuHiddenItems(QStringLiteral("kardok")), QStringList{});
    // Kinds are compared case-sensitively: "Slownik" hides nothing, while "slownik" hides a
    // separator and Sumuj.
    EXPECT_EQ(contextMenuHiddenItems(QStringLiteral("Slownik")), QStringList{}) << "kinds compare exactly";
    EXPECT_EQ(contextMenuHiddenItems(QStringLiteral("slownik")),
              (QStringList{QStringLiteral("mnuRSSep3"), QStringLiteral("mnuRSSumuj")}));
    EXPECT_TRUE(shown(QStringLiteral("dajusun")).contains(QStringLiteral("mnuRSUsun")));
    EXPECT_FALSE(shown(QStringLiteral("daj")).contains(QStringLiteral("mnuRSUsun")));
    EXPECT_FALSE(shown(QStringLiteral("pozycje")).contains(QStringLiteral("mnuRSNowy")));
    EXPECT_TRUE(shown(QStringLiteral("pozycje")).contains(QStringLiteral("mnuRSSumuj")));
}

// The stock-card list is reloaded by name after stock changed, its saved filter kept; with
// no such list loaded nothing happens.
TEST_F(KarWindowTest, TheStockListIsReloadedByNameKeepingItsFilter)
{
    OdswiezKarMGKAR(); // none loaded
    addRows(10);
    TestCardFile w;
    // This object name is the one OdswiezKarMGKAR looks for.
    w.setObjectName(QStringLiteral("karMGKAR"));
    w.KarLoad();
    // With Like, "*" matches any run of characters, so S00* keeps S001 to S009, 9 rows.
    ASSERT_TRUE(w.KarRefresh(true, {{{QStringLiteral("tkon.symbol"), KarOperator::Like, QStringLiteral("S00*")}}}, {},
                             QStringLiteral("Symbol S00"), QStringLiteral("zera")));
    EXPECT_EQ(w.DataSource()->RecordCount(), 9);
    BaseDb().Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa) VALUES ('S00X', 'nowy')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa) VALUES ('T001', 'inny')"));
    OdswiezKarMGKAR();
    // S00X passes the kept filter and T001 does not, so the count becomes 10 while the filter
    // keeps its name.
    EXPECT_EQ(w.DataSource()->RecordCount(), 10);
    EXPECT_EQ(w.FilterName(), QStringLiteral("zera"));
}

TEST_F(KarWindowTest, CallsByNameReachTheContractMembers)
{
    addRows(10);
    TestCardFile w;
    w.KarLoad();
    const KarConditions where{{{QStringLiteral("tkon.symbol"), KarOperator::Like, QStringLiteral("S00*")}}};
    // Arguments go in as QVariants in declared order: the mode flag, two condition lists wrapped
    // with fromValue, then the description and the name.
    EXPECT_TRUE(callMember(&w, "KarRefresh", {true, QVariant::fromValue(where), QVariant::fromValue(KarConditions{}),
                                              QStringLiteral("Symbol S00"), QStringLiteral("zera")}));
    EXPECT_EQ(w.DataSource()->RecordCount(), 9);
    EXPECT_EQ(w.FilterName(), QStringLiteral("zera"));
    // With only the flag passed, the refresh reapplies the saved filter.
    EXPECT_TRUE(callMember(&w, "KarRefresh", {true}));
    EXPECT_EQ(w.DataSource()->RecordCount(), 9);
    // An int key is accepted by name, and key 4 becomes current.
    EXPECT_TRUE(callMember(&w, "KarRefreshRow", {QStringLiteral("Popraw"), QVariant(4)}));
    EXPECT_EQ(w.currentKey().toString(), QStringLiteral("4"));
    EXPECT_TRUE(callMember(&w, "GridRefresh"));
    EXPECT_TRUE(hasMember(&w, "cmdNowy_Click"));
    // hasMember checks the argument count too: KarSumuj is not found when asked with one argument.
    EXPECT_FALSE(hasMember(&w, "KarSumuj", 1));
    EXPECT_FALSE(hasMember(&w, "MonthChange"));
    EXPECT_TRUE(callMember(&w, "BaseChange"));
    // BaseChange reloads without the saved filter, so all 10 rows return.
    EXPECT_EQ(w.DataSource()->RecordCount(), 10) << "a database change drops the saved filter";
    EXPECT_TRUE(w.FilterName().isEmpty());
}

TEST_F(KarWindowTest, ProgressBarSteps)
{
    FakeMain main;
    // Gives the bar the object name that the progress routines act on here.
    auto* bar = new QProgressBar(&main.window);
    bar->setObjectName(QStringLiteral("Probar"));
    ProgressStart(0, 3);
    EXPECT_EQ(bar->maximum(), 3);
    // The first step leaves the value at 0; three more bring it to the maximum of 3.
    ProgressStep();
    EXPECT_EQ(bar->value(), 0);
    ProgressStep();
    ProgressStep();
    ProgressStep();
    EXPECT_EQ(bar->value(), 3);
    ProgressStep(); // past the maximum: the bar stays
    EXPECT_EQ(bar->value(), 3);
    // Reset puts the value back to 0.
    ProgressReset();
    EXPECT_EQ(bar->value(), 0);
}

TEST(ClipboardCell, NothingIsDroppedAndBreaksBecomeSpaces)
{
    struct Case { vb::Variant value; QString cell; };
    // A null value gives an empty cell; CR LF, LF CR, a lone CR, a lone LF and a tab each become
    // one space; an integer prints as digits.
    const std::vector<Case> cases{
        {vb::Variant::null(), QString()},
        {vb::Variant(QStringLiteral("a\r\nb\n\rc\td")), QStringLiteral("a b c d")},
        {vb::Variant(QStringLiteral("koniec.\r\ndalej")), QStringLiteral("koniec. dalej")},
        {vb::Variant(QStringLiteral("sam\rCR i sam\nLF")), QStringLiteral("sam CR i sam LF")},
        {vb::Variant(std::int32_t(12)), QStringLiteral("12")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipboardCell(c.value), c.cell);
}

} // namespace
} // namespace zz::testing

#include "kar_window_test.moc"
