// A line of the opening-balance sheet and its stock lot kept in step: the edit rules and the
// delete rule as tables over the states a line can be in, and the writes made whole.
#include "stocktaking/opening_balance.h"

#include <optional>
#include <QDate>
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_constants.h"
#include "platform/vb/functions.h"

namespace stock::testing {
namespace {

// Ids the SetUp rows are expected to receive in insertion order: the one register, then the two
// products with Screw first, so a lot written for Nail belongs to another product than every sheet
// line.
constexpr int Register = 1;
constexpr int Screw = 1;
constexpr int Nail = 2;
// Every helper dates its lines, lots and issues with SheetDate; NewDate differs from it so a test
// can see the edit's own date reach the lot.
const vb::Date SheetDate = vb::Date::fromQDate(QDate(2024, 1, 1));
const vb::Date NewDate = vb::Date::fromQDate(QDate(2024, 1, 2));

// Turns the double amounts of the case tables into Currency values for prices and WartNetto.
vb::Currency money(double value)
{
    return vb::Currency::fromDouble(value);
}

// The columns of one mgkar lot as the tests compare them: left is Ilosc, received Iloscpocz, then
// Cenazak, WartNetto, Uwagi and Data; the defaulted equality lets EXPECT_EQ compare a whole lot,
// or its absence through std::optional, in one step.
struct StoredLot {
    double left = 0;
    double received = 0;
    double price = 0;
    double value = 0;
    QString remarks{};
    QDate date{};
    friend bool operator==(const StoredLot&, const StoredLot&) = default;
};

// Lets gtest print a lot that did not match, e.g. "6 of 10 at 5 worth 30 '' 2024-01-01".
std::ostream& operator<<(std::ostream& os, const StoredLot& lot)
{
    return os << lot.left << " of " << lot.received << " at " << lot.price << " worth " << lot.value << " '"
              << lot.remarks.toStdString() << "' " << lot.date.toString(Qt::ISODate).toStdString();
}

// Each test opens a fresh test database and seeds one register, two products sharing one group,
// unit and VAT rate, and the header of sheet "0" dated SheetDate; the helpers below write lines,
// lots and issues straight into the tables, so every state a line can be in is built directly
// rather than through the code under test.
class OpeningBalanceTest : public zz::testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ws = dao::dbEngine().defaultWorkspace();
        db = ws.OpenDatabase(zz::testing::makeTestDatabase());
        db.Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')");
        db.Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
        db.Execute("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
        db.Execute("INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat) VALUES ('Śruba M8', 1, 'szt', '23')");
        db.Execute("INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat) VALUES ('Gwóźdź', 1, 'szt', '23')");
        db.Execute("INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Magazyn główny', 'FIFO')");
        db.Execute("INSERT INTO mgrea (Indrmg, Inddok, Numer, Nazwa, Data) VALUES (1, 'BO', '0', 'Remanent', ?)",
                   dao::dbFailOnError, {SheetDate});
    }
    void TearDown() override
    {
        db.Close();
        DatabaseTest::TearDown();
    }

