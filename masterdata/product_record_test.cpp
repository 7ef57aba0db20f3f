// The product row as the editor reads and writes it, the dictionary checks of a save and the
// stored picture path.
#include <gtest/gtest.h>

#include "app/shell/program_settings.h"
#include "masterdata/contractor_test_fixture.h"
#include "masterdata/document_path.h"
#include "masterdata/product_record.h"
#include "platform/dao/transaction.h"

namespace zz::testing {
namespace {

// Adds the product dictionaries on top of the contractor fixture's database once its own setup has
// run.
class ProductRecordTest : public ContractorTest {
protected:
    void SetUp() override
    {
        ContractorTest::SetUp();
        addProductDictionaries();
    }
    // The sample is inactive and has a 24-character symksp, so the test can see the whole symbol
    // stored. Its gross price of 3.99 does not match the net price and rate, and its picture path
    // is empty. The discounted prices, Numkat, Indksp and the discount group stay empty, so the
    // test can see them come back as Null.
    static ProductRecord sample()
    {
        ProductRecord r;
        r.symbol = QStringLiteral("ŚRUBA-M8");
        r.aktywny = false;
        r.indgpr = vb::Variant(std::int32_t(1));
        r.indjed = QStringLiteral("szt");
        r.prices.indvat = QStringLiteral("23");
        r.symksp = QStringLiteral("123456789012345678901234"); // 24 characters
        r.nazwa = QStringLiteral("Śruba");
        r.prices.cenazak = 1.25;
        r.prices.cenanet = 2.5;
        r.prices.cenabr = 3.99; // not 3.08: stored as it stands
        r.rysunek = QString();
        return r;
    }
    // Expects no refusal message and commits the transaction. For a new row, writeProduct puts the
    // database's key into `key` before it is returned.
    qint32 save(const ProductRecord& r, bool isNew, qint32 key = 0)
    {
        dao::Transaction t(BaseWs());
        EXPECT_EQ(writeProduct(BaseDb(), r, isNew, key, QStringLiteral("AD")), std::nullopt);
        t.commit();
        return key;
    }
};

TEST_F(ProductRecordTest, WrittenAndReadBackWithNullsAndAWholeSymbol)
{
    const qint32 key = save(sample(), true);
    ASSERT_GT(key, 0);
    const std::optional<ProductRecord> back = readProduct(BaseDb(), key);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->symbol, QStringLiteral("ŚRUBA-M8"));
    EXPECT_FALSE(back->aktywny);
    EXPECT_EQ(back->symksp.size(), 24);
    EXPECT_EQ(back->prices.cenabr, 3.99);
    EXPECT_EQ(back->prices.cenanet1, std::nullopt);
    EXPECT_EQ(back->prices.indgrb, std::nullopt);
    // Each empty field must reach the table as Null, not as 0 or the empty text.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Cenanet1 FROM swpro")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Numkat FROM swpro")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Indksp FROM swpro")).isNull());
    // The picture path is the one text stored as it stands, the empty text included.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Rysunek FROM swpro")).toString(), QString());
    EXPECT_FALSE(scalar(QStringLiteral("SELECT Rysunek FROM swpro")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indoso FROM swpro")).toString(), QStringLiteral("AD"));

    // An update of the same row. It sets a discounted price and a discount group, and a picture
    // path that documentsFolderPath gives with the "<Dokumenty>" marker and a backslash.
    ProductRecord changed = *back;
    changed.aktywny = true;
    changed.prices.cenanet1 = 2.25;
    changed.prices.indgrb = 4;
    changed.rysunek = documentsFolderPath(QStringLiteral("śruba.jpg"));
    save(changed, false, key);
    const std::optional<ProductRecord> again = readProduct(BaseDb(), key);
    EXPECT_TRUE(again->aktywny);
    EXPECT_EQ(again->prices.cenanet1, 2.25);
    EXPECT_EQ(again->prices.indgrb, 4);
    EXPECT_EQ(again->rysunek, QStringLiteral("<Dokumenty>\\śruba.jpg"));
    // Only a key with no row gives nullopt. The test relies on key + 100 being unused in the
    // fixture's table.
    EXPECT_EQ(readProduct(BaseDb(), key + 100), std::nullopt);
}

TEST_F(ProductRecordTest, OnlyTheFirstMissingDictionaryIsAsked)
{
    // All three dictionary fields start empty, so each round of the loop can check which one is
    // reported first.
    ProductRecord r = sample();
    r.indgpr = vb::Variant::null();
    r.indjed.clear();
    r.prices.indvat.clear();
    const struct {
        const char* field;
        const char* slownik;
    } order[] = {{"Grupa produktów", "sloSWGPR"}, {"Jednostka miary", "sloSWJED"}, {"Stawka VAT", "sloSWVAT"}};
    for (const auto& o : order) {
        const std::optional<ProductDictionaryCheck> check = productDictionaryCheck(r);
        ASSERT_TRUE(check);
        EXPECT_EQ(check->question, QStringLiteral("Brak danych w polu ") + QString::fromUtf8(o.field)
                                       + QStringLiteral(". Dane te pochodzą ze słownika. Chcesz teraz edytować słownik?"));
        EXPECT_EQ(check->slownik, QLatin1String(o.slownik));
        // Fills the field just reported, so the next round's check moves on to the following
        // dictionary.
        if (r.indgpr.isNull())
            r.indgpr = vb::Variant(std::int32_t(1));
        else if (r.indjed.isEmpty())
            r.indjed = QStringLiteral("szt");
        else
            r.prices.indvat = QStringLiteral("23");
    }
    // Once all three fields are filled, no dictionary is asked.
    EXPECT_EQ(productDictionaryCheck(r), std::nullopt);
}

TEST(DocumentPath, MarkerReplacedAndBackslashesTurned)
{
    // Changes the global documents folder and restores it at the end. The EXPECT checks do not
    // stop the test, so the restore always runs.
    const QString before = settings().FolderDokumenty;
    settings().FolderDokumenty = QStringLiteral("/srv/dok");
    // The marker is replaced by the folder and the backslashes become slashes. A path without the
    // marker, and the empty path, come back unchanged.
    EXPECT_EQ(resolveDocumentPath(QStringLiteral("<Dokumenty>\\rys\\a.jpg")), QStringLiteral("/srv/dok/rys/a.jpg"));
    EXPECT_EQ(resolveDocumentPath(QStringLiteral("/home/x/b.png")), QStringLiteral("/home/x/b.png"));
    EXPECT_EQ(resolveDocumentPath(QString()), QString());
    settings().FolderDokumenty = before;
}

} // namespace
} // namespace zz::testing
