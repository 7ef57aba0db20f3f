// The flex grid's current cell: one order of LeaveCell and EnterCell whether the host or
// the user moves it, with the fixed row usable by code.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/flex_grid.h"
#include "platform/vb/vb_error.h"

namespace ui {
namespace {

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
    QPoint centre(int row, int col) const { return grid.visualRect(grid.model()->index(row, col)).center(); }

    FlexGrid grid;
    QStringList log;
};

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

TEST_F(FlexGridMoves, UserMovesRaiseTheSameEventsAndSkipTheFixedCells)
{
    grid.resize(400, 300);
    grid.show();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(2, 2));
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(0, 1)); // a caption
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
    grid.setColAlignment(1, 7);
    EXPECT_EQ(grid.cellAlignment(1, 1), Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace
} // namespace ui
