// Editing in place in a list's grid: only the opened columns take input, the list's check
// keeps the old value, its write stores the value and the row shows what was stored, and a
// locked grid takes nothing.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/cardfile/kar_grid_model.h"
#include "app/cardfile/kar_test_support.h"

namespace zz::testing {
namespace {

class KarGridEditTest : public KarTest {
protected:
    // The card file with "Kwota" (3) editable: a check that refuses texts other than
    // numbers, a write that stores twice the number (so a test sees the row read again).
    void openEditable(TestCardFile& w)
    {
        w.KarLoad();
        w.grid()->setEditableColumns(
            {3},
            [this](int row, int column, const QString& text) {
                checked << QStringLiteral("%1:%2:%3").arg(row).arg(column).arg(text);
                bool ok = false;
                text.toDouble(&ok);
                return ok;
            },
            [&w](int row, int, const QString& text) {
                const vb::Variant key = w.DataSource()->value(row, 0);
                BaseDb().Execute(QStringLiteral("UPDATE tkon SET kwota = ? WHERE indkon = ?"), dao::dbFailOnError,
                                 {vb::Variant(text.toDouble() * 2), key});
                return true;
            });
    }
    double stored(int key)
    {
        dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT kwota FROM tkon WHERE indkon = ?"),
                                                   dao::RecordsetType::Snapshot, 0, {vb::Variant(key)});
        const double v = rs.Fields(0).Value().toDouble();
        rs.Close();
        return v;
    }
    QStringList checked;
};

TEST_F(KarGridEditTest, OnlyOpenedColumnsTakeInputAndAWriteShowsTheStoredRow)
{
    addRows(3);
    TestCardFile w;
    w.setSortOrder(QStringLiteral("1"));
    openEditable(w);
    KarGridModel* model = w.grid()->gridModel();
    EXPECT_NE(w.grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(model->flags(model->index(1, 3)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model->flags(model->index(1, 2)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model->setData(model->index(1, 2), QStringLiteral("inna")));
    EXPECT_TRUE(checked.isEmpty()); // a closed column never reaches the list

    // The cached row is read again after the write: the grid shows what the table holds.
    EXPECT_EQ(model->data(model->index(1, 3), Qt::DisplayRole).toString(), QStringLiteral("2,00"));
    EXPECT_TRUE(model->setData(model->index(1, 3), QStringLiteral("7")));
    EXPECT_EQ(stored(2), 14.0);
    EXPECT_EQ(model->data(model->index(1, 3), Qt::DisplayRole).toString(), QStringLiteral("14,00"));
    EXPECT_EQ(model->data(model->index(1, 3), Qt::EditRole).toString(), QStringLiteral("14"));

    // Refused by the check: nothing written, the cell keeps its value.
    EXPECT_FALSE(model->setData(model->index(0, 3), QStringLiteral("abc")));
    EXPECT_EQ(stored(1), 1.0);
    EXPECT_EQ(model->data(model->index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("1,00"));
    EXPECT_EQ(checked, (QStringList{QStringLiteral("1:3:7"), QStringLiteral("0:3:abc")}));
}

TEST_F(KarGridEditTest, ALockedGridTakesNothingAndAFailingWriteLeavesTheRow)
{
    addRows(2);
    TestCardFile w;
    w.setSortOrder(QStringLiteral("1"));
    openEditable(w);
    KarGridModel* model = w.grid()->gridModel();
    w.grid()->setColumnsLocked(true);
    EXPECT_FALSE(model->flags(model->index(0, 3)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model->setData(model->index(0, 3), QStringLiteral("5")));
    EXPECT_TRUE(checked.isEmpty());
    EXPECT_EQ(stored(1), 1.0);

    w.grid()->setColumnsLocked(false);
    // A write that raises is swallowed by the grid: no message, no change.
    w.grid()->setEditableColumns({3}, nullptr, [](int, int, const QString&) -> bool {
        throw std::runtime_error("zapis");
    });
    EXPECT_FALSE(model->setData(model->index(0, 3), QStringLiteral("5")));
    EXPECT_EQ(stored(1), 1.0);

    // Without editable columns the grid starts no edit at all.
    w.grid()->setEditableColumns({}, nullptr, nullptr);
    EXPECT_EQ(w.grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(model->flags(model->index(0, 3)).testFlag(Qt::ItemIsEditable));
}

} // namespace
} // namespace zz::testing

namespace zz::testing {
namespace {

TEST_F(KarGridEditTest, TypingIntoAnOpenedCellWritesItOnEnter)
{
    addRows(2);
    TestCardFile w;
    w.setSortOrder(QStringLiteral("1"));
    openEditable(w);
    w.resize(600, 300);
    w.show();
    KarGrid* grid = w.grid();
    grid->setFocus();
    grid->setCurrentIndex(grid->gridModel()->index(1, 3));
    QTest::keyClicks(grid, QStringLiteral("9"));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("9"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits through a queued call
    EXPECT_EQ(checked, QStringList{QStringLiteral("1:3:9")});
    EXPECT_EQ(stored(2), 18.0);
    // A cell outside the opened columns takes no typing.
    grid->setCurrentIndex(grid->gridModel()->index(0, 2));
    QTest::keyClicks(grid, QStringLiteral("x"));
    for (QLineEdit* box : grid->viewport()->findChildren<QLineEdit*>())
        EXPECT_FALSE(box->isVisible()) << "an editor opened on a closed column";
    EXPECT_EQ(checked.size(), 1);
}

} // namespace
} // namespace zz::testing
