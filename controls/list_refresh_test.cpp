// Refresh, selection by key and text, and the Click / Refreshed order, run against each of
// the three list controls: the behaviour is shared, the item widgets are not.
#include <gtest/gtest.h>

#include "controls/row_source_fake.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_list_check.h"

namespace zan {
namespace {

using testing::FakeRowSource;

// Typed fixture: every test below runs once for each type in ListControls. The log records signals
// in the order they were emitted, so a test can check that Click comes before Refreshed.
template <class Control>
class ListRefresh : public ::testing::Test {
protected:
    // Each test gets its own FakeRowSource. It is held through a shared pointer, so a test can
    // still change rows, failAtRow or refuse after handing it to the control.
    ListRefresh() : db(std::make_shared<FakeRowSource>())
    {
        // The key is read when Click fires, so "Click:3" means Value() was already 3 at that
        // moment.
        QObject::connect(&control, &ZanListBase::Click, &control, [this] {
            log << QStringLiteral("Click:") + keyText(control.Value());
        });
        QObject::connect(&control, &ZanListBase::Refreshed, &control,
                         [this] { log << QStringLiteral("Refreshed"); });
    }

    // A Null key is written as "Null" so it cannot be taken for an empty text key.
    static QString keyText(const vb::Variant& v) { return v.isNull() ? QStringLiteral("Null") : v.toString(); }

    // Each row is a key followed by a text, matching the two columns the SELECT names. Tests can
    // replace db->rows later, and the new rows are used by the next Refresh.
    void useQuery(QList<QList<vb::Variant>> rows)
    {
        db->rows = std::move(rows);
        control.setDatabase(db);
        control.setSQL(QStringLiteral("SELECT indrmg, nazwa FROM swrmg ORDER BY nazwa"));
    }

