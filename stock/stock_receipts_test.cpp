// Receipts into stock lots: the receipt write and the give-back of issued quantities, the
// change of a stored receipt line and the move of a lot to a new position.
#include <algorithm>
#include <gtest/gtest.h>
#include "stock/stock_receipts.h"

#include "stock/lot_order.h"
#include "app/shell/error_show.h"
#include "testing/scripted_prompts.h"
#include "stock/stock_test_fixture.h"

namespace stock::testing {
namespace {

using zz::testing::ScriptedPrompts;

// Both helpers write Screw through MagazynWpisz. giveBack plays an issue line of WZ "5" returning
// stock to the lot named by its source text; write plays a receipt line.
class StockReceiptsTest : public StockTest {
protected:
    // The give-back of an issue line of WZ "5" (position 1, dated 1 June) to `source`, as the
    // document removal does it.
    bool giveBack(double quantity, const QString& source, QString& refusal, double price = 2)
    {
        // The June date and the price travel with the line; a re-created lot takes that date, as a
        // later test checks.
        return MagazynWpisz(db, line("WZ", "5", 1, day(2024, 6, 1), Screw, quantity, price), source, refusal);
    }
    bool write(const QString& kind, double quantity, QString& refusal)
    {
        // A line of kind `kind`, number "1", position 1, with no source text, so a receipt kind
        // writes to the line's own lot.
        return MagazynWpisz(db, line(kind, "1", 1, day(2024, 3, 1), Screw, quantity, 2), QString(), refusal);
    }
};

TEST_F(StockReceiptsTest, GiveBackIntoALiveLotAsksOnlyAboveTheDelivery)
{
    // answer is the scripted reply to the above-delivery question; nullopt means the case expects
    // no question at all.
    struct Case { double issued; std::optional<int> answer; bool ok; double left; QString refusal; };
    const Case cases[] = {
        {2, std::nullopt, true, 5, ""},                 // 3 of 5 takes 2 back silently
        {1, ui::vbYes, true, 6, ""},                     // 4 of 5 would become 6
        {1, ui::vbNo, false, 4, "Operacj przerwana - próba aktualizcji magazynu do stanu przekraczającego wielkość "
                                "dostawy. Sprawdź towar: Śruba M8 Zapis zabroniony."},
    };
    // Each case starts from a lot of 5 at price 2 and gives back 2 after issuing `issued`. 5 − 2 +
    // 2 = 5 stays within the delivery; 5 − 1 + 2 = 6 exceeds it and asks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.issued);
        // Both tables are emptied so that the lot and the issue lines of the previous case do not
        // carry over.
        db.Execute("DELETE FROM mgkar");
        db.Execute("DELETE FROM mgpoz");
        receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 5, 2);
        ASSERT_TRUE(issue("5", Screw, c.issued).ok);
        // Only the cases that exceed the delivery script a reply to the question.
        if (c.answer)
            ScriptedPrompts().expectMessage("Próba aktualizacji magazynu do stanu przekraczającego wielkość dostawy. "
                                            "Sprawdź pozycje źródłową dokumentu: PZ nr 1 poz. 1 towaru: Śruba M8"
                                                + QuestionTail,
                                            *c.answer, QuestionStyle);
        QString refusal;
        EXPECT_EQ(giveBack(2, "1•PZ•1•1", refusal), c.ok);
        EXPECT_EQ(refusal, c.refusal);
        const auto state = lot("PZ", "1", 1);
        // On No the lot keeps the 4 the issue left. The delivery size stays 5 and the date stays 1
        // March in every case.
        EXPECT_EQ(state->quantity, c.left);
        EXPECT_EQ(state->received, 5);
        // Price 2 makes the value 2 × left: 10, 12 or 8.
        EXPECT_EQ(state->value, money(2 * c.left)); // the value follows the quantity
        EXPECT_EQ(state->date, QDate(2024, 3, 1));
    }
}

