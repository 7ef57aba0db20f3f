// ZanGrid's in-place editing in a shown window: each column type's editor opened over its
// cell, edited and read back, the Change events, the value column, the lookup button, the
// mouse on the row header, scrolling, the combo's reload, and the keys that move between
// cells.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "controls/input_test_support.h"
#include "controls/row_source_fake.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "controls/zan_grid.h"
#include "controls/zan_number.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/twips.h"
#include "platform/vb/dates.h"

namespace zan {
namespace {

enum Columns { NumberCol = 1, TextCol, ComboCol, KeyCol, DateCol, ClickCol, WrapCol, LockedCol };

class ZanGridEditingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 6 * 285 + 15 twips fits the layout rule of whole rows plus 15 twips, so the placed
        // height is kept and six rows fit.
        grid = host.place(new ZanGrid, 580, ui::twipsToPixelsY(6 * 285 + 15));
        // An empty bag gives every property its default before the columns are added.
        grid->ReadProperties(PropertyBag{});
        grid->AddColumn("NUMBER", "Ilość", 800, 7, false, "0.00", 0, 0, {}, {}, 0, false);
        grid->AddColumn("TEXT", "Nazwa", 1200, 1, false, {}, 0, 5, {}, {}, 0, false);
        // The combo writes the chosen entry's key into KeyCol, named by the eleventh argument;
        // "JM" is what Slownik() reports while this editor is open.
        grid->AddColumn("COMBO", "Jm", 900, 1, false, {}, 0, 0, "LIST 1;szt|2;kg|3;m", "JM", KeyCol, false);
        // A width of 0 hides the key column; the Ctrl+Right case expects the current cell to pass
        // over it.
        grid->AddColumn("TEXT", "Klucz", 0, 1, false, {}, 0, 0, {}, {}, 0, false);
        grid->AddColumn("DATE", "Data", 1300, 1, false, {}, 0, 0, {}, {}, 0, false);
        grid->AddColumn("CLICK", "Kontrahent", 1200, 1, false, {}, 0, 0, {}, {}, 0, false);
        grid->AddColumn("TEXT", "Uwagi", 1200, 1, false, {}, 0, 0, {}, {}, 0, true);
        // This is the only column whose fifth argument is true. The tests expect no editor to open
        // on it and Tab to skip it.
        grid->AddColumn("TEXT", "Stałe", 600, 1, true, {}, 0, 0, {}, {}, 0, false);
        for (int r = 0; r < 9; ++r)
            grid->AddRow(0, 0, 0);
        // Change passes (row, col) by reference. The pair is stored as (col, row) to compare with
        // current() and the case tables.
        QObject::connect(grid, &ZanGrid::Change, [this](qint32& r, qint32& c) { changes << QPoint(c, r); });
        QObject::connect(grid, &ZanGrid::SelChange, [this] { ++selChanges; });
        // An ASSERT in SetUp stops the test before its body runs if the window cannot be shown.
        ASSERT_TRUE(host.show());
    }

    QRect cellRect(int row, int col) const
    {
        // The rect is in viewport coordinates, which clickCell needs; the geometry test maps it
        // into the control's coordinates itself.
        return grid->grid()->visualRect(grid->grid()->model()->index(row, col));
    }

    void clickCell(int row, int col)
    {
        // A real mouse click on the viewport, so the grid's own cell-enter handling opens the
        // editor as a user's click would.
        QTest::mouseClick(grid->grid()->viewport(), Qt::LeftButton, {}, cellRect(row, col).center());
    }

    // A key pressed in whatever has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        // ASSERT_NE in this void helper returns only from the helper: the test fails but the
        // caller goes on.
        ASSERT_NE(focus, nullptr);
        test::press(focus, key, mods);
    }

    // Keys go to the focused widget, which after a click is the open editor or its inner box.
    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // (col, row) order, matching the changes list and the cases' QPoints.
    QPoint current() const { return QPoint(grid->Col(), grid->Row()); }

    test::HostWindow host;
    ZanGrid* grid = nullptr;
    QList<QPoint> changes; // (col, row)
    int selChanges = 0;
};

