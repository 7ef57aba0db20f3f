// Removing a document: its lines are undone in the lots, its rows deleted, emptied lots
// swept; refusals are shown and answer false.
#include <gtest/gtest.h>
#include "stock/document_removal.h"

#include "stock/document_kind.h"

#include "stock/stock_test_fixture.h"
#include "testing/scripted_prompts.h"

namespace stock::testing {
namespace {

using zz::testing::ScriptedPrompts;

// The helpers write a header row and count the rows of a document; rowsOf adds its lines and its
// header, across every register.
class DocumentRemovalTest : public StockTest {
protected:
    void header(const QString& kind, const QString& number, vb::Date date)
    {
        // Rodzaj takes the kind's direction: +1 for PZ, -1 for WZ.
        db.Execute("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Rodzaj) VALUES (?, ?, ?, ?, ?)", dao::dbFailOnError,
                   {Register, kind, number, date, KierunekDok(kind)});
    }
    long rowsOf(const QString& kind, const QString& number)
    {
        return count("SELECT Count(*) FROM mgpoz WHERE Inddok = '" + kind + "' And Numer = '" + number + "'")
               + count("SELECT Count(*) FROM mgdok WHERE Inddok = '" + kind + "' And Numer = '" + number + "'");
    }
};

TEST_F(DocumentRemovalTest, RemovingAnUntouchedReceiptDeletesItsLotsAndEveryEmptiedLot)
{
    header("PZ", "1", day(2024, 3, 1));
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 10, 2);
    receipt("PZ", "1", 2, day(2024, 3, 1), Service, 2, 40);
    receipt("PZ", "2", 1, day(2024, 3, 2), Screw, 4, 2); // stays
    // Two lots already at 0: one of another document in register 1, the register removed from, and
    // one in register 2; only the first may be swept.
    db.Execute("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz) "
               "VALUES (1, 'PW', '3', 1, 1, 0, 5), (2, 'PZ', '1', 1, 1, 0, 5)"); // emptied lots

    ASSERT_TRUE(MagazynUsunDok(db, Register, "PZ", "1"));
    EXPECT_EQ(rowsOf("PZ", "1"), 0);
    EXPECT_FALSE(lot("PZ", "1", 1));
    EXPECT_FALSE(lot("PZ", "1", 2));
    EXPECT_FALSE(lot("PW", "3", 1)); // another emptied lot of the register goes too
    EXPECT_EQ(lot("PZ", "2", 1)->quantity, 4);
    EXPECT_EQ(count("SELECT Count(*) FROM mgkar WHERE Indrmg = 2"), 1); // other registers keep theirs
}

// The sweep finds the emptied lots without reading every lot of the register: removing a
// receipt takes the same work beside 2,000 lots in stock as beside none.
TEST_F(DocumentRemovalTest, TheSweepReadsTheEmptiedLotsNotEveryLotOfTheRegister)
{
    // Counts the statement steps one removal takes; each call uses a fresh receipt number, so the
    // two runs remove documents alike.
    const auto removalWork = [this](const QString& number) {
        header("PZ", number, day(2024, 3, 1));
        receipt("PZ", number, 1, day(2024, 3, 1), Screw, 10, 2);
        const dao::Database::StatementWork before = db.statementWork();
        EXPECT_TRUE(MagazynUsunDok(db, Register, "PZ", number));
        EXPECT_FALSE(lot("PZ", number, 1));
        return db.statementWork().steps - before.steps;
    };
    const qint64 alone = removalWork("1");
    // 2,000 lots of PW numbers "0" to "19", positions 1 to 100, each holding 5, so none of them is
    // swept.
    for (int i = 0; i < 2000; ++i)
        db.Execute("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz) "
                   "VALUES (1, 'PW', ?, ?, 1, 5, 5)",
                   dao::dbFailOnError, {QString::number(i / 100), i % 100 + 1});
    const qint64 amongMany = removalWork("2");
    // Only the growth between the two runs is bounded: under 500 steps for 2,000 more lots means
    // the sweep does not read each lot.
    EXPECT_LT(amongMany - alone, 500) << alone << " steps alone, " << amongMany << " among 2,000 lots";
}

TEST_F(DocumentRemovalTest, RemovingAnIssueGivesBackToEachLotWithItsDeliveryDate)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 3, 2);
    receipt("PZ", "2", 1, day(2024, 3, 5), Screw, 10, 3);
    receipt("PZ", "3", 1, day(2024, 3, 9), Screw, 1, 4);
    header("WZ", "5", day(2024, 6, 1));
    // FIFO takes 3 from PZ 1 and 3 from PZ 2, the oldest first, and leaves PZ 3 untouched: two
    // draws, with PZ 1 used up and deleted.
    const IssueOutcome issued = issue("5", Screw, 6);
    ASSERT_TRUE(issued.ok);
    ASSERT_EQ(issued.draws.size(), 2u);
    ASSERT_FALSE(lot("PZ", "1", 1)); // used up

    // Giving back re-creates PZ 1 with its quantity, received amount, price and delivery date, and
    // restores PZ 2 to 10.
    ASSERT_TRUE(MagazynUsunDok(db, Register, "WZ", "5"));
    EXPECT_EQ(rowsOf("WZ", "5"), 0);
    const auto first = lot("PZ", "1", 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->quantity, 3);
    EXPECT_EQ(first->received, 3);
    EXPECT_EQ(first->price, money(2));
    EXPECT_EQ(first->date, QDate(2024, 3, 1)); // not the issue's date: it stays the oldest
    EXPECT_EQ(lot("PZ", "2", 1)->quantity, 10);
    EXPECT_EQ(lot("PZ", "2", 1)->date, QDate(2024, 3, 5));

    // FIFO sees the old order again.
    const IssueOutcome again = issue("6", Screw, 1);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.draws.at(0).lot, (LotKey{Register, "PZ", "1", 1}));
}