TEST_F(StockReceiptsTest, GiveBackRecreatesAUsedUpLotWithItsDeliverySize)
{
    // Both lots are used up and then re-created by give-backs. PZ takes its size from its receipt
    // line (5); BO takes it from the stocktaking row in mgrem (8).
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 5, 2);
    // opening balance: its lot's size comes from the stocktaking line
    db.Execute("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc) VALUES (1, 'BO', '0', 1, 1, 8)");
    QString refusal;
    ASSERT_TRUE(MagazynWpisz(db, line("BO", "0", 1, day(2024, 1, 1), Screw, 8, 1.5), QString(), refusal));
    // 13 = 5 + 8 empties both lots, and the emptied lots leave mgkar.
    ASSERT_TRUE(issue("5", Screw, 13).ok);
    EXPECT_EQ(count("SELECT Count(*) FROM mgkar"), 0);

    ASSERT_TRUE(giveBack(2, "1•PZ•1•1", refusal)) << refusal.toStdString();
    ASSERT_TRUE(giveBack(3, "1•BO•0•1", refusal, 1.5)) << refusal.toStdString();
    const auto pz = lot("PZ", "1", 1);
    EXPECT_EQ(pz->quantity, 2);
    EXPECT_EQ(pz->received, 5);
    // 2 given back at price 2 values the re-created lot at 4.
    EXPECT_EQ(pz->value, money(4));
    EXPECT_EQ(pz->date, QDate(2024, 6, 1)); // the date the give-back brings
    const auto bo = lot("BO", "0", 1);
    EXPECT_EQ(bo->quantity, 3);
    EXPECT_EQ(bo->received, 8);
}

TEST_F(StockReceiptsTest, AUsedUpLotGivenBackTakesItsPlaceAmongTheDaysLotsAgain)
{
    // Five deliveries of one day in the order they were entered; "A7" is a number typed by
    // hand, without a running number at its front. One of them is used up, a sixth is
    // entered, and then the issue gives the first back.
    const QStringList entered{"PZ 1 1", "PZ 1 2", "PZ 2 1", "PW 1 1", "PZ A7 1", "PZ 3 1"};
    struct Case {
        const char* usedUp;
        // FIFO order after it was given back by an issue line stored before lots kept their
        // places: only the receipts of its own kind tell where it goes, and when none does
        // it goes last, as a new delivery would.
        QStringList placedByItsKind;
    } cases[] = {
        {"PZ 1 1", entered},
        {"PZ 1 2", entered},
        {"PZ 2 1", entered},
        {"PW 1 1", {"PZ 1 1", "PZ 1 2", "PZ 2 1", "PZ A7 1", "PZ 3 1", "PW 1 1"}},
        {"PZ A7 1", {"PZ 1 1", "PZ 1 2", "PZ 2 1", "PW 1 1", "PZ 3 1", "PZ A7 1"}},
    };
    const vb::Date delivered = day(2024, 3, 1);
    for (const Case& c : cases) {
        // Each case runs twice: once with the place the issue line stored, and once without it.
        for (const bool remembered : {true, false}) {
            SCOPED_TRACE(std::string(c.usedUp) + (remembered ? " remembered" : " placed by its kind"));
            db.Execute("DELETE FROM mgkar");
            db.Execute("DELETE FROM mgpoz");
            const auto enter = [&](const QString& d) {
                const QStringList key = d.split(QLatin1Char(' '));
                receipt(key[0], key[1], key[2].toInt(), delivered, Screw, 1, 2);
            };
            // Only the first five deliveries exist when the issue uses one up. The sixth arrives
            // afterwards, so a lot placed as a new delivery lands behind it.
            for (const QString& d : entered.mid(0, 5))
                enter(d);
            const QStringList key = QString::fromLatin1(c.usedUp).split(QLatin1Char(' '));
            const QString source = sourceText({Register, key[0], key[1], key[2].toInt()});
            // Issuing 1 with the lot as its source empties exactly that lot of 1, which leaves
            // four lots.
            ASSERT_TRUE(issue("9", Screw, 1, "FIFO", source).ok);
            ASSERT_EQ(count("SELECT Count(*) FROM mgkar"), 4);
            enter(entered.last());
            if (!remembered)
                db.Execute("UPDATE mgpoz SET ZKolejnosc = Null");
            QString refusal;
            ASSERT_TRUE(MagazynWpisz(db, line("WZ", "9", 1, delivered, Screw, 1, 2), source, refusal))
                << refusal.toStdString();

            // LIFO must be the exact reverse of FIFO, so one expected list serves both methods.
            for (const MetodaWyceny method : {MetodaWyceny::FIFO, MetodaWyceny::LIFO}) {
                QStringList order;
                dao::Recordset rs = db.OpenRecordset(
                    QStringLiteral("SELECT Inddok, Numer, Pozycja FROM mgkar ORDER BY ") + lotOrder(method),
                    dao::RecordsetType::Snapshot);
                for (; !rs.Eof(); rs.MoveNext())
                    order << rs[0].Value().toString() + QLatin1Char(' ') + rs[1].Value().toString()
                                 + QLatin1Char(' ') + rs[2].Value().toString();
                // For example, used-up "PW 1 1" without its stored place has no other PW receipt
                // to follow, so it goes last, after "PZ 3 1".
                QStringList expected = remembered ? entered : c.placedByItsKind;
                if (method == MetodaWyceny::LIFO)
                    std::reverse(expected.begin(), expected.end());
                EXPECT_EQ(order, expected);
            }
        }
    }
}