TEST_F(ZanGridEditingTest, EachEditorEditedInPlaceAndReadBack)
{
    // TEXT: the whole text offered for overtyping, written through at once, up to col_mlen.
    grid->grid()->setTextMatrix(1, TextCol, QStringLiteral("stary"));
    clickCell(1, TextCol);
    // openEditor() is compared with the editor expected over the current cell, or with nullptr
    // where none should be shown.
    ASSERT_EQ(grid->openEditor(), grid->TxtBox());
    EXPECT_TRUE(grid->TxtBox()->hasFocus());
    // The old cell text is selected whole, so typing replaces it.
    EXPECT_EQ(grid->TxtBox()->selectedText(), QStringLiteral("stary"));
    // Eight characters against the column's limit of 5: only "Wkret" is kept. The test expects
    // five Change events, as many as the characters kept, the last one for this cell.
    type(QStringLiteral("Wkret123"));
    EXPECT_EQ(grid->TextMatrix(1, TextCol), QStringLiteral("Wkret"));
    EXPECT_EQ(grid->Value(1, TextCol), vb::Variant(QStringLiteral("Wkret")));
    EXPECT_EQ(changes.size(), 5);
    EXPECT_EQ(changes.last(), QPoint(TextCol, 1));

    // NUMBER: the number typed; leaving shows it in the mask.
    changes.clear();
    clickCell(1, NumberCol);
    ASSERT_EQ(grid->openEditor(), grid->ZanNum());
    // A comma is the decimal separator. Value is already 12.5 while the editor is still open.
    type(QStringLiteral("12,5"));
    EXPECT_EQ(grid->Value(1, NumberCol), vb::Variant(12.5));
    EXPECT_FALSE(changes.isEmpty());
    // Leaving for row 2 formats the stored number with the column's "0.00" mask, so 12.5 shows as
    // "12,50".
    clickCell(2, NumberCol);
    EXPECT_EQ(grid->TextMatrix(1, NumberCol), QStringLiteral("12,50"));
    EXPECT_EQ(grid->Value(1, NumberCol), vb::Variant(12.5));

    // COMBO: the chosen entry's text in the cell, its key in the value column.
    changes.clear();
    clickCell(1, ComboCol);
    ASSERT_EQ(grid->openEditor(), grid->ZanCmb());
    EXPECT_EQ(grid->Slownik(), QStringLiteral("JM"));
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the test emits it itself.
    grid->ZanCmb()->comboBox()->setCurrentIndex(1);
    Q_EMIT grid->ZanCmb()->comboBox()->activated(1); // as the user's choice reports it
    // Index 1 is the entry keyed 2 and shown as "kg". The key goes to KeyCol, and Value of the
    // combo column returns it.
    EXPECT_EQ(grid->TextMatrix(1, ComboCol), QStringLiteral("kg"));
    EXPECT_EQ(grid->TextMatrix(1, KeyCol), QStringLiteral("2"));
    EXPECT_EQ(grid->Value(1, ComboCol), vb::Variant(QStringLiteral("2")));
    EXPECT_TRUE(changes.contains(QPoint(ComboCol, 1)));

    // DATE: typed, completed when the cell is left.
    clickCell(1, DateCol);
    ASSERT_EQ(grid->openEditor(), grid->ZanDat());
    // Day and month are typed without leading zeros. Leaving the cell pads them to "01.03.2024",
    // and Value becomes the date itself.
    type(QStringLiteral("1.3.2024"));
    clickCell(2, DateCol);
    EXPECT_EQ(grid->TextMatrix(1, DateCol), QStringLiteral("01.03.2024"));
    EXPECT_EQ(grid->Value(1, DateCol), vb::Variant(vb::DateSerial(2024, 3, 1)));

    // CLICK: the typed text in the cell.
    clickCell(1, ClickCol);
    ASSERT_EQ(grid->openEditor(), grid->ZanClk());
    type(QStringLiteral("ABC"));
    EXPECT_EQ(grid->TextMatrix(1, ClickCol), QStringLiteral("ABC"));

    // TEXT with wrap: the multi-line editor.
    clickCell(1, WrapCol);
    ASSERT_EQ(grid->openEditor(), grid->TxtMBox());
    type(QStringLiteral("dwie"));
    EXPECT_EQ(grid->TextMatrix(1, WrapCol), QStringLiteral("dwie"));
    EXPECT_EQ(grid->Value(1, WrapCol), vb::Variant(QStringLiteral("dwie")));

    // Locked: no editor, and no SelChange of the cell-enter handling.
    selChanges = 0;
    clickCell(1, LockedCol);
    EXPECT_EQ(grid->openEditor(), nullptr);
    EXPECT_EQ(current(), QPoint(LockedCol, 1));
    EXPECT_EQ(selChanges, 0);
    // The multi-line editor's text was stored when the click left its cell.
    EXPECT_EQ(grid->TextMatrix(1, WrapCol), QStringLiteral("dwie"));
}