    Control control;
    std::shared_ptr<FakeRowSource> db;
    QStringList log;
};

using ListControls = ::testing::Types<ZanCombo, ZanList, ZanListCheck>;
// Instantiates each TYPED_TEST below for ZanCombo, ZanList and ZanListCheck.
TYPED_TEST_SUITE(ListRefresh, ListControls);

TYPED_TEST(ListRefresh, QueryWithoutRowsLeavesTheNullEntryUnselectedAndRaisesNothing)
{
    auto& c = this->control;
    c.setCanBeNull(true);
    c.setNullString(QStringLiteral("(brak)"));
    this->useQuery({});
    c.setDataChanged(true);
    c.Refresh();
    // Only the null entry is listed, and it stays unselected. DataChanged keeps the true set
    // before Refresh, and not even Refreshed is raised.
    EXPECT_EQ(c.ListCount(), 1);
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_TRUE(c.DataChanged());
    EXPECT_TRUE(c.Value().isNull());
    EXPECT_TRUE(this->log.isEmpty());
}

TYPED_TEST(ListRefresh, FailureKeepsTheRowsReadAndEndsQuietly)
{
    auto& c = this->control;
    this->useQuery({{1, "a"}, {2, "b"}, {3, "c"}});
    // Reading fails at row index 2, so the first two rows stay listed. Nothing is selected,
    // DataChanged is reset to false and no signal fires.
    this->db->failAtRow = 2;
    c.setDataChanged(true);
    c.Refresh();
    EXPECT_EQ(c.ListCount(), 2);
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_FALSE(c.DataChanged());
    EXPECT_TRUE(this->log.isEmpty());

    this->db->failAtRow = -1;
    // With refuse set, the query is rejected outright rather than failing partway through the
    // rows.
    this->db->refuse = true;
    c.setCanBeNull(true);
    c.Refresh();
    EXPECT_EQ(c.ListCount(), 1); // the null entry was added before the query failed
    EXPECT_TRUE(this->log.isEmpty());
}

TYPED_TEST(ListRefresh, WithoutDatabaseAQueryOnlyRaisesRefreshed)
{
    auto& c = this->control;
    c.AddEntry(7, QStringLiteral("siedem"));
    c.AddEntry(8, QStringLiteral("osiem"));
    c.setValue(8);
    // setValue reports a Click, so the log is cleared to keep only what Refresh raises.
    this->log.clear();
    c.setDataChanged(true);
    c.setSQL(QStringLiteral("SELECT a, b FROM t"));
    // With no database the SQL is not run. Entries 7 and 8 stay, index 1 (key 8) stays selected
    // and DataChanged keeps true.
    c.Refresh();
    EXPECT_EQ(this->log, QStringList{QStringLiteral("Refreshed")});
    EXPECT_EQ(c.ListCount(), 2);
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_TRUE(c.DataChanged());
}

TYPED_TEST(ListRefresh, OtherTextGivesOnlyTheNullEntryWhichIsSelectedWithoutClick)
{
    auto& c = this->control;
    c.setDatabase(this->db);
    c.setCanBeNull(true);
    c.setSQL(QStringLiteral(" SELECT a, b FROM t")); // a blank before SELECT: no query
    c.Refresh();
    EXPECT_EQ(c.ListCount(), 1);
    // The null entry is the only one and is selected, yet no Click is raised. opened stays empty
    // because nothing was handed to the fake.
    EXPECT_EQ(c.ListIndex(), 0);
    EXPECT_EQ(this->log, QStringList{QStringLiteral("Refreshed")});
    EXPECT_TRUE(this->db->opened.isEmpty());

    // Without the null entry, the same text leaves the list empty with nothing selected.
    c.setCanBeNull(false);
    c.Refresh();
    EXPECT_EQ(c.ListCount(), 0);
    EXPECT_EQ(c.ListIndex(), -1);
}

TYPED_TEST(ListRefresh, ReloadKeepsTheChosenKeyOrReportsOneClickBeforeRefreshed)
{
    auto& c = this->control;
    this->useQuery({{1, "a"}, {2, "b"}, {3, "c"}});
    c.Refresh(); // nothing chosen, no key equals 0 or "": entry 0, which is reported
    EXPECT_EQ(this->log, (QStringList{QStringLiteral("Click:1"), QStringLiteral("Refreshed")}));

    c.setValue(2);
    this->log.clear();
    // Key 2 is still present but now at index 1: the selection follows the key, not the position.
    // DataChanged stays false and only Refreshed fires.
    this->db->rows = {{3, "c"}, {2, "b"}, {4, "d"}};
    c.Refresh();
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_FALSE(c.DataChanged());
    EXPECT_EQ(this->log, QStringList{QStringLiteral("Refreshed")});

    this->log.clear();
    // Key 2 has gone, so the selection falls to index 0 (key 3). DataChanged is set and Click:3 is
    // raised before Refreshed.
    this->db->rows = {{3, "c"}, {4, "d"}};
    c.Refresh();
    EXPECT_EQ(c.ListIndex(), 0);
    EXPECT_TRUE(c.DataChanged());
    EXPECT_EQ(this->log, (QStringList{QStringLiteral("Click:3"), QStringLiteral("Refreshed")}));

    c.setValue(4);
    // With BlockClick set, the fallback to key 5 still happens and still sets DataChanged, but no
    // Click is raised.
    c.setBlockClick(true);
    this->log.clear();
    this->db->rows = {{5, "e"}};
    c.Refresh();
    EXPECT_EQ(c.Value(), vb::Variant(5));
    EXPECT_TRUE(c.DataChanged());
    EXPECT_EQ(this->log, QStringList{QStringLiteral("Refreshed")});
}

TYPED_TEST(ListRefresh, WithTheNullEntryAVanishedKeyFallsBackToItSilently)
{
    auto& c = this->control;
    c.setCanBeNull(true);
    this->useQuery({{1, "a"}, {2, "b"}});
    c.Refresh();
    c.setValue(2);
    this->log.clear();
    this->db->rows = {{1, "a"}};
    c.Refresh();
    // Key 2 has gone and CanBeNull is set, so the fallback is the null entry at index 0. Value is
    // Null, DataChanged stays false and no Click is raised.
    EXPECT_EQ(c.ListIndex(), 0);
    EXPECT_TRUE(c.Value().isNull());
    EXPECT_FALSE(c.DataChanged());
    EXPECT_EQ(this->log, QStringList{QStringLiteral("Refreshed")});
}

TYPED_TEST(ListRefresh, FirstRefreshPrefersTheEmptyKeyOverTheNullEntry)
{
    auto& c = this->control;
    c.setCanBeNull(true);
    c.setSQL(QStringLiteral("LIST;(brak)|NIP;NIP|"));
    c.Refresh();
    // The null entry comes first, followed by the two inline key;text entries; the first of these
    // has an empty key. The first Refresh picks that entry (index 1) over the null entry, without
    // a Click.
    EXPECT_EQ(c.ListCount(), 3);
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(c.Value(), vb::Variant(QString()));
    EXPECT_EQ(this->log, QStringList{QStringLiteral("Refreshed")});
}

TYPED_TEST(ListRefresh, KeysKeepTheirTypeAndANullTextListsAsEmpty)
{
    auto& c = this->control;
    const vb::Date day = vb::Date::fromQDate(QDate(2024, 3, 1));
    this->useQuery({{day, "marzec"}, {2, vb::Variant::null()}, {3, "c"}});
    c.Refresh();
    ASSERT_EQ(c.ListCount(), 3);
    // The date key keeps its Date type, and the Null text of key 2 lists as an empty Text.
    EXPECT_TRUE(c.keys().at(0).isDate());
    EXPECT_EQ(c.keys().at(0), vb::Variant(day));
    c.setValue(2);
    EXPECT_EQ(c.Text(), QString());
    EXPECT_EQ(c.ListIndex(), 1);
}

TYPED_TEST(ListRefresh, SelectionByKeyUsesVbEqualityAndReportsEachAssignmentOnce)
{
    auto& c = this->control;
    c.setValue(1); // no entries: nothing
    c.setText(QStringLiteral("x"));
    EXPECT_TRUE(this->log.isEmpty());

    c.setSQL(QStringLiteral("LIST x;X|5;pięć|"));
    c.Refresh();
    this->log.clear();
    c.setValue(5); // a number never equals the text "5"
    EXPECT_EQ(c.ListIndex(), 0);
    // The text "5" matches the second entry, whose key is a text.
    c.setValue(QStringLiteral("5"));
    EXPECT_EQ(c.ListIndex(), 1);
    c.setValue(QStringLiteral("5")); // already chosen: reported again
    // Null matches no key, so the selection lands on entry 0 (key x) and Click:x is reported.
    c.setValue(vb::Variant::null());
    EXPECT_EQ(c.ListIndex(), 0);
    c.setText(QStringLiteral("pięć"));
    EXPECT_EQ(c.Value(), vb::Variant(QStringLiteral("5")));
    // Five Clicks come from the four setValue calls and the setText made after Refresh. The two
    // calls made before any entries existed raised none.
    EXPECT_EQ(this->log, (QStringList{QStringLiteral("Click:x"), QStringLiteral("Click:5"),
                                      QStringLiteral("Click:5"), QStringLiteral("Click:x"),
                                      QStringLiteral("Click:5")}));
    EXPECT_TRUE(c.DataChanged());
    // Exists compares keys with the same typed equality. The number 5 is not a key, and "X" is a
    // text, not the key x.
    EXPECT_FALSE(c.Exists(5));
    EXPECT_TRUE(c.Exists(QStringLiteral("5")));
    EXPECT_FALSE(c.Exists(QStringLiteral("X")));
}

TYPED_TEST(ListRefresh, NullStringShowsAtTheNextRefreshAndNullIsNeverFound)
{
    auto& c = this->control;
    c.setCanBeNull(true);
    c.setNullString(QStringLiteral("(brak)"));
    c.setSQL(QStringLiteral("LIST a;A|"));
    c.Refresh();
    // Changing NullString does not relabel the listed null entry. The new text appears only after
    // the next Refresh, which keeps Null selected.
    c.setNullString(QStringLiteral("(żaden)"));
    c.setValue(vb::Variant::null());
    EXPECT_EQ(c.Text(), QStringLiteral("(brak)"));
    EXPECT_FALSE(c.Exists(vb::Variant::null()));
    c.Refresh();
    EXPECT_EQ(c.Text(), QStringLiteral("(żaden)"));
    EXPECT_TRUE(c.Value().isNull());
}

TYPED_TEST(ListRefresh, AddEntryAndClearSelectNothingAndRaiseNothing)
{
    auto& c = this->control;
    // AddEntry lists the entry without selecting it, so Value stays Null.
    c.AddEntry(1, QStringLiteral("a"));
    EXPECT_TRUE(c.HasValues());
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_TRUE(c.Value().isNull());
    c.AddEntry(2, QStringLiteral("b"));
    // setListIndex reports Click:2. Clear then empties the list without raising anything, leaving
    // that single log entry.
    c.setListIndex(1);
    EXPECT_EQ(c.Value(), vb::Variant(2));
    c.Clear();
    EXPECT_FALSE(c.HasValues());
    EXPECT_EQ(c.ListCount(), 0);
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(this->log, QStringList{QStringLiteral("Click:2")});
}

} // namespace
} // namespace zan
