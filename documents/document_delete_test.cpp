// Deleting a warehouse document: each rule refuses or asks in its order and writes nothing
// when it stops; the delete itself gives the stock back; a view-only user deletes nothing.
#include <gtest/gtest.h>
#include "documents/document_delete.h"

#include "documents/document_test_fixture.h"
#include "stock/stock_lookup.h"

namespace documents::testing {
namespace {

// The fixture that supplies the database, the prompt expectations and the saved documents used by
// every delete test.
class DeleteTest : public DocumentTest {
protected:
    // PZ 1/2025 (3 March) of 10 screws at 2; WZ 1/2025 and 2/2025 (10, 11 March) of 2 and 3
    // screws from it.
    void receiptAndTwoIssues()
    {
        // The receipt gives 10 screws; the two issues take 2 and then 3, leaving the 5 that the
        // rule test checks stays unchanged.
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 10, 2)}));
        saved(document(QStringLiteral("WZ"), QDate(2025, 3, 10), {line(Screw, 2, 0)}));
        saved(document(QStringLiteral("WZ"), QDate(2025, 3, 11), {line(Screw, 3, 0)}));
    }
    // Counts the headers in every register.
    static long documents() { return count(QStringLiteral("SELECT Count(*) FROM mgdok")); }
};

// The rules are driven one at a time on the same data; every call must stop before the
// transaction, so the header count and the stock stay as they were.
TEST_F(DeleteTest, RulesStopInTheirOrderAndWriteNothing)
{
    receiptAndTwoIssues();
    const long before = documents();

    // Closed month: a warning whatever the number.
    exec(QStringLiteral("UPDATE mgdok SET Wskzam = True WHERE inddok = 'WZ' And numer = '2/2025'"));
    // Only the later WZ is marked closed, so the closed-month rule alone can stop it; the warning
    // is expected with OK only and the exclamation icon.
    prompts.expectMessage(zamknietyMiesiacKomunikat(), ui::vbOK, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("WZ"), QStringLiteral("2/2025"))), WynikUsuwania::Przerwany);
    // Reopens every header so the cases below get past step 2.
    exec(QStringLiteral("UPDATE mgdok SET Wskzam = False"));

    // Not the last number: correction offered, both answers stop the delete.
    prompts.expectMessage(tylkoOstatniKomunikat(), ui::vbYes, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    // The first WZ is not the last of its kind, so Yes to the correction offer returns Popraw and
    // nothing is deleted.
    EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("WZ"), QStringLiteral("1/2025"))), WynikUsuwania::Popraw);
    // The same offer answered No ends in Przerwany.
    prompts.expectMessage(tylkoOstatniKomunikat(), ui::vbNo);
    EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("WZ"), QStringLiteral("1/2025"))), WynikUsuwania::Przerwany);

    // A receipt issued from names the product.
    prompts.expectMessage(rozchodowanyKomunikat(QStringLiteral("Śruba M8")), ui::vbOK,
                          ui::vbOKOnly | ui::vbInformation);
    // The only PZ is the last of its kind, so it passes the number rule and is stopped by the
    // issued-from check, which names the screw product.
    EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("PZ"), QStringLiteral("1/2025"))), WynikUsuwania::Przerwany);

    // The confirmation, Yes the default, answered No.
    prompts.expectMessage(usunPotwierdzenie(QStringLiteral("2/2025")), ui::vbNo, ui::vbYesNo | ui::vbQuestion);
    // The later WZ reaches the confirmation, which has no default-button flag, and No stops it.
    EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("WZ"), QStringLiteral("2/2025"))), WynikUsuwania::Przerwany);

    EXPECT_EQ(documents(), before);
    // 10 received less 2 and 3 issued leaves 5, showing that no stock was given back.
    EXPECT_EQ(stock::MagazynIlosc(db(), Main, Screw).toDouble(), 5);
    // Every expected prompt must have been used.
    EXPECT_TRUE(prompts.pending().isEmpty());
}

TEST_F(DeleteTest, EditableNumberingAsksAndTheDeleteGivesTheStockBack)
{
    receiptAndTwoIssues();
    // Editable numbering is switched on for register 1; useRegister is then called and the assert
    // checks that the context flag is set.
    exec(QStringLiteral("UPDATE swrmg SET NumEdycja = True WHERE indrmg = 1"));
    useRegister(Main);
    ASSERT_TRUE(zz::workingContext().RejestrNumEdycja);

    // The first WZ is not the last, so the information-style question appears; No stops the
    // delete.
    prompts.expectMessage(edycjaNumeracjiKomunikat(), ui::vbNo, ui::vbYesNo | ui::vbInformation | ui::vbDefaultButton2);
    EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("WZ"), QStringLiteral("1/2025"))), WynikUsuwania::Przerwany);

    // Yes to the numbering question and then Yes to the confirmation deletes the first WZ.
    prompts.expectMessage(edycjaNumeracjiKomunikat(), ui::vbYes);
    prompts.expectMessage(usunPotwierdzenie(QStringLiteral("1/2025")), ui::vbYes);
    EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("WZ"), QStringLiteral("1/2025"))), WynikUsuwania::Usuniety);
    // One WZ header and its single line remain.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE inddok = 'WZ'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgpoz WHERE inddok = 'WZ'")), 1);
    // The deleted issue's 2 screws come back: 5 + 2 = 7.
    EXPECT_EQ(stock::MagazynIlosc(db(), Main, Screw).toDouble(), 7);
    EXPECT_TRUE(prompts.pending().isEmpty());
}

