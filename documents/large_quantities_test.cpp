// Quantities of fuel and bulk goods, far above what seven significant digits hold at three
// places: the quantity the line editor gives is stored, valued, issued, compared and checked
// as the one number it is, through the real save, the removal and the check run (the
// editor's own rounding of what is typed is tested with its window).
#include <QFile>
#include <gtest/gtest.h>

#include "creator/database_creator.h"
#include "creator/testdb/older_structure.h"
#include "documents/check_run_test_support.h"
#include "documents/document_delete.h"
#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"
#include "documents/line_value.h"
#include "app/schema/schema.h"
#include "platform/dao/db_engine.h"
#include "stocktaking/opening_balance.h"
#include "stocktaking/sheet_load.h"
#include "stocktaking/stock_card_list.h"

namespace documents::testing {
namespace {

struct Large {
    const char* typed;  // as the user writes it (Polish): names the case and its product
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
    // The rows of `sql`, numbers to 15 significant digits.
    static std::string joined(const QString& sql, const dao::Parameters& p)
    {
        return rows(sql, p, 15).join(QLatin1Char(';')).toStdString();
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
        EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("PZ"), untouched)), WynikUsuwania::Usuniety);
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

// A file an earlier version left: the quantity columns hold the Single of each quantity's
// 7-digit decimal (50000.69921875 for 50 000,7), as the version 2.3 file written here from
// documents saved now holds once each of its quantities is made such a Single.
void writeEarlierVersionsFile(dao::Database& from, const QString& path)
{
    zz::testing::writeOlderStructureCopy(from, path);
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
    dao::Database file = ws.OpenDatabase(path, true);
    for (const char* column : {"mgpoz.Ilosc", "mgkar.Ilosc", "mgkar.Iloscpocz", "mgrem.Ilosc"}) {
        const QStringList name = QString::fromLatin1(column).split(QLatin1Char('.'));
        dao::Recordset rs = file.OpenRecordset(QStringLiteral("SELECT rowid, %1 FROM %2").arg(name[1], name[0]),
                                               dao::RecordsetType::Snapshot);
        for (; !rs.Eof(); rs.MoveNext())
            file.Execute(QStringLiteral("UPDATE %2 SET %1 = ? WHERE rowid = ?").arg(name[1], name[0]),
                         dao::dbFailOnError, {double(float(rs[1].Value().toDouble())), rs[0].Value()});
        rs.Close();
    }
    ws.Close();
}

// The creator's upgrade of such a file rewrites its quantities as the decimals they were
// written for: the columns hold them, the sums in SQL (the stock card's sum bar, a sheet loaded
// from the warehouse) give them, the check run agrees and writes nothing, and a second upgrade
// changes nothing. A file of that version not yet upgraded, read as last year's database by a
// sheet load, gives them too.
TEST_F(LargeQuantitiesTest, AnEarlierVersionsSinglesBecomeTheirDecimalsInTheUpgrade)
{
    const QDate in(2025, 3, 3);
    int oil[5];
    const char* names[] = {"50 000,7", "16 500,2", "123 456,8", "12 345,68", "0,1"};
    for (int i = 0; i < 5; ++i)
        oil[i] = product(QString::fromUtf8(names[i]));
    saved(document(QStringLiteral("PZ"), in,
                   {edited(oil[0], 50000.7, 20), edited(oil[2], 123456.8, 20), edited(oil[3], 12345.68, 20),
                    edited(oil[4], 0.1, 20)}));
    saved(document(QStringLiteral("WZ"), in.addDays(7), {edited(oil[0], 0.1, 0)}));
    exec(QStringLiteral("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Symbol, Nazwa, Indjed, Ilosc, "
                        "Cenazak) SELECT ?, 'BO', '0', 1, ?, Indpro, Symbol, Nazwa, Indjed, 0, 0 FROM swpro WHERE "
                        "Indpro = ?"),
         {Main, vb::Date::fromQDate(QDate(2025, 1, 1)), oil[1]});
    ASSERT_TRUE(stock::WpiszBO(zz::BaseWs(), db(),
                               stock::SheetLineEdit{Main, stock::ArkuszBO, 1, oil[1], stock::Quantity::ofDecimal(16500.2),
                                                    money(20), QString(), vb::Date::fromQDate(QDate(2025, 1, 1))}));
    const QString path = dir.filePath(QStringLiteral("starsza.mdb"));
    const QString lastYear = dir.filePath(QStringLiteral("ubiegloroczna.mdb"));
    writeEarlierVersionsFile(db(), path);
    writeEarlierVersionsFile(db(), lastYear);

    const std::string quantities = "SELECT Ilosc, Iloscpocz FROM mgkar ORDER BY Indpro";
    const std::string lines = "SELECT Ilosc FROM mgpoz ORDER BY Inddok, Indpro";
    ASSERT_TRUE(zz::BaseConnect(path, QString(), false, false));
    ASSERT_EQ(joined(QString::fromStdString(quantities), {}),
              "50000.6015625|50000.69921875;16500.19921875|16500.19921875;123456.796875|123456.796875;"
              "12345.6796875|12345.6796875;0.100000001490116|0.100000001490116")
        << "as the earlier version stored them";
    zz::BaseDisconnect();

    const creator::UpgradeReport report = creator::upgradeDatabase(path, QString());
    for (const char* change : {"Zapisano ilości mgpoz.Ilosc jako liczby dziesiętne (wierszy: 5)",
                               "Zapisano ilości mgkar.Ilosc jako liczby dziesiętne (wierszy: 5)",
                               "Zapisano ilości mgkar.Iloscpocz jako liczby dziesiętne (wierszy: 5)",
                               "Zapisano ilości mgrem.Ilosc jako liczby dziesiętne (wierszy: 1)"})
        EXPECT_TRUE(report.changes.contains(QString::fromUtf8(change))) << change << "\n"
                                                                         << report.changes.join('\n').toStdString();

    ASSERT_TRUE(zz::BaseConnect(path, QString(), false, false));
    useRegister(Main);
    EXPECT_EQ(joined(QString::fromStdString(quantities), {}),
              "50000.6|50000.7;16500.2|16500.2;123456.8|123456.8;12345.68|12345.68;0.1|0.1");
    EXPECT_EQ(joined(QString::fromStdString(lines), {}), "50000.7;123456.8;12345.68;0.1;0.1");
    EXPECT_EQ(joined(QStringLiteral("SELECT Ilosc FROM mgrem"), {}), "16500.2");

    // The sum bar of the stock card: what is left of what was received.
    dao::Recordset sums = db().OpenRecordset(stock::stockCardSumsSelect() + stock::stockCardRegisterCondition(Main),
                                             dao::RecordsetType::Snapshot);
    EXPECT_EQ(QString::number(sums[stock::ColIlosc].Value().toDouble(), 'g', 15).toStdString(), "202303.38");
    EXPECT_EQ(QString::number(sums[stock::ColIloscpocz].Value().toDouble(), 'g', 15).toStdString(), "202303.48");
    EXPECT_EQ(sums[stock::ColStanpocz].Value().toString().toStdString(), "202303,38 z 202303,48");
    sums.Close();

    // A sheet loaded from the warehouse, of this file and of last year's not yet upgraded.
    for (const QString& source : {QString(), lastYear}) {
        SCOPED_TRACE(source.toStdString());
        stock::WczytanieRem w;
        w.registerId = Main;
        w.sheet = QStringLiteral("5");
        w.source = stock::ZrodloPozycji::Magazyn;
        w.wpiszIlosc = true;
        w.usunPrzed = true;
        w.sourcePath = source;
        w.today = vb::Date::fromQDate(QDate(2025, 12, 31));
        if (!source.isEmpty())
            prompts.expectMessageStartingWith(QStringLiteral("Wczytywanie z innej bazy"), ui::vbYes);
        ASSERT_TRUE(stock::WczytajPozycjeRem(zz::BaseWs(), db(), w));
        EXPECT_EQ(joined(QStringLiteral("SELECT Ilosc FROM mgrem WHERE Numer = '5' ORDER BY Indpro"), {}),
                  "50000.6;16500.2;123456.8;12345.68;0.1");
    }
    EXPECT_TRUE(prompts.pending().isEmpty());
    exec(QStringLiteral("DELETE FROM mgrem WHERE Numer = '5'"));

    checkRunFindsNothing();

    // Upgraded again: nothing to do. Once more from its old version number: no quantity to
    // rewrite.
    const QStringList ledger = ledgerRows();
    zz::BaseDisconnect();
    EXPECT_TRUE(creator::upgradeDatabase(path, QString()).changes.isEmpty());
    {
        dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
        dao::Database file = ws.OpenDatabase(path, true);
        file.Execute(QStringLiteral("UPDATE dbprg SET VerMajor = 2, VerMinor = 3 WHERE Indprg = 'MG'"));
        ws.Close();
    }
    EXPECT_EQ(creator::upgradeDatabase(path, QString()).changes,
              QStringList{QStringLiteral("Zmieniono wersję struktury MG z 2.3 na %1.%2")
                              .arg(zz::SchemaVersion.major)
                              .arg(zz::SchemaVersion.minor)});
    ASSERT_TRUE(zz::BaseConnect(path, QString(), false, false));
    EXPECT_EQ(ledgerRows().join(u'\n').toStdString(), ledger.join(u'\n').toStdString());
}

} // namespace
} // namespace documents::testing
