// Issues from stock lots: FIFO and LIFO across lots and within one day, the register's
// method as read, named deliveries, shortages, rounding.
#include <gtest/gtest.h>
#include "stock/stock_issue.h"

#include <algorithm>

#include "app/shell/error_show.h"
#include "stock/register_record.h"
#include "testing/scripted_prompts.h"
#include "stock/stock_test_fixture.h"

namespace stock::testing {
namespace {

using zz::testing::ScriptedPrompts;
using StockIssueTest = StockTest;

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
    EXPECT_EQ(first.draws[0].taken, qty(4));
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
    struct Expected { QString number; double taken; double price; };
    struct Case {
        QString method;
        std::vector<Expected> lines;
        std::vector<std::pair<QString, double>> left; // lots left and their quantities
    };
    const Case cases[] = {
        {"FIFO", {{"1", 3, 1.0}, {"2", 3, 2.0}}, {{"2", 1}, {"3", 10}}},
        {"LIFO", {{"3", 6, 3.0}}, {{"1", 3}, {"2", 4}, {"3", 4}}},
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
            EXPECT_EQ(outcome.draws[i].taken, qty(c.lines[i].taken));
            EXPECT_EQ(outcome.draws[i].price, money(c.lines[i].price));
        }
        EXPECT_EQ(count("SELECT Count(*) FROM mgkar"), long(c.left.size()));
        for (const auto& [number, quantity] : c.left)
            EXPECT_EQ(lot("PZ", number, 1)->quantity, quantity) << number.toStdString();
    }
}

// Lots of one date go in the order they were entered, whatever their kind and number: the
// first entered first by FIFO, the last entered first by LIFO; the date stays the first key.
TEST_F(StockIssueTest, LotsOfOneDateGoInTheOrderTheyWereEntered)
{
    struct Receipt { QString kind; QString number; int position; int dayOfMonth; };
    struct Case {
        const char* name;
        std::vector<Receipt> entered;
        std::vector<int> fifo; // indexes into `entered`, in the order drawn
    };
    std::vector<Receipt> twelve;
    std::vector<int> twelveInOrder;
    for (int n = 1; n <= 12; ++n) {
        twelve.push_back({"PZ", QString::number(n) + "/2024", 1, 1});
        twelveInOrder.push_back(n - 1);
    }
    const Case cases[] = {
        {"twelve receipts of one day", twelve, twelveInOrder},
        {"two kinds of one day", {{"PZ", "7", 2, 1}, {"PW", "1", 1, 1}, {"PZ", "7", 1, 1}, {"PZ", "6", 5, 1}},
         {0, 1, 2, 3}},
        {"the date before the entry", {{"PW", "2", 1, 2}, {"PZ", "9", 1, 1}, {"PZ", "10", 1, 1}, {"PW", "1", 1, 2}},
         {1, 2, 0, 3}},
    };
    for (const Case& c : cases) {
        for (const QString& method : {QString("FIFO"), QString("LIFO")}) {
            SCOPED_TRACE(std::string(c.name) + " " + method.toStdString());
            db.Execute("DELETE FROM mgkar");
            db.Execute("DELETE FROM mgpoz");
            for (const Receipt& r : c.entered)
                receipt(r.kind, r.number, r.position, day(2024, 3, r.dayOfMonth), Screw, 1, 1);

            std::vector<LotKey> expected;
            for (int i : c.fifo)
                expected.push_back({Register, c.entered[i].kind, c.entered[i].number, c.entered[i].position});
            if (method == "LIFO")
                std::reverse(expected.begin(), expected.end());

            const IssueOutcome outcome = issue("1", Screw, double(c.entered.size()), method);
            ASSERT_TRUE(outcome.ok) << outcome.refusal.toStdString();
            std::vector<LotKey> drawn;
            for (const StockDraw& d : outcome.draws)
                drawn.push_back(d.lot);
            EXPECT_EQ(drawn, expected);
        }
    }
}

