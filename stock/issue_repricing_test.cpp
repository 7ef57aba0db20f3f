// Re-pricing: a receipt line's new price reaches every issue line drawn from its lot and the
// totals of their documents; with the position change of a corrected receipt, in the order
// the document save calls the engine.
#include <gtest/gtest.h>
#include "stock/issue_repricing.h"

#include "platform/vb/numbers.h"
#include "stock/issue_value.h"
#include "stock/stock_test_fixture.h"

namespace stock::testing {
namespace {

struct StoredIssueLine {
    vb::Currency price;
    vb::Currency value;
    int sourcePosition = 0;
};

class IssueRepricingTest : public StockTest {
protected:
    void header(const QString& kind, const QString& number, double value)
    {
        db.Execute("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Rodzaj, WartNetto) VALUES (?, ?, ?, ?, -1, ?)",
                   dao::dbFailOnError, {Register, kind, number, day(2024, 6, 1), money(value)});
    }
    // An issue line of WZ `number` that took `quantity` from lot PZ `lotNumber` position `lotPosition`.
    void issueLine(const QString& number, int position, double quantity, double price, const QString& lotNumber,
                   int lotPosition = 1)
    {
        writeLine("WZ", number, position, -1, day(2024, 6, 1), Screw, quantity, money(price),
                  LotKey{Register, "PZ", lotNumber, lotPosition}, day(2024, 3, 1));
    }
    StoredIssueLine stored(const QString& kind, const QString& number, int position)
    {
        dao::Recordset rs = db.OpenRecordset("SELECT Cenazak, WartNetto, ZPozycja FROM mgpoz WHERE Inddok = ? And "
                                             "Numer = ? And Pozycja = ?",
                                             dao::RecordsetType::Snapshot, 0, {kind, number, position});
        return {rs[0].Value().toCurrency(), rs[1].Value().toCurrency(), int(rs[2].Value().toLong())};
    }
    vb::Currency total(const QString& number)
    {
        dao::Recordset rs = db.OpenRecordset("SELECT WartNetto FROM mgdok WHERE Inddok = 'WZ' And Numer = ?",
                                             dao::RecordsetType::Snapshot, 0, {number});
        return rs[0].Value().toCurrency();
    }
    bool reprice(const QString& number, int position, double price)
    {
        QString refusal;
        const bool ok = MagazynAktualR(db, line("PZ", number, position, day(2024, 3, 1), Screw, 5, price), refusal);
        EXPECT_EQ(refusal, "");
        return ok;
    }
};

// The documents drawn from the lot are found through its lines: re-pricing takes the same
// work beside 2,000 other lines of the register as beside none.
TEST_F(IssueRepricingTest, RepricingReadsTheLinesOfTheLotNotEveryLineOfTheRegister)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 5, 10);
    header("WZ", "A", 30);
    issueLine("A", 1, 3, 10, "1");
    header("WZ", "B", 10);
    issueLine("B", 1, 1, 10, "1");
    const auto repricingWork = [this](double price) {
        const dao::Database::StatementWork before = db.statementWork();
        EXPECT_TRUE(reprice("1", 1, price));
        return db.statementWork().steps - before.steps;
    };
    const qint64 alone = repricingWork(12);
    for (int i = 0; i < 2000; ++i)
        writeLine("PZ", QStringLiteral("F%1").arg(i / 10), i % 10 + 1, 1, day(2024, 2, 1), Screw, 1, money(1),
                  LotKey{Register, "PZ", QStringLiteral("F%1").arg(i / 10), i % 10 + 1}, day(2024, 2, 1));
    const qint64 amongMany = repricingWork(14);
    EXPECT_LT(amongMany - alone, 500) << alone << " steps alone, " << amongMany << " among 2,000 lines";
    EXPECT_EQ(stored("WZ", "A", 1).price, money(14));
    EXPECT_EQ(total("A"), money(42));
    EXPECT_EQ(total("B"), money(14));
}

TEST_F(IssueRepricingTest, TheNewPriceReachesEveryIssueLineOfTheLotAndTheirDocuments)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 5, 10);
    header("WZ", "A", 37);
    issueLine("A", 1, 3, 10, "1");
    issueLine("A", 2, 1, 7, "2"); // another lot: keeps its price, counts in the total
    header("WZ", "B", 20);
    issueLine("B", 1, 2, 10, "1");

    ASSERT_TRUE(reprice("1", 1, 12));
    EXPECT_EQ(stored("WZ", "A", 1).price, money(12));
    EXPECT_EQ(stored("WZ", "A", 1).value, money(36));
    EXPECT_EQ(stored("WZ", "A", 2).value, money(7));
    EXPECT_EQ(stored("WZ", "B", 1).value, money(24));
    EXPECT_EQ(total("A"), money(43));
    EXPECT_EQ(total("B"), money(24));
    // The receipt line names itself in its Z... columns but is no issue: the editor prices it.
    EXPECT_EQ(stored("PZ", "1", 1).price, money(10));

    // A lot nothing was drawn from: nothing changes.
    ASSERT_TRUE(reprice("1", 7, 99));
    EXPECT_EQ(total("A"), money(43));
    EXPECT_EQ(stored("WZ", "B", 1).price, money(12));
}