TEST_F(StockReceiptsTest, GiveBackWithoutItsSourceLine)
{
    // The source names PZ 9 position 1, which has no receipt line: No refuses, and Yes writes a
    // lot of its own.
    const QString question = "Brak pozycji źródłowej dokumentu: PZ nr 9 poz. 1 towaru: Śruba M8" + QuestionTail;
    QString refusal;
    ScriptedPrompts().expectMessage(question, ui::vbNo, QuestionStyle);
    EXPECT_FALSE(giveBack(2, "1•PZ•9•1", refusal));
    EXPECT_EQ(refusal, QString("Operacja przerwana - brak pozycji źródłowej dokumentu: PZ nr 9 poz. 1 towaru: Śruba M8 "
                               "Zapis zabroniony."));
    // After No, nothing was written to mgkar.
    EXPECT_FALSE(lot("PZ", "9", 1));

    ScriptedPrompts().expectMessage(question, ui::vbYes, QuestionStyle);
    EXPECT_TRUE(giveBack(2, "1•PZ•9•1", refusal));
    // With no receipt line to size it, the lot's delivery size is the 2 given back.
    EXPECT_EQ(lot("PZ", "9", 1)->received, 2); // the quantity given back is all it knows
    EXPECT_EQ(lot("PZ", "9", 1)->quantity, 2);
}

TEST_F(StockReceiptsTest, GiveBackNeedsASourceText)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 5, 2);
    // An empty text, a three-part text, a non-numeric position and a position with trailing text
    // are each refused at once. No question is scripted, and the refusal names the issue line WZ
    // 5/1, not a lot.
    for (const QString& source : {QString(), QString("1•PZ•1"), QString("1•PZ•1•x"), QString("1•PZ•1•1 Or 1=1")}) {
        SCOPED_TRACE(source.toStdString());
        QString refusal;
        EXPECT_FALSE(giveBack(2, source, refusal));
        EXPECT_EQ(refusal, QString("Operacja przerwana - brak pozycji źródłowej dokumentu: WZ nr 5 poz. 1 towaru: "
                                   "Śruba M8 Zapis zabroniony."));
    }
    // The lot of 5 and the single mgkar row survive all four refusals unchanged.
    EXPECT_EQ(lot("PZ", "1", 1)->quantity, 5);
    EXPECT_EQ(count("SELECT Count(*) FROM mgkar"), 1);
}

