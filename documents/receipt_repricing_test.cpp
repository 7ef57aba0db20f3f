// A corrected receipt and the issues drawn from it: saved unchanged it changes no stored
// value, and a new price gives every issue line and total the value that a save of that
// issue itself writes (to cents), also for quantities of three decimal places.
#include <gtest/gtest.h>

#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"

namespace documents::testing {
namespace {

class ReceiptRepricingTest : public DocumentTest {
protected:
    // PZ 1/2025: screws 10 at 7.41, nuts 20 at 0.35; WZ 1/2025 takes 0.333 screws and 1.5
    // nuts, WZ 2/2025 0.667 screws, RW 1/2025 2.125 screws (all from the PZ's lots).
    void receiptWithIssues()
    {
        saved(withAddress(
            document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 10, 7.41), line(Nut, 20, 0.35)})));
        saved(withAddress(document(QStringLiteral("WZ"), QDate(2025, 3, 4), {line(Screw, 0.333, 0), line(Nut, 1.5, 0)})));
        saved(withAddress(document(QStringLiteral("WZ"), QDate(2025, 3, 5), {line(Screw, 0.667, 0)})));
        saved(document(QStringLiteral("RW"), QDate(2025, 3, 6), {line(Screw, 2.125, 0)}));
    }
    // The contractor's address as the editor takes it from the contractor picker.
    static DokumentMagazynowy withAddress(DokumentMagazynowy doc)
    {
        doc.counterpartyAddress = QStringLiteral("00-001 Warszawa Prosta 1");
        return doc;
    }
    // Every stored row of the documents and lots, every column.
    static QStringList everything()
    {
        return rows(QStringLiteral("SELECT * FROM mgdok ORDER BY Indrmg, Inddok, Numer"))
               + rows(QStringLiteral("SELECT * FROM mgpoz ORDER BY Indrmg, Inddok, Numer, Pozycja"))
               + rows(QStringLiteral("SELECT * FROM mgkar ORDER BY Indrmg, Inddok, Numer, Pozycja"));
    }
    static bool savedAgain(const QString& kind, const QString& number,
                           const std::function<void(DokumentMagazynowy&)>& change = {})
    {
        std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), Main, kind, number);
        EXPECT_TRUE(doc.has_value());
        if (!doc)
            return false;
        if (change)
            change(*doc);
        return ZapiszDokument(*doc);
    }
    static QStringList issueValues()
    {
        return rows(QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc, Cenazak, WartNetto FROM mgpoz WHERE Rodzaj < 0 "
                                   "ORDER BY Inddok, Numer, Pozycja"))
               + rows(QStringLiteral("SELECT Inddok, Numer, WartNetto FROM mgdok WHERE Rodzaj < 0 ORDER BY Inddok, Numer"));
    }
};

TEST_F(ReceiptRepricingTest, AReceiptSavedUnchangedChangesNoStoredValue)
{
    receiptWithIssues();
    ASSERT_EQ(issueValues(), (QStringList{QStringLiteral("RW|1/2025|1|2.125|7.41|15.75"),
                                          QStringLiteral("WZ|1/2025|1|0.333|7.41|2.47"),
                                          QStringLiteral("WZ|1/2025|2|1.5|0.35|0.52"),
                                          QStringLiteral("WZ|2/2025|1|0.667|7.41|4.94"), QStringLiteral("RW|1/2025|15.75"),
                                          QStringLiteral("WZ|1/2025|2.99"), QStringLiteral("WZ|2/2025|4.94")}));
    const QStringList before = everything();
    ASSERT_TRUE(savedAgain(QStringLiteral("PZ"), QStringLiteral("1/2025")));
    EXPECT_EQ(everything().join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString());
}

TEST_F(ReceiptRepricingTest, ANewPriceGivesTheIssuesTheValuesTheirOwnSaveGives)
{
    receiptWithIssues();
    ASSERT_TRUE(savedAgain(QStringLiteral("PZ"), QStringLiteral("1/2025"), [](DokumentMagazynowy& pz) {
        pz.lines[0].price = money(7.45);
        pz.lines[0].value = money(74.5);
    }));
    const QStringList repriced = issueValues();
    EXPECT_EQ(repriced, (QStringList{QStringLiteral("RW|1/2025|1|2.125|7.45|15.83"),
                                     QStringLiteral("WZ|1/2025|1|0.333|7.45|2.48"),
                                     QStringLiteral("WZ|1/2025|2|1.5|0.35|0.52"),
                                     QStringLiteral("WZ|2/2025|1|0.667|7.45|4.97"), QStringLiteral("RW|1/2025|15.83"),
                                     QStringLiteral("WZ|1/2025|3"), QStringLiteral("WZ|2/2025|4.97")}));
    // Each issue saved again, unchanged, draws from the same lots at the new price and
    // writes the same values.
    for (const auto& [kind, number] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("WZ"), QStringLiteral("1/2025")},
             {QStringLiteral("WZ"), QStringLiteral("2/2025")},
             {QStringLiteral("RW"), QStringLiteral("1/2025")}}) {
        SCOPED_TRACE(QString(kind + QLatin1Char(' ') + number).toStdString());
        const QStringList before = everything();
        ASSERT_TRUE(savedAgain(kind, number));
        EXPECT_EQ(everything().join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString());
    }
}

} // namespace
} // namespace documents::testing