TEST_F(ZanGridEditingTest, EntryRaisesChangeWhenTheEditorShowsAnotherText)
{
    // Row 2 holds "5", which the mask shows as "5,00"; row 3 already holds "5,00".
    grid->grid()->setTextMatrix(2, NumberCol, QStringLiteral("5"));
    grid->grid()->setTextMatrix(3, NumberCol, QStringLiteral("5,00"));
    grid->grid()->setTextMatrix(2, ComboCol, QStringLiteral("tona"));
    grid->grid()->setTextMatrix(2, TextCol, QStringLiteral("abcdefgh"));
    struct Case {
        int row, col;
        bool change;
        QString cellAfter;
    };
    // Entering a cell is expected to raise Change only when the opened editor shows a text other
    // than the cell's, with one SelChange in each case. Clicking (1, TextCol) afterwards stores
    // the editor's text back.
    const Case cases[] = {
        {2, NumberCol, true, QStringLiteral("5,00")},
        {3, NumberCol, false, QStringLiteral("5,00")},
        {2, ComboCol, true, QStringLiteral("szt")}, // a text the list lacks: its first entry
        {2, TextCol, false, QStringLiteral("abcdefgh")}, // longer than col_mlen, kept whole
    };
    for (const Case& c : cases) {
        changes.clear();
        selChanges = 0;
        clickCell(c.row, c.col);
        EXPECT_EQ(changes.contains(QPoint(c.col, c.row)), c.change) << c.row << "," << c.col;
        EXPECT_EQ(selChanges, 1) << c.row << "," << c.col;
        clickCell(1, TextCol);
        EXPECT_EQ(grid->TextMatrix(c.row, c.col), c.cellAfter) << c.row << "," << c.col;
    }
    // "tona" is not in the list, so the combo falls back to its first entry, "szt", and that
    // entry's key 1 lands in KeyCol.
    EXPECT_EQ(grid->TextMatrix(2, KeyCol), QStringLiteral("1"));
}

TEST_F(ZanGridEditingTest, EditorsLieOverTheirCells)
{
    // One pixel's worth of 15 twips, the step in which the editor offsets are checked.
    const int px = ui::twipsToPixelsX(15);
    clickCell(2, ComboCol);
    // cellRect is in viewport coordinates. The editors are children of the control, so the rect is
    // moved by the viewport's offset inside it.
    const QRect combo = cellRect(2, ComboCol).translated(grid->grid()->viewport()->mapTo(grid, QPoint()));
    EXPECT_EQ(grid->ZanCmb()->pos(), combo.topLeft());
    // The combo sits at the cell's top-left and is 15 twips wider than the cell.
    EXPECT_EQ(grid->ZanCmb()->width(), combo.width() + px);

    clickCell(2, NumberCol);
    const QRect number = cellRect(2, NumberCol).translated(grid->grid()->viewport()->mapTo(grid, QPoint()));
    // The number editor is inset by two 15-twip steps at the top and left, and is narrowed and
    // shortened by two steps.
    EXPECT_EQ(grid->ZanNum()->geometry(),
              QRect(number.x() + 2 * px, number.y() + 2 * px, number.width() - 2 * px, number.height() - 2 * px));

    clickCell(2, DateCol);
    // The date editor is two steps shorter than the cell: 255 twips for a 285-twip row.
    EXPECT_EQ(grid->ZanDat()->height(), cellRect(2, DateCol).height() - 2 * px);
    grid->setRowHeightMin(330);
    // The control is resized to six whole rows of the new height plus 15 twips.
    grid->resize(grid->width(), ui::twipsToPixelsY(6 * 330 + 15));
    clickCell(3, DateCol);
    // With rows of 330 twips, the date editor is expected to stay 255 twips high rather than 300.
    EXPECT_EQ(grid->ZanDat()->height(), ui::twipsToPixelsY(255));

    // Row 0, column 0 and a row below the last one in view open no editor.
    qint32 row = 1;
    qint32 col = TextCol;
    EXPECT_TRUE(grid->SetFocusCell(row, col));
    ASSERT_EQ(grid->openEditor(), grid->TxtBox());
    selChanges = 0;
    // Moving to the fixed row 0 closes the editor and raises exactly one SelChange.
    grid->setRow(0);
    EXPECT_EQ(grid->openEditor(), nullptr);
    EXPECT_EQ(selChanges, 1);
    grid->setRow(1);
    ASSERT_EQ(grid->openEditor(), grid->TxtBox());
    grid->setCol(0);
    EXPECT_EQ(grid->openEditor(), nullptr);
}

