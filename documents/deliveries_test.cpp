// The deliveries of an issue line: oldest first under FIFO and newest first otherwise, each
// named by its lot's source text and described; a number holding the list's separators
// stays one entry; the stock of a delivery, raised in a correction by the line's quantity.
#include <gtest/gtest.h>
#include "documents/deliveries.h"

#include "documents/document_test_fixture.h"
#include "stock/source_text.h"
#include "stock/working_context.h"

namespace documents::testing {
namespace {

class DeliveriesTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // Numbers typed by the user, so that one may hold ";" and "|".
        exec(QStringLiteral("UPDATE swrmg SET NumEdycja = True WHERE indrmg = 1"));
        zz::OdczytMgRejestr();
        receipt(QStringLiteral("A;1|x"), QDate(2025, 3, 5), 8, 3);
        receipt(QStringLiteral("B"), QDate(2025, 3, 3), 4, 2.5);
    }
    void receipt(const QString& number, QDate date, double quantity, double price)
    {
        DokumentMagazynowy doc = document(QStringLiteral("PZ"), date, {line(Screw, quantity, price)});
        doc.number = number;
        ASSERT_TRUE(ZapiszDokument(doc)) << reportedLabels().join(QLatin1Char(',')).toStdString();
    }
};

TEST_F(DeliveriesTest, OrderedByDateByTheMethodAndNamedByTheirSourceText)
{
    const std::vector<Dostawa> fifo = dostawyProduktu(db(), Main, Screw, true);
    ASSERT_EQ(fifo.size(), 2u);
    EXPECT_EQ(fifo[0].reference, stock::sourceText({Main, QStringLiteral("PZ"), QStringLiteral("B"), 1}));
    EXPECT_EQ(fifo[0].description, QStringLiteral("4 szt po 2,5 zł - PZ nr B"));
    // The separators of a literal list in a number leave the entry whole.
    EXPECT_EQ(fifo[1].reference, stock::sourceText({Main, QStringLiteral("PZ"), QStringLiteral("A;1|x"), 1}));
    EXPECT_EQ(fifo[1].description, QStringLiteral("8 szt po 3 zł - PZ nr A;1|x"));

    const std::vector<Dostawa> newest = dostawyProduktu(db(), Main, Screw, false);
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0].reference, fifo[1].reference);
    EXPECT_EQ(newest[1].reference, fifo[0].reference);

    EXPECT_TRUE(dostawyProduktu(db(), Second, Screw, true).empty());
    EXPECT_TRUE(dostawyProduktu(db(), Main, Nut, true).empty());
}

TEST_F(DeliveriesTest, ACorrectionGivesBackWhatTheLineTook)
{
    const QString lotB = stock::sourceText({Main, QStringLiteral("PZ"), QStringLiteral("B"), 1});
    EXPECT_DOUBLE_EQ(stanDostawy(db(), Main, Screw, lotB, false, -1, 0), 4);
    EXPECT_DOUBLE_EQ(stanDostawy(db(), Main, Screw, QString(), false, -1, 0), 12);
    // An issue line of 1.5 under correction may take its 1.5 again.
    EXPECT_DOUBLE_EQ(stanDostawy(db(), Main, Screw, lotB, true, -1, 1.5), 5.5);
    EXPECT_DOUBLE_EQ(stanDostawy(db(), Main, Screw, QString(), true, -1, 1.5), 13.5);
}

} // namespace
} // namespace documents::testing
