// ZanGrid's columns, rows and values, its layout and its property bag: what AddColumn makes
// of its arguments, appending and deleting rows, cell texts and typed values set and read
// back, the aggregates, and a design saved and loaded again.
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/control_error.h"
#include "controls/control_factory.h"
#include "controls/input_test_support.h"
#include "controls/variant_bag.h"
#include "controls/zan_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/twips.h"
#include "platform/vb/dates.h"
#include "platform/vb/vb_test_util.h"

namespace zan {
namespace {

using vb::test::errorOf;

// A grid with the columns most tests use: 1 NUMBER, 2 TEXT, 3 COMBO keyed into 4, 4 a
// hidden key column, 5 DATE.
class ZanGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid = host.place(new ZanGrid, 500, 200);
        grid->ReadProperties(PropertyBag{});
        ASSERT_TRUE(host.show());
    }

    void addColumns()
    {
        ASSERT_EQ(grid->AddColumn("NUMBER", "Lp", 600, 7, false, "0.00", 0, 0, {}, {}, 0, false), 1);
        ASSERT_EQ(grid->AddColumn("TEXT", "Nazwa", 1500, 1, false, {}, 0, 20, {}, {}, 0, false), 2);
        ASSERT_EQ(grid->AddColumn("COMBO", "Jm", 800, 1, false, {}, 0, 0,
                                  "LIST 1;szt|2;kg|3;m", "JM", 4, false),
                  3);
        ASSERT_EQ(grid->AddColumn("TEXT", "Klucz", 0, 1, false, {}, 0, 0, {}, {}, 0, false), 4);
        ASSERT_EQ(grid->AddColumn("DATE", "Data", 1200, 1, false, {}, 0, 0, {}, {}, 0, false), 5);
    }

    void fillColumn(int col, const QStringList& texts)
    {
        grid->setRows(int(texts.size()) + 1);
        for (int r = 0; r < texts.size(); ++r)
            grid->grid()->setTextMatrix(r + 1, col, texts.at(r));
    }

    QStringList columnTexts(int col) const
    {
        QStringList texts;
        for (int r = 1; r < grid->Rows(); ++r)
            texts << grid->TextMatrix(r, col);
        return texts;
    }

    test::HostWindow host;
    ZanGrid* grid = nullptr;
};

TEST(ZanGridFactory, CreatedByClassName)
{
    auto control = createControl(QStringLiteral("ZanDaoUC.ZanGrid"));
    ASSERT_NE(qobject_cast<ZanGrid*>(control.get()), nullptr);
}

TEST_F(ZanGridTest, AddColumnRecordsTheColumn)
{
    // A new grid: one data row and one untitled data column, which the first column takes.
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Cols(), 2);
    EXPECT_EQ(grid->AddColumn("NUMBER", "Ilość", 900, 7, false, "0.000", 255, 0, {}, {}, 0, false), 1);
    EXPECT_EQ(grid->Cols(), 2);
    EXPECT_EQ(grid->AddColumn("Number", "Opis", 0, 1, false, {}, 0, 5, {}, {}, 0, true), 2);
    EXPECT_EQ(grid->Cols(), 3);

    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Ilość"));
    EXPECT_EQ(grid->columnType(1), ZanGrid::TypeNumber);
    EXPECT_EQ(grid->grid()->ColWidth(1), 900);
    const ZanGrid::ColumnRecord first = grid->columnRecord(1);
    EXPECT_EQ(first.align, 7);
    EXPECT_EQ(first.format, QStringLiteral("0.000"));
    EXPECT_EQ(first.color, 255);
    EXPECT_FALSE(first.lock);
    // The type is compared exactly; a width below 1 hides and locks the column.
    EXPECT_EQ(grid->columnType(2), ZanGrid::TypeText);
    EXPECT_TRUE(grid->columnLocked(2));
    EXPECT_EQ(grid->grid()->ColWidth(2), 0);
    EXPECT_TRUE(grid->columnRecord(2).wrap);

    // A column with an empty title leaves column 1 free for the next one, which cuts the
    // grid back to two columns.
    ZanGrid fresh;
    fresh.AddColumn("TEXT", {}, 500, 1, false, {}, 0, 0, {}, {}, 0, false);
    fresh.setCols(4);
    EXPECT_EQ(fresh.AddColumn("DATE", "Data", 500, 1, false, {}, 0, 0, {}, {}, 0, false), 1);
    EXPECT_EQ(fresh.Cols(), 2);
    EXPECT_EQ(fresh.columnType(1), ZanGrid::TypeDate);
}