TEST_F(ZanGridEditingTest, TextControlRefreshesTheOpenEditorTextMatrixDoesNot)
{
    clickCell(2, TextCol);
    ASSERT_EQ(grid->openEditor(), grid->TxtBox());
    // setTextMatrix writes only the cell, so the open editor keeps its empty text.
    grid->setTextMatrix(2, TextCol, QStringLiteral("host"));
    EXPECT_EQ(grid->TxtBox()->text(), QString());
    EXPECT_EQ(grid->TextMatrix(2, TextCol), QStringLiteral("host"));
    // setTextControl writes both the cell and the open editor's text, and the editor stays open.
    grid->setTextControl(2, TextCol, QStringLiteral("host2"));
    EXPECT_EQ(grid->TxtBox()->text(), QStringLiteral("host2"));
    EXPECT_EQ(grid->openEditor(), grid->TxtBox());

    // Leaving the control puts the text editor's caret back at the start.
    type(QStringLiteral("x")); // the column takes 5 characters
    // "host2" already fills the column's 5 characters, so the typed x is refused and the cell is
    // unchanged.
    EXPECT_EQ(grid->TextMatrix(2, TextCol), QStringLiteral("host2"));
    grid->setTextControl(2, TextCol, QStringLiteral("ab"));
    // After setTextControl the caret stands at the end, so x is appended, giving "abx".
    type(QStringLiteral("x"));
    host.leave();
    EXPECT_EQ(grid->TxtBox()->cursorPosition(), 0);
    EXPECT_EQ(grid->TextMatrix(2, TextCol), QStringLiteral("abx"));
}

TEST_F(ZanGridEditingTest, LookupButtonStoresTheTextThenRaisesClickClick)
{
    QList<qint32> clicked;
    QString textSeen;
    // The handler reads the cell, so the check below shows the editor's text was stored before
    // ClickClick was raised.
    QObject::connect(grid, &ZanGrid::ClickClick, [&](qint32& row) {
        clicked << row;
        textSeen = grid->TextMatrix(row, ClickCol);
    });
    clickCell(3, ClickCol);
    ASSERT_EQ(grid->openEditor(), grid->ZanClk());
    // setText goes straight to the inner line edit, without key events.
    grid->ZanClk()->textBox()->setText(QStringLiteral("Kowal"));
    QTest::mouseClick(grid->ZanClk()->button(), Qt::LeftButton);
    // ClickClick carries the editor's row, 3.
    EXPECT_EQ(clicked, QList<qint32>{3});
    EXPECT_EQ(textSeen, QStringLiteral("Kowal"));
}

