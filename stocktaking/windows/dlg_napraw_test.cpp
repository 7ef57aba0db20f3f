// The consistency-test window offscreen: loaded by name, checking, repairing with the box
// unticked and ticked, re-testing, refreshing the stock-card list, emptied by a register
// change and a database switch, and holding itself and the main window during a run.
#include "stocktaking/windows/dlg_napraw.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "platform/ui/flex_grid.h"
#include "stock/register_record.h"
#include "stock/working_context.h"
#include "stocktaking/consistency_test_fixture.h"
#include "stocktaking/windows/consistency_run_hook.h"
#include "stocktaking/windows/stocktaking_windows.h"

namespace stock::testing {
namespace {

// The stock-card list, as far as the window uses it.
class FakeStockList : public QWidget {
    Q_OBJECT
public:
    // Stands in for the stock-card list under its name: each KarRefresh call appends its argument,
    // so a test sees how many refreshes a run caused and with which flag.
    FakeStockList()
    {
        setObjectName(QStringLiteral("karMGKAR"));
        zz::registerWindow(this);
    }
    QList<bool> refreshes;
public Q_SLOTS:
    void KarRefresh(bool useFilter) { refreshes << useFilter; }
};

class DlgNaprawTest : public ConsistencyTest {
protected:
    void SetUp() override
    {
        ConsistencyTest::SetUp();
        db.Execute("UPDATE swrmg SET NumSzablon = 'Numer'");
        // Register 1 becomes the working context through the same picker and saved setting the
        // program reads; the assertion stops the test if the context did not take it.
        registers.setSQL(RejestryListaSql);
        zz::setContextPickers(&registers, nullptr);
        zz::RegParProgSave(QStringLiteral("Rejestr"), QStringLiteral("1"));
        zz::UstawKontekstBazy();
        ASSERT_EQ(zz::RejestrId(), 1);
        // The window is built by name, as the program opens it; a null result ends the test here.
        zz::registerStocktakingWindows();
        window = qobject_cast<dlgNapraw*>(zz::loadWindow(QStringLiteral("dlgNapraw")));
        ASSERT_NE(window, nullptr);
        // Shown, so that close and Esc act on a visible window in the later tests.
        window->show();
    }
    void TearDown() override
    {
        // The QPointer is null if the window already destroyed itself after Esc, and deleting null
        // does nothing.
        delete window.data();
        // An installed hook may capture a test's locals by reference, so it is cleared before they
        // go.
        zz::setConsistencyRunHook({});
        zz::setContextPickers(nullptr, nullptr);
        zz::resetWorkingContext();
        ConsistencyTest::TearDown();
    }
    // Five opening-balance lots of product 1 without their sheet lines: 15 rows of findings.
    void lotsWithoutSheetLines()
    {
        for (int position = 1; position <= 5; ++position)
            lot("BO", "0", position, 1, position, position, 2);
    }
    // Row 0 of the grid is the header; findings start at row 1.
    QString cell(int row, int col) const { return window->gridNapraw->TextMatrix(row, col); }

    zan::ZanCombo registers;
    QPointer<dlgNapraw> window;
};

TEST_F(DlgNaprawTest, ChecksRepairsAndRetests)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Test spójności bazy"));
    EXPECT_EQ(window->heightTwips(), 4485);
    EXPECT_FALSE(window->cmdNapraw->isEnabled());
    EXPECT_FALSE(window->cbZmienRem->isChecked());
    // Columns in the order set at load; Indpro is kept but given width 0 below, so it does not
    // show.
    ASSERT_EQ(window->gridNapraw->Cols(), 8);
    const QStringList captions{"L.p.", "Indpro", "Nazwa towaru", "Kartoteka", "Ilość", "J.m.", "Cena netto",
                               "Źródło przychodu"};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(cell(0, c), captions[c]);
    EXPECT_EQ(window->gridNapraw->ColWidth(1), 0);
    // At load the grid holds its header and one blank row.
    EXPECT_EQ(window->gridNapraw->Rows(), 2);

