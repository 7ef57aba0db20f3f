// The consistency test's check run over lots used up by issues whose quantities add up to the
// received quantity exactly (2,9 + 5,901 = 8,801), written through the document save and the
// opening balance's own routine: quantities are compared at their stored three places, so
// nothing is listed and nothing is written, whatever the binary sum of the doubles.
#include <QDate>
#include <gtest/gtest.h>

#include "documents/check_run_test_support.h"
#include "documents/document_test_fixture.h"
#include "stocktaking/consistency_run.h"
#include "stocktaking/opening_balance.h"

namespace documents::testing {
namespace {

struct Split {
    const char* received;
    std::vector<double> issues;
};

class ExactSplitsTest : public DocumentTest {
protected:
    // A product of its own for each case.
    int product(int n)
    {
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES (?, ?, 1, 'szt', '23')"),
             {QStringLiteral("Towar %1").arg(n), QStringLiteral("T%1").arg(n)});
        return int(count(QStringLiteral("SELECT Max(Indpro) FROM swpro")));
    }
    static LiniaDokumentu of(int productId, double quantity, double price)
    {
        LiniaDokumentu l = line(productId, quantity, price);
        l.productName = QStringLiteral("Towar");
        return l;
    }
    // The opening balance's line `position` of `quantity` at `price`: added with the product's
    // data, then written as the sheet window writes it.
    void openingLine(int position, int productId, double quantity, double price)
    {
        exec(QStringLiteral("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Symbol, Nazwa, Indjed, Ilosc) "
                            "SELECT ?, 'BO', '0', ?, Indpro, Symbol, Nazwa, Indjed, 0 FROM swpro WHERE Indpro = ?"),
             {Main, position, productId});
        stock::SheetLineEdit edit;
        edit.registerId = Main;
        edit.sheet = stock::ArkuszBO;
        edit.position = position;
        edit.productId = productId;
        edit.quantity = stock::Quantity::ofDecimal(quantity);
        edit.price = money(price);
        edit.date = vb::Date::fromQDate(QDate(2025, 1, 2));
        ASSERT_TRUE(stock::WpiszBO(zz::BaseWs(), db(), edit));
    }
};

TEST_F(ExactSplitsTest, IssuesAddingUpToTheReceivedQuantityLeaveNothingToListOrWrite)
{
    exec(QStringLiteral("INSERT INTO mgrea (Indrmg, Inddok, Numer, Nazwa, Data) VALUES (1, 'BO', '0', 'Bilans "
                        "otwarcia', #2025-01-01#)"));
    const Split splits[] = {
        {"8.801", {2.9, 5.901}},          {"8.801", {4.4, 4.401}},     {"1", {0.1, 0.2, 0.3, 0.4}},
        {"0.3", {0.1, 0.2}},              {"10", {3.333, 3.333, 3.334}}, {"99.999", {33.333, 33.333, 33.333}},
        {"123.457", {100.001, 23.456}},   {"0.007", {0.001, 0.006}},
        {"50000.7", {20000.3, 30000.4}}, {"123456.78", {100000.1, 23456.68}}, {"16500.2", {16384.001, 116.199}},
    };
    int n = 0;
    for (const Split& s : splits) {
        const double received = QString::fromLatin1(s.received).toDouble();
        // Once from a receipt's lot, once from an opening-balance lot.
        const int fromReceipt = product(++n);
        const int fromOpening = product(++n);
        // At 10,00 every value is a whole number of grosze: only the quantities are at stake.
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {of(fromReceipt, received, 10)}));
        openingLine(n, fromOpening, received, 10);
        for (double issued : s.issues) {
            saved(document(QStringLiteral("WZ"), QDate(2025, 3, 4), {of(fromReceipt, issued, 0)}));
            saved(document(QStringLiteral("WZ"), QDate(2025, 3, 4), {of(fromOpening, issued, 0)}));
        }
    }
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar WHERE Ilosc > 0.0001")), 0) << "every lot used up";

    expectCheckRunFindsNothing(Main);
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(QLatin1Char(',')).toStdString();
}

} // namespace
} // namespace documents::testing
