// The line grid: the thirteen columns by caption (the customer's captions too), the row a
// line is written into, the deletion of a line in a new document and in a correction, the
// renumbering, and the passage of the rows to the model and back.
#include "documents/line_grid.h"

#include <gtest/gtest.h>
#include <QStyle>

#include "app/shell/program_settings.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/flex_table.h"

namespace documents {
namespace {

// Each test gets a fresh grid that already has the thirteen columns. TearDown clears
// InstallCompany so that a customer switch set in one test does not change the captions of the
// next test's grid.
class LineGridTest : public ::testing::Test {
protected:
    void SetUp() override { UstawKolumnyPozycji(&grid); }
    void TearDown() override { zz::settings().InstallCompany.clear(); }

    // Appends a line of `name` through WstawWiersz, as the line editor does.
    void add(const QString& name, const QString& value = QStringLiteral("1,00"))
    {
        int row = 0;
        ASSERT_TRUE(WstawWiersz(&grid, QString(), row));
        // Writes row - 1, the row index, as "L.p.", so lines are numbered by position the way
        // NumerujPozycje numbers them.
        zz::FlexRowUpdate(&grid, KolLp, QString::number(row - 1));
        zz::FlexRowUpdate(&grid, KolNazwa, name);
        zz::FlexRowUpdate(&grid, KolIlosc, QStringLiteral("2"));
        zz::FlexRowUpdate(&grid, kolumnaWartosci(), value);
    }
    // zz::FlexCellGet reads the current row, so each row is made current in turn. The grid is left
    // with its last row current.
    QStringList column(const QString& caption)
    {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r) {
            grid.setRow(r);
            out << zz::FlexCellGet(&grid, caption);
        }
        return out;
    }

