// Document numbering: templates filled, taken apart and joined; the last and the next number
// of a kind under yearly and monthly numbering; closed months, empty registers and the
// number key.
#include <gtest/gtest.h>
#include <algorithm>

#include "app/shell/error_show.h"
#include "stock/document_kind.h"
#include "stock/document_number.h"
#include "stock/number_key.h"
#include "stock/number_template.h"
#include "stock/numbering_settings.h"
#include "stock/register_month.h"
#include "stock/stock_test_fixture.h"
#include "stock/template_parts.h"
#include "testing/scripted_prompts.h"

namespace stock::testing {
namespace {

// The running number replaces "Numer", "Miesiąc" becomes the two-digit month, "Rok[4]" or "Rok[2]"
// the four- or two-digit year, and any other text after a "/" is copied as it is. For example, 7
// on 14 March 2025 with "Numer/Miesiąc/Rok[4]" gives "7/03/2025". The last case expects a date
// word with no "/" before it to stay literal text.
TEST(NumberTemplate, FillsTheRunningNumberAndTheDateParts)
{
    struct Case { qint64 running; QDate date; QString numberTemplate; QString number; };
    const Case cases[] = {
        {7, {2025, 3, 14}, "Numer/Miesiąc/Rok[4]", "7/03/2025"},
        {7, {2025, 3, 14}, "Numer/Rok[2]/MG", "7/25/MG"},
        {7, {2025, 3, 14}, "Numer", "7"},
        {12, {2005, 11, 2}, "Numer/Miesiąc/Rok[2]", "12/11/05"},
        {1, {2025, 1, 31}, "Numer/Rok[4]/Miesiąc/ABC", "1/2025/01/ABC"},
        {3, {2025, 1, 31}, "NumerMiesiąc", "3Miesiąc"}, // without its "/" a date word is text
    };
    // Streaming the template into the assertion names the failing case in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(NumberUtworz(c.running, vb::Date::fromQDate(c.date), c.numberTemplate), c.number) << c.numberTemplate.toStdString();
}

// An empty template leaves all four parts as they were. A named date part takes the next slot
// after "Numer" and an unnamed slot keeps its old value. The text is taken from the template or
// cleared when the template has none, except that a template made of "Numer" and two date parts
// keeps the old text ("XY" survives "Numer/Miesiąc/Rok[4]").
TEST(TemplateParts, SplittingKeepsWhatTheTemplateDoesNotName)
{
    const SzablonCzesci before{"Numer", "/Miesiąc", "/Rok[2]", "XY"};
    struct Case { QString numberTemplate; SzablonCzesci after; };
    const Case cases[] = {
        {"", before},
        {"Numer/Rok[4]", {"Numer", "/Rok[4]", "/Rok[2]", ""}},
        {"Numer/ABC", {"Numer", "/Miesiąc", "/Rok[2]", "ABC"}},
        {"Numer", {"Numer", "/Miesiąc", "/Rok[2]", ""}},
        {"Numer/Miesiąc/MG", {"Numer", "/Miesiąc", "/Rok[2]", "MG"}},
        {"Numer/Miesiąc/Rok[4]", {"Numer", "/Miesiąc", "/Rok[4]", "XY"}},
        {"Numer/Rok[4]/Miesiąc/MG", {"Numer", "/Rok[4]", "/Miesiąc", "MG"}},
    };
    // SCOPED_TRACE labels every failure inside the loop with the template being split.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numberTemplate.toStdString());
        // Each case starts from the same `before`, so whatever a case keeps can be compared
        // against it.
        SzablonCzesci parts = before;
        SzablonRozbij(c.numberTemplate, parts);
        EXPECT_EQ(parts.part1, c.after.part1);
        EXPECT_EQ(parts.part2, c.after.part2);
        EXPECT_EQ(parts.part3, c.after.part3);
        EXPECT_EQ(parts.text, c.after.text);
    }
}

// SzablonZloz concatenates the parts in order and skips the empty ones. A non-empty text gets a
// "/" in front of it.
TEST(TemplateParts, JoiningDropsEmptyParts)
{
    struct Case { SzablonCzesci parts; QString numberTemplate; };
    const Case cases[] = {
        {{"Numer", "/Miesiąc", "", "MG"}, "Numer/Miesiąc/MG"},
        {{"Numer", "/Miesiąc", "", ""}, "Numer/Miesiąc"},
        {{"Numer", "", "", ""}, "Numer"},
        {{"Numer", "/Miesiąc", "/Rok[4]", "MG"}, "Numer/Miesiąc/Rok[4]/MG"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SzablonZloz(c.parts), c.numberTemplate);
        // What was joined splits back into the same parts.
        SzablonCzesci split{"Numer", "", "", ""};
        SzablonRozbij(c.numberTemplate, split);
        EXPECT_EQ(SzablonZloz(split), c.numberTemplate);
    }
}

// The helpers write straight into the fixture's tables. numbering() sets the register row's
// numbering settings, and document() adds one document header.
class NumberingTest : public StockTest {
protected:
    void numbering(const QString& numberTemplate, bool monthly, bool automatic = true)
    {
        // NumEdycja is always written False; only the automatic flag, the monthly flag and the
        // template vary between tests.
        db.Execute("UPDATE swrmg SET NumAuto = ?, NumEdycja = False, NumMiesieczna = ?, NumSzablon = ? WHERE Indrmg = ?",
                   dao::dbFailOnError, {automatic, monthly, numberTemplate, Register});
    }
    void document(const QString& kind, const QString& number, vb::Date date, bool closed = false,
                  int registerId = Register)
    {
        const QDate d = date.toQDate();
        // Miesiac and Rok are stored apart from Data because ZamknietyRejestr selects documents by
        // miesiac and rok. Wskzam is the mark that closes a month.
        db.Execute("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Rodzaj, Miesiac, Rok, Wskzam) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   dao::dbFailOnError, {registerId, kind, number, date, KierunekDok(kind), d.month(), d.year(), closed});
    }
    QString next(const QString& kind, vb::Date date)
    {
        // Both helpers pass the program's own names: mgdok, swrmg and the date column "data". A
        // later test passes other names to see them refused.
        return NumerNastepny(db, "mgdok", "swrmg", "data", Register, kind, date);
    }
    QString last(const QString& kind, vb::Date date, qint64& running, vb::Date& lastDate)
    {
        return MagNumerOstatni(db, "mgdok", "swrmg", "data", Register, kind, date, running, lastDate);
    }
};

TEST_F(NumberingTest, SettingsAreReadFromTheRegistersRow)
{
    db.Execute("UPDATE swrmg SET NumAuto = True, NumEdycja = False, NumMiesieczna = True, "
               "NumSzablon = 'Numer/Miesiąc' WHERE Indrmg = 1");
    // The second register gets no numbering columns, so its template and flags stay Null; the test
    // reads it as id 2.
    db.Execute("INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Bez szablonu', 'LIFO')");
    NumeracjaRejestru read;
    ASSERT_TRUE(NumerSzablonOdczyt(db, "swrmg", Register, read));
    EXPECT_TRUE(read.NumAuto);
    EXPECT_FALSE(read.NumEdycja);
    EXPECT_TRUE(read.NumMiesieczna);
    EXPECT_EQ(read.NumSzablon, "Numer/Miesiąc");

    NumeracjaRejestru none;
    // A Null template reads as empty and Null flags as off. The call answers false because the
    // template is empty.
    EXPECT_FALSE(NumerSzablonOdczyt(db, "swrmg", 2, none)); // Null template and flags
    EXPECT_EQ(none.NumSzablon, "");
    EXPECT_FALSE(none.NumAuto);

    // The fields are pre-filled with true flags and "X" so the test can see that a missing
    // register overwrites only the template.
    NumeracjaRejestru missing{true, true, true, "X"};
    EXPECT_FALSE(NumerSzablonOdczyt(db, "swrmg", 99, missing));
    EXPECT_EQ(missing.NumSzablon, "Numer");
    EXPECT_TRUE(missing.NumAuto); // nothing else is read

    NumeracjaRejestru untouched{false, false, false, "X"};
    // With a Null id nothing is read, so the "X" stays.
    EXPECT_FALSE(NumerSzablonOdczyt(db, "swrmg", vb::Variant::null(), untouched));
    EXPECT_EQ(untouched.NumSzablon, "X");
}

TEST_F(NumberingTest, TheFirstDocumentOfAKindStartsAtOne)
{
    numbering("Numer/Miesiąc/Rok[4]", false);
    qint64 running = -1;
    vb::Date lastDate;
    // With no document of the kind, the last number is built from running 0 and 31 December 2000,
    // giving "0/12/2000". The next number is then 1, dated on the asked day.
    EXPECT_EQ(last("PZ", day(2025, 3, 14), running, lastDate), "0/12/2000");
    EXPECT_EQ(running, 0);
    EXPECT_EQ(lastDate, day(2000, 12, 31));
    EXPECT_EQ(next("PZ", day(2025, 3, 14)), "1/03/2025");
}

TEST_F(NumberingTest, YearlyNumbersCountPerKindAndRestartWithTheYear)
{
    numbering("Numer/Miesiąc/Rok[4]", false);
    // For n = 1..7 the month is (n + 2) / 3. Documents 1–3 fall in January, 4–6 in February and 7
    // in March, each numbered "n/MM/2025" and dated day n.
    for (int n = 1; n <= 7; ++n)
        document("PZ", QString("%1/%2/2025").arg(n).arg((n + 2) / 3, 2, 10, QChar('0')), day(2025, (n + 2) / 3, n));
    qint64 running = 0;
    vb::Date lastDate;
    EXPECT_EQ(last("PZ", day(2025, 4, 2), running, lastDate), "7/03/2025");
    EXPECT_EQ(running, 7);
    EXPECT_EQ(lastDate, day(2025, 3, 7));
    // The next number counts on from 7 but takes its month part from the asked date (April).
    // Another kind counts from 1 on its own, and a new year restarts at 1.
    EXPECT_EQ(next("PZ", day(2025, 4, 2)), "8/04/2025");
    EXPECT_EQ(next("WZ", day(2025, 4, 2)), "1/04/2025");
    EXPECT_EQ(next("PZ", day(2026, 1, 5)), "1/01/2026");
}

TEST_F(NumberingTest, MonthlyNumbersRestartEveryMonth)
{
    numbering("Numer/Miesiąc/MG", true);
    document("PZ", "1/03/MG", day(2025, 3, 3));
    document("PZ", "2/03/MG", day(2025, 3, 20));
    EXPECT_EQ(next("PZ", day(2025, 3, 31)), "3/03/MG");
    EXPECT_EQ(next("PZ", day(2025, 4, 1)), "1/04/MG");
    // March 2024 has no documents, so numbering starts again at 1. The month is matched together
    // with its year, not by month alone.
    EXPECT_EQ(next("PZ", day(2024, 3, 1)), "1/03/MG"); // the same month of another year
}

TEST_F(NumberingTest, TheLastNumberGoesByLeadingValueAndTypedTextSortsLast)
{
    numbering("Numer/Rok[4]", false);
    document("PZ", "9/2025", day(2025, 1, 9));
    document("PZ", "A12", day(2025, 5, 1));
    document("PZ", "10/2025", day(2025, 2, 1));
    qint64 running = 0;
    vb::Date lastDate;
    // "A12" is dated later but is not chosen. Among numbers with a leading value, 10 beats 9,
    // although as text "9/2025" would sort after "10/2025".
    EXPECT_EQ(last("PZ", day(2025, 6, 1), running, lastDate), "10/2025"); // not "9", as text would sort
    EXPECT_EQ(lastDate, day(2025, 2, 1));
    EXPECT_EQ(next("PZ", day(2025, 6, 1)), "11/2025");

    // Only typed numbers: they count 0.
    db.Execute("DELETE FROM mgdok WHERE Numer <> 'A12'");
    // With only "A12" left, its leading value counts as 0. The last number becomes "0/2025" and
    // keeps A12's date.
    EXPECT_EQ(last("PZ", day(2025, 6, 1), running, lastDate), "0/2025");
    EXPECT_EQ(lastDate, day(2025, 5, 1));
}

TEST_F(NumberingTest, NoProposalWithoutAutomaticNumberingAndAQuestionMarkWhenNoneCanBeMade)
{
    numbering("Numer/Rok[4]", false, false);
    // With automatic numbering off, nothing is proposed at all.
    EXPECT_EQ(next("PZ", day(2025, 1, 1)), "");

    numbering("Numer/Rok[4]", false);
    document("PZ", "32767/2025", day(2025, 1, 1));
    // After a last number of 32767, no next number is proposed and "?" is answered instead.
    EXPECT_EQ(next("PZ", day(2025, 1, 2)), "?");

    numbering("", false);
    // An empty template and an unknown register (99) both answer "?" rather than an empty
    // proposal.
    EXPECT_EQ(next("PZ", day(2025, 1, 2)), "?");
    EXPECT_EQ(NumerNastepny(db, "mgdok", "swrmg", "data", 99, "PZ", day(2025, 1, 2)), "?");
}

TEST_F(NumberingTest, TheLastNumberWithoutSettingsShowsTheWarning)
{
    // ScriptedPrompts expects this one message box, with OK and an exclamation icon. The call must
    // show it, answer an empty text and leave `running` at 5.
    zz::testing::ScriptedPrompts().expectMessage(
        "Brak definicji sposobu numeracji. Zdefiniuj sposób numeracji - menu Narzędzia polecenie Parametry rejestru.",
        ui::vbOK, ui::vbExclamation);
    qint64 running = 5;
    vb::Date lastDate;
    EXPECT_EQ(MagNumerOstatni(db, "mgdok", "swrmg", "data", 99, "PZ", day(2025, 1, 1), running, lastDate), "");
    EXPECT_EQ(running, 5);
}

TEST_F(NumberingTest, OnlyTheProgramsOwnTableNamesReachTheStatements)
{
    numbering("Numer", false);
    zz::RecordingErrorReporter errors;
    zz::ScopedErrorReporter scope(&errors);
    // A document table carrying extra SQL and a date column "numer" are both refused with "?".
    // Each failure is reported as an error rather than run as a statement.
    EXPECT_EQ(NumerNastepny(db, "mgdok WHERE 1=1 --", "swrmg", "data", Register, "PZ", day(2025, 1, 1)), "?");
    EXPECT_EQ(NumerNastepny(db, "mgdok", "swrmg", "numer", Register, "PZ", day(2025, 1, 1)), "?");
    long count = 0;
    // ZamknietyRejestr with "mgpoz" answers true, the month shown closed, and PustaKartoteka with
    // "swgpr" answers false. Together with the two calls above these make the four expected
    // reports.
    EXPECT_TRUE(ZamknietyRejestr(db, "mgpoz", "swrmg", Register, 1, 2025));
    EXPECT_FALSE(PustaKartoteka(db, "mgdok", "swgpr", Register, count));
    ASSERT_EQ(errors.reports().size(), 4u);
    // The label joins the function name, document table, register table and date column with ":".
    // Error number 5 is expected for the refused name.
    EXPECT_EQ(errors.reports()[0].label, "MagNumerOstatni:mgdok WHERE 1=1 --:swrmg:data");
    EXPECT_EQ(errors.reports()[0].number, 5);
    EXPECT_EQ(errors.reports()[2].label, "ZamknietyRejestr:mgpoz");
    EXPECT_EQ(errors.reports()[3].label, "ModPrgFun:PustaKartoteka:mgdok");
    // The same names in capitals are the same names.
    EXPECT_EQ(NumerNastepny(db, "MGDOK", "SWRMG", "Data", Register, "PZ", day(2025, 1, 1)), "1");
}

TEST_F(NumberingTest, AMonthIsClosedOnlyWhenOneOfItsDocumentsIsMarked)
{
    document("PZ", "1", day(2025, 1, 10), true);
    document("PZ", "2", day(2025, 3, 10), true);
    document("WZ", "1", day(2025, 4, 10), false);
    document("WZ", "2", day(2025, 4, 11), true);
    document("PZ", "3", day(2025, 5, 10), false);
    // Register 2's closed February checks that the count is per register: register 1's February
    // stays open.
    document("PZ", "7", day(2025, 2, 1), true, 2); // another register's closed February
    struct Case { vb::Variant registerId; int month; bool closed; };
    const Case cases[] = {
        {Register, 1, true},
        {Register, 2, false}, // no document: open between two closed months
        {Register, 4, true},  // one marked document closes the month
        {Register, 5, false},
        {vb::Variant::null(), 5, true},
        {2, 2, true},
        {2, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZamknietyRejestr(db, "mgdok", "swrmg", c.registerId, c.month, 2025), c.closed) << c.month;
    // A closed January 2025 does not close January 2024, which has no documents and so is open.
    EXPECT_FALSE(ZamknietyRejestr(db, "mgdok", "swrmg", Register, 1, 2024));
}

TEST_F(NumberingTest, ARegisterIsEmptyUntilItHasADocument)
{
    long count = -1;
    EXPECT_TRUE(PustaKartoteka(db, "mgdok", "swrmg", Register, count));
    // When the register is empty, `count` is left as it was.
    EXPECT_EQ(count, -1);
    EXPECT_TRUE(PustaKartoteka(db, "mgdok", "swrmg", vb::Variant::null(), count));
    document("PZ", "1", day(2025, 1, 10));
    document("WZ", "1", day(2025, 1, 10));
    // Register 2's document is not counted, so register 1 reports its two documents.
    document("PZ", "1", day(2025, 1, 10), false, 2);
    EXPECT_FALSE(PustaKartoteka(db, "mgdok", "swrmg", Register, count));
    EXPECT_EQ(count, 2);
}

TEST_F(NumberingTest, TheNumberKeySortsDocumentsByTimeAndNumber)
{
    document("PZ", "12/03/2025", day(2025, 3, 14));
    document("PZ", "9/12/2024", day(2024, 12, 30));
    document("PZ", "10/12/2024", day(2024, 12, 31));
    document("PZ", "1/01/2025", day(2025, 1, 2));
    document("PZ", "123456/X", day(2025, 1, 3));
    document("WZ", "5/W", day(2025, 2, 1));
    document("PZ", "5/W", day(2025, 7, 1));

    QString key;
    ASSERT_TRUE(KluczNumeru(db, "mgdok", "swrmg", Register, "12/03/2025", key));
    // The key is the year, the two-digit month, then the running number in five digits: 2025, 03,
    // 00012.
    EXPECT_EQ(key, "20250300012");
    ASSERT_TRUE(KluczNumeru(db, "mgdok", "swrmg", Register, "123456/X", key));
    // 123456 keeps its last five digits, 23456, after 2025 and 01.
    EXPECT_EQ(key, "20250123456"); // the last five digits
    ASSERT_TRUE(KluczNumeru(db, "mgdok", "swrmg", Register, "5/W", key));
    // "5/W" exists as a WZ in February and a PZ in July; the key takes July, the PZ document.
    EXPECT_EQ(key, "20250700005"); // the first document of that number: PZ before WZ
    // An unknown number, another register's number and a number holding quotes all answer false.
    EXPECT_FALSE(KluczNumeru(db, "mgdok", "swrmg", Register, "77", key));
    EXPECT_FALSE(KluczNumeru(db, "mgdok", "swrmg", 2, "12/03/2025", key));
    EXPECT_FALSE(KluczNumeru(db, "mgdok", "swrmg", Register, "x' Or '1'='1", key));

    // The numbers are listed in date order across a year boundary, and their keys must already be
    // sorted as text.
    const QStringList inOrder{"9/12/2024", "10/12/2024", "1/01/2025", "12/03/2025"};
    QStringList keys;
    for (const QString& number : inOrder) {
        ASSERT_TRUE(KluczNumeru(db, "mgdok", "swrmg", Register, number, key));
        keys << key;
    }
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, keys);
}

} // namespace
} // namespace stock::testing