TEST_F(IssueRepricingTest, TotalsAreStoredExactlyUnderTheDecimalComma)
{
    ASSERT_EQ(vb::doubleToString(1234.5), "1234,5"); // the Polish regional settings are in force
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 5, 10);
    header("WZ", "C", 30);
    issueLine("C", 1, 3, 10, "1");
    ASSERT_TRUE(reprice("1", 1, 411.5));
    EXPECT_EQ(total("C"), money(1234.5));
    EXPECT_EQ(count("SELECT Count(*) FROM mgdok WHERE WartNetto = 1234.5"), 1);
}

TEST_F(IssueRepricingTest, LineValuesAreThoseTheIssuesOwnSaveWrites)
{
    // Quantity taken, new price, and the value to cents (halves to even) that the save of the
    // issue gives such a line; the document also holds 2 at 5.00 from another lot.
    const struct {
        double quantity;
        double price;
        double value;
    } cases[] = {{0.333, 7.41, 2.47}, {3, 0.3333, 1.00}, {1, 0.125, 0.12}, {1, 0.375, 0.38}, {0.1, 3.35, 0.34}};
    int lotPosition = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        const QString number = QString::number(++lotPosition);
        receipt("PZ", "1", lotPosition, day(2024, 3, 1), Screw, 5, 1);
        header("WZ", number, 0);
        issueLine(number, 1, c.quantity, 1, "1", lotPosition);
        issueLine(number, 2, 2, 5, "2");
        db.Execute("UPDATE mgpoz SET WartNetto = 10 WHERE Numer = ? And Pozycja = 2", dao::dbFailOnError, {number});

        ASSERT_TRUE(reprice("1", lotPosition, c.price));
        EXPECT_EQ(stored("WZ", number, 1).price, money(c.price));
        EXPECT_EQ(stored("WZ", number, 1).value, money(c.value));
        EXPECT_EQ(stored("WZ", number, 1).value, wartoscPozycjiRozchodu(qty(c.quantity), money(c.price)));
        EXPECT_EQ(total(number), money(c.value + 10));
    }
}

TEST_F(IssueRepricingTest, ACorrectedReceiptMovesPriceAndPositionInTheSavesOrder)
{
    // PZ 1: line 1 of 5 untouched, line 2 of 6 of which WZ A took 4. The correction clears
    // line 1 and raises line 2 to 8 at 12.00, so line 2 is written at position 1.
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 5, 10);
    receipt("PZ", "1", 2, day(2024, 3, 1), Screw, 6, 10);
    header("WZ", "A", 40);
    issueLine("A", 1, 4, 10, "1", 2);
    db.Execute("UPDATE mgkar SET Ilosc = 2, WartNetto = 20 WHERE Pozycja = 2");

    struct Edited { int position; double quantity; double price; };
    const Edited edited[] = {{1, 0, 10}, {2, 8, 12}};
    int running = 1;
    for (const Edited& e : edited) {
        QString refusal;
        const StockLine changed = line("PZ", "1", e.position, day(2024, 3, 1), Screw, e.quantity, e.price);
        ASSERT_TRUE(MagazynPoprawP(db, changed, refusal)) << refusal.toStdString();
        ASSERT_TRUE(MagazynAktualR(db, changed, refusal)) << refusal.toStdString();
        ASSERT_TRUE(MagazynAktualLp(db, Register, "PZ", "1", e.position, running, refusal)) << refusal.toStdString();
        if (e.quantity > 0)
            ++running;
    }

    const StoredIssueLine issued = stored("WZ", "A", 1);
    EXPECT_EQ(issued.sourcePosition, 1);
    EXPECT_EQ(issued.price, money(12));
    EXPECT_EQ(issued.value, money(48));
    EXPECT_EQ(total("A"), money(48));
    const auto moved = lot("PZ", "1", 1);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->quantity, 4);
    EXPECT_EQ(moved->received, 8);
    EXPECT_EQ(moved->price, money(12));
    EXPECT_FALSE(lot("PZ", "1", 2));
}

} // namespace
} // namespace stock::testing