    ui::FlexGrid grid;
};

TEST_F(LineGridTest, ThirteenColumnsByCaptionWithTheCustomersPriceAndValue)
{
    const QStringList expected = {QStringLiteral("L.p."),  QStringLiteral("Indpro"),     QStringLiteral("Symbol"),
                                  QStringLiteral("Nazwa towaru"), QStringLiteral("Ilość"), QStringLiteral("J.m."),
                                  QStringLiteral("Cena netto"),   QStringLiteral("Wartość netto"),
                                  QStringLiteral("Stan"),  QStringLiteral("Uwagi"),      QStringLiteral("Wyróżnik"),
                                  QStringLiteral("Źródło"), QStringLiteral("Korekta")};
    ASSERT_EQ(grid.Cols(), 13);
    for (int c = 0; c < 13; ++c)
        EXPECT_EQ(grid.TextMatrix(0, c), expected[c]);
    // The hidden Indpro column has width 0.
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_NEAR(grid.ColWidth(3), 3400, 15); // kept in pixels
    // The switch is read when the columns are built, so only a grid built afterwards shows "Cena"
    // and "Wartość". The fixture's grid keeps "Cena netto".
    zz::settings().InstallCompany = QStringLiteral("KELMORIN");
    ui::FlexGrid customer;
    UstawKolumnyPozycji(&customer);
    EXPECT_EQ(customer.TextMatrix(0, 6), QStringLiteral("Cena"));
    EXPECT_EQ(customer.TextMatrix(0, 7), QStringLiteral("Wartość"));
}

// Litres of fuel and kilograms of bulk goods run to six whole digits and three places: the
// quantity and stock columns show such a quantity whole, not cut to "12345...".
TEST_F(LineGridTest, TheQuantityAndStockColumnsShowALargeQuantityWhole)
{
    // Allows the focus-frame margin plus one pixel on each side of the text. The assertion below
    // requires that room beyond the text's own advance.
    const int textMargins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    // Columns 4 and 8 are "Ilość" and "Stan" in kolumnyPozycji order. The assertion stops the test
    // if that order changes.
    for (const int col : {4, 8}) {
        ASSERT_TRUE(grid.TextMatrix(0, col) == KolIlosc || grid.TextMatrix(0, col) == KolStan);
        for (const char* quantity : {"12345,678", "123456,789", "999999,999"})
            EXPECT_GE(grid.columnWidth(col),
                      grid.fontMetrics().horizontalAdvance(QString::fromLatin1(quantity)) + textMargins)
                << quantity << " in column " << col;
    }
}

// The first add reuses the empty row 1, so Rows() stays 2. The second add appends row 2. Asking
// for line "1" sets row to 2 and makes row 1 current. "5" is beyond the rows and "x" is not a
// number; both are refused, and `row` keeps its 0.
TEST_F(LineGridTest, TheFirstLineReusesTheEmptyRowTheNextAppendAndAnUnknownLineIsRefused)
{
    add(QStringLiteral("a"));
    EXPECT_EQ(grid.Rows(), 2);
    add(QStringLiteral("b"));
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(column(KolLp), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    int row = 0;
    ASSERT_TRUE(WstawWiersz(&grid, QStringLiteral("1"), row));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(grid.Row(), 1);
    // A line number the grid does not hold writes nowhere.
    row = 0;
    EXPECT_FALSE(WstawWiersz(&grid, QStringLiteral("5"), row));
    EXPECT_FALSE(WstawWiersz(&grid, QStringLiteral("x"), row));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(grid.Rows(), 3);
}

// The document holds a, then b (2,50), then c. Removing row 2 leaves a and c, renumbered 1 and 2.
// The correction on row 2 keeps c with "Ilość" and value 0, so the value column sums to a's 1,00.
TEST_F(LineGridTest, DeletingInANewDocumentRemovesAndRenumbersInACorrectionZeroes)
{
    add(QStringLiteral("a"));
    add(QStringLiteral("b"), QStringLiteral("2,50"));
    add(QStringLiteral("c"));
    grid.setRow(2);
    UsunPozycje(&grid, false);
    EXPECT_EQ(column(KolNazwa), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(column(KolLp), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    grid.setRow(2);
    UsunPozycje(&grid, true);
    EXPECT_EQ(column(KolNazwa), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(column(KolIlosc), (QStringList{QStringLiteral("2"), QStringLiteral("0")}));
    EXPECT_EQ(zz::FlexRowSum(&grid, kolumnaWartosci()), vb::Currency::fromDouble(1));

    // The first deletion removes row 1 (Rows() goes from 3 to 2), leaving c in row 1. The second
    // deletion only blanks that row.
    grid.setRow(1);
    UsunPozycje(&grid, false);
    grid.setRow(1);
    UsunPozycje(&grid, false);
    // The last line only empties its row.
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(numerPozycji(&grid, 1), 0);
    EXPECT_TRUE(pozycjeZSiatki(&grid).empty());
}

// The texts carry quotes, semicolons, a bar and bullets to show that cells hold them unchanged.
// The value 1524064,32 is 1234,56 × 1234,5.
TEST_F(LineGridTest, RowsPassToTheModelAndBack)
{
    LiniaDokumentu l;
    l.lp = 1;
    l.productId = 7;
    l.symbol = QStringLiteral("S'8");
    l.productName = QStringLiteral("Śruba \"M8\"");
    l.unit = QStringLiteral("szt");
    l.quantity = 1234.5;
    l.price = vb::Currency::fromDouble(1234.56);
    l.value = vb::Currency::fromDouble(1524064.32);
    l.stan = 0.1;
    l.remarks = QStringLiteral("uwaga; | •");
    l.marker = QStringLiteral("K1");
    l.source = QStringLiteral("1•PZ•A;1•2");
    l.korekta = 3;
    LiniaDokumentu copied = l;
    copied.lp = 2;
    // The copy has no correction, so its "Korekta" cell is written empty and should read back as
    // nullopt.
    copied.korekta.reset();
    int row = 0;
    for (const LiniaDokumentu& line : {l, copied}) {
        ASSERT_TRUE(WstawWiersz(&grid, QString(), row));
        wpiszWiersz(&grid, line);
    }
    grid.setRow(1);
    // Expects a non-breaking space as the thousands separator and a comma as the decimal mark, as
    // the test's number format produces them.
    EXPECT_EQ(zz::FlexCellGet(&grid, QStringLiteral("Cena netto")), QStringLiteral("1") + QChar(0xA0) + QStringLiteral("234,56"));
    const std::vector<LiniaDokumentu> back = pozycjeZSiatki(&grid);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].lp, 1);
    EXPECT_EQ(back[0].productId, 7);
    EXPECT_EQ(back[0].symbol, l.symbol);
    EXPECT_EQ(back[0].productName, l.productName);
    EXPECT_EQ(back[0].unit, l.unit);
    // 1234,5 survives being written at three places and read back.
    EXPECT_DOUBLE_EQ(back[0].quantity, 1234.5);
    EXPECT_EQ(back[0].price, l.price);
    EXPECT_EQ(back[0].value, l.value);
    EXPECT_DOUBLE_EQ(back[0].stan, 0.1);
    EXPECT_EQ(back[0].remarks, l.remarks);
    EXPECT_EQ(back[0].marker, l.marker);
    EXPECT_EQ(back[0].source, l.source);
    EXPECT_EQ(back[0].korekta, std::optional<double>(3));
    EXPECT_EQ(back[1].lp, 2);
    EXPECT_FALSE(back[1].korekta);
}

} // namespace
} // namespace documents
