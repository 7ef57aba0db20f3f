// The stock-card list and the stock-card view together, each made by the maker its module
// registers and reaching the other by window name only: the view's second tab follows the
// list from lot to lot of one product and to a grouped row.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "documents/stock_card_test_fixture.h"
#include "documents/windows/documents_windows.h"
#include "documents/windows/dok_mgkar.h"
#include "stocktaking/windows/kar_mgkar.h"
#include "stocktaking/windows/stocktaking_windows.h"

namespace documents::testing {
namespace {

class StockCardWindowsTest : public StockCardViewTest {
protected:
    void SetUp() override
    {
        StockCardViewTest::SetUp();
        zz::resetWindowMakers();
        zz::registerStocktakingWindows();
        zz::registerDocumentWindows();
    }
    void TearDown() override
    {
        zz::resetWindowMakers();
        StockCardViewTest::TearDown();
    }
    static QStringList listed(zz::dokMGKAR& view)
    {
        QStringList out;
        zz::KarDataSource* source = view.dataRoz();
        for (long r = 0; r < source->RecordCount(); ++r)
            out << source->value(r, 0).toString() + ' ' + source->value(r, 1).toString() + '/'
                    + source->value(r, 2).toString() + ' ' + QString::number(source->value(r, 4).toDouble());
        return out;
    }
};

TEST_F(StockCardWindowsTest, TheViewsSecondTabFollowsTheListFromLotToLotAndToAProduct)
{
    auto* list = qobject_cast<zz::karMGKAR*>(zz::loadWindow(QStringLiteral("karMGKAR")));
    ASSERT_NE(list, nullptr);
    list->show();
    list->setSortOrder(QStringLiteral("6, 15, 17"));
    ASSERT_TRUE(list->KarRefresh(true));
    ASSERT_EQ(list->DataSource()->RecordCount(), 3); // nuts 1/2025, screws 1/2025 and 2/2025

    list->grid()->setCurrentRow(1);
    list->cmdPopraw_Click();
    auto* view = qobject_cast<zz::dokMGKAR*>(zz::findLoadedWindow(QStringLiteral("dokMGKAR")));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Kartoteka towaru: S8"));
    EXPECT_EQ(view->txtNumer->text(), QStringLiteral("1/2025"));
    EXPECT_EQ(view->tabKarta->tabText(zz::dokMGKAR::TabMovements), QStringLiteral("Rozchody"));
    EXPECT_TRUE(listed(*view).isEmpty());
    Q_EMIT view->tabKarta->tabBarClicked(zz::dokMGKAR::TabMovements);
    EXPECT_EQ(listed(*view), (QStringList{"WZ 1/2025/1 3", "WZ 2/2025/1 4"}));

    // The next lot of the same product: its own issues, not the lot's before.
    list->grid()->setCurrentRow(2);
    EXPECT_EQ(view->txtNumer->text(), QStringLiteral("2/2025"));
    EXPECT_EQ(listed(*view), (QStringList{"WZ 2/2025/2 2"}));

    // The product's grouped row: its receipts.
    list->cbgrupuj->click();
    list->grid()->setCurrentRow(1);
    EXPECT_TRUE(view->txtPozycja->text().isEmpty());
    EXPECT_EQ(view->tabKarta->tabText(zz::dokMGKAR::TabMovements), QStringLiteral("Dostawy"));
    EXPECT_EQ(listed(*view), (QStringList{"PZ 1/2025/1 10", "PZ 2/2025/1 5"}));
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(',').toStdString();

    // The list closing takes its view along.
    EXPECT_TRUE(zz::unloadWindow(list));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(zz::findLoadedWindow(QStringLiteral("dokMGKAR")), nullptr);
}

} // namespace
} // namespace documents::testing