TEST_F(StockReceiptsTest, TakingOutMoreThanALotHoldsAsksNegativeStockFirst)
{
    const QString intoNothing = "Próba wprowadzenia do magazynu stanu ujemnego. Sprawdź pozycje źródłową dokumentu: "
                                "PZ nr 1 poz. 1 towaru: Śruba M8" + QuestionTail;
    const QString belowZero = "Próba aktualizacji magazynu do stanu ujemnego. Sprawdź pozycje źródłową dokumentu: "
                              "PZ nr 1 poz. 1 towaru: Śruba M8" + QuestionTail;
    const QString aboveDelivery = "Próba aktualizacji magazynu do stanu przekraczającego wielkość dostawy. Sprawdź "
                                  "pozycje źródłową dokumentu: PZ nr 1 poz. 1 towaru: Śruba M8" + QuestionTail;
    QString refusal;
    // Taking 3 out of a lot that does not exist asks the negative-stock question. On Yes the lot
    // is created at −3 with a delivery size of −3.
    ScriptedPrompts().expectMessage(intoNothing, ui::vbNo, QuestionStyle);
    EXPECT_FALSE(write("PZ", -3, refusal));
    EXPECT_EQ(refusal, QString("Operacj przerwana - próba wprowadzenia do magazynu stanu ujemnego. Sprawdź towar: "
                               "Śruba M8 Zapis zabroniony."));
    EXPECT_FALSE(lot("PZ", "1", 1));

    ScriptedPrompts().expectMessage(intoNothing, ui::vbYes, QuestionStyle);
    EXPECT_TRUE(write("PZ", -3, refusal));
    EXPECT_EQ(lot("PZ", "1", 1)->quantity, -3);
    EXPECT_EQ(lot("PZ", "1", 1)->received, -3);

    // -3 of -3 plus 1 is both below 0 and above the delivery: asked in that order
    ScriptedPrompts().expectMessage(belowZero, ui::vbYes, QuestionStyle).expectMessage(aboveDelivery, ui::vbYes,
                                                                                       QuestionStyle);
    // −3 + 1 = −2 is below 0 and also above the delivery size of −3, so both questions are asked,
    // the below-zero one first.
    EXPECT_TRUE(write("PZ", 1, refusal));
    EXPECT_EQ(lot("PZ", "1", 1)->quantity, -2);

    // undoing a receipt of 5 whose lot holds 2
    db.Execute("UPDATE mgkar SET Ilosc = 2, Iloscpocz = 5");
    ScriptedPrompts().expectMessage(belowZero, ui::vbNo, QuestionStyle);
    // 2 − 5 = −3 asks the below-zero question, and No leaves the lot at 2.
    EXPECT_FALSE(write("PZ", -5, refusal));
    EXPECT_EQ(refusal, QString("Operacja przerwana - próba aktualizcji magazynu do stanu ujemnego. Sprawdź towar: "
                               "Śruba M8 Zapis zabroniony."));
    EXPECT_EQ(lot("PZ", "1", 1)->quantity, 2);
}

TEST_F(StockReceiptsTest, GivingBackSumsWithoutSinglePrecisionNoise)
{
    struct Case { double delivery; double first; double second; };
    // Each delivery is issued in two parts and given back part by part. The sums must land exactly
    // on the delivery: 0,1 + 0,2 is 300 thousandths, not the double 0.30000000000000004.
    const Case cases[] = {{0.3, 0.1, 0.2}, {10, 3.3, 6.7}, {1, 0.7, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delivery);
        db.Execute("DELETE FROM mgkar");
        db.Execute("DELETE FROM mgpoz");
        receipt("PZ", "1", 1, day(2024, 3, 1), Screw, c.delivery, 2);
        const IssueOutcome first = issue("5", Screw, c.first);
        const IssueOutcome second = issue("6", Screw, c.second);
        ASSERT_TRUE(first.ok && second.ok);
        EXPECT_FALSE(lot("PZ", "1", 1)); // used up

        // each issue line's quantity goes back: no question, no refusal
        QString refusal;
        for (const IssueOutcome* o : {&first, &second})
            ASSERT_TRUE(giveBack(o->draws[0].taken.toDouble(), sourceText(o->draws[0].lot), refusal)) << refusal.toStdString();
        EXPECT_EQ(lot("PZ", "1", 1)->quantity, c.delivery);
        // A drift of the sum past the delivery would have shown the above-delivery question here.
        EXPECT_TRUE(ScriptedPrompts().shown().isEmpty());
    }
}

