// The grid property pages against a fake grid: what each page reads when the selection
// changes, what it writes back when applied, the column buttons' limits, the alignment and
// type lists, and the database file dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <gtest/gtest.h>

#include "controls/pag_zan_grid1.h"
#include "controls/pag_zan_grid2.h"
#include "controls/pag_zan_grid_subject.h"
#include "testing/scripted_prompts.h"

namespace zan {
namespace {

// A grid that keeps its settings in fields and records the column settings it is given.
class FakeGrid : public GridPageSubject {
public:
    // The fake's getters and setters only copy between the page and these public fields, so a test
    // can set a value before SelectionChanged and check the same field after ApplyChanges.
    QString DatabaseName() const override { return database; }
    void setDatabaseName(const QString& name) override { database = name; }
    QString RecordSource() const override { return recordSource; }
    void setRecordSource(const QString& sql) override { recordSource = sql; }
    bool ReadOnly() const override { return readOnly; }
    void setReadOnly(bool value) override { readOnly = value; }
    QString Slownik() const override { return slownik; }
    void setSlownik(const QString& code) override { slownik = code; }
    // Records the record source at the time of the call, so a test can tell whether the page wrote
    // its text into the control before the action ran.
    void RetriveFields() override { retrievedWith = recordSource; }
    int ColCount() const override { return colCount; }
    // Logs "index:name" for every read, so a test can check which settings a page reads and in
    // what order.
    vb::Variant ReadColProperty(qint16 index, const QString& name) override
    {
        reads << QStringLiteral("%1:%2").arg(index).arg(name);
        static const QStringList numbers{"Type", "Align", "Locked", "CmbNull", "NumCheck"};
        // A setting never stored comes back as a 16-bit zero for the numeric names and as an empty
        // string for the rest.
        const vb::Variant unset = numbers.contains(name) ? vb::Variant(std::int16_t(0)) : vb::Variant(QString());
        // A column with nothing stored yields an empty inner map, so every one of its settings
        // falls back to the unset value.
        return columns.value(index).value(name, unset);
    }
    void SaveColProperty(qint16 index, const QString& name, const vb::Variant& value) override
    {
        saves << QStringLiteral("%1:%2").arg(index).arg(name);
        // Each save is logged and stored, so a later read of the same column returns what the page
        // wrote.
        columns[index][name] = value;
    }

