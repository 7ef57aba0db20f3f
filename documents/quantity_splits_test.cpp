// Quantities compared at their three stored places: issues that together take exactly what a
// receipt brought leave a receipt that may still be re-priced, whose lowest quantity is that
// sum, which cannot be deleted while they stand, and whose lot they give back whole.
#include <gtest/gtest.h>

#include "documents/document_delete.h"
#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"
#include "documents/line_value.h"

namespace documents::testing {
namespace {

struct Split {
    double received;
    std::vector<double> issued; // one WZ each, summing exactly to `received`
    const char* receivedText;   // the received quantity as a message prints it
};

class QuantitySplitsTest : public DocumentTest {
protected:
    static std::optional<DokumentMagazynowy> loaded(const QString& number)
    {
        std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), Main, QStringLiteral("PZ"), number);
        EXPECT_TRUE(doc.has_value());
        return doc;
    }
};

TEST_F(QuantitySplitsTest, IssuesSummingExactlyToTheReceiptLeaveItCorrectableAndDeletable)
{
    const std::vector<Split> splits = {
        {8.801, {2.9, 5.901}, "8,801"},
        {8.801, {4.4, 4.401}, "8,801"},
        {6.006, {2.002, 2.002, 2.002}, "6,006"},
        {9.3, {3.1, 3.1, 3.1}, "9,3"},
        {0.3, {0.1, 0.1, 0.1}, "0,3"},
        {3.003, {1.001, 2.002}, "3,003"},
        {1, {0.333, 0.333, 0.334}, "1"},
        {10.01, {3.33, 3.34, 3.34}, "10,01"},
        {1234.567, {1000.001, 234.566}, "1234,567"},
        {50000.7, {20000.3, 30000.4}, "50000,7"},
        {123456.78, {100000.1, 23456.68}, "123456,78"},
        {16500.2, {16384.001, 116.199}, "16500,2"},
    };
    const QString nut = QStringLiteral("Nakrętka M8");
    for (const Split& split : splits) {
        SCOPED_TRACE(split.receivedText);
        const QString pz = saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Nut, split.received, 1)}));
        QStringList issues;
        for (double quantity : split.issued)
            issues << saved(document(QStringLiteral("WZ"), QDate(2025, 3, 10), {line(Nut, quantity, 0)}));

        // A correction that changes only the price passes and re-prices every issue line.
        std::optional<DokumentMagazynowy> doc = loaded(pz);
        ASSERT_TRUE(doc);
        doc->lines[0].price = money(2);
        doc->lines[0].value = wartoscPozycji(doc->lines[0].quantity, 2).toCurrency();
        EXPECT_TRUE(ZapiszDokument(*doc));
        EXPECT_TRUE(prompts.pending().isEmpty());
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgpoz WHERE Rodzaj < 0 And Cenazak <> 2")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar")), 0) << "no remainder of the lot comes back";

        // Lowering it by a thousandth is refused, naming the whole receipt as issued.
        doc = loaded(pz);
        ASSERT_TRUE(doc);
        doc->lines[0].quantity -= 0.001;
        prompts.expectMessage(QStringLiteral("Towar: ") + nut
                                  + QStringLiteral(" został już rozchodowany w całości. Nie można zmienić ilości "
                                                   "poniżej: ")
                                  + QString::fromLatin1(split.receivedText)
                                  + QStringLiteral(" szt. Zwiększ ilość towaru lub usuń dokumenty rozchodujące ten "
                                                   "towar i spróbuj ponownie. Zapis zabroniony."),
                              ui::vbOK);
        EXPECT_FALSE(ZapiszDokument(*doc));
        EXPECT_TRUE(prompts.pending().isEmpty());

        // The receipt cannot go while its issues stand; they give its lot back whole, last first.
        prompts.expectMessage(rozchodowanyKomunikat(nut), ui::vbOK);
        EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("PZ"), pz)), WynikUsuwania::Przerwany);
        for (auto it = issues.crbegin(); it != issues.crend(); ++it) {
            prompts.expectMessage(usunPotwierdzenie(*it), ui::vbYes);
            EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("WZ"), *it)), WynikUsuwania::Usuniety);
        }
        EXPECT_EQ(rows(QStringLiteral("SELECT Ilosc, Iloscpocz FROM mgkar")).join(QLatin1Char(';')).toStdString(),
                  QString(QString::number(split.received) + QLatin1Char('|') + QString::number(split.received))
                      .toStdString());
        prompts.expectMessage(usunPotwierdzenie(pz), ui::vbYes);
        EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("PZ"), pz)), WynikUsuwania::Usuniety);
        EXPECT_TRUE(prompts.pending().isEmpty());
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar")), 0);
    }
}

TEST_F(QuantitySplitsTest, AnIssueWhoseLinesTookTheWholeReceiptMayBeSavedAgain)
{
    const std::vector<Split> splits = {
        {9.3, {3.1, 3.1, 3.1}, "9,3"},
        {8.801, {2.9, 5.901}, "8,801"},
        {6.006, {2.002, 2.002, 2.002}, "6,006"},
        {50000.7, {20000.3, 30000.4}, "50000,7"},
        {123456.78, {100000.1, 23456.68}, "123456,78"},
    };
    for (const Split& split : splits) {
        SCOPED_TRACE(split.receivedText);
        exec(QStringLiteral("DELETE FROM mgpoz"));
        exec(QStringLiteral("DELETE FROM mgdok"));
        exec(QStringLiteral("DELETE FROM mgkar"));
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Nut, split.received, 1.5)}));
        std::vector<LiniaDokumentu> lines;
        for (double quantity : split.issued)
            lines.push_back(line(Nut, quantity, 0));
        const QString wz = saved(document(QStringLiteral("WZ"), QDate(2025, 3, 10), lines));
        const auto stored = [] {
            return rows(QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc, Cenazak, WartNetto, ZInddok, ZNumer, "
                                       "ZPozycja FROM mgpoz ORDER BY Inddok, Numer, Pozycja"))
                .join(QLatin1Char(';'))
                .toStdString();
        };
        const std::string before = stored();

        // The change check counts the lines it gives back at their three places: no more is
        // wanted than they give, so the issue is drawn again from the same lot, unchanged.
        std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), Main, QStringLiteral("WZ"), wz);
        ASSERT_TRUE(doc);
        EXPECT_TRUE(ZapiszDokument(*doc));
        EXPECT_TRUE(prompts.pending().isEmpty());
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar")), 0);
    }
}

} // namespace
} // namespace documents::testing