TEST_F(StockReceiptsTest, ClearedLineLeavesALotThatIsWrittenAnew)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 5, 2);
    QString refusal;
    // Changing the receipt line to 0 keeps its lot row as 0 of 0.
    ASSERT_TRUE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 3, 1), Screw, 0, 2), refusal));
    EXPECT_EQ(lot("PZ", "1", 1)->received, 0); // 0 of 0 stays

    // counted as no lot: taking out of it is the question about a lot that is not there
    ScriptedPrompts().expectMessageStartingWith("Próba wprowadzenia do magazynu stanu ujemnego.", ui::vbNo);
    // Such a lot counts as absent: taking 1 out asks the into-nothing question, and No leaves the
    // row in place.
    EXPECT_FALSE(write("PZ", -1, refusal));
    EXPECT_TRUE(lot("PZ", "1", 1)); // a refusal leaves it

    // Writing 7 at price 3 then replaces it as a fresh delivery: quantity and size 7, value 21,
    // date 4 March.
    ASSERT_TRUE(MagazynWpisz(db, line("PZ", "1", 1, day(2024, 3, 4), Screw, 7, 3), QString(), refusal));
    const auto state = lot("PZ", "1", 1);
    EXPECT_EQ(state->quantity, 7);
    EXPECT_EQ(state->received, 7);
    EXPECT_EQ(state->price, money(3));
    EXPECT_EQ(state->value, money(21));
    EXPECT_EQ(state->date, QDate(2024, 3, 4));
}

TEST_F(StockReceiptsTest, ChangingAReceiptLineKeepsWhatWasIssued)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 10, 2);
    // A receipt of 10 and an issue of 6 leave 4; every change below must keep those 6 issued.
    ASSERT_TRUE(issue("5", Screw, 6).ok);
    QString refusal;

    // Lowering to exactly 6 keeps the lot row at 0, with the new date and price.
    ASSERT_TRUE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 4, 1), Screw, 6, 3), refusal));
    auto state = lot("PZ", "1", 1);
    EXPECT_EQ(state->quantity, 0); // stays at 0
    EXPECT_EQ(state->received, 6);
    EXPECT_EQ(state->price, money(3));
    EXPECT_EQ(state->date, QDate(2024, 4, 1));

    // 5,9 is below the 6 issued, so the change is refused and the size stays 6.
    EXPECT_FALSE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 4, 1), Screw, 5.9, 3), refusal));
    EXPECT_EQ(refusal, QString("Nie można zmniejszyć ilości towaru: Śruba M8 poniżej ilości: 6 Zapis zabroniony."));
    EXPECT_EQ(lot("PZ", "1", 1)->received, 6);

    ASSERT_TRUE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 4, 1), Screw, 12, 2.5), refusal));
    state = lot("PZ", "1", 1);
    EXPECT_EQ(state->quantity, 6);
    EXPECT_EQ(state->received, 12);
    // 12 − 6 = 6 left, valued at the new price: 6 × 2,5 = 15.
    EXPECT_EQ(state->value, money(15));
}

TEST_F(StockReceiptsTest, ChangingAUsedUpReceiptLineRecreatesItsLot)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 10, 2);
    receipt("PZ", "1", 2, day(2024, 3, 1), Screw, 10, 2);
    ASSERT_TRUE(issue("5", Screw, 4).ok);
    ASSERT_TRUE(issue("6", Screw, 6).ok);
    // The two issues have taken all 10 of position 1, so its row is gone while position 2 still
    // holds 10.
    ASSERT_FALSE(lot("PZ", "1", 1));
    QString refusal;

    // 8 is below the 10 issued from the used-up lot, so the change is refused.
    EXPECT_FALSE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 3, 1), Screw, 8, 2), refusal));
    EXPECT_EQ(refusal, QString("Nie można zmniejszyć ilości towaru: Śruba M8 poniżej ilości: 10 Zapis zabroniony."));

    // 10 − 10 = 0 leaves nothing to re-create, so the lot stays gone.
    ASSERT_TRUE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 3, 1), Screw, 10, 2), refusal));
    EXPECT_FALSE(lot("PZ", "1", 1)); // still used up

    // 15 − 10 = 5 re-creates the lot at the new price 3 and the new date, valued at 15.
    ASSERT_TRUE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 3, 2), Screw, 15, 3), refusal));
    const auto state = lot("PZ", "1", 1);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->quantity, 5);
    EXPECT_EQ(state->received, 15);
    EXPECT_EQ(state->price, money(3));
    EXPECT_EQ(state->value, money(15));
    EXPECT_EQ(lot("PZ", "1", 2)->quantity, 10); // the other line's lot is its own
}

