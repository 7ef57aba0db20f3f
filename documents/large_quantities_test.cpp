// Quantities of fuel and bulk goods, far above what seven significant digits hold at three
// places: what is typed is stored, valued, issued, compared and checked as the one number it
// is, through the real save, the removal and the check run.
#include <gtest/gtest.h>

#include "documents/check_run_test_support.h"
#include "documents/document_delete.h"
#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"
#include "documents/line_value.h"

namespace documents::testing {
namespace {

struct Large {
    const char* typed;  // as the user types it (Polish)
    double quantity;    // the same number
    const char* stored; // the stored quantity
    const char* value;  // the line's value at 20,00
};

const Large LargeQuantities[] = {
    {"9 999,9", 9999.9, "9999.9", "199998"},
    {"12 345,678", 12345.678, "12345.678", "246913.56"},
    {"16 500,2", 16500.2, "16500.2", "330004"},
    {"20 000,3", 20000.3, "20000.3", "400006"},
    {"50 000,7", 50000.7, "50000.7", "1000014"},
    {"100 000,1", 100000.1, "100000.1", "2000002"},
    {"123 456,8", 123456.8, "123456.8", "2469136"},
    {"123 456,78", 123456.78, "123456.78", "2469135.6"},
};

class LargeQuantitiesTest : public DocumentTest {
protected:
    // A product of its own for each case.
    int product(const QString& typed)
    {
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES (?, ?, 1, 'szt', '23')"),
             {QString(QStringLiteral("Olej ") + typed), typed});
        return int(count(QStringLiteral("SELECT Max(Indpro) FROM swpro")));
    }
    // A line as the line editor gives it: valued from the quantity typed.
    static LiniaDokumentu edited(int productId, double quantity, double price)
    {
        LiniaDokumentu l = line(productId, quantity, price);
        l.productName = QStringLiteral("Olej");
        l.value = wartoscPozycji(quantity, price).toCurrency();
        return l;
    }
    static UsuwanyDokument row(const QString& kind, const QString& number, QDate date)
    {
        UsuwanyDokument d;
        d.registerId = Main;
        d.kind = kind;
        d.number = number;
        d.date = date;
        return d;
    }
    // The rows of `sql`, numbers to 15 significant digits (the fixture's rows() prints 6).
    static std::string joined(const QString& sql, const dao::Parameters& p)
    {
        QStringList out;
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, p);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldsCount(); ++i)
                cells << QString::number(rs[i].Value().toDouble(), 'g', 15);
            out << cells.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char(';')).toStdString();
    }
    void checkRunFindsNothing()
    {
        expectCheckRunFindsNothing(Main);
        EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(prompts.pending().isEmpty());
    }
};

TEST_F(LargeQuantitiesTest, AReceiptIssuedWholeLeavesNothingAndTheCheckRunAgrees)
{
    for (const Large& c : LargeQuantities) {
        SCOPED_TRACE(c.typed);
        const int oil = product(QString::fromUtf8(c.typed));
        const QDate in(2025, 3, 3), out(2025, 3, 10);
        const QString pz = saved(document(QStringLiteral("PZ"), in, {edited(oil, c.quantity, 20)}));
        const std::string lineRow = std::string(c.stored) + "|20|" + c.value;
        EXPECT_EQ(joined(QStringLiteral("SELECT Ilosc, Cenazak, WartNetto FROM mgpoz WHERE Indpro = ?"), {oil}), lineRow)
            << "the line stores the quantity typed and the value the editor showed";
        EXPECT_EQ(joined(QStringLiteral("SELECT WartNetto FROM mgdok WHERE Inddok = 'PZ' And Numer = ?"), {pz}), c.value);
        EXPECT_EQ(joined(QStringLiteral("SELECT Ilosc, Iloscpocz, WartNetto FROM mgkar WHERE Indpro = ?"), {oil}),
                  std::string(c.stored) + "|" + c.stored + "|" + c.value);
        const std::optional<DokumentMagazynowy> loaded = wczytajDokument(db(), Main, QStringLiteral("PZ"), pz);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->lines[0].quantity, c.quantity) << "the editor shows again what was typed";
        EXPECT_EQ(wartoscPozycji(loaded->lines[0].quantity, 20).toCurrency(), loaded->lines[0].value);
        checkRunFindsNothing();

        const QString wz = saved(document(QStringLiteral("WZ"), out, {edited(oil, c.quantity, 0)}));
        EXPECT_TRUE(prompts.pending().isEmpty());
        EXPECT_EQ(joined(QStringLiteral("SELECT Ilosc, Cenazak, WartNetto FROM mgpoz WHERE Inddok = 'WZ' And Numer = ?"),
                         {wz}),
                  lineRow);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar WHERE Indpro = ?"), {oil}), 0)
            << "nothing is left in stock";
        checkRunFindsNothing();

        // Nothing was left to issue.
        prompts.expectMessage(QStringLiteral("Brak wystarczającej ilości towaru w magazynie. Sprawdź towar: Olej ")
                                  + QString::fromUtf8(c.typed) + QStringLiteral(" Zapis zabroniony."),
                              ui::vbOK);
        DokumentMagazynowy phantom = document(QStringLiteral("WZ"), out, {edited(oil, 0.001, 0)});
        EXPECT_FALSE(ZapiszDokument(phantom));
        EXPECT_TRUE(prompts.pending().isEmpty());

        // An untouched receipt of the same size goes without a question and leaves no lot.
        const QString untouched = saved(document(QStringLiteral("PZ"), in, {edited(oil, c.quantity, 20)}));
        prompts.expectMessage(usunPotwierdzenie(untouched), ui::vbYes);
        EXPECT_EQ(UsunDokument(db(), row(QStringLiteral("PZ"), untouched, in)), WynikUsuwania::Usuniety);
        EXPECT_TRUE(prompts.pending().isEmpty());
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar WHERE Indpro = ?"), {oil}), 0);
        checkRunFindsNothing();
    }
}

TEST_F(LargeQuantitiesTest, ALargeLotPartlyIssuedGivesExactlyWhatItStillHolds)
{
    struct Rest {
        double second;     // the next issue after 10 000
        const char* left;  // what the lot then holds; empty: the lot is gone
    };
    const Rest rests[] = {{10000.7, ""}, {10000.699, "0.001"}, {0.7, "10000"}};
    int month = 3;
    for (const Rest& r : rests) {
        SCOPED_TRACE(r.second);
        const int oil = product(QStringLiteral("20 000,7 - %1").arg(r.second));
        const QDate in(2025, month++, 3);
        saved(document(QStringLiteral("PZ"), in, {edited(oil, 20000.7, 20)}));
        saved(document(QStringLiteral("WZ"), in.addDays(7), {edited(oil, 10000, 0)}));
        saved(document(QStringLiteral("WZ"), in.addDays(8), {edited(oil, r.second, 0)}));
        EXPECT_TRUE(prompts.pending().isEmpty());
        EXPECT_EQ(joined(QStringLiteral("SELECT Ilosc FROM mgkar WHERE Indpro = ?"), {oil}), std::string(r.left));
        checkRunFindsNothing();
    }
}

} // namespace
} // namespace documents::testing