TEST_F(DeleteTest, LastIssueAndThenItsReceiptAreDeleted)
{
    receiptAndTwoIssues();
    // Deletes from the newest issue down, so each one is the last of its kind when its turn comes.
    for (const QString& number : {QStringLiteral("2/2025"), QStringLiteral("1/2025")}) {
        prompts.expectMessage(usunPotwierdzenie(number), ui::vbYes);
        EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("WZ"), number)), WynikUsuwania::Usuniety);
    }
    // 10 - 2 - 3 + 3 + 2 = 10.
    EXPECT_EQ(stock::MagazynIlosc(db(), Main, Screw).toDouble(), 10);
    prompts.expectMessage(usunPotwierdzenie(QStringLiteral("1/2025")), ui::vbYes);
    // With no issues left, the receipt passes the issued-from check and is deleted too.
    EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("PZ"), QStringLiteral("1/2025"))), WynikUsuwania::Usuniety);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgpoz")), 0);
    // The mgkar rows are gone as well once the receipt is deleted.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar")), 0);
    EXPECT_TRUE(prompts.pending().isEmpty());
}

TEST_F(DeleteTest, AutomaticMPAsksOnceMoreAndLeavesTheOtherWarehouse)
{
    setAutoMP(true);
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 10, 2)}));
    DokumentMagazynowy mr = document(QStringLiteral("MR"), QDate(2025, 3, 4), {line(Screw, 4, 0)});
    mr.autoMP = true;
    saved(mr);
    // Saving the MR with autoMP made one MP in register 2; this is checked before any delete.
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE indrmg = 2 And inddok = 'MP'")), 1);

    // An MR under the option gets the extra question first, and No stops.
    prompts.expectMessage(autoMPUsunKomunikat(), ui::vbNo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("MR"), QStringLiteral("1/2025"))), WynikUsuwania::Przerwany);
    prompts.expectMessage(autoMPUsunKomunikat(), ui::vbYes);
    prompts.expectMessage(usunPotwierdzenie(QStringLiteral("1/2025")), ui::vbYes);
    EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("MR"), QStringLiteral("1/2025"))), WynikUsuwania::Usuniety);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE indrmg = 1 And inddok = 'MR'")), 0);
    // The MP in register 2 is still there after its MR is deleted.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE indrmg = 2 And inddok = 'MP'")), 1);
    EXPECT_TRUE(prompts.pending().isEmpty());
}

TEST_F(DeleteTest, MonthClosedAfterTheRowWasReadIsRefusedInsideTheTransaction)
{
    receiptAndTwoIssues();
    // Read before the update, so its closed flag is false and step 2 lets it through.
    const UsuwanyDokument stale = listedRow(QStringLiteral("WZ"), QStringLiteral("2/2025")); // shown as open
    exec(QStringLiteral("UPDATE mgdok SET Wskzam = True"));
    prompts.expectMessage(usunPotwierdzenie(QStringLiteral("2/2025")), ui::vbYes);
    // The confirmation is answered Yes; the closed-month warning then comes from the transaction
    // step.
    prompts.expectMessage(zamknietyMiesiacKomunikat(), ui::vbOK);
    EXPECT_EQ(UsunDokument(db(), stale), WynikUsuwania::Przerwany);
    // Nothing was written: three headers and 5 screws remain.
    EXPECT_EQ(documents(), 3);
    EXPECT_EQ(stock::MagazynIlosc(db(), Main, Screw).toDouble(), 5);
    EXPECT_TRUE(prompts.pending().isEmpty());
}

TEST_F(DeleteTest, ViewOnlyUserDeletesNothingWithoutAWord)
{
    receiptAndTwoIssues();
    // The current user gets view rights only, and the rights check is the first rule.
    zz::setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan"), false, zz::RightsView);
    EXPECT_EQ(UsunDokument(db(), listedRow(QStringLiteral("WZ"), QStringLiteral("2/2025"))), WynikUsuwania::Przerwany);
    EXPECT_EQ(documents(), 3);
    // Checks shown(), not pending(): no prompt at all may appear.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

} // namespace
} // namespace documents::testing
