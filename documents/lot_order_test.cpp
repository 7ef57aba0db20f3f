// The order of deliveries of one day: the order their receipts were entered in, kept by a
// delivery that was used up and made again, whether by a correction of its receipt or by
// the give-back of the issue that used it up. FIFO and LIFO alike, in the issue the save
// draws and in the line editor's list of deliveries.
#include <gtest/gtest.h>

#include "documents/deliveries.h"
#include "documents/document_delete.h"
#include "documents/document_loader.h"
#include "documents/document_test_fixture.h"
#include "stock/source_text.h"

namespace documents::testing {
namespace {

enum class Remade { ByCorrection, ByGiveBack };

struct OrderCase {
    const char* name;
    const char* method;
    Remade remade;
    double issued;            // the next issue's quantity
    QStringList draws;        // its stored lines: receipt number | quantity | price
    double value;             // its value
};

class LotOrderTest : public DocumentTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LotOrderTest, ADeliveryMadeAgainKeepsItsPlaceAmongTheDaysDeliveries)
{
    const OrderCase& c = GetParam();
    exec(QStringLiteral("UPDATE swrmg SET Metoda = ? WHERE Indrmg = ?"), {QString::fromLatin1(c.method), Main});
    useRegister(Main);
    // Two deliveries on one day, the cheaper one entered first.
    ASSERT_EQ(saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 10, 1.6)})), QStringLiteral("1/2025"));
    ASSERT_EQ(saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 30, 1.8)})), QStringLiteral("2/2025"));
    const QString first = stock::sourceText({Main, QStringLiteral("PZ"), QStringLiteral("1/2025"), 1});
    const QString second = stock::sourceText({Main, QStringLiteral("PZ"), QStringLiteral("2/2025"), 1});
    // An issue uses the first delivery up; its lot is gone.
    const QString usedUp = saved(document(QStringLiteral("WZ"), QDate(2025, 3, 10), {line(Screw, 10, 0, first)}));
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar WHERE Numer = '1/2025'")), 0);

    if (c.remade == Remade::ByCorrection) {
        // The first receipt corrected upwards: its lot comes back with 20 left.
        std::optional<DokumentMagazynowy> pz = wczytajDokument(db(), Main, QStringLiteral("PZ"), QStringLiteral("1/2025"));
        ASSERT_TRUE(pz.has_value());
        pz->lines[0].quantity = 30;
        pz->lines[0].value = money(48);
        ASSERT_TRUE(ZapiszDokument(*pz)) << reportedLabels().join(QLatin1Char(',')).toStdString();
    } else {
        // The issue deleted: its 10 go back to the first delivery.
        prompts.expectMessageStartingWith(QString(), ui::vbYes);
        ASSERT_EQ(UsunDokument(db(), UsuwanyDokument{Main, QStringLiteral("WZ"), usedUp, QDate(2025, 3, 10), false}),
                  WynikUsuwania::Usuniety);
    }
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar WHERE Numer = '1/2025'")), 1);

    // The line editor's list offers the deliveries in the order the issue takes them.
    const bool fifo = QLatin1String(c.method) == QLatin1String("FIFO");
    QStringList offered;
    for (const Dostawa& d : dostawyProduktu(db(), Main, Screw, fifo))
        offered << d.reference;
    EXPECT_EQ(offered, fifo ? (QStringList{first, second}) : (QStringList{second, first}));

    const QString next = saved(document(QStringLiteral("WZ"), QDate(2025, 3, 12), {line(Screw, c.issued, 0)}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ZNumer, Ilosc, Cenazak FROM mgpoz WHERE inddok = 'WZ' AND numer = ? ORDER BY "
                                  "Pozycja"),
                   {next}),
              c.draws);
    EXPECT_EQ(rows(QStringLiteral("SELECT WartNetto FROM mgdok WHERE inddok = 'WZ' AND numer = ?"), {next}),
              QStringList{QString::number(c.value)});
}

INSTANTIATE_TEST_SUITE_P(
    Methods, LotOrderTest,
    ::testing::Values(
        // 20 x 1,60 + 10 x 1,80 = 50,00: the older delivery first, as the storekeeper counts.
        OrderCase{"FifoAfterACorrection", "FIFO", Remade::ByCorrection, 30,
                  {QStringLiteral("1/2025|20|1.6"), QStringLiteral("2/2025|10|1.8")}, 50},
        OrderCase{"FifoAfterAGiveBack", "FIFO", Remade::ByGiveBack, 30,
                  {QStringLiteral("1/2025|10|1.6"), QStringLiteral("2/2025|20|1.8")}, 52},
        // The newest first: the second delivery, however recently the first was made again.
        OrderCase{"LifoAfterACorrection", "LIFO", Remade::ByCorrection, 25, {QStringLiteral("2/2025|25|1.8")}, 45},
        OrderCase{"LifoAfterAGiveBack", "LIFO", Remade::ByGiveBack, 25, {QStringLiteral("2/2025|25|1.8")}, 45}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace documents::testing
