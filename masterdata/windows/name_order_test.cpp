// The product and contractor card files and pickers sorted by name, over a database made by
// the creator with names that share long beginnings and repeat: a save and a delete on a row
// near the end or in the middle of the list, and a picker opened on such a record, stand on
// their row, and SQLite runs every statement the list read with for it from the name index
// of the table, in either direction of the order, without a sort of its own.
#include <algorithm>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/shell/registry_routines.h"
#include "masterdata/contractor_test_fixture.h"
#include "masterdata/windows/daj_swkon.h"
#include "masterdata/windows/daj_swpro.h"
#include "masterdata/windows/dok_swkon.h"
#include "masterdata/windows/dok_swpro.h"
#include "masterdata/windows/kar_swkon.h"
#include "masterdata/windows/kar_swpro.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

// More rows than the two pages read on either side of a found row, so that a row in the
// middle is counted.
constexpr int Rows = 1200;

class NameOrderTest : public ContractorTest {
protected:
    void SetUp() override
    {
        ContractorTest::SetUp();
        addProductDictionaries();
        // Names in no order of their keys, a third of them sharing a long beginning, every
        // 20th the name of the one before it.
        BaseWs().BeginTrans();
        for (int i = 1; i <= Rows; ++i) {
            int code = i * 7 % Rows + 1;
            if (code % 20 == 0)
                --code;
            const QString number = QStringLiteral(", nr %1").arg(code, 4, 10, QLatin1Char('0'));
            BaseDb().Execute(QStringLiteral("INSERT INTO swpro (Symbol, Aktywny, Indgpr, Nazwa, Indjed, Indvat) VALUES "
                                            "(?, True, 1, ?, 'szt', '23')"),
                             dao::dbFailOnError,
                             {vb::Variant(QStringLiteral("P%1").arg(i)),
                              vb::Variant((code % 3 == 0 ? QStringLiteral("Śruba sześciokątna ocynkowana M8 x 40")
                                                         : QStringLiteral("Wkręt do drewna"))
                                          + number)});
            BaseDb().Execute(QStringLiteral("INSERT INTO swkon (Symbol, Aktywny, Indgko, Nazwa) VALUES (?, True, 1, ?)"),
                             dao::dbFailOnError,
                             {vb::Variant(QStringLiteral("K%1").arg(i)),
                              vb::Variant((code % 3 == 0 ? QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Zbyszko”")
                                                         : QStringLiteral("Hurtownia"))
                                          + number)});
        }
        BaseWs().CommitTrans();
    }

    ScriptedPrompts prompts;
};

// The key of the row `fromEnd` rows before the end of `table`'s rows by name (0: the last),
// ties by key, in the direction of a list sorted ascending or `descending`.
std::int32_t keyAt(const QString& table, const QString& key, int fromEnd, bool descending)
{
    const QString direction = descending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT %2 FROM %1 ORDER BY Nazwa%3, %2%3 LIMIT 1 OFFSET %4")
                                                   .arg(table, key, direction)
                                                   .arg(fromEnd),
                                               dao::RecordsetType::Snapshot);
    const std::int32_t found = rs.Eof() ? -1 : std::int32_t(rs.Fields(0).Value().toLong());
    rs.Close();
    return found;
}

