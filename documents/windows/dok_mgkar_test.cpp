// The stock-card view as the stock-card list fills it, by field name: a lot with the issues
// that drew from it once their tab is chosen, a grouped row with the product's receipts at
// once, moving between lots of one product, OK and a new opening, the database switch.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/cardfile/kar_data_source.h"
#include "app/shell/window_factory.h"
#include "documents/stock_card_test_fixture.h"
#include "documents/windows/documents_windows.h"
#include "documents/windows/dok_mgkar.h"

namespace documents::testing {
namespace {

using zz::dokMGKAR;

class DokMGKARTest : public StockCardViewTest {
protected:
    void SetUp() override
    {
        StockCardViewTest::SetUp();
        zz::resetWindowMakers();
        zz::registerDocumentWindows();
        view = qobject_cast<dokMGKAR*>(zz::loadWindow(QStringLiteral("dokMGKAR")));
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        zz::resetWindowMakers();
        StockCardViewTest::TearDown();
    }

    // As the list hands a row over: the lot fields by name, the product number last.
    void fill(const QString& kind, const QString& number, const QString& position, const QString& product)
    {
        view->setProperty("Tag", QStringLiteral("Popraw"));
        const std::pair<const char*, QString> values[] = {
            {"txtIlosc", QStringLiteral("7")},  {"txtCenazak", QStringLiteral("5")},
            {"txtWartNetto", QStringLiteral("35")}, {"txtIloscpocz", QStringLiteral("10")},
            {"txtInddok", kind}, {"txtNumer", number}, {"txtPozycja", position},
            {"txtData", QStringLiteral("03.03.2025")}, {"txtIndpro", product}};
        for (const auto& [name, value] : values)
            view->findChild<QLineEdit*>(QLatin1String(name))->setText(value);
    }
    void chooseTab(int index) { Q_EMIT view->tabKarta->tabBarClicked(index); }
    QStringList listed()
    {
        QStringList out;
        zz::KarDataSource* source = view->dataRoz();
        for (long r = 0; r < source->RecordCount(); ++r)
            out << source->value(r, 0).toString() + ' ' + source->value(r, 1).toString() + '/'
                    + source->value(r, 2).toString() + ' ' + QString::number(source->value(r, 4).toDouble());
        return out;
    }

    dokMGKAR* view = nullptr;
};

TEST_F(DokMGKARTest, ALotShowsItsIssuesOnceTheirTabIsChosen)
{
    fill(QStringLiteral("PZ"), QStringLiteral("1/2025"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Kartoteka towaru: S8"));
    EXPECT_EQ(view->txtSymbol->text(), QStringLiteral("S8"));
    EXPECT_EQ(view->txtNazwa->toPlainText(), QStringLiteral("Śruba M8"));
    EXPECT_EQ(view->cmbJedn->Value().toString(), QStringLiteral("szt"));
    EXPECT_EQ(view->cmbGrupa->Value().toLong(), 1);
    EXPECT_EQ(view->txtIlosc->text(), QStringLiteral("7")); // the lot fields as the list gave them
    EXPECT_EQ(view->tabKarta->tabText(dokMGKAR::TabMovements), QStringLiteral("Rozchody"));
    EXPECT_TRUE(listed().isEmpty()); // not before the tab is chosen

    chooseTab(dokMGKAR::TabMovements);
    EXPECT_EQ(listed(), (QStringList{"WZ 1/2025/1 3", "WZ 2/2025/1 4"}));

    // Another lot of the same product: the number stays, the list asks the view to read.
    fill(QStringLiteral("PZ"), QStringLiteral("2/2025"), QStringLiteral("1"), QStringLiteral("1"));
    zz::callMember(view, "KarOdczyt", {QStringLiteral("Popraw")});
    EXPECT_EQ(listed(), (QStringList{"WZ 2/2025/2 2"}));

    // A grouped row of the same product: its receipts, captioned "Dostawy".
    fill({}, {}, {}, QStringLiteral("1"));
    zz::callMember(view, "KarOdczyt", {QStringLiteral("Popraw")});
    EXPECT_EQ(view->tabKarta->tabText(dokMGKAR::TabMovements), QStringLiteral("Dostawy"));
    EXPECT_EQ(listed(), (QStringList{"PZ 1/2025/1 10", "PZ 2/2025/1 5"}));
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(',').toStdString();
}

TEST_F(DokMGKARTest, AGroupedRowShowsTheReceiptsAtOnceAndAnotherTabKeepsALotsList)
{
    fill({}, {}, {}, QStringLiteral("2"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Kartoteka towaru: N8"));
    EXPECT_EQ(view->tabKarta->tabText(dokMGKAR::TabMovements), QStringLiteral("Dostawy"));
    EXPECT_EQ(view->tabKarta->currentIndex(), 0);
    EXPECT_EQ(listed(), (QStringList{"PZ 1/2025/2 4"}));
    // With the first tab chosen a lot's issues are not read: the list keeps what it had.
    fill(QStringLiteral("PZ"), QStringLiteral("1/2025"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(view->tabKarta->tabText(dokMGKAR::TabMovements), QStringLiteral("Rozchody"));
    EXPECT_EQ(listed(), (QStringList{"PZ 1/2025/2 4"}));
}

TEST_F(DokMGKARTest, OkHidesAndTheSameProductIsReadAgainAtTheNextOpening)
{
    view->show();
    fill({}, {}, {}, QStringLiteral("1"));
    view->txtUwagi->setPlainText(QStringLiteral("notatka, nigdzie nie zapisana"));
    view->cmdOk->click();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->txtIndpro->text(), QStringLiteral("0"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Kartoteka towaru: S8")); // no product 0: left as it was
    exec(QStringLiteral("UPDATE swpro SET Symbol = 'S8-NEW' WHERE Indpro = 1"));
    fill({}, {}, {}, QStringLiteral("1"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Kartoteka towaru: S8-NEW"));
    EXPECT_EQ(zz::findLoadedWindow(QStringLiteral("dokMGKAR")), view);

    // A number that is no whole number reads nothing and reports nothing.
    fill({}, {}, {}, QStringLiteral("1 OR 1=1"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Kartoteka towaru: S8-NEW"));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(',').toStdString();
}

TEST_F(DokMGKARTest, ADatabaseSwitchAndTheCloseBoxUnloadItWithoutAQuestion)
{
    fill({}, {}, {}, QStringLiteral("1"));
    view->txtUwagi->setPlainText(QStringLiteral("zmiana"));
    zz::callMember(view, "BaseChange");
    QApplication::processEvents();
    EXPECT_EQ(zz::findLoadedWindow(QStringLiteral("dokMGKAR")), nullptr);

    QPointer<QWidget> second = zz::loadWindow(QStringLiteral("dokMGKAR"));
    ASSERT_TRUE(second);
    second->show();
    second->findChild<QPlainTextEdit*>(QStringLiteral("txtUwagi"))->setPlainText(QStringLiteral("zmiana"));
    EXPECT_TRUE(second->close()); // any question would fail the script
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
}

} // namespace
} // namespace documents::testing