    QString database = QStringLiteral("/dane/firma.mdb");
    QString recordSource = QStringLiteral("SELECT * FROM towary");
    // Starts true so the first test can see the page check its read-only box from the control.
    bool readOnly = true;
    QString slownik = QStringLiteral("TOW");
    QString retrievedWith;
    // With 5 columns the pages offer columns 1 to 4, which the column-stepping test relies on.
    int colCount = 5;
    QMap<int, QMap<QString, vb::Variant>> columns;
    QStringList reads;
    QStringList saves;
};

// Builds the 16-bit integer Variant, the same type the fake gives unset numeric settings, so
// expected values match what the page stores.
vb::Variant n(int value) { return vb::Variant(std::int16_t(value)); }

TEST(PagZanGrid1, ShowsAndAppliesTheDataSource)
{
    FakeGrid grid;
    pagZanGrid1 page;
    page.SelectionChanged({&grid});
    EXPECT_EQ(page.windowTitle(), QStringLiteral("General"));
    EXPECT_TRUE(page.chkReadOnly->isChecked());
    EXPECT_EQ(page.txtRecordSource->text(), grid.recordSource);
    EXPECT_EQ(page.txtDatabaseName->text(), grid.database);
    EXPECT_EQ(page.txtSlownik->text(), QStringLiteral("TOW"));
    // Filling the fields from the control must leave the page unchanged.
    EXPECT_FALSE(page.Changed());

    page.chkReadOnly->setChecked(false);
    EXPECT_TRUE(page.Changed());
    page.txtSlownik->setText(QStringLiteral("KON"));
    page.ApplyChanges();
    EXPECT_FALSE(page.Changed());
    EXPECT_FALSE(grid.readOnly);
    EXPECT_EQ(grid.slownik, QStringLiteral("KON"));

    // "&Retrive Fields" applies the page first.
    page.txtRecordSource->setText(QStringLiteral("SELECT nazwa FROM towary"));
    // RetriveFields must see the new SQL text, so after the click both the record source and the
    // captured value hold it.
    page.cmdRetrive->click();
    EXPECT_EQ(grid.recordSource, QStringLiteral("SELECT nazwa FROM towary"));
    EXPECT_EQ(grid.retrievedWith, grid.recordSource);
}

TEST(PagZanGrid1, DatabaseFileFromTheOpenDialog)
{
    FakeGrid grid;
    pagZanGrid1 page;
    page.SelectionChanged({&grid});
    zz::testing::ScriptedPrompts prompts;
    // Three scripted answers to the open-file dialog in turn: the pattern itself, a cancel, and a
    // real path.
    prompts.expectOpenFile(QStringLiteral("Database Name"), QStringLiteral("*.mdb"))
        .expectOpenFile(QStringLiteral("Database Name"), std::nullopt)
        .expectOpenFile(QStringLiteral("Database Name"), QStringLiteral("/dane/nowa.mdb"));
    page.cmdDatabaseName->click(); // the pattern itself: no choice
    page.cmdDatabaseName->click(); // cancelled
    // Neither the pattern nor a cancel touches the field or the changed flag.
    EXPECT_EQ(page.txtDatabaseName->text(), QStringLiteral("/dane/firma.mdb"));
    EXPECT_FALSE(page.Changed());
    page.cmdDatabaseName->click();
    EXPECT_EQ(page.txtDatabaseName->text(), QStringLiteral("/dane/nowa.mdb"));
    EXPECT_TRUE(page.Changed());
}

TEST(PagZanGrid2, LoadsAndSavesAColumnInTheirOrder)
{
    FakeGrid grid;
    grid.columns[1] = {{"Title", vb::Variant(QStringLiteral("Ilość"))}, {"Type", n(2)},
                       {"Width", vb::Variant(QStringLiteral("900"))}, {"Align", n(7)},
                       {"Locked", n(1)}, {"NumCheck", n(1)}, {"NumMin", vb::Variant(QStringLiteral("0"))},
                       {"NumMax", vb::Variant(QStringLiteral("100"))},
                       {"NumMask", vb::Variant(QStringLiteral("0.00"))}};
    pagZanGrid2 page;
    // The page is shown so that isVisible reports the frames' own visibility; a widget inside a
    // hidden page always reports false.
    page.show();
    page.SelectionChanged({&grid});
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Columns"));
    // The read order is pinned: Locked is read after NumCheck, while the save order below puts it
    // after Align.
    EXPECT_EQ(grid.reads, (QStringList{"1:Title", "1:Type", "1:Width", "1:Align", "1:CmbSQL", "1:CmbNull",
                                       "1:CmbNullValue", "1:CmbSlownik", "1:NumCheck", "1:Locked", "1:NumMin",
                                       "1:NumMax", "1:NumMask"}));
    EXPECT_EQ(page.txtTitle->text(), QStringLiteral("Ilość"));
    EXPECT_EQ(page.cmbType->currentText(), QStringLiteral("ZanNumber"));
    EXPECT_EQ(page.cmbAlign->currentText(), QStringLiteral("Right"));
    EXPECT_TRUE(page.cbLocked->isChecked());
    EXPECT_TRUE(page.cbNumCheck->isChecked());
    EXPECT_EQ(page.txtNumMask->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(page.fraNumber->isVisible());
    EXPECT_FALSE(page.fraCombo->isVisible());
    // Loading a column marks the page changed, unlike the other pages.
    EXPECT_TRUE(page.Changed()); // loading sets the type, as choosing it does

    page.ApplyChanges();
    EXPECT_FALSE(page.Changed());
    EXPECT_EQ(grid.saves, (QStringList{"1:Title", "1:Type", "1:Width", "1:Align", "1:Locked", "1:CmbSQL",
                                       "1:CmbNull", "1:CmbNullValue", "1:CmbSlownik", "1:NumCheck", "1:NumMin",
                                       "1:NumMax", "1:NumMask"}));
    EXPECT_EQ(grid.columns[1]["Align"], n(7));
    EXPECT_EQ(grid.columns[1]["Type"], n(2));
    EXPECT_EQ(grid.columns[1]["Locked"], n(1));
    // CmbNull was never stored for column 1, so it is read as the unset 0 and written back as 0.
    EXPECT_EQ(grid.columns[1]["CmbNull"], n(0));
    EXPECT_EQ(grid.columns[1]["Title"], vb::Variant(QStringLiteral("Ilość")));

    // Some edits mark the page changed, others wait for the next apply.
    struct Edit {
        const char* name;
        std::function<void()> edit;
        bool marks;
    };
    // Each row is one edit and whether that edit alone must mark the page changed.
    const Edit edits[] = {
        {"title", [&] { page.txtTitle->setText("x"); }, true},
        {"width", [&] { page.txtWidth->setText("1"); }, true},
        {"align", [&] { page.cmbAlign->setCurrentIndex(3); }, true},
        {"locked", [&] { page.cbLocked->setChecked(false); }, true},
        {"sql", [&] { page.txtSQL->setText("LIST"); }, true},
        {"mask", [&] { page.txtNumMask->setText("0"); }, true},
        {"slownik", [&] { page.txtSlownik->setText("JM"); }, false},
        {"null", [&] { page.cbNull->setChecked(true); }, false},
        {"null value", [&] { page.txtNullValue->setText("-"); }, false},
        {"range check", [&] { page.cbNumCheck->setChecked(false); }, false},
    };
    for (const Edit& e : edits) {
        // Applying before each edit clears the flag, so each row checks only its own edit.
        page.ApplyChanges();
        e.edit();
        EXPECT_EQ(page.Changed(), e.marks) << e.name;
    }
}

TEST(PagZanGrid2, AlignmentAndTypeLists)
{
    FakeGrid grid;
    // Type 1 is the one that shows the combo frame.
    grid.columns[1] = {{"Align", n(0)}, {"Type", n(1)}};
    pagZanGrid2 page;
    page.show();
    page.SelectionChanged({&grid});
    EXPECT_EQ(page.cmbAlign->currentText(), QStringLiteral("General"));
    EXPECT_TRUE(page.fraCombo->isVisible());
    page.ApplyChanges();
    // A stored alignment of 0 is shown as "General" but saved back as 9.
    EXPECT_EQ(grid.columns[1]["Align"], n(9));

    // For each type-list position, which editor frame it shows: 1 the combo frame, 2 the number
    // frame, every other position neither.
    const struct {
        int position;
        bool combo, number;
    } types[] = {{0, false, false}, {1, true, false}, {2, false, true},
                 {3, false, false}, {4, false, false}, {5, false, false}};
    for (const auto& t : types) {
        page.cmbType->setCurrentIndex(t.position);
        // setCurrentIndex does not emit activated, so the test emits it to run the page's reaction
        // to a choice.
        Q_EMIT page.cmbType->activated(t.position);
        EXPECT_EQ(page.fraCombo->isVisible(), t.combo) << t.position;
        EXPECT_EQ(page.fraNumber->isVisible(), t.number) << t.position;
    }
}

TEST(PagZanGrid2, ButtonsStepBetweenColumnsWithinLimits)
{
    FakeGrid grid;
    // Only column 2's title is set, so the test can see the page load a different column.
    grid.columns[2]["Title"] = vb::Variant(QStringLiteral("Druga"));
    pagZanGrid2 page;
    page.SelectionChanged({&grid});
    // Already at column 1, the first offered column, Prev neither moves nor saves.
    page.cmdPrev->click(); // column 1: nothing
    EXPECT_EQ(page.columnNumber(), 1);
    EXPECT_TRUE(grid.saves.isEmpty());

    page.txtTitle->setText(QStringLiteral("Pierwsza"));
    // Next first saves the shown column's settings, then loads column 2.
    page.cmdNext->click(); // the shown column saved, the next one loaded
    EXPECT_EQ(grid.columns[1]["Title"], vb::Variant(QStringLiteral("Pierwsza")));
    EXPECT_EQ(page.columnNumber(), 2);
    EXPECT_EQ(page.txtTitle->text(), QStringLiteral("Druga"));

    // The index is typed directly and the save log is cleared, so only saves from the next click
    // are counted.
    page.txtIndex->setText(QStringLiteral("4"));
    grid.saves.clear();
    // With ColCount 5 the last offered column is 4, so Next does nothing and saves nothing.
    page.cmdNext->click(); // ColCount 5: column 4 is the last
    EXPECT_EQ(page.columnNumber(), 4);
    EXPECT_TRUE(grid.saves.isEmpty());
    page.cmdPrev->click();
    EXPECT_EQ(page.columnNumber(), 3);
    // Prev saves column 4 before it moves to column 3.
    EXPECT_EQ(grid.saves.first(), QStringLiteral("4:Title"));
}

} // namespace
} // namespace zan
