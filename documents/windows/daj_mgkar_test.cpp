// The stock-lot picker: only the goods lots of the current register, grouped at the highest
// price, a symbol typed with a quote, its start order and its reset order, and a pick read
// again within the current register.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "documents/windows/daj_mgkar.h"
#include "documents/windows/document_editor_test_fixture.h"
#include "stock/source_text.h"

namespace documents::testing {
namespace {

// Receives the pick as the line editor does.
class LotReceiver : public QWidget {
    Q_OBJECT
public:
    QStringList picks;
    Q_INVOKABLE void WpiszMGKAR(const dao::Recordset& rs, const QString& kind)
    {
        picks << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(rs.value(QStringLiteral("indpro")).toString(), rs.value(QStringLiteral("Inddok")).toString(),
                          rs.value(QStringLiteral("numer")).toString(), rs.value(QStringLiteral("Nazwa")).toString(),
                          rs.value(QStringLiteral("Stanpocz")).toString(), kind);
    }
};

class StockLotPickerTest : public DocumentWindowTest {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Transport', 'Usługi')"));
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES ('Przewóz', 'P''1', 2, "
                            "'szt', '23')")); // 3, a service
        exec(QStringLiteral("UPDATE swpro SET Symbol = 'O''Neil' WHERE indpro = 2"));
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 10), line(3, 1, 50)}));
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 5), {line(Screw, 2, 12)}));
        useRegister(Second);
        // The same lot key as the first lot of the main register, and older.
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 1), {line(Screw, 5, 1), line(Nut, 5, 1)}));
        useRegister(Main);
    }
    zz::dajMGKAR* open(QWidget* receiver)
    {
        auto* p = qobject_cast<zz::dajMGKAR*>(zz::loadWindow(QStringLiteral("dajMGKAR")));
        EXPECT_TRUE(p);
        p->setOknoParent(receiver);
        p->show();
        return p;
    }
    static QStringList products(zz::dajMGKAR* p)
    {
        QStringList out;
        for (long r = 0; r < p->DataSource()->RecordCount(); ++r)
            out << p->DataSource()->value(r, 0).toString() + QLatin1Char('|') + p->DataSource()->value(r, 9).toString();
        return out;
    }
};

TEST_F(StockLotPickerTest, OnlyTheGoodsLotsOfTheCurrentRegisterFlatOrGroupedAtTheHighestPrice)
{
    LotReceiver receiver;
    zz::dajMGKAR* p = open(&receiver);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Wpisz z kartoteki magazynowej"));
    EXPECT_EQ(p->SortOrder(), QStringLiteral("1"));
    EXPECT_EQ(p->grid()->columnCaption(15), QStringLiteral("Z.Pozycja"));
    EXPECT_EQ(products(p), (QStringList{QStringLiteral("1|10"), QStringLiteral("1|12")}));
    p->cbgrupuj->setChecked(true);
    EXPECT_EQ(products(p), QStringList{QStringLiteral("1|12")});
    EXPECT_EQ(p->DataSource()->value(0, 6).toDouble(), 6);
    EXPECT_TRUE(p->DataSource()->value(0, 12).isNull());

    // A grouped pick hands over the product with no lot chosen.
    p->KarSetRow(Screw);
    p->cmdWpisz_Click();
    ASSERT_EQ(receiver.picks.size(), 1);
    EXPECT_TRUE(receiver.picks[0].startsWith(QStringLiteral("1|PZ|1/2025|Śruba M8|4 z 4|"))) << receiver.picks[0].toStdString();
    EXPECT_TRUE(receiver.picks[0].endsWith(QLatin1Char('|')));
    EXPECT_FALSE(p->isVisible());

    // A flat pick hands over that lot, read again within the current register.
    p->cbgrupuj->setChecked(false);
    p->grid()->setCurrentRow(1);
    p->cmdWpisz_Click();
    ASSERT_EQ(receiver.picks.size(), 2);
    EXPECT_EQ(receiver.picks[1], QStringLiteral("1|PZ|2/2025|Śruba M8|2 z 2|PZ"));
}

TEST_F(StockLotPickerTest, ASymbolWithAQuoteFiltersAndTheResetOrderIsDescending)
{
    useRegister(Second);
    LotReceiver receiver;
    zz::dajMGKAR* p = open(&receiver);
    EXPECT_EQ(products(p), (QStringList{QStringLiteral("1|1"), QStringLiteral("2|1")}));
    p->txtSymbol->setText(QStringLiteral("O'N"));
    p->KarRefresh(false);
    EXPECT_EQ(products(p), QStringList{QStringLiteral("2|1")});
    p->txtSymbol->setText(QStringLiteral("O'X"));
    p->KarRefresh(false);
    EXPECT_TRUE(products(p).isEmpty());
    EXPECT_TRUE(reportedLabels().isEmpty());
    prompts.expectMessage(QStringLiteral("Standardowa szerokość kolumn tablicy zostanie ustawiona po ponownym otwarciu "
                                         "okna."),
                          ui::vbOK);
    p->KarSaveParam(QStringLiteral("0"));
    EXPECT_EQ(p->SortOrder(), QStringLiteral("1 DESC"));
}

} // namespace
} // namespace documents::testing

#include "daj_mgkar_test.moc"
