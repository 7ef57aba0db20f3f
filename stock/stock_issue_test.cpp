// Issues from stock lots: FIFO and LIFO across lots, named deliveries, shortages, rounding.
#include "stock/stock_issue.h"

#include "testing/scripted_prompts.h"
#include "stock/stock_test_fixture.h"

namespace stock::testing {
namespace {

using zz::testing::ScriptedPrompts;
using StockIssueTest = StockTest;

const QString QuestionTail = ". Błąd świadczy o utracie spójności bazy. Sprawdź integralność bazy - menu 'Narzędzia', "
                             "polecenie 'Test spójności bazy'. Kontynuować operację?";
constexpr int QuestionStyle = ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2;

TEST_F(StockIssueTest, ReceiptOfTenIssuedAsFourThenSixLeavesNoLot)
{
    receipt("PZ", "1/2024", 1, day(2024, 3, 1), Screw, 10, 2.5);
    const auto lotState = lot("PZ", "1/2024", 1);
    ASSERT_TRUE(lotState);
    EXPECT_EQ(lotState->quantity, 10);
    EXPECT_EQ(lotState->received, 10);
    EXPECT_EQ(lotState->value, money(25));

    IssueOutcome first = issue("1/2024", Screw, 4);
    ASSERT_TRUE(first.ok) << first.refusal.toStdString();
    ASSERT_EQ(first.draws.size(), 1u);
    EXPECT_EQ(first.draws[0].taken, 4.0f);
    EXPECT_EQ(first.draws[0].price, money(2.5));
    EXPECT_EQ(first.draws[0].lot, (LotKey{Register, "PZ", "1/2024", 1}));
    EXPECT_EQ(first.draws[0].date, day(2024, 3, 1));
    EXPECT_EQ(lot("PZ", "1/2024", 1)->quantity, 6);
    EXPECT_EQ(lot("PZ", "1/2024", 1)->value, money(15));

    IssueOutcome second = issue("2/2024", Screw, 6);
    ASSERT_TRUE(second.ok) << second.refusal.toStdString();
    EXPECT_EQ(second.draws.size(), 1u);
    EXPECT_FALSE(lot("PZ", "1/2024", 1));
    EXPECT_EQ(count("SELECT Count(*) FROM mgkar"), 0);
}

// Lots of 3 (1 March, at 1.00), 4 (5 March, at 2.00) and 10 (2 April, at 3.00); an issue of 6.
TEST_F(StockIssueTest, FifoTakesTheOldestLotsAndLifoTheNewest)
{
    struct Expected { QString number; float taken; double price; };
    struct Case {
        QString method;
        std::vector<Expected> lines;
        std::vector<std::pair<QString, double>> left; // lots left and their quantities
    };
    const Case cases[] = {
        {"FIFO", {{"1", 3, 1.0}, {"2", 3, 2.0}}, {{"2", 1}, {"3", 10}}},
        {"LIFO", {{"3", 6, 3.0}}, {{"1", 3}, {"2", 4}, {"3", 4}}},
        {"fifo", {{"3", 6, 3.0}}, {{"1", 3}, {"2", 4}, {"3", 4}}}, // only "FIFO" itself is FIFO
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method.toStdString());
        db.Execute("DELETE FROM mgkar");
        db.Execute("DELETE FROM mgpoz");
        receipt("PZ", "3", 1, day(2024, 4, 2), Screw, 10, 3.0);
        receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 3, 1.0);
        receipt("PZ", "2", 1, day(2024, 3, 5), Screw, 4, 2.0);

        const IssueOutcome outcome = issue("10", Screw, 6, c.method);
        ASSERT_TRUE(outcome.ok) << outcome.refusal.toStdString();
        ASSERT_EQ(outcome.draws.size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(outcome.draws[i].lot.number, c.lines[i].number);
            EXPECT_EQ(outcome.draws[i].taken, c.lines[i].taken);
            EXPECT_EQ(outcome.draws[i].price, money(c.lines[i].price));
        }
        EXPECT_EQ(count("SELECT Count(*) FROM mgkar"), long(c.left.size()));
        for (const auto& [number, quantity] : c.left)
            EXPECT_EQ(lot("PZ", number, 1)->quantity, quantity) << number.toStdString();
    }
}

TEST_F(StockIssueTest, LotsOfOneDateGoByTheirKeyLifoExactlyReversed)
{
    // Received out of key order on one day.
    receipt("PZ", "7", 2, day(2024, 3, 1), Screw, 1, 2);
    receipt("PW", "1", 1, day(2024, 3, 1), Screw, 1, 4);
    receipt("PZ", "7", 1, day(2024, 3, 1), Screw, 1, 1);
    receipt("PZ", "6", 5, day(2024, 3, 1), Screw, 1, 3);

    IssueOutcome fifo = issue("1", Screw, 4, "FIFO");
    ASSERT_TRUE(fifo.ok);
    std::vector<LotKey> order;
    for (const StockDraw& d : fifo.draws)
        order.push_back(d.lot);
    const std::vector<LotKey> expected = {
        {Register, "PW", "1", 1}, {Register, "PZ", "6", 5}, {Register, "PZ", "7", 1}, {Register, "PZ", "7", 2}};
    EXPECT_EQ(order, expected);

    db.Execute("DELETE FROM mgpoz");
    for (const LotKey& k : expected)
        receipt(k.kind, k.number, k.position, day(2024, 3, 1), Screw, 1, 1);
    IssueOutcome lifo = issue("2", Screw, 4, "LIFO");
    ASSERT_TRUE(lifo.ok);
    std::vector<LotKey> reversed;
    for (const StockDraw& d : lifo.draws)
        reversed.push_back(d.lot);
    EXPECT_EQ(reversed, std::vector<LotKey>(expected.rbegin(), expected.rend()));
}

