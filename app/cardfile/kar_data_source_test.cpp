// Pages read by key hold the rows of the list in its order: scrolling down from the first
// page, up from a found last row and both ways from a row found in the middle, across page
// edges inside runs of equal sort values, with Null sort values, descending orders, Polish
// letters and names sharing a long beginning, a computed order, a filter and a grouping;
// a list whose identity more than one row has is read by offset and still shows its rows.
// A row far from both ends of a long list is counted and its pages read. On the card file
// and the picker: a saved row that moves to another page, a delete and a picker opened on a
// late record stand on their row with the list's rows around it on screen, none of them read
// by offset.
#include <algorithm>
#include <QApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_row_finder.h"
#include "app/cardfile/kar_test_support.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

// 700 rows: names with Polish letters, equal but for case or sharing a long beginning, every
// ninth Null; amounts 0..3 with every seventh Null (runs of equal values far longer than a
// page); symbols of 50 values with every third Null.
class KarDataSourcePagesTest : public KarTest {
protected:
    void SetUp() override
    {
        KarTest::SetUp();
        static const char* const endings[] = {"Łódź", "łódź", "Lodz", "Ćma", "ćma", "Zebra", "Żaba",
                                              "Źródło", "ab", "AB", "Ala", "Ą", "a"};
        const QString beginning = QStringLiteral("Przedsiębiorstwo Handlowe „Żuraw” oddział ");
        BaseWs().BeginTrans();
        for (int i = 1; i <= Rows; ++i) {
            const QString ending = QString::fromUtf8(endings[i % 13]);
            const vb::Variant nazwa = i % 9 == 0 ? vb::Variant::null()
                                                 : vb::Variant(i % 5 == 0 ? ending : beginning + ending);
            const vb::Variant kwota = i % 7 == 0 ? vb::Variant::null() : vb::Variant(double(i % 4));
            const vb::Variant symbol =
                i % 3 == 0 ? vb::Variant::null() : vb::Variant(QStringLiteral("S%1").arg(i % 50, 2, 10, QLatin1Char('0')));
            BaseDb().Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa, kwota) VALUES (?, ?, ?)"),
                             dao::dbFailOnError, {symbol, nazwa, kwota});
        }
        BaseWs().CommitTrans();
    }
    static constexpr int Rows = 700;
};

struct PagesCase {
    const char* name;
    QString select;
    QString groupBy;
    QString order;
    QString identity;
    bool unique = true; // whether the identity is one row's
};

// The list in its order, every field of every row, read by one statement.
QList<QStringList> wholeList(const PagesCase& c)
{
    const KarRowFinder finder(c.select, c.groupBy, c.order, {c.identity});
    QString sql = c.select;
    if (!c.groupBy.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + c.groupBy;
    dao::Recordset rs = BaseDb().OpenRecordset(sql + QStringLiteral(" ORDER BY ") + finder.pageOrder(),
                                               dao::RecordsetType::Snapshot, dao::dbReadOnly);
    QList<QStringList> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList row;
        for (int f = 0; f < rs.FieldsCount(); ++f)
            row << cellText(rs.Fields(f).Value());
        rows << row;
    }
    rs.Close();
    return rows;
}

QStringList rowAt(KarDataSource& source, long row)
{
    QStringList values;
    for (int f = 0; f < source.FieldsCount(); ++f)
        values << cellText(source.value(row, f));
    return values;
}

// What rows equal in the sort and the identity share: the whole row when the identity is
// one row's, else the sort columns and the identity alone.
QStringList comparable(const QStringList& row, const QList<int>& columns)
{
    if (columns.isEmpty())
        return row;
    QStringList out;
    for (int c : columns)
        out << row.value(c);
    return out;
}

