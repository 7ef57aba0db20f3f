// The flex grid's current cell: one order of LeaveCell and EnterCell whether the host or
// the user moves it, with the fixed row usable by code.
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/flex_grid.h"
#include "platform/vb/vb_error.h"

namespace ui {
namespace {

// Each handler logs Row and Col as it runs, so the log shows the old cell on Leave and the new one
// on Enter. The connections are made after construction, so the constructor's move to 1,1 is not
// logged.
class FlexGridMoves : public ::testing::Test {
protected:
    FlexGridMoves()
    {
        grid.setRows(4);
        grid.setCols(3);
        QObject::connect(&grid, &FlexGrid::LeaveCell, &grid, [this] {
            log << QStringLiteral("Leave %1,%2").arg(grid.Row()).arg(grid.Col());
        });
        QObject::connect(&grid, &FlexGrid::EnterCell, &grid, [this] {
            log << QStringLiteral("Enter %1,%2").arg(grid.Row()).arg(grid.Col());
        });
    }
    // The centre of a cell's rectangle in viewport coordinates, as the target of a mouse click.
    QPoint centre(int row, int col) const { return grid.visualRect(grid.model()->index(row, col)).center(); }

    FlexGrid grid;
    QStringList log;
};

// Code moves into the fixed row and then the fixed column, keeping the other coordinate each time.
// setText writes cell 0,0, and an out-of-range row throws without moving the current cell.
TEST_F(FlexGridMoves, CodeMovesIncludingIntoTheFixedRow)
{
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    grid.setRow(0);
    grid.setCol(0);
    grid.setRow(0); // no change, no events
    grid.setText(QStringLiteral("L.p."));
    grid.setRow(3);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Leave 1,1"), QStringLiteral("Enter 0,1"),
                                QStringLiteral("Leave 0,1"), QStringLiteral("Enter 0,0"),
                                QStringLiteral("Leave 0,0"), QStringLiteral("Enter 3,0")}));
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("L.p."));
    EXPECT_THROW(grid.setRow(4), vb::VbError);
    EXPECT_EQ(grid.Row(), 3);
}

// The click on caption section 1 adds nothing to the log, because band sections are not clickable.
// In the second half, Up from row 1 also logs nothing: the hidden caption row can't be reached by
// keys, so Row stays 1.
TEST_F(FlexGridMoves, UserMovesRaiseTheSameEventsAndSkipTheFixedCells)
{
    grid.resize(400, 300);
    grid.show();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(2, 2));
    QTest::keyClick(&grid, Qt::Key_Down);
    QHeaderView* captions = grid.horizontalHeader();
    QTest::mouseClick(captions->viewport(), Qt::LeftButton, {},
                      QPoint(captions->sectionViewportPosition(1) + 5, captions->height() / 2));
    EXPECT_EQ(log, (QStringList{QStringLiteral("Leave 1,1"), QStringLiteral("Enter 2,2"),
                                QStringLiteral("Leave 2,2"), QStringLiteral("Enter 3,2")}));

    log.clear();
    grid.setRow(0); // the host makes the caption row current; the user leaves it downwards
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Leave 3,2"), QStringLiteral("Enter 0,2"),
                                QStringLiteral("Leave 0,2"), QStringLiteral("Enter 1,2")}));
    EXPECT_EQ(grid.Row(), 1);
}

// Rows and columns start at 1 in view because row 0 and column 0 are hidden behind the bands.
// After scrolling to row 10, the band stays visible while the middle of the viewport shows a later
// row. Code can still make row 0 current and read its caption through Text.
TEST(FlexGrid, CaptionsStayWhileTheDataScrolls)
{
    FlexGrid grid;
    grid.setRows(40);
    grid.setCols(6);
    grid.setTextMatrix(0, 1, QStringLiteral("Nazwa"));
    grid.resize(300, 200);
    grid.show();
    int scrolls = 0;
    QObject::connect(&grid, &FlexGrid::Scroll, &grid, [&] { ++scrolls; });
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_EQ(grid.LeftCol(), 1);
    grid.setTopRow(10);
    EXPECT_EQ(grid.TopRow(), 10);
    EXPECT_GT(scrolls, 0);
    EXPECT_TRUE(grid.horizontalHeader()->isVisible());
    EXPECT_TRUE(grid.isRowHidden(0));
    EXPECT_EQ(grid.rowAt(grid.viewport()->height() / 2) > 10, true);
    grid.setRow(0);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Text(), QStringLiteral("Nazwa"));

    grid.setFixedRows(0); // a grid without captions shows row 0 as data
    EXPECT_FALSE(grid.horizontalHeader()->isVisible());
    EXPECT_FALSE(grid.isRowHidden(0));
}

// Twip widths pass through pixels, so they round-trip within 15 twips. Column 0's width and row
// 0's height go to the fixed bands. Code 7 gives right, centred vertically.
TEST(FlexGrid, HiddenColumnStaysAddressable)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setColWidth(2, 0);
    grid.setTextMatrix(1, 2, QStringLiteral("Indpro"));
    EXPECT_EQ(grid.ColWidth(2), 0);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("Indpro"));
    grid.setColWidth(1, 1500);
    EXPECT_NEAR(grid.ColWidth(1), 1500, 15);
    grid.setColWidth(0, 600);
    EXPECT_NEAR(grid.ColWidth(0), 600, 15);
    grid.setRowHeightTwips(0, 300);
    EXPECT_NEAR(grid.RowHeight(0), 300, 15);
    grid.setColAlignment(1, 7);
    EXPECT_EQ(grid.cellAlignment(1, 1), Qt::AlignRight | Qt::AlignVCenter);
}

// setRowHeightMin runs before setRows, so rows 2 and 3 get its height as the default section size.
// Cell 2,2's own code 1 overrides its column's 7, while cell 1,2 still follows the column.
TEST(FlexGrid, MinimumRowHeightAndOneCellsAlignment)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRowHeightMin(315);
    grid.setRows(4);
    for (int r = 0; r < 4; ++r)
        EXPECT_NEAR(grid.RowHeight(r), 315, 15) << r;

    grid.setColAlignment(2, 7);
    grid.setCurrentCell(2, 2);
    EXPECT_EQ(grid.CellAlignment(), -1);
    grid.setCellAlignment(1);
    EXPECT_EQ(grid.CellAlignment(), 1);
    EXPECT_EQ(grid.cellAlignment(2, 2), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(grid.cellAlignment(1, 2), Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace
} // namespace ui
