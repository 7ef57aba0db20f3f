// The ticked-keys text of ZanListCheck and the ticks kept through a reload.
#include <QListWidget>
#include <gtest/gtest.h>

#include "controls/control_error.h"
#include "controls/row_source_fake.h"
#include "controls/zan_list_check.h"

namespace zan {
namespace {

// Key "P" is a prefix of "PZ", which lets the cases check that matching needs separators on both
// sides. Every ItemCheck index is recorded in `checked`.
class ListCheck : public ::testing::Test {
protected:
    ListCheck()
    {
        c.AddEntry(QStringLiteral("PZ"), QStringLiteral("Przyjęcie zewnętrzne"));
        c.AddEntry(QStringLiteral("WZ"), QStringLiteral("Wydanie zewnętrzne"));
        c.AddEntry(QStringLiteral("RW"), QStringLiteral("Rozchód wewnętrzny"));
        c.AddEntry(QStringLiteral("P"), QStringLiteral("Inny"));
        QObject::connect(&c, &ZanListCheck::ItemCheck, &c, [this](qint16& item) { checked << item; });
    }
    QString ticked() const
    {
        // One character per row: 'x' for ticked, '.' for unticked.
        QString s;
        for (int i = 0; i < c.listWidget()->count(); ++i)
            s += c.listWidget()->item(i)->checkState() == Qt::Checked ? QLatin1Char('x') : QLatin1Char('.');
        return s;
    }

    ZanListCheck c;
    QList<qint16> checked;
};

TEST_F(ListCheck, ValueCheckedTicksExactlyTheKeysBetweenSeparators)
{
    struct Case { const char* given; const char* ticks; const char* readBack; };
    // Reading back always lists keys in list order. For example, "P;WZ;" ticks rows 1 and 3 and
    // reads back as "WZ;P;".
    const Case cases[] = {
        {"PZ;RW;", "x.x.", "PZ;RW;"},
        {"PZ;RW", "x...", "PZ;"},      // the last key lacks its separator
        {"PZ;", "x...", "PZ;"},        // "P" is part of "PZ" but not between separators
        {"P;WZ;", ".x.x", "WZ;P;"},
        {"", "....", ""},
    };
    for (const Case& k : cases) {
        c.setValueChecked(QString::fromUtf8(k.given));
        EXPECT_EQ(ticked(), QLatin1String(k.ticks)) << k.given;
        EXPECT_EQ(c.ValueChecked(), QString::fromUtf8(k.readBack)) << k.given;
    }
    c.setValueChecked(QStringLiteral("PZ;RW;"));
    EXPECT_EQ(c.SelCount(), 2);
    EXPECT_EQ(c.TextChecked(), QStringLiteral("Przyjęcie zewnętrzne;Rozchód wewnętrzny;"));
}

// The first Refresh replaces the fixture's four entries with the three database rows.
TEST_F(ListCheck, ReloadKeepsTheTicksOfKeysStillPresent)
{
    auto db = std::make_shared<testing::FakeRowSource>();
    db->rows = {{"PZ", "a"}, {"WZ", "b"}, {"RW", "c"}};
    c.setDatabase(db);
    c.setSQL(QStringLiteral("SELECT kod, nazwa FROM rodzaje"));
    c.Refresh();
    c.setValueChecked(QStringLiteral("PZ;RW;"));
    QStringList order;
    // Refreshed is raised after afterRefreshRepaint, so the handler already sees the restored
    // ticks, in the new row order.
    QObject::connect(&c, &ZanListBase::Refreshed, &c, [&] { order << QStringLiteral("Refreshed:") + c.ValueChecked(); });
    db->rows = {{"RW", "c"}, {"MM", "d"}, {"PZ", "a"}};
    c.Refresh();
    // The new list is RW, MM, PZ: RW and PZ keep their ticks, and MM starts unticked.
    EXPECT_EQ(ticked(), QStringLiteral("x.x"));
    EXPECT_EQ(order, QStringList{QStringLiteral("Refreshed:RW;PZ;")});
}

TEST_F(ListCheck, ATickedNullEntryCountsAsAnEmptyKey)
{
    auto db = std::make_shared<testing::FakeRowSource>();
    db->rows = {{"PZ", "a"}, {"WZ", "b"}};
    c.setDatabase(db);
    c.setCanBeNull(true);
    c.setSQL(QStringLiteral("SELECT kod, nazwa FROM rodzaje"));
    c.Refresh();
    // The search text becomes ";;WZ;", which contains ";" + "" + ";", so the null entry at row 0
    // is ticked.
    c.setValueChecked(QStringLiteral(";WZ;")); // the null entry (key Null) and WZ
    EXPECT_EQ(ticked(), QStringLiteral("x.x"));
    EXPECT_EQ(c.ValueChecked(), QStringLiteral(";WZ;"));
    bool refreshed = false;
    QObject::connect(&c, &ZanListBase::Refreshed, &c, [&] { refreshed = true; });
    // The remembered ";WZ;" is applied again after the refill, so the null entry's tick survives.
    c.Refresh();
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(ticked(), QStringLiteral("x.x"));
}

TEST_F(ListCheck, TicksAreReportedUnlessBlockClickAndDoNotCountAsAChange)
{
    c.setDataChanged(false);
    // Ticking WZ raises ItemCheck with its row, 1.
    c.setValueChecked(QStringLiteral("WZ;"));
    EXPECT_EQ(checked, QList<qint16>{1});
    c.setBlockClick(true);
    // With BlockClick set, unticking WZ and ticking RW raise nothing. DataChanged stays false
    // because ticks never run the selection handling.
    c.setValueChecked(QStringLiteral("RW;"));
    EXPECT_EQ(checked, QList<qint16>{1});
    EXPECT_FALSE(c.DataChanged());
}

TEST_F(ListCheck, SelectedActsOnTheChosenEntryAndSeparatorOnlyInADesigner)
{
    try {
        // No entry is chosen yet, so this throws before any tick changes.
        c.setSelected(true);
        ADD_FAILURE() << "no error without a chosen entry";
    } catch (const ControlError& e) {
        EXPECT_EQ(e.number(), 381);
    }
    EXPECT_FALSE(c.Selected());
    // Selects row 2, which holds RW.
    c.setListIndex(2);
    c.setSelected(true);
    EXPECT_TRUE(c.Selected());
    EXPECT_EQ(c.ValueChecked(), QStringLiteral("RW;"));

    try {
        c.setSeparator(QStringLiteral(","));
        ADD_FAILURE() << "no error at run time";
    } catch (const ControlError& e) {
        EXPECT_EQ(e.number(), 382);
    }
    EXPECT_EQ(c.Separator(), QStringLiteral(";"));
    c.setDesignMode(true);
    // In design mode the empty separator is accepted, and keys are then read back with nothing
    // after them.
    c.setSeparator(QString());
    EXPECT_EQ(c.ValueChecked(), QStringLiteral("RW"));
}

} // namespace
} // namespace zan
