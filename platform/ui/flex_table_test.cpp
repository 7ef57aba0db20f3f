// A flex grid used as a small table keyed by column captions.
#include <gtest/gtest.h>

#include "platform/ui/flex_table.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/regional.h"

namespace zz {
namespace {

// A grid with the given captions and data rows (row-major).
void fillGrid(ui::FlexGrid& grid, const QStringList& captions, const QList<QStringList>& rows)
{
    // On a fresh grid FlexClear leaves no captions, so each FlexRowSet below fills the next empty
    // caption slot from column 0 on. The width 1000 and alignment 1 are the same for every column
    // and play no part in these tests.
    FlexClear(&grid);
    for (const QString& caption : captions)
        FlexRowSet(&grid, caption, 1000, 1);
    // The columns exist first, and then the row count is set: the caption row plus one row per
    // data row, so that setTextMatrix can write at r + 1.
    grid.setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid.setTextMatrix(r + 1, c, rows[r][c]);
}

TEST(FlexTable, DefinesColumnsInEmptySlotsThenGrows)
{
    ui::FlexGrid grid;
    FlexClear(&grid);
    // Four calls give four columns. The repeated "Nazwa towaru" caption adds column 3 rather than
    // redefining column 2, because FlexRowSet only looks for an empty caption slot.
    FlexRowSet(&grid, QStringLiteral("L.p."), 400, 7);
    FlexRowSet(&grid, QStringLiteral("Indpro"), 0, 1);
    FlexRowSet(&grid, QStringLiteral("Nazwa towaru"), 3200, 1);
    FlexRowSet(&grid, QStringLiteral("Nazwa towaru"), 800, 1);
    ASSERT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("L.p."));
    EXPECT_EQ(grid.ColAlignment(0), 7);
    // Width 0 hides column 1, but the column still takes its slot, so the later columns keep
    // indexes 2 and 3.
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_EQ(grid.TextMatrix(0, 3), QStringLiteral("Nazwa towaru"));

    grid.setRow(1);
    // Two columns share this caption, and the lookup takes the first one (column 2). Column 3
    // therefore stays empty.
    FlexRowUpdate(&grid, QStringLiteral("Nazwa towaru"), QStringLiteral("Śruba"));
    // A caption that no column has writes nothing and does not fail.
    FlexRowUpdate(&grid, QStringLiteral("Brak"), QStringLiteral("x"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("Śruba")); // the first of the two columns
    EXPECT_EQ(grid.TextMatrix(1, 3), QString());
    EXPECT_EQ(FlexCellGet(&grid, QStringLiteral("Nazwa towaru")), QStringLiteral("Śruba"));
    // Captions match case-sensitively, so the lowercase caption finds no column and gives "".
    EXPECT_EQ(FlexCellGet(&grid, QStringLiteral("nazwa towaru")), QString());
    // The writes and reads above act on the current row without moving it.
    EXPECT_EQ(grid.Row(), 1);
}

TEST(FlexTable, SumsAndMinimaReadRegionalNumbers)
{
    // With the Polish locale the comma is the decimal separator and the no-break space groups
    // thousands. In the last case, "1 234,5" reads as 1234.5, and adding 0,5 gives a sum of 1235.
    vb::ScopedRegionalLocale polish(QLocale(QLocale::Polish, QLocale::Poland));
    struct Case { QStringList cells; double sum; double min; };
    // In the first case the sum is 1.5 + 0 + 2 = 3.5, and the minimum is 0 because the empty cell
    // counts as 0. In the "abc" first case the minimum starts from row 1, which is no number, so
    // it stays 0 and neither 4 nor 6 goes below it.
    const Case cases[] = {
        {{QStringLiteral("1,50"), QString(), QStringLiteral("2")}, 3.5, 0},
        {{QStringLiteral("5"), QString(), QStringLiteral("3")}, 8, 0},
        {{QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("-0,25")}, 7.75, -0.25},
        {{QStringLiteral("4"), QStringLiteral("abc"), QStringLiteral("6")}, 10, 4},
        // a first row that is no number leaves the starting point at 0
        {{QStringLiteral("abc"), QStringLiteral("4"), QStringLiteral("6")}, 10, 0},
        {{QString::fromUtf8("1\u00a0234,5"), QStringLiteral("0,5")}, 1235, 0.5},
    };
    for (const Case& k : cases) {
        ui::FlexGrid grid;
        QList<QStringList> rows;
        for (const QString& cell : k.cells)
            rows.append({QStringLiteral("x"), cell});
        fillGrid(grid, {QStringLiteral("Nazwa"), QStringLiteral("Ilość")}, rows);
        EXPECT_EQ(FlexRowSum(&grid, QStringLiteral("Ilość")).toDouble(), k.sum) << k.cells.join('|').toStdString();
        EXPECT_EQ(FlexRowMin(&grid, QStringLiteral("Ilość")).toDouble(), k.min) << k.cells.join('|').toStdString();
        // This grid has no "Cena" column, so the sum stays at its starting value 0.
        EXPECT_EQ(FlexRowSum(&grid, QStringLiteral("Cena")).toDouble(), 0);
    }
    ui::FlexGrid captionsOnly;
    // With no data rows, fillGrid sets the row count to 1, leaving the caption row alone; the sum
    // is then 0.
    fillGrid(captionsOnly, {QStringLiteral("Ilość")}, {});
    EXPECT_EQ(FlexRowSum(&captionsOnly, QStringLiteral("Ilość")).toDouble(), 0);
    // A null grid leaves the result at its starting value, 0.
    EXPECT_EQ(FlexRowSum(nullptr, QStringLiteral("Ilość")).toDouble(), 0);
}

TEST(FlexTable, FindsDataRowsOnlyAndClearKeepsTheCaptions)
{
    ui::FlexGrid grid;
    // The captions "Cena" and "cena" also appear as data in row 2, swapped between the columns.
    // This lets the searches show that only data rows are read and that the match is exact.
    fillGrid(grid, {QStringLiteral("Cena"), QStringLiteral("cena")},
             {{QStringLiteral("1"), QStringLiteral("a")}, {QStringLiteral("cena"), QStringLiteral("Cena")}});
    // Row 0's "Cena" is a caption and is not searched. The data cells of column 0 are "1" and
    // "cena", so the result is -1.
    EXPECT_EQ(FlexRowFindValue(&grid, QStringLiteral("Cena"), QStringLiteral("Cena")), -1);
    EXPECT_EQ(FlexRowFindValue(&grid, QStringLiteral("cena"), QStringLiteral("Cena")), 2);
    EXPECT_EQ(FlexRowFindValue(&grid, QStringLiteral("Cena"), QStringLiteral("cena")), 2);
    EXPECT_EQ(FlexRowFindValue(&grid, QStringLiteral("Brak"), QStringLiteral("1")), -1);

    // The wider column and extra rows are set up so that FlexClear is seen to cut the rows to 2
    // while keeping the captions and this width.
    grid.setColWidth(1, 2000);
    grid.setRows(10);
    FlexClear(&grid);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("cena"));
    EXPECT_EQ(grid.TextMatrix(1, 0), QString());
    // The tolerance lets the width come back within 15 of the 2000 that was set.
    EXPECT_NEAR(grid.ColWidth(1), 2000, 15);
}

} // namespace
} // namespace zz