TEST_F(StockIssueTest, AutomaticChoiceRefusesAShortageWithoutAsking)
{
    IssueOutcome none = issue("1", Screw, 1);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.refusal,
              QString("Brak wystarczającej ilości towaru w magazynie. Sprawdź towar: Śruba M8 Zapis zabroniony."));

    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 3, 1);
    receipt("PZ", "2", 1, day(2024, 3, 2), Screw, 2, 1);
    IssueOutcome shortage = issue("2", Screw, 7);
    EXPECT_FALSE(shortage.ok);
    EXPECT_EQ(shortage.draws.size(), 2u); // the caller rolls these back
    EXPECT_EQ(shortage.remaining, 2.0f);
    EXPECT_TRUE(shortage.refusal.startsWith("Brak wystarczającej ilości towaru"));
    EXPECT_TRUE(ScriptedPrompts().shown().isEmpty());
}

TEST_F(StockIssueTest, NamedDeliveryHoldingTooLittleAsksAndRefusesOnNo)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 3, 1.5);
    receipt("PZ", "2", 1, day(2024, 3, 2), Screw, 10, 2);
    const QString question = "Brak wystarczającej ilości towaru w magazynie. Sprawdź towar: Śruba M8" + QuestionTail;
    const QString delivery = sourceText({Register, "PZ", "1", 1});

    ScriptedPrompts().expectMessage(question, ui::vbNo, QuestionStyle);
    IssueOutcome no = issue("1", Screw, 5, "FIFO", delivery);
    EXPECT_FALSE(no.ok);
    EXPECT_EQ(no.refusal, QString("Operacja przerwana - brak wystarczającej ilości towaru w magazynie. Sprawdź towar: "
                                  "Śruba M8 Zapis zabroniony."));
    EXPECT_EQ(lot("PZ", "1", 1)->quantity, 3);

    // Yes takes the 3 and deletes the lot; the next call finds nothing in that delivery.
    ScriptedPrompts().expectMessage(question, ui::vbYes, QuestionStyle);
    IssueOutcome yes = issue("2", Screw, 5, "FIFO", delivery);
    EXPECT_FALSE(yes.ok);
    ASSERT_EQ(yes.draws.size(), 1u);
    EXPECT_EQ(yes.draws[0].taken, 3.0f);
    EXPECT_EQ(yes.remaining, 2.0f);
    EXPECT_EQ(yes.refusal,
              QString("Brak wystarczającej ilości towaru w magazynie. Sprawdź towar: Śruba M8 Zapis zabroniony."));
    EXPECT_FALSE(lot("PZ", "1", 1));
    EXPECT_EQ(lot("PZ", "2", 1)->quantity, 10); // the other delivery is not touched
}

TEST_F(StockIssueTest, NamedDeliveryIsTakenWhateverItsAge)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 3, 1);
    receipt("PZ", "2", 1, day(2024, 3, 2), Screw, 0.1f, 2);
    receipt("PZ", "3", 1, day(2024, 3, 3), Screw, 3, 3);
    // 0.1 typed against a lot of 0.1: equal after normalisation, no question
    IssueOutcome outcome = issue("1", Screw, 0.1f, "FIFO", sourceText({Register, "PZ", "2", 1}));
    ASSERT_TRUE(outcome.ok) << outcome.refusal.toStdString();
    ASSERT_EQ(outcome.draws.size(), 1u);
    EXPECT_EQ(outcome.draws[0].price, money(2));
    EXPECT_FALSE(lot("PZ", "2", 1));

    // a text naming no lot in a readable form names no stock
    IssueOutcome unreadable = issue("2", Screw, 1, "FIFO", "1•PZ•1•1' Or 'a'='a");
    EXPECT_FALSE(unreadable.ok);
    EXPECT_TRUE(unreadable.refusal.startsWith("Brak wystarczającej ilości towaru"));
    EXPECT_EQ(lot("PZ", "1", 1)->quantity, 3);
}

TEST_F(StockIssueTest, RemaindersRoundToThreePlaces)
{
    struct Case { float asked; float taken; float remaining; bool lotLeft; };
    const Case cases[] = {
        {2, 2, 0, false},            // 2.0004 counts as 2.000: the lot is used up
        {5, 2.0004f, 3, false},      // the used-up lot gives its stored quantity; 3 still to issue
        {1.0004f, 1, 0, true},       // the asked quantity is rounded too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        db.Execute("DELETE FROM mgkar");
        db.Execute("DELETE FROM mgpoz");
        receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 2.0004f, 1);
        float remaining = c.asked;
        StockDraw draw;
        QString refusal;
        ASSERT_TRUE(MagazynPobierz(db, Register, "FIFO", Screw, remaining, draw, QString(), refusal));
        EXPECT_EQ(draw.taken, c.taken);
        EXPECT_EQ(remaining, c.remaining);
        EXPECT_EQ(lot("PZ", "1", 1).has_value(), c.lotLeft);
    }
    EXPECT_EQ(lot("PZ", "1", 1)->quantity, 1.0);
    EXPECT_EQ(lot("PZ", "1", 1)->value, money(1));
}

TEST_F(StockIssueTest, RunsInsideTheCallersTransaction)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 3, 1);
    dao::Workspace ws = dao::dbEngine().defaultWorkspace();
    ws.BeginTrans();
    ASSERT_TRUE(issue("1", Screw, 3).ok);
    EXPECT_FALSE(lot("PZ", "1", 1));
    ws.Rollback();
    EXPECT_EQ(lot("PZ", "1", 1)->quantity, 3);
}

} // namespace
} // namespace stock::testing