TEST_F(ZanGridTest, AddRowAppendsFormatsAndNumbers)
{
    addColumns();
    struct Case {
        const char* name;
        int rowsBefore;
        qint32 row, focusCol, lpCol;
        int rowsAfter;
    };
    const Case cases[] = {
        {"append one", 2, 0, 0, 0, 3},
        {"up to row 5", 3, 5, 0, 0, 6},
        {"existing row", 3, 1, 0, 0, 3},
    };
    for (const Case& c : cases) {
        grid->setRows(c.rowsBefore);
        grid->setCol(0);
        grid->setRow(0);
        grid->AddRow(c.row, c.focusCol, c.lpCol);
        EXPECT_EQ(grid->Rows(), c.rowsAfter) << c.name;
        EXPECT_EQ(grid->Row(), 0) << c.name; // no cell made current
        EXPECT_EQ(grid->openEditor(), nullptr) << c.name;
    }

    // Running numbers: the largest of column 1 plus one, the focus cell current and on top.
    grid->resize(500, ui::twipsToPixelsY(3 * 285 + 15)); // two data rows in view
    fillColumn(1, {"1", "2", "3"});
    grid->AddRow(0, 2, 1);
    EXPECT_EQ(grid->Rows(), 5);
    EXPECT_EQ(grid->TextMatrix(4, 1), QStringLiteral("4"));
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_GT(grid->grid()->TopRow(), 1);
    fillColumn(1, {"-3", ""});
    grid->AddRow(0, 2, 1);
    EXPECT_EQ(grid->TextMatrix(3, 1), QStringLiteral("1"));

    // The rows take their columns' colours and alignment.
    grid->AddColumn("TEXT", "Kolor", 500, 4, false, {}, 0x0000FF, 0, {}, {}, 0, false);
    grid->AddRow(0, 0, 0);
    const int last = grid->Rows() - 1;
    EXPECT_EQ(grid->grid()->item(last, 6)->background().color(), QColor(Qt::red));
    EXPECT_FALSE(grid->grid()->item(last, 1)->data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(grid->grid()->ColAlignment(6), 4);
}

TEST_F(ZanGridTest, DelRowMovesTheRowsBelowUp)
{
    addColumns();
    struct Case {
        const char* name;
        qint32 start, end;
        QStringList left;
    };
    const Case cases[] = {
        {"rows 2 to 3", 2, 3, {"a", "d", "e"}},
        {"end before start", 2, 1, {"a", "c", "d", "e"}},
        {"start 0", 0, 5, {"a", "b", "c", "d", "e"}},
        {"past the end", 4, 9, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        fillColumn(2, {"a", "b", "c", "d", "e"});
        grid->DelRow(c.start, c.end);
        EXPECT_EQ(columnTexts(2), c.left) << c.name;
    }
}

TEST_F(ZanGridTest, TextMatrixWritesDataCellsAndFillsTheValueColumn)
{
    addColumns();
    grid->setRows(3);
    QStringList notified;
    QObject::connect(grid, &ZanControl::PropertyChanged, [&](const QString& n) { notified << n; });

    grid->setTextMatrix(0, 2, "Tytuł"); // titles are not written this way
    grid->setTextMatrix(1, 0, "x");
    EXPECT_EQ(grid->TextMatrix(0, 2), QStringLiteral("Nazwa"));
    EXPECT_EQ(grid->TextMatrix(1, 0), QString());
    EXPECT_TRUE(notified.isEmpty());

    grid->setTextMatrix(1, 2, "Śruba");
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("Śruba"));
    EXPECT_EQ(notified, QStringList{"TextMatrix"});

    // A COMBO cell with a value column: the entry's key goes beside the text, and the
    // corner cell becomes current.
    grid->setTextMatrix(2, 3, "kg");
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("kg"));
    EXPECT_EQ(grid->TextMatrix(2, 4), QStringLiteral("2"));
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Value(2, 3), vb::Variant(QStringLiteral("2")));

    // Outside the grid, and in a column without a record, the host gets the error.
    EXPECT_EQ(errorOf([&] { grid->TextMatrix(9, 1); }), 381);
    grid->setCols(8);
    EXPECT_EQ(errorOf([&] { grid->setTextMatrix(1, 7, "x"); }), 9);
    EXPECT_EQ(grid->TextMatrix(1, 7), QStringLiteral("x"));
}