    // Writes a line of product 1 with WartNetto = quantity × price, e.g. 10 × 5 = 50; lines of
    // sheet "0" get kind "BO", any other sheet "AS", so a count sheet's line can be built too.
    void line(const QString& sheet, int position, double quantity, double price = 5)
    {
        db.Execute("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Nazwa, Ilosc, Cenazak, WartNetto) "
                   "VALUES (1, ?, ?, ?, 1, 'Śruba M8', ?, ?, ?)",
                   dao::dbFailOnError,
                   {sheet == "0" ? "BO" : "AS", sheet, position, quantity, money(price), money(quantity * price)});
    }
    // Writes the opening-balance lot of line `position`, dated SheetDate; `left` is what remains,
    // `received` what came in, and the value is left × price, so a lot with 6 of 10 left at 5 is
    // worth 30.
    void lot(int position, int product, double left, double received, double price)
    {
        db.Execute("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, Cenazak, "
                   "WartNetto) VALUES (1, 'BO', '0', ?, ?, ?, ?, ?, ?, ?)",
                   dao::dbFailOnError,
                   {position, SheetDate, product, left, received, money(price), money(left * price)});
    }
    // An issue line of WZ 1/<n> drawn on the lot of line `position`, with its document.
    void issue(int n, int position, double quantity, double price)
    {
        // Each n gives its own document number, "1/2024" for n = 1, which the document and its
        // single line share.
        const QString number = QStringLiteral("%1/2024").arg(n);
        // The document carries the same value as its one line, quantity × price, so a re-pricing
        // can be checked on both.
        db.Execute("INSERT INTO mgdok (Indrmg, Inddok, Numer, Rodzaj, Data, WartNetto) VALUES (1, 'WZ', ?, -1, ?, ?)",
                   dao::dbFailOnError, {number, SheetDate, money(quantity * price)});
        // ZInddok, ZNumer, ZPozycja and ZData point the issue line at the lot of line `position`
        // of sheet "0"; its product is always 1.
        db.Execute("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, Cenazak, "
                   "WartNetto, ZInddok, ZNumer, ZPozycja, ZData) VALUES (1, 'WZ', ?, 1, -1, ?, 1, ?, ?, ?, 'BO', '0', "
                   "?, ?)",
                   dao::dbFailOnError,
                   {number, SheetDate, quantity, money(price), money(quantity * price), position, SheetDate});
    }
    // The lot of line `position` of sheet "0", or nothing when there is none; Null remarks read as
    // empty text, so a lot written without remarks equals a StoredLot with default remarks.
    std::optional<StoredLot> storedLot(int position)
    {
        dao::Recordset rs = db.OpenRecordset(
            "SELECT Ilosc, Iloscpocz, Cenazak, WartNetto, Uwagi, Data FROM mgkar WHERE Indrmg = 1 And Inddok = 'BO' "
            "And Numer = '0' And Pozycja = ?",
            dao::RecordsetType::Snapshot, 0, {position});
        if (rs.Eof())
            return std::nullopt;
        return StoredLot{rs[0].Value().toDouble(), rs[1].Value().toDouble(), rs[2].Value().toCurrency().toDouble(),
                         rs[3].Value().toCurrency().toDouble(), vb::Nz(rs[4].Value(), "").toString(),
                         rs[5].Value().toDate().toQDate()};
    }
    // Quantity and value of a sheet line, or nothing when it is gone.
    std::optional<std::pair<double, double>> storedLine(const QString& sheet, int position)
    {
        // Filters by register, sheet number and position only, so lines of count sheets are found
        // as well.
        dao::Recordset rs = db.OpenRecordset(
            "SELECT Ilosc, WartNetto FROM mgrem WHERE Indrmg = 1 And Numer = ? And Pozycja = ?",
            dao::RecordsetType::Snapshot, 0, {sheet, position});
        if (rs.Eof())
            return std::nullopt;
        return std::pair{rs[0].Value().toDouble(), rs[1].Value().toCurrency().toDouble()};
    }
    // First column of the first row with Null read as 0, for the sums and single values the tests
    // check.
    double scalar(const char* sql)
    {
        dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot);
        return vb::Nz(rs[0].Value(), 0).toDouble();
    }
    // An edit of sheet "0" with no remarks and the sheet's own date, so a lot written from it is
    // expected dated SheetDate with empty remarks.
    SheetLineEdit edit(int position, double quantity, double price, int product = Screw)
    {
        return SheetLineEdit{Register, "0", position, product, Quantity::ofDecimal(quantity), money(price), "", SheetDate};
    }

    dao::Workspace ws;
    dao::Database db;
    // Each test queues the messages it expects, with their answers, here before the call that
    // shows them.
    zz::testing::ScriptedPrompts prompts;
};

// The exact text of the price question; the edit cases expect it with Yes and No buttons, a
// question icon and No as the default button.
const QString PriceQuestion = QString::fromUtf8(
    "Zmiana ceny towaru ma wpływ na wartość wystawionych dokumentów rozchodowych. Zmienić cenę zakupu w pozycji "
    "arkusza spisowego oraz we wszystkich dokumentach rozchodowych?");

