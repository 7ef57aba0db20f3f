// Values of goods on the decimal product of quantity and price: the issue save, re-pricing
// and the line editor round it to the grosz, halves to the even digit, whichever side of the
// half the binary double product falls on; a header holds the sum of its lines.
#include <gtest/gtest.h>

#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"
#include "documents/line_value.h"

namespace documents::testing {
namespace {

// A quantity and a price whose decimal product is a half of a grosz, or holds one exactly.
struct Half {
    double quantity;
    double price;
    const char* value; // the stored value, as the fixture's rows() prints it
    const char* note;
};

const std::vector<Half>& halves()
{
    static const std::vector<Half> cases = {
        {1, 1.015, "1.02", "1 x 1,015: the double 1.015 lies below the half"},
        {38.22, 13.25, "506.42", "38,22 x 13,25 = 506,415: the double product lies below"},
        {18.5, 26.91, "497.84", "18,5 x 26,91 = 497,835"},
        {15.5, 49.99, "774.84", "15,5 x 49,99 = 774,845: the double product lies above, 4 is even"},
        {1, 2.675, "2.68", "1 x 2,675: the double 2.675 lies below"},
        {3, 0.095, "0.28", "3 x 0,095 = 0,285: the even digit 8 stays"},
        {1, 0.125, "0.12", "0,125 is exact in binary: the even digit 2 stays"},
        {1, 0.375, "0.38", "0,375 is exact in binary: up to the even digit 8"},
        {0.125, 1, "0.12", "a quantity of three places: 0,125 x 1"},
        {0.333, 7.41, "2.47", "0,333 x 7,41 = 2,46753"},
        {1000, 0.0125, "12.5", "a price of four places: 1000 x 0,0125, not 0,012 or 0,013"},
        {100, 1.2345, "123.45", "a price of four places: 100 x 1,2345, not 123,40 or 123,50"},
    };
    return cases;
}

class IssueValuesTest : public DocumentTest {
protected:
    // The values of the issue's lines, then its header's, joined by "|".
    static std::string issueValues(const QString& number)
    {
        return (rows(QStringLiteral("SELECT WartNetto FROM mgpoz WHERE inddok = 'WZ' And numer = ? ORDER BY Pozycja"),
                     {number})
                + rows(QStringLiteral("SELECT WartNetto FROM mgdok WHERE inddok = 'WZ' And numer = ?"), {number}))
            .join(QLatin1Char('|'))
            .toStdString();
    }
    // The stored receipt `number` saved again with `price` on its first line.
    static bool repriced(const QString& number, double price)
    {
        std::optional<DokumentMagazynowy> pz = wczytajDokument(db(), Main, QStringLiteral("PZ"), number);
        EXPECT_TRUE(pz.has_value());
        if (!pz)
            return false;
        LiniaDokumentu& first = pz->lines[0];
        first.price = money(price);
        first.value = wartoscPozycji(first.quantity, price).toCurrency();
        return ZapiszDokument(*pz);
    }
};

TEST_F(IssueValuesTest, TheIssueSaveRoundsTheDecimalProductToTheGroszHalvesToEven)
{
    for (const Half& h : halves()) {
        SCOPED_TRACE(h.note);
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, h.quantity, h.price)}));
        const QString wz = saved(document(QStringLiteral("WZ"), QDate(2025, 3, 4), {line(Screw, h.quantity, 0)}));
        EXPECT_EQ(issueValues(wz), std::string(h.value) + "|" + h.value);
    }
}

TEST_F(IssueValuesTest, RepricingWritesTheRoundedDecimalProductAndTheHeaderAsTheSumOfItsLines)
{
    for (const Half& h : halves()) {
        SCOPED_TRACE(h.note);
        // Two lines drawn from the lot, so that the header must be the sum of two rounded values.
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 2 * h.quantity, 1)}));
        const QString pz = lastNumber(QStringLiteral("PZ"));
        const QString wz = saved(document(QStringLiteral("WZ"), QDate(2025, 3, 4),
                                          {line(Screw, h.quantity, 0), line(Screw, h.quantity, 0)}));
        ASSERT_TRUE(repriced(pz, h.price));
        const QString value = QString::fromLatin1(h.value);
        EXPECT_EQ(issueValues(wz), QStringList({value, value, QString::number(2 * value.toDouble())})
                                       .join(QLatin1Char('|'))
                                       .toStdString());
    }
}

TEST_F(IssueValuesTest, TheLineEditorValuesAReceiptLineAsTheIssueSaveDoes)
{
    for (const Half& h : halves()) {
        SCOPED_TRACE(h.note);
        EXPECT_EQ(wartoscPozycji(h.quantity, h.price).toCurrency(), money(QString::fromLatin1(h.value).toDouble()));
    }
    // Beyond the currency range the field gets the bare product and shows its overflow mark.
    EXPECT_EQ(wartoscPozycji(1e12, 1e6).toDouble(), 1e18);
}

} // namespace
} // namespace documents::testing