TEST_F(DocumentRemovalTest, AnIssueLineWithoutItsSourceIsRefusedAndCreatesNoLot)
{
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 3, 2);
    header("WZ", "5", day(2024, 6, 1));
    ASSERT_TRUE(issue("5", Screw, 3).ok);
    struct Case { const char* column; const char* value; };
    // Each case breaks one part of the source reference; NULL and '' in ZInddok are refused alike.
    const Case cases[] = {{"ZInddok", "NULL"}, {"ZInddok", "''"}, {"ZNumer", "NULL"}, {"ZPozycja", "NULL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // Restores the whole reference first, since the refused removal of the last case left the
        // WZ rows in place.
        db.Execute("UPDATE mgpoz SET ZInddok = 'PZ', ZNumer = '1', ZPozycja = 1 WHERE Inddok = 'WZ'");
        db.Execute(QString("UPDATE mgpoz SET %1 = %2 WHERE Inddok = 'WZ'").arg(c.column, c.value));
        ScriptedPrompts().expectMessage("Operacja przerwana - brak pozycji źródłowej dokumentu: WZ nr 5 poz. 1 "
                                        "towaru: Śruba M8 Zapis zabroniony.",
                                        ui::vbOK, ui::vbExclamation);
        EXPECT_FALSE(MagazynUsunDok(db, Register, "WZ", "5"));
        zz::testing::verifyPromptScript();
        // PZ 1 was used up by the issue, so no lot exists, and the refusal comes before any write
        // could re-create one.
        EXPECT_EQ(count("SELECT Count(*) FROM mgkar"), 0);
    }
}

TEST_F(DocumentRemovalTest, ReceiptLinesAreToldByTheirKindNotByTheirSourceColumns)
{
    header("PZ", "1", day(2024, 3, 1));
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 4, 2);
    // With the Z columns empty, the line must still be undone as a receipt: its lot goes from 4 to
    // 0 and is swept.
    db.Execute("UPDATE mgpoz SET ZInddok = Null, ZNumer = Null, ZPozycja = Null, ZData = Null");
    ASSERT_TRUE(MagazynUsunDok(db, Register, "PZ", "1"));
    EXPECT_EQ(count("SELECT Count(*) FROM mgkar"), 0);
    EXPECT_EQ(rowsOf("PZ", "1"), 0);
}

TEST_F(DocumentRemovalTest, ARefusedWriteIsShownAndNothingIsDeleted)
{
    header("PZ", "1", day(2024, 3, 1));
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 5, 2);
    // Undoing the receipt would take 5 from a lot holding 2; the consistency question comes first
    // and is answered No, then the refusal is shown.
    ASSERT_TRUE(issue("5", Screw, 3).ok); // the lot holds 2 of 5
    ScriptedPrompts()
        .expectMessageStartingWith("Próba aktualizacji magazynu do stanu ujemnego. Sprawdź pozycje źródłową "
                                   "dokumentu: PZ nr 1 poz. 1 towaru: Śruba M8",
                                   ui::vbNo)
        .expectMessage("Operacja przerwana - próba aktualizcji magazynu do stanu ujemnego. Sprawdź towar: Śruba M8 "
                       "Zapis zabroniony.",
                       ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(MagazynUsunDok(db, Register, "PZ", "1"));
    // The line and the header both remain: 2 rows.
    EXPECT_EQ(rowsOf("PZ", "1"), 2);
}

} // namespace
} // namespace stock::testing