TEST_F(ZanGridTest, ValuesByColumnType)
{
    addColumns();
    grid->setRows(3);
    grid->grid()->setTextMatrix(1, 1, QStringLiteral("1\u00a0234,50 zł"));
    grid->grid()->setTextMatrix(1, 2, QStringLiteral("Opis"));
    grid->grid()->setTextMatrix(1, 5, QStringLiteral("01.03.2024"));
    EXPECT_EQ(grid->Value(1, 1), vb::Variant(1234.5));
    EXPECT_EQ(grid->LastValue(), vb::Variant(1234.5));
    EXPECT_EQ(grid->Value(2, 1), vb::Variant(0.0));
    EXPECT_EQ(grid->Value(1, 2), vb::Variant(QStringLiteral("Opis")));
    EXPECT_EQ(grid->Value(1, 5), vb::Variant(vb::DateSerial(2024, 3, 1)));
    EXPECT_EQ(grid->Value(2, 5), vb::Variant(std::int16_t(0)));
    EXPECT_EQ(grid->Value(2, 3), vb::Variant(std::int16_t(0)));

    // Setting: a number in regional notation, a date text as it is.
    QStringList notified;
    QObject::connect(grid, &ZanControl::PropertyChanged, [&](const QString& n) { notified << n; });
    grid->setValue(2, 2, vb::Variant(12.5));
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("12,5"));
    EXPECT_EQ(grid->LastValue(), vb::Variant(QStringLiteral("12.5")));
    grid->setValue(2, 2, vb::Variant(QStringLiteral("2024-03-01")));
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("2024-03-01"));
    grid->setValue(2, 5, vb::Variant(vb::DateSerial(2025, 1, 31)));
    EXPECT_EQ(grid->TextMatrix(2, 5), QStringLiteral("31.01.2025"));
    EXPECT_EQ(notified, (QStringList{"Value", "Value", "Value"}));
    // Titles are not values.
    grid->setValue(0, 2, vb::Variant(1.0));
    EXPECT_EQ(grid->TextMatrix(0, 2), QStringLiteral("Nazwa"));
}

TEST_F(ZanGridTest, SumAndMaxOfAColumn)
{
    addColumns();
    fillColumn(1, QStringList(10, QStringLiteral("0,1")));
    float expected = 0; // rounded to single precision after every addition
    for (int i = 0; i < 10; ++i)
        expected = float(double(expected) + 0.1);
    EXPECT_EQ(grid->SumColumn(1), expected);
    EXPECT_NE(grid->SumColumn(1), 1.0f);
    fillColumn(1, {"-1", "-5"});
    EXPECT_EQ(grid->MaxColumn(1), 0.0f);
    fillColumn(1, {"2", "7,5", "3"});
    EXPECT_EQ(grid->MaxColumn(1), 7.5f);
    EXPECT_EQ(grid->SumColumn(1), 12.5f);
    // A text column's texts that are not numbers stop the sum.
    fillColumn(2, {"1", "x"});
    EXPECT_EQ(errorOf([&] { grid->SumColumn(2); }), 13);
}