// Fails on what SQLite does for the statements the list read with since its last reload
// that it should not: rows of `table` read otherwise than by its name index or its key, or a
// sort of its own other than of the row a key found. Only the count of the whole list reads
// every row as it likes.
void expectReadFromTheIndex(KarDataSource& source, const QString& table)
{
    const QString index = QStringLiteral("USING INDEX zz_ix_") + table + QStringLiteral("_Nazwa");
    const QString byKey = QStringLiteral("USING INTEGER PRIMARY KEY");
    const QString wholeCount = QStringLiteral("SELECT count(*) FROM (") + source.selectText() + QLatin1Char(')');
    QStringList faults;
    const QStringList statements = source.statementsRead();
    EXPECT_GE(statements.size(), 3);
    for (const QString& sql : statements) {
        const QStringList plan = BaseDb().queryPlan(sql);
        QStringList reads;
        for (const QString& step : plan) {
            const QStringList words = step.split(QLatin1Char(' '));
            if (words.size() > 1 && words[1] == table
                && (words[0] == QLatin1String("SCAN") || words[0] == QLatin1String("SEARCH")))
                reads << step;
        }
        const bool keyed = !reads.isEmpty() && std::all_of(reads.begin(), reads.end(), [&](const QString& step) {
            return step.contains(byKey);
        });
        const bool sorts = plan.join(QLatin1Char(' ')).contains(QLatin1String("TEMP B-TREE"));
        const bool unindexed = std::any_of(reads.begin(), reads.end(), [&](const QString& step) {
            return !step.contains(index) && !step.contains(byKey);
        });
        if ((sorts && !keyed) || (unindexed && sql != wholeCount))
            faults << plan.join(QStringLiteral("; ")) + QStringLiteral("  <=  ") + sql;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Whether `list` stands on `key` with that row on screen.
template <class List>
bool standsOn(List& list, std::int32_t key)
{
    KarGrid* grid = list.grid();
    QApplication::processEvents();
    const QModelIndex current = grid->currentIndex();
    return list.currentKey().toLong() == key && current.isValid()
        && grid->viewport()->rect().intersects(grid->visualRect(current));
}

// The card file on screen sorted by `order`, standing on `key`.
template <class List>
void standOn(List& list, const QString& order, std::int32_t key)
{
    list.resize(1000, 700);
    list.show();
    list.setSortOrder(order);
    list.KarRefresh(true);
    const long row = list.DataSource()->findRow(list.DataSource()->fieldIndex(list.keyFieldName()), vb::Variant(key));
    ASSERT_GE(row, 0);
    list.grid()->setCurrentRow(int(row));
}

// A save from the editor opened on the list's row `fromEnd` rows before its end.
template <class List, class Editor>
void expectSaveFromTheIndex(const QString& table, const QString& key, const QString& order, int fromEnd,
                            const std::function<void(Editor&)>& edit)
{
    SCOPED_TRACE(QString(order + QStringLiteral(", row %1 before the end").arg(fromEnd)).toStdString());
    const std::int32_t at = keyAt(table, key, fromEnd, order.endsWith(QLatin1String("DESC")));
    List list;
    standOn(list, order, at);
    list.cmdPopraw_Click();
    auto* editor = qobject_cast<Editor*>(list.EditorWindow());
    ASSERT_NE(editor, nullptr);
    edit(*editor);
    editor->cmdZapisz_Click();
    EXPECT_TRUE(standsOn(list, at));
    expectReadFromTheIndex(*list.DataSource(), table);
}

// A picker opened in `order` on the record `fromEnd` rows before the end of its list.
template <class Picker>
void expectPickerFromTheIndex(const QString& caption, const QString& table, const QString& key, const QString& order,
                              int fromEnd)
{
    SCOPED_TRACE(QString(caption + QLatin1Char(' ') + order).toStdString());
    const std::int32_t at = keyAt(table, key, fromEnd, order.endsWith(QLatin1String("DESC")));
    RegParProgSave(QStringLiteral("Order ") + caption, order);
    Picker picker;
    picker.resize(1000, 700);
    picker.show();
    picker.KarSetRow(at);
    EXPECT_TRUE(standsOn(picker, at));
    expectReadFromTheIndex(*picker.DataSource(), table);
}

TEST_F(NameOrderTest, ASaveStandsOnItsRowReadFromTheNameIndex)
{
    for (const QString& order : {QStringLiteral("7"), QStringLiteral("7 DESC")}) {
        for (int fromEnd : {25, Rows / 2}) {
            expectSaveFromTheIndex<karSWPRO, dokSWPRO>(QStringLiteral("swpro"), QStringLiteral("Indpro"), order, fromEnd,
                                                       [](dokSWPRO& editor) {
                                                           editor.txtUwagi->setPlainText(QStringLiteral("Zmiana"));
                                                       });
            expectSaveFromTheIndex<karSWKON, dokSWKON>(QStringLiteral("swkon"), QStringLiteral("Indkon"), order, fromEnd,
                                                       [](dokSWKON& editor) {
                                                           editor.txtTelefon->setText(QStringLiteral("22 555 01 02"));
                                                       });
        }
    }
}

TEST_F(NameOrderTest, ADeleteStandsOnTheNextRowReadFromTheNameIndex)
{
    for (const QString& order : {QStringLiteral("7"), QStringLiteral("7 DESC")}) {
        SCOPED_TRACE(order.toStdString());
        const bool descending = order.endsWith(QLatin1String("DESC"));
        const std::int32_t gone = keyAt(QStringLiteral("swpro"), QStringLiteral("Indpro"), 25, descending);
        const std::int32_t next = keyAt(QStringLiteral("swpro"), QStringLiteral("Indpro"), 24, descending);
        karSWPRO list;
        standOn(list, order, gone);
        prompts.expectMessage(QStringLiteral("Produkt: ") + list.DataSource()->value(list.grid()->currentRow(), 6).toString()
                                  + QStringLiteral(" zostanie usunięty. Usunąć produkt?"),
                              ui::vbYes);
        list.cmdUsun_Click();
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM swpro WHERE Indpro = ?"), {vb::Variant(gone)}).toLong(), 0);
        EXPECT_TRUE(standsOn(list, next));
        expectReadFromTheIndex(*list.DataSource(), QStringLiteral("swpro"));
    }
}

TEST_F(NameOrderTest, APickerOpensOnItsRecordReadFromTheNameIndex)
{
    for (const QString& order : {QStringLiteral("6"), QStringLiteral("6 DESC")})
        for (int fromEnd : {25, Rows / 2})
            expectPickerFromTheIndex<dajSWPRO>(QStringLiteral("Wpisz produkt"), QStringLiteral("swpro"),
                                               QStringLiteral("Indpro"), order, fromEnd);
    for (const QString& order : {QStringLiteral("5"), QStringLiteral("5 DESC")})
        for (int fromEnd : {25, Rows / 2})
            expectPickerFromTheIndex<dajSWKON>(QStringLiteral("Wpisz kontrahenta"), QStringLiteral("swkon"),
                                               QStringLiteral("Indkon"), order, fromEnd);
}

} // namespace
} // namespace zz::testing
