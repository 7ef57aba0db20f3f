// The SQL literal family: the exact text of each literal, and that the database reads each
// one back as the value it was made from (a quote inside a name, a sign, a fraction, a date,
// a Yes/No value, Polish letters), under the Polish regional settings the program runs with.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "platform/dao/dao_test_support.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_quote.h"
#include "platform/dao/workspace.h"
#include "platform/vb/dates.h"

namespace dao::testing {
namespace {

// Builds a vb::Date from a calendar day through QDate, so the date cases read as year, month, day.
vb::Date day(int y, int m, int d)
{
    return vb::Date::fromQDate(QDate(y, m, d));
}

TEST(SqlLiteral, TextOfEachValueByItsType)
{
    // Each case carries a name, which is streamed into a failing check to show which value gave
    // the wrong literal.
    struct Case { const char* name; vb::Variant value; QString literal; };
    const std::vector<Case> cases{
        {"plain text", vb::Variant(QStringLiteral("Abacus")), QStringLiteral("'Abacus'")},
        {"a quote inside is doubled", vb::Variant(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'")},
        {"every quote is doubled", vb::Variant(QStringLiteral("''x'")), QStringLiteral("'''''x'''")},
        {"an attempt to leave the literal stays inside it", vb::Variant(QStringLiteral("x' OR 1=1 --")),
         QStringLiteral("'x'' OR 1=1 --'")},
        {"empty text", vb::Variant(QString()), QStringLiteral("''")},
        {"Polish letters as they stand", vb::Variant(QStringLiteral("Żółć gęślą jaźń ŁÓDŹ")),
         QStringLiteral("'Żółć gęślą jaźń ŁÓDŹ'")},
        {"text that looks like a number stays text", vb::Variant(QStringLiteral("1,5")), QStringLiteral("'1,5'")},
        {"Null", vb::Variant::null(), QStringLiteral("Null")},
        {"Empty", vb::Variant(), QStringLiteral("Null")},
        {"True", vb::Variant(true), QStringLiteral("-1")},
        {"False", vb::Variant(false), QStringLiteral("0")},
        {"Long", vb::Variant(std::int32_t(42)), QStringLiteral("42")},
        {"negative Integer is a number, not a Boolean", vb::Variant(std::int16_t(-1)), QStringLiteral("-1")},
        {"Integer 1 is not True", vb::Variant(std::int16_t(1)), QStringLiteral("1")},
        {"Byte", vb::Variant(std::uint8_t(255)), QStringLiteral("255")},
        {"LongLong beyond Long", vb::Variant(std::int64_t(5000000000)), QStringLiteral("5000000000")},
        {"negative fraction with a point", vb::Variant(-2.5), QStringLiteral("-2.5")},
        {"no grouping", vb::Variant(1234567.89), QStringLiteral("1234567.89")},
        {"small fraction", vb::Variant(0.001), QStringLiteral("0.001")},
        {"large value", vb::Variant(1e20), QStringLiteral("1e+20")},
        {"Currency to the fourth decimal", vb::Variant(vb::Currency::fromRaw(123456)), QStringLiteral("12.3456")},
        {"negative Currency", vb::Variant(vb::Currency::fromRaw(-5000)), QStringLiteral("-0.5")},
        {"Single", vb::Variant(1.5f), QStringLiteral("1.5")},
        {"date: year, month, day", vb::Variant(day(1999, 12, 31)), QStringLiteral("DateValue('1999-12-31')")},
        {"date: leap day", vb::Variant(day(2024, 2, 29)), QStringLiteral("DateValue('2024-02-29')")},
        {"date: day and month both below 13", vb::Variant(day(2024, 3, 4)), QStringLiteral("DateValue('2024-03-04')")},
        {"date with a time of day", vb::Variant(vb::Date::fromQDateTime(QDateTime(QDate(2024, 5, 1), QTime(10, 30)))),
         QStringLiteral("DateValue('2024-05-01 10:30:00')")},
    };
    // EXPECT_EQ does not stop the test, so every case is checked even after one fails, and each
    // failure is labelled with its case name.
    for (const Case& c : cases)
        EXPECT_EQ(sqlLiteral(c.value), c.literal) << c.name;
}

TEST(SqlLiteral, EachRoutineAlone)
{
    // Two quotes in one text: both must come out doubled, which shows the replacement covers every
    // occurrence.
    EXPECT_EQ(sqlQuote(QStringLiteral("Gospodarstwo O'Neill'a")), QStringLiteral("'Gospodarstwo O''Neill''a'"));
    EXPECT_EQ(sqlNumber(-0.25), QStringLiteral("-0.25"));
    EXPECT_EQ(sqlNumber(0), QStringLiteral("0"));
    // 123456789012345 has exponent 14, below the precision 15, so 'g' keeps fixed notation and
    // prints every digit. The table's 1e20 has exponent 20 and comes out as "1e+20".
    EXPECT_EQ(sqlNumber(123456789012345.0), QStringLiteral("123456789012345"));
    EXPECT_EQ(sqlDate(day(2025, 1, 2)), QStringLiteral("DateValue('2025-01-02')"));
    EXPECT_EQ(sqlBoolean(true), QStringLiteral("-1"));
    EXPECT_EQ(sqlBoolean(false), QStringLiteral("0"));
    EXPECT_EQ(sqlNull(), QStringLiteral("Null"));
}

// Each literal written into a column of its type through SQL text and read back: the value
// that arrives is the value the literal was made from.
class SqlLiteralRoundTrip : public DaoTest {};

// Every case overwrites the one swkon row with Symbol 'ABC' and reads it back. The later count of
// 1 expects createSample to provide exactly that row.
TEST_F(SqlLiteralRoundTrip, TheDatabaseReadsEachLiteralAsItsValue)
{
    createSample();
    Database db = openSample();
    struct Case { const char* column; vb::Variant value; };
    const std::vector<Case> cases{
        {"Nazwa", vb::Variant(QStringLiteral("O'Brien"))},
        {"Nazwa", vb::Variant(QStringLiteral("Żółć gęślą jaźń"))},
        {"Nazwa", vb::Variant(QStringLiteral("'; DELETE FROM swkon; --"))},
        {"Aktywny", vb::Variant(true)},
        {"Aktywny", vb::Variant(false)},
        {"Waga", vb::Variant(-2.5)},
        {"Waga", vb::Variant(0.001)},
        {"Waga", vb::Variant(1234567.89)},
        {"Cena", vb::Variant(vb::Currency::fromRaw(123456))},
        {"Rok", vb::Variant(std::int16_t(-1))},
        {"Datazap", vb::Variant(day(2024, 2, 29))},
        {"Datazap", vb::Variant(day(1999, 12, 31))},
        {"Uwagi", vb::Variant::null()},
    };
    for (const Case& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        // dbFailOnError makes a statement the database refuses raise an error, instead of the case
        // passing without writing anything.
        db.Execute(QStringLiteral("UPDATE swkon SET ") + column + QStringLiteral(" = ") + sqlLiteral(c.value)
                       + QStringLiteral(" WHERE Symbol = 'ABC'"),
                   dbFailOnError);
        // A new Snapshot recordset for each case reads the value just written by that case's
        // UPDATE.
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ") + column
                                            + QStringLiteral(" FROM swkon WHERE Symbol = 'ABC'"),
                                        RecordsetType::Snapshot);
        const vb::Variant back = rs.Fields(0).Value();
        rs.Close();
        // The Null flags are compared first. For Null the text comparison and the lookup are
        // skipped, because a condition "= Null" matches no row.
        EXPECT_EQ(back.isNull(), c.value.isNull()) << c.column << " " << sqlLiteral(c.value).toStdString();
        if (c.value.isNull())
            continue;
        // The values are compared as text. A Currency stored as REAL and a date stored as ISO text
        // pass when they print the same as the original Variant.
        EXPECT_EQ(back.toString(), c.value.toString()) << c.column << " " << sqlLiteral(c.value).toStdString();
        // The literal also finds the row it wrote, as a condition.
        {
            // The same literal used as a condition must match the stored value, not only print
            // like it. For example, DateValue('2024-02-29') must compare equal to the date
            // column's stored text.
            Recordset found = db.OpenRecordset(QStringLiteral("SELECT count(*) FROM swkon WHERE ") + column
                                                   + QStringLiteral(" = ") + sqlLiteral(c.value)
                                                   + QStringLiteral(" AND Symbol = 'ABC'"),
                                               RecordsetType::Snapshot);
            // Exactly one row is expected: zero would mean the literal does not compare equal to
            // the stored value.
            EXPECT_EQ(found.Fields(0).Value().toLong(), 1) << c.column << " " << sqlLiteral(c.value).toStdString();
            found.Close();
        }
    }
    db.Close();
}

} // namespace
} // namespace dao::testing