TEST_F(ZanGridEditingTest, RowHeaderPressClosesTheEditorAndSelectsTheRow)
{
    QStringList events;
    // MouseDownRow carries the row. MouseDown's first argument is the button: 1 for left and 2 for
    // right in the expected strings.
    QObject::connect(grid, &ZanGrid::MouseDownRow, [&](qint16&, qint16&, qint32& row) {
        events << QStringLiteral("MouseDownRow %1").arg(row);
    });
    QObject::connect(grid, &ZanGrid::MouseDown, [&](qint16& b, qint16&, float&, float&) {
        events << QStringLiteral("MouseDown %1").arg(b);
    });
    clickCell(2, TextCol);
    type(QStringLiteral("abc"));
    // RowSel() is 0 while the grid is in cell mode.
    EXPECT_EQ(grid->RowSel(), 0);
    events.clear();

    QHeaderView* rowHeader = grid->grid()->verticalHeader();
    // The middle of row 4's header section, in the header viewport's coordinates.
    const int y = rowHeader->sectionViewportPosition(4) + rowHeader->sectionSize(4) / 2;
    QTest::mousePress(rowHeader->viewport(), Qt::LeftButton, {}, QPoint(5, y));
    // The press stores "abc" and closes the editor. It raises MouseDownRow before MouseDown, and
    // it selects row 4 as a whole.
    EXPECT_EQ(grid->openEditor(), nullptr);
    EXPECT_EQ(grid->TextMatrix(2, TextCol), QStringLiteral("abc"));
    EXPECT_EQ(events, (QStringList{"MouseDownRow 4", "MouseDown 1"}));
    EXPECT_EQ(grid->RowSel(), 4);

    // A press on a data cell: only MouseDown, back in cell mode.
    events.clear();
    // A right press on a data cell leaves row mode (RowSel back to 0) and reopens the text editor.
    QTest::mousePress(grid->grid()->viewport(), Qt::RightButton, {}, cellRect(3, TextCol).center());
    EXPECT_EQ(events, QStringList{"MouseDown 2"});
    EXPECT_EQ(grid->RowSel(), 0);
    EXPECT_EQ(grid->openEditor(), grid->TxtBox());
}

TEST_F(ZanGridEditingTest, ScrollingStoresAndHidesTheEditor)
{
    clickCell(1, TextCol);
    type(QStringLiteral("xyz"));
    // Scrolling by two rows stores "xyz" and hides the editor.
    grid->grid()->verticalScrollBar()->setValue(2);
    EXPECT_EQ(grid->openEditor(), nullptr);
    EXPECT_FALSE(grid->TxtBox()->isVisible());
    EXPECT_EQ(grid->TextMatrix(1, TextCol), QStringLiteral("xyz"));
    // Typing into the hidden editor later changes no cell.
    grid->TxtBox()->setText(QStringLiteral("late"));
    EXPECT_EQ(grid->TextMatrix(1, TextCol), QStringLiteral("xyz"));
    // A click on the current cell opens its editor again.
    grid->grid()->verticalScrollBar()->setValue(0);
    // After scrolling back, a click on the still-current cell reopens its editor with the stored
    // text.
    clickCell(1, TextCol);
    EXPECT_EQ(grid->openEditor(), grid->TxtBox());
    EXPECT_EQ(grid->TxtBox()->text(), QStringLiteral("xyz"));
}

TEST_F(ZanGridEditingTest, RefreshAndDelRowStoreTheOpenEditorFirst)
{
    clickCell(2, NumberCol);
    type(QStringLiteral("7"));
    // Refresh stores "7" (shown as "7,00" by the mask), closes the editor and resets the current
    // cell to (0, 0).
    grid->Refresh();
    EXPECT_EQ(grid->openEditor(), nullptr);
    EXPECT_EQ(current(), QPoint(0, 0));
    EXPECT_EQ(grid->TextMatrix(2, NumberCol), QStringLiteral("7,00"));

    clickCell(3, TextCol);
    type(QStringLiteral("abc"));
    // The text typed in row 3 is expected at row 1 afterwards, two rows up, and the current cell
    // is reset as well.
    grid->DelRow(1, 2);
    EXPECT_EQ(grid->openEditor(), nullptr);
    EXPECT_EQ(grid->TextMatrix(1, TextCol), QStringLiteral("abc"));
    EXPECT_EQ(current(), QPoint(0, 0));

    // A row added with a focus cell while a date is being typed: the date is completed in
    // its own cell, and the new row's focus cell is edited.
    clickCell(2, DateCol);
    type(QStringLiteral("5.4.2024"));
    // The expected current cell after the add is TextCol of the new last row, with the text editor
    // open.
    grid->AddRow(0, TextCol, NumberCol);
    EXPECT_EQ(grid->TextMatrix(2, DateCol), QStringLiteral("05.04.2024"));
    EXPECT_EQ(current(), QPoint(TextCol, grid->Rows() - 1));
    EXPECT_EQ(grid->openEditor(), grid->TxtBox());
}

