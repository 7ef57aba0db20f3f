// The accounting periods' own rules over a database made by the creator: the proposal of
// the next period, the month names, the refusal of a period out of range, and the compound
// key (month and year) through the dictionary store.
#include <gtest/gtest.h>
#include "dictionaries/accounting_periods.h"

#include "dictionaries/dictionary_store.h"
#include "dictionaries/dictionary_test_fixture.h"
#include "platform/ui/prompt_constants.h"

namespace zz {
namespace {

// The fixture inserts rows straight into dboko, bypassing the dictionary store, so each test sets
// the table's contents exactly.
class AccountingPeriodsTest : public testing::DictionaryTest {
protected:
    void period(int month, int year, const QString& name)
    {
        exec(QStringLiteral("INSERT INTO dboko (Miesiac, Rok, Nazwa) VALUES (?, ?, ?)"),
             {vb::Variant(month), vb::Variant(year), vb::Variant(name)});
    }
};

TEST_F(AccountingPeriodsTest, ProposesThePeriodAfterTheNewest)
{
    // Before any insert, dboko is empty and nothing is proposed.
    EXPECT_FALSE(NastepnyOkres(db()).has_value());
    period(12, 2024, QStringLiteral("Grudzień"));
    period(11, 2024, QStringLiteral("Listopad"));
    period(3, 2023, QStringLiteral("Marzec"));
    // The newest row is 12.2024, since year 2024 beats 2023 and month 12 beats 11, so December
    // rolls over to January 2025.
    std::optional<Period> next = NastepnyOkres(db());
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->month, 1);
    EXPECT_EQ(next->year, 2025);
    EXPECT_EQ(NazwaMiesiaca(next->month), QStringLiteral("Styczeń"));

    // The newest by year first, then month: 3.2025 outranks 12.2024.
    period(3, 2025, QString());
    // The row with an empty name still counts, because only Miesiac and Rok are read.
    next = NastepnyOkres(db());
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->month, 4);
    EXPECT_EQ(next->year, 2025);
}

TEST_F(AccountingPeriodsTest, MonthNamesAndListKeys)
{
    const char* names[] = {"Styczeń", "Luty",     "Marzec",      "Kwiecień", "Maj",      "Czerwiec",
                           "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(NazwaMiesiaca(m), QString::fromUtf8(names[m - 1])) << m;
    EXPECT_TRUE(NazwaMiesiaca(0).isEmpty());
    EXPECT_TRUE(NazwaMiesiaca(13).isEmpty());
    EXPECT_EQ(periodListKey(3, 2024), QStringLiteral("3.2024"));
    EXPECT_EQ(periodListKey(12, 2024), QStringLiteral("12.2024"));
}

TEST_F(AccountingPeriodsTest, RefusesAPeriodOutOfRange)
{
    const QString month = QStringLiteral("Miesiąc okresu musi być liczbą od 1 do 12.");
    const QString year = QStringLiteral("Rok okresu musi być liczbą od 1900 do 9999.");
    struct Case {
        vb::Variant month;
        vb::Variant year;
        QString refusal; // empty: accepted
    };
    // The limits 1/1900 and 12/9999 pass; 99/1800 has both values wrong but expects only the month
    // message, because the month is checked first and ends the check.
    const Case cases[] = {
        {vb::Variant(1), vb::Variant(1900), {}},
        {vb::Variant(12), vb::Variant(9999), {}},
        {vb::Variant(0), vb::Variant(2024), month},
        {vb::Variant(13), vb::Variant(2024), month},
        {vb::Variant(99), vb::Variant(1800), month},
        {vb::Variant(5), vb::Variant(1899), year},
        {vb::Variant(5), vb::Variant(10000), year},
        {vb::Variant(5), vb::Variant(0), year},
        // Empty boxes are left to the check of required fields.
        {vb::Variant::null(), vb::Variant(2024), {}},
        {vb::Variant(5), vb::Variant(), {}},
    };
    // The expected message is registered before each call; accepted cases register none.
    for (const Case& c : cases) {
        if (!c.refusal.isEmpty())
            prompts.expectMessage(c.refusal, ui::vbOK, ui::vbExclamation);
        EXPECT_EQ(periodAccepted(c.month, c.year, QStringLiteral("Okresy obliczeniowe")), c.refusal.isEmpty())
            << c.month.toString().toStdString() << "." << c.year.toString().toStdString();
    }
}

TEST_F(AccountingPeriodsTest, StoresReadsAndDeletesByMonthAndYear)
{
    const DictionaryDefinition& def = accountingPeriodsDictionary();
    period(5, 2023, QStringLiteral("Maj 2023"));
    // Stores 5.2024 beside the existing 5.2023: the same month in another year.
    const DictionarySaveResult saved = saveDictionaryEntry(
        db(), def, true, DictionaryKey({vb::Variant(5), vb::Variant(2024)}), {vb::Variant(QStringLiteral("Maj"))});
    ASSERT_EQ(saved.status, DictionarySaveStatus::Stored);

    // Same month, other year: each is found by both numbers.
    std::optional<DictionaryEntry> entry = readDictionaryEntry(db(), def, DictionaryKey({vb::Variant(5), vb::Variant(2024)}));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->values.at(0), vb::Variant(QStringLiteral("Maj")));
    // The entry returns both key parts, the year second.
    ASSERT_EQ(entry->keyParts.size(), 2u);
    EXPECT_EQ(entry->keyParts[1].toLong(), 2024);

    // This second save changes the name of 5.2024; the check after it shows that 5.2023 kept its
    // own name, so only the row matching both numbers changed.
    ASSERT_EQ(saveDictionaryEntry(db(), def, false, DictionaryKey({vb::Variant(5), vb::Variant(2024)}),
                                  {vb::Variant(QStringLiteral("Maj bieżący"))})
                  .status,
              DictionarySaveStatus::Stored);
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM dboko WHERE Rok = 2023")), vb::Variant(QStringLiteral("Maj 2023")));

    // Deleting by both numbers removes 5.2024 alone, leaving the 2023 row.
    EXPECT_TRUE(deleteDictionaryEntry(db(), def, DictionaryKey({vb::Variant(5), vb::Variant(2024)})));
    EXPECT_EQ(count(QStringLiteral("dboko")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT Rok FROM dboko")).toLong(), 2023);
}

} // namespace
} // namespace zz
