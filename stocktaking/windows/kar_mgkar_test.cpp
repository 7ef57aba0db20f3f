// The stock-card list over a small register: the rows per lot and per product, the sum bar,
// which actions keep and which drop the saved filter, and the hand-over of the current row
// to the stock-card view, reached by name (a stand-in view here; the real one lives with
// the documents).
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/sum_bar.h"
#include "app/shell/form_routines.h"
#include "app/shell/program_settings.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "platform/ui/prompt_constants.h"
#include "stocktaking/stock_card_list.h"
#include "stocktaking/stock_card_test_fixture.h"
#include "stocktaking/windows/kar_mgkar.h"
#include "stocktaking/windows/stocktaking_windows.h"

namespace {

using namespace stock;
using zz::karMGKAR;

// Stands in for the stock-card view: the fields the list writes by name, and the reads a
// change of the product number (or the list) asks for, with the lot shown at that time.
class FakeView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tag MEMBER tag)
    Q_PROPERTY(QObject* KarParent MEMBER karParent)

public:
    FakeView()
    {
        setObjectName(QStringLiteral("dokMGKAR"));
        for (const char* name : {"txtIlosc", "txtCenazak", "txtWartNetto", "txtIloscpocz", "txtInddok", "txtNumer",
                                 "txtPozycja", "txtData", "txtIndpro"}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QLatin1String(name));
        }
        connect(box("txtIndpro"), &QLineEdit::textChanged, this, [this] { KarOdczyt(tag); });
    }
    QLineEdit* box(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }
    QString lot() const
    {
        return box("txtInddok")->text() + '/' + box("txtNumer")->text() + '/' + box("txtPozycja")->text() + '/'
            + box("txtIndpro")->text();
    }
    Q_INVOKABLE void KarOdczyt(const QString& opcja) { reads << lot() + ':' + opcja; }

    QString tag;
    QObject* karParent = nullptr;
    QStringList reads;
};

class KarMGKARTest : public stock::testing::StockCardTest {
protected:
    void SetUp() override
    {
        StockCardTest::SetUp();
        zz::resetWindowMakers();
        zz::registerWindowMaker(QStringLiteral("dokMGKAR"), [] { return new FakeView; });
    }
    void TearDown() override
    {
        zz::resetWindowMakers();
        StockCardTest::TearDown();
    }