TEST_F(KarDataSourcePagesTest, PagesReadByKeyHoldTheListsRowsInItsOrder)
{
    const QString grouped = QStringLiteral("SELECT tkon.indkon Mod 400 AS [Grupa], count(*) AS [Ile], "
                                           "max(tkon.nazwa) AS [Ostatnia] FROM tkon WHERE 1 = 1 ");
    const PagesCase cases[] = {
        {"name", TkonSelect, {}, QStringLiteral("3"), QStringLiteral("indkon")},
        {"name descending", TkonSelect, {}, QStringLiteral("3 DESC"), QStringLiteral("indkon")},
        {"amount: Nulls first, runs of equal values over the page edges", TkonSelect, {}, QStringLiteral("4"),
         QStringLiteral("indkon")},
        {"amount descending, then name", TkonSelect, {}, QStringLiteral("4 DESC, 3"), QStringLiteral("indkon")},
        {"symbol descending: Nulls last", TkonSelect, {}, QStringLiteral("2 DESC"), QStringLiteral("indkon")},
        {"computed order", TkonSelect, {}, QStringLiteral("Len(tkon.nazwa) DESC, tkon.nazwa"), QStringLiteral("indkon")},
        {"filtered", TkonSelect + QStringLiteral(" AND tkon.kwota > 0 "), {}, QStringLiteral("3 DESC"),
         QStringLiteral("indkon")},
        {"grouped", grouped, QStringLiteral("tkon.indkon Mod 400"), QStringLiteral("3 DESC"), QStringLiteral("Grupa")},
        {"an identity many rows share", TkonSelect, {}, QStringLiteral("3 DESC"), QStringLiteral("symbol"), false},
    };
    for (const PagesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QStringList> list = wholeList(c);
        const long count = long(list.size());
        ASSERT_GT(count, KarDataSource::PageSize + 1);
        const auto fresh = [&c](bool deferred) {
            auto source = std::make_unique<KarDataSource>();
            source->setRecordSource(c.select, c.order, c.groupBy);
            source->setRowIdentity({c.identity});
            source->setFirstPageDeferred(deferred);
            source->Refresh();
            return source;
        };
        std::unique_ptr<KarDataSource> probe = fresh(false);
        ASSERT_EQ(probe->RecordCount(), count);
        QList<int> tuple; // the sort columns and the identity, when rows may be equal in them
        if (!c.unique)
            tuple = {probe->fieldIndex(QStringLiteral("nazwa")), probe->fieldIndex(QStringLiteral("symbol"))};
        const int identity = probe->fieldIndex(c.identity);
        const auto expectRows = [&](KarDataSource& source, long from, long to, int step) {
            for (long r = from; r != to; r += step)
                ASSERT_EQ(comparable(rowAt(source, r), tuple), comparable(list[r], tuple)) << "row " << r;
        };
        // The identity of the list's row `row` (a whole number in every case that finds rows).
        const auto identityAt = [&](long row) { return vb::Variant(std::int32_t(list[row][identity].toInt())); };

        // Down from the first page.
        std::unique_ptr<KarDataSource> down = fresh(false);
        expectRows(*down, 0, count, 1);
        // Up from the last row, found.
        std::unique_ptr<KarDataSource> up = fresh(false);
        if (c.unique) {
            ASSERT_EQ(up->findRow(identity, identityAt(count - 1)), count - 1);
        }
        expectRows(*up, count - 1, -1, -1);
        if (c.unique) {
            EXPECT_EQ(down->offsetPageReads(), 0);
            EXPECT_EQ(up->offsetPageReads(), 0);
        }
        // Both ways from a row found inside a page, at a page's first row and at its last.
        for (long middle : {300L, 256L, 255L, 511L, 512L}) {
            if (middle >= count || !c.unique)
                continue;
            SCOPED_TRACE(middle);
            std::unique_ptr<KarDataSource> around = fresh(true);
            ASSERT_EQ(around->findRow(identity, identityAt(middle)), middle);
            expectRows(*around, middle, count, 1);
            expectRows(*around, middle, -1, -1);
            EXPECT_EQ(around->offsetPageReads(), 0);
        }
    }
}

// The rows the grid shows, from its first visible row to its last.
QList<QStringList> rowsOnScreen(KarGrid& grid)
{
    QApplication::processEvents();
    grid.viewport()->repaint();
    const int first = grid.firstVisibleRow();
    int last = grid.rowAt(grid.viewport()->height() - 1);
    if (last < 0)
        last = grid.visibleRowsCount() - 1;
    QList<QStringList> rows;
    for (int r = first; r <= last; ++r)
        rows << rowAt(*grid.dataSource(), r);
    return rows;
}

// Where row `key` stands in `list`, -1 when it is not there.
long placeOf(const QList<QStringList>& list, const QString& key)
{
    for (long r = 0; r < list.size(); ++r)
        if (list[r].front() == key)
            return r;
    return -1;
}

// A fresh source of `c` reloaded to find a row finds the row at `row` of `list` (the whole
// list in its order) there and reads the `around` rows on either side of it as the list holds
// them, none by offset.
void expectFoundWithTheRowsAround(const PagesCase& c, const QList<QStringList>& list, long row, long around)
{
    KarDataSource source;
    source.setRecordSource(c.select, c.order);
    source.setRowIdentity({c.identity});
    source.setFirstPageDeferred(true);
    source.Refresh();
    ASSERT_EQ(source.findRow(0, vb::Variant(std::int32_t(list[row].front().toInt()))), row);
    for (long r = row - around; r < row + around; ++r)
        ASSERT_EQ(rowAt(source, r), list[r]) << "row " << r;
    EXPECT_EQ(source.offsetPageReads(), 0);
}

// 700 rows named "Nazwa 001" to "Nazwa 700".
class KarListPagesTest : public KarTest {
protected:
    void SetUp() override
    {
        KarTest::SetUp();
        addRows(700);
    }
};

