// The checks before a stored document is deleted or changed: each refusal with its exact
// message, and the cases that must pass.
#include <gtest/gtest.h>
#include "stock/document_checks.h"

#include "stock/stock_test_fixture.h"
#include "testing/scripted_prompts.h"

namespace stock::testing {
namespace {

using zz::testing::ScriptedPrompts;

// Every case works on receipt PZ "1" and issue WZ "5" of the fixture's Register; the helpers below
// rebuild that stock and call each check on those two documents.
class DocumentChecksTest : public StockTest {
protected:
    // Clears lots and lines only, so each case starts with empty stock.
    void reset()
    {
        db.Execute("DELETE FROM mgkar");
        db.Execute("DELETE FROM mgpoz");
    }
    // Receipt PZ "1" of `received` screws at position 1, of which `issued` went out on WZ "5".
    void receiptIssued(double received, double issued)
    {
        reset();
        receipt("PZ", "1", 1, day(2024, 3, 1), Screw, received, 2);
        // With nothing issued, no WZ line exists and the lot keeps all it received.
        if (issued > 0) {
            ASSERT_TRUE(issue("5", Screw, issued).ok);
        }
    }
    static EditedLine screws(double quantity, const QString& source = QString())
    {
        // The name and unit here are the ones the expected refusal texts quote; an empty source
        // names no delivery.
        return EditedLine{Screw, "Śruba M8", "szt", quantity, source};
    }
    bool receiptMayChange(const std::vector<EditedLine>& lines)
    {
        return MagazynMoznaPoprawicDokP(db, Register, "PZ", "1", lines);
    }
    bool issueMayChange(const std::vector<EditedLine>& lines)
    {
        return MagazynMoznaPoprawicDokR(db, Register, "WZ", "5", lines);
    }
};

TEST_F(DocumentChecksTest, AReceiptMayBeDeletedOnlyWhileNothingWasIssuedFromIt)
{
    // The service line at position 1 is never issued, so a refusal must name the screw at position
    // 2, not the first line; a lot dropped with no issue line is still caught because its line
    // received 10, which is more than 0.
    struct Case { const char* what; double received; double issued; bool dropLot; bool allowed; };
    const Case cases[] = {
        {"untouched", 10, 0, false, true},
        {"1 of 10 issued", 10, 1, false, false},
        {"used up: its lot is gone", 10, 10, false, false},
        {"lot missing without any issue line", 10, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        receipt("PZ", "1", 1, day(2024, 3, 1), Service, 5, 40); // never issued: not the one named
        receipt("PZ", "1", 2, day(2024, 3, 1), Screw, c.received, 2);
        if (c.issued > 0) {
            ASSERT_TRUE(issue("5", Screw, c.issued).ok);
        }
        if (c.dropLot)
            db.Execute("DELETE FROM mgkar WHERE Pozycja = 2");
        // Starting from "before" shows that a receipt allowed to go leaves productName untouched.
        QString name = "before";
        EXPECT_EQ(MagazynMoznaUsunacDokP(db, Register, "PZ", "1", name), c.allowed);
        EXPECT_EQ(name, c.allowed ? "before" : "Śruba M8");
    }
    // An issue has no lots of its own.
    QString name;
    // KierunekDok gives -1 for WZ, so the answer comes before any query, whatever stock the last
    // case left.
    EXPECT_TRUE(MagazynMoznaUsunacDokP(db, Register, "WZ", "5", name));
}

TEST_F(DocumentChecksTest, AReceiptLineMayNotFallBelowWhatWasIssuedFromIt)
{
    const QString retry = ". Zwiększ ilość towaru lub usuń dokumenty rozchodujące ten towar i spróbuj ponownie. "
                          "Zapis zabroniony.";
    struct Case {
        const char* what;
        double received;
        double issued;
        std::vector<EditedLine> edited;
        QString refusal; // empty: passes
    };
    // Worked cases: of 10 received with 4 issued, lowering to 3 quotes 4 as the floor; 2,5 + 1,5
    // sum to 4 and pass; an empty list takes the product out and is refused once anything was
    // issued, but not when untouched; 0,1 + 0,2 is 0.30000000000000004 in doubles, and only the
    // rounding to 3 places after each addition makes it equal the used-up 0,3.
    const Case cases[] = {
        {"raised", 10, 4, {screws(12)}, ""},
        {"lowered to what is left issued", 10, 4, {screws(4)}, ""},
        {"lowered below", 10, 4, {screws(3)},
         "Towar: Śruba M8 został już rozchodowany w ilości: 4 szt. Nie możesz przekroczyć ilości poniżej: 4 szt"
             + retry},
        {"decimal quantities", 10, 4.5, {screws(4)},
         "Towar: Śruba M8 został już rozchodowany w ilości: 4,5 szt. Nie możesz przekroczyć ilości poniżej: 4,5 szt"
             + retry},
        {"split over two lines", 10, 4, {screws(2.5), screws(1.5)}, ""},
        {"taken out after 2 were issued", 10, 2, {},
         "Towar: Śruba M8 został już rozchodowany w ilości: 2 szt. Nie możesz usunąć towaru gdy był już "
         "rozchodowany. Przywróć ten towar w dokumencie i spróbuj ponownie. Zapis zabroniony."},
        {"used up, lowered", 5, 5, {screws(4)},
         "Towar: Śruba M8 został już rozchodowany w całości. Nie można zmienić ilości poniżej: 5 szt" + retry},
        {"used up, kept", 5, 5, {screws(5)}, ""},
        {"0,1 used up, saved unchanged", 0.1, 0.1, {screws(0.1)}, ""},
        {"0,3 used up, typed as 0,1 + 0,2", 0.3, 0.3, {screws(0.1), screws(0.2)}, ""},
        {"untouched lot taken out", 10, 0, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        receiptIssued(c.received, c.issued);
        // Only refusals script a warning, with OK and the exclamation icon.
        if (!c.refusal.isEmpty())
            ScriptedPrompts().expectMessage(c.refusal, ui::vbOK, ui::vbExclamation);
        EXPECT_EQ(receiptMayChange(c.edited), c.refusal.isEmpty());
        zz::testing::verifyPromptScript();
    }
}

TEST_F(DocumentChecksTest, AnIssueMayTakeWhatItTookBeforeAndWhatIsLeft)
{
    // Deliveries of 3 (PZ 1) and 4 (PZ 2); WZ 5 took 3 and 2 of them, so 2 are left in PZ 2.
    const QString tail = " szt. Nie możesz przekroczyć tej ilości. Zmniejsz ilość towaru lub wybierz inną dostawę i "
                         "spróbuj ponownie. Zapis zabroniony.";
    const QString largest = "Towar: Śruba M8 nie może być rozchodowany w ilości większej niż: ";
    struct Case { const char* what; std::vector<EditedLine> edited; QString refusal; };
    // The limit is what WZ 5 took before plus what is left: 5 + 2 = 7, so 8 in one line or 4 + 4
    // in two is refused. Naming PZ 2, 7 less the 5 taken is 2, which PZ 2 still holds; naming the
    // emptied PZ 1 gives 5 + 0 = 5, and the unreadable "PZ 2" is expected to get the same limit of
    // 5.
    const Case cases[] = {
        {"5 into 7", {screws(7)}, ""},
        {"5 into 8", {screws(8)}, largest + "7" + tail},
        {"two lines of the product", {screws(4), screws(4)}, largest + "7" + tail},
        {"from the named delivery", {screws(7, "1•PZ•2•1")}, ""},
        {"a named delivery and the rest", {screws(4, "1•PZ•2•1"), screws(4)}, largest + "7" + tail},
        {"an emptied delivery", {screws(6, "1•PZ•1•1")}, largest + "5" + tail},
        {"an unreadable delivery", {screws(6, "PZ 2")}, largest + "5" + tail},
        {"a lower quantity", {screws(1.5)}, ""},
    };
    // Set up once: the checks only read, so the cases can share this stock.
    reset();
    receipt("PZ", "1", 1, day(2024, 3, 1), Screw, 3, 2);
    receipt("PZ", "2", 1, day(2024, 3, 5), Screw, 4, 3);
    ASSERT_TRUE(issue("5", Screw, 5).ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.refusal.isEmpty())
            ScriptedPrompts().expectMessage(c.refusal, ui::vbOK, ui::vbExclamation);
        EXPECT_EQ(issueMayChange(c.edited), c.refusal.isEmpty());
        zz::testing::verifyPromptScript();
    }
}

} // namespace
} // namespace stock::testing