    lotsWithoutSheetLines();
    FakeStockList stockList;
    QTest::mouseClick(window->cmdWykonaj, Qt::LeftButton);
    EXPECT_EQ(window->labAkcja->text(), QStringLiteral("Liczba błędów: 5"));
    EXPECT_EQ(window->heightTwips(), 5130);
    EXPECT_TRUE(window->cmdNapraw->isEnabled());
    EXPECT_EQ(window->pBar->value(), 0);
    // 16 rows: the header and three rows for each of the five findings, numbered by L.p., so row
    // 15 carries finding 5; the top row is 16 - 12 = 4.
    ASSERT_EQ(window->gridNapraw->Rows(), 16);
    EXPECT_EQ(window->gridNapraw->TopRow(), 4) << "the newest 12 rows in view";
    EXPECT_EQ(cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("Śruba"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("Przychody"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("-1"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("szt"));
    EXPECT_EQ(cell(1, 6), QStringLiteral("2,00"));
    EXPECT_EQ(cell(1, 7), QStringLiteral("BO Nr 0 Poz. 1"));
    EXPECT_EQ(cell(15, 2), QStringLiteral("- #M01"));
    EXPECT_EQ(cell(15, 0), QStringLiteral("5"));
    EXPECT_TRUE(stockList.refreshes.isEmpty()) << "only a repair refreshes the stock list";

    // Unticked: the opening balance may not change, the findings come back.
    QTest::mouseClick(window->cmdNapraw, Qt::LeftButton);
    EXPECT_EQ(window->labAkcja->text(), QStringLiteral("Liczba błędów: 5"));
    // Findings came back, so Napraw stays offered.
    EXPECT_TRUE(window->cmdNapraw->isEnabled());
    // The repair refreshed the list with true even though it changed nothing.
    EXPECT_EQ(stockList.refreshes, QList<bool>{true});

    window->cbZmienRem->setChecked(true);
    QTest::mouseClick(window->cmdNapraw, Qt::LeftButton);
    EXPECT_EQ(window->labAkcja->text(), QStringLiteral("Liczba błędów: 0"));
    EXPECT_FALSE(window->cmdNapraw->isEnabled());
    // Only a check run resizes the window, so 5130 remains after a repair that found nothing.
    EXPECT_EQ(window->heightTwips(), 5130) << "a repair keeps the height";
    EXPECT_EQ(window->gridNapraw->Rows(), 2);
    EXPECT_EQ(cell(1, 2), QString());
    // The ticked repair left five rows in mgrem, as many as the lots it reported.
    EXPECT_EQ(number("SELECT Count(*) FROM mgrem"), 5);
    EXPECT_EQ(stockList.refreshes, (QList<bool>{true, true}));
    EXPECT_TRUE(window->cbZmienRem->isChecked()) << "the tick stays across runs";

    QTest::mouseClick(window->cmdWykonaj, Qt::LeftButton);
    EXPECT_EQ(cell(1, 2), QStringLiteral("Nie znaleziono nieprawidłowości"));
    // A check run without findings shrinks the window back to its load height and takes Napraw
    // away.
    EXPECT_EQ(window->heightTwips(), 4485);
    EXPECT_EQ(window->labAkcja->text(), QString());
    EXPECT_FALSE(window->cmdNapraw->isEnabled());
    EXPECT_TRUE(reportedLabels().isEmpty());
}

// Quantities of fuel or bulk goods, beyond seven significant digits at three places: a lot of
// 123 456,78 received, 50 000,7 issued from it and 12 345,678 left (where 73 456,08 should be)
// is listed with each figure as it is stored; the opening-balance finding of a sheet line of
// 100 000,123 with nothing on its lot too (and the values, which cannot balance).
TEST_F(DlgNaprawTest, AFindingShowsItsLargeQuantitiesAtTheirThreePlaces)
{
    lot("PZ", "1", 1, 1, 12345.678, 123456.78, 2);
    header("PZ", "1", 1, 246913.56);
    docLine("PZ", "1", 1, 1, 1, 123456.78, 2, "PZ", "1", 1);
    header("WZ", "1", -1, 100001.4);
    docLine("WZ", "1", 1, -1, 1, 50000.7, 2, "PZ", "1", 1);
    sheetLine(1, 2, 100000.123, 1);
    lot("BO", "0", 1, 2, 0, 100000.123, 1);
    QTest::mouseClick(window->cmdWykonaj, Qt::LeftButton);
    EXPECT_EQ(window->labAkcja->text(), QStringLiteral("Liczba błędów: 3"));
    QStringList rows;
    // Each row joins L.p., Kartoteka, Ilość and Źródło; the quantities keep their three places
    // with a decimal comma, none cut to seven significant digits.
    for (int row = 1; row < window->gridNapraw->Rows(); ++row)
        rows << cell(row, 0) + QLatin1Char('|') + cell(row, 3) + QLatin1Char('|') + cell(row, 4) + QLatin1Char('|')
                    + cell(row, 7);
    EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(), "1|Remanent||\n"
                                                          "1|Obroty||\n"
                                                          "1|Kartoteka||Różnica: 222220,927\n"
                                                          "2|Stan pocz.|100000,123|BO Nr 0 Poz. 1\n"
                                                          "2|Obroty|0|BO Nr 0 Poz. 1\n"
                                                          "2|Zedezaz|0|BO Nr 0 Poz. 1\n"
                                                          "3|Przychody|123456,78|PZ Nr 1 Poz. 1\n"
                                                          "3|Rozchody|50000,7|PZ Nr 1 Poz. 1\n"
                                                          "3|Zedezaz|12345,678|PZ Nr 1 Poz. 1");
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(DlgNaprawTest, ARegisterChangeADatabaseSwitchAndARunWithNothingToCheckEmptyTheList)
{
    lotsWithoutSheetLines();
    window->WykonajTest();
    ASSERT_TRUE(window->cmdNapraw->isEnabled());
    // After the register change the list is back to its header and one blank row and Napraw is
    // off.
    registers.setValue(vb::Variant(qint32(2)));
    zz::RejestrZmiana();
    EXPECT_EQ(window->gridNapraw->Rows(), 2);
    EXPECT_EQ(cell(1, 7), QString());
    EXPECT_FALSE(window->cmdNapraw->isEnabled());
    EXPECT_EQ(window->labAkcja->text(), QStringLiteral("Liczba błędów: 5")) << "the label stays";
    EXPECT_EQ(window->heightTwips(), 5130);

    // The list of register 1 in view, then a check run on register 2, which holds nothing.
    registers.setValue(vb::Variant(qint32(1)));
    // OdczytMgRejestr makes the picker's register current, as the assertion on register 2 below
    // confirms.
    zz::OdczytMgRejestr();
    window->WykonajTest();
    ASSERT_TRUE(window->cmdNapraw->isEnabled());
    registers.setValue(vb::Variant(qint32(2)));
    zz::OdczytMgRejestr();
    ASSERT_EQ(zz::RejestrId(), 2);
    // Register 2 has nothing to check: a check run then drops Napraw and shows only the note, with
    // no L.p.
    window->WykonajTest();
    EXPECT_EQ(window->gridNapraw->Rows(), 2);
    EXPECT_EQ(cell(1, 2), QStringLiteral("Nie znaleziono nieprawidłowości"));
    EXPECT_EQ(cell(1, 0), QString());
    EXPECT_FALSE(window->cmdNapraw->isEnabled());
    // A repair with nothing to check still refreshes the stock-card list.
    FakeStockList stockList;
    window->Napraw();
    EXPECT_EQ(stockList.refreshes, QList<bool>{true});
    // The note from the previous run stays in the grid.
    EXPECT_EQ(cell(1, 2), QStringLiteral("Nie znaleziono nieprawidłowości"));

    registers.setValue(vb::Variant(qint32(1)));
    zz::OdczytMgRejestr();
    window->WykonajTest();
    ASSERT_TRUE(window->cmdNapraw->isEnabled());
    // BaseChange is reached by name and must behave as a register change.
    EXPECT_TRUE(zz::callMember(window, "BaseChange"));
    EXPECT_EQ(window->gridNapraw->Rows(), 2);
    EXPECT_EQ(cell(1, 7), QString());
    EXPECT_FALSE(window->cmdNapraw->isEnabled());
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(DlgNaprawTest, DuringARunTheWindowStaysOpenAndTheMainWindowWaits)
{
    QList<bool> held;
    // The hook records each call, so the test sees the hold at the start and its release at the
    // end.
    zz::setConsistencyRunHook([&held](bool running) { held << running; });
    sheetLine(1, 1, 10, 2);
    bool checked = false;
    // Only aktualMGREM is set; it runs in the middle of the run and checks the window from inside
    // it.
    ConsistencySteps steps;
    steps.aktualMGREM = [&](ConsistencyContext&) {
        checked = true;
        EXPECT_TRUE(window->isRunning());
        EXPECT_EQ(held, QList<bool>{true});
        for (QPushButton* button : {window->cmdWykonaj, window->cmdAnuluj, window->cmdNapraw})
            EXPECT_FALSE(button->isEnabled());
        // close() reports false because closeEvent ignores the event while running; Esc goes
        // through reject, which does nothing then.
        EXPECT_FALSE(window->close());
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        window->WykonajTest(); // a second start does nothing
    };
    window->setSteps(steps);
    window->WykonajTest();
    EXPECT_TRUE(checked);
    // The hook got true then false, once each, despite the second start inside the run.
    EXPECT_EQ(held, (QList<bool>{true, false}));
    EXPECT_FALSE(window->isRunning());
    // Sprawdź and Anuluj are enabled again; Napraw follows the run's outcome.
    EXPECT_TRUE(window->cmdWykonaj->isEnabled());
    EXPECT_TRUE(window->cmdAnuluj->isEnabled());

    // Afterwards Esc closes and unloads it.
    QTest::keyClick(window, Qt::Key_Escape);
    // Delivering the posted deferred deletes destroys the closed window now, so the QPointer turns
    // null and the window is no longer listed as loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(zz::findLoadedWindow(QStringLiteral("dlgNapraw")), nullptr);
}

} // namespace
} // namespace stock::testing

#include "dlg_napraw_test.moc"