TEST_F(KarListPagesTest, ARowFarFromBothEndsIsCountedAndItsPagesRead)
{
    addRows(600, 701);
    const PagesCase descending{"", TkonSelect, {}, QStringLiteral("3 DESC"), QStringLiteral("indkon")};
    const QList<QStringList> list = wholeList(descending);
    ASSERT_EQ(list.size(), 1300);
    for (long row : {600L, 700L, 767L, 768L}) {
        SCOPED_TRACE(row);
        expectFoundWithTheRowsAround(descending, list, row, 300);
    }
}

TEST_F(KarListPagesTest, ARowIsCountedFromTheNearerEndOfALongList)
{
    // Rows a few pages and many pages from either end, in both orders: the count that finds
    // each from the end nearer to it gives the place the whole list gives.
    addRows(9300, 701);
    for (const QString& order : {QStringLiteral("3"), QStringLiteral("3 DESC")}) {
        const PagesCase byName{"", TkonSelect, {}, order, QStringLiteral("indkon")};
        const QList<QStringList> list = wholeList(byName);
        ASSERT_EQ(list.size(), 10000);
        for (long row : {1500L, 5000L, 9200L, 3000L, 7000L, 8500L}) {
            SCOPED_TRACE(QString(order + QStringLiteral(", row %1").arg(row)).toStdString());
            expectFoundWithTheRowsAround(byName, list, row, 100);
        }
    }
}

TEST_F(KarListPagesTest, ASavedRowADeleteAndAPickerStandOnTheirRowWithTheListAroundIt)
{
    const PagesCase byName{"", TkonSelect, {}, QStringLiteral("3"), QStringLiteral("indkon")};
    TestCardFile w;
    w.resize(600, 500);
    w.show();
    w.KarLoad();
    w.setSortOrder(byName.order);
    ASSERT_TRUE(w.KarRefresh(true));

    // Standing on screen line 5 near the end, the row is renamed so that it moves to the top
    // of the second page: it stands on the same line, and the screen shows rows of both pages.
    const QString key = QStringLiteral("651");
    w.KarRefreshRow(QStringLiteral("Popraw"), QVariant(key));
    ASSERT_EQ(w.grid()->currentRow(), 650);
    w.grid()->setFirstVisibleRow(650 - 5);
    const int offsetReads = w.DataSource()->offsetPageReads();
    w.cmdPopraw_Click();
    auto* editor = dynamic_cast<TestEditor*>(w.EditorWindow());
    ASSERT_NE(editor, nullptr);
    editor->nazwa->setText(QStringLiteral("Nazwa 258a"));
    ASSERT_TRUE(editor->KarZapisz(editor->Tag()));
    QList<QStringList> list = wholeList(byName);
    ASSERT_EQ(placeOf(list, key), 258);
    EXPECT_EQ(w.grid()->currentRow(), 258);
    EXPECT_EQ(w.currentKey().toString(), key);
    EXPECT_EQ(w.grid()->currentScreenLine(), 5);
    QList<QStringList> screen = rowsOnScreen(*w.grid());
    ASSERT_EQ(w.grid()->firstVisibleRow(), 253);
    ASSERT_GT(screen.size(), 5);
    EXPECT_EQ(screen, list.mid(253, screen.size()));

    // The delete stands on the row that followed it, in its place.
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Rekord: Nazwa 258a zostanie usunięty. Usunąć?"), ui::vbYes);
    w.cmdUsun_Click();
    list = wholeList(byName);
    EXPECT_EQ(w.currentKey().toString(), QStringLiteral("259"));
    EXPECT_EQ(w.grid()->currentRow(), 258);
    screen = rowsOnScreen(*w.grid());
    EXPECT_EQ(screen, list.mid(w.grid()->firstVisibleRow(), screen.size()));
    // Neither the saved row's screen nor the delete's read a page by offset.
    EXPECT_EQ(w.DataSource()->offsetPageReads(), offsetReads);

    // A picker opened on a late record of its list sorted by name descending: the record is
    // brought to the bottom of the screen, which reaches into the page above.
    TestPicker picker;
    picker.resize(600, 500);
    picker.show();
    picker.KarLoad();
    picker.setSortOrder(QStringLiteral("3 DESC"));
    ASSERT_TRUE(picker.KarRefresh(true));
    picker.KarSetRow(qint32(180)); // "Nazwa 180", row 519 of 699
    EXPECT_EQ(picker.grid()->currentRow(), 519);
    const QList<QStringList> descending =
        wholeList({"", TkonSelect, {}, QStringLiteral("3 DESC"), QStringLiteral("indkon")});
    screen = rowsOnScreen(*picker.grid());
    ASSERT_LT(picker.grid()->firstVisibleRow(), 512);
    EXPECT_EQ(screen, descending.mid(picker.grid()->firstVisibleRow(), screen.size()));
    EXPECT_EQ(picker.DataSource()->offsetPageReads(), 0);
}

} // namespace
} // namespace zz::testing