TEST_F(StockReceiptsTest, MovingALotToANewPosition)
{
    // positions 1 (5) and 2 (3); an issue drew 2 from position 2
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 5, 1);
    receipt("PZ", "1", 2, day(2024, 3, 1), Screw, 3, 2);
    ASSERT_TRUE(issue("5", Screw, 2, "FIFO", "1•PZ•1•2").ok);
    const QString issuesOf = "SELECT Count(*) FROM mgpoz WHERE Rodzaj < 0 And ZPozycja = ";
    QString refusal;

    // Moving a position onto itself succeeds.
    EXPECT_TRUE(MagazynAktualLp(db, Register, "PZ", "1", 2, 2, refusal));

    // onto a live lot: the key refuses, reported under the routine's name
    zz::RecordingErrorReporter errors;
    {
        zz::ScopedErrorReporter scope(&errors);
        // Position 1 still holds a live lot of 5, so the key refuses the move. The failure reaches
        // the error reporter, while refusal stays empty.
        EXPECT_FALSE(MagazynAktualLp(db, Register, "PZ", "1", 2, 1, refusal));
    }
    EXPECT_TRUE(refusal.isEmpty());
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QString("MagazynAktualLp"));
    EXPECT_EQ(errors.reports()[0].number, dao::err::DuplicateKey);
    // Sets the issue lines back to position 2, as a caller's rollback would.
    db.Execute("UPDATE mgpoz SET ZPozycja = 2 WHERE Rodzaj < 0"); // what the caller's rollback undoes

    // onto an emptied lot: it makes way
    ASSERT_TRUE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 3, 1), Screw, 0, 1), refusal));
    ASSERT_TRUE(MagazynAktualLp(db, Register, "PZ", "1", 2, 1, refusal));
    // Position 1 now holds the moved lot: the 1 left of 3, at price 2.
    EXPECT_EQ(lot("PZ", "1", 1)->quantity, 1);
    EXPECT_EQ(lot("PZ", "1", 1)->price, money(2));
    EXPECT_FALSE(lot("PZ", "1", 2));
    EXPECT_EQ(count(issuesOf + "1"), 1);
    // mgpoz rows with Rodzaj > 0 are receipt lines; only the issue lines (Rodzaj < 0) follow the
    // lot.
    EXPECT_EQ(count("SELECT Count(*) FROM mgpoz WHERE Rodzaj > 0 And ZPozycja = 2"), 1); // receipt lines stay

    // with its lot used up, only the issue lines move
    ASSERT_TRUE(issue("6", Screw, 1, "FIFO", "1•PZ•1•1").ok);
    ASSERT_FALSE(lot("PZ", "1", 1));
    // The used-up lot has no row to move, so only the two issue lines go to position 3.
    ASSERT_TRUE(MagazynAktualLp(db, Register, "PZ", "1", 1, 3, refusal));
    EXPECT_EQ(count(issuesOf + "3"), 2);
    EXPECT_EQ(count("SELECT Count(*) FROM mgkar"), 0);
}

TEST_F(StockReceiptsTest, MoveOntoAPositionIssuesDrawFromIsRefused)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 5, 1);
    receipt("PZ", "1", 2, day(2024, 3, 1), Screw, 3, 2);
    ASSERT_TRUE(issue("5", Screw, 2, "FIFO", "1•PZ•1•1").ok);
    db.Execute("UPDATE mgkar SET Ilosc = 0 WHERE pozycja = 1"); // emptied, its issue still naming it
    QString refusal;
    // Position 1 is emptied, but an issue line still draws from it. Moving position 2 there is
    // therefore refused with the shared message, and nothing changes.
    EXPECT_FALSE(MagazynAktualLp(db, Register, "PZ", "1", 2, 1, refusal));
    EXPECT_EQ(refusal, przeniesieniePozycjiKomunikat("PZ", "1", 2, 1));
    ASSERT_TRUE(lot("PZ", "1", 1));
    EXPECT_EQ(lot("PZ", "1", 2)->quantity, 3);
    EXPECT_EQ(count("SELECT Count(*) FROM mgpoz WHERE Rodzaj < 0 And ZPozycja = 1"), 1);
}

TEST_F(StockReceiptsTest, ALotWithoutDeliverySizeIsAnError)
{
    db.Execute("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc) VALUES (1, 'PZ', '1', 1, 1, 2)");
    zz::RecordingErrorReporter errors;
    zz::ScopedErrorReporter scope(&errors);
    QString refusal;
    // A lot row inserted without Iloscpocz makes the write fail as an error rather than a refusal,
    // and Ilosc is left at 2.
    EXPECT_FALSE(write("PZ", 1, refusal));
    EXPECT_TRUE(refusal.isEmpty());
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QString("MagazynWpisz"));
    EXPECT_EQ(count("SELECT Count(*) FROM mgkar WHERE Ilosc = 2"), 1);
}