    static QStringList shown(karMGKAR& w, const QList<int>& columns)
    {
        QStringList out;
        for (long r = 0; r < w.DataSource()->RecordCount(); ++r) {
            QStringList cells;
            for (int c : columns) {
                const vb::Variant v = w.DataSource()->value(r, c);
                cells << (v.isNull() ? QStringLiteral("-") : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static QString sumUnder(karMGKAR& w, int column)
    {
        QTableWidget* sums = w.sumBar()->sumGrid();
        QTableWidgetItem* item = sums->item(0, column + 1);
        return item ? item->text() : QString();
    }
    // A saved filter of the list's section: the symbol begins with "S" or "G".
    static void applySavedFilter(karMGKAR& w)
    {
        zz::KarConditions where{{{QStringLiteral("swpro.Symbol"), zz::KarOperator::Like, QStringLiteral("S*")},
                                 {QStringLiteral("swpro.Symbol"), zz::KarOperator::Like, QStringLiteral("G*"), true}}};
        ASSERT_TRUE(w.KarRefresh(true, where, {}, QStringLiteral("Symbol S lub G"), QStringLiteral("Wybrane")));
    }
    static bool filterKept(karMGKAR& w)
    {
        return !w.FilterWhere().empty() && w.FilterName() == QLatin1String("Wybrane")
            && w.FiltrOpis().endsWith(QStringLiteral("Symbol S lub G"))
            && w.DataSource()->RecordCount() == (w.grouped() ? 2 : 4);
    }
};

TEST_F(KarMGKARTest, FlatAndGroupedRowsWithTheirSums)
{
    zz::registerStocktakingWindows();
    auto* w = qobject_cast<karMGKAR*>(zz::loadWindow(QStringLiteral("karMGKAR")));
    ASSERT_NE(w, nullptr);
    w->resize(1200, 500);
    w->show();
    EXPECT_EQ(w->SortOrder(), QStringLiteral("6")); // a fresh layout sorts by product name
    EXPECT_EQ(shown(*w, {5}), (QStringList{"Gwóźdź", "Gwóźdź", "Klej 'Super'", "Śruba M8", "Śruba M8"}));
    QStringList lots = shown(*w, {0, 13, 14, 16});
    lots.sort();
    EXPECT_EQ(lots, (QStringList{"1|PZ|1|1", "1|PZ|2|1", "2|PZ|1|2", "2|PZ|3|1", "3|PZ|3|2"}));
    w->KarSumuj(true);
    EXPECT_EQ(sumUnder(*w, ColWartNetto).remove(QRegularExpression(QStringLiteral("[^0-9]"))),
              QStringLiteral("2000"));

    // Grouped: one row per product, the plain average price, the values unrounded.
    w->cbgrupuj->click();
    ASSERT_TRUE(w->grouped());
    EXPECT_EQ(w->SortOrder(), QStringLiteral("6"));
    ASSERT_EQ(w->DataSource()->RecordCount(), 3);
    EXPECT_EQ(shown(*w, {0, 5, 13}), (QStringList{"2|Gwóźdź|-", "3|Klej 'Super'|-", "1|Śruba M8|-"}));
    EXPECT_NEAR(w->DataSource()->value(0, ColWartNetto).toDouble(), 0.008, 1e-9);
    EXPECT_NEAR(w->DataSource()->value(2, ColCenazak).toDouble(), 15, 1e-9);
    EXPECT_NEAR(w->DataSource()->value(2, ColIlosc).toDouble(), 100, 1e-9);

    // The sum bar adds lots in both views: 0.004 + 0.004 rounded lot by lot gives 0.
    w->txtSymbol->setText(QStringLiteral("g"));
    w->button(QStringLiteral("cmdWybierz"))->click();
    ASSERT_EQ(w->DataSource()->RecordCount(), 1);
    EXPECT_NEAR(w->DataSource()->value(0, ColWartNetto).toDouble(), 0.008, 1e-9);
    EXPECT_EQ(sumUnder(*w, ColWartNetto).remove(QRegularExpression(QStringLiteral("[^0-9]"))), QStringLiteral("0"));
    EXPECT_EQ(sumUnder(*w, ColIlosc), QStringLiteral("2"));
    EXPECT_EQ(w->QuickDescription(), QStringLiteral("Symbol = g; "));

    // A name with a quote is a prefix match that does not break the query.
    w->txtSymbol->clear();
    w->txtNazwa->setText(QStringLiteral("klej 's"));
    w->button(QStringLiteral("cmdWybierz"))->click();
    EXPECT_EQ(shown(*w, {0}), (QStringList{"3"}));
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(',').toStdString();
}

// Lots valued to four places as the ledger values them, two of them a half grosz: 12,245 and
// 161,595 (a double just below its half) with 280. Each is rounded on its decimal value, halves
// to even, before the bar adds them: 12,24 + 280,00 + 161,60.
TEST_F(KarMGKARTest, TheSumBarRoundsEachLotOnItsDecimalValue)
{
    exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Numkat, Indgpr, Indjed, Indvat) VALUES "
                        "('Farba', 'F1', 'K-400', 1, 'kg', '23')"));
    lot(stock::testing::Main, "PZ", "4", 1, 4, 2.5, 2.5, 4.898, 12.245);
    lot(stock::testing::Main, "PZ", "4", 2, 4, 10, 10, 28, 280);
    lot(stock::testing::Main, "PZ", "4", 3, 4, 4.5, 4.5, 35.91, 161.595);
    zz::registerStocktakingWindows();
    auto* w = qobject_cast<karMGKAR*>(zz::loadWindow(QStringLiteral("karMGKAR")));
    ASSERT_NE(w, nullptr);
    w->resize(1200, 500);
    w->show();
    w->txtSymbol->setText(QStringLiteral("F"));
    w->button(QStringLiteral("cmdWybierz"))->click();
    w->KarSumuj(true);
    QStringList values = shown(*w, {ColWartNetto});
    values.sort();
    EXPECT_EQ(values.join(u' ').toStdString(), "12,245 161,595 280");
    EXPECT_EQ(sumUnder(*w, ColWartNetto).toStdString(), "453,84");
    w->cbgrupuj->click(); // the bar adds the lots in the grouped view too
    ASSERT_EQ(w->DataSource()->RecordCount(), 1);
    EXPECT_EQ(sumUnder(*w, ColWartNetto).toStdString(), "453,84");
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(',').toStdString();
}

TEST_F(KarMGKARTest, NoRegisterListsNothing)
{
    zz::resetWorkingContext();
    karMGKAR w;
    w.show();
    w.KarSumuj(true);
    EXPECT_EQ(w.DataSource()->RecordCount(), 0);
    EXPECT_TRUE(sumUnder(w, ColWartNetto).isEmpty() || sumUnder(w, ColWartNetto).remove(QRegularExpression("[^1-9]")).isEmpty());
    w.cmdPopraw_Click(); // an empty list opens no view
    EXPECT_EQ(zz::findLoadedWindow(QStringLiteral("dokMGKAR")), nullptr);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(KarMGKARTest, TheSavedFilterIsKeptOrDroppedByTheAction)
{
    struct Case {
        const char* action;
        bool kept;
        std::function<void(karMGKAR&)> run;
    };
    const Case cases[] = {
        {"header click", true, [](karMGKAR& w) { Q_EMIT w.grid()->headClick(3); }},
        {"timer", true, [](karMGKAR& w) { zz::callMember(&w, "KarRefresh", {true}); }},
        {"standard layout", true,
         [this](karMGKAR& w) {
             prompts.expectMessage(
                 QStringLiteral("Standardowa szerokość kolumn tablicy zostanie ustawiona po ponownym otwarciu okna."),
                 ui::vbOK, ui::vbInformation);
             w.setSortOrder(QStringLiteral("2 DESC"));
             w.KarSaveParam(QStringLiteral("0"));
             EXPECT_EQ(w.SortOrder(), QStringLiteral("6"));
         }},
        {"document saved", true, [](karMGKAR&) { zz::OdswiezKarMGKAR(); }},
        {"group picker", false, [](karMGKAR& w) { w.cmbGrupa->setValue(vb::Variant(1)); }},
        {"unit picker", false, [](karMGKAR& w) { w.cmbIndjed->setValue(vb::Variant(QStringLiteral("szt"))); }},
        {"Grupuj", false, [](karMGKAR& w) { w.cbgrupuj->click(); }},
        {"Wybierz", false, [](karMGKAR& w) { w.button(QStringLiteral("cmdWybierz"))->click(); }},
        {"register change", false, [](karMGKAR& w) { zz::callMember(&w, "RejestrChange"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        karMGKAR w;
        w.show();
        applySavedFilter(w);
        ASSERT_TRUE(filterKept(w));
        EXPECT_EQ(w.windowTitle(), stock::StockCardListCaption);
        c.run(w);
        if (c.kept) {
            EXPECT_TRUE(filterKept(w));
        } else {
            EXPECT_TRUE(w.FilterWhere().empty());
            EXPECT_TRUE(w.FilterName().isEmpty());
            EXPECT_FALSE(w.FiltrOpis().contains(QStringLiteral("Symbol S lub G")));
        }
    }
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(',').toStdString();
}

TEST_F(KarMGKARTest, TheViewFollowsTheCurrentRowOnlyWhileItIsVisible)
{
    karMGKAR w;
    w.show();
    w.setSortOrder(QStringLiteral("6, 15, 17")); // the lots of a product by number and position
    ASSERT_TRUE(w.KarRefresh(true));
    w.grid()->setCurrentRow(3); // Śruba M8, PZ 1/1
    w.cmdPopraw_Click();
    auto* view = qobject_cast<FakeView*>(zz::findLoadedWindow(QStringLiteral("dokMGKAR")));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(w.stockCardView(), view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->karParent, &w);
    EXPECT_EQ(view->tag, zz::TagPopraw);
    EXPECT_EQ(view->box("txtIlosc")->text(), QStringLiteral("1"));
    EXPECT_EQ(view->box("txtCenazak")->text(), QStringLiteral("10"));
    EXPECT_EQ(view->box("txtIloscpocz")->text(), QStringLiteral("1"));
    EXPECT_EQ(view->box("txtData")->text(), QStringLiteral("01.03.2025"));
    EXPECT_EQ(view->reads, (QStringList{"PZ/1/1/1:Popraw"}));

    // Another lot of the same product: the number stays, the view is asked to read again.
    w.grid()->setCurrentRow(4);
    EXPECT_EQ(view->lot(), QStringLiteral("PZ/2/1/1"));
    EXPECT_EQ(view->box("txtIlosc")->text(), QStringLiteral("99"));
    EXPECT_EQ(view->reads.last(), QStringLiteral("PZ/2/1/1:Popraw"));
    // A lot of another product reads once, by the change of the number.
    w.grid()->setCurrentRow(0);
    EXPECT_EQ(view->reads.mid(2), (QStringList{"PZ/1/2/2:Popraw"}));

    // Hidden, it is left alone.
    view->hide();
    const QStringList reads = view->reads;
    w.grid()->setCurrentRow(2);
    EXPECT_EQ(view->lot(), QStringLiteral("PZ/1/2/2"));
    EXPECT_EQ(view->reads, reads);

    // A grouped row of the product shown hands over no lot, and the view reads again.
    w.grid()->setCurrentRow(0);
    w.cmdPopraw_Click();
    w.cbgrupuj->click();
    w.grid()->setCurrentRow(0); // Gwóźdź
    EXPECT_EQ(view->lot(), QStringLiteral("///2"));
    EXPECT_EQ(view->reads.last(), QStringLiteral("///2:Popraw"));

    // The list's register change unloads the view: its lot and issues are the register
    // left's, and the same lot key may stand in the new register for another lot.
    w.RejestrChange();
    QApplication::processEvents();
    EXPECT_EQ(w.stockCardView(), nullptr);
    EXPECT_EQ(zz::findLoadedWindow(QStringLiteral("dokMGKAR")), nullptr);

    // So does the list's database change.
    w.cmdPopraw_Click();
    ASSERT_NE(zz::findLoadedWindow(QStringLiteral("dokMGKAR")), nullptr);
    w.BaseChange();
    QApplication::processEvents();
    EXPECT_EQ(w.stockCardView(), nullptr);
    EXPECT_EQ(zz::findLoadedWindow(QStringLiteral("dokMGKAR")), nullptr);
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(',').toStdString();
}

TEST_F(KarMGKARTest, KelmorinCaptionsTheValueColumnOnly)
{
    zz::settings().InstallCompany = QStringLiteral("KELMORIN");
    karMGKAR w;
    EXPECT_EQ(w.grid()->columnCaption(ColWartNetto), QStringLiteral("Wartość"));
    EXPECT_EQ(w.grid()->columnCaption(ColCenazak), QStringLiteral("Cena zakupu"));
    EXPECT_EQ(w.button(QStringLiteral("cmdPopraw"))->text(), QStringLiteral("&Podgląd"));
    EXPECT_FALSE(w.button(QStringLiteral("cmdNowy"))->isVisibleTo(&w));
    EXPECT_FALSE(w.button(QStringLiteral("cmdUsun"))->isVisibleTo(&w));
}

} // namespace

#include "kar_mgkar_test.moc"