// One edit of line 1 of sheet "0" (stored at 10 × 5) from a given state of its lot and issues.
struct EditCase {
    const char* name;
    std::optional<StoredLot> lotBefore; // its product is the line's unless otherProduct
    bool otherProduct;
    double issued;                      // 0: no issue line
    double quantity, price;             // the edit
    std::optional<int> priceAnswer;     // the price question is expected and answered so
    const char* refusal;                // the message expected, "" for none
    // The expected answer of WpiszBO; only an accepted edit leaves the line at the edit's quantity
    // and quantity × price.
    bool accepted;
    std::optional<StoredLot> lotAfter;  // remarks empty, date the sheet's
    double issuePriceAfter;             // of the issue line, when there is one
};

// Traced: lot 6 of 10 with 4 issued edited to 12 keeps the 4, leaving 12 − 4 = 8 worth 8 × 5 = 40;
// with no lot and 10 issued, 12 brings the lot back holding 2 worth 10, while 8 is refused naming
// 10 szt; price 6 agreed makes the lot 6 × 6 = 36 and the issue 6; a Yes to the price with too low
// a quantity still leaves everything at 5.
const EditCase EditCases[] = {
    {"first edit writes the lot", std::nullopt, false, 0, 10, 5, {}, "", true,
     StoredLot{10, 10, 5, 50, "", QDate(2024, 1, 1)}, 0},
    {"more than issued keeps what was issued", StoredLot{6, 10, 5, 30}, false, 4, 12, 5, {}, "", true,
     StoredLot{8, 12, 5, 40, "", QDate(2024, 1, 1)}, 5},
    {"less than issued is refused", StoredLot{6, 10, 5, 30}, false, 4, 3, 5, {},
     "Ilość towaru nie może być mniejsza niż 4.", false, StoredLot{6, 10, 5, 30, "", QDate(2024, 1, 1)}, 5},
    {"a new price agreed re-prices the issues", StoredLot{6, 10, 5, 30}, false, 4, 10, 6, ui::vbYes, "", true,
     StoredLot{6, 10, 6, 36, "", QDate(2024, 1, 1)}, 6},
    {"a new price refused changes nothing", StoredLot{6, 10, 5, 30}, false, 4, 10, 6, ui::vbNo, "", false,
     StoredLot{6, 10, 5, 30, "", QDate(2024, 1, 1)}, 5},
    {"nothing issued: a new price without a question", StoredLot{10, 10, 5, 50}, false, 0, 10, 7, {}, "", true,
     StoredLot{10, 10, 7, 70, "", QDate(2024, 1, 1)}, 0},
    {"the price question comes before the quantity check", StoredLot{6, 10, 5, 30}, false, 4, 3, 6, ui::vbYes,
     "Ilość towaru nie może być mniejsza niż 4.", false, StoredLot{6, 10, 5, 30, "", QDate(2024, 1, 1)}, 5},
    {"a lot of another product refuses every edit", StoredLot{10, 10, 5, 50}, true, 0, 10, 5, {},
     "Zmieniony został towar w pozycji arkusza spisowego. Mogło być to spowodowane nieprawidłowym działaniem "
     "programu. Sprawdź integralność danych (menu Narzędzia, polecenie Test spójności bazy.",
     false, StoredLot{10, 10, 5, 50, "", QDate(2024, 1, 1)}, 0},
    {"used up: less than issued names product and unit", std::nullopt, false, 10, 8, 5, {},
     "Towar Śruba M8 został rozchodowany w ilości 10 szt. Usuń dokumenty rozchodowe i spróbuj ponownie.", false,
     std::nullopt, 5},
    {"used up: the lot comes back holding what was not issued", std::nullopt, false, 10, 12, 5, {}, "", true,
     StoredLot{2, 12, 5, 10, "", QDate(2024, 1, 1)}, 5},
    {"used up: the quantity is checked before the price", std::nullopt, false, 10, 8, 6, {},
     "Towar Śruba M8 został rozchodowany w ilości 10 szt. Usuń dokumenty rozchodowe i spróbuj ponownie.", false,
     std::nullopt, 5},
    {"used up: a new price agreed", std::nullopt, false, 10, 12, 6, ui::vbYes, "", true,
     StoredLot{2, 12, 6, 12, "", QDate(2024, 1, 1)}, 6},
};