// The register's stored method is read once into the type; a stored text that names no
// method refuses the issue before any lot is touched, never draws in some order.
TEST_F(StockIssueTest, TheRegistersMethodIsReadIntoItsTypeAndAnUnknownOneRefusesTheIssue)
{
    struct Case { QString stored; std::optional<MetodaWyceny> method; QString drawnNumber; };
    const Case cases[] = {
        {"FIFO", MetodaWyceny::FIFO, "1"},
        {"LIFO", MetodaWyceny::LIFO, "2"},
        {"fifo", std::nullopt, ""}, // the stored text is compared as written
        {"Lifo", std::nullopt, ""},
        {"FIFO ", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"ŚREDNIA", std::nullopt, ""},
    };
    zz::RecordingErrorReporter errors;
    zz::ScopedErrorReporter scope(&errors);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        db.Execute("DELETE FROM mgkar");
        db.Execute("DELETE FROM mgpoz");
        db.Execute("UPDATE swrmg SET Metoda = ? WHERE Indrmg = ?", dao::dbFailOnError, {c.stored, Register});
        receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 2, 1);
        receipt("PZ", "2", 1, day(2024, 3, 2), Screw, 2, 1);

        const std::optional<RejestrMg> stored = rejestrOdczyt(db, Register);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Metoda, c.method);
        EXPECT_EQ(tekstMetodyWyceny(stored->Metoda), c.method ? c.stored : QString());

        const IssueLineDraws line = drawIssueLine(db, Register, stored->Metoda, Screw, qty(1), QString());
        if (c.method) {
            ASSERT_TRUE(line.ok) << line.refusal.toStdString();
            ASSERT_EQ(line.draws.size(), 1u);
            EXPECT_EQ(line.draws[0].lot.number, c.drawnNumber);
        } else {
            EXPECT_FALSE(line.ok);
            EXPECT_EQ(line.refusal, QString("Rejestr magazynowy nie ma ustalonej metody wyceny dokumentów rozchodowych "
                                            "(FIFO lub LIFO). Ustal ją w parametrach rejestru. Zapis zabroniony."));
            EXPECT_TRUE(line.draws.empty());
            EXPECT_EQ(line.remaining, qty(1));
            EXPECT_EQ(lot("PZ", "1", 1)->quantity, 2);
            EXPECT_EQ(lot("PZ", "2", 1)->quantity, 2);
        }
        // Nothing to draw asks nothing of the method.
        EXPECT_TRUE(drawIssueLine(db, Register, stored->Metoda, Screw, Quantity(), QString()).ok);
    }
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_TRUE(ScriptedPrompts().shown().isEmpty());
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
    EXPECT_EQ(shortage.remaining, qty(2));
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
    EXPECT_EQ(yes.draws[0].taken, qty(3));
    EXPECT_EQ(yes.remaining, qty(2));
    EXPECT_EQ(yes.refusal,
              QString("Brak wystarczającej ilości towaru w magazynie. Sprawdź towar: Śruba M8 Zapis zabroniony."));
    EXPECT_FALSE(lot("PZ", "1", 1));
    EXPECT_EQ(lot("PZ", "2", 1)->quantity, 10); // the other delivery is not touched
}

TEST_F(StockIssueTest, NamedDeliveryIsTakenWhateverItsAge)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 3, 1);
    receipt("PZ", "2", 1, day(2024, 3, 2), Screw, 0.1, 2);
    receipt("PZ", "3", 1, day(2024, 3, 3), Screw, 3, 3);
    // 0.1 typed against a lot of 0.1: equal, no question
    IssueOutcome outcome = issue("1", Screw, 0.1, "FIFO", sourceText({Register, "PZ", "2", 1}));
    ASSERT_TRUE(outcome.ok) << outcome.refusal.toStdString();
    ASSERT_EQ(outcome.draws.size(), 1u);
    EXPECT_EQ(outcome.draws[0].price, money(2));
    EXPECT_FALSE(lot("PZ", "2", 1));

    // a lot of 1.9996 is 2.000 at three places: a named delivery of 2 takes it without the
    // question (an unexpected box fails the test) and uses it up
    receipt("PZ", "4", 1, day(2024, 3, 4), Screw, 2, 4);
    setLotQuantities("PZ", "4", 1, 1.9996f, 1.9996f);
    IssueOutcome rounded = issue("3", Screw, 2, "FIFO", sourceText({Register, "PZ", "4", 1}));
    ASSERT_TRUE(rounded.ok) << rounded.refusal.toStdString();
    ASSERT_EQ(rounded.draws.size(), 1u);
    EXPECT_EQ(rounded.remaining, Quantity());
    EXPECT_FALSE(lot("PZ", "4", 1));

    // a text naming no lot in a readable form names no stock
    IssueOutcome unreadable = issue("2", Screw, 1, "FIFO", "1•PZ•1•1' Or 'a'='a");
    EXPECT_FALSE(unreadable.ok);
    EXPECT_TRUE(unreadable.refusal.startsWith("Brak wystarczającej ilości towaru"));
    EXPECT_EQ(lot("PZ", "1", 1)->quantity, 3);
}

TEST_F(StockIssueTest, RemaindersRoundToThreePlaces)
{
    struct Case { double asked; double taken; double remaining; bool lotLeft; };
    const Case cases[] = {
        {2, 2, 0, false},            // 2.0004 counts as 2.000: the lot is used up
        {5, 2, 3, false},            // the used-up lot gives what it holds; 3 still to issue
        {1.0004, 1, 0, true},        // the asked quantity is taken at three places too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        db.Execute("DELETE FROM mgkar");
        db.Execute("DELETE FROM mgpoz");
        receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 2.0004, 1);
        // The receipt write keeps three places; the lot is then given a fourth.
        ASSERT_EQ(lot("PZ", "1", 1)->quantity, 2.0);
        setLotQuantities("PZ", "1", 1, 2.0004f, 2.0004f);
        Quantity remaining = qty(c.asked);
        StockDraw draw;
        QString refusal;
        ASSERT_TRUE(MagazynPobierz(db, Register, MetodaWyceny::FIFO, Screw, remaining, draw, QString(), refusal));
        EXPECT_EQ(draw.taken, qty(c.taken));
        EXPECT_EQ(remaining, qty(c.remaining));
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
