// The grid search over the framework's test card file: where a search starts and goes on,
// letter case, shown number forms, hidden columns, the restart question, marks, stopping by
// a close, a target closed meanwhile, and the remembered quick mode.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/cardfile/kar_test_support.h"
#include "app/cardtools/windows/dlg_znajdz.h"
#include "app/shell/error_show.h"
#include "app/shell/registry_routines.h"
#include "controls/control_beep.h"
#include "controls/zan_combo.h"
#include "platform/registry/registry_store.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

const QString Restart =
    QStringLiteral("Osiągnięty został ostatni wiersz tabeli. Chcesz rozpocząć przesukiwanie od początku tabeli?");

class GridSearchTest : public KarTest {
protected:
    void SetUp() override
    {
        KarTest::SetUp();
        registry::RegistryStore::setInstanceFile(dir.filePath(QStringLiteral("registry.ini")));
        previousBeep = zan::setBeepHandler([this] { ++beeps; });
    }
    void TearDown() override
    {
        delete card;
        zan::setBeepHandler(previousBeep);
        registry::RegistryStore::setInstanceFile(QString());
        KarTest::TearDown();
    }
    void openCard(int rowCount)
    {
        addRows(rowCount);
        card = new TestCardFile;
        card->KarLoad();
        card->show();
        QApplication::setActiveWindow(card);
    }
    int current() const { return card->grid()->currentRow(); }
    QList<int> marked() const { return card->grid()->gridModel()->markedRows(); }
    void find(dlgZnajdz& dlg, const QString& text, int column = -1)
    {
        dlg.txtSzukaj->setText(text);
        dlg.cmbKolumna->setValue(vb::Variant(qint32(column)));
        dlg.cmdSzukaj->click();
    }
    QPointer<TestCardFile> card;
    int beeps = 0;
    std::function<void()> previousBeep;
};

// Rows in the list's order: 0 = S001 ... 4 = S005; Kwota shown as "1,00" ... "5,00".
TEST_F(GridSearchTest, SearchesOnAfterEachHitAndAsksToRestartPastTheEnd)
{
    openCard(5);
    ScriptedPrompts prompts;
    dlgZnajdz dlg;
    EXPECT_EQ(dlg.target(), card);
    EXPECT_EQ(dlg.cmbKolumna->ListCount(), 6);
    EXPECT_EQ(dlg.cmbKolumna->Text(), QStringLiteral("... (wszystkie)"));
    card->grid()->setCurrentRow(1);
    find(dlg, QStringLiteral("nazwa 00")); // the current row is examined first
    EXPECT_EQ(current(), 1);
    find(dlg, QStringLiteral("nazwa 00")); // then the search goes on after the hit
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(marked(), (QList<int>{1, 2}));

    struct Case {
        const char* text;
        int column;
        int hit;
    };
    const Case cases[] = {
        {"s003", 1, 2},  // letter case does not matter
        {"3,00", 3, 2},  // numbers in the grid's shown form
        {"S002", 2, -1}, // a single column searches that field only
        {"", -1, 0},     // an empty text: the first row examined
    };
    for (const Case& c : cases) {
        card->grid()->gridModel()->clearMarks();
        card->grid()->setCurrentRow(0);
        beeps = 0;
        if (c.hit < 0)
            prompts.expectMessage(Restart, ui::vbNo);
        find(dlg, QLatin1String(c.text), c.column);
        if (c.hit >= 0) {
            EXPECT_EQ(current(), c.hit) << c.text;
            EXPECT_EQ(marked(), QList<int>{c.hit}) << c.text;
        } else {
            EXPECT_EQ(beeps, 1) << c.text;
            EXPECT_TRUE(marked().isEmpty()) << c.text;
        }
    }

    // Hidden columns are searched too; from the last hit to the end: a beep, then the question.
    card->grid()->horizontalHeader()->setSectionHidden(2, true);
    card->grid()->gridModel()->clearMarks();
    card->grid()->setCurrentRow(0);
    find(dlg, QStringLiteral("nazwa 005"));
    EXPECT_EQ(current(), 4);
    beeps = 0;
    find(dlg, QStringLiteral("nazwa 005"));
    EXPECT_EQ(beeps, 1);
    prompts.expectMessage(Restart, ui::vbYes);
    find(dlg, QStringLiteral("nazwa 005"));
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(beeps, 1);
}

TEST_F(GridSearchTest, CloseDuringASearchOnlyStopsItAndAClosedTargetEndsIt)
{
    openCard(400);
    RecordingErrorReporter errors;
    ScopedErrorReporter scope(&errors);
    auto* dlg = new dlgZnajdz;
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<dlgZnajdz> alive = dlg;
    dlg->show();
    int pressedDuring = 0;
    QTimer::singleShot(0, dlg, [&] {
        EXPECT_TRUE(dlg->searching());
        dlg->cmdSzukaj->click(); // ignored while the search runs
        ++pressedDuring;
        dlg->close();
    });
    card->grid()->setCurrentRow(0);
    find(*dlg, QStringLiteral("brak"));
    EXPECT_EQ(pressedDuring, 1);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->searching());
    EXPECT_GT(current(), 0);
    EXPECT_LT(current(), 399); // stopped on the way

    QTimer::singleShot(0, dlg, [&] { delete card; });
    find(*dlg, QStringLiteral("brak"));
    EXPECT_FALSE(card);
    EXPECT_TRUE(errors.reports().empty());
    find(*dlg, QStringLiteral("brak"));
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QStringLiteral("Znajdź"));
    dlg->close(); // no search runs: this one closes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
}

TEST_F(GridSearchTest, QuickSearchIsRemembered)
{
    openCard(2);
    {
        dlgZnajdz dlg;
        EXPECT_FALSE(dlg.cbUkryj->isChecked());
        dlg.cbUkryj->setChecked(true);
        dlg.close();
    }
    EXPECT_EQ(RegParProgRead(QStringLiteral("Szybkie wyszukiwanie"), QStringLiteral("0")), QStringLiteral("1"));
    dlgZnajdz again;
    EXPECT_TRUE(again.cbUkryj->isChecked());
    find(again, QStringLiteral("S002"));
    EXPECT_EQ(current(), 1);
}

} // namespace
} // namespace zz::testing