TEST_F(ZanGridTest, RowSelAndSlownikOutsideEditing)
{
    addColumns();
    EXPECT_EQ(grid->RowSel(), 0);
    EXPECT_EQ(grid->Slownik(), QString());
}

TEST_F(ZanGridTest, LayoutShowsWholeRows)
{
    grid->resize(300, ui::twipsToPixelsY(1000));
    EXPECT_EQ(grid->VisibleRows(), 3);
    EXPECT_EQ(ui::pixelsToTwipsY(grid->grid()->height()), 870);
    EXPECT_EQ(grid->height(), grid->grid()->height());
    grid->setRowHeightMin(0); // no division by nothing
    EXPECT_GT(grid->VisibleRows(), 0);
}

TEST_F(ZanGridTest, PropertyBagRoundTrip)
{
    // Nothing changed: nothing stored.
    PropertyBag empty;
    grid->WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty()) << empty.keys().join(",").toStdString();

    grid->setBackColor(0x0000FF);
    grid->setForeColor(0x00FF00);
    grid->setBackStyle(0);
    grid->setBorderStyle(1);
    grid->setCols(3);
    grid->setRows(4);
    grid->grid()->setTextMatrix(0, 0, QStringLiteral("Lp"));
    grid->grid()->setTextMatrix(1, 1, QStringLiteral("not kept"));
    grid->setValue(1, 1, vb::Variant(5.0));
    grid->setRowHeightMin(315);
    grid->setWordWrap(true);
    grid->setControlEnabled(false);
    PropertyBag bag;
    grid->WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{"BackColor", "ForeColor", "Enabled", "BackStyle", "BorderStyle",
                                       "Cols", "Rows", "TextMatrix0", "Value", "RowHeightMin", "WordWrap"}));

    ZanGrid loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.BackColor(), 0x0000FFu);
    EXPECT_EQ(loaded.ForeColor(), 0x00FF00u);
    EXPECT_EQ(loaded.grid()->palette().color(QPalette::Text), QColor(0, 255, 0)); // the data cells too
    EXPECT_EQ(loaded.BackStyle(), 0);
    EXPECT_EQ(loaded.BorderStyle(), 1);
    EXPECT_EQ(loaded.Cols(), 3);
    EXPECT_EQ(loaded.Rows(), 4);
    EXPECT_EQ(loaded.TextMatrix(0, 0), QStringLiteral("Lp"));
    EXPECT_EQ(loaded.TextMatrix(1, 1), QString());
    EXPECT_EQ(loaded.LastValue(), vb::Variant(QStringLiteral("5")));
    EXPECT_EQ(loaded.RowHeightMin(), 315);
    EXPECT_TRUE(loaded.WordWrap());
    EXPECT_FALSE(loaded.ControlEnabled());
    PropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_EQ(again, bag);

    // Defaults where keys are missing.
    ZanGrid plain;
    plain.ReadProperties(PropertyBag{{QStringLiteral("Rows"), 5}});
    EXPECT_EQ(plain.Rows(), 5);
    EXPECT_EQ(plain.BackColor(), SysButtonFace);
    EXPECT_EQ(plain.ForeColor(), SysButtonText);
    EXPECT_EQ(plain.RowHeightMin(), 285);
    EXPECT_TRUE(plain.LastValue().isNull());
}

TEST_F(ZanGridTest, ColoursOfTheSurfaceAndTheTitles)
{
    grid->setBackColor(0x0000FF);
    EXPECT_EQ(grid->grid()->viewport()->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_NE(grid->grid()->palette().color(QPalette::Base), QColor(Qt::red));
    const QColor cellText = grid->grid()->palette().color(QPalette::Text);
    grid->setForeColor(0x0000FF);
    EXPECT_EQ(grid->grid()->horizontalHeader()->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_EQ(grid->grid()->palette().color(QPalette::Text), cellText);
}

} // namespace
} // namespace zan