TEST_F(StockReceiptsTest, AReceiptLineLoweredBelowWhatWasIssuedEvenByAThousandthIsRefused)
{
    struct Case {
        double received, issued, lowered;
        const char* issuedText;
    };
    // Each case lowers the receipt to one thousandth below what was issued; the refusal prints the
    // issued quantity as regional text.
    const Case cases[] = {
        {10, 6, 5.999, "6"},                          // the lot holds 4 still
        {10, 10, 9.999, "10"},                        // the lot is used up and gone
        {8.801, 8.801, 8.8, "8,801"},                 // likewise
        {20000.7, 10000.7, 10000.699, "10000,7"},     // a large lot
        {123456.78, 123456.78, 123456.779, "123456,78"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lowered);
        db.Execute("DELETE FROM mgkar");
        db.Execute("DELETE FROM mgpoz");
        receipt("PZ", "1", 1, day(2024, 3, 1), Screw, c.received, 2);
        ASSERT_TRUE(issue("5", Screw, c.issued).ok);
        const std::optional<StoredLot> before = lot("PZ", "1", 1);

        QString refusal;
        EXPECT_FALSE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 3, 1), Screw, c.lowered, 2), refusal));
        EXPECT_EQ(refusal, QString("Nie można zmniejszyć ilości towaru: Śruba M8 poniżej ilości: ") + c.issuedText
                               + " Zapis zabroniony.");
        // Whether the lot row exists must be the same after the refusal; a used-up lot has no row.
        EXPECT_EQ(lot("PZ", "1", 1).has_value(), before.has_value());
        if (before) {
            EXPECT_EQ(lot("PZ", "1", 1)->received, c.received);
        }

        // Down to exactly what was issued passes.
        ASSERT_TRUE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 3, 1), Screw, c.issued, 2), refusal))
            << refusal.toStdString();
    }
}

TEST_F(StockReceiptsTest, IssueLinesOfAnEarlierVersionAddUpLineByLine)
{
    // An earlier version stored each quantity as a Single's value: 20000.30078125 for 20 000,3
    // and 30000.400390625 for 30 000,4. Added as doubles they make 50 000,701; taken line by
    // line, the 50 000,7 received.
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 50000.7, 2);
    // 20 000,3 + 30 000,4 use up the lot of 50 000,7.
    ASSERT_TRUE(issue("5", Screw, 20000.3).ok);
    ASSERT_TRUE(issue("6", Screw, 30000.4).ok);
    ASSERT_FALSE(lot("PZ", "1", 1));
    // Rewrites receipt line "1" and issue lines "5" and "6" in mgpoz as Singles.
    for (const char* number : {"1", "5", "6"})
        db.Execute("UPDATE mgpoz SET Ilosc = ? WHERE Numer = ?", dao::dbFailOnError,
                   {float(QString(number) == "5" ? 20000.3 : QString(number) == "6" ? 30000.4 : 50000.7), number});

    QString refusal;
    // Read line by line as their 7 significant digits, the issues make 50 000,7, so the unchanged
    // quantity leaves the lot used up.
    EXPECT_TRUE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 3, 2), Screw, 50000.7, 3), refusal))
        << refusal.toStdString();
    EXPECT_FALSE(lot("PZ", "1", 1)) << "still used up";
    EXPECT_FALSE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 3, 2), Screw, 50000.699, 3), refusal));
    EXPECT_EQ(refusal, QString("Nie można zmniejszyć ilości towaru: Śruba M8 poniżej ilości: 50000,7 Zapis zabroniony."));
    // 50 001 − 50 000,7 = 0,3 re-creates the lot.
    ASSERT_TRUE(MagazynPoprawP(db, line("PZ", "1", 1, day(2024, 3, 2), Screw, 50001, 3), refusal));
    EXPECT_EQ(lot("PZ", "1", 1)->quantity, 0.3);
    EXPECT_EQ(lot("PZ", "1", 1)->received, 50001);
}

} // namespace
} // namespace stock::testing