TEST_F(ZanGridEditingTest, CmbRefreshReloadsTheComboColumnsList)
{
    // The fake source records each query it opens, so opened.size() counts loads of the list.
    auto source = std::make_shared<testing::FakeRowSource>();
    source->rows = {{vb::Variant(std::int32_t(1)), vb::Variant(QStringLiteral("szt"))},
                    {vb::Variant(std::int32_t(2)), vb::Variant(QStringLiteral("kg"))}};
    grid->setDatabase(source);
    // A list given as a query is loaded through the database set above, and its key also goes to
    // KeyCol.
    grid->AddColumn("COMBO", "Magazyn", 900, 1, false, {}, 0, 0, "SELECT id, nazwa FROM jm", "SWRMG", KeyCol, false);
    const int col = grid->Cols() - 1;
    grid->grid()->setTextMatrix(1, col, QStringLiteral("kg"));
    clickCell(1, col);
    ASSERT_EQ(grid->openEditor(), grid->ZanCmb());
    EXPECT_EQ(grid->Slownik(), QStringLiteral("SWRMG"));
    EXPECT_EQ(grid->ZanCmb()->ListCount(), 2);
    // Opening the editor loaded the list once.
    EXPECT_EQ(source->opened.size(), 1);

    // The dictionary changed: the open list takes the new rows and keeps the chosen key.
    source->rows = {{vb::Variant(std::int32_t(3)), vb::Variant(QStringLiteral("m"))},
                    {vb::Variant(std::int32_t(2)), vb::Variant(QStringLiteral("kilogram"))}};
    changes.clear();
    // CmbRefresh runs the query again and keeps the chosen key 2, so the editor shows that key's
    // new name.
    grid->CmbRefresh();
    EXPECT_EQ(source->opened.size(), 2);
    EXPECT_EQ(grid->ZanCmb()->ListCount(), 2);
    EXPECT_EQ(grid->ZanCmb()->Text(), QStringLiteral("kilogram"));
    // Leaving writes the new name and the unchanged key. With no combo editor open, Slownik() is
    // empty.
    clickCell(2, TextCol);
    EXPECT_EQ(grid->TextMatrix(1, col), QStringLiteral("kilogram"));
    EXPECT_EQ(grid->TextMatrix(1, KeyCol), QStringLiteral("2"));
    EXPECT_EQ(grid->Slownik(), QString());
}