TEST_F(OpeningBalanceTest, EditsOfAnOpeningBalanceLineFromEveryStateOfItsLot)
{
    for (const EditCase& c : EditCases) {
        SCOPED_TRACE(c.name);
        db.Execute("DELETE FROM mgrem");
        db.Execute("DELETE FROM mgkar");
        db.Execute("DELETE FROM mgpoz");
        db.Execute("DELETE FROM mgdok");
        line("0", 1, 10);
        if (c.lotBefore)
            lot(1, c.otherProduct ? Nail : Screw, c.lotBefore->left, c.lotBefore->received, c.lotBefore->price);
        // Issues are always priced 5, the line's price, so only an edit at another price should
        // bring the question.
        if (c.issued != 0)
            issue(1, 1, c.issued, 5);
        // Queued in the order the messages must appear: the price question first, then any
        // refusal.
        if (c.priceAnswer)
            prompts.expectMessage(PriceQuestion, *c.priceAnswer, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
        // An empty refusal text means no message besides the price question is expected.
        if (*c.refusal)
            prompts.expectMessage(QString::fromUtf8(c.refusal), ui::vbOK);

        EXPECT_EQ(WpiszBO(ws, db, edit(1, c.quantity, c.price)), c.accepted);

        EXPECT_EQ(storedLot(1), c.lotAfter);
        const auto written = storedLine("0", 1);
        ASSERT_TRUE(written);
        // A refused edit must leave the line as line() stored it, 10 at 5 worth 50.
        const std::pair<double, double> expected =
            c.accepted ? std::pair{c.quantity, c.quantity * c.price} : std::pair{10.0, 50.0};
        EXPECT_EQ(*written, expected)
            << "the line is written with its lot or not at all";
        if (c.issued != 0) {
            // With one issue line and one document these read exactly them: the issue price and
            // the document value issued × price, e.g. 4 × 6 = 24 once re-priced.
            EXPECT_DOUBLE_EQ(scalar("SELECT Cenazak FROM mgpoz"), c.issuePriceAfter);
            EXPECT_DOUBLE_EQ(scalar("SELECT WartNetto FROM mgdok"), c.issued * c.issuePriceAfter);
        }
        zz::testing::verifyPromptScript();
    }
    // Refusals are messages; no case may end in the unexpected-error report.
    EXPECT_TRUE(reportedLabels().isEmpty());
}

// The lot takes the remarks and date from the edit rather than keeping its own, and the line gets
// the remarks too.
TEST_F(OpeningBalanceTest, RemarksAndSheetDateReachTheLot)
{
    line("0", 1, 10);
    lot(1, Screw, 10, 10, 5);
    SheetLineEdit e = edit(1, 10, 5);
    e.remarks = QString::fromUtf8("półka 3");
    e.date = NewDate;
    EXPECT_TRUE(WpiszBO(ws, db, e));
    EXPECT_EQ(storedLot(1), (StoredLot{10, 10, 5, 50, QString::fromUtf8("półka 3"), QDate(2024, 1, 2)}));
    EXPECT_EQ(scalar("SELECT count(*) FROM mgrem WHERE Uwagi = 'półka 3'"), 1);
}

// The trigger makes every insert into mgkar fail, so writing the new lot for the edit to 20
// throws; the line must still hold 10 worth 50 and no lot may exist, showing line and lot are
// written in one transaction.
TEST_F(OpeningBalanceTest, AFailingLotWriteLeavesTheLineAsItWas)
{
    line("0", 1, 10);
    db.Execute("CREATE TRIGGER stop BEFORE INSERT ON mgkar BEGIN SELECT RAISE(ABORT, 'stopped'); END");
    EXPECT_FALSE(WpiszBO(ws, db, edit(1, 20, 5)));
    EXPECT_EQ(storedLine("0", 1), (std::pair{10.0, 50.0}));
    EXPECT_EQ(storedLot(1), std::nullopt);
    EXPECT_EQ(reportedLabels(), QStringList{"MagazynWpisz"});
}

// Deleting line 1 (quantity 10) of a sheet from a given state of its lot and issues.
struct DeleteCase {
    const char* name;
    const char* sheet;
    std::optional<StoredLot> lotBefore;
    double issued; // 0: no issue line
    // The message expected when the line may not be deleted, "" when it may; style is the icon
    // expected with it, 0 when there is no message.
    const char* refusal;
    int style;
};

// A count sheet's line goes whatever lot 1 holds; on sheet "0" a lot with 4 of 10 issued refuses
// as partly issued, no lot with 10 issued, equal to the line's 10, refuses as used up, and no lot
// with only 4 issued refuses as an integrity fault.
const DeleteCase DeleteCases[] = {
    {"a count sheet's line goes without checks", "7", StoredLot{6, 10, 5}, 4, "", 0},
    {"nothing issued: line and lot go", "0", StoredLot{10, 10, 5}, 0, "", 0},
    {"a line never edited has nothing in stock and goes", "0", std::nullopt, 0, "", 0},
    {"partly issued", "0", StoredLot{6, 10, 5}, 4,
     "Towar został częściowo rozchodowany z magazynu. Pozycja bilansu otwarcia nie może zostać usunięta.",
     ui::vbInformation},
    {"used up", "0", std::nullopt, 10,
     "Towar został w całości rozchodowany z magazynu. Pozycja bilansu otwarcia nie może zostać usunięta.",
     ui::vbInformation},
    {"no lot though not used up", "0", std::nullopt, 4,
     "Brak towaru w kartotece magazynowej mino iż nie został on w całości rozchodowany. Może to być spowodowane "
     "nieprawidłowym działaniem programu. Sprawdź integralność danych - menu Narzędzia, polecenie Test spójności "
     "bazy.",
     ui::vbCritical},
};

TEST_F(OpeningBalanceTest, DeletingALineFromEveryStateOfItsLot)
{
    for (const DeleteCase& c : DeleteCases) {
        SCOPED_TRACE(c.name);
        db.Execute("DELETE FROM mgrem");
        db.Execute("DELETE FROM mgkar");
        db.Execute("DELETE FROM mgpoz");
        db.Execute("DELETE FROM mgdok");
        line(c.sheet, 1, 10);
        line("0", 2, 10); // another line of sheet "0" with its lot, never touched
        lot(2, Screw, 10, 10, 5);
        if (c.lotBefore)
            lot(1, Screw, c.lotBefore->left, c.lotBefore->received, c.lotBefore->price);
        if (c.issued != 0)
            issue(1, 1, c.issued, 5);
        const bool deletable = !*c.refusal;
        if (!deletable)
            prompts.expectMessage(QString::fromUtf8(c.refusal), ui::vbOK, c.style);

        // The check alone must show the refusal and delete nothing; its prompts are verified
        // before the same message is queued again.
        EXPECT_EQ(MoznaUsunacPozRem(db, Register, c.sheet, 1, "Arkusze spisowe"), deletable);
        zz::testing::verifyPromptScript();
        // UsunPozycjeRem checks the rule again inside its transaction and so shows the refusal a
        // second time.
        if (!deletable)
            prompts.expectMessage(QString::fromUtf8(c.refusal), ui::vbOK, c.style);
        EXPECT_EQ(UsunPozycjeRem(ws, db, Register, c.sheet, 1, "Arkusze spisowe"), deletable)
            << "the rule is checked again inside the deleting transaction";

        EXPECT_EQ(storedLine(c.sheet, 1).has_value(), !deletable);
        const bool lotKept = c.lotBefore && (!deletable || QByteArray(c.sheet) != "0");
        EXPECT_EQ(storedLot(1).has_value(), lotKept);
        EXPECT_TRUE(storedLine("0", 2) && storedLot(2));
        zz::testing::verifyPromptScript();
    }
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(OpeningBalanceTest, AFailingLotDeleteKeepsTheLine)
{
    line("0", 1, 10);
    lot(1, Screw, 10, 10, 5);
    db.Execute("CREATE TRIGGER stop BEFORE DELETE ON mgkar BEGIN SELECT RAISE(ABORT, 'stopped'); END");
    EXPECT_FALSE(UsunPozycjeRem(ws, db, Register, "0", 1, "Arkusze spisowe"));
    EXPECT_TRUE(storedLine("0", 1));
    EXPECT_TRUE(storedLot(1));
    EXPECT_EQ(reportedLabels(), QStringList{"Arkusze spisowe:UsunClick"});
}

} // namespace
} // namespace stock::testing