TEST_F(ZanGridEditingTest, KeysInTheEditorsMoveBetweenCells)
{
    struct Case {
        const char* name;
        QPoint from; // (col, row)
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QPoint to;
    };
    // Up on row 1, Shift+Down and plain Left keep the cell. Tab and Shift+Tab wrap past the row's
    // end to the next or previous row, skipping the locked column. Ctrl+Right passes over the
    // zero-width key column.
    const Case cases[] = {
        {"down in text", {TextCol, 2}, Qt::Key_Down, Qt::NoModifier, {TextCol, 3}},
        {"up in number", {NumberCol, 2}, Qt::Key_Up, Qt::NoModifier, {NumberCol, 1}},
        {"up on row 1", {NumberCol, 1}, Qt::Key_Up, Qt::NoModifier, {NumberCol, 1}},
        {"down in combo", {ComboCol, 2}, Qt::Key_Down, Qt::NoModifier, {ComboCol, 3}},
        {"ctrl down in date", {DateCol, 2}, Qt::Key_Down, Qt::ControlModifier, {DateCol, 3}},
        {"down in multi-line", {WrapCol, 2}, Qt::Key_Down, Qt::NoModifier, {WrapCol, 3}},
        {"shift down", {TextCol, 2}, Qt::Key_Down, Qt::ShiftModifier, {TextCol, 2}},
        {"left in text", {TextCol, 2}, Qt::Key_Left, Qt::NoModifier, {TextCol, 2}},
        {"ctrl right over the key column", {ComboCol, 2}, Qt::Key_Right, Qt::ControlModifier, {DateCol, 2}},
        {"ctrl left", {DateCol, 2}, Qt::Key_Left, Qt::ControlModifier, {ComboCol, 2}},
        {"tab", {TextCol, 2}, Qt::Key_Tab, Qt::NoModifier, {ComboCol, 2}},
        {"tab in number", {NumberCol, 2}, Qt::Key_Tab, Qt::NoModifier, {TextCol, 2}},
        {"tab at the row's end", {WrapCol, 2}, Qt::Key_Tab, Qt::NoModifier, {NumberCol, 3}},
        {"shift tab at column 1", {NumberCol, 3}, Qt::Key_Backtab, Qt::ShiftModifier, {WrapCol, 2}},
        {"shift tab in click", {ClickCol, 2}, Qt::Key_Backtab, Qt::ShiftModifier, {DateCol, 2}},
        {"ctrl right in number", {NumberCol, 2}, Qt::Key_Right, Qt::ControlModifier, {TextCol, 2}},
        {"down in click", {ClickCol, 2}, Qt::Key_Down, Qt::NoModifier, {ClickCol, 3}},
        {"ctrl left in multi-line", {WrapCol, 2}, Qt::Key_Left, Qt::ControlModifier, {ClickCol, 2}},
    };
    for (const Case& c : cases) {
        clickCell(c.from.y(), c.from.x());
        ASSERT_NE(grid->openEditor(), nullptr) << c.name;
        press(c.key, c.mods);
        EXPECT_EQ(current(), c.to) << c.name;
        // After a move, the focus must be in the new cell's editor, either the editor itself or a
        // child widget of it.
        if (c.to != c.from) {
            EXPECT_NE(grid->openEditor(), nullptr) << c.name;
            EXPECT_TRUE(grid->openEditor()->isAncestorOf(QApplication::focusWidget())
                        || grid->openEditor() == QApplication::focusWidget())
                << c.name;
        }
    }

    // A typed text goes with the cell it was typed in; Down on the last row in view scrolls.
    clickCell(4, TextCol);
    type(QStringLiteral("abc"));
    press(Qt::Key_Down);
    // Down stores "abc" in row 4 and leaves row 5 empty.
    EXPECT_EQ(grid->TextMatrix(4, TextCol), QStringLiteral("abc"));
    EXPECT_EQ(grid->TextMatrix(5, TextCol), QString());
    const int top = grid->grid()->TopRow();
    // The test takes top + VisibleRows() - 2 as the last data row in view. Down from there is
    // expected to move one row, scroll TopRow by one and keep the text editor open.
    const int lastInView = top + grid->VisibleRows() - 2;
    grid->setRow(lastInView);
    ASSERT_EQ(grid->openEditor(), grid->TxtBox());
    press(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), lastInView + 1);
    EXPECT_EQ(grid->grid()->TopRow(), top + 1);
    EXPECT_EQ(grid->openEditor(), grid->TxtBox());
}

} // namespace
} // namespace zan

namespace zan {
namespace {

// Deletes the grid while its number editor holds the focus and a typed "7". The host window's
// other widget must still be visible afterwards.
TEST(ZanGridLifetime, DeletedWhileAnEditorHasTheFocus)
{
    test::HostWindow host;
    auto* grid = host.place(new ZanGrid, 400, 200);
    grid->AddColumn("NUMBER", "Ilość", 800, 7, false, "0.00", 0, 0, {}, {}, 0, false);
    ASSERT_TRUE(host.show());
    qint32 row = 1;
    qint32 col = 1;
    // SetFocusCell takes the row and the column by reference, hence the named variables.
    grid->SetFocusCell(row, col);
    ASSERT_EQ(grid->openEditor(), grid->ZanNum());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    delete grid;
    EXPECT_TRUE(host.other->isVisible());
}

} // namespace
} // namespace zan
